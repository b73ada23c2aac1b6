// Which sidebar rows exist, in which order they stand, and how many of them
// a limited list shows. Pure functions over the workspace sync snapshot's
// shapes, so the sidebar, the switcher and the activity list agree.
import type { CallToAction } from '@data/data/index.ts';
import type { WorkspaceSyncSidebarRow as SidebarRow } from '@data/data/index.ts';
// Code-unit order (the same on every machine and locale); times that do not
// parse sort as the oldest.
import { compareText as compareCodeUnits, timeOf } from '@data/data/index.ts';

const isTrue = (value: unknown) => value === true;

// Rows the viewer must not see even though the lane still holds them. The
// service marks these in the row's metadata.
export function isDroppedRow(row: Pick<SidebarRow, 'deletedAt' | 'metadata'>): boolean {
  if (row.deletedAt !== null && row.deletedAt !== undefined) return true;
  const m = row.metadata ?? {};
  if (isTrue(m.hidden) || isTrue(m.isHidden)) return true;
  if (isTrue(m.archived) || isTrue(m.isArchived) || (typeof m.archivedAt === 'string' && m.archivedAt !== '')) return true;
  if (isTrue(m.inaccessible) || m.viewerCanAccess === false) return true;
  return false;
}

// One row per kind and target: the higher version wins; on equal versions
// the later (or equally fresh, later-listed) copy wins. Dropping comes after
// the reduction, so a newer tombstone hides an older live copy.
export function reduceNavigationRows<R extends Pick<SidebarRow, 'kind' | 'targetId' | 'rowVersion' | 'sourceFreshnessAt' | 'deletedAt' | 'metadata'>>(
  rows: readonly R[],
): R[] {
  const best = new Map<string, R>();
  for (const row of rows) {
    const key = row.kind + ':' + row.targetId;
    const held = best.get(key);
    if (
      !held ||
      row.rowVersion > held.rowVersion ||
      (row.rowVersion === held.rowVersion && timeOf(row.sourceFreshnessAt) >= timeOf(held.sourceFreshnessAt))
    ) {
      best.set(key, row);
    }
  }
  return [...best.values()].filter((row) => !isDroppedRow(row));
}

export type AttentionItem = Pick<CallToAction, 'id' | 'lastOccurredAt'> & Partial<CallToAction>;

// Open attention items, one per id (the newest occurrence), newest first;
// ties by id in code-unit order. Items of another status are left out.
export function mergeAttentionItems<T extends AttentionItem>(items: readonly T[]): T[] {
  const byId = new Map<string, T>();
  for (const item of items) {
    if (item.status !== undefined && item.status !== 'open') continue;
    const held = byId.get(item.id);
    if (!held || timeOf(item.lastOccurredAt) > timeOf(held.lastOccurredAt)) byId.set(item.id, item);
  }
  return [...byId.values()].sort((a, b) => timeOf(b.lastOccurredAt) - timeOf(a.lastOccurredAt) || compareCodeUnits(a.id, b.id));
}

// The latest of the meaningful-activity time and the attention items'
// times; the rank time when there is neither.
export function attentionTimeOf(input: {
  meaningfulActivityAt?: string | null;
  attentionItems: readonly Pick<AttentionItem, 'lastOccurredAt'>[];
  rankAt: string;
}): string {
  let best: string | null = null;
  for (const candidate of [input.meaningfulActivityAt, ...input.attentionItems.map((i) => i.lastOccurredAt)]) {
    if (!candidate || Number.isNaN(Date.parse(candidate))) continue;
    if (best === null || timeOf(candidate) > timeOf(best)) best = candidate;
  }
  return best ?? input.rankAt;
}

export interface PriorityKey {
  targetId: string;
  hasAttention: boolean;
  attentionAt: string;
  rankAt: string;
}

// Rows with attention first; then newest first by attention time (rows with
// attention) or rank time (the others); ties by target id, descending.
export function comparePriority(a: PriorityKey, b: PriorityKey): number {
  if (a.hasAttention !== b.hasAttention) return a.hasAttention ? -1 : 1;
  const at = timeOf(a.hasAttention ? a.attentionAt : a.rankAt);
  const bt = timeOf(b.hasAttention ? b.attentionAt : b.rankAt);
  if (at !== bt) return bt - at;
  return compareCodeUnits(b.targetId, a.targetId);
}

export function priorityOrder<T extends PriorityKey>(rows: readonly T[]): T[] {
  return [...rows].sort(comparePriority);
}

// The first `limit` rows, then every later one that must not hide.
export function limitRows<T>(rows: readonly T[], limit: number, keep: (row: T) => boolean): T[] {
  const n = Math.max(0, Math.floor(limit));
  return rows.filter((row, index) => index < n || keep(row));
}

export const DEFAULT_HISTORY_VISIBLE_LIMIT = 30;

// The flat activity list's limit: the history's own limit (30 when not yet
// known) plus one for every tarvel that is unread or has attention.
export function flatListLimit(
  historyVisibleLimit: number | null | undefined,
  tarvels: readonly { unread: boolean; hasAttention: boolean }[],
): number {
  const base = typeof historyVisibleLimit === 'number' && Number.isFinite(historyVisibleLimit) && historyVisibleLimit >= 0 ? historyVisibleLimit : DEFAULT_HISTORY_VISIBLE_LIMIT;
  return base + tarvels.filter((t) => t.unread || t.hasAttention).length;
}
