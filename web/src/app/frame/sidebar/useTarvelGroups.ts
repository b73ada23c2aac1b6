// The sidebar's groups from the identity's workspace sync store, with the
// per-tarvel "show more" state of this window.
import { useCallback, useMemo, useState, useSyncExternalStore } from 'react';
import { emptySnapshot } from '@data/data/index.ts';
import type { WorkspaceSyncSnapshot, WorkspaceSyncStore } from '@data/data/index.ts';
import { DEFAULT_THREAD_LIMIT, tarvelGroupsOf, type TarvelGroup } from './groups.ts';

const EMPTY = emptySnapshot();
const noSubscription = () => () => {};

export function useWorkspaceSnapshot(store: Pick<WorkspaceSyncStore, 'subscribe' | 'getSnapshot'> | null): WorkspaceSyncSnapshot {
  const subscribe = useMemo(() => (store ? (listener: () => void) => store.subscribe(() => listener()) : noSubscription), [store]);
  const get = useCallback(() => (store ? store.getSnapshot() : EMPTY), [store]);
  return useSyncExternalStore(subscribe, get, get);
}

export interface TarvelGroupsState {
  groups: TarvelGroup[];
  showMoreThreads: (tarvelId: string) => void;
  showLessThreads: (tarvelId: string) => void;
}

export function useTarvelGroups(snapshot: WorkspaceSyncSnapshot, workspace: string, threadLimit = DEFAULT_THREAD_LIMIT): TarvelGroupsState {
  const [threadLimits, setThreadLimits] = useState<ReadonlyMap<string, number>>(new Map());
  const groups = useMemo(() => tarvelGroupsOf(snapshot, { workspace, threadLimit, threadLimits }), [snapshot, workspace, threadLimit, threadLimits]);
  const showMoreThreads = useCallback(
    (tarvelId: string) =>
      setThreadLimits((held) => new Map(held).set(tarvelId, (held.get(tarvelId) ?? threadLimit) + threadLimit)),
    [threadLimit],
  );
  const showLessThreads = useCallback((tarvelId: string) => {
    setThreadLimits((held) => {
      const next = new Map(held);
      next.delete(tarvelId);
      return next;
    });
  }, []);
  return { groups, showMoreThreads, showLessThreads };
}
