// The needs-you records as the stand-in keeps them: snoozes come back with
// their tarvel's record, scripted failures fail only as often as asked,
// decisions check their reasons, dismissals and kept skills leave the record,
// and a reset forgets all of it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeEach, test } from 'node:test';
import { STANDIN_DIR, useStandin } from './standin.testkit.ts';

const { standin, control, graphql: ask } = useStandin();
beforeEach(async () => {
  await control('POST', 'needs-you/seed', SEED);
});

const graphql = (operationName: string, query: string, variables: Record<string, unknown> = {}) => ask(query, variables, operationName);

const SEED = {
  records: [
    {
      tarvelId: 'tarvel_a',
      appErrors: [{ appId: 'app_1', title: 'Invoices', totalGroups: 1, totalOccurrences: 4, lastSeenAt: '2026-01-01T00:00:00.000Z' }],
      skillsToPrune: [{ skill: { id: 'sk_1', slug: 'old', title: 'Old' }, createdAt: '2025-01-01T00:00:00.000Z', lastRunAt: null }],
    },
    { tarvelId: 'tarvel_b' },
  ],
  decisions: [
    {
      id: 'dec_1', tarvelId: 'tarvel_a', rootMessageId: 'msg_1', question: 'Ship it?', createdAt: '2026-01-01T00:00:00.000Z', viewerCanAnswer: true,
      options: [{ id: 'opt_yes', label: 'Approve', reason: 'none' }, { id: 'opt_no', label: 'Reject', reason: 'required' }],
    },
  ],
};

const RECORD = 'query useWorkspaceNeedsYouQuery { workspaceNeedsYou { tarvelId appErrors { appId } snoozes { problemKey fingerprint until } skillsToPrune { skill { id } } } }';
const SNOOZE = 'mutation useViewerTarvelProblemSnoozesSnoozeMutation($tarvelId: ID!, $problemKey: String!, $fingerprint: String!, $until: DateTime!) { snoozeViewerTarvelProblem(tarvelId: $tarvelId, problemKey: $problemKey, fingerprint: $fingerprint, until: $until) { problemKey } }';
const UNSNOOZE = 'mutation useViewerTarvelProblemSnoozesUnsnoozeMutation($tarvelId: ID!, $problemKey: String!) { unsnoozeViewerTarvelProblem(tarvelId: $tarvelId, problemKey: $problemKey) }';
const ANSWER = 'mutation useThreadDecisionAnswerMutation($input: ThreadDecisionAnswerInput!) { answerThreadDecision(input: $input) { answer { optionLabel reason } } }';
const DISMISS = 'mutation appRuntimeErrorsDismissMutation($appId: ID!) { dismissAppRuntimeErrors(appId: $appId) }';
const KEEP = 'mutation useTarvelAiQueueDataDismissSuggestionMutation($tarvelId: ID!, $key: String!) { dismissTarvelAiQueueSuggestion(tarvelId: $tarvelId, key: $key) }';

const records = async () => (await graphql('useWorkspaceNeedsYouQuery', RECORD)).data?.workspaceNeedsYou as any[];

test('a snooze comes back with its own tarvel\'s record until it is lifted', async () => {
  await graphql('useViewerTarvelProblemSnoozesSnoozeMutation', SNOOZE, { tarvelId: 'tarvel_a', problemKey: 'p1', fingerprint: 'T · D', until: '2026-01-02T09:00:00.000Z' });
  let list = await records();
  assert.deepEqual(list.map((r) => r.snoozes), [[{ problemKey: 'p1', fingerprint: 'T · D', until: '2026-01-02T09:00:00.000Z' }], []]);
  await graphql('useViewerTarvelProblemSnoozesUnsnoozeMutation', UNSNOOZE, { tarvelId: 'tarvel_a', problemKey: 'p1' });
  list = await records();
  assert.deepEqual(list.map((r) => r.snoozes), [[], []]);
});

test('a scripted failure fails only as many times as asked, and only its operation', async () => {
  assert.equal((await control('POST', 'needs-you/fail', { operationName: 'useViewerTarvelProblemSnoozesSnoozeMutation', times: 1, message: 'No' })).ok, true);
  assert.equal((await control('POST', 'needs-you/fail', { operationName: 'somethingElse' })).ok, false);
  assert.equal((await records()).length, 2);
  const vars = { tarvelId: 'tarvel_a', problemKey: 'p1', fingerprint: 'x', until: '2026-01-02T09:00:00.000Z' };
  assert.match((await graphql('useViewerTarvelProblemSnoozesSnoozeMutation', SNOOZE, vars)).errors?.[0].message ?? '', /: No$/);
  assert.equal((await records())[0].snoozes.length, 0);
  assert.equal((await graphql('useViewerTarvelProblemSnoozesSnoozeMutation', SNOOZE, vars)).errors, undefined);
});

test('a decision takes an option without a reason, and refuses a required reason under 10 characters', async () => {
  const input = (optionId: string, reason: string | null) => ({ input: { tarvelId: 'tarvel_a', decisionId: 'dec_1', optionId, reason, checkboxes: [] } });
  const short = await graphql('useThreadDecisionAnswerMutation', ANSWER, input('opt_no', ' 123456789 '));
  assert.match(short.errors?.[0].message ?? '', /at least 10/);
  const answered = await graphql('useThreadDecisionAnswerMutation', ANSWER, input('opt_yes', null));
  assert.deepEqual(answered.data?.answerThreadDecision.answer, { optionLabel: 'Approve', reason: null });
  assert.match((await graphql('useThreadDecisionAnswerMutation', ANSWER, input('opt_maybe', null))).errors?.[0].message ?? '', /not offered/);
});

test('dismissed app errors and kept skills leave the record; a reset forgets the seed', async () => {
  await graphql('appRuntimeErrorsDismissMutation', DISMISS, { appId: 'app_1' });
  await graphql('useTarvelAiQueueDataDismissSuggestionMutation', KEEP, { tarvelId: 'tarvel_a', key: 'prune:sk_1' });
  const [a] = await records();
  assert.deepEqual([a.appErrors, a.skillsToPrune], [[], []]);
  await control('POST', 'reset', {});
  assert.deepEqual(await records(), []);
});

test('a seed file\'s needs-you section is held to the schema, and the demo\'s fits', async () => {
  const { checkSeed } = await import('../src/seed.ts');
  const { FixtureChecker } = await import('../src/fixture-check.ts');
  const checker = new FixtureChecker(standin.schema);
  const problems = checkSeed(checker, { accounts: [], fixtures: [], needsYou: { records: [{ tarvelId: 't', unavailable: 'none' }], extra: [] } });
  assert.ok(problems.some((p) => p.startsWith('needsYou.extra')), problems.join('\n'));
  assert.ok(problems.some((p) => p.includes('needsYou.records[0]')), problems.join('\n'));
  const demo = JSON.parse(readFileSync(join(STANDIN_DIR, 'fixtures/demo.json'), 'utf8'));
  assert.deepEqual(checkSeed(checker, demo), []);
});
