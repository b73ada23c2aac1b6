// The sidebar's tarvel groups from one workspace sync snapshot: each
// tarvel's row, its listed threads, its three destinations, and the
// attention behind them.
import type {
  AttentionRecord,
  AttentionTargetKind,
  CallToAction,
  UnreadSource,
  WorkspaceSyncSnapshot,
} from '@data/data/index.ts';
import type { WorkspaceSyncSidebarRow as SidebarRow } from '@data/data/index.ts';
import { nonEmpty as text } from '@data/data/index.ts';
import { attentionTimeOf, limitRows, mergeAttentionItems, priorityOrder, reduceNavigationRows } from './order.ts';

export interface TarvelRowModel {
  tarvelId: string;
  title: string;
  // The name the tarvel's routes use.
  routeName: string;
  href: string;
  color: string | null;
  iconReaction: unknown;
  isPrivate: boolean;
  isProtected: boolean;
  linkedAccount: unknown;
  unreadCount: number;
  // Open attention items of the tarvel and everything in it, newest first.
  ctas: CallToAction[];
  primaryCta: CallToAction | null;
  rankAt: string;
  attentionRankAt: string;
}

export interface ThreadRowModel {
  threadId: string;
  tarvelId: string;
  title: string;
  href: string;
  unread: boolean;
  unreadCount: number;
  ctas: CallToAction[];
  primaryCta: CallToAction | null;
  rankAt: string;
  attentionRankAt: string;
  replyCount: number;
  artifactId: string | null;
}

export type DestinationKey = 'memory' | 'skills' | 'activity';

export interface ItemTypeModel {
  key: DestinationKey;
  label: 'Memory' | 'Skills' | 'Activity';
  href: string;
  unreadCount: number;
}

export interface AttentionTargetModel {
  kind: AttentionTargetKind;
  id: string;
  unreadCount: number;
  unreadSources: readonly UnreadSource[];
  openItems: CallToAction[];
}

export interface TarvelGroup {
  tarvel: TarvelRowModel;
  threads: ThreadRowModel[];
  itemTypes: ItemTypeModel[];
  attentionTargets: AttentionTargetModel[];
  // Memory + Skills + Activity.
  unreadCount: number;
  canShowMoreThreads: boolean;
  canShowLessThreads: boolean;
}

export const DEFAULT_THREAD_LIMIT = 5;

export interface TarvelGroupOptions {
  workspace: string;
  // How many threads a tarvel lists before "show more".
  threadLimit?: number;
  // Per tarvel, the limit after "show more" (absent: `threadLimit`).
  threadLimits?: ReadonlyMap<string, number>;
}

type Snapshot = Pick<WorkspaceSyncSnapshot, 'navigationRows' | 'attentionByTarget' | 'threadsById' | 'tarvelsById' | 'artifactOwnershipByKey'>;

const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0);
const unreadOf = (record: AttentionRecord | null | undefined): number => (record && record.unread ? Math.max(1, count(record.unreadCount)) : 0);

export function tarvelRouteName(row: Pick<SidebarRow, 'title' | 'metadata'>): string {
  return text(row.metadata.routeName) ?? text(row.metadata.name) ?? row.title;
}

function tarvelHref(workspace: string, routeName: string): string {
  return '/' + workspace + '/tarvels/' + encodeURIComponent(routeName);
}

function belongsTo(record: AttentionRecord, tarvelId: string): boolean {
  return record.tarvelId === tarvelId || record.placedTarvelIds.includes(tarvelId);
}

// Is the group to be kept when its list is limited?
export function groupNeedsAttention(group: TarvelGroup): boolean {
  return group.unreadCount > 0 || group.tarvel.ctas.length > 0 || group.threads.some((t) => t.unread || t.ctas.length > 0);
}

export function tarvelGroupsOf(snapshot: Snapshot, options: TarvelGroupOptions): TarvelGroup[] {
  const baseLimit = options.threadLimit ?? DEFAULT_THREAD_LIMIT;
  const rows = reduceNavigationRows(snapshot.navigationRows.map((item) => item.row));
  const tarvelRows = rows.filter((r) => r.kind === 'tarvel');
  const threadRowsByTarvel = new Map<string, SidebarRow[]>();
  for (const row of rows) {
    if (row.kind !== 'thread') continue;
    const list = threadRowsByTarvel.get(row.tarvelId) ?? [];
    list.push(row);
    threadRowsByTarvel.set(row.tarvelId, list);
  }
  const artifactTypes = new Map<string, string>();
  const artifactOfThread = new Map<string, string>();
  for (const record of snapshot.artifactOwnershipByKey.values()) {
    artifactTypes.set(record.artifactId, record.artifactType);
    if (record.rootMessageId) artifactOfThread.set(record.rootMessageId, record.artifactId);
  }
  const records = [...snapshot.attentionByTarget.values()];
  const attention = (kind: string, id: string) => snapshot.attentionByTarget.get(kind + ':' + id) ?? null;

  const groups = tarvelRows.map((row): TarvelGroup & { hasAttention: boolean } => {
    const tarvelId = row.targetId;
    const routeName = tarvelRouteName(row);
    const href = tarvelHref(options.workspace, routeName);

    const threads: ThreadRowModel[] = [];
    let activityUnread = unreadOf(attention('tarvel', tarvelId));
    for (const threadRow of threadRowsByTarvel.get(tarvelId) ?? []) {
      const record = attention('thread', threadRow.targetId);
      const thread = snapshot.threadsById.get(threadRow.targetId);
      const replyCount = thread ? thread.replyCount : count(threadRow.metadata.replyCount);
      const artifactId = text(threadRow.metadata.artifactId) ?? artifactOfThread.get(threadRow.targetId) ?? null;
      const unreadCount = unreadOf(record);
      if (replyCount === 0 && artifactId === null) {
        // A bare message reads as part of the tarvel's own activity.
        activityUnread += unreadCount;
        continue;
      }
      const ctas = mergeAttentionItems(record?.ctas ?? []);
      threads.push({
        threadId: threadRow.targetId,
        tarvelId,
        title: threadRow.title,
        href: href + '/threads/' + encodeURIComponent(threadRow.targetId),
        unread: unreadCount > 0,
        unreadCount,
        ctas,
        primaryCta: ctas[0] ?? null,
        rankAt: threadRow.rankAt,
        attentionRankAt: attentionTimeOf({ meaningfulActivityAt: thread?.meaningfulActivityAt ?? record?.meaningfulActivityAt, attentionItems: ctas, rankAt: threadRow.rankAt }),
        replyCount,
        artifactId,
      });
    }

    let memoryUnread = 0;
    let skillsUnread = 0;
    const attentionTargets: AttentionTargetModel[] = [];
    const related = records.filter((r) => (r.targetKind === 'tarvel' ? r.targetId === tarvelId : belongsTo(r, tarvelId)));
    for (const record of related) {
      if (record.targetKind === 'artifact') {
        if (artifactTypes.get(record.targetId) === 'skill') skillsUnread += unreadOf(record);
        else memoryUnread += unreadOf(record);
      }
      attentionTargets.push({
        kind: record.targetKind,
        id: record.targetId,
        unreadCount: unreadOf(record),
        unreadSources: record.unreadSources,
        openItems: mergeAttentionItems(record.ctas),
      });
    }

    const ctas = mergeAttentionItems(attentionTargets.flatMap((t) => t.openItems));
    const itemTypes: ItemTypeModel[] = [
      { key: 'memory', label: 'Memory', href: href + '/types/artifact', unreadCount: memoryUnread },
      { key: 'skills', label: 'Skills', href: href + '/types/skill', unreadCount: skillsUnread },
      { key: 'activity', label: 'Activity', href: href + '/activity', unreadCount: activityUnread },
    ];
    const unreadCount = memoryUnread + skillsUnread + activityUnread;
    const tarvelRecord = snapshot.tarvelsById.get(tarvelId);
    const m = row.metadata;

    const ordered = priorityOrder(
      threads.map((t) => ({ ...t, targetId: t.threadId, hasAttention: t.ctas.length > 0, attentionAt: t.attentionRankAt })),
    ).map(({ targetId: _t, hasAttention: _h, attentionAt: _a, ...t }) => t as ThreadRowModel);
    const limit = options.threadLimits?.get(tarvelId) ?? baseLimit;
    const visible = limitRows(ordered, limit, (t) => t.unread || t.ctas.length > 0);

    return {
      tarvel: {
        tarvelId,
        title: row.title,
        routeName,
        href,
        color: text(m.displayColor) ?? text(m.color),
        iconReaction: m.iconReaction ?? null,
        isPrivate: m.isPrivate === true || m.visibility === 'PRIVATE',
        isProtected: m.isProtected === true,
        linkedAccount: m.linkedAccount ?? null,
        unreadCount,
        ctas,
        primaryCta: ctas[0] ?? null,
        rankAt: row.rankAt,
        attentionRankAt: attentionTimeOf({ meaningfulActivityAt: tarvelRecord?.meaningfulActivityAt, attentionItems: ctas, rankAt: row.rankAt }),
      },
      threads: visible,
      itemTypes,
      attentionTargets,
      unreadCount,
      canShowMoreThreads: visible.length < ordered.length,
      canShowLessThreads: limit > baseLimit && ordered.length > baseLimit,
      hasAttention: ctas.length > 0,
    };
  });

  return priorityOrder(
    groups.map((g) => ({ group: g, targetId: g.tarvel.tarvelId, hasAttention: g.hasAttention, attentionAt: g.tarvel.attentionRankAt, rankAt: g.tarvel.rankAt })),
  ).map(({ group: { hasAttention: _h, ...group } }) => group);
}

// The tarvel list limited to `limit`, never hiding one that is unread or
// needs attention.
export function visibleGroups(groups: readonly TarvelGroup[], limit: number): TarvelGroup[] {
  return limitRows(groups, limit, groupNeedsAttention);
}
