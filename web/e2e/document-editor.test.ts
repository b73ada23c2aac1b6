// The document editor in chromium against the stand-in (e2e/document-editor-page):
// stored content and what it emits, paste rules, keys with find and replace,
// and an uploaded image kept as its service path and shown with the bearer.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('document-editor-page');
const pages: Page[] = [];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const page of pages.splice(0)) await page.close();
});

async function open(): Promise<Page> {
  const page = await shared.testPage.browser.newPage();
  pages.push(page);
  await page.goto(shared.testPage.origin + '/?' + new URLSearchParams({ api: shared.standin.graphqlUrl }).toString());
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

type EditorState = { emitted: string[]; setValue(value: string): void };
const setValue = (page: Page, value: string) => page.evaluate((v) => (window as unknown as { __editor: EditorState }).__editor.setValue(v), value);
const emitted = (page: Page) => page.evaluate(() => (window as unknown as { __editor: EditorState }).__editor.emitted);
const content = (page: Page) => page.locator('.ProseMirror');
// Tags and leaf texts; the empty paragraph the editor keeps last is left out.
const shape = (page: Page) =>
  content(page).evaluate((root) =>
    Array.from(root.querySelectorAll('h1, h2, h3, p, li, ul, ol, strong')).filter((e) => e.textContent !== '').map((e) => e.tagName.toLowerCase() + (e.children.length === 0 ? ':' + e.textContent : '')),
  );

const paste = (page: Page, data: Record<string, string>) =>
  content(page).evaluate((root, items) => {
    const transfer = new DataTransfer();
    for (const [type, value] of Object.entries(items)) transfer.setData(type, value);
    root.dispatchEvent(new ClipboardEvent('paste', { clipboardData: transfer, bubbles: true, cancelable: true }));
  }, data);

const text = (value: string) => ({ type: 'text', text: value });
const tree = (...content: unknown[]) => JSON.stringify({ type: 'doc', content });
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64');

describe('the document editor', () => {
  it('opens repaired stored content without emitting, and emits a tree string on an edit', async () => {
    const page = await open();
    const inner = tree({ type: 'heading', attrs: { level: 2 }, content: [text('Goals')] }, { type: 'paragraph', content: [text('Ship it')] });
    await setValue(page, tree({ type: 'paragraph', content: [text(inner)] }));
    await expect.poll(() => shape(page)).toEqual(['h2:Goals', 'p:Ship it']);
    await setValue(page, tree({ type: 'heading', attrs: { level: 1 }, content: [text('Launch plan ## Goals - Beta - Press')] }));
    await expect.poll(() => shape(page)).toEqual(['h1:Launch plan', 'h2:Goals', 'ul', 'li', 'p:Beta', 'li', 'p:Press']);
    expect(await emitted(page)).toEqual([]);
    await page.getByText('Press').click();
    await page.keyboard.press('End');
    await page.keyboard.type('!');
    const last = (await emitted(page)).at(-1)!;
    expect(JSON.parse(last)).toMatchObject({ type: 'doc' });
    expect(last).toContain('"text":"Press!"');
  });

  it('pastes bullet characters as nested bullets, drops pasted colours, and reads markdown only without rich HTML', async () => {
    const page = await open();
    await content(page).click();
    await paste(page, { 'text/plain': '• one\n◦ two' });
    await expect.poll(() => content(page).evaluate((root) => root.querySelector('ul > li > ul > li')?.textContent)).toBe('two');
    await setValue(page, '');
    await content(page).click();
    await paste(page, { 'text/plain': 'red words', 'text/html': '<p><span style="color: red; font-weight: bold">red words</span></p>' });
    await expect.poll(() => content(page).textContent()).toBe('red words');
    expect(await content(page).evaluate((root) => root.querySelectorAll('[style*="color"]').length)).toBe(0);
    expect((await emitted(page)).at(-1)).not.toMatch(/"color":"[^"]/);
    await setValue(page, '');
    await content(page).click();
    await paste(page, { 'text/plain': '# Title', 'text/html': '<p># Title</p>' });
    await expect.poll(() => shape(page)).toEqual(['p:# Title']);
  });

  it('formats by keys, and replaces every match or says there is none', async () => {
    const page = await open();
    await content(page).click();
    await page.keyboard.press('Control+b');
    await page.keyboard.type('alpha beta');
    await page.keyboard.press('Control+Alt+2');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Control+Shift+8');
    await page.keyboard.type('beta Beta');
    await expect.poll(() => shape(page)).toEqual(['h2', 'strong:alpha beta', 'ul', 'li', 'p:beta Beta']);
    await page.keyboard.press('Control+Alt+f');
    const bar = page.getByRole('search', { name: 'Find and replace' });
    await bar.getByRole('textbox', { name: 'Find' }).fill('beta');
    await bar.getByRole('textbox', { name: 'Replace with' }).fill('gamma');
    await bar.getByRole('button', { name: 'Replace all' }).click();
    await expect.poll(() => content(page).textContent()).toBe('alpha gammagamma gamma');
    await bar.getByRole('textbox', { name: 'Find' }).fill('delta');
    await expect.poll(() => bar.getByRole('status').textContent()).toBe('No results');
  });

  it('keeps an uploaded PNG as its service path and shows it through a request with the bearer', async () => {
    const page = await open();
    await content(page).click();
    await page.getByRole('button', { name: 'Insert Image' }).click();
    const dialog = page.getByRole('dialog', { name: 'Insert Image' });
    await dialog.getByText('This Tarvel has no images yet.').waitFor();
    await dialog.getByLabel('Upload an image').setInputFiles({ name: 'dot.png', mimeType: 'image/png', buffer: PNG });
    const image = content(page).locator('img');
    await expect.poll(() => image.evaluate((i: HTMLImageElement) => i.complete && i.naturalWidth).catch(() => 0)).toBe(1);
    expect((await image.getAttribute('src'))?.startsWith('blob:')).toBe(true);
    const src = (JSON.parse((await emitted(page)).at(-1)!) as { content: { type: string; attrs?: { src?: string } }[] }).content.find((n) => n.type === 'image')?.attrs?.src ?? '';
    expect(src).toMatch(/^\/api\/files\/[^/]+\/content$/);
    const gets = ((await shared.standin.requests()) as { channel: string; method?: string; path?: string; headers?: Record<string, string> }[]).filter((r) => r.channel === 'rest' && r.path === src);
    expect(gets.map((r) => [r.method, r.headers?.authorization])).toEqual([['GET', 'Bearer test-token']]);
  });
});
