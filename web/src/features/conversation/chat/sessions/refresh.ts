// When an AI session card asks for its session again: every 5 minutes while
// idle; just after the session's active-until time while it works (5 minutes
// when that time is unknown); after failures, backing off from 30 seconds
// to 5 minutes; never sooner than 30 seconds.

export const IDLE_REFRESH_MS = 300_000;
export const MIN_REFRESH_MS = 30_000;
export const MAX_BACKOFF_MS = 300_000;

export interface SessionTiming {
  active: boolean;
  // Epoch milliseconds, when known.
  activeUntil: number | null;
}

export function nextRefreshDelay(session: SessionTiming, failuresInRow: number, now: number): number {
  let delay: number;
  if (failuresInRow > 0) delay = Math.min(MIN_REFRESH_MS * 2 ** (failuresInRow - 1), MAX_BACKOFF_MS);
  else if (!session.active) delay = IDLE_REFRESH_MS;
  else delay = session.activeUntil === null ? IDLE_REFRESH_MS : session.activeUntil + 1 - now;
  return Math.max(MIN_REFRESH_MS, delay);
}

const ACTIVE_STATUSES = new Set(['active', 'running', 'working', 'in_progress']);

// A session works while its status says so or its active-until time lies ahead.
export function sessionTiming(session: { status?: string | null; activeUntil?: string | null }, now: number): SessionTiming {
  const until = session.activeUntil ? Date.parse(session.activeUntil) : NaN;
  const activeUntil = Number.isFinite(until) ? until : null;
  const active = ACTIVE_STATUSES.has((session.status ?? '').toLowerCase()) || (activeUntil !== null && activeUntil > now);
  return { active, activeUntil };
}
