// A tarvel's activity events as the service sends them, and the set the feed
// keeps of them: one copy per id, newest first, at most 300.
import type { WorkstreamAvatarInput } from '@features/common/avatars/index.ts';

export interface FeedActor {
  // "user", "ai", "tarvel", or the kind of an automation.
  kind: string;
  userId?: string | null;
  workstreamId?: string | null;
  label?: string | null;
  functionId?: string | null;
  triggerRunId?: string | null;
  workstreamAvatar?: WorkstreamAvatarInput | null;
}

export interface FeedObject {
  kind: string;
  id: string;
  title?: string | null;
  appPresentation?: string | null;
}

export interface FeedEvent {
  id: string;
  tarvelId: string;
  occurredAt: string;
  verb: string;
  adminAction?: string | null;
  subjectUserId?: string | null;
  summary?: string | null;
  childId?: string | null;
  // Live events only: a nudge to reload pins or pages, not an event.
  signal?: string | null;
  actor?: FeedActor | null;
  object?: FeedObject | null;
}

export const FEED_PAGE_SIZE = 50;
export const MAX_FEED_EVENTS = 300;
export const FEED_LOAD_FAILED = 'Unable to load feed';

// Failures after which following the tarvel cannot succeed.
const ACCESS_ERROR = /tarvel not found|not authenticated|forbidden|access denied/i;

export function isAccessError(message: string): boolean {
  return ACCESS_ERROR.test(message);
}

export function failureMessage(error: unknown): string {
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
  return message.trim() === '' ? FEED_LOAD_FAILED : message;
}

const MAX_RETRY_DELAY_MS = 30_000;

// The wait before the next subscription attempt after `failures` failures in
// a row (1 for the first).
export function retryDelayMs(failures: number): number {
  return Math.min(MAX_RETRY_DELAY_MS, 1_000 * 2 ** Math.max(0, failures - 1));
}

const timeOf = (event: FeedEvent): number => {
  const t = Date.parse(event.occurredAt);
  return Number.isNaN(t) ? Number.NEGATIVE_INFINITY : t;
};

export function compareEvents(a: FeedEvent, b: FeedEvent): number {
  const d = timeOf(b) - timeOf(a);
  if (d !== 0 && !Number.isNaN(d)) return d > 0 ? 1 : -1;
  return a.id < b.id ? 1 : a.id > b.id ? -1 : 0;
}

// Adds history answers or live events of `tarvelId` to the kept set. A live
// copy of an event already kept, with its time and title, changes nothing:
// the same array comes back.
export function addEvents(kept: readonly FeedEvent[], incoming: readonly FeedEvent[], tarvelId: string, live: boolean): readonly FeedEvent[] {
  const byId = new Map(kept.map((e) => [e.id, e]));
  let changed = false;
  for (const event of incoming) {
    if (event.tarvelId !== tarvelId || event.object?.kind === 'retro' || event.signal) continue;
    const old = byId.get(event.id);
    if (live && old && old.occurredAt === event.occurredAt && (old.object?.title ?? null) === (event.object?.title ?? null)) continue;
    byId.set(event.id, event);
    changed = true;
  }
  if (!changed) return kept;
  return [...byId.values()].sort(compareEvents).slice(0, MAX_FEED_EVENTS);
}
