// What the review card says about an App publication: its heading, its
// line, the kind row, the six groups with their entries and notes, the
// status once resolved and the buttons' labels.
import type { AgentEntry, AiAction, AiActionOperation, AiActionStatus, AppPublicationReview, CapabilityEntry } from './validate.ts';

export type ReviewKind = 'publication' | 'enable' | 'expansion';

export function reviewKind(review: Pick<AppPublicationReview, 'reviewReason'>): ReviewKind {
  if (review.reviewReason === 'EXTERNAL_CAPABILITY_EXPANSION') return 'expansion';
  if (review.reviewReason === 'EXTERNAL_ENABLE') return 'enable';
  return 'publication';
}

export function reviewHeading(review: AppPublicationReview): string {
  return reviewKind(review) === 'expansion' ? 'Review updated app permissions' : 'Review app permissions';
}

export function reviewLine(review: AppPublicationReview): string {
  const title = review.appTitle;
  if (reviewKind(review) !== 'publication') {
    return 'Approving allows external access to' + ' ' + title + ' ' + 'with this exact version. The AI cannot approve external access for you.';
  }
  const updating = review.appId !== null;
  if (review.requestedBy) {
    const who = review.requestedBy;
    return who + ' asked to' + (updating ? ' update' : ' publish') + ' ' + title + '. Approving publishes this exact version. ' + who + ' cannot approve it for you.';
  }
  return 'Approving ' + (updating ? 'updates' : 'creates') + ' ' + title + ' ' + 'with this exact version. The AI cannot approve it for you.';
}

export function kindRow(review: AppPublicationReview): [string, string] {
  const kind = reviewKind(review);
  if (kind === 'publication') return ['Publication', review.appId !== null ? 'Update existing app' : 'Create new app'];
  return ['External access', kind === 'expansion' ? 'Publish expanded external access' : 'Allow anyone with the link'];
}

const AUDIENCES: Readonly<Record<string, string>> = {
  member: 'Members',
  connect_guest: 'Connect guests',
  app_guest: 'App guests',
  meeting_guest: 'Meeting guests',
};

export function audienceLabel(audience: string): string {
  return AUDIENCES[audience] ?? audience.replaceAll('_', ' ');
}

const SCOPES: readonly [string, string][] = [
  ['tarvelId', 'This Tarvel'],
  ['workstreamId', 'One AI session'],
  ['datatableId', 'One datatable'],
  ['todoListId', 'One task list'],
  ['fileId', 'One authorized file'],
  ['calendarEventId', 'One calendar event'],
  ['artifactThreadId', 'One external thread'],
  ['artifactId', 'One artifact'],
];

export function scopeSummary(scope: Readonly<Record<string, unknown>>): string {
  if (Object.keys(scope).length === 0) return 'App runtime';
  return SCOPES.find(([key]) => key in scope)?.[1] ?? 'Authorized source';
}

export interface EntryView {
  label: string;
  // "<risk> risk", or null without one
  risk: string | null;
  name: string;
  notes: string[];
}

function audienceNotes(audiences: readonly string[], unavailable: readonly string[]): string[] {
  const notes = audiences.length > 0 ? ['Available to ' + audiences.map(audienceLabel).join(', ')] : [];
  return [...notes, ...unavailable.map((a) => audienceLabel(a) + ' rollout is not enabled yet')];
}

export function entryView(entry: CapabilityEntry): EntryView {
  return {
    label: entry.label,
    risk: entry.risk ? entry.risk.toLowerCase() + ' risk' : null,
    name: entry.name,
    notes: [scopeSummary(entry.scope), ...audienceNotes(entry.audiences, entry.unavailableAudiences)],
  };
}

const number = (n: number) => n.toLocaleString('en-US', { maximumFractionDigits: 2 });

export function agentView(agent: AgentEntry): EntryView {
  const title = agent.session.tarvelTitle;
  const notes = [
    title ? 'Principal-owned thread in Tarvel “' + title + '”' : 'Principal-owned thread in one authorized Tarvel',
    'Available to App guests',
    'Purpose: ' + agent.reviewSummary,
    ...(agent.instructions !== null ? ['Trusted instructions (exact): ' + agent.instructions] : []),
    'Instruction binding: ' + agent.instructionDigest.slice(0, 12),
    ...agent.allowedTools.map((tool) => 'Tool: ' + tool.label + ' (' + tool.id + ') — ' + tool.effect),
    ...agent.allowedTargets.map((target) => {
      const what = target.kind === 'todo_list' ? ['Task list', 'task list'] : ['Artifact', 'artifact'];
      const source = target.title ? what[0] + ' “' + target.title + '”' : 'One authorized ' + what[1];
      return 'Source: ' + source + ' — ' + target.permissions.join(', ') + ' only';
    }),
    'Output: ' + agent.outputSummary,
    agent.externalEffect ? 'Effects: One or more allowed tools can affect an external service' : 'Effects: No source changes or external-service effects',
    'Configured limits: ' +
      [
        number(agent.maxSteps) + ' tool steps per turn',
        number(agent.limits.maxPromptChars) + ' prompt characters',
        number(agent.limits.maxHistoryMessages) + ' history messages',
        number(agent.limits.maxTurnsPerSession) + ' turns per session',
      ].join(', '),
    'Platform quotas: ' +
      number(agent.quotas.maxTurnsPerSession) + ' turns per session, ' +
      number(agent.quotas.maxTurnsPerPrincipalWindow) + ' turns per app guest and ' +
      number(agent.quotas.maxTurnsPerAppWindow) + ' turns per app every ' +
      number(agent.quotas.windowMs / 3_600_000) + ' hours',
  ];
  return { label: agent.name, risk: 'interactive risk', name: 'agent.' + agent.key, notes };
}

export interface GroupView {
  title: string;
  // empty: the group shows "None"
  entries: EntryView[];
}

export function reviewGroups(review: AppPublicationReview): GroupView[] {
  const c = review.capabilityReview;
  return [
    { title: 'Reads', entries: c.reads.map(entryView) },
    { title: 'Can act', entries: [...c.canAct.map(entryView), ...c.agents.map(agentView)] },
    { title: 'Live updates', entries: c.liveUpdates.map(entryView) },
    { title: 'Guest exposure', entries: c.guestExposure.map(entryView) },
    { title: 'External effects', entries: c.externalEffects.map(entryView) },
    { title: 'Confirmations', entries: c.confirmations.map(entryView) },
  ];
}

export const ROLLOUT_NOTE = 'Guest actions marked rollout disabled are part of this exact request, but remain unavailable until Tarvels enables that rollout lane.';

export function rolloutNote(review: AppPublicationReview): string | null {
  return review.capabilityReview.canAct.some((e) => e.unavailableAudiences.length > 0) ? ROLLOUT_NOTE : null;
}

export function exactDraft(review: AppPublicationReview): { text: string; tooltip: string } {
  return { text: 'Exact draft ' + review.draftFingerprint.slice(0, 12), tooltip: review.draftFingerprint };
}

export function statusLine(review: AppPublicationReview): string | null {
  const kind = reviewKind(review);
  switch (review.status) {
    case 'PENDING':
      return null;
    case 'COMPLETED':
      if (kind === 'expansion') return 'Updated external permissions approved';
      if (kind === 'enable') return 'External access approved';
      return review.resultResource?.title ? 'Published ' + review.resultResource.title : 'App published';
    case 'DECLINED':
      return kind === 'publication' ? 'Publication declined' : 'External access declined';
    case 'SUPERSEDED':
      return 'A newer draft replaced this review';
    case 'EXPIRED':
      return 'This review expired';
  }
}

export function approveLabel(review: AppPublicationReview, running: AiActionOperation | null): string {
  const kind = reviewKind(review);
  if (running === 'APPROVE') return kind === 'publication' ? 'Publishing…' : 'Approving…';
  if (kind === 'publication') return 'Approve and publish';
  return kind === 'expansion' ? 'Approve updated permissions' : 'Approve external access';
}

export function declineLabel(running: AiActionOperation | null): string {
  return running === 'DECLINE' ? 'Declining…' : 'Decline';
}

export function openResultLabel(review: AppPublicationReview): string {
  return reviewKind(review) === 'publication' ? 'Open published app' : 'Open app';
}

export const REVIEW_UNAVAILABLE = 'The exact app draft could not be loaded.';

const BADGES: Readonly<Record<AiActionStatus, string>> = {
  PENDING: 'Needs review',
  COMPLETED: 'Published',
  DECLINED: 'Declined',
  SUPERSEDED: 'Replaced',
  EXPIRED: 'Expired',
};

export function statusBadge(action: Pick<AiAction, 'status'>): string {
  return BADGES[action.status];
}
