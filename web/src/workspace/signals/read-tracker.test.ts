import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createReadTracker, useForegroundReadTracker, type ReadTrackerState } from './read-tracker.ts';
import { createTestNetwork, renderHook } from './signals.testkit.ts';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const state = (extra: Partial<ReadTrackerState<number>> = {}): ReadTrackerState<number> => ({
  trackingKey: 'thread_1',
  enabled: true,
  foreground: true,
  candidate: 5,
  ...extra,
});

describe('the read tracker', () => {
  it('commits the candidate after one second in the foreground, once', () => {
    const commit = vi.fn();
    const tracker = createReadTracker<number>({ commit, compare: (a, b) => a - b });
    tracker.update(state());
    vi.advanceTimersByTime(999);
    expect(commit).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(commit).toHaveBeenCalledWith(5);
    tracker.update(state());
    vi.advanceTimersByTime(5_000);
    expect(commit).toHaveBeenCalledTimes(1);
  });

  it('never commits in the background, however long it stays there', () => {
    const commit = vi.fn();
    const tracker = createReadTracker<number>({ commit });
    tracker.update(state({ foreground: false }));
    vi.advanceTimersByTime(10 * 60_000);
    expect(commit).not.toHaveBeenCalled();
  });

  it('cancels the dwell when the window leaves the foreground before it ends', () => {
    const commit = vi.fn();
    const tracker = createReadTracker<number>({ commit });
    tracker.update(state());
    vi.advanceTimersByTime(600);
    tracker.update(state({ foreground: false }));
    vi.advanceTimersByTime(600);
    tracker.update(state());
    vi.advanceTimersByTime(600);
    expect(commit).not.toHaveBeenCalled();
    vi.advanceTimersByTime(400);
    expect(commit).toHaveBeenCalledTimes(1);
  });

  it.each([
    { name: 'an older candidate', next: 3, compare: (a: number, b: number) => a - b, commits: [5] },
    { name: 'the same candidate', next: 5, compare: (a: number, b: number) => a - b, commits: [5] },
    { name: 'a newer candidate', next: 8, compare: (a: number, b: number) => a - b, commits: [5, 8] },
    { name: 'any different candidate without a comparison', next: 3, compare: undefined, commits: [5, 3] },
  ])('after a commit, $name commits as expected', ({ next, compare, commits }) => {
    const commit = vi.fn();
    const tracker = createReadTracker<number>({ commit, compare });
    tracker.update(state());
    vi.advanceTimersByTime(1_000);
    tracker.update(state({ candidate: next }));
    vi.advanceTimersByTime(1_000);
    expect(commit.mock.calls.map((c) => c[0])).toEqual(commits);
  });

  it('forgets the committed candidate for a new tracking key', () => {
    const commit = vi.fn();
    const tracker = createReadTracker<number>({ commit, compare: (a, b) => a - b });
    tracker.update(state());
    vi.advanceTimersByTime(1_000);
    tracker.update(state({ trackingKey: 'thread_2', candidate: 2 }));
    vi.advanceTimersByTime(1_000);
    expect(commit.mock.calls.map((c) => c[0])).toEqual([5, 2]);
  });

  it('ignores a failed commit and lets the next candidate try again', async () => {
    const commit = vi.fn().mockRejectedValueOnce(new Error('offline')).mockResolvedValue(undefined);
    const tracker = createReadTracker<number>({ commit, compare: (a, b) => a - b });
    tracker.update(state());
    await vi.advanceTimersByTimeAsync(1_000);
    tracker.update(state({ candidate: 6 }));
    await vi.advanceTimersByTimeAsync(1_000);
    expect(commit.mock.calls.map((c) => c[0])).toEqual([5, 6]);
  });

  it('does nothing while disabled or without a candidate', () => {
    const commit = vi.fn();
    const tracker = createReadTracker<number>({ commit });
    tracker.update(state({ enabled: false }));
    vi.advanceTimersByTime(2_000);
    tracker.update(state({ candidate: null }));
    vi.advanceTimersByTime(2_000);
    expect(commit).not.toHaveBeenCalled();
  });
});

describe('useForegroundReadTracker', () => {
  it('follows the window: blurred it marks nothing, focused it marks after the dwell', () => {
    let focused = false;
    vi.spyOn(document, 'hasFocus').mockImplementation(() => focused);
    const commit = vi.fn();
    const { environment } = createTestNetwork();
    const view = renderHook(environment, (candidate: string) => useForegroundReadTracker({ trackingKey: 'k', enabled: true, candidate, commit }), 'msg_9');
    act(() => vi.advanceTimersByTime(10_000));
    expect(commit).not.toHaveBeenCalled();
    focused = true;
    act(() => void window.dispatchEvent(new Event('focus')));
    act(() => vi.advanceTimersByTime(999));
    expect(commit).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(commit).toHaveBeenCalledWith('msg_9');
    view.unmount();
  });
});
