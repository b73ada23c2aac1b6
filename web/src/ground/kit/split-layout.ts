// The list-and-detail split's sizes and their stored record.
export const SPLIT_RECORD_VERSION = 1;
export const SPLIT_LIST_DEFAULT = 32;
export const SPLIT_LIST_MIN = 22;
export const SPLIT_LIST_MAX = 46;
export const SPLIT_DETAIL_MIN = 42;

export interface SplitRecord {
  version: 1;
  listSize: number;
  detailSize: number;
}

export interface SplitLimits {
  listMin: number;
  listMax: number;
  detailMin: number;
}

export const DEFAULT_SPLIT_LIMITS: SplitLimits = { listMin: SPLIT_LIST_MIN, listMax: SPLIT_LIST_MAX, detailMin: SPLIT_DETAIL_MIN };

// The list may never take so much that the detail falls under its minimum;
// when the limits contradict each other the ceiling wins.
export function clampListSize(size: number, limits: SplitLimits = DEFAULT_SPLIT_LIMITS): number {
  const ceiling = Math.min(limits.listMax, 100 - limits.detailMin);
  const floor = Math.min(limits.listMin, ceiling);
  return Math.min(ceiling, Math.max(floor, size));
}

// The stored list size, or null when the record is absent, of another
// version or unreadable.
export function parseSplitRecord(text: string | null | undefined): SplitRecord | null {
  if (!text) return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (typeof value !== 'object' || value === null) return null;
  const v = value as Record<string, unknown>;
  if (v.version !== SPLIT_RECORD_VERSION) return null;
  if (typeof v.listSize !== 'number' || !Number.isFinite(v.listSize)) return null;
  const detailSize = typeof v.detailSize === 'number' && Number.isFinite(v.detailSize) ? v.detailSize : 100 - v.listSize;
  return { version: 1, listSize: v.listSize, detailSize };
}

export function initialListSize(text: string | null | undefined, limits: SplitLimits = DEFAULT_SPLIT_LIMITS, fallback = SPLIT_LIST_DEFAULT): number {
  const record = parseSplitRecord(text);
  return clampListSize(record ? record.listSize : fallback, limits);
}

export function splitRecordOf(listSize: number): SplitRecord {
  return { version: 1, listSize, detailSize: 100 - listSize };
}

// The writer of a page's split: the first layout the panels report is the
// stored one being applied and is not written back; every later one is.
export function splitRecorder(write: (text: string) => void, limits: SplitLimits = DEFAULT_SPLIT_LIMITS): (listSize: number) => void {
  let applied = false;
  return (listSize) => {
    if (!Number.isFinite(listSize)) return;
    if (!applied) {
      applied = true;
      return;
    }
    write(JSON.stringify(splitRecordOf(clampListSize(listSize, limits))));
  };
}
