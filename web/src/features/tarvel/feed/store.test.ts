// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addEvents, MAX_FEED_EVENTS, retryDelayMs, type FeedEvent } from './events.ts';
import { feedEvent, manualTimers } from './feed.testkit.ts';
import { createFeedStore, type FeedSink } from './store.ts';

describe('the kept event set', () => {
  it('keeps one copy per id, newest first with ties by id descending, and drops other tarvels and retros', () => {
    const a = feedEvent({ id: 'tfe_a', at: '2026-07-14T10:00:00Z' });
    const b = feedEvent({ id: 'tfe_b', at: '2026-07-14T10:00:00Z' });
    const c = feedEvent({ id: 'tfe_c', at: '2026-07-14T11:00:00Z' });
    const other = feedEvent({ id: 'tfe_x', tarvelId: 'tarvel_other' });
    const retro = feedEvent({ id: 'tfe_r', object: { kind: 'retro', id: 'rt_1' } });
    const kept = addEvents([], [a, b, c, other, retro, { ...a, verb: 'created' }], 'tarvel_launch', false);
    expect(kept.map((e) => e.id)).toEqual(['tfe_c', 'tfe_b', 'tfe_a']);
    expect(kept[2].verb).toBe('created');
  });

  it('ignores a live copy with the same time and title, and takes one that changed', () => {
    const a = feedEvent({ id: 'tfe_a' });
    const kept = addEvents([], [a], 'tarvel_launch', false);
    expect(addEvents(kept, [{ ...a, verb: 'created' }], 'tarvel_launch', true)).toBe(kept);
    const renamed = { ...a, object: { ...a.object!, title: 'Launch plan v2' } };
    expect(addEvents(kept, [renamed], 'tarvel_launch', true)[0].object?.title).toBe('Launch plan v2');
  });

  it('drops the oldest past 300', () => {
    const events = Array.from({ length: MAX_FEED_EVENTS + 1 }, (_, i) =>
      feedEvent({ id: 'tfe_n' + String(i).padStart(3, '0'), at: new Date(Date.UTC(2026, 6, 14, 0, i)).toISOString() }),
    );
    const kept = addEvents([], events, 'tarvel_launch', false);
    expect(kept).toHaveLength(MAX_FEED_EVENTS);
    expect(kept.some((e) => e.id === 'tfe_n000')).toBe(false);
  });

  it.each([
    [1, 1_000],
    [2, 2_000],
    [3, 4_000],
    [5, 16_000],
    [6, 30_000],
    [12, 30_000],
  ])('waits %i failures in a row out with %i ms', (failures, ms) => {
    expect(retryDelayMs(failures)).toBe(ms);
  });
});

interface Fetch {
  tarvelId: string;
  resolve(events: FeedEvent[]): void;
  reject(error: unknown): void;
}

function harness() {
  const timers = manualTimers();
  const fetches: Fetch[] = [];
  const subscriptions: { tarvelId: string; sink: FeedSink; closed: boolean }[] = [];
  const resets = new Set<() => void>();
  const store = createFeedStore({
    fetchHistory: (tarvelId, first) => {
      expect(first).toBe(50);
      return new Promise((resolve, reject) => fetches.push({ tarvelId, resolve, reject }));
    },
    subscribe: (tarvelId, sink) => {
      const sub = { tarvelId, sink, closed: false };
      subscriptions.push(sub);
      return () => void (sub.closed = true);
    },
    onClientReset: (listener) => {
      resets.add(listener);
      return () => resets.delete(listener);
    },
    timers,
    log: () => {},
  });
  store.followResets();
  const open = () => subscriptions.filter((s) => !s.closed);
  const settle = () => new Promise((r) => setTimeout(r, 0));
  return { store, timers, fetches, subscriptions, open, settle, reset: () => [...resets].forEach((l) => l()) };
}

describe('loading and following a tarvel', () => {
  it('fetches the history, then follows; live events merge, signals only move their keys', async () => {
    const h = harness();
    h.store.setTarvel('tarvel_launch');
    expect(h.store.getState().loading).toBe(true);
    expect(h.open()).toHaveLength(0);
    h.fetches[0].resolve([feedEvent({ id: 'tfe_old', at: '2026-07-14T09:00:00Z' })]);
    await h.settle();
    expect(h.store.getState()).toMatchObject({ loading: false, error: null });
    expect(h.open()).toHaveLength(1);
    const sink = h.open()[0].sink;
    sink.next(feedEvent({ id: 'tfe_new', at: '2026-07-14T10:00:00Z' }));
    sink.next(feedEvent({ id: 'tfe_elsewhere', tarvelId: 'tarvel_other' }));
    sink.next(feedEvent({ id: 'sig_pins_1', signal: 'pins_changed' }));
    sink.next(feedEvent({ id: 'sig_pages_1', signal: 'pages_changed' }));
    expect(h.store.getState().events.map((e) => e.id)).toEqual(['tfe_new', 'tfe_old']);
    expect(h.store.getState()).toMatchObject({ pinsSignalKey: 'sig_pins_1', pagesSignalKey: 'sig_pages_1' });
  });

  it('drops the answer of an older fetch and empties the store when the tarvel changes', async () => {
    const h = harness();
    h.store.setTarvel('tarvel_launch');
    h.fetches[0].resolve([feedEvent({ id: 'tfe_a' })]);
    await h.settle();
    h.store.refresh();
    h.store.setTarvel('tarvel_other');
    expect(h.store.getState().events).toEqual([]);
    expect(h.open()).toHaveLength(0);
    h.fetches[1].resolve([feedEvent({ id: 'tfe_late' })]);
    h.fetches[2].resolve([feedEvent({ id: 'tfe_b', tarvelId: 'tarvel_other' })]);
    await h.settle();
    expect(h.store.getState().events.map((e) => e.id)).toEqual(['tfe_b']);
    expect(h.open().map((s) => s.tarvelId)).toEqual(['tarvel_other']);
  });

  it.each([
    ['Forbidden', false],
    ['Tarvel not found', false],
    ['NOT AUTHENTICATED', false],
    ['access denied for user', false],
    ['Network request failed', true],
  ])('after a fetch failing with "%s" follows the tarvel: %s', async (message, follows) => {
    const h = harness();
    h.store.setTarvel('tarvel_launch');
    h.fetches[0].reject(new Error(message));
    await h.settle();
    expect(h.store.getState()).toMatchObject({ loading: false, error: message });
    expect(h.open().length > 0).toBe(follows);
  });

  it('reports "Unable to load feed" for a failure without a message, and a retry that succeeds follows again', async () => {
    const h = harness();
    h.store.setTarvel('tarvel_launch');
    h.fetches[0].reject(new Error(''));
    await h.settle();
    expect(h.store.getState().error).toBe('Unable to load feed');
    h.fetches.length = 0;
    h.store.setTarvel('tarvel_launch');
    expect(h.fetches).toHaveLength(0);
    h.store.refresh();
    h.fetches[0].reject(new Error('forbidden'));
    await h.settle();
    expect(h.open()).toHaveLength(0);
    h.store.refresh();
    h.fetches[1].resolve([]);
    await h.settle();
    expect(h.store.getState().error).toBeNull();
    expect(h.open()).toHaveLength(1);
  });

  it('comes back after 1 s, 2 s, 4 s … 30 s of failures, with the history and recovered keys; a message resets the wait', async () => {
    const h = harness();
    h.store.setTarvel('tarvel_launch');
    h.fetches[0].resolve([]);
    await h.settle();
    const waits: number[] = [];
    for (let k = 1; k <= 7; k += 1) {
      const sub = h.open()[0];
      if (k % 2) sub.sink.error(new Error('socket closed'));
      else sub.sink.complete();
      expect(sub.closed).toBe(true);
      waits.push(h.timers.pending()[0]);
      const fetched = h.fetches.length;
      h.timers.advance(waits[waits.length - 1] - 1);
      expect(h.fetches).toHaveLength(fetched);
      h.timers.advance(1);
      expect(h.fetches).toHaveLength(fetched + 1);
      expect(h.store.getState().pinsSignalKey).toBe('recovered:' + k);
      expect(h.store.getState().pagesSignalKey).toBe('recovered:' + k);
      h.fetches[h.fetches.length - 1].resolve([]);
      await h.settle();
    }
    expect(waits).toEqual([1_000, 2_000, 4_000, 8_000, 16_000, 30_000, 30_000]);
    h.open()[0].sink.next(feedEvent());
    h.open()[0].sink.error(new Error('again'));
    expect(h.timers.pending()).toEqual([1_000]);
  });

  it('refetches and moves both keys when the subscription client resets, and stops listening once disposed', async () => {
    const h = harness();
    h.store.setTarvel('tarvel_launch');
    h.fetches[0].resolve([]);
    await h.settle();
    h.reset();
    expect(h.fetches).toHaveLength(2);
    expect(h.store.getState()).toMatchObject({ pinsSignalKey: 'reset:1', pagesSignalKey: 'reset:1' });
    h.store.dispose();
    h.reset();
    expect(h.fetches).toHaveLength(2);
    expect(h.open()).toHaveLength(0);
  });
});
