// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { instantOf, relativeTime } from './relative-time.ts';

const NOW = Date.parse('2026-12-17T12:00:00Z');
const ago = (ms: number) => new Date(NOW - ms).toISOString();
const MIN = 60_000;
const HOUR = 60 * MIN;
const DAY = 24 * HOUR;

describe('relativeTime', () => {
  it.each([
    ['a few seconds', 5_000, 'just now'],
    ['just under 2 minutes', 2 * MIN - 1, 'just now'],
    ['2 minutes', 2 * MIN, '2 minutes ago'],
    ['minutes rounded', 14.6 * MIN, '15 minutes ago'],
    ['just under an hour stays in minutes', HOUR - 1_000, '59 minutes ago'],
    ['an hour', HOUR, 'an hour ago'],
    ['an hour and a half rounds up', 1.5 * HOUR, '2 hours ago'],
    ['just under a day stays in hours', DAY - 1_000, '23 hours ago'],
    ['a day', DAY, 'yesterday'],
    ['a day and a half rounds up', 1.5 * DAY, '2 days ago'],
    ['73 hours', 73 * HOUR, '3 days ago'],
    ['a clock ahead of ours', -5 * MIN, 'just now'],
  ])('%s', (_, ms, expected) => {
    expect(relativeTime(ago(ms), NOW)).toBe(expected);
  });

  it.each([[null], [undefined], [''], ['not a date']])('has no words for %j', (at) => {
    expect(relativeTime(at, NOW)).toBeNull();
  });

  it('reads numbers, dates and ISO strings alike', () => {
    expect([instantOf(NOW), instantOf(new Date(NOW)), instantOf('2026-12-17T12:00:00Z')]).toEqual([NOW, NOW, NOW]);
  });
});
