// The Your AI pane's runs: each tarvel answered its own runs newest first
// with the viewer's computers, detail pages after a sequence number, the run
// actions (once per request id, refusals with their codes), and run changes
// pushed only to the subscribers of that run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { useStandin } from './standin.testkit.ts';

const RUN = 'id tarvelId installationKey tool folderKey goal status queuedReason instructionSeq finishedAt createdAt questions { id kind text status answerOptionId answerText }';
const PANE = `query useAgentPaneQuery($tarvelId: ID!, $first: Int!) { agentPaneRuns(tarvelId: $tarvelId, first: $first) { ${RUN} } viewerCliInstallations { id displayName container delegationService { installationKey live toolStates { tool state } } folders { folderKey broken } } agentPaneRecordedSessions(tarvelId: $tarvelId) { id title live } }`;
const DETAIL = 'query useAgentPaneRunDetailQuery($runId: ID!, $afterSeq: Int!, $first: Int!) { agentPaneRunDetail(runId: $runId, afterSeq: $afterSeq, first: $first) { run { id } events { seq kind summary } questions { id status } } }';
const START = `mutation useAgentPaneStartMutation($input: AgentPaneStartInput!) { startAgentPaneRun(input: $input) { ${RUN} } }`;
const ANSWER = `mutation useAgentPaneAnswerMutation($questionId: ID!, $optionId: ID, $text: String) { answerAgentPaneQuestion(questionId: $questionId, optionId: $optionId, text: $text) { ${RUN} } }`;
const STOP = `mutation useAgentPaneStopMutation($id: ID!) { stopAgentPaneRun(id: $id) { ${RUN} } }`;
const RESUME = `mutation useAgentPaneResumeMutation($id: ID!) { resumeAgentPaneRun(id: $id) { ${RUN} } }`;
const REDIRECT = `mutation useAgentPaneRedirectMutation($id: ID!, $text: String!) { redirectAgentPaneRun(id: $id, text: $text) { ${RUN} } }`;
const PARKED = `mutation useAgentPaneChangeParkedFolderMutation($runId: ID!, $folderKey: String, $instructionSeq: Int!, $requestId: String!) { changeAgentPaneParkedRunFolder(runId: $runId, folderKey: $folderKey, instructionSeq: $instructionSeq, requestId: $requestId) { ${RUN} } }`;
const CHANGED = 'subscription useAgentPaneRunChangedSubscription($runId: ID!) { agentPaneRunChanged(runId: $runId) { run { id status } events { seq summary } questions { id status } } }';

const { url, control, graphql } = useStandin();

const question = { id: 'q1', text: 'Which branch?', options: [{ id: 'main', label: 'main' }, { id: 'dev', label: 'dev' }], allowOther: true };
const SEED = {
  runs: [
    { id: 'aprun_old', tarvelId: 'tarvel_1', installationKey: 'inst_here', goal: 'Old', status: 'COMPLETED', createdAt: '2026-07-14T09:00:00Z' },
    { id: 'aprun_wait', tarvelId: 'tarvel_1', installationKey: 'inst_here', goal: 'Fix it', status: 'WAITING', createdAt: '2026-07-14T11:00:00Z', questions: [question] },
    { id: 'aprun_park', tarvelId: 'tarvel_1', installationKey: 'inst_here', goal: 'Parked', status: 'QUEUED', queuedReason: 'folder_unavailable', folderKey: 'fk', instructionSeq: 2, createdAt: '2026-07-14T10:00:00Z' },
    { id: 'aprun_other', tarvelId: 'tarvel_2', installationKey: 'inst_here', goal: 'Elsewhere', status: 'RUNNING', createdAt: '2026-07-14T12:00:00Z' },
  ],
  computers: [
    { id: 'cli_1', displayName: 'Laptop', delegationService: { installationKey: 'inst_here', live: true, toolStates: [{ tool: 'claude_code', state: 'READY' }] } },
    { id: 'cli_2', displayName: 'Sandbox', container: true },
  ],
  recorded: [{ id: 'rec_1', workstreamId: 'ws_1', title: 'From the terminal', tool: 'codex', tarvelId: 'tarvel_1' }],
  events: { aprun_wait: Array.from({ length: 5 }, (_, i) => ({ seq: i + 1, kind: 'PROGRESS', summary: 'step ' + (i + 1) })) },
};

async function seeded() {
  const answer = await control('POST', 'agent-pane/seed', SEED);
  assert.ok(answer.ok, answer.error);
}

async function until(check: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 100 && !(await check()); i += 1) await new Promise((r) => setTimeout(r, 20));
  assert.ok(await check(), 'gave up waiting');
}

test('answers a tarvel its runs newest first up to first, with the viewer’s computers and recorded sessions', async () => {
  await seeded();
  const answer = await graphql(PANE, { tarvelId: 'tarvel_1', first: 2 });
  assert.equal(answer.errors, undefined);
  assert.deepEqual(answer.data?.agentPaneRuns.map((r: { id: string }) => r.id), ['aprun_wait', 'aprun_park']);
  assert.deepEqual(answer.data?.viewerCliInstallations.map((c: { displayName: string; container: boolean }) => [c.displayName, c.container]), [['Laptop', false], ['Sandbox', true]]);
  assert.deepEqual(answer.data?.agentPaneRecordedSessions, [{ id: 'rec_1', title: 'From the terminal', live: false }]);
  assert.deepEqual((await graphql(PANE, { tarvelId: 'tarvel_9', first: 30 })).data?.agentPaneRuns, []);
});

test('refuses a malformed seed', async () => {
  for (const body of [{ runs: [{ id: 'run_1' }] }, { computers: [{ id: 'cli_1' }] }, { events: { aprun_1: [{ kind: 'PROGRESS' }] } }]) {
    const answer = await control('POST', 'agent-pane/seed', body);
    assert.equal(answer.ok, false, JSON.stringify(body));
  }
});

test('pages a run’s events after a sequence number', async () => {
  await seeded();
  const page = await graphql(DETAIL, { runId: 'aprun_wait', afterSeq: 2, first: 2 });
  assert.deepEqual(page.data?.agentPaneRunDetail.events.map((e: { seq: number }) => e.seq), [3, 4]);
  assert.deepEqual(page.data?.agentPaneRunDetail.questions, [{ id: 'q1', status: 'OPEN' }]);
  const unknown = await graphql(DETAIL, { runId: 'aprun_none', afterSeq: 0, first: 200 });
  assert.deepEqual(unknown.data?.agentPaneRunDetail, { run: null, events: [], questions: [] });
});

test('starts a run once per request id, and refuses an unknown tool with its code', async () => {
  const input = { tarvelId: 'tarvel_1', installationKey: 'inst_here', tool: 'CLAUDE', folderKey: 'fk_1', goal: '/tarvels-work', requestId: 'req_1' };
  const first = await graphql(START, { input });
  const again = await graphql(START, { input });
  assert.equal(first.data?.startAgentPaneRun.status, 'QUEUED');
  assert.match(first.data?.startAgentPaneRun.id, /^aprun_/);
  assert.equal(again.data?.startAgentPaneRun.id, first.data?.startAgentPaneRun.id);
  const other = await graphql(START, { input: { ...input, requestId: 'req_2' } });
  assert.notEqual(other.data?.startAgentPaneRun.id, first.data?.startAgentPaneRun.id);
  const refused = await graphql(START, { input: { ...input, tool: 'GEMINI', requestId: 'req_3' } });
  assert.equal(refused.errors?.[0].message, 'Unknown tool GEMINI');
  assert.deepEqual(refused.errors?.[0].extensions, { code: 'BAD_TOOL' });
  const state = await control<{ calls: { operationName: string; variables: { input?: unknown } }[] }>('GET', 'agent-pane/state');
  assert.deepEqual(state.value?.calls.filter((c) => c.operationName === 'useAgentPaneStartMutation').length, 4);
});

test('answers, pauses, resumes and redirects, each answering the run as it now stands', async () => {
  await seeded();
  const bad = await graphql(ANSWER, { questionId: 'q1', optionId: 'nope', text: null });
  assert.deepEqual(bad.errors?.[0].extensions, { code: 'BAD_OPTION' });
  const answered = await graphql(ANSWER, { questionId: 'q1', optionId: 'dev', text: null });
  assert.equal(answered.data?.answerAgentPaneQuestion.status, 'RUNNING');
  assert.deepEqual(answered.data?.answerAgentPaneQuestion.questions[0], { id: 'q1', kind: 'QUESTION', text: 'Which branch?', status: 'ANSWERED', answerOptionId: 'dev', answerText: null });
  assert.deepEqual((await graphql(ANSWER, { questionId: 'q1', optionId: 'main', text: null })).errors?.[0].extensions, { code: 'ALREADY_ANSWERED' });
  const paused = await graphql(STOP, { id: 'aprun_wait' });
  assert.equal(paused.data?.stopAgentPaneRun.status, 'CANCELLED');
  assert.ok(paused.data?.stopAgentPaneRun.finishedAt);
  const resumed = await graphql(RESUME, { id: 'aprun_wait' });
  assert.deepEqual([resumed.data?.resumeAgentPaneRun.status, resumed.data?.resumeAgentPaneRun.queuedReason, resumed.data?.resumeAgentPaneRun.instructionSeq, resumed.data?.resumeAgentPaneRun.finishedAt], ['QUEUED', 'resume', 2, null]);
  const redirected = await graphql(REDIRECT, { id: 'aprun_wait', text: 'Tests first' });
  assert.equal(redirected.data?.redirectAgentPaneRun.instructionSeq, 3);
  assert.deepEqual(redirected.data?.redirectAgentPaneRun.questions.at(-1), { id: 'aprun_wait_redirect_3', kind: 'REDIRECT', text: 'Tests first', status: 'DELIVERED', answerOptionId: null, answerText: 'Tests first' });
});

test('runs a parked run without its folder once per request id; a run no longer parked is refused with NOT_PARKED', async () => {
  await seeded();
  const variables = { runId: 'aprun_park', folderKey: null, instructionSeq: 2, requestId: 'req_1' };
  const changed = await graphql(PARKED, variables);
  assert.deepEqual([changed.data?.changeAgentPaneParkedRunFolder.folderKey, changed.data?.changeAgentPaneParkedRunFolder.queuedReason, changed.data?.changeAgentPaneParkedRunFolder.instructionSeq], [null, null, 3]);
  assert.equal((await graphql(PARKED, variables)).data?.changeAgentPaneParkedRunFolder.instructionSeq, 3);
  assert.deepEqual((await graphql(PARKED, { ...variables, requestId: 'req_2' })).errors?.[0].extensions, { code: 'STALE_INSTRUCTION' });
  assert.deepEqual((await graphql(PARKED, { ...variables, runId: 'aprun_old', requestId: 'req_3' })).errors?.[0].extensions, { code: 'NOT_PARKED' });
});

test('a scripted failure fails the operation the given number of times, with its code', async () => {
  await seeded();
  assert.ok((await control('POST', 'agent-pane/fail', { operationName: 'useAgentPaneStopMutation', times: 1, message: 'Runner away', code: 'UNAVAILABLE' })).ok);
  const failed = await graphql(STOP, { id: 'aprun_wait' });
  assert.equal(failed.errors?.[0].message, 'Runner away');
  assert.deepEqual(failed.errors?.[0].extensions, { code: 'UNAVAILABLE' });
  assert.equal((await graphql(STOP, { id: 'aprun_wait' })).data?.stopAgentPaneRun.status, 'CANCELLED');
  assert.equal((await control('POST', 'agent-pane/fail', { operationName: 'useSomethingElseQuery' })).ok, false);
});

test('pushes a run’s changes only to its own subscribers, and keeps the events for the detail pages', async () => {
  await seeded();
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const received: Record<string, unknown[]> = { aprun_wait: [], aprun_park: [] };
  const stops = Object.keys(received).map((runId) =>
    client.subscribe(
      { operationName: 'useAgentPaneRunChangedSubscription', query: CHANGED, variables: { runId } },
      { next: (r) => received[runId].push((r.data as { agentPaneRunChanged: unknown }).agentPaneRunChanged), error: () => {}, complete: () => {} },
    ),
  );
  try {
    await until(async () => (await control<unknown[]>('GET', 'subscriptions')).value?.length === 2);
    const pushed = await control<{ delivered: number; lastSeq: number }>('POST', 'agent-pane/push', { runId: 'aprun_wait', run: { status: 'RUNNING' }, events: [{ seq: 9, kind: 'PROGRESS', summary: 'Reading files' }] });
    assert.deepEqual(pushed.value, { delivered: 1, lastSeq: 9 });
    await until(() => received.aprun_wait.length === 1);
    assert.deepEqual(received.aprun_wait[0], { run: { id: 'aprun_wait', status: 'RUNNING' }, events: [{ seq: 9, summary: 'Reading files' }], questions: [{ id: 'q1', status: 'OPEN' }] });
    await graphql(STOP, { id: 'aprun_park' });
    await until(() => received.aprun_park.length === 1);
    assert.equal(received.aprun_wait.length, 1);
    const page = await graphql(DETAIL, { runId: 'aprun_wait', afterSeq: 5, first: 200 });
    assert.deepEqual(page.data?.agentPaneRunDetail.events.map((e: { seq: number }) => e.seq), [9]);
  } finally {
    for (const stop of stops) stop();
    await client.dispose();
  }
});

test('keeps whether the viewer declined linking a tarvel’s repository, per tarvel, seeded or set', async () => {
  const OFFER = 'query useTarvelRepositoryLinkOfferQuery($tarvelId: ID!) { tarvelRepositoryLinkOffer(tarvelId: $tarvelId) { tarvelId declined } }';
  const SET = 'mutation useTarvelRepositoryLinkOfferMutation($tarvelId: ID!, $declined: Boolean!) { setTarvelRepositoryLinkOffer(tarvelId: $tarvelId, declined: $declined) { tarvelId declined } }';
  assert.ok((await control('POST', 'agent-pane/seed', { declined: ['tarvel_1'] })).ok);
  const declined = async (tarvelId: string) => (await graphql(OFFER, { tarvelId })).data?.tarvelRepositoryLinkOffer.declined;
  assert.deepEqual([await declined('tarvel_1'), await declined('tarvel_2')], [true, false]);
  assert.deepEqual((await graphql(SET, { tarvelId: 'tarvel_2', declined: true })).data?.setTarvelRepositoryLinkOffer, { tarvelId: 'tarvel_2', declined: true });
  await graphql(SET, { tarvelId: 'tarvel_1', declined: false });
  assert.deepEqual([await declined('tarvel_1'), await declined('tarvel_2')], [false, true]);
});
