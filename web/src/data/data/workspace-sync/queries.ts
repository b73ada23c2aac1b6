// Questions the views ask of one snapshot.
import type { AttentionRecord, UnreadSource, WorkGroup, WorkspaceSyncSnapshot } from './types.ts';
import { attentionKey } from './types.ts';
import { compareText, isObject } from './values.ts';

export { attentionKey, messageKey, ownershipKey } from './types.ts';

export interface ThreadCardAttention {
  authoritative: boolean;
  thread: AttentionRecord | null;
  artifact: AttentionRecord | null;
  records: AttentionRecord[];
  unread: boolean;
  unreadCount: number;
  unreadSources: UnreadSource[];
}

// A thread card that stands for an artifact counts the artifact's unread
// activity too; the card's own count never does.
export function attentionForThreadCard(
  snapshot: WorkspaceSyncSnapshot,
  target: { rootMessageId?: string | null; artifactId?: string | null },
): ThreadCardAttention {
  const thread = target.rootMessageId ? (snapshot.attentionByTarget.get(attentionKey('thread', target.rootMessageId)) ?? null) : null;
  const artifact = target.artifactId ? (snapshot.attentionByTarget.get(attentionKey('artifact', target.artifactId)) ?? null) : null;
  const records = [thread, artifact].filter((r): r is AttentionRecord => r !== null);
  const sources = new Map<string, UnreadSource>();
  for (const r of records) for (const s of r.unreadSources) sources.set(s.activityType + ':' + s.sourceId, s);
  return {
    authoritative: snapshot.coverage.activity.state === 'complete',
    thread,
    artifact,
    records,
    unread: records.some((r) => r.unread),
    unreadCount: records.reduce((sum, r) => sum + (r.unread ? r.unreadCount : 0), 0),
    unreadSources: [...sources.values()].sort((a, b) => compareText(a.activityType, b.activityType) || compareText(a.sourceId, b.sourceId)),
  };
}

export function workGroupsOf(snapshot: WorkspaceSyncSnapshot, tarvelId: string): readonly WorkGroup[] {
  return snapshot.workGroupsByTarvelId.get(tarvelId) ?? [];
}

// An item's group comes from its own metadata: a thread's row, an
// artifact's ownership record. `workGroupId` null says "in no group".
export function workGroupOf(
  snapshot: WorkspaceSyncSnapshot,
  item: { kind: string; id: string },
  tarvelId?: string,
): { workGroupId: string | null; name: string | null } | null {
  let metadata: unknown;
  let home: string | undefined;
  if (item.kind === 'thread') {
    const thread = snapshot.threadsById.get(item.id);
    metadata = thread?.metadata;
    home = thread?.tarvelId;
  } else {
    const record = snapshot.artifactOwnershipByKey.get(item.kind + ':' + item.id);
    metadata = record?.metadata;
    home = record?.tarvelId;
  }
  if (!isObject(metadata) || !Object.prototype.hasOwnProperty.call(metadata, 'workGroupId')) return null;
  const id = metadata.workGroupId;
  if (id === null) return { workGroupId: null, name: null };
  const owner = tarvelId ?? home;
  if (typeof id !== 'string' || !owner) return null;
  const group = workGroupsOf(snapshot, owner).find((g) => g.id === id);
  return group ? { workGroupId: group.id, name: group.name } : null;
}
