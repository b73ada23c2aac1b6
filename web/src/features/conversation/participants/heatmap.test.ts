// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { dateInZone, dayDetails, dayLabel, heatmapDescription, heatmapOf, heatmapTitle, initialSelection, intensityOf, moveSelection } from './heatmap.ts';

describe('intensity', () => {
  it.each([
    [0, 8, 0],
    [3, 0, 0],
    [1, 8, 0.3],
    [2, 8, 0.3],
    [3, 8, 0.5],
    [4, 8, 0.5],
    [5, 8, 0.7],
    [6, 8, 0.7],
    [7, 8, 1],
    [8, 8, 1],
  ])('%i of a busiest %i is %f', (count, max, intensity) => {
    expect(intensityOf(count, max)).toBe(intensity);
  });
});

describe('heatmap grid', () => {
  // 2026-12-17 is a Thursday; 89 days earlier, 2026-09-19, a Saturday.
  const TODAY = '2026-12-17';
  const map = heatmapOf(
    [
      { date: '2026-12-17', count: 8, dominantActivityType: 'thread' },
      { date: '2026-12-01', count: 2, dominantActivityType: 'calendar_event' },
      { date: '2026-11-02', count: 5, dominantActivityType: 'a_newer_kind' },
      { date: '2026-09-18', count: 50, dominantActivityType: 'thread' },
    ],
    TODAY,
  );

  it('holds 90 days ending today, in week columns with Sunday on top from the first day’s weekday', () => {
    expect(map.days).toHaveLength(90);
    expect(map.days[0]).toMatchObject({ date: '2026-09-19', column: 0, row: 6 });
    expect(map.days[1]).toMatchObject({ date: '2026-09-20', column: 1, row: 0 });
    expect(map.days[89]).toMatchObject({ date: TODAY, column: 13, row: 4 });
    expect(map.columns).toBe(14);
  });

  it('takes the busiest day of the 90 as the maximum and keeps a count whose kind it does not know', () => {
    expect(map.max).toBe(8);
    expect(map.activeDays).toBe(3);
    const day = (date: string) => map.days.find((d) => d.date === date)!;
    expect(day('2026-12-01')).toMatchObject({ count: 2, kind: 'calendar_event', intensity: 0.3 });
    expect(day('2026-11-02')).toMatchObject({ count: 5, kind: null, intensity: 0.7 });
    expect(day('2026-12-02')).toMatchObject({ count: 0, kind: null, intensity: 0 });
  });

  it.each([
    ['2026-12-17', 'Dec 17, 2026: 8 contributions, mostly thread', ['Dec 17, 2026', '8 contributions · mostly thread']],
    ['2026-12-01', 'Dec 1, 2026: 2 contributions, mostly calendar event', ['Dec 1, 2026', '2 contributions · mostly calendar event']],
    ['2026-11-02', 'Nov 2, 2026: 5 contributions', ['Nov 2, 2026', '5 contributions']],
    ['2026-12-02', 'Dec 2, 2026: no activity', ['Dec 2, 2026', 'No activity']],
  ])('names %s', (date, label, details) => {
    const day = map.days.find((d) => d.date === date)!;
    expect(dayLabel(day)).toBe(label);
    expect(dayDetails(day)).toEqual(details);
  });

  it('says one contribution without the plural', () => {
    const [only] = heatmapOf([{ date: TODAY, count: 1, dominantActivityType: 'channel' }], TODAY, 1).days;
    expect(dayLabel(only!)).toBe('Dec 17, 2026: 1 contribution, mostly channel');
  });

  it('labels the whole grid', () => {
    expect(heatmapTitle('America/Chicago')).toBe('Activity heatmap, last 90 days, in America/Chicago');
    expect(heatmapDescription(3, 'UTC')).toBe('Active 3 of last 90 days. Heatmap of daily contribution counts in UTC.');
  });

  it('names today by the person’s calendar, UTC without a zone it knows', () => {
    const late = Date.parse('2026-12-17T23:30:00Z');
    expect(dateInZone(late, 'Asia/Tokyo')).toBe('2026-12-18');
    expect(dateInZone(late, 'America/Los_Angeles')).toBe('2026-12-17');
    expect(dateInZone(late, null)).toBe('2026-12-17');
    expect(dateInZone(late, 'Mars/Olympus')).toBe('2026-12-17');
  });
});

describe('heatmap keys', () => {
  it('selects the last day with activity on focus, else today', () => {
    const quiet = heatmapOf([], '2026-12-17');
    expect(initialSelection(quiet.days)).toBe(89);
    const busy = heatmapOf([{ date: '2026-12-10', count: 1 }], '2026-12-17');
    expect(initialSelection(busy.days)).toBe(82);
  });

  it.each([
    [50, 'ArrowLeft', 43],
    [50, 'ArrowRight', 57],
    [50, 'ArrowUp', 49],
    [50, 'ArrowDown', 51],
    [3, 'ArrowLeft', 3],
    [85, 'ArrowRight', 85],
    [0, 'ArrowUp', 0],
    [89, 'ArrowDown', 89],
    [50, 'Home', null],
  ])('from day %i, %s goes to %s', (from, key, to) => {
    expect(moveSelection(from, key, 90)).toBe(to);
  });
});
