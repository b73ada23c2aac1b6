// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { appErrorRows, attentionRows, problemRows, repairCardOf, rowText } from './rows.ts';
import { item, problem, TARVEL } from './fixtures.testkit.ts';
import type { FixAction, HealthProblem } from './types.ts';

const rowOf = (p: HealthProblem, canOpenAgentGuidance = true) => problemRows([p], TARVEL, { checkedAt: '2026-12-16T10:00:00.000Z', canOpenAgentGuidance });

const reverify: FixAction = { kind: 'in_place', label: 'Reverify', action: 'reverify' };
const forget: FixAction = { kind: 'in_place', label: 'Forget mac', action: 'forget_computer', destructive: true };
const command: FixAction = { kind: 'command', label: 'Run one command', command: 'tarvels doctor --all --fix', computer: 'mac' };
const open: FixAction = { kind: 'open', label: 'Fix in Connections', path: '/connections/slack' };

describe('problems as rows', () => {
  it('keeps only the popover\'s surface, and agent rows only where their page opens', () => {
    const list = [problem({ id: 'a' }), problem({ id: 'b', surfaces: ['apps_rail'] }), problem({ id: 'agent:cli-quiet:c1' })];
    expect(problemRows(list, TARVEL, { checkedAt: 'x', canOpenAgentGuidance: false }).map((r) => r.id)).toEqual(['problem:a']);
    expect(problemRows(list, TARVEL, { checkedAt: 'x', canOpenAgentGuidance: true }).map((r) => r.id)).toEqual(['problem:a', 'problem:agent:cli-quiet:c1']);
  });

  it('links to the tarvel with the problem\'s key, and keeps the integration only for connections and repositories', () => {
    const [conn] = rowOf(problem({ id: 'conn 1' }));
    expect(conn.href).toBe('/acme/tarvels/Launch%20plan?needsYouProblem=conn%201');
    expect(conn.glyphType).toBe('slack');
    expect(rowOf(problem({ kind: 'app_failing', integrationType: 'slack' }))[0].glyphType).toBe('skill');
    expect(rowOf(problem({ id: 'delegation:d1', kind: 'delegation_failed', integrationType: null }))[0].glyphType).toBe('workstream');
  });

  it.each([
    ['a fault and an in-place fix', problem({ actions: [reverify, open] }), 'Slack', 'Disconnected · Reverify', 'error'],
    ['a destructive fix beside a command', problem({ severity: 'warning', actions: [forget, command] }), 'Slack', 'Disconnected · Run one command', null],
    ['only an action', problem({ actions: [open] }), 'Slack', 'Disconnected · Fix in Connections', 'error'],
    ['no fault: the short first sentence', problem({ problem: null, actions: [] }), 'Slack', 'The token was revoked · Review', 'error'],
    ['no fault and a long explanation', problem({ problem: null, detail: 'x'.repeat(61) + '.' }), 'Slack', 'Review', 'error'],
    ['a viewer who cannot fix it', problem({ canApply: false, askAdmins: 'Ask Ann or Bo', actions: [reverify] }), 'Slack', 'Disconnected · Ask Ann or Bo', 'error'],
    ['no admin name known', problem({ canApply: false, actions: [reverify] }), 'Slack', 'Disconnected · Ask a Tarvel admin', 'error'],
    ['a delegation keeps its fault\'s case', problem({ id: 'delegation:d1', title: 'Codex couldn\'t answer', problem: 'rate limited', integrationType: null }), 'Codex couldn\'t answer', 'rate limited · Review', 'error'],
  ])('row text with %s', (_what, p, title, detail, severity) => {
    expect(rowText(rowOf(p)[0])).toEqual({ title, detail, severity });
  });

  it('puts the ask-admins text at the end of the detail and offers no fixes', () => {
    const [row] = rowOf(problem({ canApply: false, askAdmins: 'Ask Ann or Bo', actions: [reverify, open] }));
    expect(row.explanation).toBe('The token was revoked. Ask Ann or Bo.');
    const card = repairCardOf(row, { runFix: async () => '', copy: async () => {}, hrefOf: () => null })!;
    expect(card).toMatchObject({ why: 'The token was revoked.', fixes: [], askAdmins: 'Ask Ann or Bo', advisory: true });
  });
});

describe('the repair card', () => {
  const handlers = { runFix: async () => 'Reverified.', copy: async () => {}, hrefOf: (_r: unknown, a: { path?: string | null }) => a.path ?? null };
  it.each([
    ['an in-place fix and a second one', [reverify, { ...reverify, label: 'Remove', action: 'remove' } as FixAction], [['Reverify', 'run'], ['Remove', 'run']]],
    ['a destructive fix beside a command: copy first, the fix second', [forget, command], [['Copy command', 'copy'], ['Forget mac', 'run']]],
    ['a prompt and the agent pane', [{ kind: 'copy_prompt', label: 'Copy prompt', prompt: 'Improve' }, { kind: 'agent_pane', label: 'Improve in the agent pane', prompt: 'Improve', path: '/agent' }] as FixAction[], [['Copy prompt', 'copy'], ['Improve in the agent pane', 'go']]],
    ['only an action', [open], [['Fix in Connections', 'go']]],
    ['nothing to do', [], []],
  ])('with %s', (_what, actions, fixes) => {
    const card = repairCardOf(rowOf(problem({ actions }))[0], handlers)!;
    expect(card.fixes.map((f) => [f.label, f.kind])).toEqual(fixes);
  });

  it('copies the command and names its computer in the answer', async () => {
    const copied: string[] = [];
    const card = repairCardOf(rowOf(problem({ actions: [command] }))[0], { ...handlers, copy: async (t) => void copied.push(t) })!;
    expect(card.fixes[0].does).toBe('Copies the command to run on mac.');
    expect(await card.fixes[0].run!()).toBe('Copied. Run it on mac.');
    expect(copied).toEqual(['tarvels doctor --all --fix']);
  });
});

describe('app error alerts', () => {
  it('is one review row per app, an error with a Dismiss', () => {
    const [row] = appErrorRows(
      [{ appId: 'app_1', title: 'Invoices', totalGroups: 2, totalOccurrences: 4, lastSeenAt: '2026-12-16T08:00:00.000Z', latestKind: 'CAPABILITY_FAILED', latestCapabilityKey: 'send', latestCapabilityName: 'Send invoice', latestCode: null, latestMessage: 'Timed out' }],
      TARVEL,
    );
    expect(row).toMatchObject({ id: 'app-errors:app_1', kind: 'review', title: 'Invoices', detail: '4 occurrences · Capability failed in Send invoice', severity: 'error', explanation: 'Capability failed: Timed out', clearAction: { label: 'Dismiss' } });
  });
});

describe('attention rows', () => {
  it.each([
    ['a decision on a thread', item({ id: 'c1' }), { kind: 'decision', title: 'Pick a logo', href: '/acme/tarvels/Launch%20plan/threads/msg_root', queueDecision: { rootMessageId: 'msg_root', queueName: 'Design' } }],
    ['a decision without reason or title', item({ id: 'c1', reason: null, entity: { artifactType: null, artifactId: 'e', title: null } }), { title: 'Decision', queueDecision: { rootMessageId: 'msg_root', queueName: 'Decisions' } }],
    ['a review-override request', item({ id: 'c2', kind: 'review', blocking: false, sourceKey: 'review-override:rfo_ab-1', reason: null }), { kind: 'decision', blocking: true, reviewOverrideId: 'rfo_ab-1', title: 'Pick a logo', href: '/acme/tarvels/Launch%20plan?needsYouDecision=c2' }],
    ['a source key that only looks like an override', item({ id: 'c2', kind: 'review', sourceType: 'artifact', sourceKey: 'review-override:rx_1' }), { kind: 'review', blocking: true, href: '/acme/tarvels/Launch%20plan/artifacts/ent_c2' }],
    ['the tarvel\'s setup', item({ id: 'c3', kind: 'review', sourceType: null, sourceKey: 'tarvel-setup:tarvel_a', reason: null }), { kind: 'setup', detail: 'Needs setup', href: '/acme/tarvels/Launch%20plan/setup' }],
    ['an agent-pane question', item({ id: 'c4', kind: 'review', sourceType: null, sourceKey: 'agent-pane-question:aprun_9' }), { href: '/acme/tarvels/Launch%20plan?agentPane=aprun_9' }],
    ['a calendar event', item({ id: 'c5', kind: 'review', sourceType: null, entity: { artifactType: 'CalendarEvent', artifactId: 'ev_1', title: null } }), { title: 'Needs your review', href: '/acme/tarvels/Launch%20plan/events/ev_1' }],
  ])('%s', (_what, attention, expected) => {
    expect(attentionRows([attention], TARVEL)[0]).toMatchObject(expected);
  });

  it('lists open requests of its own tarvel only', () => {
    const list = [item({ id: 'a' }), item({ id: 'b', status: 'resolved' }), item({ id: 'c', tarvel: { ...item({ id: 'x' }).tarvel, id: 'other' } })];
    expect(attentionRows(list, TARVEL).map((r) => r.id)).toEqual(['a']);
  });
});
