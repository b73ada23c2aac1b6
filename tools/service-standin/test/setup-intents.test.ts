// Set-up through an AI app in the stand-in: the documents the page sends
// answered against the schema, one intent per viewer, codes that work once
// and only until they run out, the refusals of a closed intent, and
// connections pushed to the intent's own subscribers.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { CODE_TTL_MS, CONNECTION_ADDED, NOT_OPEN, SetupIntentsModel } from '../src/models/ai/setup-intents.ts';
import { SCHEMA, useStandin } from './standin.testkit.ts';
import { buildSchema } from 'graphql';

const { standin } = useStandin({ listen: false });

const FIELDS = 'id tarvelId status stage tool os codeExpiresAt connectedAt connectedTool aiWorking firstJob knownProjects { title } questionText completedAt';
const READ = `query useViewerSetupIntentQuery { viewerSetupIntent { ${FIELDS} } }`;
const CHOOSE = `mutation useViewerSetupIntentChooseAppMutation($tarvelId: ID!, $tool: String!, $os: String) { chooseViewerSetupIntentApp(tarvelId: $tarvelId, tool: $tool, os: $os) { ${FIELDS} } }`;
const MINT = `mutation useViewerSetupIntentMintCodeMutation($intentId: ID!) { mintViewerSetupIntentCode(intentId: $intentId) { code expiresAt intent { id codeExpiresAt } } }`;
const FIRST_JOB = `mutation useViewerSetupIntentChooseFirstJobMutation($intentId: ID!, $firstJob: String!) { chooseViewerSetupIntentFirstJob(intentId: $intentId, firstJob: $firstJob) { id firstJob } }`;
const ABANDON = `mutation useViewerSetupIntentAbandonMutation($intentId: ID!) { abandonViewerSetupIntent(intentId: $intentId) { id status } }`;
const CHECKLIST = `query tarvelSetupChecklistOperationsQuery($tarvelId: ID!) { tarvelSetupChecklist(tarvelId: $tarvelId) { tarvelId setupComplete templateProgress { complete checks { id status } } } }`;

const plain = (value: unknown): any => JSON.parse(JSON.stringify(value));
const answer = (name: string, query: string, variables: Record<string, unknown> = {}) => plain(standin.answer(name, query, variables).body);

describe('over the schema', () => {
  test('choosing an app starts the viewer’s intent, a second choice for the same tarvel moves it, another tarvel’s replaces it', () => {
    assert.equal(answer('useViewerSetupIntentQuery', READ).data.viewerSetupIntent, null);
    const first = answer('useViewerSetupIntentChooseAppMutation', CHOOSE, { tarvelId: 'tarvel_a', tool: 'codex', os: 'linux' }).data.chooseViewerSetupIntentApp;
    assert.deepEqual([first.status, first.tool, first.os, first.connectedAt, first.knownProjects], ['open', 'codex', 'linux', null, []]);
    const moved = answer('useViewerSetupIntentChooseAppMutation', CHOOSE, { tarvelId: 'tarvel_a', tool: 'claude_code' }).data.chooseViewerSetupIntentApp;
    assert.deepEqual([moved.id, moved.tool], [first.id, 'claude_code']);
    const other = answer('useViewerSetupIntentChooseAppMutation', CHOOSE, { tarvelId: 'tarvel_b', tool: 'chatgpt' }).data.chooseViewerSetupIntentApp;
    assert.notEqual(other.id, first.id);
    assert.equal(answer('useViewerSetupIntentQuery', READ).data.viewerSetupIntent.id, other.id);
    // The one given up no longer takes a code.
    assert.equal(answer('useViewerSetupIntentMintCodeMutation', MINT, { intentId: first.id }).errors[0].message, NOT_OPEN);
  });

  test('a minted code carries its expiry onto the intent; a closed intent refuses the first job and codes', () => {
    const intent = answer('useViewerSetupIntentChooseAppMutation', CHOOSE, { tarvelId: 'tarvel_a', tool: 'codex' }).data.chooseViewerSetupIntentApp;
    const minted = answer('useViewerSetupIntentMintCodeMutation', MINT, { intentId: intent.id }).data.mintViewerSetupIntentCode;
    assert.match(minted.code, /^tsc_[0-9a-f]{24}$/);
    assert.equal(minted.intent.codeExpiresAt, minted.expiresAt);
    assert.equal(answer('useViewerSetupIntentChooseFirstJobMutation', FIRST_JOB, { intentId: intent.id, firstJob: 'Plan the launch' }).data.chooseViewerSetupIntentFirstJob.firstJob, 'Plan the launch');
    assert.equal(answer('useViewerSetupIntentAbandonMutation', ABANDON, { intentId: intent.id }).data.abandonViewerSetupIntent.status, 'abandoned');
    for (const [name, query, variables] of [
      ['useViewerSetupIntentChooseFirstJobMutation', FIRST_JOB, { intentId: intent.id, firstJob: 'x' }],
      ['useViewerSetupIntentMintCodeMutation', MINT, { intentId: intent.id }],
      ['useViewerSetupIntentAbandonMutation', ABANDON, { intentId: intent.id }],
      ['useViewerSetupIntentMintCodeMutation', MINT, { intentId: 'intent_unknown' }],
    ] as const) {
      assert.equal(answer(name, query, variables).errors?.[0].message, NOT_OPEN, name);
    }
  });

  test('a tarvel’s check list is answered as seeded, and null for another tarvel', () => {
    standin.setupIntents.seed({
      checklists: [{ tarvelId: 'tarvel_a', tarvelName: 'Launch', setupComplete: false, templateProgress: { style: 'app', title: 'App', complete: false, checks: [{ id: 'slack', label: 'Connect Slack', status: 'needs_you', howTo: null }] } }],
    });
    assert.deepEqual(answer('tarvelSetupChecklistOperationsQuery', CHECKLIST, { tarvelId: 'tarvel_a' }).data.tarvelSetupChecklist.templateProgress.checks, [{ id: 'slack', status: 'needs_you' }]);
    assert.equal(answer('tarvelSetupChecklistOperationsQuery', CHECKLIST, { tarvelId: 'tarvel_b' }).data.tarvelSetupChecklist, null);
  });

  test('the seed section is held to the schema', () => {
    const checker = new FixtureChecker(buildSchema(SCHEMA));
    assert.deepEqual(checkSeed(checker, { setupIntents: { intents: [{ id: 'i1', tarvelId: 't1' }], items: { i1: [{ id: 'x', kind: 'page', title: 'Board' }] } } }), []);
    const problems = checkSeed(checker, { setupIntents: { intents: [{ id: 'i1', tarvelId: 't1', aiWorking: 'yes' }], checklists: [{ tarvelId: 't1', setupComplete: 'no' }] } });
    assert.ok(problems.some((p) => p.includes('setupIntents.intents[0].aiWorking')), problems.join('\n'));
    assert.ok(problems.some((p) => p.includes('setupIntents.checklists[0]')), problems.join('\n'));
  });
});

describe('codes and connections', () => {
  function model() {
    let now = Date.parse('2026-12-16T10:00:00.000Z');
    const pushes: { operationName: string; data: any; accept: (v: Record<string, unknown> | undefined) => boolean }[] = [];
    const m = new SetupIntentsModel((operationName, data, accept) => pushes.push({ operationName, data, accept }), () => now);
    const root = (name: string) => m.rootFor(name) as Record<string, (args: Record<string, unknown>) => any>;
    const intent = root('useViewerSetupIntentChooseAppMutation').chooseViewerSetupIntentApp({ tarvelId: 't1', tool: 'codex' });
    const mint = () => root('useViewerSetupIntentMintCodeMutation').mintViewerSetupIntentCode({ intentId: intent.id }).code as string;
    return { m, intent, mint, pushes, later: (ms: number) => (now += ms) };
  }

  test('a code works once, and not once it has run out or a newer one replaced it', () => {
    const cases: [string, (t: ReturnType<typeof model>) => string, string | null][] = [
      ['fresh', (t) => t.mint(), null],
      ['a millisecond before it runs out', (t) => ((code) => (t.later(CODE_TTL_MS - 1), code))(t.mint()), null],
      ['run out', (t) => ((code) => (t.later(CODE_TTL_MS), code))(t.mint()), 'expired code'],
      ['replaced by a newer one', (t) => ((code) => (t.mint(), code))(t.mint()), 'unknown code'],
    ];
    for (const [name, codeOf, error] of cases) {
      const t = model();
      const code = codeOf(t);
      const redeemed = t.m.control('POST setup-intents/redeem', { code, host: 'laptop' });
      assert.deepEqual(redeemed?.ok ? null : (redeemed as { error: string }).error, error, name);
      if (!error) assert.equal((t.m.control('POST setup-intents/redeem', { code }) as { error: string }).error, 'unknown code', name + ': used twice');
    }
  });

  test('a redeemed code connects the intent and pushes to its own subscribers; a connector sign-in pushes without connecting', () => {
    const t = model();
    t.m.control('POST setup-intents/connect', { intentId: t.intent.id, tool: 'chatgpt', connected: false });
    assert.equal(t.pushes[0].data.viewerSetupIntentAiConnectionAdded.surface, 'connector');
    const after = t.m.control('POST setup-intents/redeem', { code: t.mint(), host: 'laptop' }) as { value: Record<string, unknown> };
    assert.deepEqual([after.value.stage, after.value.connectedTool, after.value.connectedHost, after.value.aiWorking], ['connected', 'codex', 'laptop', true]);
    const push = t.pushes[1];
    assert.equal(push.operationName, CONNECTION_ADDED);
    assert.deepEqual([push.accept({ intentId: t.intent.id }), push.accept({ intentId: 'other' })], [true, false]);
  });
});
