// The participant drawer's people: a member's heatmap cut to the asked days
// ending today in their zone, recent activity within its days newest first
// and at most its limit, relative times made absolute; each kind answered by
// its own read and null for an id it does not hold; seeds that do not fit.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { dateIn } from '../src/models/conversation/participants.ts';
import { checkSeed } from '../src/seed.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, control, graphql: run } = useStandin();

const USER =
  'query UserDrawerContextUserQuery($id: ID!, $heatmapDays: Int!, $recentDays: Int!, $recentLimit: Int!) { user(id: $id) { id displayName lastLoginAt timezone linkedIdentities { github { login } slack { userId teamId name } } } userProfile(userId: $id) { userId activityHeatmap(days: $heatmapDays) { date count dominantActivityType } visibleRecentActivity(days: $recentDays, limit: $recentLimit) { id title } sharedTarvelsWithViewer { id name routeName } } }';
const EMAIL = 'query UserDrawerContextEmailUserQuery($id: ID!) { emailUser(id: $id) { id email website } }';
const SLACK = 'query UserDrawerContextSlackUserQuery($id: ID!) { slackUser(id: $id) { id slackName slackType } }';
const EXTERNAL = 'query UserDrawerContextExternalTarvelUserQuery($id: ID!) { externalTarvelUser(id: $id) { id displayName isDeleted homeWorkspaceBusinessName } }';
const VARIABLES = { heatmapDays: 90, recentDays: 7, recentLimit: 5 };

const ZONE = 'Pacific/Kiritimati';
const SEED = {
  users: [
    { id: 'user_1', displayName: 'Ada', timezone: ZONE, lastLoginAt: 'now-3h', linkedIdentities: { github: { login: 'ada' }, slack: { userId: 'U1', teamId: 'T1', name: 'ada.l' } } },
    { id: 'user_2', displayName: 'Bo' },
  ],
  profiles: [
    {
      userId: 'user_1',
      activityHeatmap: [
        { date: 'today', count: 8, dominantActivityType: 'thread' },
        { date: 'today-89', count: 2 },
        { date: 'today-90', count: 5 },
      ],
      visibleRecentActivity: Array.from({ length: 7 }, (_, i) => ({ id: 'act_' + i, activityType: 'thread', title: 'Item ' + i, timestamp: `now-${i}d` })).concat([
        { id: 'act_old', activityType: 'thread', title: 'Old', timestamp: 'now-8d' },
      ]),
      sharedTarvelsWithViewer: [{ id: 'tarvel_launch', name: 'launch', routeName: 'launch-plan' }],
    },
  ],
  emailUsers: [{ id: 'euser_1', email: 'sam@example.test', website: 'sam.example.test' }],
  slackUsers: [{ id: 'suser_1', slackName: 'press-desk', slackType: 'channel' }],
  externalUsers: [{ id: 'ca_1', displayName: 'Kim', homeWorkspaceBusinessName: 'Harbor Press', isDeleted: true }],
};

const shift = (date: string, days: number) => new Date(Date.parse(date + 'T00:00:00Z') + days * 86_400_000).toISOString().slice(0, 10);

describe('participants', () => {
  test('a member answers with the heatmap days of the asked span in their zone and the newest five recent items', async () => {
    assert.deepEqual(await control('POST', 'participants/seed', SEED), { ok: true, value: null });
    const answer = await run(USER, { id: 'user_1', ...VARIABLES });
    const today = dateIn(Date.now(), ZONE);
    assert.deepEqual(answer.data?.userProfile.activityHeatmap, [
      { date: today, count: 8, dominantActivityType: 'thread' },
      { date: shift(today, -89), count: 2, dominantActivityType: null },
    ]);
    assert.deepEqual(answer.data?.userProfile.visibleRecentActivity.map((a: { id: string }) => a.id), ['act_0', 'act_1', 'act_2', 'act_3', 'act_4']);
    assert.deepEqual(answer.data?.userProfile.sharedTarvelsWithViewer, [{ id: 'tarvel_launch', name: 'launch', routeName: 'launch-plan' }]);
    assert.equal(Math.round((Date.now() - Date.parse(answer.data?.user.lastLoginAt)) / 3_600_000), 3);
    assert.deepEqual(answer.data?.user.linkedIdentities, { github: { login: 'ada' }, slack: { userId: 'U1', teamId: 'T1', name: 'ada.l' } });

    // A member without a profile of their own has an empty one.
    const bo = await run(USER, { id: 'user_2', ...VARIABLES });
    assert.deepEqual(bo.data?.userProfile, { userId: 'user_2', activityHeatmap: [], visibleRecentActivity: [], sharedTarvelsWithViewer: [] });
  });

  test('each kind has its own read, answers null for an id it does not hold, and every read is logged', async () => {
    await control('POST', 'participants/seed', SEED);
    const cases: [string, Record<string, unknown>, string, unknown][] = [
      [EMAIL, { id: 'euser_1' }, 'emailUser', { id: 'euser_1', email: 'sam@example.test', website: 'sam.example.test' }],
      [SLACK, { id: 'suser_1' }, 'slackUser', { id: 'suser_1', slackName: 'press-desk', slackType: 'channel' }],
      [EXTERNAL, { id: 'ca_1' }, 'externalTarvelUser', { id: 'ca_1', displayName: 'Kim', isDeleted: true, homeWorkspaceBusinessName: 'Harbor Press' }],
      [EMAIL, { id: 'euser_none' }, 'emailUser', null],
      [SLACK, { id: 'suser_none' }, 'slackUser', null],
      [EXTERNAL, { id: 'ca_none' }, 'externalTarvelUser', null],
      [USER, { id: 'user_none', ...VARIABLES }, 'user', null],
    ];
    for (const [query, variables, field, expected] of cases) {
      const answer = await run(query, variables);
      assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
      assert.deepEqual(answer.data?.[field], expected, field + ' ' + String(variables.id));
    }
    const { value } = await control<{ calls: { operationName: string; id: string }[] }>('GET', 'participants/state');
    assert.deepEqual(value?.calls.map((c) => c.id), ['euser_1', 'suser_1', 'ca_1', 'euser_none', 'suser_none', 'ca_none', 'user_none']);
  });

  test('seeds that do not fit are refused with their path', async () => {
    const checker = new FixtureChecker(standin.schema);
    const cases: [unknown, RegExp][] = [
      [{ users: [{ id: 'doc_1' }] }, /users\[0\] needs an id \("user_…"\)/],
      [{ profiles: [{ userId: 'user_1', activityHeatmap: [{ date: 'yesterday', count: 1 }] }] }, /activityHeatmap\[0\]\.date/],
      [{ emailUsers: [{ id: 'euser_1', website: 42 }] }, /participants\.emailUsers\[0\]\.website/],
      [{ people: [] }, /participants\.people: not part of the section/],
    ];
    for (const [section, problem] of cases) {
      const problems = checkSeed(checker, { accounts: [], fixtures: [], participants: section });
      assert.ok(problems.some((p) => problem.test(p)), JSON.stringify(problems));
    }
    const refused = await control('POST', 'participants/seed', { slackUsers: [{ id: 'slack_1' }] });
    assert.equal(refused.ok, false);
  });
});
