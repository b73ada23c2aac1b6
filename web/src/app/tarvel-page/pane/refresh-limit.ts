// A refresh that follows changes without flooding the service: the first
// change refreshes at once, changes within the next window are folded into
// one refresh at the window's end.
import { useCallback, useEffect, useRef } from 'react';
import { systemClock, type Clock } from '@data/desktop/index.ts';

export const PANE_REFRESH_LIMIT_MS = 3_000;

export interface RefreshLimiter {
  request(): void;
  dispose(): void;
}

export function createRefreshLimiter(
  refresh: () => void,
  intervalMs: number = PANE_REFRESH_LIMIT_MS,
  clock: Pick<Clock, 'now' | 'setTimeout' | 'clearTimeout'> = systemClock,
): RefreshLimiter {
  let last = Number.NEGATIVE_INFINITY;
  let timer: unknown;
  let disposed = false;
  const run = () => {
    last = clock.now();
    refresh();
  };
  return {
    request() {
      if (disposed || timer !== undefined) return;
      const wait = last + intervalMs - clock.now();
      if (wait <= 0) {
        run();
        return;
      }
      timer = clock.setTimeout(() => {
        timer = undefined;
        if (!disposed) run();
      }, wait);
    },
    dispose() {
      disposed = true;
      if (timer !== undefined) clock.clearTimeout(timer);
      timer = undefined;
    },
  };
}

// Answers a stable `request` that calls the newest `refresh`; a refresh
// still waiting when the component goes away is dropped.
export function useRefreshLimit(
  intervalMs: number,
  refresh: () => void,
  clock?: Pick<Clock, 'now' | 'setTimeout' | 'clearTimeout'>,
): () => void {
  const latest = useRef(refresh);
  latest.current = refresh;
  // Made in the effect, not during render, so a remount (strict mode, a
  // suspended tree) gets a live limiter rather than a disposed one.
  const limiter = useRef<RefreshLimiter | null>(null);
  useEffect(() => {
    const made = createRefreshLimiter(() => latest.current(), intervalMs, clock);
    limiter.current = made;
    return () => {
      made.dispose();
      if (limiter.current === made) limiter.current = null;
    };
  }, [intervalMs, clock]);
  return useCallback(() => limiter.current?.request(), []);
}
