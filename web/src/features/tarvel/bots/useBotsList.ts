// A tarvel's bots a page at a time: "Load more" adds the next page, and a
// change pushed for the tarvel reads the pages shown so far again.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { Bot, BotsService } from './types.ts';

export const BOTS_PAGE_SIZE = 20;

export type BotsListState =
  | { status: 'loading' }
  | { status: 'failed' }
  | { status: 'ready'; bots: Bot[]; totalCount: number; endCursor: string | null; hasNextPage: boolean; loadingMore: boolean; moreFailed: boolean };

// `mine`: only the viewer's own bots.
export function useBotsList(service: BotsService, tarvelId: string, mine = false) {
  const [state, setState] = useState<BotsListState>({ status: 'loading' });
  // Answers of an older read are dropped.
  const generation = useRef(0);
  const shown = useRef(BOTS_PAGE_SIZE);

  const reload = useCallback(
    (quiet = false) => {
      const read = ++generation.current;
      if (!quiet) setState({ status: 'loading' });
      service.loadBots(tarvelId, { first: shown.current, after: null, mine }).then(
        (page) => {
          if (read !== generation.current) return;
          setState({ status: 'ready', bots: page.bots, totalCount: page.totalCount, endCursor: page.endCursor, hasNextPage: page.hasNextPage, loadingMore: false, moreFailed: false });
        },
        () => {
          if (read !== generation.current) return;
          // A failed refresh keeps what is shown.
          setState((current) => (quiet && current.status === 'ready' ? current : { status: 'failed' }));
        },
      );
    },
    [service, tarvelId, mine],
  );

  useEffect(() => {
    shown.current = BOTS_PAGE_SIZE;
    reload();
    const stop = service.watch(tarvelId, () => reload(true));
    return () => {
      generation.current += 1;
      stop();
    };
  }, [service, tarvelId, mine, reload]);

  const loadMore = useCallback(() => {
    if (state.status !== 'ready' || !state.hasNextPage || state.loadingMore) return;
    const read = ++generation.current;
    setState({ ...state, loadingMore: true, moreFailed: false });
    service.loadBots(tarvelId, { first: BOTS_PAGE_SIZE, after: state.endCursor, mine }).then(
      (page) => {
        if (read !== generation.current) return;
        const known = new Set(state.bots.map((b) => b.id));
        const bots = [...state.bots, ...page.bots.filter((b) => !known.has(b.id))];
        shown.current = bots.length;
        setState({ status: 'ready', bots, totalCount: page.totalCount, endCursor: page.endCursor, hasNextPage: page.hasNextPage, loadingMore: false, moreFailed: false });
      },
      () => {
        if (read !== generation.current) return;
        setState({ ...state, loadingMore: false, moreFailed: true });
      },
    );
  }, [service, tarvelId, mine, state]);

  // A bot a mutation answered replaces the shown one; null removes it.
  const replace = useCallback((id: string, bot: Bot | null) => {
    setState((current) => {
      if (current.status !== 'ready') return current;
      const bots = bot ? current.bots.map((b) => (b.id === id ? bot : b)) : current.bots.filter((b) => b.id !== id);
      return { ...current, bots, totalCount: current.totalCount - (bot ? 0 : 1) };
    });
  }, []);

  return { state, reload, loadMore, replace };
}

// How many of the tarvel's bots the viewer owns; null until known.
export function useMineCount(service: BotsService, tarvelId: string): number | null {
  const [count, setCount] = useState<number | null>(null);
  useEffect(() => {
    let live = true;
    const read = () =>
      service.countMine(tarvelId).then(
        (n) => live && setCount(n),
        () => undefined,
      );
    void read();
    const stop = service.watch(tarvelId, () => void read());
    return () => {
      live = false;
      stop();
    };
  }, [service, tarvelId]);
  return count;
}
