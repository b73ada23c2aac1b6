import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useLingeringRows, withLeaving, type Lingering } from './motion.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const id = (s: string) => s;
const rows = (list: Lingering<string>[]) => list.map((r) => (r.leaving ? '(' + r.item + ')' : r.item));

describe('rows that leave', () => {
  it.each<[string, string[], string[], string[]]>([
    ['keeps a gone row at its place', ['a', 'b', 'c'], ['a', 'c'], ['a', '(b)', 'c']],
    ['keeps gone rows past the end', ['a', 'b', 'c'], ['a'], ['a', '(b)', '(c)']],
    ['takes a row back that returns', ['a', 'b'], ['a', 'b'], ['a', 'b']],
    ['adds new rows as they come', ['a'], ['x', 'a'], ['x', 'a']],
  ])('%s', (_what, before, after, shown) => {
    const previous = before.map((item) => ({ item, leaving: false }));
    expect(rows(withLeaving(previous, after, id, () => true))).toEqual(shown);
  });

  it('drops a gone row once its time is over', () => {
    const previous = [{ item: 'a', leaving: false }, { item: 'b', leaving: true }];
    expect(rows(withLeaving(previous, ['a'], id, () => false))).toEqual(['a']);
  });
});

describe('the lingering rows hook', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('shows a row that left for 180 ms, then lets it go', async () => {
    let seen: Lingering<string>[] = [];
    function Probe({ items }: { items: string[] }) {
      seen = useLingeringRows(items, id);
      return null;
    }
    const root = createRoot(document.createElement('div'));
    act(() => root.render(<Probe items={['a', 'b']} />));
    act(() => root.render(<Probe items={['a']} />));
    expect(rows(seen)).toEqual(['a', '(b)']);
    await act(async () => void (await vi.advanceTimersByTimeAsync(179)));
    expect(rows(seen)).toEqual(['a', '(b)']);
    await act(async () => void (await vi.advanceTimersByTimeAsync(2)));
    expect(rows(seen)).toEqual(['a']);
    act(() => root.unmount());
  });
});
