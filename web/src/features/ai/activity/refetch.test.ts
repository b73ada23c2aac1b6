// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fakeClock } from './clock.testkit.ts';
import { createRefetchScheduler, LIST_REFETCH_DEBOUNCE_MS } from './refetch.ts';

function setup(hidden = false) {
  const clock = fakeClock();
  const start = clock.now();
  const at: number[] = [];
  const scheduler = createRefetchScheduler({ debounceMs: LIST_REFETCH_DEBOUNCE_MS, refetch: () => at.push(clock.now() - start), hidden, clock });
  return { clock, scheduler, at };
}

describe('the debounced refetch', () => {
  it('runs 3,000 ms after the last push', () => {
    const { clock, scheduler, at } = setup();
    scheduler.notify();
    clock.advance(2_000);
    scheduler.notify();
    clock.advance(10_000);
    expect(at).toEqual([5_000]);
  });

  it('runs once 12,000 ms after the first of pushes every second, then 3,000 ms after the last', () => {
    const { clock, scheduler, at } = setup();
    for (let second = 0; second <= 15; second += 1) {
      scheduler.notify();
      clock.advance(1_000);
    }
    clock.advance(10_000);
    expect(at).toEqual([12_000, 18_000]);
  });

  it('runs none while hidden and one when shown again', () => {
    const { clock, scheduler, at } = setup(true);
    for (let i = 0; i < 20; i += 1) {
      scheduler.notify();
      clock.advance(1_000);
    }
    clock.advance(20_000);
    expect(at).toEqual([]);
    scheduler.setHidden(false);
    scheduler.setHidden(false);
    expect(at).toEqual([40_000]);
    clock.advance(20_000);
    expect(at).toEqual([40_000]);
  });

  it('owes nothing when shown with no push since the last load, and stops when disposed', () => {
    const { clock, scheduler, at } = setup();
    scheduler.setHidden(true);
    scheduler.setHidden(false);
    scheduler.notify();
    scheduler.dispose();
    clock.advance(20_000);
    expect(at).toEqual([]);
  });
});
