// The record page in chromium against the stand-in, through the fake shell:
// the standard view's summary by role with its keeper and syncs, the page
// of a record that is not there, and the edit form's save answers: one key
// for the same values while the first save is held, a stale save, and the
// undo's ten seconds on the page's clock.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('records-page');
const shells: FakeShell[] = [];
const NOW = Date.parse('2026-12-16T09:00:00Z');
const SAVE = 'tarvelPageActionsSaveRecordMutation';

const PRESS = { id: 'rt_press_mention', key: 'press_mention', singular: 'Press mention', plural: 'Press mentions', keptBy: 'sync', freshness: { state: 'failing', label: 'Last sync failed' } };
const COLUMNS: [string, string, string, string[]][] = [
  ['col_title', 'Headline', 'text', ['title']],
  ['col_outlet', 'Outlet', 'text', []],
  ['col_owner', 'Writer', 'user', ['owner']],
  ['col_published', 'Published', 'date', ['start']],
  ['col_link', 'Link', 'url', ['path']],
];
const VALUES: Record<string, string> = { col_title: 'Tech Daily previews the launch', col_outlet: 'Tech Daily', col_owner: 'user_mara', col_published: '2026-12-12', col_link: 'javascript:alert(1)' };
const DISPLAY: Record<string, string> = { ...VALUES, col_owner: 'Mara Okafor' };

const ROW = {
  id: 'dtr_press_mention_techdaily',
  datatableId: 'dt_press',
  data: VALUES,
  title: VALUES.col_title,
  tarvelName: 'Launch plan',
  datatable: { id: 'dt_press', name: 'Press mentions' },
  recordType: PRESS,
  fields: COLUMNS.map(([columnId, name, columnType, roles]) => ({
    columnId, name, columnType, roles, display: DISPLAY[columnId], readable: true,
    // An address of a scheme that is no link stays text.
    targetUrl: columnId === 'col_link' ? VALUES.col_link : columnId === 'col_outlet' ? 'https://techdaily.example/' : null,
  })),
  discussionReplies: [{ id: 'msg_1', authorName: 'Robin Vale', text: 'Worth a thank-you note.', createdAt: '2026-12-14T10:05:00Z' }],
  editForm: {
    recordTypeId: 'rt_press_mention',
    record: { id: 'dtr_press_mention_techdaily', title: VALUES.col_title, revision: 5 },
    fields: COLUMNS.filter(([id]) => id !== 'col_owner').map(([columnId, name, columnType, roles]) => ({ columnId, name, columnType, required: roles.includes('title'), value: VALUES[columnId] })),
  },
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'records/seed', {
    rows: [ROW],
    syncs: [{ id: 'rsync_press', recordTypeId: 'rt_press_mention', adapterName: 'Press monitor', operationName: 'importMentions', status: 'failing', lastError: 'The feed answered 503' }],
    users: { user_mara: 'Mara Okafor' },
  });
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(rowId: string, options: { clock?: boolean } = {}): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  if (options.clock) await shell.context.clock.install({ time: NOW });
  const page = await shell.open('main', `/harbor-lab/tarvels/launch-plan/records/${rowId}?api=` + encodeURIComponent(shared.standin.url));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);
const held = async () => (await shared.standin.control<{ held: string[] }>('GET', 'records')).held;
const terms = (page: Page, section: string) =>
  page.getByRole('region', { name: section }).locator('dt').evaluateAll((dts) => dts.map((dt) => [dt.textContent, dt.nextElementSibling?.textContent]));

describe('the standard view', () => {
  it('shows the summary by role, the other fields in the type’s order, the keeper and the sync', async () => {
    const page = await open('dtr_press_mention_techdaily');
    await page.getByRole('heading', { level: 1, name: 'Tech Daily previews the launch' }).waitFor();
    expect(await page.getByRole('button', { name: 'All fields' }).getAttribute('aria-pressed')).toBe('true');
    expect(await page.getByText('The standard view, generated from the type. Always available.').isVisible()).toBe(true);
    expect(await terms(page, 'Summary')).toEqual([
      ['Owner', 'Mara Okafor'],
      ['Start', '2026-12-12'],
    ]);
    expect(await terms(page, 'Fields')).toEqual([
      ['Outlet', 'Tech Daily'],
      ['Link', 'javascript:alert(1)'],
    ]);
    const fields = page.getByRole('region', { name: 'Fields' });
    expect(await fields.getByRole('link', { name: 'Tech Daily' }).getAttribute('href')).toBe('https://techdaily.example/');
    expect(await fields.getByRole('link').count()).toBe(1);
    expect(await page.getByText('Kept by a sync · Last sync failed').isVisible()).toBe(true);
    const sync = page.locator('li[data-sync-id="rsync_press"]');
    await sync.getByText('Failing').waitFor();
    await sync.getByRole('button', { name: 'Pause' }).click();
    await sync.getByText('Paused').waitFor();
    expect((await sent('useTarvelRecordSyncsPauseMutation')).map((r) => r.variables)).toEqual([{ id: 'rsync_press' }]);
    const discussion = page.getByRole('region', { name: 'Discussion' });
    expect(await discussion.getByText('Worth a thank-you note.').isVisible()).toBe(true);
  });

  it('says a record that is not there isn’t here, and leads back to Memory', async () => {
    const page = await open('dtr_gone');
    await page.getByRole('heading', { name: 'This record isn’t here' }).waitFor();
    expect(await page.getByText('It was deleted, or it’s in a table you can’t open. Memory has everything you can see in this Tarvel.').isVisible()).toBe(true);
    expect(await page.getByRole('link', { name: 'Back to Memory' }).getAttribute('href')).toBe('/harbor-lab/tarvels/launch-plan/types/work');
  });
});

describe('saving the record', () => {
  const edit = async (page: Page) => {
    await page.getByRole('button', { name: 'Edit Tech Daily previews the launch' }).click();
    return page.getByRole('form', { name: 'Edit Tech Daily previews the launch' });
  };

  it('sends one key for the same values while the first save is on its way, and says "Saved" with "Undo" for ten seconds', async () => {
    const page = await open('dtr_press_mention_techdaily', { clock: true });
    const form = await edit(page);
    await form.getByLabel('Outlet').fill('Tech Daily Weekly');
    await shared.standin.control('POST', 'records/hold');
    await form.getByRole('button', { name: 'Save' }).click();
    await expect.poll(held).toHaveLength(1);
    await form.getByRole('button', { name: 'Save' }).click();
    await form.getByRole('alert').filter({ hasText: 'Still on its way. Try again in a moment.' }).waitFor();
    const saves = await sent(SAVE);
    expect(saves).toHaveLength(2);
    const [first, second] = saves.map((s) => s.variables?.input);
    expect(first.idempotencyKey).toMatch(/^cpf-[0-9a-f-]{36}$/);
    expect(second.idempotencyKey).toBe(first.idempotencyKey);
    expect(first).toMatchObject({ recordTypeId: 'rt_press_mention', recordId: 'dtr_press_mention_techdaily', expectedRevision: 5 });
    expect(first.values.col_outlet).toBe('Tech Daily Weekly');
    await shared.standin.control('POST', 'records/release');
    const status = page.getByRole('status');
    await status.getByText('Saved').waitFor();
    expect(await page.getByRole('form').count()).toBe(0);
    await page.getByRole('region', { name: 'Fields' }).getByText('Tech Daily Weekly').waitFor();
    expect(await status.getByRole('button', { name: 'Undo' }).isVisible()).toBe(true);
    await page.clock.runFor(9_000);
    expect(await status.getByRole('button', { name: 'Undo' }).isVisible()).toBe(true);
    await page.clock.runFor(1_000);
    await status.getByRole('button', { name: 'Undo' }).waitFor({ state: 'detached' });
  });

  it('undoes a save within its ten seconds', async () => {
    const page = await open('dtr_press_mention_techdaily');
    const form = await edit(page);
    await form.getByLabel('Outlet').fill('Somebody else');
    await form.getByRole('button', { name: 'Save' }).click();
    await page.getByRole('status').getByRole('button', { name: 'Undo' }).click();
    await page.getByRole('status').getByText('Undone').waitFor();
    await page.getByRole('region', { name: 'Fields' }).getByText('Tech Daily', { exact: true }).waitFor();
    const [undo] = await sent('tarvelPageActionsUndoMutation');
    expect(undo.variables?.receiptId).toMatch(/^rcpt_/);
  });

  it('reloads and warns when someone changed the record since the form opened', async () => {
    const page = await open('dtr_press_mention_techdaily');
    const form = await edit(page);
    await form.getByLabel('Outlet').fill('Mine');
    await shared.standin.control('POST', 'records/change', { id: 'dtr_press_mention_techdaily', values: { col_outlet: 'Theirs' } });
    await form.getByRole('button', { name: 'Save' }).click();
    await form.getByRole('alert').filter({ hasText: 'Someone changed this since you opened it.' }).waitFor();
    await expect.poll(() => form.getByLabel('Outlet').inputValue()).toBe('Theirs');
    await page.getByRole('region', { name: 'Fields' }).getByText('Theirs').waitFor();
    await form.getByRole('button', { name: 'Save' }).click();
    await page.getByRole('status').getByText('Saved').waitFor();
    expect((await sent(SAVE)).map((s) => s.variables?.input.expectedRevision)).toEqual([5, 6]);
  });
});
