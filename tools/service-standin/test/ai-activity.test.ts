// AI sessions in the stand-in: a tarvel's list with counts from the feed, the
// detail's feed connections, pushes only to the watchers of one workstream,
// the move behind its preview, and a day's summary. Beside them the generic
// answer scripts: answers in turn, by an argument's value, after a delay, and
// a REST body with its own content type.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const { url, control, graphql } = useStandin();

const LIST = 'query workstreamIndexQuery($tarvelId: ID!, $search: String) { workstreams(first: 200, filter: { tarvelId: $tarvelId }, search: $search) { id name lane openQuestionCount activityCounts { kind count } } }';
const DETAIL =
  'query workstreamIndexDetailQuery($id: ID!) { workstream(id: $id) { id tarvelRevision tarvel { id routeName } ' +
  'a: feedItems(first: 50, kinds: [CREATION, UPDATE], includeCheckpoints: false) { totalCount nodes { __typename id kind ... on WorkstreamEvent { payload { __typename ... on WorkstreamUpdatePayload { title } } } } } ' +
  'c: feedItems(first: 50, kinds: [CHECKPOINT]) { totalCount } } }';
const PREVIEW = 'mutation workstreamIndexPreviewWorkstreamMoveMutation($input: PreviewWorkstreamMoveInput!) { previewWorkstreamMove(input: $input) { destinationTarvelName requiresExposureConfirmation audienceVersionToken } }';
const MOVE = 'mutation workstreamIndexMoveWorkstreamMutation($input: MoveWorkstreamInput!) { moveWorkstream(input: $input) { workstream { id tarvel { id } } destinationTarvelSlug } }';
const DAY = 'query tarvelTypeHomeOperationsWorkstreamDayQuery($tarvelId: ID!, $date: String) { tarvelWorkstreamDay(tarvelId: $tarvelId, date: $date) { date timezone isToday itemCount summaryStatus summaryText } }';
const REQUEST = 'mutation tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation($tarvelId: ID!, $date: String!, $retry: Boolean) { requestTarvelWorkstreamDaySummary(tarvelId: $tarvelId, date: $date, retry: $retry) { summaryStatus } }';

const launch = { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan', routeName: 'launch-plan' };
const design = { id: 'tarvel_design', name: 'design-reviews', displayName: 'Design reviews', routeName: 'design-reviews' };
const SEED = {
  tarvels: [launch, design],
  exposureConfirmationRequired: ['tarvel_design'],
  workstreams: [
    { id: 'ws_a', name: 'Fix the build', lane: 'active', tarvel: launch, openQuestions: [{ id: 'q1', question: 'Which?', status: 'OPEN', createdAt: '2026-12-16T10:00:00Z' }], createdAt: '2026-12-16T09:00:00Z' },
    { id: 'ws_b', name: 'Elsewhere', lane: 'quiet', tarvel: design },
  ],
  feed: {
    ws_a: [
      { id: 'f1', kind: 'CREATION', createdAt: '2026-12-16T09:00:00Z', name: 'Fix the build' },
      { id: 'f2', kind: 'UPDATE', createdAt: '2026-12-16T09:10:00Z', payload: { title: 'Roadmap' } },
      { id: 'f3', kind: 'CHECKPOINT', createdAt: '2026-12-16T09:20:00Z', payload: { message: 'Saved' } },
    ],
  },
};

async function seeded() {
  const answer = await control('POST', 'ai-activity/seed', SEED);
  assert.ok(answer.ok, answer.error);
}

test("lists a tarvel's workstreams with counts from their feeds, and the detail's two feed connections", async () => {
  await seeded();
  const list = await graphql(LIST, { tarvelId: 'tarvel_launch' });
  assert.deepEqual(list.data?.workstreams, [
    { id: 'ws_a', name: 'Fix the build', lane: 'active', openQuestionCount: 1, activityCounts: [{ kind: 'CHECKPOINT', count: 1 }, { kind: 'UPDATE', count: 1 }, { kind: 'CREATION', count: 1 }] },
  ]);
  const detail = await graphql(DETAIL, { id: 'ws_a' });
  assert.deepEqual(detail.data?.workstream.a, {
    totalCount: 2,
    nodes: [
      { __typename: 'WorkstreamEvent', id: 'f2', kind: 'UPDATE', payload: { __typename: 'WorkstreamUpdatePayload', title: 'Roadmap' } },
      { __typename: 'WorkstreamCreationFeedItem', id: 'f1', kind: 'CREATION' },
    ],
  });
  assert.equal(detail.data?.workstream.c.totalCount, 1);
});

test('pushes an appended feed item to the watchers of that workstream only', async () => {
  await seeded();
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const got: Record<string, unknown[]> = { ws_a: [], ws_b: [] };
  const q = 'subscription workstreamIndexFeedItemAppendedSubscription($workstreamId: ID!) { workstreamFeedItemAppended(workstreamId: $workstreamId) { __typename id kind } }';
  const offs = ['ws_a', 'ws_b'].map((id) => client.subscribe({ operationName: 'workstreamIndexFeedItemAppendedSubscription', query: q, variables: { workstreamId: id } }, { next: (r) => got[id].push(r.data), error: () => {}, complete: () => {} }));
  for (let i = 0; i < 100 && ((await control<unknown[]>('GET', 'subscriptions')).value?.length ?? 0) < 2; i += 1) await new Promise((r) => setTimeout(r, 20));
  const pushed = await control<{ delivered: number }>('POST', 'ai-activity/feed', { workstreamId: 'ws_a', item: { id: 'f9', kind: 'UPDATE' } });
  assert.equal(pushed.value?.delivered, 1);
  for (let i = 0; i < 100 && got.ws_a.length === 0; i += 1) await new Promise((r) => setTimeout(r, 20));
  assert.deepEqual(got, { ws_a: [{ workstreamFeedItemAppended: { __typename: 'WorkstreamEvent', id: 'f9', kind: 'UPDATE' } }], ws_b: [] });
  offs.forEach((off) => off());
  await client.dispose();
});

test('moves only with the preview’s token, the expected tarvel and revision, and the name when exposure needs confirming', async () => {
  await seeded();
  const preview = (await graphql(PREVIEW, { input: { workstreamId: 'ws_a', destinationTarvelId: 'tarvel_design' } })).data?.previewWorkstreamMove;
  assert.equal(preview.requiresExposureConfirmation, true);
  const input = { workstreamId: 'ws_a', destinationTarvelId: 'tarvel_design', expectedTarvelId: 'tarvel_launch', expectedTarvelRevision: 1, audienceVersionToken: preview.audienceVersionToken };
  for (const [wrong, code] of [
    [{ audienceVersionToken: 'aud_old' }, 'STALE_AUDIENCE'],
    [{ expectedTarvelRevision: 7, exposureConfirmation: 'Design reviews' }, 'CONFLICT'],
    [{ exposureConfirmation: null }, 'EXPOSURE_CONFIRMATION_REQUIRED'],
  ] as const) {
    const refused = await graphql(MOVE, { input: { ...input, ...wrong } });
    assert.equal((refused.errors?.[0]?.extensions as { code?: string } | undefined)?.code, code);
  }
  const moved = await graphql(MOVE, { input: { ...input, exposureConfirmation: 'Design reviews' } });
  assert.deepEqual(moved.data?.moveWorkstream, { workstream: { id: 'ws_a', tarvel: { id: 'tarvel_design' } }, destinationTarvelSlug: 'design-reviews' });
});

test("answers a day from the tarvel's sessions and readies a requested summary on the second look", async () => {
  await seeded();
  const day = async () => (await graphql(DAY, { tarvelId: 'tarvel_launch', date: '2026-12-16' })).data?.tarvelWorkstreamDay;
  assert.deepEqual(await day(), { date: '2026-12-16', timezone: 'UTC', isToday: new Date().toISOString().startsWith('2026-12-16'), itemCount: 1, summaryStatus: 'NOT_REQUESTED', summaryText: null });
  assert.equal((await graphql(REQUEST, { tarvelId: 'tarvel_launch', date: '2026-12-16', retry: false })).data?.requestTarvelWorkstreamDaySummary.summaryStatus, 'QUEUED');
  assert.equal((await day()).summaryStatus, 'RUNNING');
  assert.deepEqual([(await day()).summaryStatus, (await day()).summaryText], ['READY', '1 AI sessions moved this day forward.']);
});

test('scripted answers come in turn with the last repeating, by an argument’s value, after their delay', async () => {
  const queued = { tarvelWorkstreamDay: { date: 'd', timezone: null, isToday: false, itemCount: 0, summaryStatus: 'QUEUED', summaryText: null } };
  const ready = { tarvelWorkstreamDay: { ...queued.tarvelWorkstreamDay, summaryStatus: 'READY' } };
  assert.ok((await control('POST', 'answers', { operationName: 'tarvelTypeHomeOperationsWorkstreamDayQuery', answers: [{ data: queued }, { data: ready }] })).ok);
  assert.ok(
    (await control('POST', 'answers', { operationName: 'tarvelTypeHomeOperationsWorkstreamDayQuery', when: { argument: 'tarvelId', equals: 'tarvel_slow' }, answers: [{ data: ready, delayMs: 300 }] })).ok,
  );
  const status = async (tarvelId: string) => (await graphql(DAY, { tarvelId, date: 'd' })).data?.tarvelWorkstreamDay.summaryStatus;
  assert.deepEqual([await status('t'), await status('t'), await status('t')], ['QUEUED', 'READY', 'READY']);
  const started = Date.now();
  assert.equal(await status('tarvel_slow'), 'READY');
  assert.ok(Date.now() - started >= 280);
  assert.ok((await control('POST', 'answers', { operationName: 'workstreamIndexQuery', answers: [{ errors: [{ message: 'Down for a bit', code: 'UNAVAILABLE' }] }] })).ok);
  const failed = await graphql(LIST, { tarvelId: 't' });
  assert.deepEqual([failed.errors?.[0]?.message, (failed.errors?.[0]?.extensions as { code?: string } | undefined)?.code], ['Down for a bit', 'UNAVAILABLE']);
  assert.match((await control('POST', 'answers', { operationName: 'x', answers: [{ delayMs: -1, data: {} }] })).error ?? '', /delayMs/);
});

test('serves a seeded REST body with its own content type', async () => {
  const tar = Buffer.from('ustar fake archive').toString('base64');
  assert.ok((await control('POST', 'answers/rest', { method: 'GET', path: '/api/ai-sessions/rec_1/transcript', contentType: 'application/x-tar', body: tar, base64: true })).ok);
  const response = await fetch(url('/api/ai-sessions/rec_1/transcript'));
  assert.equal(response.headers.get('content-type'), 'application/x-tar');
  assert.equal(Buffer.from(await response.arrayBuffer()).toString(), 'ustar fake archive');
});
