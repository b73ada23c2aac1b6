// A push subscription the page follows until it unmounts: one that ends or
// fails comes back after a wait (2 s, doubling to 30 s; a message resets it),
// so a meeting whose socket was replaced keeps receiving its updates.

export const FOLLOW_RETRY_BASE_MS = 2_000;
export const FOLLOW_RETRY_MAX_MS = 30_000;

export interface FollowSink {
  next(): void;
  // The subscription ended or failed; it is not used again.
  lost(): void;
}

export interface FollowTimers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const realTimers: FollowTimers = {
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export function follow(subscribe: (sink: FollowSink) => () => void, timers: FollowTimers = realTimers): () => void {
  let stopped = false;
  let delay = FOLLOW_RETRY_BASE_MS;
  let timer: unknown;
  let current: (() => void) | undefined;
  let run = 0;
  const start = () => {
    timer = undefined;
    const mine = ++run;
    let lost = false;
    const sink: FollowSink = {
      next: () => {
        if (mine === run) delay = FOLLOW_RETRY_BASE_MS;
      },
      lost: () => {
        if (lost || stopped || mine !== run) return;
        lost = true;
        const end = current;
        current = undefined;
        try {
          end?.();
        } catch {
          // A finished subscription has nothing left to release.
        }
        timer = timers.setTimeout(start, delay);
        delay = Math.min(delay * 2, FOLLOW_RETRY_MAX_MS);
      },
    };
    const end = subscribe(sink);
    // Lost while subscribing: its own end is already behind it.
    if (lost || stopped) {
      try {
        end();
      } catch {
        // nothing to release
      }
      return;
    }
    current = end;
  };
  start();
  return () => {
    stopped = true;
    if (timer !== undefined) timers.clearTimeout(timer);
    const end = current;
    current = undefined;
    end?.();
  };
}
