// Runs of like events folded into one entry: repeated edits of one item by
// one actor, and back-to-back sharing changes of the same kind.
import type { FeedActor, FeedEvent } from './events.ts';

export interface FeedEntry {
  // The id of the entry's newest event.
  key: string;
  event: FeedEvent;
  count: number;
  firstOccurredAt: string;
}

export const MAX_FEED_ENTRIES = 300;

const SHARING = new Set(['tarvel_shared', 'tarvel_unshared', 'tarvel_sharing_updated']);

export function sameActor(a: FeedActor | null | undefined, b: FeedActor | null | undefined): boolean {
  return (
    (a?.kind ?? null) === (b?.kind ?? null) &&
    (a?.userId ?? null) === (b?.userId ?? null) &&
    (a?.workstreamId ?? null) === (b?.workstreamId ?? null) &&
    (a?.label ?? null) === (b?.label ?? null)
  );
}

const firstWord = (text: string | null | undefined) => (text ?? '').trim().split(/\s+/)[0] ?? '';

// A side that lacks the value does not keep two events apart: the entry
// takes it from the other.
const agree = (a: string, b: string) => a === '' || b === '' || a === b;

function joins(entry: FeedEvent, next: FeedEvent): boolean {
  if (!sameActor(entry.actor, next.actor)) return false;
  if (entry.adminAction && next.adminAction) {
    return (
      SHARING.has(entry.adminAction) &&
      SHARING.has(next.adminAction) &&
      agree(entry.object?.title?.trim() ?? '', next.object?.title?.trim() ?? '') &&
      agree(firstWord(entry.summary), firstWord(next.summary))
    );
  }
  return (
    !entry.adminAction &&
    !next.adminAction &&
    entry.verb === 'edited' &&
    next.verb === 'edited' &&
    !!entry.object &&
    entry.object.kind === next.object?.kind &&
    entry.object.id === next.object?.id
  );
}

// Events newest first in, entries newest first out.
export function collapseEvents(events: readonly FeedEvent[]): FeedEntry[] {
  const entries: FeedEntry[] = [];
  for (const event of events) {
    const last = entries[entries.length - 1];
    if (last && joins(last.event, event)) {
      const merged: FeedEvent = { ...last.event };
      if (event.adminAction === 'tarvel_shared' && merged.adminAction === 'tarvel_sharing_updated') merged.adminAction = 'tarvel_shared';
      if (!merged.object?.title && event.object?.title && merged.object) merged.object = { ...merged.object, title: event.object.title };
      if (!merged.childId && event.childId) merged.childId = event.childId;
      if (!merged.summary && event.summary) merged.summary = event.summary;
      entries[entries.length - 1] = { ...last, event: merged, count: last.count + 1, firstOccurredAt: event.occurredAt };
      continue;
    }
    if (entries.length >= MAX_FEED_ENTRIES) break;
    entries.push({ key: event.id, event, count: 1, firstOccurredAt: event.occurredAt });
  }
  return entries;
}
