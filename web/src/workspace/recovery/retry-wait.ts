// When a screen that failed for the connection tries again by itself. The
// counters are shared by every boundary of the page, so that several screens
// failing together back off as one instead of hammering the service each.

export const QUIET_RESET_MS = 120_000;
export const FIRST_WAIT_MS = 500;
export const BASE_WAIT_MS = 5_000;
export const MAX_WAIT_MS = 60_000;
// A retry that is this close to its time is not worth another wait.
export const RETRY_SLACK_MS = 250;
export const VISIBLE_DELAY_MS = 500;

export interface AutomaticRetries {
  count: number;
  lastAt: number | null;
}

export function automaticRetries(): AutomaticRetries {
  return { count: 0, lastAt: null };
}

// The wait before the next automatic retry; a long quiet spell starts the
// back-off again, so an error an hour later is not punished for old ones.
export function automaticRetryWait(retries: AutomaticRetries, now: number, retryAfterMs: number | null): number {
  if (retries.lastAt !== null && now - retries.lastAt > QUIET_RESET_MS) retries.count = 0;
  const wait = retries.count === 0 ? FIRST_WAIT_MS : Math.min(BASE_WAIT_MS * 2 ** (retries.count - 1), MAX_WAIT_MS);
  return Math.max(wait, retryAfterMs ?? 0);
}

export function mayRetryNow(input: { dueAt: number; now: number; visible: boolean; online: boolean }): boolean {
  return input.visible && input.online && input.dueAt - input.now <= RETRY_SLACK_MS;
}

export function noteAutomaticRetry(retries: AutomaticRetries, now: number): void {
  retries.count += 1;
  retries.lastAt = now;
}

// The page's own counters.
export const PAGE_RETRIES: AutomaticRetries = automaticRetries();
