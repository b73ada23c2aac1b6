import { describe, expect, it } from 'vitest';
import { displayZone, durationText, timingLine, type SeriesExpansion, type TimedEvent } from './timing.ts';

const Z = 'America/New_York';
const t = (iso: string) => Date.parse(iso);
const event = (over: Partial<TimedEvent>): TimedEvent => ({ startAt: '2026-03-10T14:00:00Z', endAt: '2026-03-10T15:00:00Z', isAllDay: false, ...over });

// Daily at 14:00 UTC from March 9.
const daily: SeriesExpansion = {
  between: (from, to) => {
    const out: number[] = [];
    for (let d = t('2026-03-09T14:00:00Z'); d <= to; d += 86_400_000) if (d >= from) out.push(d);
    return out;
  },
  after: (from) => {
    let d = t('2026-03-09T14:00:00Z');
    while (d <= from) d += 86_400_000;
    return d;
  },
};

describe('timingLine of a single event', () => {
  it.each([
    ['on one day', event({}), '2026-03-01T00:00:00Z', 'Tuesday, March 10, 2026 · 10:00 AM - 11:00 AM', 'America/New_York'],
    ['running now', event({}), '2026-03-10T14:30:00Z', 'Happening now until 11:00 AM', 'America/New_York'],
    ['ended shows its span', event({}), '2026-03-10T15:00:00Z', 'Tuesday, March 10, 2026 · 10:00 AM - 11:00 AM', 'America/New_York'],
    ['running into tomorrow', event({ endAt: '2026-03-11T15:00:00Z' }), '2026-03-10T14:30:00Z', 'Happening now until Mar 11, 11:00 AM', 'America/New_York'],
    ['over two days', event({ endAt: '2026-03-11T15:00:00Z' }), '2026-03-01T00:00:00Z', 'Mar 10, 10:00 AM - Mar 11, 2026, 11:00 AM', 'America/New_York'],
    ['no length', event({ endAt: '2026-03-10T14:00:00Z' }), '2026-03-01T00:00:00Z', 'Tuesday, March 10, 2026 · 10:00 AM', 'America/New_York'],
    ['all day ending at midnight', event({ isAllDay: true, startAt: '2026-03-10T04:00:00Z', endAt: '2026-03-11T04:00:00Z' }), '2026-03-01T00:00:00Z', 'Tuesday, March 10, 2026', 'All day · America/New_York'],
    ['all day over days', event({ isAllDay: true, startAt: '2026-03-10T04:00:00Z', endAt: '2026-03-12T04:00:00Z' }), '2026-03-01T00:00:00Z', 'Mar 10 - Mar 12, 2026', 'All day · America/New_York'],
  ])('%s', (_n, ev, now, first, second) => {
    expect(timingLine({ event: ev, now: t(now), zone: Z })).toEqual({ first, second, badge: null });
  });
});

describe('timingLine of a "Find a time" event', () => {
  it.each([
    ['same day, bounds minutes', { earliestAt: '2026-03-10T13:00:00Z', latestAt: '2026-03-10T21:00:00Z', durationMinutes: 90 }, 'Tuesday, March 10, 2026 · 9:00 AM - 5:00 PM', 'Find a time · 1 hr 30 min'],
    ['over days, the event length', { earliestAt: '2026-03-10T13:00:00Z', latestAt: '2026-03-12T21:00:00Z' }, 'Mar 10, 9:00 AM - Mar 12, 2026, 5:00 PM', 'Find a time · 1 hr'],
  ])('%s', (_n, bounds, first, second) => {
    expect(timingLine({ event: event({ timeStatus: 'pending_schedule', schedulingBounds: bounds }), now: 0, zone: Z })).toEqual({ first, second, badge: 'Find a time' });
  });
  it.each([[0, 'duration not set'], [-5, 'duration not set'], [45, '45 min'], [60, '1 hr'], [125, '2 hr 5 min']])('%s minutes', (m, text) => expect(durationText(m)).toBe(text));
});

describe('timingLine of a series', () => {
  const series = { summary: 'Every day', expansion: daily };
  it.each([
    ['selected in the past', '2026-03-09T14:00:00Z', '2026-03-20T12:00:00Z', [], 'This occurrence on Monday, March 9, 2026 · 10:00 AM - 11:00 AM', 'Selected occurrence'],
    ['one running now', null, '2026-03-12T14:10:00Z', [], 'Happening now until 11:00 AM', null],
    ['the next one', null, '2026-03-12T16:00:00Z', [], 'Next meeting on Friday, March 13, 2026 · 10:00 AM - 11:00 AM', null],
    ['the next one past an exception day', null, '2026-03-12T16:00:00Z', ['2026-03-13T00:00:00-04:00'], 'Next meeting on Saturday, March 14, 2026 · 10:00 AM - 11:00 AM', null],
    ['a running one on an exception day is skipped', null, '2026-03-12T14:10:00Z', ['2026-03-12T09:00:00-04:00'], 'Next meeting on Friday, March 13, 2026 · 10:00 AM - 11:00 AM', null],
  ])('%s', (_n, selected, now, exdate, second, badge) => {
    expect(timingLine({ event: event({ exdate }), now: t(now), zone: Z, series, selectedStart: selected })).toEqual({ first: 'Every day', second, badge });
  });

  it('gives up after 500 skipped steps', () => {
    let asked = 0;
    const always: SeriesExpansion = { between: () => [], after: (from) => (asked++, from + 86_400_000) };
    const exdate = Array.from({ length: 600 }, (_, i) => new Date(t('2026-03-11T12:00:00Z') + i * 86_400_000).toISOString());
    expect(timingLine({ event: event({ exdate }), now: t('2026-03-10T12:00:00Z'), zone: 'UTC', series: { summary: 'S', expansion: always } }).second).toBe('No upcoming meetings');
    expect(asked).toBe(500);
  });
});

describe('displayZone', () => {
  it.each([
    ['Europe/Paris', 'UTC', 'Europe/Paris'],
    [null, 'Asia/Tokyo', 'Asia/Tokyo'],
    ['Mars/Olympus', null, null],
    [null, null, null],
  ])('%s, %s', (viewer, own, expected) => expect(displayZone(viewer, own)).toBe(expected));
});
