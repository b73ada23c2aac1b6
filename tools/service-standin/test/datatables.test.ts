// Data tables: rows by cursor (and a scripted repeated cursor), the schema
// review before a change (BREAKING where an App reads the column, a receipt
// bound to its revision and its expiry), row writes, the table's own
// revision on delete, the data home's list and the artifact page's read.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const T = 'dt_tasks';
const rows = (n: number) => Array.from({ length: n }, (_, i) => ({ id: 'r' + (i + 1), data: { c_title: 'Task ' + (i + 1) } }));
const TABLE = {
  id: T,
  tarvelId: 'tarvel_launch',
  name: 'Tasks',
  schemaRevision: 3,
  updatedAt: '2026-12-01T00:00:00.000Z',
  columns: [
    { id: 'c_title', name: 'Title', fieldKey: 'title', columnType: 'text', columnIndex: 0 },
    { id: 'c_status', name: 'Status', fieldKey: 'status', columnType: 'select', columnIndex: 1, config: { options: ['Todo', 'Done'] } },
    { id: 'c_note', name: 'Note', fieldKey: 'note', columnType: 'text', columnIndex: 2 },
  ],
  rows: rows(250),
  apps: [{ appId: 'app_board', appTitle: 'Status board', publicationNumber: 3, status: 'compatible', requiredFields: ['status'] }],
};
const LINKS = {
  id: 'dt_links',
  tarvelId: 'tarvel_launch',
  name: 'Checklist',
  columns: [{ id: 'c_task', name: 'Task', columnType: 'reference', config: { targetDatatableId: T, onDelete: 'restrict' } }],
};

async function seed() {
  const answer = await control('POST', 'datatables/seed', { tables: [TABLE, LINKS] });
  assert.ok(answer.ok, answer.error);
}

const PAGE = 'query datatableRowsPageQuery($datatableId: ID!, $first: Int!, $after: String) { datatableRowsConnection(datatableId: $datatableId, first: $first, after: $after) { rows { id } totalCount pageInfo { hasNextPage endCursor } } }';
const GET =
  'query useDatatableCallbacksGetQuery($datatableId: ID!) { datatable(id: $datatableId) { id name schemaRevision updatedAt rowCount columns { id name columnType columnIndex config } schemaDependencies { apps { appTitle status repairReason } relatedTables { datatableId fieldName onDelete } } } }';
const REVIEW =
  'mutation useDatatableCallbacksReviewSchemaChangeMutation($datatableId: ID!, $change: DatatableSchemaChangeInput!, $expectedSchemaRevision: Int) { reviewDatatableSchemaChange(datatableId: $datatableId, change: $change, expectedSchemaRevision: $expectedSchemaRevision) { receiptId classification expectedSchemaRevision expiresAt affectedApps { appTitle } } }';
const UPDATE_COLUMN =
  'mutation useDatatableCallbacksUpdateColumnMutation($id: ID!, $input: DatatableColumnInput!, $impactReceiptId: ID) { updateDatatableColumn(id: $id, input: $input, impactReceiptId: $impactReceiptId) { id name config } }';
const DELETE_COLUMN = 'mutation useDatatableCallbacksDeleteColumnMutation($id: ID!, $impactReceiptId: ID) { deleteDatatableColumn(id: $id, impactReceiptId: $impactReceiptId) { id schemaRevision } }';

async function pages(after: string | null = null, seen: number[] = []): Promise<number[]> {
  const answer = await run(PAGE, { datatableId: T, first: 100, after });
  assert.equal(answer.errors, undefined);
  const page = answer.data!.datatableRowsConnection;
  seen.push(page.rows.length);
  return page.pageInfo.hasNextPage && seen.length < 5 ? pages(page.pageInfo.endCursor, seen) : seen;
}

const table = async () => (await run(GET, { datatableId: T })).data!.datatable;
const review = async (change: Record<string, unknown>, expectedSchemaRevision?: number) =>
  run(REVIEW, { datatableId: T, change, expectedSchemaRevision: expectedSchemaRevision ?? (await table()).schemaRevision });

describe('rows by page', () => {
  test('250 rows come in pages of 100, 100 and 50 behind their cursors', async () => {
    await seed();
    assert.deepEqual(await pages(), [100, 100, 50]);
    const unknown = await run(PAGE, { datatableId: T, first: 100, after: 'cur_nothing' });
    assert.match(unknown.errors?.[0]?.message ?? '', /Unknown cursor/);
  });

  test('a scripted fault answers the cursor it was given again', async () => {
    await seed();
    await control('POST', 'datatables/repeat-cursor', { datatableId: T });
    const first = (await run(PAGE, { datatableId: T, first: 100 })).data!.datatableRowsConnection;
    const second = (await run(PAGE, { datatableId: T, first: 100, after: first.pageInfo.endCursor })).data!.datatableRowsConnection;
    assert.equal(second.pageInfo.endCursor, first.pageInfo.endCursor);
    assert.equal(second.pageInfo.hasNextPage, true);
  });
});

describe('schema review', () => {
  const cases: [string, Record<string, unknown>, string][] = [
    ['renaming a column an App reads', { kind: 'UPDATE_FIELD', columnId: 'c_status', update: { name: 'State' } }, 'BREAKING'],
    ['deleting a column an App reads', { kind: 'DELETE_FIELD', columnId: 'c_status' }, 'BREAKING'],
    ['making a read column required', { kind: 'UPDATE_FIELD', columnId: 'c_status', update: { required: true } }, 'COMPATIBLE'],
    ['renaming a column no App reads', { kind: 'UPDATE_FIELD', columnId: 'c_note', update: { name: 'Notes' } }, 'COMPATIBLE'],
    ['removing an option of a read column', { kind: 'UPDATE_FIELD', columnId: 'c_status', update: { config: { options: ['Todo'] } } }, 'BREAKING'],
    ['adding an option to a read column', { kind: 'UPDATE_FIELD', columnId: 'c_status', update: { config: { options: ['Todo', 'Done', 'Blocked'] } } }, 'COMPATIBLE'],
    ['renaming a read column to its own name', { kind: 'UPDATE_FIELD', columnId: 'c_status', update: { name: ' Status ' } }, 'COMPATIBLE'],
  ];
  for (const [name, change, classification] of cases) {
    test(name + ' is ' + classification, async () => {
      await seed();
      const answer = (await review(change)).data!.reviewDatatableSchemaChange;
      assert.equal(answer.classification, classification);
      assert.equal(answer.expectedSchemaRevision, 3);
      assert.deepEqual(answer.affectedApps, classification === 'BREAKING' ? [{ appTitle: 'Status board' }] : []);
    });
  }

  test('a breaking rename needs its receipt, marks the App for repair and grows the revision', async () => {
    await seed();
    const without = await run(UPDATE_COLUMN, { id: 'c_status', input: { name: 'State' } });
    assert.match(without.errors?.[0]?.message ?? '', /schema review/);
    const receipt = (await review({ kind: 'UPDATE_FIELD', columnId: 'c_status', update: { name: 'State' } })).data!.reviewDatatableSchemaChange.receiptId;
    assert.equal((await run(UPDATE_COLUMN, { id: 'c_status', input: { name: 'State' }, impactReceiptId: receipt })).data!.updateDatatableColumn.name, 'State');
    const after = await table();
    assert.equal(after.schemaRevision, 4);
    assert.deepEqual(after.schemaDependencies.apps, [{ appTitle: 'Status board', status: 'repair_required', repairReason: 'Column "State" changed' }]);
    const again = await run(UPDATE_COLUMN, { id: 'c_status', input: { name: 'Stage' }, impactReceiptId: receipt });
    assert.match(again.errors?.[0]?.message ?? '', /Unknown schema review receipt/);
  });

  const refusals: [string, (receipt: string) => Promise<unknown>, RegExp][] = [
    ['a receipt from before another schema change', async () => run(UPDATE_COLUMN, { id: 'c_note', input: { name: 'Notes' } }), /changed since it was reviewed/],
    ['an expired receipt', async () => control('POST', 'datatables/expire-receipts'), /expired/],
    ['a receipt for another column', async () => undefined, /Unknown schema review receipt/],
  ];
  for (const [name, between, message] of refusals) {
    test('refuses ' + name, async () => {
      await seed();
      const column = name.includes('another column') ? 'c_title' : 'c_status';
      const receipt = (await review({ kind: 'DELETE_FIELD', columnId: column })).data!.reviewDatatableSchemaChange.receiptId;
      await between(receipt);
      const answer = await run(DELETE_COLUMN, { id: 'c_status', impactReceiptId: receipt });
      assert.match(answer.errors?.[0]?.message ?? '', message);
      assert.equal((await table()).columns.some((c: { id: string }) => c.id === 'c_status'), true);
    });
  }

  test('a review against a stale revision is refused', async () => {
    await seed();
    const answer = await review({ kind: 'DELETE_FIELD', columnId: 'c_note' }, 2);
    assert.match(answer.errors?.[0]?.message ?? '', /schema changed/);
  });

  test('new columns, option changes and a new order each grow the revision; options stay distinct and trimmed', async () => {
    await seed();
    const ADD = 'mutation useDatatableCallbacksAddColumnMutation($datatableId: ID!, $input: DatatableColumnInput!) { addDatatableColumn(datatableId: $datatableId, input: $input) { id columnIndex config } }';
    const added = (await run(ADD, { datatableId: T, input: { name: 'Tags', columnType: 'multiselect', config: { options: [' a ', 'b', 'a', ''] } } })).data!.addDatatableColumn;
    assert.deepEqual([added.columnIndex, added.config], [3, { options: ['a', 'b'] }]);
    const receipt = (await review({ kind: 'UPDATE_FIELD', columnId: 'c_note', update: { name: 'Notes' } })).data!.reviewDatatableSchemaChange.receiptId;
    await run(UPDATE_COLUMN, { id: 'c_note', input: { name: 'Notes' }, impactReceiptId: receipt });
    const REORDER = 'mutation useDatatableCallbacksReorderColumnsMutation($datatableId: ID!, $columnIds: [ID!]!) { reorderDatatableColumns(datatableId: $datatableId, columnIds: $columnIds) { schemaRevision } }';
    assert.match((await run(REORDER, { datatableId: T, columnIds: ['c_title'] })).errors?.[0]?.message ?? '', /every column once/);
    assert.equal((await run(REORDER, { datatableId: T, columnIds: [added.id, 'c_note', 'c_status', 'c_title'] })).data!.reorderDatatableColumns.schemaRevision, 6);
    assert.deepEqual((await table()).columns.map((c: { id: string; columnIndex: number }) => [c.id, c.columnIndex]), [[added.id, 0], ['c_note', 1], ['c_status', 2], ['c_title', 3]]);
  });
});

describe('rows and the table', () => {
  test('a row update sends only its keys; null clears a cell; unknown columns are refused', async () => {
    await seed();
    const UPDATE = 'mutation useDatatableCallbacksUpdateRowMutation($id: ID!, $data: JSON!) { updateDatatableRow(id: $id, data: $data) { id data } }';
    assert.deepEqual((await run(UPDATE, { id: 'r1', data: { c_status: 'Done' } })).data!.updateDatatableRow.data, { c_title: 'Task 1', c_status: 'Done' });
    assert.deepEqual((await run(UPDATE, { id: 'r1', data: { c_title: null } })).data!.updateDatatableRow.data, { c_status: 'Done' });
    assert.match((await run(UPDATE, { id: 'r1', data: { c_gone: 1 } })).errors?.[0]?.message ?? '', /Unknown column/);
  });

  test('deleting the table needs the updatedAt the viewer saw', async () => {
    await seed();
    const DELETE = 'mutation useDatatableCallbacksDeleteTableMutation($id: ID!, $expectedRevision: DateTime!) { deleteDatatable(id: $id, expectedRevision: $expectedRevision) { id } }';
    const seen = (await table()).updatedAt;
    const RENAME = 'mutation useDatatableCallbacksUpdateTableMutation($id: ID!, $input: DatatableUpdateInput!) { updateDatatable(id: $id, input: $input) { updatedAt } }';
    const renamed = (await run(RENAME, { id: T, input: { name: 'Jobs' } })).data!.updateDatatable.updatedAt;
    assert.notEqual(renamed, seen);
    assert.match((await run(DELETE, { id: T, expectedRevision: seen })).errors?.[0]?.message ?? '', /changed since you opened it/);
    assert.deepEqual((await run(DELETE, { id: T, expectedRevision: renamed })).data, { deleteDatatable: { id: T } });
    assert.equal(await table(), null);
  });

  test('a table lists the tables that link to it', async () => {
    await seed();
    assert.deepEqual((await table()).schemaDependencies.relatedTables, [{ datatableId: 'dt_links', fieldName: 'Task', onDelete: 'restrict' }]);
  });

  test('the artifact page\'s detail read answers the table beside the other models', async () => {
    await seed();
    const DETAIL = 'query artifactGraphqlDetailQuery($id: ID!) { datatable(id: $id) { id name description tags columns { id name columnType columnIndex } } }';
    const answer = await run(DETAIL, { id: 'dt_links' });
    assert.deepEqual(answer.data, { datatable: { id: 'dt_links', name: 'Checklist', description: null, tags: [], columns: [{ id: 'c_task', name: 'Task', columnType: 'reference', columnIndex: 0 }] } });
  });
});

describe('the data home', () => {
  const HOME =
    'query tarvelTypeHomeOperationsDataPreviewQuery($tarvelId: ID!, $query: String, $first: Int!, $after: String) { tarvelDataTables(tarvelId: $tarvelId, query: $query, first: $first, after: $after) { tables { id rowCount } hasMore endCursor } }';

  test('searches a tarvel\'s tables and pages them, with the tables the "New" menu made', async () => {
    await seed();
    const CREATE = 'mutation tarvelDataTableActionsCreateMutation($tarvelId: ID!, $name: String!) { createTarvelDatatable(tarvelId: $tarvelId, name: $name) { id } }';
    const made = (await run(CREATE, { tarvelId: 'tarvel_launch', name: 'Budget' })).data!.createTarvelDatatable.id;
    const first = (await run(HOME, { tarvelId: 'tarvel_launch', first: 2 })).data!.tarvelDataTables;
    assert.equal(first.tables[0].id, made);
    assert.equal(first.hasMore, true);
    const rest = (await run(HOME, { tarvelId: 'tarvel_launch', first: 2, after: first.endCursor })).data!.tarvelDataTables;
    assert.deepEqual([rest.tables.length, rest.hasMore], [1, false]);
    const found = (await run(HOME, { tarvelId: 'tarvel_launch', query: 'CHECK', first: 10 })).data!.tarvelDataTables;
    assert.deepEqual(found.tables, [{ id: 'dt_links', rowCount: 0 }]);
  });

  test('a scripted refusal fails the next write of its field only', async () => {
    await seed();
    await control('POST', 'datatables/refuse', { field: 'updateDatatableRow', message: 'Nope' });
    const UPDATE = 'mutation tarvelDataTableActionsUpdateRowMutation($id: ID!, $data: JSON!) { updateDatatableRow(id: $id, data: $data) { id } }';
    assert.equal((await run(UPDATE, { id: 'r2', data: { c_note: 'x' } })).errors?.[0]?.message, 'Nope');
    assert.equal((await run(UPDATE, { id: 'r2', data: { c_note: 'x' } })).errors, undefined);
  });
});

describe('seeds', () => {
  const cases: [string, unknown, RegExp][] = [
    ['a row naming a column the table lacks', { tables: [{ ...LINKS, rows: [{ id: 'x', data: { c_gone: 1 } }] }] }, /rows\[0\]\.data\.c_gone: not a column of the table/],
    ['a column of an unknown kind', { tables: [{ ...LINKS, columns: [{ id: 'c', name: 'C', columnType: 'geo' }] }] }, /columns\[0\]: expected a column/],
    ['a table seeded twice', { tables: [LINKS, LINKS] }, /seeded twice/],
  ];
  for (const [name, section, message] of cases) {
    test('refuses ' + name, async () => {
      const answer = await control('POST', 'datatables/seed', section);
      assert.equal(answer.ok, false);
      assert.match(answer.error ?? '', message);
    });
  }
});
