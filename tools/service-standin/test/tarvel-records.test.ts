// Records in the stand-in: revisions grow with every save and undo, a save
// against an older revision is stale, an idempotency key answers what its
// save answered (or "in progress" while that save is held), replies join
// the discussion, and syncs pause and resume.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { tarvelRecordsSeedProblems } from '../src/models/work/tarvel-records.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, control, graphql: run } = useStandin();

const RECORD = `query tarvelRecordQuery($id: ID!) { node(id: $id) { __typename ... on DatatableRow { id title data fields { columnId display } discussionReplies { id authorName text } editForm { recordTypeId record { id title revision } fields { columnId value } } } } }`;
const SAVE = `mutation tarvelPageActionsSaveRecordMutation($input: SaveTarvelRecordInput!) { saveTarvelRecord(input: $input) { status record { id title revision } undoReceiptId targetId message } }`;
const UNDO = `mutation tarvelPageActionsUndoMutation($receiptId: ID!) { undoTarvelPageAction(receiptId: $receiptId) { undone message } }`;
const REPLY = `mutation tarvelPagesReplyToRowMutation($rowId: ID!, $text: String!) { replyToDatatableRow(rowId: $rowId, text: $text) { id authorName text } }`;
const SYNCS = `query useTarvelRecordSyncsQuery($recordTypeId: ID!) { tarvelRecordSyncs(recordTypeId: $recordTypeId) { id status } }`;
const PAUSE = `mutation useTarvelRecordSyncsPauseMutation($id: ID!) { pauseTarvelRecordSync(id: $id) { id status } }`;
const RESUME = `mutation useTarvelRecordSyncsResumeMutation($id: ID!) { resumeTarvelRecordSync(id: $id) { id status } }`;

const ROW = {
  id: 'dtr_venue',
  datatableId: 'dt_launch_tasks',
  data: { col_title: 'Book the venue', col_owner: 'user_robin' },
  title: 'Book the venue',
  fields: [
    { columnId: 'col_title', name: 'Title', columnType: 'text', roles: ['title'], display: 'Book the venue', readable: true },
    { columnId: 'col_owner', name: 'Owner', columnType: 'user', roles: ['owner'], display: 'Robin Vale', readable: true },
  ],
  editForm: {
    recordTypeId: 'rt_launch_task',
    record: { id: 'dtr_venue', title: 'Book the venue', revision: 3 },
    fields: [
      { columnId: 'col_title', name: 'Title', columnType: 'text', required: true, value: 'Book the venue' },
      { columnId: 'col_owner', name: 'Owner', columnType: 'user', required: false, value: 'user_robin' },
    ],
  },
};

async function seed() {
  const answer = await control('POST', 'records/seed', {
    rows: [ROW],
    syncs: [{ id: 'rsync_1', recordTypeId: 'rt_launch_task', adapterName: 'Tracker', operationName: 'importTasks', status: 'active' }],
    users: { user_mara: 'Mara Okafor' },
  });
  assert.ok(answer.ok, answer.error);
}

const save = (values: Record<string, unknown>, expectedRevision: number, idempotencyKey: string, recordTypeId = 'rt_launch_task') =>
  run(SAVE, { input: { recordTypeId, recordId: 'dtr_venue', expectedRevision, values, idempotencyKey } });
const record = async () => (await run(RECORD, { id: 'dtr_venue' })).data?.node;

test('a save against the current revision lands, and its key answers the same again', async () => {
  await seed();
  const saved = await save({ col_title: 'Book the hall', col_owner: 'user_mara' }, 3, 'cpf-1');
  assert.equal(saved.errors, undefined);
  assert.equal(saved.data?.saveTarvelRecord.status, 'SAVED');
  assert.deepEqual(saved.data?.saveTarvelRecord.record, { id: 'dtr_venue', title: 'Book the hall', revision: 4 });
  assert.match(saved.data?.saveTarvelRecord.undoReceiptId, /^rcpt_/);
  const now = await record();
  assert.equal(now.title, 'Book the hall');
  assert.deepEqual(now.fields.map((f: { display: string }) => f.display), ['Book the hall', 'Mara Okafor']);
  assert.deepEqual(now.data, { col_title: 'Book the hall', col_owner: 'user_mara' });
  // The same key is the same save: no second revision.
  const again = await save({ col_title: 'Book the hall', col_owner: 'user_mara' }, 3, 'cpf-1');
  assert.deepEqual(again.data?.saveTarvelRecord, saved.data?.saveTarvelRecord);
  assert.equal((await record()).editForm.record.revision, 4);
});

test('answers by revision and key', async (t) => {
  const cases: [string, () => Promise<unknown>, { status: string; revision: number }][] = [
    ['an older revision is stale', () => save({ col_title: 'X' }, 2, 'cpf-a'), { status: 'STALE', revision: 3 }],
    [
      'a change made elsewhere makes the next save stale',
      async () => {
        await control('POST', 'records/change', { id: 'dtr_venue', values: { col_title: 'Elsewhere' } });
        return save({ col_title: 'Mine' }, 3, 'cpf-b');
      },
      { status: 'STALE', revision: 4 },
    ],
    ['a newer revision than the stored one is stale too', () => save({ col_title: 'X' }, 9, 'cpf-c'), { status: 'STALE', revision: 3 }],
  ];
  for (const [name, act, expected] of cases) {
    await t.test(name, async () => {
      await control('POST', 'reset', {});
      await seed();
      const answer = (await act()) as { data: { saveTarvelRecord: { status: string; record: { revision: number } } } };
      assert.equal(answer.data.saveTarvelRecord.status, expected.status);
      assert.equal(answer.data.saveTarvelRecord.record.revision, expected.revision);
    });
  }
});

test('a key seen while its save is held answers IN_PROGRESS; the held save lands once released', async () => {
  await seed();
  await control('POST', 'records/hold', {});
  const first = save({ col_title: 'Book the hall' }, 3, 'cpf-held');
  // Wait until the stand-in holds it.
  for (let i = 0; i < 50 && ((await control<{ held: string[] }>('GET', 'records')).value?.held.length ?? 0) === 0; i++) await new Promise((r) => setTimeout(r, 10));
  const second = await save({ col_title: 'Book the hall' }, 3, 'cpf-held');
  assert.equal(second.data?.saveTarvelRecord.status, 'IN_PROGRESS');
  assert.equal((await record()).editForm.record.revision, 3);
  const released = await control('POST', 'records/release', {});
  assert.equal(released.value, 1);
  const landed = await first;
  assert.equal(landed.data?.saveTarvelRecord.status, 'SAVED');
  assert.equal((await record()).editForm.record.revision, 4);
});

test('an undo puts the values back and the revision still grows; a receipt works once', async () => {
  await seed();
  const saved = await save({ col_title: 'Book the hall' }, 3, 'cpf-u');
  const receiptId = saved.data?.saveTarvelRecord.undoReceiptId;
  const undone = await run(UNDO, { receiptId });
  assert.deepEqual(undone.data?.undoTarvelPageAction, { undone: true, message: null });
  const now = await record();
  assert.equal(now.title, 'Book the venue');
  assert.equal(now.editForm.record.revision, 5);
  const twice = await run(UNDO, { receiptId });
  assert.deepEqual(twice.data?.undoTarvelPageAction, { undone: false, message: 'This change can’t be undone any more.' });
});

test('refusals come back as errors of the answer', async (t) => {
  const cases: [string, () => Promise<{ errors?: { message: string }[] }>, string][] = [
    ['an unknown record', () => run(SAVE, { input: { recordTypeId: 'rt_launch_task', recordId: 'dtr_gone', expectedRevision: 1, values: {}, idempotencyKey: 'cpf-x' } }), 'This record isn’t here.'],
    ['another record type', () => save({}, 3, 'cpf-y', 'rt_other'), 'The record is not of that type.'],
    ['an unknown field', () => save({ col_nope: 1 }, 3, 'cpf-z'), 'The record has no field col_nope.'],
    ['a required field left empty', () => save({ col_title: '' }, 3, 'cpf-w'), 'Title is required.'],
    ['a blank reply', () => run(REPLY, { rowId: 'dtr_venue', text: '  ' }), 'A reply needs some text.'],
    ['pausing an unknown sync', () => run(PAUSE, { id: 'rsync_gone' }), 'There is no such sync.'],
  ];
  for (const [name, act, message] of cases) {
    await t.test(name, async () => {
      await control('POST', 'reset', {});
      await seed();
      assert.equal((await act()).errors?.[0]?.message, message);
      assert.equal((await record()).editForm.record.revision, 3);
    });
  }
});

test('a reply joins the discussion under the viewer’s name', async () => {
  await seed();
  const reply = await run(REPLY, { rowId: 'dtr_venue', text: ' Deposit is paid. ' });
  assert.equal(reply.data?.replyToDatatableRow.text, 'Deposit is paid.');
  const replies = (await record()).discussionReplies;
  assert.deepEqual(replies.map((r: { text: string }) => r.text), ['Deposit is paid.']);
  assert.equal(replies[0].authorName, standin.tarvelChat.currentViewer().displayName ?? null);
});

test('a sync pauses and resumes', async () => {
  await seed();
  assert.deepEqual((await run(PAUSE, { id: 'rsync_1' })).data?.pauseTarvelRecordSync, { id: 'rsync_1', status: 'paused' });
  assert.deepEqual((await run(SYNCS, { recordTypeId: 'rt_launch_task' })).data?.tarvelRecordSyncs, [{ id: 'rsync_1', status: 'paused' }]);
  assert.deepEqual((await run(RESUME, { id: 'rsync_1' })).data?.resumeTarvelRecordSync, { id: 'rsync_1', status: 'active' });
  assert.deepEqual((await run(SYNCS, { recordTypeId: 'rt_other' })).data?.tarvelRecordSyncs, []);
});

test('a record that is not there is no node', async () => {
  await seed();
  assert.equal((await run(RECORD, { id: 'dtr_gone' })).data?.node, null);
});

test('the seed section is held to the schema', () => {
  const checker = new FixtureChecker(standin.schema);
  const messages = (section: unknown) => tarvelRecordsSeedProblems(checker, section).map((p) => p.message);
  assert.deepEqual(messages({ rows: [ROW] }), []);
  const rowOff = messages({ rows: [{ ...ROW, fields: [{ columnId: 'c', readable: 'yes' }] }] });
  assert.ok(rowOff.some((m) => m.includes('records.rows[0].fields[0]')), rowOff.join('\n'));
  assert.ok(messages({ rows: [{ id: 'dtr_1' }] }).some((m) => m.includes('needs its edit form')));
  assert.ok(messages({ rows: [], extra: 1 }).some((m) => m.startsWith('records.extra')));
  assert.ok(messages({ syncs: [{ id: 's', status: 3 }] }).some((m) => m.startsWith('records.syncs[0].status')));
});
