import { describe, expect, it, vi } from 'vitest';
import { actionRecord, reviewRecord } from './fixtures.testkit.ts';
import {
  AiActionsList,
  ALREADY_RESOLVED,
  DECISION_FAILED,
  EXECUTION_UNAVAILABLE,
  LIST_FAILED,
  NO_LONGER_AVAILABLE,
  detailIsCurrent,
  handoffWaitsFor,
  localPath,
  mergeActions,
  resultPathAfterApproval,
  type AiActionsServices,
  type ExecuteAnswer,
  type ListPageAnswer,
} from './list.ts';
import { parseAiAction, parseReview } from './validate.ts';

const a = (overrides: Record<string, unknown>) => parseAiAction(actionRecord(overrides));
const page = (nodes: unknown[], more: { cursor?: string; hasNextPage?: boolean; totalCount?: number } = {}): ListPageAnswer => ({
  nodes,
  pageInfo: { endCursor: more.cursor ?? null, hasNextPage: more.hasNextPage ?? false },
  totalCount: more.totalCount ?? nodes.length,
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

// Services whose answers the test hands out one by one, in any order.
function scripted() {
  const lists: { variables: unknown; answer: ReturnType<typeof deferred<ListPageAnswer>> }[] = [];
  const executes: { input: unknown; answer: ReturnType<typeof deferred<ExecuteAnswer>> }[] = [];
  const details: { id: string; answer: ReturnType<typeof deferred<unknown>> }[] = [];
  const services: AiActionsServices = {
    list: (variables) => {
      const answer = deferred<ListPageAnswer>();
      lists.push({ variables, answer });
      return answer.promise;
    },
    detail: (id) => {
      const answer = deferred<unknown>();
      details.push({ id, answer });
      return answer.promise;
    },
    execute: (input) => {
      const answer = deferred<ExecuteAnswer>();
      executes.push({ input, answer });
      return answer.promise;
    },
  };
  return { services, lists, executes, details };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

describe('mergeActions', () => {
  it.each([
    ['3 then 4', [3, 4]],
    ['4 then 3', [4, 3]],
  ])('keeps revision 4 of one action when answers come %s', (_, order) => {
    const [first, second] = order.map((revision) => a({ revision, title: 'rev ' + revision }));
    expect(mergeActions([first!], [second!])).toEqual([expect.objectContaining({ revision: 4, title: 'rev 4' })]);
  });

  it('takes the newer answer at the same revision, and sorts newest first then higher revision', () => {
    const merged = mergeActions(
      [a({ id: 'x', revision: 2, title: 'old' }), a({ id: 'old', createdAt: '2026-12-16T00:00:00.000Z' })],
      [a({ id: 'x', revision: 2, title: 'new' }), a({ id: 'y', revision: 5 }), a({ id: 'newest', createdAt: '2026-12-18T00:00:00.000Z' })],
    );
    expect(merged.map((m) => m.id)).toEqual(['newest', 'y', 'x', 'old']);
    expect(merged[2]!.title).toBe('new');
  });
});

describe('refreshing the list', () => {
  it('joins a refresh asked 50 ms after one started and runs it once more after, never two at once', async () => {
    let now = 1000;
    const s = scripted();
    const list = new AiActionsList({ services: s.services, now: () => now });
    void list.refresh();
    now += 50;
    const joined = list.refresh();
    expect(s.lists).toHaveLength(1);
    s.lists[0]!.answer.resolve(page([actionRecord()]));
    await settle();
    expect(s.lists).toHaveLength(2);
    s.lists[1]!.answer.resolve(page([actionRecord({ revision: 2 })]));
    await joined;
    expect(s.lists).toHaveLength(2);
    expect(list.getSnapshot().actions[0]!.revision).toBe(2);
  });

  it('starts anew past the joining moment and drops the older answer that comes last', async () => {
    let now = 1000;
    const s = scripted();
    const list = new AiActionsList({ services: s.services, now: () => now });
    void list.refresh();
    now += 150;
    void list.refresh();
    expect(s.lists).toHaveLength(2);
    s.lists[1]!.answer.resolve(page([actionRecord({ id: 'fresh' })]));
    await settle();
    s.lists[0]!.answer.resolve(page([actionRecord({ id: 'stale' })]));
    await settle();
    expect(list.getSnapshot().actions.map((x) => x.id)).toEqual(['fresh']);
  });

  it.each([
    ['a malformed answer', (d: ReturnType<typeof deferred<ListPageAnswer>>) => d.resolve(page([actionRecord({ status: 'WAITING' })])), LIST_FAILED],
    ['a failed request', (d: ReturnType<typeof deferred<ListPageAnswer>>) => d.reject(new Error('The service is unreachable')), 'The service is unreachable'],
  ])('keeps the list on %s', async (_, answer, message) => {
    const s = scripted();
    const list = new AiActionsList({ services: s.services });
    void list.refresh();
    s.lists[0]!.answer.resolve(page([actionRecord()]));
    await settle();
    const second = list.refresh();
    answer(s.lists[1]!.answer);
    await second;
    expect(list.getSnapshot()).toMatchObject({ error: message, actions: [expect.objectContaining({ id: 'aia_1' })] });
  });

  it('loads more one page at a time after the cursor, and a refresh drops a page still on its way', async () => {
    let now = 0;
    const s = scripted();
    const list = new AiActionsList({ services: s.services, now: () => now });
    void list.refresh();
    s.lists[0]!.answer.resolve(page([actionRecord({ id: 'p1' })], { cursor: 'c1', hasNextPage: true, totalCount: 30 }));
    await settle();
    void list.loadMore();
    void list.loadMore();
    expect(s.lists.map((l) => (l.variables as { after: string | null }).after)).toEqual([null, 'c1']);
    s.lists[1]!.answer.resolve(page([actionRecord({ id: 'p2', createdAt: '2026-12-01T00:00:00.000Z' })], { totalCount: 30 }));
    await settle();
    expect(list.getSnapshot()).toMatchObject({ hasMore: false, totalCount: 30 });
    expect(list.getSnapshot().actions.map((x) => x.id)).toEqual(['p1', 'p2']);

    // a page asked for before a refresh started arrives after it: dropped
    const refreshed = scripted();
    const other = new AiActionsList({ services: refreshed.services, now: () => now });
    void other.refresh();
    refreshed.lists[0]!.answer.resolve(page([actionRecord({ id: 'p1' })], { cursor: 'c1', hasNextPage: true }));
    await settle();
    void other.loadMore();
    now += 500;
    void other.refresh();
    refreshed.lists[2]!.answer.resolve(page([actionRecord({ id: 'p1' })], { cursor: 'c1', hasNextPage: true }));
    await settle();
    refreshed.lists[1]!.answer.resolve(page([actionRecord({ id: 'late' })]));
    await settle();
    expect(other.getSnapshot().actions.map((x) => x.id)).toEqual(['p1']);
  });
});

describe('detailIsCurrent', () => {
  const review = parseReview(reviewRecord({ revision: 3, status: 'PENDING' }));
  it.each([
    ['the list it was read against', 1, 1, a({ revision: 5 }), true],
    ['a newer list with an older entry', 1, 2, a({ revision: 2 }), true],
    ['a newer list with the same entry', 1, 2, a({ revision: 3 }), true],
    ['a newer list where the same revision has another status', 1, 2, a({ revision: 3, status: 'DECLINED' }), false],
    ['a newer list with a newer entry', 1, 2, a({ revision: 4 }), false],
  ])('against %s: %s', (_, readAt, listVersion, entry, current) => {
    expect(detailIsCurrent({ review, error: null, loading: false, listVersion: readAt }, review, listVersion, entry)).toBe(current);
  });
});

describe('deciding', () => {
  async function loaded(records: Record<string, unknown>[] = [actionRecord()], options: Partial<ConstructorParameters<typeof AiActionsList>[0]> = {}) {
    const s = scripted();
    const list = new AiActionsList({ services: s.services, ...options });
    void list.refresh();
    s.lists[0]!.answer.resolve(page(records));
    await settle();
    return { s, list };
  }

  it('sends the revision seen, shows the operation while it runs, and lowers the pending count', async () => {
    const onCompleted = vi.fn();
    const focus = { remember: vi.fn(() => 'approve-button'), restore: vi.fn() };
    const { s, list } = await loaded([actionRecord({ revision: 7 }), actionRecord({ id: 'aia_2' })], { onCompleted, focus });
    const fallback = () => 'card';
    const decided = list.executeAction('aia_1', 'APPROVE', { fallbackFocus: fallback });
    await settle();
    expect(list.executionOperation('aia_1')).toBe('APPROVE');
    expect(s.executes[0]!.input).toEqual({ actionId: 'aia_1', expectedRevision: 7, operation: 'APPROVE' });
    s.executes[0]!.answer.resolve({ action: reviewRecord({ revision: 8, status: 'COMPLETED' }), errors: [] });
    await expect(decided).resolves.toMatchObject({ status: 'COMPLETED' });
    expect(list.executionOperation('aia_1')).toBeNull();
    expect(list.getSnapshot().actions.map((x) => x.id)).toEqual(['aia_2']);
    expect(list.getSnapshot().totalCount).toBe(1);
    expect(list.getAction('aia_1')).toMatchObject({ status: 'COMPLETED', revision: 8 });
    expect(onCompleted).toHaveBeenCalledWith(expect.objectContaining({ id: 'aia_1' }), 'APPROVE');
    expect(focus.restore).toHaveBeenCalledWith('approve-button', fallback);
    expect(s.lists).toHaveLength(2);
  });

  it('answers an action another window declined as it now stands', async () => {
    const { s, list } = await loaded();
    const decided = list.executeAction('aia_1', 'APPROVE');
    await settle();
    s.executes[0]!.answer.resolve({ action: reviewRecord({ revision: 2, status: 'DECLINED' }), errors: [] });
    await expect(decided).resolves.toMatchObject({ status: 'DECLINED' });
    expect(list.getAction('aia_1')).toMatchObject({ status: 'DECLINED' });
    expect(list.executionError('aia_1')).toBeNull();
  });

  it.each([
    ['errors of the answer, joined by line breaks', { action: reviewRecord({ revision: 2 }), errors: [{ message: 'This action changed.' }, { message: 'Reload it.' }] }, 'This action changed.\nReload it.'],
    ['a malformed answer', { action: reviewRecord({ manifestVersion: 1 }), errors: [] }, 'The app publication manifest version was unrecognized'],
    ['an error without a message', new Error(''), DECISION_FAILED],
  ])('keeps %s as the action’s error', async (_, answer, message) => {
    const { s, list } = await loaded();
    const decided = list.executeAction('aia_1', 'DECLINE');
    await settle();
    if (answer instanceof Error) s.executes[0]!.answer.reject(answer);
    else s.executes[0]!.answer.resolve(answer as ExecuteAnswer);
    await expect(decided).resolves.toBeNull();
    expect(list.executionError('aia_1')).toBe(message);
    expect(list.executionOperation('aia_1')).toBeNull();
  });

  it('refuses without the service, an unknown action, and a resolved one without its review', async () => {
    const offline = new AiActionsList({ services: null });
    await offline.executeAction('aia_1', 'APPROVE');
    expect(offline.executionError('aia_1')).toBe(EXECUTION_UNAVAILABLE);

    const { s, list } = await loaded([actionRecord({ status: 'EXPIRED' })], { filter: { status: null, targetKind: null, targetId: null, tarvelId: null } });
    await list.executeAction('aia_1', 'APPROVE');
    expect(list.executionError('aia_1')).toBe(ALREADY_RESOLVED);

    const unknown = list.executeAction('aia_9', 'APPROVE');
    await settle();
    s.details[0]!.answer.resolve(null);
    await unknown;
    expect(list.executionError('aia_9')).toBe(NO_LONGER_AVAILABLE);
    expect(s.executes).toHaveLength(0);
  });

  it('opens a tarvel action’s result after approval, unless a hand-off waits for it', async () => {
    const completed = (overrides: Record<string, unknown>) =>
      parseReview(reviewRecord({ status: 'COMPLETED', targetKind: 'TARVEL', targetId: 'trv_1', resultResource: { id: 'app_1', kind: 'app', title: 'Trip planner', webPath: '/acme/artifacts/app_1' }, ...overrides }));
    const none = { from: null, wait: null };
    expect(resultPathAfterApproval(completed({}), none)).toBe('/acme/artifacts/app_1');
    expect(resultPathAfterApproval(completed({}), { from: 'claude', wait: 'approval:aia_1' })).toBeNull();
    expect(resultPathAfterApproval(completed({}), { from: 'claude', wait: 'approval:aia_2' })).toBe('/acme/artifacts/app_1');
    expect(resultPathAfterApproval(completed({ targetKind: 'APP' }), none)).toBeNull();
    expect(resultPathAfterApproval(completed({ resultResource: { id: 'x', kind: 'app', webPath: '//evil.example/x' } }), none)).toBeNull();
    expect(handoffWaitsFor({ from: '', wait: 'approval:aia_1' }, 'aia_1')).toBe(false);
  });
});

describe('localPath', () => {
  it.each([
    ['/acme/artifacts/app_1?tab=x', '/acme/artifacts/app_1?tab=x'],
    ['//evil.example/', null],
    ['/\\evil.example/', null],
    ['https://evil.example/', null],
    ['javascript:alert(1)', null],
    ['/a\nb', null],
    ['relative/path', null],
    [null, null],
  ])('%s opens %s', (path, local) => {
    expect(localPath(path)).toBe(local);
  });
});
