// Data tables in chromium against the stand-in, on a test page of their own
// (e2e/data-tables-page) seeded with the demo's launch tasks: rows by page
// (and a repeated cursor), a filter that keeps empty cells, empty numbers
// last both ways, a new choice typed into a cell, Tab between cells, the
// review before a breaking rename, and the data home.
import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('data-tables-page');
const shells: FakeShell[] = [];
const DEMO = JSON.parse(readFileSync(new URL('../../tools/service-standin/fixtures/demo.json', import.meta.url), 'utf8')) as {
  datatables: { tables: { id: string; rows: { id: string; data: Record<string, unknown> }[] }[] };
};
const TASKS = 'dt_launch_tasks';
const taskRows = DEMO.datatables.tables.find((t) => t.id === TASKS)!.rows;

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'datatables/seed', DEMO.datatables);
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

type Logged = { operationName?: string; variables?: Record<string, any> };
const sent = async (name: string): Promise<Logged[]> => ((await shared.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

async function open(path = '/tables/' + TASKS): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', path + (path.includes('?') ? '&' : '?') + 'api=' + encodeURIComponent(shared.standin.url));
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

async function openRows(): Promise<Page> {
  const page = await open();
  await page.getByText('250 rows', { exact: true }).waitFor();
  return page;
}

async function choose(page: Page, label: string, option: string) {
  await page.getByRole('combobox', { name: label }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

const columnTexts = (page: Page, columnId: string) => page.locator(`tbody td[data-column-id="${columnId}"]`).allInnerTexts();

describe('loading rows', () => {
  it('reads 250 rows in pages of 100, 100 and 50', async () => {
    await openRows();
    const pages = await sent('datatableRowsPageQuery');
    expect(pages.map((p) => p.variables?.first)).toEqual([100, 100, 100]);
    expect(pages.map((p) => p.variables?.after)).toEqual([null, 'cur_dtrow_task_100', 'cur_dtrow_task_200']);
  });

  it('stops at a repeated cursor with the rows it has', async () => {
    await shared.standin.control('POST', 'datatables/repeat-cursor', { datatableId: TASKS });
    const page = await open();
    await page.getByText('200 rows', { exact: true }).waitFor();
    expect((await sent('datatableRowsPageQuery')).length).toBe(2);
  });

  it('says so when the table is not there', async () => {
    const page = await open('/tables/dt_gone');
    await expect.poll(() => page.getByText('Datatable not found').isVisible()).toBe(true);
  });
});

describe('filters and sorting', () => {
  it('neq keeps the rows whose cell is empty', async () => {
    const page = await openRows();
    await choose(page, 'Filter column', 'Estimate (h)');
    await choose(page, 'Filter operator', 'neq');
    await page.getByRole('textbox', { name: 'Filter value' }).fill('1');
    await page.getByRole('button', { name: 'Add filter' }).click();
    const kept = taskRows.filter((r) => r.data.dtc_task_estimate !== 1);
    expect(kept.some((r) => r.data.dtc_task_estimate === undefined)).toBe(true);
    await page.getByText(`${kept.length} of 250 rows`).waitFor();
    await choose(page, 'Rows per page', '100 per page');
    const shown: string[] = [];
    for (let i = 0; i < 3; i++) {
      shown.push(...(await columnTexts(page, 'dtc_task_estimate')));
      if (await page.getByRole('button', { name: 'Next' }).isEnabled()) await page.getByRole('button', { name: 'Next' }).click();
    }
    expect(shown.length).toBe(kept.length);
    expect(shown.filter((t) => t === 'NULL').length).toBe(kept.filter((r) => r.data.dtc_task_estimate === undefined).length);
    expect(shown).not.toContain('1');
  });

  it('puts empty numbers last whichever way the column is sorted', async () => {
    const page = await openRows();
    await choose(page, 'Rows per page', '100 per page');
    const empty = taskRows.filter((r) => r.data.dtc_task_estimate === undefined).length;
    const numbers = taskRows.map((r) => r.data.dtc_task_estimate).filter((v): v is number => typeof v === 'number');
    const header = page.getByRole('button', { name: /^Estimate \(h\)/ });
    for (const [clicks, order] of [[1, (a: number, b: number) => a - b], [1, (a: number, b: number) => b - a]] as const) {
      for (let i = 0; i < clicks; i++) await header.click();
      if (await page.getByRole('button', { name: 'Previous' }).isEnabled()) {
        for (let i = 0; i < 2; i++) if (await page.getByRole('button', { name: 'Previous' }).isEnabled()) await page.getByRole('button', { name: 'Previous' }).click();
      }
      const shown: string[] = [];
      for (let i = 0; i < 3; i++) {
        shown.push(...(await columnTexts(page, 'dtc_task_estimate')));
        if (await page.getByRole('button', { name: 'Next' }).isEnabled()) await page.getByRole('button', { name: 'Next' }).click();
      }
      expect(shown.slice(-empty).every((t) => t === 'NULL')).toBe(true);
      expect(shown.slice(0, -empty).map(Number)).toEqual([...numbers].sort(order));
    }
  });
});

describe('editing cells', () => {
  const cell = (page: Page, rowId: string, columnId: string) => page.locator(`tr[data-row-id="${rowId}"] td[data-column-id="${columnId}"]`);

  it('adds a new choice typed into a select cell to the column once, then saves the value', async () => {
    const page = await openRows();
    for (const rowId of ['dtrow_task_001', 'dtrow_task_002']) {
      await cell(page, rowId, 'dtc_task_status').click();
      const box = cell(page, rowId, 'dtc_task_status').getByRole('combobox', { name: 'Status' });
      await box.fill('Blocked');
      await box.press('Enter');
      await expect.poll(() => cell(page, rowId, 'dtc_task_status').innerText()).toBe('Blocked');
    }
    await expect.poll(async () => (await sent('useDatatableCallbacksUpdateRowMutation')).length).toBe(2);
    const columnUpdates = await sent('useDatatableCallbacksUpdateColumnMutation');
    expect(columnUpdates.map((u) => u.variables?.input)).toEqual([{ config: { options: ['Todo', 'In progress', 'Done', 'Blocked'] } }]);
    expect((await sent('useDatatableCallbacksUpdateRowMutation')).map((u) => u.variables)).toEqual([
      { id: 'dtrow_task_001', data: { dtc_task_status: 'Blocked' } },
      { id: 'dtrow_task_002', data: { dtc_task_status: 'Blocked' } },
    ]);
    const stored = await shared.standin.control<{ columns: { id: string; config: { options: string[] } }[] }>('POST', 'datatables/table', { id: TASKS });
    expect(stored.columns.find((c) => c.id === 'dtc_task_status')!.config.options.filter((o) => o === 'Blocked')).toEqual(['Blocked']);
  });

  it('Tab saves and moves on; Escape leaves the cell as it was', async () => {
    const page = await openRows();
    await cell(page, 'dtrow_task_001', 'dtc_task_title').click();
    const title = cell(page, 'dtrow_task_001', 'dtc_task_title').getByRole('textbox', { name: 'Task' });
    await title.fill('Book the venue');
    await title.press('Tab');
    const status = cell(page, 'dtrow_task_001', 'dtc_task_status').getByRole('combobox', { name: 'Status' });
    await expect.poll(() => status.evaluate((el) => el === document.activeElement)).toBe(true);
    await status.fill('Done later');
    await status.press('Escape');
    await expect.poll(() => cell(page, 'dtrow_task_001', 'dtc_task_title').innerText()).toBe('Book the venue');
    expect(await cell(page, 'dtrow_task_001', 'dtc_task_status').innerText()).toBe(String(taskRows[0]!.data.dtc_task_status));
    expect((await sent('useDatatableCallbacksUpdateRowMutation')).map((u) => u.variables?.data)).toEqual([{ dtc_task_title: 'Book the venue' }]);
  });

  it('a refused edit says so and shows the stored value again', async () => {
    await shared.standin.control('POST', 'datatables/refuse', { field: 'updateDatatableRow', message: 'Nope' });
    const page = await openRows();
    await cell(page, 'dtrow_task_003', 'dtc_task_title').click();
    const title = cell(page, 'dtrow_task_003', 'dtc_task_title').getByRole('textbox', { name: 'Task' });
    await title.fill('Changed');
    await title.press('Enter');
    await page.getByText('Failed to update cell').waitFor();
    await page.getByText('Your change was not saved.').waitFor();
    await expect.poll(() => cell(page, 'dtrow_task_003', 'dtc_task_title').innerText()).toBe(String(taskRows[2]!.data.dtc_task_title));
  });
});

describe('the schema review', () => {
  const question = (page: Page) => page.getByRole('alertdialog', { name: 'This schema change will require repair in Status board. Apply it anyway?' });

  it('asks before a breaking rename, sends nothing when cancelled and the receipt when confirmed', async () => {
    const page = await open('/tables/' + TASKS + '?tab=schema');
    await page.getByRole('button', { name: 'Rename Status' }).click();
    await page.getByRole('textbox', { name: 'Column name' }).fill('State');
    await page.getByRole('button', { name: 'Rename', exact: true }).click();
    await question(page).getByRole('button', { name: 'Cancel' }).click();
    await expect.poll(() => question(page).isVisible()).toBe(false);
    expect((await sent('useDatatableCallbacksReviewSchemaChangeMutation')).map((r) => r.variables)).toEqual([
      { datatableId: TASKS, change: { kind: 'UPDATE_FIELD', columnId: 'dtc_task_status', update: { name: 'State' } }, expectedSchemaRevision: 12 },
    ]);
    expect(await sent('useDatatableCallbacksUpdateColumnMutation')).toEqual([]);

    // The draft stays after a cancel, to be sent again.
    expect(await page.getByRole('textbox', { name: 'Column name' }).inputValue()).toBe('State');
    await page.getByRole('button', { name: 'Rename', exact: true }).click();
    await question(page).getByRole('button', { name: 'Apply anyway' }).click();
    await page.getByRole('button', { name: 'Rename State' }).waitFor();
    const receipts = (await sent('useDatatableCallbacksReviewSchemaChangeMutation')).length;
    expect(receipts).toBe(2);
    const [update] = await sent('useDatatableCallbacksUpdateColumnMutation');
    expect(update!.variables).toEqual({ id: 'dtc_task_status', input: { name: 'State' }, impactReceiptId: 'dtr_2' });
    await page.getByText('Repair required').waitFor();
  });
});

describe('the data home', () => {
  it('searches the tables, pages a chosen table\'s rows, edits its description and shows the files under view=files', async () => {
    const page = await open('/data');
    await page.getByRole('button', { name: /Launch tasks/ }).waitFor();
    await page.getByRole('searchbox', { name: 'Search tables' }).fill('zzz');
    await page.getByText('No matching tables').waitFor();
    expect(new URL(page.url()).searchParams.get('q')).toBe('zzz');
    await page.getByRole('searchbox', { name: 'Search tables' }).fill('launch tasks');
    await page.getByRole('button', { name: /Launch tasks/ }).click();
    await page.getByText('250 rows total').waitFor();
    const firstRow = () => page.locator('.dt-home-selected tbody tr').first().getAttribute('data-row-id');
    await expect.poll(firstRow).toBe('dtrow_task_001');
    await page.getByRole('button', { name: 'Next' }).click();
    await expect.poll(firstRow).toBe('dtrow_task_026');
    await page.getByRole('button', { name: 'Previous' }).click();
    await expect.poll(firstRow).toBe('dtrow_task_001');

    await page.getByRole('button', { name: 'Edit description' }).click();
    await page.getByRole('textbox', { name: 'Description' }).fill('What ships in spring.');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await page.locator('.dt-home-selected').getByText('What ships in spring.').waitFor();
    expect((await sent('tarvelDataTableActionsUpdateMutation')).map((u) => u.variables)).toEqual([{ id: TASKS, input: { description: 'What ships in spring.' } }]);

    await page.getByRole('tab', { name: 'Files' }).click();
    await page.getByText('The files list').waitFor();
    expect(new URL(page.url()).searchParams.get('view')).toBe('files');
  });
});
