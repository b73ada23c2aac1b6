// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { format } from 'date-fns';
import { MAX_TIMER_MS, nextWeekAt, snoozeExpiryDelay, snoozeHolds, tomorrowAt, untilLabel } from './snooze.ts';

const local = (text: string) => new Date(text);
const show = (d: Date) => format(d, 'EEE yyyy-MM-dd HH:mm');

describe('snooze times', () => {
  it.each([
    ['a Monday', '2026-12-14T15:30:00', 'Tue 2026-12-15 09:00', 'Mon 2026-12-21 09:00'],
    ['a Sunday', '2026-12-20T08:00:00', 'Mon 2026-12-21 09:00', 'Mon 2026-12-21 09:00'],
    ['a Wednesday late at night', '2026-12-16T23:59:00', 'Thu 2026-12-17 09:00', 'Mon 2026-12-21 09:00'],
    ['the last day of the year', '2026-12-31T10:00:00', 'Fri 2027-01-01 09:00', 'Mon 2027-01-04 09:00'],
  ])('on %s: Tomorrow and Next week', (_day, now, tomorrow, nextWeek) => {
    expect(show(tomorrowAt(local(now)))).toBe(tomorrow);
    expect(show(nextWeekAt(local(now)))).toBe(nextWeek);
  });
});

describe('a snooze holds', () => {
  const now = Date.parse('2026-12-16T12:00:00Z');
  const snooze = { problemKey: 'p', fingerprint: 'Sync: failing · Last error', until: '2026-12-17T09:00:00Z' };
  it.each([
    ['while due later with the same text', snooze, snooze.fingerprint, true],
    ['not once the title or detail changed', snooze, 'Sync: failing · Other error', false],
    ['not once its time passed', { ...snooze, until: '2026-12-16T11:59:59Z' }, snooze.fingerprint, false],
    ['not with an unreadable time', { ...snooze, until: 'soon' }, snooze.fingerprint, false],
    ['not without a snooze', undefined, snooze.fingerprint, false],
  ])('%s', (_what, s, fingerprint, holds) => {
    expect(snoozeHolds(s, fingerprint, now)).toBe(holds);
  });
});

describe('the earliest return', () => {
  const now = local('2026-12-16T12:00:00');
  it.each([
    [['2026-12-22T09:00:00', '2026-12-17T09:00:00'], 'Thu'],
    [['2026-12-22T09:00:00'], 'Tue'],
    [['2026-12-23T09:00:00'], 'Dec 23'],
    [['never'], 'later'],
  ])('%j reads %j', (untils, label) => {
    expect(untilLabel(untils.map((u) => (u === 'never' ? u : local(u).toISOString())), now)).toBe(label);
  });

  it('waits 25 ms past the earliest future end, never beyond what a timer holds', () => {
    const at = Date.parse('2026-12-16T12:00:00Z');
    expect(snoozeExpiryDelay(['2026-12-16T12:00:01Z', '2026-12-16T11:00:00Z'], at)).toBe(1025);
    expect(snoozeExpiryDelay(['2099-01-01T00:00:00Z'], at)).toBe(MAX_TIMER_MS);
    expect(snoozeExpiryDelay(['2026-12-16T11:00:00Z'], at)).toBeNull();
  });
});
