// One loader per tarvel while its board is shown; the loader keeps the last
// board of the tarvel, so coming back shows it before the refresh lands.
import { useEffect, useMemo, useSyncExternalStore } from 'react';
import { BoardLoader, type BoardReads } from './board-load.ts';

export function useBoardLoader(tarvelId: string, reads: BoardReads, refreshKey: unknown = null): BoardLoader {
  const loader = useMemo(() => new BoardLoader(tarvelId, reads), [tarvelId, reads]);
  useSyncExternalStore(loader.subscribe, loader.snapshot);
  useEffect(() => {
    void loader.refresh();
  }, [loader, refreshKey]);
  return loader;
}
