import { describe, expect, it } from 'vitest';
import { feedSaveQueue, type FeedSelection, type SaveStatus } from './feed-saves.ts';

function harness(results: ('ok' | 'fail')[]) {
  const shown: [string[], SaveStatus][] = [];
  const started: string[][] = [];
  const pending: (() => void)[] = [];
  const queue = feedSaveQueue({
    saved: { tarvelIds: ['a'], includeNewTarvels: false },
    save: (selection) => {
      started.push(selection.tarvelIds);
      const outcome = results.shift();
      return new Promise<FeedSelection>((resolve, reject) => pending.push(() => (outcome === 'fail' ? reject(new Error('nope')) : resolve(selection))));
    },
    show: (selection, status) => shown.push([selection.tarvelIds, status]),
  });
  const settle = async () => {
    for (let i = 0; i < 10; i++) {
      await Promise.resolve();
      pending.shift()?.();
      await new Promise((r) => setTimeout(r, 0));
    }
  };
  return { queue, shown, started, settle, pending };
}

describe('feed saves', () => {
  it('runs saves one after another and shows "saved" once the last ends', async () => {
    const h = harness(['ok', 'ok']);
    h.queue.change({ tarvelIds: ['a', 'b'], includeNewTarvels: false });
    h.queue.change({ tarvelIds: ['a', 'b', 'c'], includeNewTarvels: false });
    await Promise.resolve();
    expect(h.started).toEqual([['a', 'b']]);
    await h.settle();
    expect(h.started).toEqual([['a', 'b'], ['a', 'b', 'c']]);
    expect(h.shown.at(-1)).toEqual([['a', 'b', 'c'], 'saved']);
  });

  it.each<[string, ('ok' | 'fail')[], [string[], SaveStatus]]>([
    ['a lone failure returns to the last saved feed', ['fail'], [['a'], 'failed']],
    ['a failure followed by a newer save keeps the newer one', ['fail', 'ok'], [['a', 'c'], 'saved']],
    ['a success then a failure returns to the first save', ['ok', 'fail'], [['a', 'b'], 'failed']],
  ])('%s', async (_name, results, last) => {
    const h = harness(results);
    h.queue.change({ tarvelIds: ['a', 'b'], includeNewTarvels: false });
    if (results.length > 1) h.queue.change({ tarvelIds: results[0] === 'fail' ? ['a', 'c'] : ['a', 'b', 'x'], includeNewTarvels: false });
    await h.settle();
    expect(h.shown.at(-1)).toEqual(last);
    // While the newer save waits, a failure shows nothing of its own.
    if (results[0] === 'fail' && results.length > 1) expect(h.shown.filter(([, s]) => s === 'failed')).toEqual([]);
  });
});
