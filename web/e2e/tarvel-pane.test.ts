// The tarvel pane's handle in chromium, with a real pointer and keyboard
// and real layout: a test page of its own (e2e/tarvel-pane-page) holds the
// pane in a 1,400 px frame.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { openTestPage, type TestPage } from './test-page.ts';

let testPage: TestPage;
let page: Page | undefined;

beforeAll(async () => {
  testPage = await openTestPage('tarvel-pane-page');
}, 120_000);

afterAll(async () => {
  await testPage?.close();
});

afterEach(async () => {
  await page?.close();
  page = undefined;
});

// Each page has a browser context, and so a local storage, of its own.
async function open(width: number, query = ''): Promise<Page> {
  page = await testPage.browser.newPage({ viewport: { width, height: 800 } });
  await page.goto(testPage.origin + '/index.html' + query);
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const PANE = '[data-slot="tarvel-pane"]';
const HANDLE = '[data-slot="tarvel-pane-handle"]';
const COLLAPSED_KEY = 'tarvels:agent-pane:collapsed:tarvel_launch';

const stored = (p: Page, key: string) => p.evaluate((k) => localStorage.getItem(k), key);
const paneWidth = (p: Page) => p.$eval(PANE, (el) => el.getBoundingClientRect().width);
const settledAt = (p: Page, px: number) => p.waitForFunction(([sel, w]) => document.querySelector(sel)!.getBoundingClientRect().width === w, [PANE, px] as const);
const state = (p: Page) => p.evaluate(() => (window as unknown as { __pane: { violations: string[]; leftBuild: number } }).__pane);

async function dragHandle(p: Page, toX: number, whileHeld?: () => Promise<void>) {
  const box = (await p.locator(HANDLE).boundingBox())!;
  await p.mouse.move(box.x + box.width / 2, box.y + 100);
  await p.mouse.down();
  await p.mouse.move(toX, box.y + 100, { steps: 8 });
  await whileHeld?.();
  await p.mouse.up();
}

describe('the tarvel pane in a 1,400 px frame', () => {
  it('snaps a drag to the middle stop, collapses when let go near the edge, and Ctrl+J reopens it', async () => {
    const p = await open(1500);
    expect(await p.$eval(PANE, (el) => el.hasAttribute('data-collapsed'))).toBe(true);
    expect(await stored(p, COLLAPSED_KEY)).toBeNull();

    await p.keyboard.press('Control+j');
    await settledAt(p, 392);
    expect(await stored(p, COLLAPSED_KEY)).toBe('0');

    await dragHandle(p, 690, async () => expect(await paneWidth(p)).toBe(700));
    expect(await paneWidth(p)).toBe(700);
    expect(await stored(p, 'tarvels:agent-pane:ratio')).toBe('0.5');
    expect(await p.getAttribute(HANDLE, 'aria-valuenow')).toBe('50');

    await dragHandle(p, 150, async () => expect(await p.$eval(PANE, (el) => el.hasAttribute('data-dimmed'))).toBe(true));
    await settledAt(p, 0);
    expect(await stored(p, COLLAPSED_KEY)).toBe('1');

    await p.click('#content');
    await p.keyboard.press('Control+j');
    await settledAt(p, 700);
    expect(await stored(p, COLLAPSED_KEY)).toBe('0');
    expect((await state(p)).violations).toEqual([]);
  });

  it('folded, a click on its handle unfolds it at the chosen width, a short drag near the edge does not; open, a click keeps the width', async () => {
    const p = await open(1500);
    const rail = async () => (await p.locator(HANDLE).boundingBox())!;
    let box = await rail();
    await p.mouse.move(box.x + box.width / 2, box.y + 100);
    await p.mouse.down();
    await p.mouse.move(box.x + box.width / 2 + 60, box.y + 100, { steps: 4 });
    await p.mouse.up();
    expect(await p.$eval(PANE, (el) => el.hasAttribute('data-collapsed'))).toBe(true);

    box = await rail();
    await p.mouse.click(box.x + box.width / 2, box.y + 100);
    await settledAt(p, 392);
    expect(await stored(p, COLLAPSED_KEY)).toBe('0');
    expect(await p.getAttribute(HANDLE, 'aria-label')).toBe('Resize Your AI');

    // Open, a click on the handle leaves the width where it was.
    box = await rail();
    await p.mouse.click(box.x + 1, box.y + 100);
    expect(await paneWidth(p)).toBe(392);
    expect(await stored(p, 'tarvels:agent-pane:ratio')).toBeNull();
  });

  it('in the build view, Ctrl+J and Escape leave it and keep the pane open', async () => {
    const p = await open(1500, '?mode=build');
    await p.evaluate((key) => localStorage.setItem(key, '0'), COLLAPSED_KEY);
    await p.reload();
    await p.waitForFunction(() => document.title === 'ready');
    await p.keyboard.press('Escape');
    expect((await state(p)).leftBuild).toBe(1);
    await p.getByText('Your AI sessions').waitFor();
    await p.keyboard.press('Control+j');
    await settledAt(p, 0);
    expect((await state(p)).leftBuild).toBe(1);
  });
});

describe('the tarvel pane on a narrow screen', () => {
  it('opens from a floating button with the open questions as a 360 px sheet from the left', async () => {
    const p = await open(600);
    expect(await p.$(PANE)).toBeNull();
    const launcher = p.locator('[data-slot="tarvel-pane-launcher"]');
    expect(await launcher.textContent()).toBe('Your AI2 open questions');
    await launcher.click();
    const sheet = p.locator('.tarvel-pane-sheet');
    await sheet.getByText('Your AI sessions').waitFor();
    const box = (await sheet.boundingBox())!;
    // 360 px with its edge.
    expect([box.x, box.width]).toEqual([0, 360]);
    await p.keyboard.press('Escape');
    await sheet.waitFor({ state: 'detached' });
    expect(await stored(p, COLLAPSED_KEY)).toBeNull();
  });
});
