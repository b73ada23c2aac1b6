import { describe, expect, it } from 'vitest';
import { recurrenceSummary } from '@features/calendar/calendar/index.ts';
import { expansionOf } from './expansion.ts';
import { timingLine } from './timing.ts';

// Weekly on Mondays at 10:00 UTC from January 5, 2026.
const weekly = { startAt: '2026-01-05T10:00:00Z', endAt: '2026-01-05T10:30:00Z', recurrence: { frequency: 'weekly', interval: 1, byDay: [0], exdate: ['2026-01-19T10:00:00Z'] } };
const line = (now: string, selectedStart: string | null = null) =>
  timingLine({
    event: { startAt: weekly.startAt, endAt: weekly.endAt, isAllDay: false, exdate: weekly.recurrence.exdate },
    now: Date.parse(now),
    zone: 'UTC',
    series: { summary: recurrenceSummary(weekly.recurrence as never), expansion: expansionOf(weekly)! },
    selectedStart,
  });

describe('the timing line of a weekly series, expanded as the calendar does', () => {
  it.each([
    ['a selected occurrence in the past', '2026-02-20T12:00:00Z', '2026-01-12T10:00:00Z', 'This occurrence on Monday, January 12, 2026 · 10:00 AM - 10:30 AM', 'Selected occurrence'],
    ['one running now', '2026-01-12T10:10:00Z', null, 'Happening now until 10:30 AM', null],
    ['the next one skips the exception day', '2026-01-13T09:00:00Z', null, 'Next meeting on Monday, January 26, 2026 · 10:00 AM - 10:30 AM', null],
    ['one starting this very minute is running', '2026-01-26T10:00:00Z', null, 'Happening now until 10:30 AM', null],
  ])('%s', (_n, now, selected, second, badge) => {
    expect(line(now, selected)).toMatchObject({ second, badge });
  });

  it('has no expansion without a rule or a start', () => {
    expect([expansionOf({ startAt: weekly.startAt }), expansionOf({ recurrence: weekly.recurrence })]).toEqual([null, null]);
  });
});
