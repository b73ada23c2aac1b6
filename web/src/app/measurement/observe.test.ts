// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { observeExposure } from './observe.ts';

function harness(visible = true) {
  let callback: IntersectionObserverCallback = () => {};
  const timers: { run: () => void; ms: number; live: boolean }[] = [];
  let exposed = 0;
  const stop = observeExposure({} as Element, () => void exposed++, {
    visible: () => visible,
    setTimer: (run, ms) => {
      const timer = { run, ms, live: true };
      timers.push(timer);
      return () => void (timer.live = false);
    },
    observer: (cb) => ((callback = cb), { observe: () => {}, disconnect: () => {} }),
  });
  const seen = (ratio: number) => callback([{ intersectionRatio: ratio } as IntersectionObserverEntry], {} as IntersectionObserver);
  const elapse = () => timers.filter((t) => t.live).forEach((t) => ((t.live = false), t.run()));
  return { seen, elapse, stop, exposed: () => exposed, timers };
}

describe('exposure of a marked control', () => {
  it.each([
    ['half visible for a second', [0.5], true, 1],
    ['a third visible', [0.3], true, 0],
    ['scrolled away before the second ends', [0.6, 0.1], true, 0],
    ['half visible in a hidden page', [0.5], false, 0],
  ])('%s', (_name, ratios, visible, count) => {
    const h = harness(visible);
    for (const ratio of ratios) h.seen(ratio);
    h.elapse();
    expect(h.exposed()).toBe(count);
  });

  it('waits the full second', () => {
    const h = harness();
    h.seen(1);
    expect(h.timers.map((t) => t.ms)).toEqual([1_000]);
  });
});
