import { createContext, useCallback, useContext, useMemo, useRef, useState, type ReactNode } from 'react';
import {
  dropWarmTarvel,
  EMPTY_WARM_CACHE,
  hydrateWarmCache,
  markAllWarmSnapshotsStale,
  markWarmSnapshotStale,
  serializeWarmCache,
  upsertWarmSnapshot,
  upsertWarmThreadSnapshot,
  warmSnapshotKey,
  warmThreadKey,
  type SerializedWarmCache,
  type TarvelWarmSnapshot,
  type TarvelWarmThreadSnapshot,
  type WarmCacheState,
  type WarmTime,
} from './warm-cache.ts';

export interface TarvelWarmCache {
  snapshots: Record<string, TarvelWarmSnapshot>;
  threadSnapshots: Record<string, TarvelWarmThreadSnapshot>;
  getSnapshot(tarvelId: string, view?: string | null): TarvelWarmSnapshot | null;
  getThreadSnapshot(tarvelId: string, rootMessageId: string): TarvelWarmThreadSnapshot | null;
  upsertSnapshot(snapshot: TarvelWarmSnapshot): void;
  upsertThreadSnapshot(snapshot: TarvelWarmThreadSnapshot): void;
  hydrateCache(data: unknown, options?: { mode?: 'merge' | 'replace' }): void;
  serializeCache(): SerializedWarmCache;
  dropTarvel(tarvelId: string): void;
  markSnapshotStale(tarvelId: string, at?: WarmTime, view?: string | null): void;
  markAllSnapshotsStale(at?: WarmTime): void;
  clearCache(): void;
}

const WarmCacheContext = createContext<TarvelWarmCache | null>(null);

export function TarvelWarmCacheProvider({ children }: { children: ReactNode }) {
  const [state, setState] = useState<WarmCacheState>(EMPTY_WARM_CACHE);
  // Readers called from handlers see writes made earlier in the same tick.
  const latest = useRef(state);
  const apply = useCallback((change: (current: WarmCacheState) => WarmCacheState) => {
    const next = change(latest.current);
    if (next === latest.current) return;
    latest.current = next;
    setState(next);
  }, []);

  const value = useMemo<TarvelWarmCache>(
    () => ({
      snapshots: state.snapshots,
      threadSnapshots: state.threadSnapshots,
      getSnapshot: (tarvelId, view) => latest.current.snapshots[warmSnapshotKey(tarvelId, view)] ?? null,
      getThreadSnapshot: (tarvelId, rootMessageId) => latest.current.threadSnapshots[warmThreadKey(tarvelId, rootMessageId)] ?? null,
      upsertSnapshot: (snapshot) => apply((current) => upsertWarmSnapshot(current, snapshot)),
      upsertThreadSnapshot: (snapshot) => apply((current) => upsertWarmThreadSnapshot(current, snapshot)),
      hydrateCache: (data, options) => apply((current) => hydrateWarmCache(current, data, options?.mode === 'merge' ? 'merge' : 'replace')),
      serializeCache: () => serializeWarmCache(latest.current),
      dropTarvel: (tarvelId) => apply((current) => dropWarmTarvel(current, tarvelId)),
      markSnapshotStale: (tarvelId, at, view) => apply((current) => markWarmSnapshotStale(current, tarvelId, at, view)),
      markAllSnapshotsStale: (at) => apply((current) => markAllWarmSnapshotsStale(current, at)),
      clearCache: () => apply(() => EMPTY_WARM_CACHE),
    }),
    [state, apply],
  );

  return <WarmCacheContext.Provider value={value}>{children}</WarmCacheContext.Provider>;
}

export function useTarvelWarmCache(): TarvelWarmCache {
  const cache = useContext(WarmCacheContext);
  if (!cache) throw new Error('useTarvelWarmCache must be used within a TarvelWarmCacheProvider');
  return cache;
}

export function useTarvelWarmSnapshot(tarvelId: string, view?: string | null): TarvelWarmSnapshot | null {
  return useTarvelWarmCache().snapshots[warmSnapshotKey(tarvelId, view)] ?? null;
}

export function useTarvelWarmThreadSnapshot(tarvelId: string, rootMessageId: string): TarvelWarmThreadSnapshot | null {
  return useTarvelWarmCache().threadSnapshots[warmThreadKey(tarvelId, rootMessageId)] ?? null;
}
