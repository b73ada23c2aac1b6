// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { actionRequest, answerView, formTitle, runConfirmation, visibleActions, type ActionAnswer } from './rules.ts';
import { ActionKeys } from './keys.ts';
import type { PageAction, PageRecord, RunAction } from './types.ts';

const record: PageRecord = { id: 'dtrow_1', title: 'Fix the login', revision: 4, values: { status: 'Open', tags: ['a', 'b'], done: false } };
const ACTIONS: PageAction[] = [
  { kind: 'edit', id: 'edit', label: 'Edit', fields: ['status'] },
  { kind: 'set', id: 'close', label: 'Close', set: { status: 'Closed' }, when: { status: 'Open' } },
  { kind: 'set', id: 'reopen', label: 'Reopen', set: { status: 'Open' }, when: { status: ['Closed', 'Blocked'] } },
  { kind: 'set', id: 'tagged', label: 'Tagged', set: { x: 1 }, when: { tags: 'b', done: false } },
  { kind: 'create', id: 'new', label: 'New task' },
  { kind: 'run', id: 'notify', label: 'Notify', function: 'fn_1', input: { row: { $: 'record' } } },
  { kind: 'run', id: 'sync', label: 'Sync all', function: 'fn_2' },
  { kind: 'run', id: 'triage', label: 'Triage', skill: 'triage' },
];

describe('visibleActions', () => {
  it.each([
    ['a record', record, ['edit', 'close', 'tagged', 'notify', 'triage']],
    ['a closed record', { ...record, values: { status: 'Closed' } }, ['edit', 'reopen', 'notify', 'triage']],
    ['the module', null, ['new', 'sync', 'triage']],
  ])('on %s', (_, rec, ids) => {
    expect(visibleActions(ACTIONS, rec).map((a) => a.id)).toEqual(ids);
  });

  it.each([
    ['no kind', { id: 'x', label: 'X' }],
    ['run with both function and skill', { kind: 'run', id: 'x', label: 'X', function: 'f', skill: 's' }],
    ['run with neither', { kind: 'run', id: 'x', label: 'X' }],
    ['no label', { kind: 'create', id: 'x' }],
  ])('draws no button for %s', (_, action) => {
    expect(visibleActions([action], null)).toEqual([]);
  });
});

describe('actionRequest', () => {
  const page = { id: 'tpg_1', title: 'Ops', revisionId: 'tpr_3', applied: true };
  it.each([
    ['edit', ACTIONS[0]!, record, 4],
    ['set', ACTIONS[1]!, record, 4],
    ['run', ACTIONS[5]!, record, null],
    ['create', ACTIONS[4]!, null, null],
  ])('%s carries the record revision only when it versions', (_, action, rec, expected) => {
    expect(actionRequest(page, 'm1', action, rec, { a: 1 })).toEqual({ revisionId: 'tpr_3', moduleId: 'm1', actionId: action.id, recordId: rec?.id ?? null, expectedRevision: expected, values: { a: 1 } });
  });
  it.each([
    ['a draft', { ...page, applied: false }],
    ['no revision', { ...page, revisionId: null }],
  ])('none on %s', (_, p) => {
    expect(actionRequest(p, 'm1', ACTIONS[0]!, record)).toBeNull();
  });
});

describe('ActionKeys', () => {
  const request = { revisionId: 'r', moduleId: 'm', actionId: 'a', recordId: 'x', expectedRevision: 1, values: { b: 1, a: 2 } };
  it('shares one key between identical requests until the first settles', () => {
    let n = 0;
    const keys = new ActionKeys(() => 'u' + ++n);
    const first = keys.keyFor(request);
    expect(first).toBe('cpa-u1');
    expect(keys.keyFor({ ...request, values: { a: 2, b: 1 } })).toBe(first);
    expect(keys.keyFor({ ...request, recordId: 'y' })).toBe('cpa-u2');
    keys.settle(request);
    expect(keys.keyFor(request)).toBe('cpa-u3');
  });
  it('remembers at most 50, forgetting the oldest', () => {
    let n = 0;
    const keys = new ActionKeys(() => String(++n));
    for (let i = 0; i < 51; i++) keys.keyFor({ i });
    expect(keys.size).toBe(50);
    expect(keys.keyFor({ i: 50 })).toBe('cpa-51');
    expect(keys.keyFor({ i: 0 })).toBe('cpa-52');
  });
});

describe('answerView', () => {
  const answer = (status: string, extra: Partial<ActionAnswer> = {}): ActionAnswer => ({ status, record: null, undoReceiptId: null, message: null, ...extra });
  const [edit, set, , , create, run] = ACTIONS as [PageAction, PageAction, PageAction, PageAction, PageAction, PageAction];
  it.each([
    ['in progress', edit, answer('IN_PROGRESS'), { tone: 'info', text: 'Still on its way. Try again in a moment.', settled: false, refresh: false }],
    ['stale', set, answer('STALE'), { tone: 'error', text: 'Someone changed this since you opened it.', refresh: true, settled: true }],
    ['queued', run, answer('QUEUED'), { text: 'Notify is running.' }],
    ['awaiting confirmation', run, answer('AWAITING_CONFIRMATION'), { text: 'Notify is running.' }],
    ['created', create, answer('DONE', { record: { id: 'n', title: 'Write docs' }, undoReceiptId: 'rcpt_1' }), { tone: 'success', text: 'Added Write docs', undoReceiptId: 'rcpt_1' }],
    ['set', set, answer('DONE', { record: { id: 'dtrow_1', title: 'Fix the login' } }), { text: 'Close: Fix the login', undoReceiptId: null }],
    ['saved', edit, answer('DONE', { undoReceiptId: 'rcpt_2' }), { text: 'Saved', undoReceiptId: 'rcpt_2', refresh: true }],
    ['refused', run, answer('REFUSED', { message: 'Not allowed.' }), { tone: 'error', text: 'Not allowed.' }],
  ])('%s', (_, action, a, expected) => {
    expect(answerView(action, a, record)).toMatchObject(expected);
  });
});

describe('texts', () => {
  const run = ACTIONS[5] as RunAction;
  it.each([
    [record, false, 'On Fix the login. This runs as you and changes things outside this page.'],
    [null, true, 'This runs as you and changes things outside this page. It then waits for your confirmation in Notifications.'],
  ])('run confirmation', (rec, needs, text) => {
    expect(runConfirmation(run, rec, needs)).toEqual({ title: 'Notify?', text });
  });
  it.each([
    [ACTIONS[0]!, record, 'Edit: Fix the login'],
    [ACTIONS[4]!, null, 'New task'],
  ])('form title %#', (action, rec, title) => {
    expect(formTitle(action, rec)).toBe(title);
  });
});
