import { describe, expect, it } from 'vitest';
import { agentRecord, entryRecord, reviewRecord } from './fixtures.testkit.ts';
import { actionPath, addressedAction } from './navigation.ts';
import {
  agentView,
  approveLabel,
  audienceLabel,
  entryView,
  exactDraft,
  kindRow,
  reviewGroups,
  reviewHeading,
  reviewLine,
  rolloutNote,
  ROLLOUT_NOTE,
  scopeSummary,
  statusBadge,
  statusLine,
} from './review.ts';
import { parseReview } from './validate.ts';

const review = (overrides: Record<string, unknown> = {}) => parseReview(reviewRecord(overrides));
const agent = (overrides: Record<string, unknown> = {}) => review({ capabilityReview: { ...reviewRecord().capabilityReview as object, agents: [agentRecord(overrides)] } }).capabilityReview.agents[0]!;

describe('the review’s heading, line and kind', () => {
  it.each([
    ['an update asked by someone', { requestedBy: 'Ada' }, 'Review app permissions', 'Ada asked to update Trip planner. Approving publishes this exact version. Ada cannot approve it for you.', ['Publication', 'Update existing app']],
    ['a new app asked by someone', { requestedBy: 'Ada', appId: null }, 'Review app permissions', 'Ada asked to publish Trip planner. Approving publishes this exact version. Ada cannot approve it for you.', ['Publication', 'Create new app']],
    ['an update', { reviewReason: 'LEGACY_PUBLICATION' }, 'Review app permissions', 'Approving updates Trip planner with this exact version. The AI cannot approve it for you.', ['Publication', 'Update existing app']],
    ['a new app', { appId: null }, 'Review app permissions', 'Approving creates Trip planner with this exact version. The AI cannot approve it for you.', ['Publication', 'Create new app']],
    ['external access', { reviewReason: 'EXTERNAL_ENABLE', requestedBy: 'Ada' }, 'Review app permissions', 'Approving allows external access to Trip planner with this exact version. The AI cannot approve external access for you.', ['External access', 'Allow anyone with the link']],
    ['expanded access', { reviewReason: 'EXTERNAL_CAPABILITY_EXPANSION' }, 'Review updated app permissions', 'Approving allows external access to Trip planner with this exact version. The AI cannot approve external access for you.', ['External access', 'Publish expanded external access']],
  ])('%s', (_, overrides, heading, line, kind) => {
    const r = review(overrides);
    expect([reviewHeading(r), reviewLine(r), kindRow(r)]).toEqual([heading, line, kind]);
  });
});

describe('entries', () => {
  it.each([
    [{}, 'App runtime'],
    [{ artifactId: 'a', tarvelId: 't' }, 'This Tarvel'],
    [{ artifactId: 'a', workstreamId: 'w' }, 'One AI session'],
    [{ datatableId: 'd' }, 'One datatable'],
    [{ todoListId: 'l' }, 'One task list'],
    [{ fileId: 'f' }, 'One authorized file'],
    [{ calendarEventId: 'c' }, 'One calendar event'],
    [{ artifactThreadId: 'x', artifactId: 'a' }, 'One external thread'],
    [{ artifactId: 'a' }, 'One artifact'],
    [{ mailboxId: 'm' }, 'Authorized source'],
  ])('scope %j reads %s', (scope, summary) => {
    expect(scopeSummary(scope)).toBe(summary);
  });

  it.each([
    ['member', 'Members'],
    ['connect_guest', 'Connect guests'],
    ['app_guest', 'App guests'],
    ['meeting_guest', 'Meeting guests'],
    ['board_observer', 'board observer'],
  ])('audience %s reads %s', (audience, label) => {
    expect(audienceLabel(audience)).toBe(label);
  });

  it('shows label, risk, name and notes, and the rollout note for guest actions not yet enabled', () => {
    const r = review({ capabilityReview: { reads: [], canAct: [entryRecord({ risk: 'HIGH', audiences: ['member', 'app_guest'], unavailableAudiences: ['app_guest'] })], liveUpdates: [], guestExposure: [], externalEffects: [], confirmations: [] } });
    expect(entryView(r.capabilityReview.canAct[0]!)).toEqual({
      label: 'Read trip rows',
      risk: 'high risk',
      name: 'datatable.rows.read',
      notes: ['One datatable', 'Available to Members, App guests', 'App guests rollout is not enabled yet'],
    });
    expect(rolloutNote(r)).toBe(ROLLOUT_NOTE);
    expect(rolloutNote(review())).toBeNull();
    expect(entryView(review().capabilityReview.reads[0]!).risk).toBe('low risk');
  });

  it('lists the six groups in order with agents after the actions', () => {
    const r = review({ capabilityReview: { ...reviewRecord().capabilityReview as object, canAct: [entryRecord({ label: 'Add rows' })], agents: [agentRecord()] } });
    expect(reviewGroups(r).map((g) => [g.title, g.entries.map((e) => e.label)])).toEqual([
      ['Reads', ['Read trip rows']],
      ['Can act', ['Add rows', 'Concierge']],
      ['Live updates', []],
      ['Guest exposure', []],
      ['External effects', []],
      ['Confirmations', []],
    ]);
  });
});

describe('agent entries', () => {
  it('reads every note in order', () => {
    expect(agentView(agent())).toEqual({
      label: 'Concierge',
      risk: 'interactive risk',
      name: 'agent.concierge',
      notes: [
        'Principal-owned thread in Tarvel “Trips”',
        'Available to App guests',
        'Purpose: Answers questions about trips',
        'Trusted instructions (exact): Be brief.',
        'Instruction binding: abcdef012345',
        'Tool: Add a task (todo.add) — writes the task list',
        'Source: Task list “Packing” — read, add only',
        'Output: Short answers',
        'Effects: No source changes or external-service effects',
        'Configured limits: 6 tool steps per turn, 4,000 prompt characters, 20 history messages, 30 turns per session',
        'Platform quotas: 30 turns per session, 1,200 turns per app guest and 10,000 turns per app every 24 hours',
      ],
    });
  });

  it('falls back where the agent leaves parts out', () => {
    const notes = agentView(
      agent({ session: {}, instructions: undefined, externalEffect: true, allowedTools: [], allowedTargets: [{ kind: 'todo_list', permissions: ['read'] }, { kind: 'document', title: null, permissions: ['read', 'comment'] }] }),
    ).notes;
    expect(notes[0]).toBe('Principal-owned thread in one authorized Tarvel');
    expect(notes).not.toContainEqual(expect.stringMatching(/^Trusted instructions/));
    expect(notes).toContain('Source: One authorized task list — read only');
    expect(notes).toContain('Source: One authorized artifact — read, comment only');
    expect(notes).toContain('Effects: One or more allowed tools can affect an external service');
  });
});

describe('status and buttons', () => {
  const result = { id: 'app_1', kind: 'app', title: 'Trip planner', webPath: '/acme/artifacts/app_1' };
  it.each([
    ['COMPLETED', {}, 'App published', 'Published'],
    ['COMPLETED', { resultResource: result }, 'Published Trip planner', 'Published'],
    ['COMPLETED', { reviewReason: 'EXTERNAL_CAPABILITY_EXPANSION' }, 'Updated external permissions approved', 'Published'],
    ['COMPLETED', { reviewReason: 'EXTERNAL_ENABLE' }, 'External access approved', 'Published'],
    ['DECLINED', {}, 'Publication declined', 'Declined'],
    ['DECLINED', { reviewReason: 'EXTERNAL_ENABLE' }, 'External access declined', 'Declined'],
    ['SUPERSEDED', {}, 'A newer draft replaced this review', 'Replaced'],
    ['EXPIRED', {}, 'This review expired', 'Expired'],
    ['PENDING', {}, null, 'Needs review'],
  ])('%s %j reads %s', (status, overrides, line, badge) => {
    const r = review({ status, ...overrides });
    expect([statusLine(r), statusBadge(r)]).toEqual([line, badge]);
  });

  it.each([
    [null, null, 'Approve and publish'],
    [null, 'APPROVE', 'Publishing…'],
    ['EXTERNAL_ENABLE', null, 'Approve external access'],
    ['EXTERNAL_ENABLE', 'APPROVE', 'Approving…'],
    ['EXTERNAL_CAPABILITY_EXPANSION', null, 'Approve updated permissions'],
  ] as const)('reason %s running %s approves with %s', (reason, running, label) => {
    expect(approveLabel(review({ reviewReason: reason }), running)).toBe(label);
  });

  it('names the exact draft by its first twelve characters', () => {
    expect(exactDraft(review())).toEqual({ text: 'Exact draft fp_012345678', tooltip: 'fp_0123456789abcdef' });
  });
});

describe('navigation', () => {
  const context = { workspace: 'acme', tarvelPath: (id: string) => (id === 'trv_1' ? '/acme/tarvels/trips' : null), currentTarvelPath: '/acme/tarvels/ops' };
  it.each([
    ['an App', { targetKind: 'APP', targetId: 'app_1' }, 'TARGET', context, '/acme/artifacts/app_1?action=aia_1&actionSource=TARGET'],
    ['a tarvel', { targetKind: 'TARVEL', targetId: 'trv_1' }, 'SIDEBAR', context, '/acme/tarvels/trips?action=aia_1&actionSource=SIDEBAR'],
    ['an unknown tarvel', { targetKind: 'TARVEL', targetId: 'trv_9' }, 'SIDEBAR', context, '/acme/tarvels/ops/activity?action=aia_1&actionSource=SIDEBAR'],
    ['the AI activity', { targetKind: 'APP', targetId: 'app_1' }, 'AI_ACTIVITY', context, '/acme/tarvels/ops/activity?action=aia_1&actionSource=AI_ACTIVITY'],
    ['no tarvel open', { targetKind: 'APP', targetId: 'app_1' }, 'AI_ACTIVITY', { ...context, currentTarvelPath: null }, '/?action=aia_1&actionSource=AI_ACTIVITY'],
  ] as const)('to %s', (_, target, source, ctx, path) => {
    expect(actionPath({ id: 'aia_1', ...target }, source, ctx)).toBe(path);
  });

  it('encodes what it puts in the path and query', () => {
    expect(actionPath({ id: 'a&b', targetKind: 'APP', targetId: '../x' }, 'TARGET', context)).toBe('/acme/artifacts/..%2Fx?action=a%26b&actionSource=TARGET');
  });

  it.each([
    ['?action=aia_1&actionSource=TARGET', { id: 'aia_1', source: 'TARGET' }],
    ['?action=aia_1&actionSource=ELSEWHERE', { id: 'aia_1', source: 'DIRECT_LINK' }],
    ['?actionSource=TARGET', null],
  ])('reads %s from the address', (search, addressed) => {
    expect(addressedAction(search)).toEqual(addressed);
  });
});
