// When a live list or a detail view loads again after pushes: once the pushes
// pause for the debounce, but never later than four debounces after the first
// push not yet loaded. A hidden window only notes that it owes a load and
// loads when it is shown again.
import { systemClock, type Clock } from '@data/desktop/index.ts';

export const LIST_REFETCH_DEBOUNCE_MS = 3_000;
export const DETAIL_REFETCH_DEBOUNCE_MS = 250;
export const FORCED_AFTER_DEBOUNCES = 4;

export interface RefetchScheduler {
  // A push or a notice arrived.
  notify(): void;
  setHidden(hidden: boolean): void;
  dispose(): void;
}

export interface RefetchSchedulerOptions {
  debounceMs: number;
  refetch: () => void;
  hidden?: boolean;
  clock?: Pick<Clock, 'now' | 'setTimeout' | 'clearTimeout'>;
}

export function createRefetchScheduler(options: RefetchSchedulerOptions): RefetchScheduler {
  const clock = options.clock ?? systemClock;
  const { debounceMs, refetch } = options;
  let hidden = options.hidden ?? false;
  let firstAt: number | null = null;
  let timer: unknown = null;
  let owed = false;
  let disposed = false;

  const clear = () => {
    if (timer !== null) clock.clearTimeout(timer);
    timer = null;
  };
  const flush = () => {
    clear();
    firstAt = null;
    if (hidden) {
      owed = true;
      return;
    }
    owed = false;
    refetch();
  };

  return {
    notify() {
      if (disposed) return;
      const now = clock.now();
      firstAt ??= now;
      const due = Math.min(now + debounceMs, firstAt + FORCED_AFTER_DEBOUNCES * debounceMs);
      clear();
      if (due <= now) flush();
      else timer = clock.setTimeout(flush, due - now);
    },
    setHidden(next) {
      if (disposed || next === hidden) return;
      hidden = next;
      if (!hidden && owed && timer === null) flush();
    },
    dispose() {
      disposed = true;
      clear();
    },
  };
}
