// How much one frame may ask of the host, and how big a message is.

export const BRIDGE_LIMITS = {
  maxCapabilityNameLength: 128,
  maxIdempotencyKeyLength: 128,
  maxRequestBytes: 262_144,
  maxResponseBytes: 2_097_152,
  maxPendingRequests: 100,
  maxSubscriptions: 50,
  defaultRequestTimeoutMs: 30_000,
  maxRequestTimeoutMs: 120_000,
} as const;

export const DEFAULT_HEARTBEAT_MS = 30_000;
export const GUEST_HEARTBEAT_MS = 10_000;
export const INVALIDATION_DEBOUNCE_MS = 100;

export function clampHeartbeat(ms: number | undefined): number {
  if (ms === undefined || !Number.isFinite(ms)) return DEFAULT_HEARTBEAT_MS;
  return Math.min(30_000, Math.max(1_000, Math.round(ms)));
}

export function clampRequestTimeout(ms: number | undefined): number {
  if (ms === undefined || !Number.isFinite(ms) || ms <= 0) return BRIDGE_LIMITS.defaultRequestTimeoutMs;
  return Math.min(BRIDGE_LIMITS.maxRequestTimeoutMs, Math.round(ms));
}

export type Measure = { kind: 'ok'; bytes: number } | { kind: 'too-large' } | { kind: 'invalid' };

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return false;
  const proto = Object.getPrototypeOf(value);
  return proto === Object.prototype || proto === null;
}

// The UTF-8 length of the string's JSON text, its quotes included.
function stringBytes(text: string): number {
  let bytes = 2;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c === 0x22 || c === 0x5c || c === 0x08 || c === 0x09 || c === 0x0a || c === 0x0c || c === 0x0d) bytes += 2;
    else if (c < 0x20) bytes += 6;
    else if (c < 0x80) bytes += 1;
    else if (c < 0x800) bytes += 2;
    else if (c >= 0xd800 && c <= 0xdbff) {
      const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
      if (next >= 0xdc00 && next <= 0xdfff) {
        bytes += 4;
        i++;
      } else bytes += 6; // a lone surrogate is written as an escape
    } else if (c >= 0xdc00 && c <= 0xdfff) bytes += 6;
    else bytes += 3;
  }
  return bytes;
}

function numberBytes(n: number): number {
  return String(n).length;
}

const EXIT = Symbol('exit');

// Walks a value as its JSON text would be written, without writing it: a
// frame can post a graph with shared parts whose text would be
// astronomically long, or a cycle, so the walk stops as soon as the count
// passes `max`, and anything that is not plain JSON (a cycle, a non-finite
// number, a date, a map, undefined) makes the value unmeasurable. The walk
// keeps its own stack, so deep nesting cannot exhaust the call stack.
// The service's answers may leave a field undefined, which their JSON text
// would simply omit: `skipUndefined` measures them that way.
export function measureJson(value: unknown, max: number, { skipUndefined = false } = {}): Measure {
  let bytes = 0;
  const open = new Set<object>();
  const stack: unknown[] = [value];
  while (stack.length > 0) {
    const item = stack.pop();
    if (item === EXIT) {
      open.delete(stack.pop() as object);
      continue;
    }
    if (item === null) bytes += 4;
    else if (typeof item === 'boolean') bytes += item ? 4 : 5;
    else if (typeof item === 'number') {
      if (!Number.isFinite(item)) return { kind: 'invalid' };
      bytes += numberBytes(item);
    } else if (typeof item === 'string') {
      if (item.length + bytes > max) return { kind: 'too-large' };
      bytes += stringBytes(item);
    } else if (Array.isArray(item)) {
      if (open.has(item)) return { kind: 'invalid' };
      if (Object.getPrototypeOf(item) !== Array.prototype) return { kind: 'invalid' };
      bytes += 2 + Math.max(0, item.length - 1);
      if (bytes > max) return { kind: 'too-large' };
      open.add(item);
      stack.push(item, EXIT);
      for (let i = item.length - 1; i >= 0; i--) {
        if (!(i in item)) return { kind: 'invalid' };
        stack.push(item[i]);
      }
    } else if (isPlainObject(item)) {
      if (open.has(item)) return { kind: 'invalid' };
      const keys = skipUndefined ? Object.keys(item).filter((key) => item[key] !== undefined) : Object.keys(item);
      bytes += 2 + Math.max(0, keys.length - 1);
      open.add(item);
      stack.push(item, EXIT);
      for (const key of keys) {
        if (key.length + bytes > max) return { kind: 'too-large' };
        bytes += stringBytes(key) + 1;
        stack.push(item[key]);
      }
    } else return { kind: 'invalid' };
    if (bytes > max) return { kind: 'too-large' };
  }
  return { kind: 'ok', bytes };
}
