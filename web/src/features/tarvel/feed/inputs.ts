// What the feed takes from around it: the items' attention statuses from
// the activity lane, where items sit on the tarvel's board from the sidebar
// lane, and the tarvel's members.
import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from 'react';
import { useDesktopActivitySyncStore } from '@data/data/index.ts';
import { useDesktopWorkspaceSyncStore, workGroupOf, workGroupsOf, type WorkspaceSyncSnapshot } from '@data/data/index.ts';
import { useAttentionLane, useAttentionWriter } from '@workspace/attention/index.ts';
import { useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import { isDesktop } from '@ground/platform/index.ts';
import type { AttentionStatus } from '@workspace/attention/index.ts';
import type { WorkGroupOf } from './shaping.ts';
import type { FeedMember } from './wording.ts';

// The items' attention statuses as the feed reads and writes them.
export interface FeedAttention {
  statuses: ReadonlyMap<string, AttentionStatus>;
  reported: boolean;
  write(itemId: string, status: AttentionStatus | null): Promise<unknown>;
}

// Runs by work group only once the lane knows the tarvel's groups: an item
// with a group reads its name, one in no group the Inbox (null), one the
// lane has not placed is unknown.
export function workGroupsFor(snapshot: WorkspaceSyncSnapshot | null, tarvelId: string): WorkGroupOf | undefined {
  if (!snapshot || workGroupsOf(snapshot, tarvelId).length === 0) return undefined;
  return (row) => {
    if (!row.objectId) return undefined;
    const placed = workGroupOf(snapshot, { kind: row.objectKind, id: row.objectId }, tarvelId);
    return placed === null ? undefined : placed.name;
  };
}

const noSubscription = () => () => {};

// The workspace sync store the frame reads, for the signed-in identity.
function useFrameSyncStore() {
  const identity = useOptionalWorkspaceFrame()?.identity ?? null;
  return useDesktopWorkspaceSyncStore(identity?.accountId, identity?.userId, identity !== null);
}

export function useFeedWorkGroups(tarvelId: string): WorkGroupOf | undefined {
  const store = useFrameSyncStore();
  const subscribe = useCallback((listener: () => void) => (store ? store.subscribeTarvelContent(tarvelId, listener) : noSubscription()), [store, tarvelId]);
  const get = useCallback(() => (store ? store.getSnapshot() : null), [store]);
  const snapshot = useSyncExternalStore(subscribe, get, get);
  return useMemo(() => workGroupsFor(snapshot, tarvelId), [snapshot, tarvelId]);
}

// The frame's attention statuses and their writer; none outside a signed-in
// desktop window.
export function useFeedAttention(): FeedAttention | null {
  const identity = useOptionalWorkspaceFrame()?.identity ?? null;
  const lane = useDesktopActivitySyncStore(isDesktop() ? identity?.userId : null);
  const view = useAttentionLane(lane);
  const write = useAttentionWriter();
  return useMemo(() => (lane ? { statuses: view.statuses, reported: view.reported, write } : null), [lane, view, write]);
}

// Where the members come from: the tarvel settings' service answers them
// with the settings of a tarvel, by its address name.
export interface FeedMembersSource {
  loadSettings(name: string): Promise<{ failed: boolean; members: readonly { userId: string; displayName: string; avatarUrl: string | null }[] }>;
}

// The tarvel's members for the names and pictures of the feed; undefined
// until they are known (the feed then uses the events' own labels).
export function useTarvelFeedMembers(source: FeedMembersSource | null, tarvelRoute: string | null): FeedMember[] | undefined {
  const [state, setState] = useState<{ route: string; members: FeedMember[] } | null>(null);
  useEffect(() => {
    if (!source || !tarvelRoute) return;
    let live = true;
    source.loadSettings(tarvelRoute).then(
      (data) => {
        if (live && !data.failed) setState({ route: tarvelRoute, members: data.members.map((m) => ({ id: m.userId, displayName: m.displayName, avatarUrl: m.avatarUrl })) });
      },
      (error: unknown) => console.warn('[tarvel-feed] members could not be loaded: ' + String(error)),
    );
    return () => {
      live = false;
    };
  }, [source, tarvelRoute]);
  return state && state.route === tarvelRoute ? state.members : undefined;
}
