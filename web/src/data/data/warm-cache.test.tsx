// @vitest-environment jsdom
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { TarvelWarmCacheProvider, useTarvelWarmCache, useTarvelWarmSnapshot, type TarvelWarmCache } from './TarvelWarmCacheProvider.tsx';
import {
  dropWarmTarvel,
  EMPTY_WARM_CACHE,
  hydrateWarmCache,
  isWarmSnapshotStale,
  markAllWarmSnapshotsStale,
  markWarmSnapshotStale,
  serializeWarmCache,
  upsertWarmSnapshot,
  upsertWarmThreadSnapshot,
  type TarvelWarmSnapshot,
  type TarvelWarmThreadSnapshot,
  type WarmCacheState,
} from './warm-cache.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const NOW = Date.parse('2026-03-01T12:00:00.000Z');
const iso = (offsetMs: number) => new Date(NOW + offsetMs).toISOString();

function chat(tarvelId: string, fetchedAt: string | number, extra: Partial<TarvelWarmSnapshot> = {}): TarvelWarmSnapshot {
  return { tarvelId, messages: [], fetchedAt, staleAt: null, ...extra };
}

function thread(tarvelId: string, rootMessageId: string, fetchedAt: string | number, replies: unknown[] = []): TarvelWarmThreadSnapshot {
  return { tarvelId, rootMessageId, replies, fetchedAt, staleAt: null };
}

describe('staleness', () => {
  it.each([
    ['fetched just now', { fetchedAt: iso(0), staleAt: null }, false],
    ['fetched 299,999 ms ago', { fetchedAt: iso(-299_999), staleAt: null }, false],
    ['fetched exactly 300,000 ms ago', { fetchedAt: iso(-300_000), staleAt: null }, true],
    ['fetched as epoch milliseconds', { fetchedAt: NOW - 1_000, staleAt: null }, false],
    ['fetch time unreadable', { fetchedAt: 'yesterday-ish', staleAt: null }, true],
    ['fetch time empty', { fetchedAt: '', staleAt: null }, true],
    ['marked stale after the fetch', { fetchedAt: iso(-2_000), staleAt: iso(-1_000) }, true],
    ['marked stale before a newer fetch', { fetchedAt: iso(-1_000), staleAt: iso(-2_000) }, false],
    ['marked stale at the fetch instant', { fetchedAt: iso(-1_000), staleAt: iso(-1_000) }, false],
    ['stale mark unreadable', { fetchedAt: iso(-1_000), staleAt: 'soon' }, true],
  ])('%s', (_name, snapshot, stale) => {
    expect(isWarmSnapshotStale(snapshot, NOW)).toBe(stale);
  });
});

describe('limits', () => {
  it('keeps the last 50 messages and the last 50 replies', () => {
    const numbers = Array.from({ length: 60 }, (_, i) => i);
    let state = upsertWarmSnapshot(EMPTY_WARM_CACHE, chat('t1', iso(0), { messages: numbers }));
    state = upsertWarmThreadSnapshot(state, thread('t1', 'm1', iso(0), numbers));
    expect(state.snapshots['t1:default'].messages).toEqual(numbers.slice(10));
    expect(state.threadSnapshots['t1:m1'].replies).toEqual(numbers.slice(10));
  });

  it.each([
    ['chat snapshots', 250, (state: WarmCacheState, i: number, at: string) => upsertWarmSnapshot(state, chat('t' + i, at)), (s: WarmCacheState) => s.snapshots],
    ['thread snapshots', 50, (state: WarmCacheState, i: number, at: string) => upsertWarmThreadSnapshot(state, thread('t' + i, 'root', at)), (s: WarmCacheState) => s.threadSnapshots],
  ])('%s over the limit keep the most recently fetched %i', (_name, max, add, entries) => {
    // Inserted newest first, so insertion order and fetch order disagree.
    let state = EMPTY_WARM_CACHE;
    for (let i = 0; i < max + 5; i += 1) state = add(state, i, iso(-i * 1_000));
    const kept = Object.values(entries(state)).map((entry) => entry.tarvelId);
    expect(kept).toHaveLength(max);
    for (let i = max; i < max + 5; i += 1) expect(kept).not.toContain('t' + i);
    expect(kept).toContain('t0');
  });
});

describe('keys, marks and hydration', () => {
  const base = [chat('t1', iso(0)), chat('t1', iso(0), { view: 'pinned' }), chat('t2', iso(0))].reduce(upsertWarmSnapshot, EMPTY_WARM_CACHE);
  const withThreads = [thread('t1', 'm1', iso(0)), thread('t2', 'm2', iso(0))].reduce(upsertWarmThreadSnapshot, base);

  it('keys chats by tarvel and view, with "default" for none', () => {
    expect(Object.keys(base.snapshots).sort()).toEqual(['t1:default', 't1:pinned', 't2:default']);
  });

  it('dropping a tarvel removes its chat and thread snapshots only', () => {
    const dropped = dropWarmTarvel(withThreads, 't1');
    expect(Object.keys(dropped.snapshots)).toEqual(['t2:default']);
    expect(Object.keys(dropped.threadSnapshots)).toEqual(['t2:m2']);
  });

  it('marking one view stale leaves the others fresh; marking all reaches threads too', () => {
    const one = markWarmSnapshotStale(withThreads, 't1', iso(1_000), 'pinned');
    expect(isWarmSnapshotStale(one.snapshots['t1:pinned'], NOW + 2_000)).toBe(true);
    expect(isWarmSnapshotStale(one.snapshots['t1:default'], NOW + 2_000)).toBe(false);
    expect(markWarmSnapshotStale(withThreads, 'missing')).toBe(withThreads);
    const all = markAllWarmSnapshotsStale(withThreads, iso(1_000));
    expect([...Object.values(all.snapshots), ...Object.values(all.threadSnapshots)].every((s) => isWarmSnapshotStale(s, NOW + 2_000))).toBe(true);
  });

  it.each([
    ['merge', ['t1:default', 't1:pinned', 't2:default', 't9:default'], ['t1:m1', 't2:m2']],
    ['replace', ['t9:default'], []],
  ] as const)('hydrating in %s mode', (mode, chats, threads) => {
    const data = { snapshots: [chat('t9', iso(0)), { tarvelId: 7, messages: [] }, null], threadSnapshots: [{ tarvelId: 't9' }] };
    const next = hydrateWarmCache(withThreads, data, mode);
    expect(Object.keys(next.snapshots).sort()).toEqual(chats);
    expect(Object.keys(next.threadSnapshots).sort()).toEqual(threads);
  });

  it('serialized data hydrates to the same cache', () => {
    expect(hydrateWarmCache(EMPTY_WARM_CACHE, JSON.parse(JSON.stringify(serializeWarmCache(withThreads))))).toEqual(withThreads);
  });
});

describe('provider', () => {
  it('the hook throws outside the provider', () => {
    const root = createRoot(document.createElement('div'));
    const Outside = () => {
      useTarvelWarmCache();
      return null;
    };
    const errors: unknown[] = [];
    const onError = (event: ErrorEvent) => {
      errors.push(event.error);
      event.preventDefault();
    };
    window.addEventListener('error', onError);
    const original = console.error;
    console.error = () => {};
    try {
      expect(() => act(() => root.render(<Outside />))).toThrow('useTarvelWarmCache must be used within a TarvelWarmCacheProvider');
    } finally {
      console.error = original;
      window.removeEventListener('error', onError);
      act(() => root.unmount());
    }
  });

  it('views see an upsert, and handlers read their own writes at once', () => {
    const container = document.createElement('div');
    const root = createRoot(container);
    let cache: TarvelWarmCache | undefined;
    const View = () => {
      cache = useTarvelWarmCache();
      const snapshot = useTarvelWarmSnapshot('t1', 'pinned');
      return <span>{snapshot ? snapshot.messages.length : 'none'}</span>;
    };
    act(() =>
      root.render(
        <TarvelWarmCacheProvider>
          <View />
        </TarvelWarmCacheProvider>,
      ),
    );
    expect(container.textContent).toBe('none');
    act(() => {
      cache!.upsertSnapshot(chat('t1', iso(0), { view: 'pinned', messages: [1, 2, 3] }));
      expect(cache!.getSnapshot('t1', 'pinned')?.messages).toEqual([1, 2, 3]);
    });
    expect(container.textContent).toBe('3');
    act(() => cache!.clearCache());
    expect(container.textContent).toBe('none');
    act(() => root.unmount());
  });
});
