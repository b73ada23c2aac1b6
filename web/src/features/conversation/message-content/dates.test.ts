// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { dateValueSpan, formatDateText, parseDateText, parseDateValue, type DateLabelOptions } from './dates.ts';

describe('date values', () => {
  it.each([
    ['2026', 'year'],
    ['FY2026', 'fiscalYear'],
    ['2026-Q3', 'quarter'],
    ['FY2026-Q1', 'fiscalQuarter'],
    ['2026-07', 'month'],
    ['2026-W05', 'week'],
    ['2026-W53', 'week'],
    ['2024-02-29', 'day'],
    ['2026-07-14T09:30', 'dateTime'],
    ['2026-07-14-09:30', 'dateTime'],
    ['2026-07-14T09:30:15.123456789Z', 'dateTime'],
    ['2026-07-14T09:30+02:00', 'dateTime'],
    ['2026-07-14T09:30-0530', 'dateTime'],
  ])('%s reads as a %s', (text, kind) => {
    expect(parseDateValue(text)?.kind).toBe(kind);
  });

  it.each([
    ['2026-02-30', 'a day the calendar lacks'],
    ['2025-02-29', 'a leap day outside a leap year'],
    ['2025-W53', 'week 53 of a 52-week year'],
    ['2026-W00', 'week zero'],
    ['2026-Q5', 'a fifth quarter'],
    ['2026-13', 'month 13'],
    ['2026-07-14T24:00', 'hour 24'],
    ['2026-07-14T09:30:00.1234567890', 'a fraction of ten digits'],
    ['26-07-14', 'a short year'],
    ['', 'nothing'],
  ])('%s is refused (%s)', (text) => {
    expect(parseDateValue(text)).toBeNull();
  });

  it.each([
    ['2026-07-14/2026-07-16', true],
    ['2026-07-14/2026-07-14', true],
    ['2026-07-14/2026-07-10', false],
    ['2026-07-14T10:00/2026-07-14T10:00', false],
    ['2026-07-14T10:00Z/2026-07-14T11:00+02:00', false],
    ['2026-Q1/2026-Q2', true],
    ['2026-07/2026-07-14', true],
    ['2026/2026/2027', false],
    ['2026-07-14/2026-02-30', false],
  ])('range %s valid: %s', (text, valid) => {
    expect(parseDateText(text) !== null).toBe(valid);
  });

  it('spans are exclusive at their ends', () => {
    const day = (s: string) => Date.parse(s);
    expect(dateValueSpan(parseDateValue('2026')!)).toEqual({ start: day('2026-01-01T00:00Z'), end: day('2027-01-01T00:00Z') });
    expect(dateValueSpan(parseDateValue('2026-Q4')!)).toEqual({ start: day('2026-10-01T00:00Z'), end: day('2027-01-01T00:00Z') });
    // ISO week 1 of 2026 starts on Monday 29 December 2025.
    expect(dateValueSpan(parseDateValue('2026-W01')!)).toEqual({ start: day('2025-12-29T00:00Z'), end: day('2026-01-05T00:00Z') });
    expect(dateValueSpan(parseDateValue('2026-07-14T09:30')!, { valueTimeZone: 'America/New_York' }).start).toBe(day('2026-07-14T13:30Z'));
  });

  it.each([
    [{}, 'FY2026', '2026-01-01', '2027-01-01'],
    [{ fiscalYearStartMonth: 4 }, 'FY2026', '2025-04-01', '2026-04-01'],
    [{ fiscalYearStartMonth: 4, fiscalYearNamedByStart: true }, 'FY2026', '2026-04-01', '2027-04-01'],
    [{ fiscalYearStartMonth: 10 }, 'FY2026-Q2', '2026-01-01', '2026-04-01'],
  ])('fiscal years with %o: %s spans %s to %s', (options, text, start, end) => {
    expect(dateValueSpan(parseDateValue(text)!, options)).toEqual({ start: Date.parse(start + 'T00:00Z'), end: Date.parse(end + 'T00:00Z') });
  });
});

describe('date labels', () => {
  // 15:00 UTC on Tuesday 14 July 2026: still the 14th in New York, already
  // the 15th in Tokyo.
  const now = Date.parse('2026-07-14T15:00:00Z');
  const ny: DateLabelOptions = { timeZone: 'America/New_York', now };
  const tokyo: DateLabelOptions = { timeZone: 'Asia/Tokyo', now };

  it.each([
    ['2026', 'short', '2026'],
    ['FY2027', 'short', 'FY2027'],
    ['2026-Q3', 'short', 'Q3 2026'],
    ['FY2026-Q2', 'short', 'FY2026 Q2'],
    ['2026-02', 'short', 'Feb 2026'],
    ['2026-02', 'full', 'February 2026'],
    ['2026-W05', 'short', 'Week 05, 2026'],
    ['2026-W05', 'full', 'ISO week 05, 2026'],
    ['2026-03-09', 'short', 'Mar 9, 2026'],
    ['2026-03-09', 'full', 'Monday, March 9, 2026'],
  ] as const)('%s in the %s style reads %s', (text, style, label) => {
    expect(formatDateText(text, { ...ny, style })).toBe(label);
    expect(formatDateText(text, { ...tokyo, style })).toBe(label);
  });

  it.each([
    ['2026-07-14', 'Today', 'Yesterday'],
    ['2026-07-13', 'Yesterday', 'Jul 13, 2026'],
    ['2026-07-15', 'Jul 15, 2026', 'Today'],
    ['2026-07-14T13:00Z', '9:00 AM', 'Yesterday at 10:00 PM'],
    ['2026-07-13T13:00Z', 'Yesterday at 9:00 AM', 'Jul 13, 2026, 10:00 PM'],
    ['2026-07-10T13:00', 'Jul 10, 2026, 9:00 AM', 'Jul 10, 2026, 10:00 PM'],
    ['2026-07-14T20:00+05:00', '11:00 AM', '12:00 AM'],
    ['2026-07-14/2026-07-16', 'Jul 14-16, 2026', 'Jul 14-16, 2026'],
    ['2026-01/2026-03', 'Jan-Mar 2026', 'Jan-Mar 2026'],
    ['2026-07-14T13:00Z/2026-07-14T14:30Z', '9:00 AM-10:30 AM', 'Yesterday, 10:00 PM-11:30 PM'],
    ['2026-07-10T13:00Z/2026-07-10T14:30Z', 'Jul 10, 2026, 9:00 AM-10:30 AM', 'Jul 10, 2026, 10:00 PM-11:30 PM'],
    ['2026-07-14T14:00Z/2026-07-14T16:00Z', '10:00 AM-12:00 PM', 'Yesterday at 11:00 PM - 1:00 AM'],
    ['2026-07-30/2026-08-02', 'Jul 30, 2026 - Aug 2, 2026', 'Jul 30, 2026 - Aug 2, 2026'],
    ['2026-Q1/2026-Q2', 'Q1 2026 - Q2 2026', 'Q1 2026 - Q2 2026'],
  ])('%s reads %s in New York and %s in Tokyo', (text, inNewYork, inTokyo) => {
    expect(formatDateText(text, ny)).toBe(inNewYork);
    expect(formatDateText(text, tokyo)).toBe(inTokyo);
  });

  it('a time without offset is read in the given zone', () => {
    expect(formatDateText('2026-07-10T09:00', { ...ny, valueTimeZone: 'America/New_York' })).toBe('Jul 10, 2026, 9:00 AM');
  });

  it('text that is no date has no label', () => {
    expect(formatDateText('2026-02-30', ny)).toBeNull();
  });
});
