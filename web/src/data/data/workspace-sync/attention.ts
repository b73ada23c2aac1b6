// Attention per target, combined from the activity feed: unread state,
// unread sources and calls to action of a tarvel, thread, workstream, user
// or artifact.
import type { ActivityFeedItem, JsonObject } from './inputs.ts';
import type { ArtifactOwnershipRecord, AttentionRecord, AttentionTargetKind, CallToAction, CtaActor, ThreadRecord, UnreadSource } from './types.ts';
import { attentionKey } from './types.ts';
import { compareText, finite, innerPayload, isObject, laterTime, nonEmpty, text, timeOf } from './values.ts';

const ARTIFACT_KINDS = new Set([
  'artifact', 'document', 'plan', 'datatable', 'app', 'todo_list', 'todolist', 'artifact_thread', 'meeting_transcript',
  'function', 'skill', 'adapter', 'calendar_event', 'web_search', 'research',
]);
const THREAD_KINDS = new Set(['tarvel', 'tarvel_thread', 'thread']);
const UNREAD_SOURCE_TYPES = new Set(['channel', 'thread', 'workstream', 'artifact', 'meeting_transcript', 'calendar_event']);
const DECISION_KINDS = new Set(['decision', 'question', 'question_decision']);
const CTA_STATUSES = new Set(['acknowledged', 'resolved', 'superseded']);

function kindOf(name: string): AttentionTargetKind | null {
  if (THREAD_KINDS.has(name)) return 'thread';
  if (name === 'workstream' || name === 'user') return name;
  if (ARTIFACT_KINDS.has(name)) return 'artifact';
  return null;
}

export interface AttentionContext {
  threadsById: ReadonlyMap<string, ThreadRecord>;
  ownershipByArtifactId: ReadonlyMap<string, ArtifactOwnershipRecord>;
  revoked: ReadonlySet<string>;
}

interface Target {
  kind: AttentionTargetKind;
  id: string;
  tarvelId: string | null;
  placed: string[];
}

function targetOf(item: ActivityFeedItem, merged: JsonObject, context: AttentionContext): Target | null {
  const entry = item.row;
  const type = entry.activityType;
  let kind: AttentionTargetKind | null;
  if (type === 'channel') kind = 'tarvel';
  else if (type === 'thread') kind = 'thread';
  else {
    const given = text(merged.targetKind);
    kind = given !== null ? kindOf(given) : type === 'cta' ? null : kindOf(type);
  }
  if (kind === null) return null;
  const payloadTarvel = isObject(merged.tarvel) ? nonEmpty(merged.tarvel.id) : null;
  let id: string;
  if (kind === 'tarvel') id = entry.tarvelId ?? payloadTarvel ?? nonEmpty(merged.targetId) ?? entry.sourceId;
  else if (kind === 'thread') id = nonEmpty(merged.targetRootMessageId) ?? nonEmpty(merged.targetId) ?? entry.sourceId;
  else if (kind === 'artifact') {
    const entity = isObject(merged.entity) ? nonEmpty(merged.entity.artifactId) : null;
    id = entity ?? nonEmpty(merged.artifactId) ?? nonEmpty(merged.targetId) ?? entry.sourceId;
  } else id = nonEmpty(merged.targetId) ?? entry.sourceId;
  let tarvelId = entry.tarvelId ?? payloadTarvel;
  if (tarvelId === null) {
    if (kind === 'tarvel') tarvelId = id;
    else if (kind === 'thread') tarvelId = context.threadsById.get(id)?.tarvelId ?? null;
    else if (kind === 'artifact') tarvelId = context.ownershipByArtifactId.get(id)?.tarvelId ?? null;
  }
  const placed =
    kind === 'thread' && Array.isArray(merged.placedTarvelIds)
      ? merged.placedTarvelIds.filter((t): t is string => typeof t === 'string' && t !== '' && t !== tarvelId && !context.revoked.has(t))
      : [];
  if (tarvelId !== null && context.revoked.has(tarvelId) && placed.length === 0) return null;
  return { kind, id, tarvelId, placed };
}

function ctaActor(value: unknown): CtaActor | null {
  if (!isObject(value)) return null;
  return {
    id: nonEmpty(value.id) ?? nonEmpty(value.userId),
    displayName: text(value.displayName),
    handle: text(value.handle),
    avatarUrl: text(value.avatarUrl),
  };
}

interface Builder {
  target: Target;
  placed: Set<string>;
  unread: boolean;
  unreadCount: number;
  sources: Map<string, UnreadSource>;
  lastRead: string | null;
  ctas: CallToAction[];
  meaningfulActivityAt: string | null;
  sourceFreshnessAt: string | null;
  version: number;
}

export function buildAttention(feed: readonly ActivityFeedItem[], context: AttentionContext): Map<string, AttentionRecord> {
  const builders = new Map<string, Builder>();
  for (const item of feed) {
    const entry = item.row;
    const payload = entry.payload;
    if (payload.type === 'artifact_brief_activity') continue;
    const merged: JsonObject = { ...payload, ...(innerPayload(payload) ?? {}) };
    const target = targetOf(item, merged, context);
    if (!target) continue;
    const key = attentionKey(target.kind, target.id);
    let b = builders.get(key);
    if (!b) {
      b = {
        target,
        placed: new Set(),
        unread: false,
        unreadCount: 0,
        sources: new Map(),
        lastRead: null,
        ctas: [],
        meaningfulActivityAt: null,
        sourceFreshnessAt: null,
        version: Number.NEGATIVE_INFINITY,
      };
      builders.set(key, b);
    }
    if (b.target.tarvelId === null && target.tarvelId !== null) b.target = { ...b.target, tarvelId: target.tarvelId };
    for (const t of target.placed) b.placed.add(t);
    b.meaningfulActivityAt = laterTime(laterTime(b.meaningfulActivityAt, entry.lastSignalAt), entry.lastUpdatedAt);
    b.sourceFreshnessAt = laterTime(b.sourceFreshnessAt, entry.updatedAt);
    b.version = Math.max(b.version, finite(entry.rowVersion) ?? 0);
    const addSource = (activityType: string) => {
      b.sources.set(activityType + ':' + entry.sourceId, { sourceId: entry.sourceId, activityType });
    };
    if (entry.activityType === 'cta') {
      if (merged.kind === 'fyi') continue;
      if (item.unread) addSource('cta');
      const blocking = merged.blocking === true;
      if (!blocking && !item.unread) continue;
      const status = text(merged.status);
      b.ctas.push({
        id: entry.sourceId,
        targetKind: target.kind,
        targetId: target.id,
        tarvelId: target.tarvelId,
        kind: DECISION_KINDS.has(text(merged.kind) ?? '') ? 'decision' : 'review',
        status: status !== null && CTA_STATUSES.has(status) ? (status as CallToAction['status']) : 'open',
        blocking,
        unread: item.unread,
        actor: ctaActor(merged.actor),
        sourceMessageId: nonEmpty(merged.sourceMessageId),
        lastOccurredAt: entry.lastSignalAt ?? entry.lastUpdatedAt,
        sourceFreshnessAt: entry.updatedAt,
        payload,
      });
      continue;
    }
    b.lastRead = laterTime(b.lastRead, item.lastRead);
    if (item.unread) {
      b.unread = true;
      b.unreadCount += item.unreadCount;
      if (UNREAD_SOURCE_TYPES.has(entry.activityType)) addSource(entry.activityType);
    }
  }
  const out = new Map<string, AttentionRecord>();
  for (const [key, b] of builders) {
    const ctas = b.ctas.sort((x, y) => timeOf(y.lastOccurredAt) - timeOf(x.lastOccurredAt) || compareText(x.id, y.id));
    const sources = [...b.sources.values()].sort((x, y) => compareText(x.activityType, y.activityType) || compareText(x.sourceId, y.sourceId));
    out.set(key, {
      key,
      targetKind: b.target.kind,
      targetId: b.target.id,
      tarvelId: b.target.tarvelId,
      placedTarvelIds: [...b.placed].filter((t) => t !== b.target.tarvelId).sort(compareText),
      unread: b.unread,
      unreadCount: b.unread ? b.unreadCount : 0,
      unreadSources: sources,
      lastRead: b.lastRead,
      hasCta: ctas.some((c) => c.status === 'open'),
      ctas,
      meaningfulActivityAt: b.meaningfulActivityAt,
      sourceFreshnessAt: b.sourceFreshnessAt,
      version: Number.isFinite(b.version) ? b.version : 0,
    });
  }
  return out;
}
