// One loader per tarvel while its board is shown; the loader keeps the last
// board of the tarvel, so coming back shows it before the refresh lands.
// The board refreshes on its refresh key and when the selected item changes.
import { useEffect, useMemo, useSyncExternalStore } from 'react';
import { BoardLoader, type BoardReads } from './board-load.ts';

export function useBoardLoader(tarvelId: string, reads: BoardReads, refreshKey: unknown = null, selectedItemId: string | null = null): BoardLoader {
  const loader = useMemo(() => new BoardLoader(tarvelId, reads), [tarvelId, reads]);
  useSyncExternalStore(loader.subscribe, loader.snapshot);
  useEffect(() => {
    loader.select(selectedItemId);
    void loader.refresh();
  }, [loader, refreshKey, selectedItemId]);
  return loader;
}
