// Sidebar read marking: the item a foreground page shows turns read in the
// activity lane at once and at the service after the dwell time; a refused
// mark is taken back. Also the sidebar's "mark all joined tarvels read" and
// its acknowledgement of attention items.
import { useCallback, useMemo, useRef } from 'react';
import { useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { toast } from '@ground/kit/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { activityBulkReadMarkAllJoinedTarvelActivityReadMutation as MarkAllMutation } from './__generated__/activityBulkReadMarkAllJoinedTarvelActivityReadMutation.graphql';
import type { workspaceNavigatorSidebarAcknowledgeCtaMutation as AcknowledgeMutation } from './__generated__/workspaceNavigatorSidebarAcknowledgeCtaMutation.graphql';
import type { workspaceNavigatorSidebarMarkActivityReadMutation as MarkMutation } from './__generated__/workspaceNavigatorSidebarMarkActivityReadMutation.graphql';
import { activityBulkReadMarkAllJoinedTarvelActivityReadMutation } from './activityBulkRead.ts';
import { useForegroundReadTracker } from './read-tracker.ts';
import { workspaceNavigatorSidebarAcknowledgeCtaMutation, workspaceNavigatorSidebarMarkActivityReadMutation } from './workspaceNavigatorSidebar.ts';

export const MARK_ALL_FAILED_LOG = 'Failed to mark joined Tarvels as read';
export const MARK_ALL_FAILED = 'Couldn’t mark joined Tarvels as read';

// The item a page shows. Never a whole tarvel.
export type SidebarReadTarget =
  | { kind: 'thread'; id: string }
  | { kind: 'workstream'; id: string }
  // An artifact together with its chat thread, when it has one.
  | { kind: 'artifact'; id: string; threadId?: string | null };

// One sidebar row as the workspace sync store's attention records give it.
export interface SidebarReadRow {
  targetKind: string;
  targetId: string;
  tarvelId?: string | null;
  unread?: boolean;
  unreadCount?: number;
  unreadSources?: readonly { sourceId: string; activityType: string }[] | null;
  version?: number;
}

export interface ReadSource {
  sourceId: string;
  // Null for an artifact, which has no activity type of its own.
  activityType: string | null;
}

// The lane's local mark (the activity lane store fits).
export interface ReadMarkLane {
  markReadOptimistic(sourceId: string, activityType: string): { rollback(): void };
}

const OWN_ACTIVITY_TYPE: Record<string, string | null> = { thread: 'thread', workstream: 'workstream', tarvel: 'channel', artifact: null };

const rowIsUnread = (row: SidebarReadRow) => Boolean(row.unread) || (row.unreadCount ?? 0) > 0;
const sourceKey = (s: ReadSource) => (s.activityType ?? '') + ':' + s.sourceId;

export function unreadSourcesOf(rows: readonly SidebarReadRow[]): ReadSource[] {
  const found = new Map<string, ReadSource>();
  for (const row of rows) {
    if (!rowIsUnread(row)) continue;
    const listed = row.unreadSources && row.unreadSources.length > 0 ? row.unreadSources : null;
    const sources: ReadSource[] = listed
      ? listed.map((s) => ({ sourceId: s.sourceId, activityType: s.activityType }))
      : [{ sourceId: row.targetId, activityType: OWN_ACTIVITY_TYPE[row.targetKind] ?? null }];
    for (const source of sources) found.set(sourceKey(source), source);
  }
  return [...found.values()];
}

export function rowsOfTarget(target: SidebarReadTarget | null | undefined, rows: readonly SidebarReadRow[]): SidebarReadRow[] {
  if (!target) return [];
  const ids = new Set<string>([target.kind + ':' + target.id]);
  if (target.kind === 'artifact' && target.threadId) ids.add('thread:' + target.threadId);
  return rows.filter((row) => ids.has(row.targetKind + ':' + row.targetId));
}

export type SendMark = (source: ReadSource) => Promise<unknown>;

// Marks each source in the lane at once and at the service; a refusal takes
// back that one mark.
export function markSourcesRead(sources: readonly ReadSource[], lane: ReadMarkLane | null | undefined, send: SendMark): Promise<void> {
  return Promise.all(
    sources.map(async (source) => {
      const local = lane && source.activityType ? lane.markReadOptimistic(source.sourceId, source.activityType) : null;
      try {
        await send(source);
      } catch (error) {
        local?.rollback();
        console.warn('[sidebar] Failed to mark activity read', source, error);
      }
    }),
  ).then(() => undefined);
}

export interface MarkAllJoinedOptions {
  rows: readonly SidebarReadRow[];
  joinedTarvelIds: readonly string[];
  lane: ReadMarkLane | null | undefined;
  send: () => Promise<unknown>;
  notify?: (message: string) => void;
}

let markAllRunning = false;

// Every unread source of the joined tarvels, marked at once, with one bulk
// request. A second call while one runs is ignored (answers false).
export async function markAllJoinedTarvelsRead({ rows, joinedTarvelIds, lane, send, notify = (m) => toast.error(m) }: MarkAllJoinedOptions): Promise<boolean> {
  if (markAllRunning) return false;
  markAllRunning = true;
  const joined = new Set(joinedTarvelIds);
  const ofJoined = rows.filter((row) => (row.targetKind === 'tarvel' ? joined.has(row.targetId) : row.tarvelId != null && joined.has(row.tarvelId)));
  const marks = unreadSourcesOf(ofJoined).flatMap((s) => (lane && s.activityType ? [lane.markReadOptimistic(s.sourceId, s.activityType)] : []));
  try {
    await send();
    return true;
  } catch (error) {
    for (const mark of marks) mark.rollback();
    console.error(MARK_ALL_FAILED_LOG, error);
    notify(MARK_ALL_FAILED);
    return false;
  } finally {
    markAllRunning = false;
  }
}

export function sendMarkActivityRead(environment: Environment, source: ReadSource): Promise<unknown> {
  return commitMutationAsync<MarkMutation>(environment, workspaceNavigatorSidebarMarkActivityReadMutation, source);
}

export interface SidebarReadMarkingProps {
  // The item the page shows; null when it shows none (or a whole tarvel).
  target: SidebarReadTarget | null;
  // The sidebar's rows (the workspace sync store's attention records).
  rows: readonly SidebarReadRow[];
  // Overrides the window's own foreground state.
  foreground?: boolean;
  // The activity lane store, for the local marks; null until it is ready.
  lane: ReadMarkLane | null | undefined;
}

export interface SidebarReadMarking {
  markAllJoinedTarvelsRead(joinedTarvelIds: readonly string[]): Promise<boolean>;
  acknowledgeCta(id: string): Promise<void>;
}

export function useSidebarReadMarking({ target, rows, foreground, lane }: SidebarReadMarkingProps): SidebarReadMarking {
  const environment = useRelayEnvironment();
  const latest = useRef({ rows, lane });
  latest.current = { rows, lane };
  const sources = useMemo(() => unreadSourcesOf(rowsOfTarget(target, rows)), [target, rows]);
  const candidate = sources.length > 0 ? sources.map(sourceKey).sort().join('|') : null;
  const commit = useCallback(() => {
    const now = unreadSourcesOf(rowsOfTarget(target, latest.current.rows));
    return markSourcesRead(now, latest.current.lane, (source) => sendMarkActivityRead(environment, source));
  }, [target, environment]);
  useForegroundReadTracker<string>({
    trackingKey: target ? target.kind + ':' + target.id + ':' + (target.kind === 'artifact' ? (target.threadId ?? '') : '') : '',
    enabled: target !== null,
    foreground,
    candidate,
    commit,
  });
  return useMemo(
    () => ({
      markAllJoinedTarvelsRead: (joinedTarvelIds) =>
        markAllJoinedTarvelsRead({
          rows: latest.current.rows,
          joinedTarvelIds,
          lane: latest.current.lane,
          send: () => commitMutationAsync<MarkAllMutation>(environment, activityBulkReadMarkAllJoinedTarvelActivityReadMutation, {}),
        }),
      acknowledgeCta: async (id) => {
        await commitMutationAsync<AcknowledgeMutation>(environment, workspaceNavigatorSidebarAcknowledgeCtaMutation, { id, action: 'ACKNOWLEDGE' });
      },
    }),
    [environment],
  );
}
