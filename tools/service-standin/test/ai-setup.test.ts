// Verification checks in the stand-in: the check read over the schema (null
// until a client answered, then the newest answer), the reads logged, the signal sent only to the check's own subscribers, the
// demo's answer-every-check seed, and the seed section held to the schema.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { buildSchema } from 'graphql';
import { AiSetupModel, CHECK_CHANGED } from '../src/models/ai/ai-setup.ts';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { SCHEMA, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const READ = 'query useIntegrationSetupCheckQuery($checkId: ID!) { integrationSetupCheck(checkId: $checkId) { checkId tool sessionId clientSurface checkedAt } }';
const plain = (value: unknown): any => JSON.parse(JSON.stringify(value));
const read = (checkId: string) => plain(standin.answer('useIntegrationSetupCheckQuery', READ, { checkId }).body);

describe('over the schema', () => {
  test('a check reads null until a client answers it, then the newest answer', () => {
    assert.equal(read('chk_1').data.integrationSetupCheck, null);
    standin.aiSetup.control('POST ai-setup/answer', { checkId: 'chk_1', tool: 'claude_ai', sessionId: 'mcps_1' });
    standin.aiSetup.control('POST ai-setup/answer', { checkId: 'chk_1', tool: 'codex', clientSurface: 'codex_desktop' });
    const check = read('chk_1').data.integrationSetupCheck;
    assert.deepEqual([check.tool, check.sessionId, check.clientSurface], ['codex', null, 'codex_desktop']);
    assert.ok(!Number.isNaN(Date.parse(check.checkedAt)));
    assert.equal(read('chk_2').data.integrationSetupCheck, null);
  });

  test('every read is logged with its check id', () => {
    read('chk_1');
    read('chk_2');
    assert.deepEqual((standin.aiSetup.control('GET ai-setup', {}) as { value: { reads: string[] } }).value.reads, ['chk_1', 'chk_2']);
  });

  test('the seed section is held to the schema', () => {
    const checker = new FixtureChecker(buildSchema(SCHEMA));
    assert.deepEqual(checkSeed(checker, { aiSetup: { checks: [{ checkId: 'c1', tool: 'codex', checkedAt: '2026-01-01T00:00:00.000Z' }], answerAs: { tool: 'codex' } } }), []);
    const problems = checkSeed(checker, { aiSetup: { checks: [{ checkId: 'c1', tool: 7 }], answerAs: { tool: 'codex', sessionId: false } } });
    assert.ok(problems.some((p) => p.includes('aiSetup.checks[0]')), problems.join('\n'));
    assert.ok(problems.some((p) => p.includes('aiSetup.answerAs')), problems.join('\n'));
  });
});

describe('signals', () => {
  function model() {
    const pushes: { operationName: string; data: any; accept: (v: Record<string, unknown> | undefined) => boolean }[] = [];
    const m = new AiSetupModel((operationName, data, accept) => pushes.push({ operationName, data, accept }), () => Date.parse('2026-12-16T10:00:00.000Z'));
    const get = (checkId: string) => (m.rootFor('useIntegrationSetupCheckQuery') as Record<string, (args: Record<string, unknown>) => any>).integrationSetupCheck({ checkId });
    return { m, pushes, get };
  }

  test('an answer signals the check’s own subscribers only; an answer without a tool is refused', () => {
    const t = model();
    t.m.control('POST ai-setup/answer', { checkId: 'chk_1', tool: 'codex' });
    assert.equal(t.pushes[0].operationName, CHECK_CHANGED);
    assert.deepEqual([t.pushes[0].accept({ checkId: 'chk_1' }), t.pushes[0].accept({ checkId: 'chk_2' })], [true, false]);
    assert.deepEqual(t.m.control('POST ai-setup/answer', { checkId: 'chk_1' }), { ok: false, error: 'checkId and tool are needed' });
  });

  test('with answerAs every check is answered as that client when first read', () => {
    const t = model();
    t.m.seed({ answerAs: { tool: 'codex', clientSurface: 'codex_desktop' } });
    assert.deepEqual([t.get('chk_9').tool, t.get('chk_9').checkedAt], ['codex', '2026-12-16T10:00:00.000Z']);
    assert.equal(t.pushes.length, 1);
    t.m.reset();
    assert.equal(t.get('chk_9'), null);
  });
});
