// Bots in the stand-in: the tarvel's list pages by cursor and by ownership,
// a definition save answers by revision (CONFLICT carries the bot as it is
// now), a rejected definition changes nothing, every change reaches the
// tarvel's subscribers, a move to a skill pauses a bot only when it needs a
// draft skill, and the seed section is held to the schema.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createClient } from 'graphql-ws';
import WebSocket from 'ws';
import { botsSeedProblems } from '../src/models/ai/bots.ts';
import { FixtureChecker } from '../src/fixture-check.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, url, control, graphql: run } = useStandin();

const LIST = 'query useTarvelAiTriggersQuery($tarvelId: ID!, $ownership: TarvelAiTriggerOwnership, $first: Int!, $after: String) { tarvelAiTriggers(tarvelId: $tarvelId, ownership: $ownership, first: $first, after: $after) { totalCount edges { cursor node { id name } } pageInfo { hasNextPage endCursor } } }';
const MINE = 'query useTarvelAiTriggersMineQuery($tarvelId: ID!) { tarvelAiTriggers(tarvelId: $tarvelId, ownership: MINE, first: 0) { totalCount } }';
const ONE = 'query useTarvelAiTriggerSkillQuery($id: ID!) { tarvelAiTrigger(id: $id) { id name summary actionPrompt revision status timezone editableDailySchedule { dtStartLocal timezone intervalDays } skill { skillId title } promptSkillName } }';
const UPDATE = 'mutation useTarvelAiTriggersUpdateSettingsMutation($input: UpdateTarvelAiTriggerDefinitionInput!) { updateTarvelAiTriggerDefinition(input: $input) { status message trigger { id name revision } } }';
const PAUSE = 'mutation useTarvelAiTriggersSetPausedMutation($id: ID!, $paused: Boolean!) { setTarvelAiTriggerPaused(id: $id, paused: $paused) { id status } }';
const DELETE = 'mutation useTarvelAiTriggersDeleteMutation($id: ID!) { deleteTarvelAiTrigger(id: $id) { id } }';
const MOVE = 'mutation useTarvelAiTriggerSkillMoveMutation($id: ID!) { moveTarvelAiTriggerToSkill(id: $id) { draftSkillMade trigger { id status skill { skillId title } } } }';
const RUNS = 'query useTarvelAiTriggerRunsQuery($triggerId: ID!, $first: Int!) { tarvelAiTriggerRuns(triggerId: $triggerId, first: $first) { id status } }';
const TOOL_TRIGGERS = 'query useTarvelFunctionTriggersQuery($tarvelId: ID!) { tarvelFunctionTriggers(tarvelId: $tarvelId) { id status } }';
const TOOL_PAUSE = 'mutation useTarvelFunctionTriggersSetPausedMutation($id: ID!, $paused: Boolean!) { setTarvelFunctionTriggerPaused(id: $id, paused: $paused) { id status } }';
const APPS_DATA = 'query tarvelAppsDataOperationsQuery($tarvelId: ID!) { tarvelTableSyncs(tarvelId: $tarvelId) { id intervalMinutes healthy } tarvelTools(tarvelId: $tarvelId) { id title } }';
const UPDATED = 'subscription useTarvelAiTriggersUpdatedSubscription($tarvelId: ID!) { tarvelAiTriggersUpdated(tarvelId: $tarvelId) { tarvelId triggerId } }';

const SCHEDULE = { dtStartLocal: '2026-03-04T09:00:00', timezone: null, intervalDays: 1 };
const SEED = {
  bots: [
    { id: 'tat_digest', tarvelId: 'tarvel_a', name: 'Daily digest', owner: { id: 'user_standin', displayName: 'Sam' }, revision: 4, editableDailySchedule: SCHEDULE, actionPrompt: 'Summarize the day.' },
    { id: 'tat_slack', tarvelId: 'tarvel_a', name: 'Slack triage', event: { kind: 'slack_message', label: '', detail: '#general' }, promptSkillName: 'Triage' },
    { id: 'tat_mail', tarvelId: 'tarvel_a', name: 'Mail filer', viewerCanDelete: false },
    { id: 'tat_other', tarvelId: 'tarvel_b', name: 'Elsewhere' },
  ],
  runs: [
    { id: 'run_1', triggerId: 'tat_digest', status: 'succeeded', scheduledFor: '2026-03-04T17:00:00Z' },
    { id: 'run_2', triggerId: 'tat_digest', status: 'failed', failureKind: 'tool', scheduledFor: '2026-03-05T17:00:00Z' },
  ],
  functionTriggers: [{ id: 'ftr_rollup', tarvelId: 'tarvel_a', functionId: 'fn_rollup', functionTitle: 'Roll up', kind: 'schedule' }],
  tableSyncs: [{ id: 'tsync_press', tarvelId: 'tarvel_a', status: 'active', healthy: false, adapterId: 'adp_press', adapterName: 'Press monitor', operationName: 'mentions', tableId: 'dt_press', tableName: 'Press mentions', intervalMinutes: 2880 }],
  tools: [{ id: 'fn_rollup', tarvelId: 'tarvel_a', title: 'Roll up', kind: 'function' }],
};

async function seed(): Promise<void> {
  const answer = await control('POST', 'bots/seed', SEED);
  assert.ok(answer.ok, answer.error);
}

const update = (input: Record<string, unknown>) => run(UPDATE, { input: { id: 'tat_digest', revision: 4, name: 'Daily digest', actionPrompt: 'Summarize the day.', ...input } });
const bot = async (id: string) => (await run(ONE, { id })).data?.tarvelAiTrigger;

test('pages the tarvel’s bots by cursor, and counts the viewer’s own', async () => {
  await seed();
  const first = (await run(LIST, { tarvelId: 'tarvel_a', first: 2 })).data?.tarvelAiTriggers;
  assert.equal(first.totalCount, 3);
  assert.deepEqual(first.edges.map((e: { node: { id: string } }) => e.node.id), ['tat_digest', 'tat_slack']);
  assert.equal(first.pageInfo.hasNextPage, true);
  const rest = (await run(LIST, { tarvelId: 'tarvel_a', first: 2, after: first.pageInfo.endCursor })).data?.tarvelAiTriggers;
  assert.deepEqual(rest.edges.map((e: { node: { id: string } }) => e.node.id), ['tat_mail']);
  assert.deepEqual(rest.pageInfo, { hasNextPage: false, endCursor: rest.edges[0].cursor });
  const mine = (await run(LIST, { tarvelId: 'tarvel_a', ownership: 'MINE', first: 10 })).data?.tarvelAiTriggers;
  assert.deepEqual(mine.edges.map((e: { node: { id: string } }) => e.node.id), ['tat_digest']);
  assert.equal((await run(MINE, { tarvelId: 'tarvel_a' })).data?.tarvelAiTriggers.totalCount, 1);
});

test('a definition save answers by revision and by what it holds', async (t) => {
  const cases: [string, () => Promise<unknown>, { status: string; name: string | null; revision: number; stored: { name: string; revision: number } }][] = [
    ['the current revision saves and moves it on', () => update({ name: 'Morning digest' }), { status: 'SAVED', name: 'Morning digest', revision: 5, stored: { name: 'Morning digest', revision: 5 } }],
    [
      'an edit made elsewhere makes the next save a conflict with the bot as it is now',
      async () => {
        await control('POST', 'bots/change', { id: 'tat_digest', name: 'Renamed elsewhere' });
        return update({ name: 'Mine' });
      },
      { status: 'CONFLICT', name: 'Renamed elsewhere', revision: 5, stored: { name: 'Renamed elsewhere', revision: 5 } },
    ],
    ['a newer revision than the stored one is a conflict too', () => update({ revision: 9, name: 'Mine' }), { status: 'CONFLICT', name: 'Daily digest', revision: 4, stored: { name: 'Daily digest', revision: 4 } }],
    ['an empty name is invalid and changes nothing', () => update({ name: '  ' }), { status: 'INVALID', name: null, revision: 0, stored: { name: 'Daily digest', revision: 4 } }],
    ['a schedule of 31 days is invalid', () => update({ dailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: 'UTC', intervalDays: 31 } }), { status: 'INVALID', name: null, revision: 0, stored: { name: 'Daily digest', revision: 4 } }],
    ['a start without seconds is invalid', () => update({ dailySchedule: { dtStartLocal: '2026-03-04T09:00', timezone: 'UTC', intervalDays: 2 } }), { status: 'INVALID', name: null, revision: 0, stored: { name: 'Daily digest', revision: 4 } }],
  ];
  for (const [name, act, expected] of cases) {
    await t.test(name, async () => {
      await control('POST', 'reset', {});
      await seed();
      const answer = ((await act()) as { data: { updateTarvelAiTriggerDefinition: { status: string; trigger: { name: string; revision: number } | null } } }).data.updateTarvelAiTriggerDefinition;
      assert.equal(answer.status, expected.status);
      assert.equal(answer.trigger?.name ?? null, expected.name);
      if (expected.name !== null) assert.equal(answer.trigger?.revision, expected.revision);
      const stored = await bot('tat_digest');
      assert.deepEqual({ name: stored.name, revision: stored.revision }, expected.stored);
    });
  }
  await t.test('a bot that is gone is not found', async () => {
    await seed();
    const answer = (await run(UPDATE, { input: { id: 'tat_gone', revision: 1, name: 'X' } })).data?.updateTarvelAiTriggerDefinition;
    assert.deepEqual(answer, { status: 'NOT_FOUND', message: 'There is no such bot.', trigger: null });
  });
  await t.test('a schedule for a bot started by an event is invalid', async () => {
    await seed();
    const answer = (await run(UPDATE, { input: { id: 'tat_slack', revision: 1, name: 'Slack triage', dailySchedule: { ...SCHEDULE, timezone: 'UTC' } } })).data?.updateTarvelAiTriggerDefinition;
    assert.equal(answer.status, 'INVALID');
  });
});

test('a saved schedule keeps its start and time zone', async () => {
  await seed();
  const schedule = { dtStartLocal: '2026-03-06T07:30:00', timezone: 'America/Los_Angeles', intervalDays: 2 };
  assert.equal((await update({ dailySchedule: schedule })).data?.updateTarvelAiTriggerDefinition.status, 'SAVED');
  const stored = await bot('tat_digest');
  assert.deepEqual(stored.editableDailySchedule, schedule);
  assert.equal(stored.timezone, 'America/Los_Angeles');
});

test('moves a bot to the skill its prompt names, or to a draft skill while it waits paused', async () => {
  await seed();
  const named = (await run(MOVE, { id: 'tat_slack' })).data?.moveTarvelAiTriggerToSkill;
  assert.deepEqual(named, { draftSkillMade: false, trigger: { id: 'tat_slack', status: 'ACTIVE', skill: { skillId: 'skl_triage', title: 'Triage' } } });
  const draft = (await run(MOVE, { id: 'tat_digest' })).data?.moveTarvelAiTriggerToSkill;
  assert.equal(draft.draftSkillMade, true);
  assert.equal(draft.trigger.status, 'PAUSED');
  assert.match(draft.trigger.skill.skillId, /^skl_standin_/);
  assert.equal((await run(MOVE, { id: 'tat_digest' })).errors?.[0].message, 'This bot already runs a Skill.');
});

test('pauses, deletes only what the viewer may, and lists runs newest first', async () => {
  await seed();
  assert.deepEqual((await run(PAUSE, { id: 'tat_digest', paused: true })).data?.setTarvelAiTriggerPaused, { id: 'tat_digest', status: 'PAUSED' });
  assert.deepEqual((await run(RUNS, { triggerId: 'tat_digest', first: 5 })).data?.tarvelAiTriggerRuns.map((r: { id: string }) => r.id), ['run_2', 'run_1']);
  assert.equal((await run(DELETE, { id: 'tat_mail' })).errors?.[0].message, 'Only the bot’s owner or a Tarvel admin can delete it.');
  assert.deepEqual((await run(DELETE, { id: 'tat_digest' })).data?.deleteTarvelAiTrigger, { id: 'tat_digest' });
  assert.equal(await bot('tat_digest'), null);
  assert.deepEqual((await run(RUNS, { triggerId: 'tat_digest', first: 5 })).data?.tarvelAiTriggerRuns, []);
  assert.deepEqual((await run(TOOL_PAUSE, { id: 'ftr_rollup', paused: true })).data?.setTarvelFunctionTriggerPaused, { id: 'ftr_rollup', status: 'PAUSED' });
  assert.deepEqual((await run(TOOL_TRIGGERS, { tarvelId: 'tarvel_a' })).data?.tarvelFunctionTriggers, [{ id: 'ftr_rollup', status: 'PAUSED' }]);
  assert.deepEqual((await run(APPS_DATA, { tarvelId: 'tarvel_a' })).data, {
    tarvelTableSyncs: [{ id: 'tsync_press', intervalMinutes: 2880, healthy: false }],
    tarvelTools: [{ id: 'fn_rollup', title: 'Roll up' }],
  });
  assert.deepEqual((await run(APPS_DATA, { tarvelId: 'tarvel_b' })).data, { tarvelTableSyncs: [], tarvelTools: [] });
});

async function until(check: () => boolean | Promise<boolean>): Promise<void> {
  for (let i = 0; i < 200; i += 1) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  throw new Error('timed out');
}

test('pushes a bot’s changes to its own tarvel’s subscribers only', async () => {
  await seed();
  const client = createClient({ url: url('/graphql/ws').replace('http', 'ws'), webSocketImpl: WebSocket, retryAttempts: 0 });
  const received: Record<string, unknown[]> = { tarvel_a: [], tarvel_b: [] };
  const stops = Object.keys(received).map((tarvelId) =>
    client.subscribe(
      { operationName: 'useTarvelAiTriggersUpdatedSubscription', query: UPDATED, variables: { tarvelId } },
      { next: (r) => received[tarvelId].push((r.data as { tarvelAiTriggersUpdated: unknown }).tarvelAiTriggersUpdated), error: () => {}, complete: () => {} },
    ),
  );
  try {
    await until(async () => (await control<unknown[]>('GET', 'subscriptions')).value?.length === 2);
    await run(PAUSE, { id: 'tat_slack', paused: true });
    await until(() => received.tarvel_a.length === 1);
    assert.deepEqual(received.tarvel_a, [{ tarvelId: 'tarvel_a', triggerId: 'tat_slack' }]);
    assert.deepEqual(received.tarvel_b, []);
  } finally {
    for (const stop of stops) stop();
    await client.dispose();
  }
});

test('holds the seed section to the schema', () => {
  const checker = new FixtureChecker(standin.schema);
  assert.deepEqual(botsSeedProblems(checker, SEED), []);
  const problems = botsSeedProblems(checker, { bots: [{ id: 'tat_x', tarvelId: 't', colour: 'red' }], triggers: [], tools: [{ title: 'No id', kind: 'function', tarvelId: 't' }] }).map((p) => p.message);
  assert.deepEqual(problems, [
    'bots.triggers: not part of the section (bots, runs, functionTriggers, tableSyncs, tools)',
    'bots.bots[0].colour: TarvelAiTrigger has no field colour',
    'bots.tools[0]: needs an id',
  ]);
});
