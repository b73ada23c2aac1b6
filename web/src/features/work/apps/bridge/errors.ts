// The errors the host answers a frame with, and how transport failures
// become them.
import { TransportFailure, type BridgeError, type BridgeClock, type Json } from './types.ts';

export const ERRORS = {
  duplicate: { code: 'DUPLICATE_REQUEST', message: 'This bridge request ID is already active' },
  busy: { code: 'BRIDGE_BUSY', message: 'Too many bridge requests' },
  busySubscriptions: { code: 'BRIDGE_BUSY', message: 'Too many bridge subscriptions' },
  responseTooLarge: { code: 'PAYLOAD_TOO_LARGE', message: 'The bridge response exceeds the size limit' },
  frameTooLarge: { code: 'PAYLOAD_TOO_LARGE', message: 'The subscription frame exceeds the size limit' },
  requestTooLarge: { code: 'PAYLOAD_TOO_LARGE', message: 'The bridge request exceeds the size limit' },
  runtimeOperation: { code: 'INVALID_OPERATION', message: 'Runtime requests are handled by the sandbox host' },
  invalidRequest: { code: 'INVALID_REQUEST', message: 'The bridge request is malformed' },
  timedOut: { code: 'REQUEST_TIMEOUT', message: 'The bridge request timed out' },
  cancelled: { code: 'REQUEST_CANCELLED', message: 'The bridge request was cancelled' },
  network: { code: 'NETWORK_ERROR', message: 'Tarvels could not be reached. The connection was interrupted.' },
  rateLimited: { code: 'RATE_LIMITED', message: 'Tarvels is busy. Try again in a moment.' },
  staleInteraction: { code: 'USER_INTERACTION_REQUIRED', message: 'This command must follow a recent user interaction' },
  reusedInteraction: { code: 'USER_INTERACTION_REQUIRED', message: 'This action must follow a fresh trusted interaction' },
  confirmationCancelled: { code: 'COMMAND_CONFIRMATION_CANCELLED', message: 'The app action was declined' },
  confirmationExhausted: { code: 'COMMAND_CONFIRMATION_EXHAUSTED', message: 'This app action was already confirmed once while the app is open' },
  hostFailure: { code: 'HOST_ERROR', message: 'The app host could not complete the request' },
} as const satisfies Record<string, BridgeError>;

export function serviceUnavailable(status: number | null): BridgeError {
  return { code: 'SERVICE_UNAVAILABLE', message: `Tarvels is temporarily unavailable (HTTP ${status ?? 0}).` };
}

export function notGranted(name: string): BridgeError {
  return { code: 'CAPABILITY_NOT_GRANTED', message: `The app is not granted ${name}` };
}

export function notWatchable(name: string): BridgeError {
  return { code: 'CAPABILITY_NOT_WATCHABLE', message: `The capability ${name} does not support live data` };
}

export function notSubscribable(name: string): BridgeError {
  return { code: 'CAPABILITY_NOT_SUBSCRIBABLE', message: `The capability ${name} does not deliver live events` };
}

export function contextRequired(operation: string): BridgeError {
  return { code: 'CAPABILITY_NOT_GRANTED', message: `${operation} needs runtime.context in the App manifest's capabilities` };
}

export function unavailable(operation: string): BridgeError {
  return { code: 'INVALID_OPERATION', message: `${operation} is not available in this view` };
}

// Codes that withdraw one capability's (or the viewer's) authority: a
// watch that meets one stops for good instead of retrying.
export function isAuthorisationCode(code: string): boolean {
  return (
    code.endsWith('_DENIED') ||
    code === 'CAPABILITY_REVOKED' ||
    code === 'SOURCE_ACCESS_REVOKED' ||
    code === 'UNAUTHORIZED' ||
    code === 'BRIDGE_AUTHORIZATION_INVALID' ||
    code.startsWith('PUBLICATION_') ||
    code.startsWith('GUEST_SESSION_') ||
    code.startsWith('APP_GUEST_SESSION_')
  );
}

// Codes that withdraw the App itself from this view: all bridge work ends.
export const REVOCATION_CODES: ReadonlySet<string> = new Set(['APP_ACCESS_REVOKED', 'APP_REVOKED', 'PUBLICATION_REVOKED', 'BRIDGE_SESSION_REVOKED']);

export function isRevocationCode(code: string): boolean {
  return REVOCATION_CODES.has(code);
}

export function isRetryable(failure: unknown): boolean {
  if (!(failure instanceof TransportFailure)) return false;
  if (failure.kind === 'network') return true;
  return failure.status === 429 || failure.status === 502 || failure.status === 503 || failure.status === 504;
}

export function failureError(failure: unknown): BridgeError {
  if (failure instanceof TransportFailure) {
    if (failure.kind === 'network') return ERRORS.network;
    if (failure.status === 429) return ERRORS.rateLimited;
    return serviceUnavailable(failure.status);
  }
  return ERRORS.hostFailure;
}

export const RETRY_DELAYS_MS = [500, 2_000] as const;
export const RETRY_JITTER_MS = 200;

export class Aborted extends Error {}

function sleep(clock: BridgeClock, ms: number, signal: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    if (signal.aborted) return reject(new Aborted('aborted'));
    const handle = clock.setTimeout(() => {
      signal.removeEventListener('abort', stop);
      resolve();
    }, ms);
    const stop = () => {
      clock.clearTimeout(handle);
      reject(new Aborted('aborted'));
    };
    signal.addEventListener('abort', stop, { once: true });
  });
}

// Runs `attempt`, trying again after the network or a busy service failed
// it; answers the last failure mapped to a bridge error. An abort ends the
// waiting with `Aborted`.
export async function withRetries<T>(
  attempt: () => Promise<{ ok: true; result: T } | { ok: false; error: BridgeError }>,
  clock: BridgeClock,
  random: () => number,
  signal: AbortSignal,
): Promise<{ ok: true; result: T } | { ok: false; error: BridgeError }> {
  for (let tries = 0; ; tries++) {
    try {
      return await attempt();
    } catch (failure) {
      if (signal.aborted) throw new Aborted('aborted');
      const delay = RETRY_DELAYS_MS[tries];
      if (delay === undefined || !isRetryable(failure)) return { ok: false, error: failureError(failure) };
      await sleep(clock, delay + Math.floor(Math.max(0, Math.min(1, random())) * RETRY_JITTER_MS), signal);
    }
  }
}

// A service answer's error, kept to the fields a frame may see.
export function cleanError(error: unknown): BridgeError {
  if (error && typeof error === 'object') {
    const { code, message, details } = error as { code?: unknown; message?: unknown; details?: unknown };
    if (typeof code === 'string' && typeof message === 'string') {
      return details === undefined || details === null ? { code, message } : { code, message, details: details as Json };
    }
  }
  return ERRORS.hostFailure;
}
