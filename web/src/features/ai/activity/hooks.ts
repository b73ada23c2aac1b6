// The explorer's list and one workstream's detail, loaded and kept live.
import { useCallback, useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { useActivityChangeSignal } from '@workspace/signals/index.ts';
import { useAiActivity } from './context.ts';
import { listItemsOf, type ListItem } from './list-items.ts';
import { createWatcher, DETAIL_WATCH_PREFIX, LIST_WATCH_PREFIX, watchedIds } from './live.ts';
import { createRefetchScheduler, DETAIL_REFETCH_DEBOUNCE_MS, LIST_REFETCH_DEBOUNCE_MS, type RefetchScheduler } from './refetch.ts';
import type { WorkstreamDetail } from './services.ts';

function subscribeVisibility(listener: () => void): () => void {
  document.addEventListener('visibilitychange', listener);
  return () => document.removeEventListener('visibilitychange', listener);
}

export function useDocumentHidden(): boolean {
  return useSyncExternalStore(subscribeVisibility, () => document.visibilityState === 'hidden', () => false);
}

export interface Loaded<T> {
  value: T;
  loading: boolean;
  error: unknown;
  reload(): void;
}

// Loads once per key and again on `reload`; an answer for an older key or
// an older load is dropped.
function useLoad<T>(key: string, initial: T, load: () => Promise<T>): Loaded<T> {
  const [state, setState] = useState<{ key: string; value: T; loading: boolean; error: unknown }>({ key, value: initial, loading: true, error: null });
  const [round, setRound] = useState(0);
  const latest = useRef(load);
  latest.current = load;
  useEffect(() => {
    let live = true;
    setState((s) => ({ ...s, key, loading: true, ...(s.key !== key ? { value: initial, error: null } : {}) }));
    latest.current().then(
      (value) => live && setState({ key, value, loading: false, error: null }),
      (error: unknown) => live && setState((s) => ({ ...s, key, loading: false, error })),
    );
    return () => {
      live = false;
    };
    // `initial` is a constant of the caller.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key, round]);
  const reload = useCallback(() => setRound((r) => r + 1), []);
  return { value: state.key === key ? state.value : initial, loading: state.loading || state.key !== key, error: state.key === key ? state.error : null, reload };
}

function useScheduler(debounceMs: number, refetch: () => void): RefetchScheduler {
  const { clock } = useAiActivity();
  const hidden = useDocumentHidden();
  const latest = useRef(refetch);
  latest.current = refetch;
  const [scheduler] = useState(() => createRefetchScheduler({ debounceMs, refetch: () => latest.current(), hidden: document.visibilityState === 'hidden', clock }));
  useEffect(() => scheduler.setHidden(hidden), [scheduler, hidden]);
  useEffect(() => () => scheduler.dispose(), [scheduler]);
  return scheduler;
}

const NO_ITEMS: ListItem[] = [];

export function useWorkstreamList(tarvelId: string, search: string, live: boolean): Loaded<ListItem[]> {
  const env = useAiActivity();
  const loaded = useLoad(tarvelId + '\u0000' + search, NO_ITEMS, async () => listItemsOf(await env.services.list(tarvelId, search), env.viewerId));
  const scheduler = useScheduler(LIST_REFETCH_DEBOUNCE_MS, loaded.reload);
  const [watcher] = useState(() => createWatcher(env.openScope, LIST_WATCH_PREFIX, () => scheduler.notify()));
  const items = loaded.value;
  // Every load asks again: another opener of the shared scope may have set
  // its budget back since.
  useEffect(() => watcher.set(watchedIds(live ? items.map((item) => item.id) : [])), [watcher, items, live]);
  useEffect(() => () => watcher.dispose(), [watcher]);
  useActivityChangeSignal(live ? env.activityFeed : null, ['workstream'], () => scheduler.notify());
  return loaded;
}

export function useWorkstreamDetail(id: string): Loaded<WorkstreamDetail | null> {
  const env = useAiActivity();
  const loaded = useLoad<WorkstreamDetail | null>(id, null, () => env.services.detail(id));
  const scheduler = useScheduler(DETAIL_REFETCH_DEBOUNCE_MS, loaded.reload);
  const [watcher] = useState(() => createWatcher(env.openScope, DETAIL_WATCH_PREFIX, () => scheduler.notify(), { detail: true }));
  useEffect(() => watcher.set([id]), [watcher, id]);
  useEffect(() => () => watcher.dispose(), [watcher]);
  return loaded;
}
