// Test doubles for the window lanes: a clock whose time only moves when the
// test says so, and a local storage that can refuse writes.
import type { LaneClock } from './clock.ts';
import type { LaneStorage } from './storage.ts';

interface Timer {
  id: number;
  at: number;
  fn: () => void;
  every?: number;
}

export interface FakeClock extends LaneClock {
  advance(ms: number): Promise<void>;
  pending(): number;
  set(time: number): void;
}

export async function flushPromises(rounds = 10): Promise<void> {
  for (let i = 0; i < rounds; i += 1) await Promise.resolve();
}

export function createFakeClock(start = Date.parse('2026-12-01T12:00:00.000Z'), random = () => 0.5): FakeClock {
  let now = start;
  let nextId = 1;
  const timers = new Map<number, Timer>();
  const add = (fn: () => void, ms: number, every?: number) => {
    const id = nextId++;
    timers.set(id, { id, at: now + Math.max(0, ms), fn, every });
    return id;
  };
  return {
    now: () => now,
    random,
    setTimeout: (fn, ms) => add(fn, ms),
    clearTimeout: (handle) => void timers.delete(handle as number),
    setInterval: (fn, ms) => add(fn, ms, ms),
    clearInterval: (handle) => void timers.delete(handle as number),
    pending: () => timers.size,
    set(time) {
      now = time;
    },
    async advance(ms) {
      const end = now + ms;
      await flushPromises();
      for (;;) {
        const due = [...timers.values()].filter((t) => t.at <= end).sort((a, b) => a.at - b.at || a.id - b.id)[0];
        if (!due) break;
        now = Math.max(now, due.at);
        if (due.every !== undefined) due.at = now + due.every;
        else timers.delete(due.id);
        due.fn();
        await flushPromises();
      }
      now = end;
      await flushPromises();
    },
  };
}

export interface FakeStorage extends LaneStorage {
  readonly data: Map<string, string>;
  // Characters the storage holds at most; writes beyond it are refused as a
  // browser refuses them.
  capacity: number;
  failWith: unknown;
}

export function createFakeStorage(entries: Record<string, string> = {}): FakeStorage {
  const data = new Map(Object.entries(entries));
  const used = () => [...data.entries()].reduce((n, [k, v]) => n + k.length + v.length, 0);
  const storage: FakeStorage = {
    data,
    capacity: Number.POSITIVE_INFINITY,
    failWith: undefined,
    get length() {
      return data.size;
    },
    key: (index) => [...data.keys()][index] ?? null,
    getItem: (key) => data.get(key) ?? null,
    setItem(key, value) {
      if (storage.failWith !== undefined) throw storage.failWith;
      const previous = data.get(key);
      const after = used() - (previous === undefined ? 0 : key.length + previous.length) + key.length + value.length;
      if (after > storage.capacity) {
        const error = new Error('The quota has been exceeded.');
        error.name = 'QuotaExceededError';
        throw error;
      }
      data.set(key, value);
    },
    removeItem: (key) => void data.delete(key),
  };
  return storage;
}
