import { RateLimitedRequestError } from './errors.ts';

const MAX_BLOCK_MS = 120_000;
const MAX_WAIT_MS = 60_000;
const DEFAULT_RETRY_MS = 15_000;

export interface RateLimitGate {
  notifyRateLimited(ms: number): void;
  waitForClearance(operationName?: string): Promise<void>;
  remainingMs(): number;
}

export interface RateLimitGateClock {
  now?: () => number;
  sleep?: (ms: number) => Promise<void>;
  random?: () => number;
}

export const sleep = (ms: number): Promise<void> => new Promise((resolve) => setTimeout(resolve, ms));

// Ephemeral traffic that would only pile up behind a limit.
export function isEphemeralOperation(operationName: string | undefined): boolean {
  return operationName !== undefined && /typing|heartbeat|presence/i.test(operationName);
}

export function createRateLimitGate(clock: RateLimitGateClock = {}): RateLimitGate {
  const now = clock.now ?? Date.now;
  const wait = clock.sleep ?? sleep;
  const random = clock.random ?? Math.random;
  let limitedUntil = 0;
  const remainingMs = () => Math.max(0, limitedUntil - now());
  return {
    notifyRateLimited(ms) {
      const bounded = Math.min(Math.max(Number.isFinite(ms) ? ms : 0, 0), MAX_BLOCK_MS);
      limitedUntil = Math.max(limitedUntil, now() + bounded);
    },
    async waitForClearance(operationName) {
      const left = remainingMs();
      if (left <= 0) return;
      if (left > MAX_WAIT_MS || isEphemeralOperation(operationName)) {
        throw new RateLimitedRequestError(left, operationName);
      }
      await wait(left + Math.floor(random() * 750));
    },
    remainingMs,
  };
}

// The delay a 429 answer asks for: the body's numeric `retryAfter` first,
// then the "retry-after" header, both in seconds.
export function rateLimitRetryDelayMs(json: unknown, retryAfterHeader: string | null): number {
  let seconds: number | undefined;
  const fromBody = typeof json === 'object' && json !== null ? (json as { retryAfter?: unknown }).retryAfter : undefined;
  if (typeof fromBody === 'number' && Number.isFinite(fromBody)) {
    seconds = fromBody;
  } else if (retryAfterHeader !== null && retryAfterHeader.trim() !== '') {
    const parsed = Number(retryAfterHeader.trim());
    if (Number.isFinite(parsed)) seconds = parsed;
  }
  if (seconds === undefined || seconds <= 0) return DEFAULT_RETRY_MS;
  return Math.min(Math.ceil(seconds * 1000), MAX_BLOCK_MS);
}
