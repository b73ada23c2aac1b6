// The Memory board in chromium against the stand-in: an expired filter,
// the pin limit and the reserved group name; organising the Inbox on the
// page clock (batches, a second ask, moves with and without view
// transitions, "Undo"); and the pane's width on a narrow surface.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('memory-board-page');
const shells: FakeShell[] = [];
const T = 'tarvel_launch';

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

const item = (id: string, fields: Record<string, unknown> = {}) => ({ id, kind: 'THREAD', title: 'Thread ' + id, workGroupId: null, replyCount: 0, pinned: false, ...fields });
const artifact = (id: string) => item(id, { kind: 'ARTIFACT', title: 'Doc ' + id, artifact: { type: 'document' } });

async function seed(items: Record<string, unknown>[], extra: Record<string, unknown> = {}) {
  await shared.standin.control('POST', 'memory-board/seed', {
    tarvels: [{ tarvelId: T, inboxTodoListId: 'tdl_inbox', groups: [{ id: 'wg_press', name: 'Press', todoListId: null, position: 0 }], items, ...extra }],
  });
}

async function open(options: { surface?: number; clock?: boolean; storage?: Record<string, string>; view?: string; query?: Record<string, string> } = {}): Promise<Page> {
  const init = [
    `(() => {
      let count = 0;
      const start = document.startViewTransition;
      Object.defineProperty(window, '__transitions', { get: () => count });
      if (start) document.startViewTransition = function (update) { count += 1; return start.call(document, update); };
      const stored = ${JSON.stringify(options.storage ?? null)};
      if (stored && !sessionStorage.getItem('seeded')) { for (const [k, v] of Object.entries(stored)) localStorage.setItem(k, v); sessionStorage.setItem('seeded', '1'); }
    })();`,
  ];
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin, init);
  shells.push(shell);
  if (options.clock) await shell.context.clock.install({ time: Date.parse('2026-05-04T09:00:00Z') });
  const query = new URLSearchParams({ api: shared.standin.url, surface: String(options.surface ?? 1400), view: options.view ?? 'list', ...options.query });
  const page = await shell.open('main', '/harbor-lab/tarvels/launch-plan/types/work?' + query.toString());
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const toast = (page: Page, text: string) => page.locator('[data-sonner-toast]', { hasText: text });
const column = (page: Page, name: string) => page.getByRole('region', { name, exact: true });

describe('the board', () => {
  it('shows the expired text under a filtered column and refreshes the whole board once', async () => {
    await seed([item('th_a'), item('fi_a', { kind: 'FILE', title: 'Brief.pdf' })]);
    const page = await open();
    await column(page, 'Inbox').getByRole('link', { name: 'Thread th_a' }).waitFor();
    await shared.standin.control('POST', 'memory-board/expire');
    await column(page, 'Inbox').getByRole('combobox', { name: 'Filter by type' }).click();
    await page.getByRole('option', { name: 'Files' }).click();
    await column(page, 'Inbox').getByText('Couldn’t refresh Memory. Try the filter again.').waitFor();
    await expect.poll(async () => (await sent('tarvelWorkOpenViewMutation')).length).toBe(2);
    expect(await sent('tarvelWorkBoardQuery')).toHaveLength(0);
    expect(await sent('tarvelWorkFilteredGroupQuery')).toHaveLength(1);
  });

  it('refuses a sixth pin and a group named Inbox without asking the service', async () => {
    await seed([1, 2, 3, 4, 5, 6].map((n) => artifact('ar_' + n)), { pinnedArtifactIds: ['ar_1', 'ar_2', 'ar_3', 'ar_4', 'ar_5'] });
    const page = await open();
    const row = column(page, 'Inbox').locator('li[data-row-id="ar_6"]');
    await row.getByRole('button', { name: 'Pin' }).click();
    await toast(page, 'Unpin one first').waitFor();
    await page.getByRole('button', { name: 'New group' }).click();
    await page.getByRole('textbox', { name: 'Group name' }).fill('inbox');
    await page.getByRole('button', { name: 'Create', exact: true }).click();
    await page.getByRole('alert').filter({ hasText: 'Inbox is already there; pick another name.' }).waitFor();
    expect(await sent('useTarvelPaneDataPinMutation')).toHaveLength(0);
    expect(await sent('tarvelWorkCreateGroupMutation')).toHaveLength(0);
  });
});

describe('organising the Inbox', () => {
  const PROPOSAL = [
    { key: 'press', name: 'Press', rule: null, existingGroupId: 'wg_press' },
    { key: 'launch', name: 'Launch', rule: null, existingGroupId: null },
  ];

  async function organize(count: number, sortAnswers: string[] = []): Promise<Page> {
    await seed(
      Array.from({ length: count }, (_, i) => item('th_' + i, { title: (i % 2 ? 'Launch ' : 'Press ') + i })),
      { proposal: PROPOSAL },
    );
    await shared.standin.control('POST', 'memory-board/sort-answers', { answers: sortAnswers });
    const page = await open({ clock: true });
    await column(page, 'Inbox').locator('li').first().waitFor();
    await page.getByRole('button', { name: 'Organize Inbox' }).click();
    await page.getByRole('button', { name: 'Sort Inbox' }).click();
    return page;
  }

  async function settle(page: Page, text: string) {
    const wanted = toast(page, text);
    for (let i = 0; i < 100 && !(await wanted.isVisible()); i++) await page.clock.runFor(200);
    await wanted.waitFor();
  }

  it('sorts 95 items in batches of 40, 40 and 15, asking again for a batch answered with fewer groups', async () => {
    const page = await organize(95, ['fewer-groups']);
    await settle(page, 'Moved 95 items into 2 groups');
    expect((await sent('workOrganizeSortMutation')).map((r) => r.variables?.itemIds.length)).toEqual([40, 40, 40, 15]);
  });

  it('files 61 placements back to back, without view transitions', async () => {
    const page = await organize(61);
    await settle(page, 'Moved 61 items into 2 groups');
    expect(await page.evaluate(() => (window as unknown as { __transitions: number }).__transitions)).toBe(0);
    expect(await sent('tarvelWorkCreateGroupMutation')).toHaveLength(1);
  });

  it('animates a few moves, and undoes 13 filed items in three requests', async () => {
    const page = await organize(13);
    await settle(page, 'Moved 13 items into 2 groups');
    expect(await page.evaluate(() => (window as unknown as { __transitions: number }).__transitions)).toBe(2);
    await toast(page, 'Moved 13 items').getByRole('button', { name: 'Undo' }).click();
    await expect.poll(async () => (await sent('tarvelWorkDeleteEmptyGroupMutation')).length).toBe(1);
    expect((await sent('tarvelWorkSetItemsGroupMutation')).map((r) => r.variables?.items.length)).toEqual([6, 6, 1]);
    await column(page, 'Inbox').locator('li[data-row-id="th_12"]').waitFor();
  });
});

describe('the pane width', () => {
  it('limits the pane on a 900 px surface, reads a stored 100 as 260, and moves the old key once', async () => {
    const separator = (page: Page) => page.getByRole('separator', { name: 'Resize Memory' });
    let page = await open({ surface: 900, storage: { 'tarvels:thread-inbox-column-width:v1': '600' } });
    await expect.poll(() => separator(page).getAttribute('aria-valuenow')).toBe('480');
    expect(await page.evaluate(() => [localStorage.getItem('tarvels:thread-inbox-column-width:v1'), localStorage.getItem('tarvels:work-pane-width:v1')])).toEqual([null, '600']);
    page = await open({ storage: { 'tarvels:work-pane-width:v1': '100' } });
    await expect.poll(() => separator(page).getAttribute('aria-valuenow')).toBe('260');
  });
});

describe('tasks on the board', () => {
  it('gives the Inbox its task list on the first task only, and keeps the words of a task it could not add', async () => {
    await seed([item('th_a')], { inboxTodoListId: null });
    const page = await open();
    const inbox = column(page, 'Inbox');
    for (const title of ['Book the room', 'Call the printer']) {
      await inbox.getByRole('textbox', { name: 'New task' }).fill(title);
      await inbox.getByRole('button', { name: 'Add task' }).click();
      await inbox.getByRole('link', { name: title }).waitFor();
    }
    expect(await sent('tarvelWorkEnsureInboxListMutation')).toHaveLength(1);
    const [first, second] = (await sent('todoListEditorOperationsAddItemMutation')).map((r) => r.variables?.input.todoListId);
    expect(first).toMatch(/^tdl_/);
    expect(second).toBe(first);
    await expect.poll(async () => (await inbox.locator('li[data-row-id] svg[data-kind="todolist"]').count())).toBe(2);

    await shared.standin.control('POST', 'answers', { operationName: 'todoListEditorOperationsAddItemMutation', answers: [{ errors: [{ message: 'offline' }] }] });
    await inbox.getByRole('textbox', { name: 'New task' }).fill('Order the banners');
    await inbox.getByRole('button', { name: 'Add task' }).click();
    await inbox.getByRole('alert').filter({ hasText: 'Couldn’t add the task.' }).waitFor();
    expect(await inbox.getByRole('textbox', { name: 'New task' }).inputValue()).toBe('Order the banners');
  });

  it('opens on the group holding the list the address names, or on the list by itself', async () => {
    await shared.standin.control('POST', 'tasks/seed', { tarvels: [{ tarvelId: T, lists: [{ id: 'tdl_venue', title: 'Venue', items: [{ id: 'tdi_contract', title: 'Sign the contract' }] }] }] });
    await seed([item('th_a'), item('th_b', { workGroupId: 'wg_press' })], { groups: [{ id: 'wg_press', name: 'Press', todoListId: 'tdl_press', position: 0 }] });
    const held = await open({ view: 'board', query: { list: 'tdl_press' } });
    await column(held, 'Press').getByRole('link', { name: 'Thread th_b' }).waitFor();
    expect(await held.locator('section.memory-column').count()).toBe(1);

    const alone = await open({ view: 'board', query: { list: 'tdl_venue' } });
    await column(alone, 'Venue').getByRole('link', { name: 'Sign the contract' }).waitFor();
    await column(alone, 'Venue').getByRole('textbox', { name: 'New task' }).fill('Pay the deposit');
    await column(alone, 'Venue').getByRole('button', { name: 'Add task' }).click();
    await column(alone, 'Venue').getByRole('link', { name: 'Pay the deposit' }).waitFor();

    const gone = await open({ view: 'board', query: { list: 'tdl_gone' } });
    await gone.getByRole('alert').filter({ hasText: 'Tasks couldn’t load' }).waitFor();
  });

  it('shows the item open beside the board in its group, marked, even beyond the first rows', async () => {
    await seed(Array.from({ length: 22 }, (_, i) => item('th_' + i)));
    const page = await open({ query: { selected: 'th_21' } });
    const row = column(page, 'Inbox').locator('li[aria-current="true"]');
    await row.getByRole('link', { name: 'Thread th_21' }).waitFor();
    expect(await row.getAttribute('data-icon')).toBe('thread');
    expect((await sent('tarvelWorkOpenViewMutation'))[0]?.variables?.selectedItemId).toBe('th_21');
  });
});
