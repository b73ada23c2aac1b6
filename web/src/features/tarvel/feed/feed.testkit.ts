// Small builders of events and contexts for the feed's tests.
import type { FeedEvent } from './events.ts';
import type { FeedContext, FeedMember } from './wording.ts';
import type { NeedsYouRow } from '@features/ai/needs-you/index.ts';

let counter = 0;

export function feedEvent(patch: Partial<FeedEvent> & { at?: string } = {}): FeedEvent {
  counter += 1;
  const { at, ...rest } = patch;
  return {
    id: 'tfe_' + String(counter).padStart(4, '0'),
    tarvelId: 'tarvel_launch',
    occurredAt: at ?? '2026-07-14T10:00:00.000Z',
    verb: 'edited',
    actor: { kind: 'user', userId: 'user_ada' },
    object: { kind: 'document', id: 'doc_plan', title: 'Launch plan' },
    ...rest,
  };
}

export const MEMBERS: FeedMember[] = [
  { id: 'user_ada', displayName: 'Ada Lovelace', fullName: 'Ada King', email: 'ada@example.test' },
  { id: 'user_bob', displayName: 'Bob Stone' },
  { id: 'user_me', displayName: 'Mia Chen' },
];

export function feedContext(patch: Partial<FeedContext> = {}): FeedContext {
  return {
    workspace: 'acme',
    tarvel: { id: 'tarvel_launch', route: 'launch', name: 'Launch' },
    viewer: { userId: 'user_me', displayName: 'Mia Chen' },
    members: new Map(MEMBERS.map((m) => [m.id, m])),
    ...patch,
  };
}

// Timers stepped by hand: `advance(ms)` runs what falls due, in order.
export function manualTimers() {
  let now = 0;
  let next = 1;
  const queue = new Map<number, { at: number; fn: () => void }>();
  return {
    setTimeout: (fn: () => void, ms: number) => {
      const id = next++;
      queue.set(id, { at: now + ms, fn });
      return id;
    },
    clearTimeout: (handle: unknown) => void queue.delete(handle as number),
    pending: () => [...queue.values()].map((t) => t.at - now),
    advance(ms: number) {
      const until = now + ms;
      for (;;) {
        const due = [...queue.entries()].filter(([, t]) => t.at <= until).sort((a, b) => a[1].at - b[1].at)[0];
        if (!due) break;
        queue.delete(due[0]);
        now = due[1].at;
        due[1].fn();
      }
      now = until;
    },
  };
}

// What the needs-you model lists for the tarvel of `feedContext`.
export function requestRow(patch: Partial<NeedsYouRow> & { id: string }): NeedsYouRow {
  return {
    title: 'Pick a logo',
    kind: 'decision',
    href: '/acme/tarvels/launch/threads/msg_logo',
    detail: 'Needs your decision',
    severity: null,
    explanation: null,
    glyphType: 'decision',
    blocking: true,
    unread: true,
    occurredAt: '2026-07-14T10:00:00.000Z',
    attentionEntityId: 'msg_logo',
    queueDecision: { rootMessageId: 'msg_logo', queueName: 'Design' },
    tarvel: { id: 'tarvel_launch', name: 'Launch', href: '/acme/tarvels/launch' },
    ...patch,
  };
}

// A problem row with an in-place fix and a way to the connections.
export function problemRequest(patch: Partial<NeedsYouRow> = {}): NeedsYouRow {
  return requestRow({
    id: 'problem:conn_slack',
    kind: 'problem',
    title: 'Slack: disconnected',
    detail: 'The token was revoked.',
    explanation: 'The token was revoked.',
    severity: 'error',
    glyphType: 'slack',
    blocking: false,
    unread: false,
    attentionEntityId: null,
    queueDecision: undefined,
    href: '/acme/tarvels/launch?needsYouProblem=conn_slack',
    problem: {
      problemId: 'conn_slack',
      integrationType: 'slack',
      askAdmins: null,
      fix: { label: 'Reverify', kind: 'in_place', action: 'reverify', connectionId: 'conn_slack' },
      alternateFix: null,
      command: null,
      prompt: null,
      agentPanePath: null,
      action: { label: 'Fix in Connections', kind: 'open', path: '/connections/slack' },
      bulkAction: null,
    },
    ...patch,
  });
}
