// Foreground read tracking: what the reader can see turns "read" only after
// it has stayed in a foreground window for the dwell time. Chat and work-item
// pages use the hook; anything else can drive the core directly.
import { useEffect, useRef } from 'react';
import { systemClock, type Clock } from '@data/desktop/index.ts';
import { useForeground } from './foreground.ts';

export const READ_DWELL_MS = 1_000;

export interface ReadTrackerState<T> {
  trackingKey: string;
  enabled: boolean;
  foreground: boolean;
  // The newest item the reader can see, or null when nothing is visible.
  candidate: T | null;
}

export interface ReadTrackerOptions<T> {
  // Negative when a is older than b. Without it, any different candidate counts as newer.
  compare?: (a: T, b: T) => number;
  // Fire-and-forget; a rejection is ignored and the next candidate tries again.
  commit: (candidate: T) => unknown;
  dwellMs?: number;
  clock?: Pick<Clock, 'setTimeout' | 'clearTimeout'>;
}

export interface ReadTracker<T> {
  update(state: ReadTrackerState<T>): void;
  // The options the next check uses (commit and comparison may change per render).
  setOptions(options: ReadTrackerOptions<T>): void;
  committed(): T | null;
  dispose(): void;
}

export function createReadTracker<T>(initial: ReadTrackerOptions<T>): ReadTracker<T> {
  let options = initial;
  let state: ReadTrackerState<T> | null = null;
  let committed: { value: T } | null = null;
  let timer: unknown;
  const clock = () => options.clock ?? systemClock;

  const isNewer = (candidate: T): boolean => {
    if (!committed) return true;
    if (options.compare) return options.compare(candidate, committed.value) > 0;
    return !Object.is(candidate, committed.value);
  };
  const eligible = (s: ReadTrackerState<T> | null): s is ReadTrackerState<T> & { candidate: T } =>
    s !== null && s.enabled && s.foreground && s.candidate !== null && s.candidate !== undefined && isNewer(s.candidate);

  const cancel = () => {
    if (timer !== undefined) clock().clearTimeout(timer);
    timer = undefined;
  };

  const fire = () => {
    timer = undefined;
    if (!eligible(state)) return;
    const candidate = state.candidate;
    committed = { value: candidate };
    try {
      void Promise.resolve(options.commit(candidate)).catch(() => undefined);
    } catch {
      // A throwing commit is a failed commit: ignored like a rejected one.
    }
  };

  return {
    update(next) {
      if (state && state.trackingKey !== next.trackingKey) committed = null;
      state = next;
      cancel();
      if (eligible(state)) timer = clock().setTimeout(fire, options.dwellMs ?? READ_DWELL_MS);
    },
    setOptions(next) {
      options = next;
    },
    committed: () => committed?.value ?? null,
    dispose() {
      cancel();
      state = null;
    },
  };
}

export interface ForegroundReadTrackerProps<T> {
  // A new key (another thread, another page) forgets what was committed.
  trackingKey: string;
  enabled: boolean;
  // Overrides the window's own foreground state (`useForeground()`).
  foreground?: boolean;
  candidate: T | null;
  compare?: (a: T, b: T) => number;
  commit: (candidate: T) => unknown;
  dwellMs?: number;
  clock?: Pick<Clock, 'setTimeout' | 'clearTimeout'>;
}

export function useForegroundReadTracker<T>(props: ForegroundReadTrackerProps<T>): void {
  const { trackingKey, enabled, candidate, compare, commit, dwellMs = READ_DWELL_MS, clock } = props;
  const windowForeground = useForeground();
  const foreground = props.foreground ?? windowForeground;
  const tracker = useRef<ReadTracker<T> | null>(null);
  tracker.current ??= createReadTracker<T>({ commit, compare, dwellMs, clock });
  tracker.current.setOptions({ commit, compare, dwellMs, clock });
  useEffect(() => {
    tracker.current?.update({ trackingKey, enabled, foreground, candidate });
  }, [trackingKey, enabled, foreground, candidate]);
  useEffect(() => () => tracker.current?.dispose(), []);
}
