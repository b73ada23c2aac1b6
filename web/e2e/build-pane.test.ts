// The build pane's bar in chromium against the stand-in, on a test page of
// its own (e2e/build-pane-page): dragging a page into place by pointer and
// by keyboard reaches the service in the new order, and a republished
// page's run buttons are kept through the real documents.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('build-pane-page');
let context: BrowserContext;
let page: Page;

const SEED = {
  data: [
    {
      tarvelId: 'tarvel_launch',
      bar: ['home', 'page:board', 'files'],
      builtInPages: [
        { key: 'home', title: 'Home', alwaysInBar: true, reachableFrom: null },
        { key: 'files', title: 'Files', alwaysInBar: false, reachableFrom: 'the sidebar' },
      ],
      pages: [
        { id: 'board', slug: 'board', title: 'Board', icon: null, published: true, draft: null, waitingActions: [{ id: 'a1', label: 'Book a slot', reason: 'republished' }] },
      ],
      recordTypes: [],
      admins: [],
    },
  ],
};

interface Write {
  operation: string;
  variables: { entries?: string[]; pageId?: string };
}

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'tarvel-build/seed', SEED);
  context = await shared.testPage.browser.newContext();
  page = await context.newPage();
  await page.goto(shared.testPage.origin + '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl));
  await page.waitForFunction(() => document.title === 'ready');
  await page.getByRole('region', { name: 'In the bar' }).getByRole('listitem').first().waitFor();
});

afterEach(async () => {
  await context?.close();
});

const barTitles = () => page.getByRole('region', { name: 'In the bar' }).getByRole('listitem').evaluateAll((rows) => rows.map((r) => r.getAttribute('aria-label')));
const writes = async () => (await shared.standin.control<{ writes: Write[] }>('GET', 'tarvel-build')).writes;

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

describe('the bar', () => {
  it('a page dragged by its handle above the first one is sent in its new place', async () => {
    expect(await barTitles()).toEqual(['Home', 'Board', 'Files']);
    const handle = page.getByRole('button', { name: 'Drag Files' });
    const target = await page.getByRole('listitem', { name: 'Home' }).boundingBox();
    const from = await handle.boundingBox();
    await page.mouse.move(from!.x + from!.width / 2, from!.y + from!.height / 2);
    await page.mouse.down();
    // Past the activation distance, then onto the first row in steps.
    await page.mouse.move(from!.x + from!.width / 2, from!.y - 10, { steps: 4 });
    await page.mouse.move(from!.x + from!.width / 2, target!.y + 2, { steps: 8 });
    await page.mouse.up();
    const sent = await eventually('the bar write', async () => (await writes()).find((w) => w.operation === 'tarvelPagesSetBarMutation'));
    expect(sent.variables.entries).toEqual(['files', 'home', 'page:board']);
    await eventually('the new order', async () => JSON.stringify(await barTitles()) === JSON.stringify(['Files', 'Home', 'Board']));
  });

  it('the keyboard moves a page one place down', async () => {
    const handle = page.getByRole('button', { name: 'Drag Home' });
    await handle.focus();
    // Each key waits until the drag took the last one in.
    await page.keyboard.press('Space');
    await page.locator('[aria-label="Drag Home"][aria-pressed="true"]').waitFor();
    await page.keyboard.press('ArrowDown');
    await page.getByText('was moved over droppable area page:board').waitFor();
    await page.keyboard.press('Space');
    const sent = await eventually('the bar write', async () => (await writes()).find((w) => w.operation === 'tarvelPagesSetBarMutation'));
    expect(sent.variables.entries).toEqual(['page:board', 'home', 'files']);
  });
});

describe('run buttons', () => {
  it('"Review and keep" keeps the republished action', async () => {
    await page.getByRole('button', { name: 'Review and keep' }).click();
    await page.getByText('Kept. The run buttons work again.').waitFor();
    expect((await writes()).map((w) => [w.operation, w.variables.pageId])).toEqual([['tarvelPageActionsKeepAuthorityMutation', 'board']]);
    expect(await page.getByRole('button', { name: 'Review and keep' }).count()).toBe(0);
  });
});
