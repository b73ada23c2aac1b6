import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { activityFingerprint, useDirectoryActivityWatchers, watchActivityChanges, type ActivityFeedRow, type ActivityFeedSource } from './activity-change.ts';
import { advance, createTestNetwork, renderHook } from './signals.testkit.ts';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const row = (key: string, activityType: string, rowVersion: number): ActivityFeedRow => ({ key, row: { activityType, rowVersion } });

function fakeFeed(initial: ActivityFeedRow[]) {
  let rows = initial;
  const listeners = new Set<() => void>();
  const feed: ActivityFeedSource = {
    subscribe: (l) => {
      listeners.add(l);
      return () => listeners.delete(l);
    },
    getFeed: () => rows,
  };
  return {
    feed,
    set(next: ActivityFeedRow[]) {
      rows = next;
      for (const l of listeners) l();
    },
  };
}

describe('the activity fingerprint', () => {
  it('lists the chosen types as key:rowVersion joined by "|"', () => {
    const rows = [row('channel:t1', 'channel', 3), row('thread:x', 'thread', 1), row('channel:t2', 'channel', 7)];
    expect(activityFingerprint(rows, ['channel'])).toBe('channel:t1:3|channel:t2:7');
    expect(activityFingerprint(rows, ['cta'])).toBe('');
  });
});

describe('the activity change signal', () => {
  it('stays silent on the first look and on changes of other types', () => {
    const { feed, set } = fakeFeed([row('channel:t1', 'channel', 1)]);
    const action = vi.fn();
    watchActivityChanges(feed, ['channel'], action);
    set([row('channel:t1', 'channel', 1), row('thread:x', 'thread', 4)]);
    vi.advanceTimersByTime(1_000);
    expect(action).not.toHaveBeenCalled();
  });

  it('acts once, 250 ms after the last of changes that come close together', () => {
    const { feed, set } = fakeFeed([row('channel:t1', 'channel', 1)]);
    const action = vi.fn();
    watchActivityChanges(feed, ['channel'], action);
    set([row('channel:t1', 'channel', 2)]);
    vi.advanceTimersByTime(200);
    set([row('channel:t1', 'channel', 3)]);
    vi.advanceTimersByTime(249);
    expect(action).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(action).toHaveBeenCalledTimes(1);
    set([row('channel:t1', 'channel', 3), row('channel:t2', 'channel', 1)]);
    vi.advanceTimersByTime(250);
    expect(action).toHaveBeenCalledTimes(2);
  });

  it('does not act after it is disposed', () => {
    const { feed, set } = fakeFeed([]);
    const action = vi.fn();
    const watcher = watchActivityChanges(feed, ['channel'], action);
    set([row('channel:t1', 'channel', 1)]);
    watcher.dispose();
    vi.advanceTimersByTime(1_000);
    expect(action).not.toHaveBeenCalled();
  });
});

describe('the directory watchers', () => {
  it('ask with "activity-sync-channel" and "activity-sync-cta"', async () => {
    const { feed, set } = fakeFeed([row('channel:t1', 'channel', 1), row('cta:c1', 'cta', 1)]);
    const request = vi.fn();
    const { environment } = createTestNetwork();
    const view = renderHook(environment, () => useDirectoryActivityWatchers(feed, request), null);
    set([row('channel:t1', 'channel', 2), row('cta:c1', 'cta', 1)]);
    await advance(100);
    set([row('channel:t1', 'channel', 3), row('cta:c1', 'cta', 1)]);
    await advance(250);
    expect(request.mock.calls).toEqual([['activity-sync-channel']]);
    set([row('channel:t1', 'channel', 3), row('cta:c1', 'cta', 2)]);
    await advance(250);
    expect(request.mock.calls).toEqual([['activity-sync-channel'], ['activity-sync-cta']]);
    view.unmount();
  });
});
