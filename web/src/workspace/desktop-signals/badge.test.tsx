import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { badgeCountOf, useDockBadge } from './badge.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

describe('the Dock badge count', () => {
  it.each([
    [150, 150],
    [2.7, 2],
    [0.4, 0],
    [0, 0],
    [-1, 0],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [5e9, 4_294_967_295],
    [4_294_967_295, 4_294_967_295],
  ])('%s sends %s', (count, sent) => {
    expect(badgeCountOf(count)).toBe(sent);
  });

  it('reports each change once and 0 when the layout unmounts', () => {
    const sent: number[] = [];
    const report = (n: number) => void sent.push(n);
    function Badge({ count }: { count: number }) {
      useDockBadge(count, report);
      return null;
    }
    const root = createRoot(document.createElement('div'));
    act(() => root.render(<Badge count={3} />));
    act(() => root.render(<Badge count={3.2} />));
    act(() => root.render(<Badge count={150} />));
    act(() => root.unmount());
    expect(sent).toEqual([3, 150, 0]);
  });
});
