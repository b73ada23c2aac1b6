// Jittered exponential backoff shared by the subscription client and its
// orchestrator, so a dropped network never makes every window retry at once.
export interface BackoffConfig {
  initialDelayMs: number;
  maxDelayMs: number;
  multiplier: number;
  jitterFactor: number;
  maxAttempts: number;
}

export const DEFAULT_BACKOFF: BackoffConfig = {
  initialDelayMs: 1_000,
  maxDelayMs: 30_000,
  multiplier: 2,
  jitterFactor: 0.3,
  maxAttempts: Number.POSITIVE_INFINITY,
};

export const DESKTOP_BACKOFF: BackoffConfig = {
  initialDelayMs: 2_000,
  maxDelayMs: 60_000,
  multiplier: 2,
  jitterFactor: 0.4,
  maxAttempts: Number.POSITIVE_INFINITY,
};

export interface Backoff {
  readonly attempts: number;
  nextDelay(): number;
  recordFailure(): void;
  reset(): void;
  shouldRetry(): boolean;
}

export function createBackoff(config: Partial<BackoffConfig> = {}, random: () => number = Math.random): Backoff {
  const c = { ...DEFAULT_BACKOFF, ...config };
  let attempts = 0;
  return {
    get attempts() {
      return attempts;
    },
    nextDelay() {
      const base = Math.min(c.initialDelayMs * c.multiplier ** attempts, c.maxDelayMs);
      return Math.floor(base + base * c.jitterFactor * random());
    },
    recordFailure() {
      attempts += 1;
    },
    reset() {
      attempts = 0;
    },
    shouldRetry() {
      return attempts < c.maxAttempts;
    },
  };
}
