// The window's warm chat cache: what a chat or thread view last showed, so
// that opening it again paints at once while the network catches up. Memory
// only; these are the pure rules, the provider wires them to React.

export const WARM_MESSAGES_PER_SNAPSHOT = 50;
export const WARM_REPLIES_PER_THREAD = 50;
export const MAX_WARM_SNAPSHOTS = 250;
export const MAX_WARM_THREAD_SNAPSHOTS = 50;
export const WARM_SNAPSHOT_MAX_AGE_MS = 300_000;
export const DEFAULT_WARM_VIEW = 'default';

export type WarmTime = string | number;

export interface TarvelWarmSnapshot<Message = unknown> {
  tarvelId: string;
  view?: string | null;
  messages: Message[];
  fetchedAt: WarmTime;
  staleAt: WarmTime | null;
  [extra: string]: unknown;
}

export interface TarvelWarmThreadSnapshot<Reply = unknown> {
  tarvelId: string;
  rootMessageId: string;
  replies: Reply[];
  fetchedAt: WarmTime;
  staleAt: WarmTime | null;
  [extra: string]: unknown;
}

export interface WarmCacheState {
  snapshots: Record<string, TarvelWarmSnapshot>;
  threadSnapshots: Record<string, TarvelWarmThreadSnapshot>;
}

export interface SerializedWarmCache {
  snapshots: TarvelWarmSnapshot[];
  threadSnapshots: TarvelWarmThreadSnapshot[];
}

export const EMPTY_WARM_CACHE: WarmCacheState = { snapshots: {}, threadSnapshots: {} };

export function warmSnapshotKey(tarvelId: string, view?: string | null): string {
  return tarvelId + ':' + (view || DEFAULT_WARM_VIEW);
}

export function warmThreadKey(tarvelId: string, rootMessageId: string): string {
  return tarvelId + ':' + rootMessageId;
}

function parseTime(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const parsed = Date.parse(value);
  return Number.isNaN(parsed) ? null : parsed;
}

// A snapshot the view may show but must refresh: unreadable or five minutes
// old, or marked stale after it was fetched.
export function isWarmSnapshotStale(snapshot: { fetchedAt: unknown; staleAt?: unknown }, now: number = Date.now()): boolean {
  const fetchedAt = parseTime(snapshot.fetchedAt);
  if (fetchedAt === null || now - fetchedAt >= WARM_SNAPSHOT_MAX_AGE_MS) return true;
  if (snapshot.staleAt === null || snapshot.staleAt === undefined) return false;
  const staleAt = parseTime(snapshot.staleAt);
  return staleAt === null || staleAt > fetchedAt;
}

function lastOf<T>(items: readonly T[] | undefined, count: number): T[] {
  if (!Array.isArray(items)) return [];
  return items.length > count ? items.slice(items.length - count) : items.slice();
}

// Keeps the most recently fetched entries; an unreadable fetch time counts
// as the oldest.
function keepNewest<T extends { fetchedAt: WarmTime }>(entries: Record<string, T>, max: number): Record<string, T> {
  const keys = Object.keys(entries);
  if (keys.length <= max) return entries;
  const ranked = keys
    .map((key, index) => ({ key, index, at: parseTime(entries[key].fetchedAt) ?? Number.NEGATIVE_INFINITY }))
    .sort((a, b) => b.at - a.at || b.index - a.index)
    .slice(0, max);
  const kept: Record<string, T> = {};
  for (const { key } of ranked) kept[key] = entries[key];
  return kept;
}

function normalSnapshot(snapshot: TarvelWarmSnapshot): TarvelWarmSnapshot {
  return { ...snapshot, messages: lastOf(snapshot.messages, WARM_MESSAGES_PER_SNAPSHOT), staleAt: snapshot.staleAt ?? null };
}

function normalThread(snapshot: TarvelWarmThreadSnapshot): TarvelWarmThreadSnapshot {
  return { ...snapshot, replies: lastOf(snapshot.replies, WARM_REPLIES_PER_THREAD), staleAt: snapshot.staleAt ?? null };
}

export function upsertWarmSnapshot(state: WarmCacheState, snapshot: TarvelWarmSnapshot): WarmCacheState {
  const snapshots = { ...state.snapshots, [warmSnapshotKey(snapshot.tarvelId, snapshot.view)]: normalSnapshot(snapshot) };
  return { ...state, snapshots: keepNewest(snapshots, MAX_WARM_SNAPSHOTS) };
}

export function upsertWarmThreadSnapshot(state: WarmCacheState, snapshot: TarvelWarmThreadSnapshot): WarmCacheState {
  const threadSnapshots = {
    ...state.threadSnapshots,
    [warmThreadKey(snapshot.tarvelId, snapshot.rootMessageId)]: normalThread(snapshot),
  };
  return { ...state, threadSnapshots: keepNewest(threadSnapshots, MAX_WARM_THREAD_SNAPSHOTS) };
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function entriesOf(value: unknown): unknown[] {
  if (Array.isArray(value)) return value;
  return isObject(value) ? Object.values(value) : [];
}

// Serialized data comes from elsewhere in the page (another view, a test):
// entries without their identifying fields are skipped.
export function hydrateWarmCache(state: WarmCacheState, data: unknown, mode: 'merge' | 'replace' = 'replace'): WarmCacheState {
  let next: WarmCacheState = mode === 'merge' ? state : EMPTY_WARM_CACHE;
  if (!isObject(data)) return next;
  for (const entry of entriesOf(data.snapshots)) {
    if (isObject(entry) && typeof entry.tarvelId === 'string' && Array.isArray(entry.messages)) {
      next = upsertWarmSnapshot(next, entry as TarvelWarmSnapshot);
    }
  }
  for (const entry of entriesOf(data.threadSnapshots)) {
    if (isObject(entry) && typeof entry.tarvelId === 'string' && typeof entry.rootMessageId === 'string' && Array.isArray(entry.replies)) {
      next = upsertWarmThreadSnapshot(next, entry as TarvelWarmThreadSnapshot);
    }
  }
  return next;
}

export function serializeWarmCache(state: WarmCacheState): SerializedWarmCache {
  return { snapshots: Object.values(state.snapshots), threadSnapshots: Object.values(state.threadSnapshots) };
}

export function dropWarmTarvel(state: WarmCacheState, tarvelId: string): WarmCacheState {
  const keep = <T extends { tarvelId: string }>(entries: Record<string, T>) =>
    Object.fromEntries(Object.entries(entries).filter(([, entry]) => entry.tarvelId !== tarvelId));
  return { snapshots: keep(state.snapshots), threadSnapshots: keep(state.threadSnapshots) };
}

function isoOf(at: WarmTime | undefined): WarmTime {
  return at ?? new Date().toISOString();
}

export function markWarmSnapshotStale(state: WarmCacheState, tarvelId: string, at?: WarmTime, view?: string | null): WarmCacheState {
  const key = warmSnapshotKey(tarvelId, view);
  const entry = state.snapshots[key];
  if (!entry) return state;
  return { ...state, snapshots: { ...state.snapshots, [key]: { ...entry, staleAt: isoOf(at) } } };
}

export function markAllWarmSnapshotsStale(state: WarmCacheState, at?: WarmTime): WarmCacheState {
  const staleAt = isoOf(at);
  const mark = <T extends { staleAt: WarmTime | null }>(entries: Record<string, T>) =>
    Object.fromEntries(Object.entries(entries).map(([key, entry]) => [key, { ...entry, staleAt }]));
  return { snapshots: mark(state.snapshots), threadSnapshots: mark(state.threadSnapshots) };
}
