// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { automaticRetries, automaticRetryWait, mayRetryNow, noteAutomaticRetry } from './retry-wait.ts';

describe('the automatic retry wait', () => {
  it('backs off from half a second to a minute, one retry after another', () => {
    const retries = automaticRetries();
    const waits: number[] = [];
    let now = 1_000_000;
    for (let i = 0; i < 7; i += 1) {
      const wait = automaticRetryWait(retries, now, null);
      waits.push(wait);
      now += wait;
      noteAutomaticRetry(retries, now);
    }
    expect(waits).toEqual([500, 5_000, 10_000, 20_000, 40_000, 60_000, 60_000]);
  });

  it.each([
    ['a retry exactly two minutes back keeps the count', 120_000, 10_000],
    ['more than two minutes back starts again', 120_001, 500],
  ])('%s', (_name, since, wait) => {
    const retries = { count: 2, lastAt: 0 };
    expect(automaticRetryWait(retries, since, null)).toBe(wait);
  });

  it.each([
    ['retry-after longer than the back-off', { count: 0, lastAt: null }, 8_000, 8_000],
    ['retry-after shorter than the back-off', { count: 2, lastAt: 0 }, 1_000, 10_000],
  ])('never waits less than the %s asks', (_name, retries, retryAfter, wait) => {
    expect(automaticRetryWait({ ...retries }, 1_000, retryAfter)).toBe(wait);
  });
});

describe('whether a retry may run now', () => {
  it.each([
    { dueAt: 1_000, now: 1_000, visible: true, online: true, may: true },
    { dueAt: 1_250, now: 1_000, visible: true, online: true, may: true },
    { dueAt: 1_251, now: 1_000, visible: true, online: true, may: false },
    { dueAt: 1_000, now: 5_000, visible: false, online: true, may: false },
    { dueAt: 1_000, now: 5_000, visible: true, online: false, may: false },
  ])('due $dueAt at $now, visible $visible, online $online: $may', ({ may, ...input }) => {
    expect(mayRetryNow(input)).toBe(may);
  });
});
