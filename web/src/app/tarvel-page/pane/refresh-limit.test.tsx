import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it, vi } from 'vitest';
import { createRefreshLimiter, useRefreshLimit } from './refresh-limit.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function fakeClock() {
  let now = 0;
  const timers: { at: number; fn: () => void; id: number }[] = [];
  let next = 1;
  return {
    now: () => now,
    setTimeout: (fn: () => void, ms: number) => {
      const id = next++;
      timers.push({ at: now + ms, fn, id });
      return id;
    },
    clearTimeout: (id: unknown) => {
      const at = timers.findIndex((t) => t.id === id);
      if (at >= 0) timers.splice(at, 1);
    },
    advanceTo(time: number) {
      for (;;) {
        timers.sort((a, b) => a.at - b.at);
        const due = timers[0];
        if (!due || due.at > time) break;
        timers.shift();
        now = due.at;
        due.fn();
      }
      now = time;
    },
    pending: () => timers.length,
  };
}

describe('the refresh limit', () => {
  // Each step: [time, requests at that time, refreshes expected so far].
  it.each([
    ['a first change refreshes at once', [[0, 1, 1]]],
    ['changes within the window fold into one at its end', [[0, 1, 1], [1_000, 3, 1], [2_999, 0, 1], [3_000, 0, 2]]],
    ['a change after the window refreshes at once', [[0, 1, 1], [3_000, 1, 2], [4_000, 0, 2]]],
    ['the trailing refresh opens a new window', [[0, 1, 1], [500, 1, 1], [3_000, 0, 2], [4_000, 1, 2], [6_000, 0, 3]]],
  ])('%s', (_name, steps) => {
    const clock = fakeClock();
    const refresh = vi.fn();
    const limiter = createRefreshLimiter(refresh, 3_000, clock);
    for (const [time, requests, expected] of steps) {
      clock.advanceTo(time);
      for (let i = 0; i < requests; i += 1) limiter.request();
      expect(refresh).toHaveBeenCalledTimes(expected);
    }
  });

  it('drops a waiting refresh once disposed, and ignores later changes', () => {
    const clock = fakeClock();
    const refresh = vi.fn();
    const limiter = createRefreshLimiter(refresh, 3_000, clock);
    limiter.request();
    limiter.request();
    limiter.dispose();
    expect(clock.pending()).toBe(0);
    clock.advanceTo(10_000);
    limiter.request();
    expect(refresh).toHaveBeenCalledTimes(1);
  });

  it('as a hook calls the newest refresh and drops a waiting one on unmount', () => {
    const clock = fakeClock();
    const calls: string[] = [];
    let request: () => void = () => {};
    function Probe({ name }: { name: string }) {
      request = useRefreshLimit(3_000, () => calls.push(name), clock);
      return null;
    }
    const host = document.createElement('div');
    const root = createRoot(host);
    act(() => root.render(<Probe name="first" />));
    request();
    act(() => root.render(<Probe name="second" />));
    request();
    clock.advanceTo(3_000);
    request();
    act(() => root.unmount());
    clock.advanceTo(9_000);
    expect(calls).toEqual(['first', 'second']);
  });
});
