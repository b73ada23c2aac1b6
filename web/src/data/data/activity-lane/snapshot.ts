// The activity lane's saved copy in the page's local storage: reading it
// (older versions upgraded), bounding it, and writing it when the storage
// is full.
import { z } from '../lane-common/zod.ts';
import { timeOf } from '../lane-common/clock.ts';
import { isQuotaError, storageKeys, type LaneStorage } from '../lane-common/storage.ts';
import type { FeedEntry, ReadState } from './entries.ts';

export const ACTIVITY_SNAPSHOT_VERSION = 4;
export const ACTIVITY_SNAPSHOT_LIMIT = 400_000;
export const ACTIVITY_KEY_PREFIX = 'tarvels.activity-sync.';

export const activitySnapshotKey = (userId: string) => ACTIVITY_KEY_PREFIX + userId;

export interface ActivitySnapshot {
  schemaVersion: 4;
  watermark: string | null;
  rows: unknown[];
  readStates: unknown[];
}

const versioned = z.object({ schemaVersion: z.number().int() });
const current = z.object({
  schemaVersion: z.literal(4),
  watermark: z.string().nullable(),
  rows: z.array(z.unknown()),
  readStates: z.array(z.unknown()),
});
// Versions 1 to 3 held the same lists, the earliest without read states;
// each step forgets the watermark, so the upgraded lane runs a full sync.
const older = z.object({
  schemaVersion: z.union([z.literal(1), z.literal(2), z.literal(3)]),
  watermark: z.string().nullable().optional(),
  rows: z.array(z.unknown()).optional(),
  entries: z.array(z.unknown()).optional(),
  readStates: z.array(z.unknown()).optional(),
});

type Older = z.infer<typeof older>;

const UPGRADES: Record<1 | 2 | 3, (s: Older) => Older> = {
  1: (s) => ({ ...s, schemaVersion: 2, watermark: null, rows: s.rows ?? s.entries ?? [], readStates: s.readStates ?? [] }),
  2: (s) => ({ ...s, schemaVersion: 3, watermark: null, rows: s.rows ?? [], readStates: s.readStates ?? [] }),
  3: (s) => ({ ...s, schemaVersion: 4 as never, watermark: null, rows: s.rows ?? [], readStates: s.readStates ?? [] }),
};

export function readActivitySnapshot(text: string): ActivitySnapshot {
  const parsed: unknown = JSON.parse(text);
  const version = versioned.parse(parsed).schemaVersion;
  if (version === ACTIVITY_SNAPSHOT_VERSION) return current.parse(parsed) as ActivitySnapshot;
  let step = older.parse(parsed);
  while ((step.schemaVersion as number) !== ACTIVITY_SNAPSHOT_VERSION) step = UPGRADES[step.schemaVersion](step);
  return current.parse({ schemaVersion: 4, watermark: null, rows: step.rows ?? [], readStates: step.readStates ?? [] }) as ActivitySnapshot;
}

// The whole state when it fits; otherwise the newest entries with their
// read states while the text stays within the limit, and no watermark, so
// that the next start runs a full sync for the rest.
export function snapshotText(
  watermark: string | null,
  rows: FeedEntry[],
  readStates: Map<string, ReadState>,
  keyOf: (row: FeedEntry) => string,
  limit = ACTIVITY_SNAPSHOT_LIMIT,
): string {
  const whole = JSON.stringify({ schemaVersion: 4, watermark, rows, readStates: [...readStates.values()] });
  if (whole.length <= limit) return whole;
  const byNewest = [...rows].sort((a, b) => timeOf(b.lastUpdatedAt) - timeOf(a.lastUpdatedAt) || (a.sourceId < b.sourceId ? -1 : 1));
  const empty = JSON.stringify({ schemaVersion: 4, watermark: null, rows: [], readStates: [] });
  let length = empty.length;
  const keptRows: string[] = [];
  const keptStates: string[] = [];
  for (const row of byNewest) {
    const rowText = JSON.stringify(row);
    const state = readStates.get(keyOf(row));
    const stateText = state ? JSON.stringify(state) : null;
    const added = rowText.length + (keptRows.length > 0 ? 1 : 0) + (stateText ? stateText.length + (keptStates.length > 0 ? 1 : 0) : 0);
    if (length + added > limit) break;
    length += added;
    keptRows.push(rowText);
    if (stateText) keptStates.push(stateText);
  }
  return '{"schemaVersion":4,"watermark":null,"rows":[' + keptRows.join(',') + '],"readStates":[' + keptStates.join(',') + ']}';
}

// This user's other lane copies, which a full storage may give up for the
// activity snapshot. Only keys that belong to this user: workspace copies of
// other identities are left alone.
export function evictableKeys(storage: LaneStorage, userId: string, ownKey: string): string[] {
  const chatPrefix = 'tarvels.chat-sync.' + userId + '.';
  return storageKeys(storage).filter(
    (key) => key !== ownKey && (key.startsWith(chatPrefix) || (key.startsWith('tarvels.workspace-sync.') && key.endsWith('.' + userId))),
  );
}

function watermarkRank(storage: LaneStorage, key: string): number {
  try {
    const parsed = JSON.parse(storage.getItem(key) ?? '') as { watermark?: unknown };
    const t = timeOf(typeof parsed?.watermark === 'string' ? parsed.watermark : null);
    return Number.isFinite(t) ? t : Number.NEGATIVE_INFINITY;
  } catch {
    return Number.NaN;
  }
}

export function writeWithEviction(storage: LaneStorage, key: string, text: string, userId: string): void {
  try {
    storage.setItem(key, text);
    return;
  } catch (error) {
    if (!isQuotaError(error)) throw error;
    let last = error;
    // Unreadable copies first, then the one with the oldest watermark.
    const order = evictableKeys(storage, userId, key)
      .map((k) => ({ key: k, rank: watermarkRank(storage, k) }))
      .sort((a, b) => {
        const au = Number.isNaN(a.rank);
        const bu = Number.isNaN(b.rank);
        if (au !== bu) return au ? -1 : 1;
        if (!au && a.rank !== b.rank) return a.rank - b.rank;
        return a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
      });
    for (const { key: victim } of order) {
      storage.removeItem(victim);
      try {
        storage.setItem(key, text);
        return;
      } catch (retryError) {
        if (!isQuotaError(retryError)) throw retryError;
        last = retryError;
      }
    }
    throw last;
  }
}
