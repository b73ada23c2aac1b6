// The count of new AI sessions on a tarvel's "All activity" entry: sessions
// running that the member has not seen, and those that finished since.
// The record lives in the browser's storage, so it outlasts the page.

export interface SeenRecord {
  seen: string[];
  running: string[];
  finished: string[];
}

export const seenKey = (tarvelId: string): string => 'tarvels:activity-seen:v2:' + tarvelId;
export const olderSeenKey = (tarvelId: string): string => 'tarvels:activity-seen-sessions:' + tarvelId;

const FINISHED_KEPT = 50;

const ids = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);

function parse(text: string | null): unknown {
  if (text === null) return null;
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

// The stored record; the older key held only the seen list.
export function readSeen(storage: Pick<Storage, 'getItem'>, tarvelId: string): SeenRecord {
  const current = parse(storage.getItem(seenKey(tarvelId)));
  if (current && typeof current === 'object') {
    const r = current as Record<string, unknown>;
    return { seen: ids(r.seen), running: ids(r.running), finished: ids(r.finished) };
  }
  const older = parse(storage.getItem(olderSeenKey(tarvelId)));
  const seen = Array.isArray(older) ? ids(older) : older && typeof older === 'object' ? ids((older as Record<string, unknown>).seen) : [];
  return { seen, running: [], finished: [] };
}

const same = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((v, i) => v === b[i]);
export const sameRecord = (a: SeenRecord, b: SeenRecord): boolean => same(a.seen, b.seen) && same(a.running, b.running) && same(a.finished, b.finished);

// The record after the running list has loaded. While the activity page is
// open every running session counts as seen and none as newly finished.
export function nextSeen(record: SeenRecord, running: readonly string[], activityOpen: boolean): SeenRecord {
  const now = new Set(running);
  if (activityOpen) return { seen: [...running], running: [...running], finished: [] };
  const stopped = record.running.filter((id) => !now.has(id));
  const finished = [...record.finished.filter((id) => !stopped.includes(id)), ...stopped].filter((id) => !now.has(id)).slice(-FINISHED_KEPT);
  return { seen: record.seen.filter((id) => now.has(id)), running: [...running], finished };
}

export function newSessionCount(record: SeenRecord, running: readonly string[], activityOpen: boolean): number {
  if (activityOpen) return 0;
  const now = new Set(running);
  const seen = new Set(record.seen);
  return running.filter((id) => !seen.has(id)).length + record.finished.filter((id) => !now.has(id)).length;
}

export const allActivityLabel = (n: number): string => (n > 0 ? `All activity, ${n} new AI ${n === 1 ? 'session' : 'sessions'}` : 'All activity');

// Reads the record, moves it on for the loaded running list, writes it when
// it changed, and answers the count.
export function updateSeen(storage: Pick<Storage, 'getItem' | 'setItem'>, tarvelId: string, running: readonly string[], activityOpen: boolean): number {
  const before = readSeen(storage, tarvelId);
  const after = nextSeen(before, running, activityOpen);
  if (!sameRecord(before, after) || storage.getItem(seenKey(tarvelId)) === null) {
    try {
      storage.setItem(seenKey(tarvelId), JSON.stringify(after));
    } catch {
      // A full or refused storage only loses the count's memory.
    }
  }
  return newSessionCount(after, running, activityOpen);
}

