// AI actions: pages newest first by filter, the detail with its review, the
// decision checked against the revision seen (stale refused, resolved
// answered as it stands), a decline from another window, and the signal
// for one user only.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run, url } = useStandin();

const FIELDS = 'id status revision title targetKind targetId createdAt resultResource { id kind title webPath }';
const LIST =
  'query useAiActionsListQuery($status: String, $targetKind: String, $targetId: ID, $tarvelId: ID, $first: Int, $after: String) { aiActions(status: $status, targetKind: $targetKind, targetId: $targetId, tarvelId: $tarvelId, first: $first, after: $after) { nodes { ' +
  FIELDS +
  ' } pageInfo { endCursor hasNextPage } totalCount } }';
const DETAIL = `query useAiActionsDetailQuery($id: ID!, $source: String) { aiAction(id: $id, source: $source) { ${FIELDS} appTitle manifestVersion capabilityReview } }`;
const EXECUTE = `mutation useAiActionsExecuteMutation($input: AiActionExecuteInput!) { executeAiAction(input: $input) { action { ${FIELDS} } errors { code message } } }`;
const CHANGED = 'subscription useAiActionsChangedSubscription($userId: ID!) { pendingDecisionsChanged(userId: $userId) { userId kind occurredAt } }';

const action = (id: string, createdAt: string, extra: Record<string, unknown> = {}) => ({
  id,
  actionType: 'APP_PUBLICATION_REVIEW',
  status: 'PENDING',
  revision: 1,
  title: 'Publish ' + id,
  targetKind: 'TARVEL',
  targetId: 'trv_1',
  tarvelId: 'trv_1',
  createdAt,
  updatedAt: createdAt,
  appId: null,
  appTitle: 'Planner',
  manifestVersion: 2,
  draftFingerprint: 'fp_1',
  capabilityDigest: 'cd_1',
  capabilityReview: { reads: [], canAct: [], liveUpdates: [], guestExposure: [], externalEffects: [], confirmations: [] },
  approveResult: { id: 'app_' + id, kind: 'app', title: 'Planner', webPath: '/acme/artifacts/app_' + id },
  ...extra,
});

async function seed(actions = [action('a1', '2026-12-17T08:00:00Z'), action('a2', '2026-12-17T09:00:00Z'), action('a3', '2026-12-16T09:00:00Z', { targetKind: 'APP', targetId: 'app_9' })]) {
  const answer = await control('POST', 'ai-actions/seed', { userId: 'usr_ada', actions });
  assert.ok(answer.ok, answer.error);
}

const list = async (variables: Record<string, unknown>) => {
  const answer = await run(LIST, variables);
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data!.aiActions;
};
const execute = async (input: Record<string, unknown>) => (await run(EXECUTE, { input })).data!.executeAiAction;

describe('the list', () => {
  test('answers newest first by filter, with pages after the cursor', async () => {
    await seed();
    const all = await list({ status: 'PENDING' });
    assert.deepEqual(all.nodes.map((n: { id: string }) => n.id), ['a2', 'a1', 'a3']);
    assert.equal(all.totalCount, 3);
    assert.deepEqual((await list({ targetKind: 'APP', targetId: 'app_9' })).nodes.map((n: { id: string }) => n.id), ['a3']);
    const first = await list({ first: 2 });
    assert.deepEqual(first.pageInfo, { endCursor: '2', hasNextPage: true });
    const next = await list({ first: 2, after: first.pageInfo.endCursor });
    assert.deepEqual([next.nodes.map((n: { id: string }) => n.id), next.pageInfo.hasNextPage], [['a3'], false]);
  });

  test('a seed action without its revision is refused', async () => {
    const answer = await control('POST', 'ai-actions/seed', { actions: [{ id: 'x', createdAt: '2026-12-17T08:00:00Z' }] });
    assert.equal(answer.ok, false);
  });
});

describe('the decision', () => {
  test('approves with the revision seen, answering the result, and logs it', async () => {
    await seed();
    const answer = await execute({ actionId: 'a1', expectedRevision: 1, operation: 'APPROVE' });
    assert.deepEqual(answer.errors, []);
    assert.deepEqual([answer.action.status, answer.action.revision, answer.action.resultResource.webPath], ['COMPLETED', 2, '/acme/artifacts/app_a1']);
    assert.deepEqual((await list({ status: 'PENDING' })).nodes.map((n: { id: string }) => n.id), ['a2', 'a3']);
    const state = (await control<{ decisions: unknown[] }>('GET', 'ai-actions/state')).value!;
    assert.deepEqual(state.decisions, [{ actionId: 'a1', expectedRevision: 1, operation: 'APPROVE' }]);
  });

  test('refuses a stale revision with the action as it stands, and answers one declined elsewhere without an error', async () => {
    await seed();
    const stale = await execute({ actionId: 'a1', expectedRevision: 0, operation: 'APPROVE' });
    assert.equal(stale.errors[0].code, 'STALE_REVISION');
    assert.equal(stale.action.status, 'PENDING');
    const declined = await control<{ delivered: number }>('POST', 'ai-actions/decline', { id: 'a2' });
    assert.equal(declined.value?.delivered, 0);
    const late = await execute({ actionId: 'a2', expectedRevision: 1, operation: 'APPROVE' });
    assert.deepEqual([late.errors, late.action.status, late.action.revision, late.action.resultResource], [[], 'DECLINED', 2, null]);
    assert.equal((await control('POST', 'ai-actions/decline', { id: 'a2' })).ok, false);
  });

  test('answers the detail with its review, or null, and logs the source', async () => {
    await seed();
    const detail = (await run(DETAIL, { id: 'a1', source: 'TARGET' })).data!.aiAction;
    assert.deepEqual([detail.appTitle, detail.manifestVersion, detail.capabilityReview.reads], ['Planner', 2, []]);
    assert.equal((await run(DETAIL, { id: 'nope' })).data!.aiAction, null);
    const state = (await control<{ detailReads: unknown[] }>('GET', 'ai-actions/state')).value!;
    assert.deepEqual(state.detailReads, [{ id: 'a1', source: 'TARGET' }, { id: 'nope', source: null }]);
  });
});

test('publishes the change to the watchers of that user only', async () => {
  await seed();
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const got: Record<string, unknown[]> = { usr_ada: [], usr_bo: [] };
  const offs = Object.keys(got).map((userId) =>
    client.subscribe({ operationName: 'useAiActionsChangedSubscription', query: CHANGED, variables: { userId } }, { next: (r) => got[userId]!.push(r.data), error: () => {}, complete: () => {} }),
  );
  for (let i = 0; i < 100 && ((await control<unknown[]>('GET', 'subscriptions')).value?.length ?? 0) < 2; i += 1) await new Promise((r) => setTimeout(r, 20));
  const pushed = await control<{ delivered: number }>('POST', 'ai-actions/changed', { kind: 'AI_ACTION_CREATED' });
  assert.equal(pushed.value?.delivered, 1);
  for (let i = 0; i < 100 && got.usr_ada!.length === 0; i += 1) await new Promise((r) => setTimeout(r, 20));
  assert.equal((got.usr_ada![0] as { pendingDecisionsChanged: { kind: string } }).pendingDecisionsChanged.kind, 'AI_ACTION_CREATED');
  assert.deepEqual(got.usr_bo, []);
  offs.forEach((off) => off());
  await client.dispose();
});
