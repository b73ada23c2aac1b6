// The top bar in chromium, under the application's policy, against the
// stand-in: a page of its own (e2e/topbar-page) holds the tarvel switcher
// and a sidebar whose items drag onto tarvels, driven with a real pointer.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('topbar-page');
let page: Page;
let errors: string[];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  errors = [];
  page = await shared.testPage.browser.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(shared.testPage.origin + '/index.html?api=' + encodeURIComponent(shared.standin.url));
  await page.waitForFunction(() => document.title === 'ready');
});

afterEach(async () => {
  await page?.close();
});

type Logged = { operationName?: string; variables?: Record<string, unknown> };
const sent = async (name?: string): Promise<Logged[]> =>
  ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName !== undefined && (name === undefined || r.operationName === name));

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const switcherOrder = () => page.$$eval('[data-slot="tarvel-switcher-entry"]', (els) => els.map((el) => el.getAttribute('data-tarvel-id')));

// Presses on one element, moves in small steps onto another and lets go.
async function drag(fromSelector: string, toSelector: string, steps = 12): Promise<void> {
  const from = (await page.locator(fromSelector).boundingBox())!;
  const to = (await page.locator(toSelector).boundingBox())!;
  const start = { x: from.x + from.width / 2, y: from.y + from.height / 2 };
  const end = { x: to.x + to.width / 2, y: to.y + to.height / 2 };
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  for (let step = 1; step <= steps; step += 1) {
    await page.mouse.move(start.x + ((end.x - start.x) * step) / steps, start.y + ((end.y - start.y) * step) / steps);
  }
  await page.mouse.up();
}

async function openSwitcher(): Promise<void> {
  await page.getByRole('button', { name: 'Switch Tarvel. Current Tarvel: beta' }).click();
  await page.waitForSelector('[data-slot="tarvel-switcher-grid"]');
}

describe('the tarvel switcher', () => {
  it('sends the new neighbours of a dragged tarvel and shows the new order at once', async () => {
    await openSwitcher();
    expect(await switcherOrder()).toEqual(['tarvel_alpha', 'tarvel_beta', 'tarvel_gamma', 'tarvel_delta']);
    await drag('[data-tarvel-id="tarvel_alpha"]', '[data-tarvel-id="tarvel_gamma"]');
    expect(await switcherOrder()).toEqual(['tarvel_beta', 'tarvel_gamma', 'tarvel_alpha', 'tarvel_delta']);
    const [reorder] = await eventually('the reorder', async () => {
      const list = await sent('layoutTitlebarReorderTarvelMutation');
      return list.length > 0 && list;
    });
    expect(reorder.variables).toEqual({ tarvelId: 'tarvel_alpha', afterTarvelId: 'tarvel_gamma', beforeTarvelId: 'tarvel_delta' });
    // The click that ended the drag opened nothing.
    expect(await page.evaluate(() => (window as unknown as { __topbar: { opened: string[] } }).__topbar.opened)).toEqual([]);
    expect(await page.evaluate(() => (window as unknown as { __topbar: { violations: string[] } }).__topbar.violations)).toEqual([]);
  });

  it('puts the old order back and logs when the service refuses the reorder', async () => {
    await shared.standin.control('POST', 'fixtures', { operationName: 'layoutTitlebarReorderTarvelMutation', data: null, errors: [{ message: 'Reorder refused' }] });
    await openSwitcher();
    await drag('[data-tarvel-id="tarvel_delta"]', '[data-tarvel-id="tarvel_alpha"]');
    await eventually('the refused reorder', async () => (await sent('layoutTitlebarReorderTarvelMutation')).length > 0);
    await eventually('the old order', async () => JSON.stringify(await switcherOrder()) === JSON.stringify(['tarvel_alpha', 'tarvel_beta', 'tarvel_gamma', 'tarvel_delta']));
    const [request] = await sent('layoutTitlebarReorderTarvelMutation');
    expect(request.variables).toEqual({ tarvelId: 'tarvel_delta', afterTarvelId: null, beforeTarvelId: 'tarvel_alpha' });
    await eventually('the log line', async () => errors.some((line) => line.startsWith('Failed to reorder Tarvel')));
  });
});

describe('sidebar items dragged onto a tarvel', () => {
  it('previews the move, then moves the thread', async () => {
    await drag('[data-item-id="thr_plans"]', '[data-zone-tarvel-id="tarvel_gamma"]');
    const ops = await eventually('the move', async () => {
      const list = await sent();
      return list.some((r) => r.operationName === 'workspaceNavigatorSidebarMoveTarvelItemsMutation') && list;
    });
    expect(ops.map((r) => r.operationName)).toEqual(['workspaceNavigatorSidebarPreviewTarvelItemMoveQuery', 'workspaceNavigatorSidebarMoveTarvelItemsMutation']);
    expect(ops[0].variables).toEqual({ items: [{ kind: 'thread', id: 'thr_plans', artifactType: null }], tarvelId: 'tarvel_gamma' });
    expect(ops[1].variables).toEqual({ threadIds: ['thr_plans'], tarvelId: 'tarvel_gamma' });
  });

  it('does not start a drag for a move shorter than 6 pixels, nor onto the item\'s own tarvel', async () => {
    const box = (await page.locator('[data-item-id="thr_plans"]').boundingBox())!;
    await page.mouse.move(box.x + 10, box.y + 10);
    await page.mouse.down();
    await page.mouse.move(box.x + 14, box.y + 13);
    expect(await page.locator('[data-slot="tarvel-item-drag-preview"]').count()).toBe(0);
    await page.mouse.up();
    await drag('[data-item-id="thr_plans"]', '[data-zone-tarvel-id="tarvel_alpha"]');
    // A drop that does go out afterwards is the first thing the service hears.
    await drag('[data-item-id="thr_plans"]', '[data-zone-tarvel-id="tarvel_delta"]');
    const ops = await eventually('the later move', async () => {
      const list = await sent();
      return list.length >= 2 && list;
    });
    expect(ops.map((r) => [r.operationName, r.variables?.tarvelId])).toEqual([
      ['workspaceNavigatorSidebarPreviewTarvelItemMoveQuery', 'tarvel_delta'],
      ['workspaceNavigatorSidebarMoveTarvelItemsMutation', 'tarvel_delta'],
    ]);
  });

  it('shows the preview\'s failure and moves nothing', async () => {
    await shared.standin.control('POST', 'fixtures', { operationName: 'workspaceNavigatorSidebarPreviewTarvelItemMoveQuery', data: null, errors: [{ message: 'No access' }] });
    await drag('[data-item-id="doc_notes"]', '[data-zone-tarvel-id="tarvel_beta"]');
    await page.getByText('Tarvel item move preview failed').waitFor();
    expect((await sent()).map((r) => r.operationName)).toEqual(['workspaceNavigatorSidebarPreviewTarvelItemMoveQuery']);
  });
});
