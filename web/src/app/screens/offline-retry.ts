// The offline screen's retries: one at a time, at once, every 5 seconds and
// when the page comes back online; timer and online retries that would come
// sooner than 5 seconds after the previous one are skipped.
export const OFFLINE_RETRY_INTERVAL_MS = 5_000;

export interface RetryLoop {
  // The "Try now" button: at once, whatever the guard says, unless one runs.
  now(): void;
  stop(): void;
}

export function startRetryLoop(
  retry: () => Promise<void>,
  options: { now?: () => number; onRunning?: (running: boolean) => void; target?: EventTarget } = {},
): RetryLoop {
  const clock = options.now ?? Date.now;
  const target = options.target ?? window;
  let running = false;
  let last = -Infinity;
  let stopped = false;

  function run(guarded: boolean): void {
    if (stopped || running) return;
    if (guarded && clock() - last < OFFLINE_RETRY_INTERVAL_MS) return;
    running = true;
    last = clock();
    options.onRunning?.(true);
    void retry()
      .catch(() => {})
      .finally(() => {
        running = false;
        if (!stopped) options.onRunning?.(false);
      });
  }

  const online = () => run(false);
  const timer = setInterval(() => run(true), OFFLINE_RETRY_INTERVAL_MS);
  target.addEventListener('online', online);
  run(false);
  return {
    now: () => run(false),
    stop: () => {
      stopped = true;
      clearInterval(timer);
      target.removeEventListener('online', online);
    },
  };
}
