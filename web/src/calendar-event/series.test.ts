import { describe, expect, it } from 'vitest';
import { seriesExpansion, seriesSummary } from './series.ts';

describe('seriesExpansion', () => {
  it('keeps the wall-clock time across a daylight-saving change and counts 0 as Monday', () => {
    const start = new Date(2026, 2, 2, 10, 0).toISOString(); // a Monday
    const weekly = seriesExpansion({ frequency: 'weekly', byDay: [0] }, start)!;
    const got = weekly.between(new Date(2026, 2, 1).getTime(), new Date(2026, 3, 1).getTime()).map((t) => new Date(t));
    expect(got.map((d) => [d.getDate(), d.getDay(), d.getHours(), d.getMinutes()])).toEqual([
      [2, 1, 10, 0],
      [9, 1, 10, 0],
      [16, 1, 10, 0],
      [23, 1, 10, 0],
      [30, 1, 10, 0],
    ]);
    expect(new Date(weekly.after(new Date(2026, 2, 2, 10, 0).getTime())!).getDate()).toBe(9);
  });

  it('ends at its last occurrence and refuses unknown frequencies', () => {
    const start = new Date(2026, 0, 1, 9).toISOString();
    const daily = seriesExpansion({ frequency: 'daily', count: 2 }, start)!;
    expect(daily.after(new Date(2026, 0, 2, 9).getTime())).toBeNull();
    expect(seriesExpansion({ frequency: 'hourly' }, start)).toBeNull();
  });
});

describe('seriesSummary', () => {
  it.each([
    [{ frequency: 'daily' }, 'Every day'],
    [{ frequency: 'weekly', interval: 2, byDay: [2, 0] }, 'Every 2 weeks on Mon, Wed'],
    [{ frequency: 'monthly', count: 3 }, 'Every month, 3 times'],
  ])('%j', (rule, text) => expect(seriesSummary(rule)).toBe(text));
});
