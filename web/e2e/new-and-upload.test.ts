// "New" and "Upload file" in chromium, on a test page of their own
// (e2e/new-and-upload-page) in a fake-shell window, against the stand-in:
// the menu's entries, a fresh draft per document, the checks before an
// upload, and an upload from session to confirmation.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const SESSION = 'tarvelFilesOperationsCreateUploadSessionMutation';
const CONFIRM = 'tarvelFilesOperationsConfirmToTarvelMutation';

const shared = standinTestPage('new-and-upload-page');
const shells: FakeShell[] = [];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});

afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(): Promise<{ shell: FakeShell; page: Page }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl));
  await page.waitForFunction(() => document.title === 'ready');
  await shell.until(() => shell.callsOf('plugin:event|listen').some((c) => c.args.event === 'menu-command'), 'the menu listener');
  // A menu command sent before the tarvel's data has loaded finds nothing to
  // do, so wait until the menu state offers the New entries.
  await shell.until(
    () => shell.callsOf('set_workspace_menu_state').some((c) => (c.args.state as { enabled: Record<string, boolean> }).enabled['new-item'] === true),
    'the New entries in the menu state',
  );
  return { shell, page };
}

interface State {
  navigations: string[];
  uploaded: { tarvelId: string; fileId: string }[];
}
const state = (page: Page) => page.evaluate(() => (window as unknown as { __newItems: State }).__newItems);

interface Logged {
  channel: string;
  operationName?: string;
}
const graphqlSent = async () => ((await shared.standin.requests()) as Logged[]).filter((r) => r.channel === 'graphql').map((r) => r.operationName);

describe('New', () => {
  it('lists what a tarvel can make, and a document opens a fresh draft each time', async () => {
    const { shell, page } = await open();
    await shell.emit('menu-command', 'new-item');
    const dialog = page.getByRole('dialog', { name: 'New in Launch plan' });
    await expect.poll(() => dialog.isVisible()).toBe(true);
    const titles = await dialog.locator('[cmdk-item] .search-row-title').allInnerTexts();
    const descriptions = await dialog.locator('[cmdk-item] .search-row-subtitle').allInnerTexts();
    expect(titles.map((t, i) => [t, descriptions[i]])).toEqual([
      ['Thread', 'Start a conversation with people and AI here.'],
      ['Document', 'Notes, specs, and write-ups.'],
      ['Table', 'Structured rows Apps and AI can use.'],
      ['App or Canvas', 'A page members open here, built by your AI.'],
      ['Theme', 'Colors and type an App can wear.'],
      ['Upload file', 'Add one file to this Tarvel.'],
    ]);
    await dialog.getByText('Document', { exact: true }).click();
    await shell.emit('menu-command', 'new-document');
    await expect.poll(async () => (await state(page)).navigations.length).toBe(2);
    const [first, second] = (await state(page)).navigations;
    const draft = /^\/ws\/artifacts\/new\?type=document&draft=([0-9a-f-]{36})&tarvelId=tarvel_launch$/;
    expect(first).toMatch(draft);
    expect(second).toMatch(draft);
    expect(first!.match(draft)![1]).not.toBe(second!.match(draft)![1]);
  });
});

describe('Upload file', () => {
  async function uploadDialog() {
    const { shell, page } = await open();
    await shell.emit('menu-command', 'upload-file');
    const dialog = page.getByRole('dialog', { name: 'Upload a file' });
    await expect.poll(() => dialog.isVisible()).toBe(true);
    expect((await state(page)).navigations).toEqual(['/ws/tarvels/launch-plan/types/work']);
    return { page, dialog };
  }

  it('refuses a file over the limit and an empty one before anything is sent', async () => {
    const { page, dialog } = await uploadDialog();
    const picker = page.getByLabel('Choose a file');
    // Made in the page: sending 25 MB through the browser's protocol is slow.
    await picker.evaluate((input: HTMLInputElement) => {
      const files = new DataTransfer();
      files.items.add(new File([new Uint8Array(26_214_401)], 'big.bin', { type: 'application/octet-stream' }));
      input.files = files.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    await expect.poll(() => dialog.getByText('"big.bin" is too large (25.0 MB). Maximum size is 25.0 MB.').isVisible()).toBe(true);
    await picker.setInputFiles({ name: 'empty.txt', mimeType: 'text/plain', buffer: Buffer.alloc(0) });
    await expect.poll(() => dialog.getByText('Choose a file that contains some data.').isVisible()).toBe(true);
    expect(await dialog.getByRole('button', { name: 'Upload' }).isDisabled()).toBe(true);
    expect(await graphqlSent()).not.toContain(SESSION);
  });

  it('puts a small file byte for byte and confirms it into the tarvel', async () => {
    const { page, dialog } = await uploadDialog();
    const bytes = Buffer.from([0, 1, 2, 3, 254, 255, 10, 13]);
    await page.getByLabel('Choose a file').setInputFiles({ name: 'notes.bin', mimeType: '', buffer: bytes });
    await expect.poll(() => dialog.getByText('8 bytes').isVisible()).toBe(true);
    expect(await dialog.getByLabel('Display name').inputValue()).toBe('notes.bin');
    await dialog.getByLabel('Display name').fill('Field notes');
    await dialog.getByRole('button', { name: 'Upload' }).click();
    await expect.poll(async () => (await state(page)).uploaded.length).toBe(1);
    expect(await page.getByRole('dialog', { name: 'Upload a file' }).count()).toBe(0);
    expect((await graphqlSent()).filter((n) => n === SESSION || n === CONFIRM)).toEqual([SESSION, CONFIRM]);
    const puts = (await shared.standin.control('GET', 'type-homes/puts')) as { base64: string; status: number }[];
    expect(puts.map((p) => [Buffer.from(p.base64, 'base64').equals(bytes), p.status])).toEqual([[true, 200]]);
    const files = (await shared.standin.control('GET', 'type-homes/files')) as { displayName: string; tarvelId: string }[];
    expect(files.map((f) => [f.tarvelId, f.displayName])).toEqual([['tarvel_launch', 'Field notes']]);
  });

  it('confirms a file whose session already holds it without a PUT', async () => {
    await shared.standin.control('POST', 'type-homes/already-ready', { count: 1 });
    const { page, dialog } = await uploadDialog();
    await page.getByLabel('Choose a file').setInputFiles({ name: 'again.txt', mimeType: 'text/plain', buffer: Buffer.from('same bytes') });
    await dialog.getByRole('button', { name: 'Upload' }).click();
    await expect.poll(async () => (await state(page)).uploaded.length).toBe(1);
    expect(await shared.standin.control('GET', 'type-homes/puts')).toEqual([]);
  });
});
