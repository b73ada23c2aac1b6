// Page actions: edits and sets against the record's revision (STALE when it
// moved), one answer per idempotency key (IN_PROGRESS while held), runs as
// seeded, undo receipts for ten minutes kept a day, reference choices, and
// the record page's undo still answered beside them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const RUN =
  'mutation tarvelPageActionsRunMutation($input: TarvelPageActionInput!) { runTarvelPageAction(input: $input) { status record { id title revision } undoReceiptId message } }';
const UNDO = 'mutation tarvelPageActionsUndoMutation($receiptId: ID!) { undoTarvelPageAction(receiptId: $receiptId) { undone message } }';
const REFS =
  'query tarvelPageActionsRefOptionsQuery($revisionId: ID!, $moduleId: String!, $actionId: String!) { queryDatatableRecords(revisionId: $revisionId, moduleId: $moduleId, actionId: $actionId) { field choices { id title } } }';

const SEED = {
  viewerId: 'usr_ada',
  revisions: [
    {
      id: 'tpr_1',
      modules: [
        {
          id: 'm1',
          actions: [
            { id: 'edit', kind: 'edit', fields: ['status', 'owner'], refOptions: { owner: [{ id: 'dtrow_p1', title: 'Ada' }] } },
            { id: 'close', kind: 'set', set: { status: 'Closed', closedOn: { $: 'today' }, closedBy: { $: 'viewer' } } },
            { id: 'add', kind: 'create' },
            { id: 'notify', kind: 'run' },
            { id: 'ship', kind: 'run', answer: 'AWAITING_CONFIRMATION' },
          ],
          records: [{ id: 'dtrow_1', title: 'Fix the login', revision: 3, values: { status: 'Open' } }],
        },
      ],
    },
  ],
};

let n = 0;
const input = (actionId: string, extra: Record<string, unknown> = {}) => ({ revisionId: 'tpr_1', moduleId: 'm1', actionId, recordId: 'dtrow_1', expectedRevision: 3, values: null, idempotencyKey: 'cpa-' + ++n, ...extra });
type State = { modules: Record<string, { id: string; revision: number; values: Record<string, unknown> }[]>; receipts: string[]; requests: Record<string, unknown>[]; held: string[] };
const state = async () => (await control<State>('GET', 'page-actions/state')).value!;
const act = async (i: Record<string, unknown>) => {
  const answer = await run(RUN, { input: i });
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data!.runTarvelPageAction;
};
const clock = async (now: string) => assert.ok((await control('POST', 'page-actions/clock', { now })).ok);

async function seed() {
  const answer = await control('POST', 'page-actions/seed', SEED);
  assert.ok(answer.ok, answer.error);
  await clock('2026-12-17T09:00:00.000Z');
}

describe('changes to records', () => {
  test('set resolves its tokens, grows the revision and logs the request', async () => {
    await seed();
    const answer = await act(input('close'));
    assert.equal(answer.status, 'DONE');
    assert.deepEqual(answer.record, { id: 'dtrow_1', title: 'Fix the login', revision: 4 });
    const s = await state();
    assert.deepEqual(s.modules['tpr_1/m1']![0]!.values, { status: 'Closed', closedOn: '2026-12-17', closedBy: 'usr_ada' });
    assert.equal(s.requests.length, 1);
    assert.equal(s.requests[0]!.actionId, 'close');
  });

  test('edit keeps only the action’s fields; an older revision is STALE', async () => {
    await seed();
    await act(input('edit', { values: { status: 'Blocked', secret: 'x' } }));
    assert.deepEqual((await state()).modules['tpr_1/m1']![0]!.values, { status: 'Blocked' });
    const stale = await act(input('edit', { values: { status: 'Done' } }));
    assert.equal(stale.status, 'STALE');
    assert.equal(stale.record.revision, 4);
  });

  test('create adds a record', async () => {
    await seed();
    const answer = await act(input('add', { recordId: null, expectedRevision: null, values: { title: 'Write docs' } }));
    assert.equal(answer.status, 'DONE');
    assert.equal(answer.record.title, 'Write docs');
    assert.equal((await state()).modules['tpr_1/m1']!.length, 2);
  });

  test('runs answer as seeded', async () => {
    await seed();
    assert.deepEqual(
      [(await act(input('notify'))).status, (await act(input('ship'))).status],
      ['QUEUED', 'AWAITING_CONFIRMATION'],
    );
  });

  for (const [name, extra] of [
    ['an unknown revision', { revisionId: 'tpr_9' }],
    ['an unknown action', { actionId: 'nope' }],
    ['no key', { idempotencyKey: 'x' }],
  ] as const) {
    test(`refuses ${name}`, async () => {
      await seed();
      const answer = await run(RUN, { input: { ...input('close'), ...extra } });
      assert.equal((answer.errors?.[0]?.extensions as { code?: string } | undefined)?.code, 'FAILED_PRECONDITION');
    });
  }
});

describe('idempotency', () => {
  test('the same key while held is IN_PROGRESS, then both land once', async () => {
    await seed();
    assert.ok((await control('POST', 'page-actions/hold')).ok);
    const same = input('close');
    const first = run(RUN, { input: same });
    while ((await state()).held.length === 0) await new Promise((resolve) => setImmediate(resolve));
    assert.equal((await act(same)).status, 'IN_PROGRESS');
    assert.equal((await control('POST', 'page-actions/release')).value, 1);
    assert.equal((await first).data!.runTarvelPageAction.status, 'DONE');
    const again = await act(same);
    assert.equal(again.status, 'DONE');
    assert.equal(again.record.revision, 4);
    assert.equal((await state()).modules['tpr_1/m1']![0]!.revision, 4);
  });
});

describe('undo', () => {
  const undo = async (receiptId: string) => (await run(UNDO, { receiptId })).data!.undoTarvelPageAction;

  test('restores the record within ten minutes, with a newer revision', async () => {
    await seed();
    const { undoReceiptId } = await act(input('close'));
    await clock('2026-12-17T09:09:59.000Z');
    assert.deepEqual(await undo(undoReceiptId), { undone: true, message: null });
    const record = (await state()).modules['tpr_1/m1']![0]!;
    assert.deepEqual([record.values, record.revision], [{ status: 'Open' }, 5]);
  });

  test('a created record goes again', async () => {
    await seed();
    const { undoReceiptId } = await act(input('add', { recordId: null, expectedRevision: null, values: { title: 'Write docs' } }));
    assert.equal((await undo(undoReceiptId)).undone, true);
    assert.equal((await state()).modules['tpr_1/m1']!.length, 1);
  });

  test('after ten minutes it can’t; the receipt is kept a day', async () => {
    await seed();
    const { undoReceiptId } = await act(input('close'));
    await clock('2026-12-17T09:10:01.000Z');
    assert.deepEqual(await undo(undoReceiptId), { undone: false, message: 'This change can’t be undone any more.' });
    assert.deepEqual((await state()).receipts, [undoReceiptId]);
    await clock('2026-12-18T09:00:01.000Z');
    assert.deepEqual((await state()).receipts, []);
  });

  test('a receipt it did not give is the record page’s', async () => {
    await seed();
    assert.deepEqual(await undo('rcpt_unknown'), { undone: false, message: 'This change can’t be undone any more.' });
  });
});

test('reference choices by field', async () => {
  await seed();
  const answer = await run(REFS, { revisionId: 'tpr_1', moduleId: 'm1', actionId: 'edit' });
  assert.deepEqual(answer.data!.queryDatatableRecords, [{ field: 'owner', choices: [{ id: 'dtrow_p1', title: 'Ada' }] }]);
});

test('seeds with problems are refused', async () => {
  const answer = await control('POST', 'page-actions/seed', { revisions: [{ id: 'tpr_1', modules: [{ id: 'm1', actions: [{ id: 'x', kind: 'fly' }] }] }] });
  assert.equal(answer.ok, false);
  assert.match(answer.error!, /kind/);
});
