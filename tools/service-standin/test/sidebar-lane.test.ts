// The sidebar lane's model: seeded rows take revisions, changes-since pages
// by limit and cursor, a revision below the floor asks for a reset, and a
// seeded change reaches the lane's open subscriptions.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });
const model = () => standin.sidebarLane;

const ROW = '{ itemKind targetId tarvelId rowVersion revision deletedAt }';
const CHANGES = `query sidebarSyncAdapterChangesSinceQuery($afterRevision: String, $cursor: String, $limit: Int) {
  sidebarNavigationChangesSince(afterRevision: $afterRevision, cursor: $cursor, limit: $limit) { rows ${ROW} membershipChanges { tarvelId change revision } revision resetRequired hasMore cursor } }`;
const HISTORY = `query sidebarSyncAdapterHistoryQuery($tarvelId: ID, $itemKinds: [SidebarNavigationItemKind!], $first: Int!, $after: String, $asOf: DateTime) {
  sidebarNavigationHistory(tarvelId: $tarvelId, itemKinds: $itemKinds, first: $first, after: $after, asOf: $asOf) { rows ${ROW} hasMore cursor asOf } }`;

function ask(operationName: string, query: string, variables: Record<string, unknown>) {
  const answer = standin.answer(operationName, query, variables);
  assert.equal(answer.status, 200, JSON.stringify(answer.body));
  return (answer.body as { data: Record<string, any> }).data;
}

function seed(body: Record<string, unknown>) {
  const answer = model().control('POST sidebar-lane/seed', body);
  assert.ok(answer && answer.ok, JSON.stringify(answer));
  return answer.value as { revision: string; delivered: number };
}

test('changes since a revision page by limit and cursor', () => {
  seed({ rows: [{ itemKind: 'tarvel', targetId: 't1' }, ...[1, 2, 3].map((i) => ({ itemKind: 'thread', targetId: 'm' + i, tarvelId: 't1' }))] });
  seed({ memberships: [{ tarvelId: 't9', change: 'revoke' }] });
  const first = ask('sidebarSyncAdapterChangesSinceQuery', CHANGES, { afterRevision: '1', limit: 2 }).sidebarNavigationChangesSince;
  assert.deepEqual(first.rows.map((r: { targetId: string }) => r.targetId), ['m1', 'm2']);
  assert.equal(first.hasMore, true);
  assert.deepEqual(JSON.parse(JSON.stringify(first.membershipChanges)), [{ tarvelId: 't9', change: 'revoke', revision: '5' }]);
  const second = ask('sidebarSyncAdapterChangesSinceQuery', CHANGES, { afterRevision: '1', limit: 2, cursor: first.cursor }).sidebarNavigationChangesSince;
  assert.deepEqual(second.rows.map((r: { targetId: string }) => r.targetId), ['m3']);
  assert.equal(second.hasMore, false);
  assert.equal(second.revision, '5');
});

test('a revision below the floor answers resetRequired', () => {
  seed({ rows: [{ itemKind: 'tarvel', targetId: 't1' }] });
  assert.deepEqual(model().control('POST sidebar-lane/floor', { revision: '3' }), { ok: true, value: true });
  const page = ask('sidebarSyncAdapterChangesSinceQuery', CHANGES, { afterRevision: '2' }).sidebarNavigationChangesSince;
  assert.equal(page.resetRequired, true);
  assert.equal(ask('sidebarSyncAdapterChangesSinceQuery', CHANGES, { afterRevision: '3' }).sidebarNavigationChangesSince.resetRequired, false);
});

test('histories keep their asOf and page by cursor; a second seed bumps the row version', () => {
  seed({ rows: [1, 2, 3].map((i) => ({ itemKind: 'thread', targetId: 'm' + i, tarvelId: 't1', rankAt: `2026-12-0${i}T00:00:00.000Z` })) });
  const page = ask('sidebarSyncAdapterHistoryQuery', HISTORY, { tarvelId: 't1', itemKinds: ['thread'], first: 2 }).sidebarNavigationHistory;
  assert.deepEqual(page.rows.map((r: { targetId: string }) => r.targetId), ['m3', 'm2']);
  const next = ask('sidebarSyncAdapterHistoryQuery', HISTORY, { tarvelId: 't1', itemKinds: ['thread'], first: 2, after: page.cursor, asOf: page.asOf }).sidebarNavigationHistory;
  assert.deepEqual(next.rows.map((r: { targetId: string }) => r.targetId), ['m1']);
  assert.equal(next.asOf, page.asOf);
  seed({ rows: [{ itemKind: 'thread', targetId: 'm1', tarvelId: 't1' }] });
  const changed = ask('sidebarSyncAdapterChangesSinceQuery', CHANGES, { afterRevision: '3' }).sidebarNavigationChangesSince;
  assert.deepEqual(changed.rows.map((r: { rowVersion: string; revision: string }) => [r.rowVersion, r.revision]), [['2', '4']]);
});

test("an account's lane holds the rows seeded for it and those seeded for everyone, never another account's", () => {
  const bearer = (id: string, workspace: string) => {
    const account = { email: id + '@example.test', password: 'pw', workspace, user: { id: 'user_' + id }, account: { id: 'acct_' + id, kind: 'team' } };
    assert.equal(standin.signIn.seedAccount(account), undefined);
    return { authorization: 'Bearer ' + standin.signIn.signInTokenFor({ ...account, account: { ...account.account, workspace } }) };
  };
  const ada = bearer('ada', 'ada-space');
  const bo = bearer('bo', 'acme');
  seed({ rows: [{ itemKind: 'tarvel', targetId: 't_ada', accountId: 'acct_ada' }, { itemKind: 'tarvel', targetId: 't_bo', accountId: 'acct_bo' }, { itemKind: 'tarvel', targetId: 't_all' }] });
  const rows = (headers: Record<string, string>) => {
    const answer = standin.answer('sidebarSyncAdapterChangesSinceQuery', CHANGES, { afterRevision: '0' }, headers);
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    return (answer.body as { data: Record<string, any> }).data.sidebarNavigationChangesSince.rows.map((r: { targetId: string }) => r.targetId).sort();
  };
  assert.deepEqual(rows(ada), ['t_ada', 't_all']);
  assert.deepEqual(rows(bo), ['t_all', 't_bo']);
  // A request that names no account sees every row, as the tests that sign no one in expect.
  assert.deepEqual(rows({}), ['t_ada', 't_all', 't_bo']);
});
