// One rebuild of the merged snapshot from what the lanes hold now and the
// store's own facts. Pure: the store owns the lanes and the timing.
import { buildAttention } from './attention.ts';
import { projectRootPayload, threadSourceSignature } from './cards.ts';
import { parseHoverCard } from './hover.ts';
import type {
  ActivityFeedItem,
  ActivityLaneStatus,
  ChatMessageItem,
  ChatTopicStatus,
  JsonObject,
  SidebarHistoryView,
  SidebarLaneStatus,
  SidebarMembershipFact,
  SidebarRow,
  SidebarRowItem,
} from './inputs.ts';
import { share } from './share.ts';
import type {
  ArtifactOwnershipRecord,
  LaneCoverage,
  MembershipRecord,
  ProjectedMessage,
  TarvelRecord,
  ThreadCard,
  ThreadRecord,
  WorkGroup,
  WorkspaceSyncSnapshot,
} from './types.ts';
import { attentionKey, messageKey } from './types.ts';
import { compareText, finite, innerPayload, integer, isObject, laterTime, nonEmpty, payloadType, text, timeOf } from './values.ts';

export interface RebuildInputs {
  accountId: string;
  sidebarRows: readonly SidebarRowItem[];
  memberships: readonly SidebarMembershipFact[];
  sidebarStatus: SidebarLaneStatus;
  flatHistory: SidebarHistoryView;
  threadsHistory: SidebarHistoryView;
  tarvelHistory(tarvelId: string): SidebarHistoryView;
  feed: readonly ActivityFeedItem[];
  activityStatus: ActivityLaneStatus;
  openTopics: readonly string[];
  messagesOf(tarvelId: string): readonly ChatMessageItem[];
  topicStatusOf(tarvelId: string): ChatTopicStatus;
  ownership: ReadonlyMap<string, ArtifactOwnershipRecord>;
  tarvelOrder: readonly string[];
  tarvelOrderReady: boolean;
  ownedCards: ReadonlyMap<string, ThreadCard>;
}

// What a rebuild knows beyond the snapshot: the card signature of every
// thread, and which tarvels are revoked.
export interface RebuildFacts {
  signatures: ReadonlyMap<string, string>;
  revoked: ReadonlySet<string>;
  rootLoaded: ReadonlySet<string>;
}

interface CachedProjection {
  item: ChatMessageItem;
  projectionKey: string | null;
  root: boolean;
  projected: ProjectedMessage;
}

export type ProjectionCache = Map<string, CachedProjection>;

const CONVERSATIONAL = new Set(['user_message', 'ai_message']);
const NOT_MEANINGFUL = new Set(['thread_status_changed', 'thread_renamed', 'attachment_linked', 'attachment_unlinked', 'artifact_brief_context_update']);

interface ChatFacts {
  root: ChatMessageItem | null;
  replies: number;
  conversational: number;
  latestTime: string | null;
  latestReply: ChatMessageItem | null;
}

function isConversational(payload: JsonObject): boolean {
  const type = payloadType(payload);
  if (CONVERSATIONAL.has(type)) return true;
  return type === 'ai_research_reply' && innerPayload(payload)?.status === 'complete';
}

function later(a: ChatMessageItem, b: ChatMessageItem | null): boolean {
  if (b === null) return true;
  const d = timeOf(a.createdAt) - timeOf(b.createdAt);
  if (d !== 0 && !Number.isNaN(d)) return d > 0;
  return a.messageId > b.messageId;
}

function chatFacts(messages: readonly ChatMessageItem[]): Map<string, ChatFacts> {
  const out = new Map<string, ChatFacts>();
  const factsOf = (root: string) => {
    let f = out.get(root);
    if (!f) {
      f = { root: null, replies: 0, conversational: 0, latestTime: null, latestReply: null };
      out.set(root, f);
    }
    return f;
  };
  for (const m of messages) {
    if (m.status === 'failed') continue;
    if (m.parentMessageId === null) {
      const f = factsOf(m.messageId);
      f.root = m;
      f.latestTime = laterTime(f.latestTime, m.createdAt);
      continue;
    }
    const f = factsOf(m.parentMessageId);
    f.replies += 1;
    if (isConversational(m.payload)) f.conversational += 1;
    if (NOT_MEANINGFUL.has(payloadType(m.payload))) continue;
    f.latestTime = laterTime(f.latestTime, m.createdAt);
    if (later(m, f.latestReply)) f.latestReply = m;
  }
  return out;
}

function contentText(value: unknown): string | null {
  if (typeof value === 'string') return value;
  if (Array.isArray(value)) {
    const parts = value.map(contentText).filter((t): t is string => t !== null && t !== '');
    return parts.length > 0 ? parts.join(' ') : null;
  }
  if (isObject(value)) {
    if (typeof value.text === 'string') return value.text;
    return contentText(value.children ?? value.content ?? value.runs ?? null);
  }
  return null;
}

function cleanTitle(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const t = value.replace(/\s+/g, ' ').trim();
  return t === '' ? null : t;
}

function rootTitle(root: ChatMessageItem): string {
  const p = root.payload;
  const inner = innerPayload(p) ?? {};
  return (
    cleanTitle(inner.threadTitle) ??
    cleanTitle(inner.title) ??
    cleanTitle(p.title) ??
    cleanTitle(contentText(p.content)) ??
    cleanTitle(p.text) ??
    'Thread'
  );
}

function payloadReplyCount(root: ChatMessageItem | null): number {
  if (!root) return 0;
  const own = integer(root.payload.replyCount);
  if (own !== null) return own;
  return integer(innerPayload(root.payload)?.replyCount) ?? 0;
}

function memberships(
  previous: ReadonlyMap<string, MembershipRecord>,
  rows: readonly SidebarRowItem[],
  facts: readonly SidebarMembershipFact[],
): Map<string, MembershipRecord> {
  const out = new Map(previous);
  const factOf = new Map<string, SidebarMembershipFact>();
  for (const f of facts) factOf.set(f.tarvelId, f);
  const freshest = new Map<string, string>();
  for (const { row } of rows) freshest.set(row.tarvelId, laterTime(freshest.get(row.tarvelId) ?? null, row.sourceFreshnessAt)!);
  for (const [tarvelId, fresh] of freshest) {
    const fact = factOf.get(tarvelId);
    if (fact?.change === 'revoke') continue;
    const prior = previous.get(tarvelId);
    const changedAt = fact?.changedAt ?? (prior?.status === 'granted' ? prior.changedAt : fresh);
    out.set(tarvelId, { tarvelId, status: 'granted', changedAt, source: 'sidebar' });
  }
  for (const f of facts) {
    out.set(f.tarvelId, { tarvelId: f.tarvelId, status: f.change === 'grant' ? 'granted' : 'revoked', changedAt: f.changedAt, source: 'sidebar' });
  }
  return out;
}

function workGroups(tarvelId: string, metadata: JsonObject): WorkGroup[] | null {
  if (!Array.isArray(metadata.workGroups)) return null;
  const seen = new Set<string>();
  const out: { group: WorkGroup; index: number }[] = [];
  metadata.workGroups.forEach((entry, index) => {
    if (!isObject(entry)) return;
    const id = nonEmpty(entry.id);
    const name = text(entry.name);
    const todoListId = nonEmpty(entry.todoListId);
    if (id === null || name === null || todoListId === null || seen.has(id)) return;
    seen.add(id);
    out.push({ group: { id, tarvelId, name, todoListId, position: finite(entry.position) ?? index }, index });
  });
  return out.sort((a, b) => a.group.position - b.group.position || a.index - b.index).map((e) => e.group);
}

function coverage(started: boolean, complete: boolean, watermark: string | null, reconcileInFlight: boolean, count: number): LaneCoverage {
  return {
    state: !started ? 'idle' : complete ? 'complete' : 'loading',
    watermark,
    reconcileInFlight,
    materializedRowCount: count,
  };
}

function rankOrder(a: SidebarRowItem, b: SidebarRowItem): number {
  return compareText(b.row.rankAt, a.row.rankAt) || compareText(a.key, b.key);
}

export function rebuildSnapshot(
  previous: WorkspaceSyncSnapshot,
  inputs: RebuildInputs,
  cache: ProjectionCache,
): { snapshot: WorkspaceSyncSnapshot; facts: RebuildFacts } {
  // 1. memberships
  const membershipsByTarvelId = memberships(previous.membershipsByTarvelId, inputs.sidebarRows, inputs.memberships);
  const revoked = new Set<string>();
  for (const m of membershipsByTarvelId.values()) if (m.status === 'revoked') revoked.add(m.tarvelId);
  const rows = inputs.sidebarRows.filter((item) => !revoked.has(item.row.tarvelId));

  // 2. chat facts of every open tarvel
  const openTarvels = [...new Set(inputs.openTopics)].filter((t) => !revoked.has(t)).sort(compareText);
  const messagesOf = new Map<string, readonly ChatMessageItem[]>();
  const factsByTarvel = new Map<string, Map<string, ChatFacts>>();
  for (const tarvelId of openTarvels) {
    const messages = inputs.messagesOf(tarvelId);
    messagesOf.set(tarvelId, messages);
    factsByTarvel.set(tarvelId, chatFacts(messages));
  }

  // 3. tarvels and threads
  const tarvelsById = new Map<string, TarvelRecord>();
  const tarvelRows = new Map<string, SidebarRow>();
  for (const { row } of rows) {
    if (row.kind !== 'tarvel') continue;
    tarvelRows.set(row.targetId, row);
    tarvelsById.set(row.targetId, {
      id: row.targetId,
      accountId: row.accountId,
      title: row.title,
      meaningfulActivityAt: row.rankAt,
      sourceFreshnessAt: row.sourceFreshnessAt,
      metadata: row.metadata,
      hover: parseHoverCard(row.metadata),
      rowVersion: row.rowVersion,
    });
  }
  const threadsById = new Map<string, ThreadRecord>();
  const signatureFacts = new Map<string, ChatFacts | undefined>();
  for (const { row } of rows) {
    if (row.kind !== 'thread') continue;
    const facts = factsByTarvel.get(row.tarvelId)?.get(row.targetId);
    signatureFacts.set(row.targetId, facts);
    const metaCount = integer(row.metadata.replyCount) ?? 0;
    threadsById.set(row.targetId, {
      id: row.targetId,
      tarvelId: row.tarvelId,
      accountId: row.accountId,
      title: row.title,
      structuralRankAt: row.rankAt,
      meaningfulActivityAt: laterTime(row.rankAt, facts?.latestTime ?? null) ?? row.rankAt,
      sourceFreshnessAt: row.sourceFreshnessAt,
      metadata: row.metadata,
      hover: parseHoverCard(row.metadata),
      rowVersion: row.rowVersion,
      replyCount: Math.max(metaCount, payloadReplyCount(facts?.root ?? null), facts?.conversational ?? 0),
      latestReplyId: facts?.latestReply?.messageId ?? nonEmpty(row.metadata.latestReplyId),
      rootMessageAvailable: Boolean(facts?.root),
      structural: true,
    });
  }
  for (const tarvelId of openTarvels) {
    for (const [rootId, facts] of factsByTarvel.get(tarvelId)!) {
      if (threadsById.has(rootId) || !facts.root || facts.latestTime === null) continue;
      // Every root message could carry a thread; only one with replies is one.
      const replyCount = Math.max(payloadReplyCount(facts.root), facts.conversational);
      if (facts.replies === 0 && replyCount === 0) continue;
      const tarvelRow = tarvelRows.get(tarvelId);
      signatureFacts.set(rootId, facts);
      threadsById.set(rootId, {
        id: rootId,
        tarvelId,
        accountId: tarvelRow?.accountId ?? inputs.accountId,
        title: rootTitle(facts.root),
        structuralRankAt: facts.root.createdAt,
        meaningfulActivityAt: facts.latestTime,
        sourceFreshnessAt: facts.root.createdAt,
        metadata: tarvelRow?.metadata ?? {},
        hover: null,
        rowVersion: facts.root.rowVersion,
        replyCount,
        latestReplyId: facts.latestReply?.messageId ?? null,
        rootMessageAvailable: true,
        structural: false,
      });
    }
  }

  // 4. work groups
  const workGroupsByTarvelId = new Map<string, WorkGroup[]>();
  for (const tarvel of tarvelsById.values()) {
    const groups = workGroups(tarvel.id, tarvel.metadata);
    if (groups) workGroupsByTarvelId.set(tarvel.id, groups);
  }

  // 5. artifact ownership
  const artifactOwnershipByKey = new Map<string, ArtifactOwnershipRecord>();
  const ownershipByArtifactId = new Map<string, ArtifactOwnershipRecord>();
  for (const [key, record] of inputs.ownership) {
    if (revoked.has(record.tarvelId)) continue;
    artifactOwnershipByKey.set(key, record);
    if (!ownershipByArtifactId.has(record.artifactId)) ownershipByArtifactId.set(record.artifactId, record);
  }

  // 6. attention
  const attentionByTarget = buildAttention(inputs.feed, { threadsById, ownershipByArtifactId, revoked });

  // 7. cards and projections
  const signatures = new Map<string, string>();
  const rootLoaded = new Set<string>();
  const threadCardsByRootId = new Map<string, ThreadCard>();
  for (const thread of threadsById.values()) {
    const facts = signatureFacts.get(thread.id);
    if (facts?.root) rootLoaded.add(thread.id);
    const signature = threadSourceSignature(thread, {
      rootRowVersion: facts?.root?.rowVersion ?? null,
      latestReply: facts?.latestReply ? { messageId: facts.latestReply.messageId, rowVersion: facts.latestReply.rowVersion } : null,
    });
    signatures.set(thread.id, signature);
    const owned = inputs.ownedCards.get(thread.id);
    if (!owned || owned.tarvelId !== thread.tarvelId || owned.sourceSignature !== signature) continue;
    const unreadCount = attentionByTarget.get(attentionKey('thread', thread.id))?.unreadCount ?? 0;
    threadCardsByRootId.set(thread.id, { ...owned, cardMetadata: { ...owned.cardMetadata, unreadCount } });
  }
  const messagesById = new Map<string, ProjectedMessage>();
  const messageIdsByTarvelId = new Map<string, string[]>();
  const messagesByTarvelId = new Map<string, ProjectedMessage[]>();
  const seenKeys = new Set<string>();
  for (const tarvelId of openTarvels) {
    const ids: string[] = [];
    const list: ProjectedMessage[] = [];
    for (const item of messagesOf.get(tarvelId)!) {
      const key = messageKey(tarvelId, item.messageId);
      const thread = item.parentMessageId === null ? threadsById.get(item.messageId) : undefined;
      const root = thread !== undefined && thread.tarvelId === tarvelId;
      const card = root ? (threadCardsByRootId.get(item.messageId) ?? null) : null;
      const projectionKey = card ? card.hydratedAt + '|' + card.sourceSignature : null;
      const cached = cache.get(key);
      let projected: ProjectedMessage;
      if (cached && cached.item === item && cached.projectionKey === projectionKey && cached.root === root) projected = cached.projected;
      else {
        projected = {
          ...item,
          key,
          rootThreadId: item.parentMessageId ?? item.messageId,
          payload: root ? projectRootPayload(item.payload, card, thread ?? null) : item.payload,
          sourcePayload: item.payload,
          threadCardProjectionKey: projectionKey,
        };
        projected = share(cached?.projected, projected);
        cache.set(key, { item, projectionKey, root, projected });
      }
      seenKeys.add(key);
      messagesById.set(key, projected);
      ids.push(item.messageId);
      list.push(projected);
    }
    messageIdsByTarvelId.set(tarvelId, ids);
    messagesByTarvelId.set(tarvelId, list);
  }
  for (const key of cache.keys()) if (!seenKeys.has(key)) cache.delete(key);

  // 8. navigation rows
  const navigationRows: SidebarRowItem[] = rows.map((item) => {
    if (item.row.kind !== 'thread') return item;
    const thread = threadsById.get(item.row.targetId);
    if (!thread || thread.meaningfulActivityAt === item.row.rankAt) return item;
    return { key: item.key, row: { ...item.row, rankAt: thread.meaningfulActivityAt } };
  });
  for (const thread of threadsById.values()) {
    if (thread.structural) continue;
    navigationRows.push({
      key: 'thread:' + thread.id,
      row: {
        accountId: thread.accountId,
        kind: 'thread',
        targetId: thread.id,
        tarvelId: thread.tarvelId,
        viewerCanManage: false,
        viewerIsMember: true,
        viewerCanManageSlack: false,
        title: thread.title,
        metadata: thread.metadata,
        rankAt: thread.meaningfulActivityAt,
        sourceFreshnessAt: thread.sourceFreshnessAt,
        rowVersion: thread.rowVersion,
        revision: '0',
        updatedAt: thread.sourceFreshnessAt,
        deletedAt: null,
      },
    });
  }
  navigationRows.sort(rankOrder);

  // 9. histories and coverage
  const byTarvelId = new Map<string, SidebarHistoryView>();
  for (const tarvelId of tarvelsById.keys()) byTarvelId.set(tarvelId, inputs.tarvelHistory(tarvelId));
  const chatByTarvelId = new Map<string, ChatTopicStatus>();
  for (const tarvelId of openTarvels) chatByTarvelId.set(tarvelId, inputs.topicStatusOf(tarvelId));
  const sidebar = inputs.sidebarStatus;
  const activity = inputs.activityStatus;

  const next: WorkspaceSyncSnapshot = {
    revision: previous.revision,
    tarvelsById,
    threadsById,
    threadCardsByRootId,
    messagesById,
    messageIdsByTarvelId,
    messagesByTarvelId,
    attentionByTarget,
    membershipsByTarvelId,
    artifactOwnershipByKey,
    workGroupsByTarvelId,
    tarvelOrder: inputs.tarvelOrder.filter((t) => !revoked.has(t)),
    tarvelOrderReady: inputs.tarvelOrderReady,
    navigationRows,
    navigationHistory: { flat: inputs.flatHistory, threads: inputs.threadsHistory, byTarvelId },
    coverage: {
      sidebar: coverage(sidebar.started, sidebar.coldStartComplete, sidebar.revision, sidebar.reconcileInFlight, sidebar.materializedRowCount),
      activity: coverage(activity.started, activity.coldStartComplete, activity.watermark, activity.reconcileInFlight, activity.materializedRowCount),
      chatByTarvelId,
    },
  };
  // 10. structural sharing: an unchanged part is the previous object
  const shared = share(previous, next);
  const snapshot = shared === previous ? previous : Object.freeze({ ...shared, revision: previous.revision + 1 });
  return { snapshot, facts: { signatures, revoked, rootLoaded } };
}
