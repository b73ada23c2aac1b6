// Time and timers behind the window lanes, injected so tests drive them.
export type TimerHandle = unknown;

export interface LaneClock {
  now(): number;
  setTimeout(fn: () => void, ms: number): TimerHandle;
  clearTimeout(handle: TimerHandle): void;
  setInterval(fn: () => void, ms: number): TimerHandle;
  clearInterval(handle: TimerHandle): void;
  random(): number;
}

export const systemClock: LaneClock = {
  now: () => Date.now(),
  setTimeout: (fn, ms) => setTimeout(fn, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
  setInterval: (fn, ms) => setInterval(fn, ms),
  clearInterval: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
  random: () => Math.random(),
};

// Strict enough that a date-only text or a free-form date is refused: the
// lanes compare these as instants.
const ISO_TIME = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?(Z|[+-]\d{2}:?\d{2})$/;

export function isIsoTime(value: unknown): value is string {
  return typeof value === 'string' && ISO_TIME.test(value) && Number.isFinite(Date.parse(value));
}

export function timeOf(value: string | null | undefined): number {
  if (typeof value !== 'string') return Number.NaN;
  return isIsoTime(value) ? Date.parse(value) : Number.NaN;
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// A snapshot whose watermark is older than this describes a past the service
// may no longer answer changes for; the lane starts over instead.
export const SNAPSHOT_MAX_AGE_MS = 2_160_000_000;
