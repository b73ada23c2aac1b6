// Activity change signal: a watcher over the activity lane's feed that acts,
// debounced, when the rows of its activity types change. The first look is
// silent, so mounting a watcher never triggers its action.
import { useEffect, useRef } from 'react';
import { systemClock, type Clock } from '@data/desktop/index.ts';

export const ACTIVITY_CHANGE_DEBOUNCE_MS = 250;

export interface ActivityFeedRow {
  key: string;
  row: { activityType: string; rowVersion: number };
}

// The part of the activity lane a watcher reads (the lane store fits).
export interface ActivityFeedSource {
  subscribe(listener: () => void): () => void;
  getFeed(): readonly ActivityFeedRow[];
}

export function activityFingerprint(feed: readonly ActivityFeedRow[], types: readonly string[]): string {
  const wanted = new Set(types);
  return feed
    .filter((item) => wanted.has(item.row.activityType))
    .map((item) => item.key + ':' + item.row.rowVersion)
    .join('|');
}

export interface ActivityChangeWatcher {
  dispose(): void;
}

export function watchActivityChanges(
  feed: ActivityFeedSource,
  types: readonly string[],
  action: () => void,
  clock: Pick<Clock, 'setTimeout' | 'clearTimeout'> = systemClock,
): ActivityChangeWatcher {
  let last = activityFingerprint(feed.getFeed(), types);
  let timer: unknown;
  const check = () => {
    const next = activityFingerprint(feed.getFeed(), types);
    if (next === last) return;
    last = next;
    if (timer !== undefined) clock.clearTimeout(timer);
    timer = clock.setTimeout(() => {
      timer = undefined;
      action();
    }, ACTIVITY_CHANGE_DEBOUNCE_MS);
  };
  const stop = feed.subscribe(check);
  return {
    dispose() {
      stop();
      if (timer !== undefined) clock.clearTimeout(timer);
      timer = undefined;
    },
  };
}

// `feed` is the activity lane store (null until it is ready); `types` are
// activity types such as "channel" or "cta".
export function useActivityChangeSignal(feed: ActivityFeedSource | null | undefined, types: readonly string[], action: () => void): void {
  const latest = useRef(action);
  latest.current = action;
  const typeKey = types.join('\u0000');
  useEffect(() => {
    if (!feed) return undefined;
    const watcher = watchActivityChanges(feed, typeKey.split('\u0000'), () => latest.current());
    return () => watcher.dispose();
  }, [feed, typeKey]);
}

export const ACTIVITY_SYNC_CHANNEL = 'activity-sync-channel';
export const ACTIVITY_SYNC_CTA = 'activity-sync-cta';

const CHANNEL_TYPES = ['channel'] as const;
const CTA_TYPES = ['cta'] as const;

// The layout's two watchers: channel rows and attention rows each ask the
// directory for a refresh with their own reason.
export function useDirectoryActivityWatchers(feed: ActivityFeedSource | null | undefined, request: (reason: string) => void): void {
  useActivityChangeSignal(feed, CHANNEL_TYPES, () => request(ACTIVITY_SYNC_CHANNEL));
  useActivityChangeSignal(feed, CTA_TYPES, () => request(ACTIVITY_SYNC_CTA));
}
