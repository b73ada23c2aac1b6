import { act, createElement } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CLOCK_TICK_MS, useMinuteClock } from './clock.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  vi.useRealTimers();
});

describe('the drawer clock', () => {
  it('reads the injected clock again every 60 seconds, and stops once gone', () => {
    vi.useFakeTimers();
    let time = 1_000;
    const seen: number[] = [];
    const now = () => time;
    function Probe() {
      seen.push(useMinuteClock(now));
      return null;
    }
    const root = createRoot(document.createElement('div'));
    act(() => root.render(createElement(Probe)));
    time = 2_000;
    act(() => vi.advanceTimersByTime(CLOCK_TICK_MS - 1));
    expect(seen.at(-1)).toBe(1_000);
    act(() => vi.advanceTimersByTime(1));
    expect(seen.at(-1)).toBe(2_000);
    act(() => root.unmount());
    expect(vi.getTimerCount()).toBe(0);
  });
});
