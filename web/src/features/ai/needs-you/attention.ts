// Open requests of the activity lane (its rows of type "cta") read as
// attention items; an item the popover cannot place is dropped.
import type { ActivityFeedItem } from '@data/data/index.ts';
import { innerPayload, isObject, nonEmpty, text } from '@data/data/index.ts';
import type { AttentionItem } from './types.ts';

const DECISION_KINDS = new Set(['decision', 'question_decision', 'question']);
const STATUSES = new Set(['open', 'acknowledged', 'resolved', 'superseded']);

function isoOr(value: unknown, now: string): string {
  if (typeof value !== 'string') return now;
  const ms = Date.parse(value);
  return Number.isNaN(ms) ? now : new Date(ms).toISOString();
}

// `tarvelName` supplies a name for items whose payload carries none.
export function attentionItemOf(feed: ActivityFeedItem, now: Date, tarvelName?: (tarvelId: string) => string | null): AttentionItem | null {
  const entry = feed.row;
  if (entry.activityType !== 'cta' || entry.deletedAt) return null;
  const p = { ...entry.payload, ...(innerPayload(entry.payload) ?? {}) };
  const kindText = (text(p.kind) ?? '').toLowerCase();
  if (kindText === 'fyi') return null;
  const t = isObject(p.tarvel) ? p.tarvel : {};
  const tarvelId = nonEmpty(t.id) ?? entry.tarvelId;
  const name = nonEmpty(t.name) ?? (tarvelId && tarvelName ? tarvelName(tarvelId) : null);
  const e = isObject(p.entity) ? p.entity : {};
  const artifactId = nonEmpty(e.artifactId) ?? nonEmpty(p.targetId);
  const a = isObject(p.actor) ? p.actor : {};
  if (!entry.sourceId || !tarvelId || !name || !artifactId) return null;
  const at = now.toISOString();
  const status = (text(p.status) ?? '').toLowerCase();
  return {
    id: entry.sourceId,
    kind: DECISION_KINDS.has(kindText) ? 'decision' : 'review',
    status: (STATUSES.has(status) ? status : 'open') as AttentionItem['status'],
    sourceType: text(p.sourceType) ?? text(p.targetKind),
    sourceId: text(p.sourceId) ?? text(p.targetId),
    sourceMessageId: text(p.sourceMessageId),
    sourceKey: text(p.sourceKey),
    reason: nonEmpty(p.reason),
    blocking: p.blocking === true,
    unread: feed.unread,
    lastOccurredAt: isoOr(p.lastOccurredAt ?? entry.lastSignalAt ?? entry.lastUpdatedAt, at),
    createdAt: isoOr(p.createdAt, at),
    updatedAt: isoOr(entry.lastUpdatedAt, at),
    tarvel: {
      id: tarvelId,
      name,
      color: text(t.color),
      icon: text(t.icon),
      visibility: t.visibility === 'private' ? 'private' : 'account',
      iconReaction: text(t.iconReaction),
    },
    entity: { artifactType: text(e.artifactType), artifactId, title: nonEmpty(e.title) },
    actor: { userId: text(a.userId), displayName: nonEmpty(a.displayName) ?? 'Someone', handle: text(a.handle), avatarUrl: text(a.avatarUrl) },
  };
}

// The attention feed: open requests that are unread or blocking (or all of
// them), newest update first.
export function attentionFeedOf(feed: readonly ActivityFeedItem[], options: { includeRead?: boolean } = {}): ActivityFeedItem[] {
  return feed
    .filter((f) => f.row.activityType === 'cta' && !f.row.deletedAt)
    .filter((f) => options.includeRead || f.unread || (f.row.payload.blocking === true || innerPayload(f.row.payload)?.blocking === true))
    .sort((a, b) => Date.parse(b.row.lastUpdatedAt) - Date.parse(a.row.lastUpdatedAt));
}

export const MARK_READ_BATCH = 500;

export function batchesOf<T>(ids: readonly T[], size = MARK_READ_BATCH): T[][] {
  const out: T[][] = [];
  for (let i = 0; i < ids.length; i += size) out.push(ids.slice(i, i + size));
  return out;
}
