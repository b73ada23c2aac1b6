// Small builders of events and contexts for the feed's tests.
import type { FeedEvent } from './events.ts';
import type { FeedContext, FeedMember } from './wording.ts';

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
