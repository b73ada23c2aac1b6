// The directory's refresh schedule: one fetch at a time, starts at least
// 2 s apart, requests during a fetch folded into one follow-up, and only the
// newest request's answer for the current identity lands.
import { systemClock, type Clock } from '@data/desktop/index.ts';

export const DIRECTORY_MIN_GAP_MS = 2_000;

export const DIRECTORY_REFRESH_REASONS = {
  initial: 'initial',
  workspaceNewRetry: 'workspace-new-retry',
  retry: 'tarvels-directory-retry',
  memberTarvelsChanged: 'member-tarvels-changed',
  activitySyncChannel: 'activity-sync-channel',
  activitySyncCta: 'activity-sync-cta',
  calendarEventUpdated: 'calendar-event-updated',
  globalCreateMessage: 'global-create-message',
  subscriptionReconnect: 'desktop-sidebar-unread',
} as const;

export interface DirectoryRefreshOptions<T> {
  fetch: (reason: string) => Promise<T>;
  // The answer of the newest request for the current identity.
  onAnswer: (answer: T, reason: string) => void;
  onFailure: (error: unknown, reason: string) => void;
  // A fetch starts (loading).
  onStart?: (reason: string) => void;
  minGapMs?: number;
  clock?: Pick<Clock, 'now' | 'setTimeout' | 'clearTimeout'>;
}

export interface DirectoryRefreshScheduler {
  request(reason: string): void;
  // A new "<accountId>:<userId>": answers still on the way are dropped.
  setIdentity(identity: string): void;
  dispose(): void;
}

export function createDirectoryRefreshScheduler<T>(options: DirectoryRefreshOptions<T>): DirectoryRefreshScheduler {
  const clock = options.clock ?? systemClock;
  const gap = options.minGapMs ?? DIRECTORY_MIN_GAP_MS;
  let identity: string | null = null;
  let lastStartAt = Number.NEGATIVE_INFINITY;
  let inFlight = false;
  let pending: string | null = null;
  let timer: unknown;
  let requestSeq = 0;
  let disposed = false;

  const schedule = () => {
    if (disposed || inFlight || pending === null || timer !== undefined) return;
    const wait = lastStartAt + gap - clock.now();
    if (wait > 0) {
      timer = clock.setTimeout(() => {
        timer = undefined;
        schedule();
      }, wait);
      return;
    }
    const reason = pending;
    pending = null;
    start(reason);
  };

  const start = (reason: string) => {
    inFlight = true;
    lastStartAt = clock.now();
    const seq = requestSeq;
    const forIdentity = identity;
    const current = () => !disposed && seq === requestSeq && forIdentity === identity;
    options.onStart?.(reason);
    let answer: Promise<T>;
    try {
      answer = options.fetch(reason);
    } catch (error) {
      answer = Promise.reject(error);
    }
    answer
      .then(
        (value) => current() && options.onAnswer(value, reason),
        (error: unknown) => current() && options.onFailure(error, reason),
      )
      .finally(() => {
        inFlight = false;
        schedule();
      });
  };

  return {
    request(reason) {
      if (disposed) return;
      requestSeq += 1;
      pending = reason;
      schedule();
    },
    setIdentity(next) {
      if (next === identity) return;
      identity = next;
      // Whatever was asked for the old identity answers nobody now.
      requestSeq += 1;
    },
    dispose() {
      disposed = true;
      if (timer !== undefined) clock.clearTimeout(timer);
      timer = undefined;
      pending = null;
    },
  };
}
