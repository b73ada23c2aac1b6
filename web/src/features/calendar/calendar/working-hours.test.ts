import { describe, expect, it } from 'vitest';
import { addedWindow, clipToWorkingHours, effectiveVisibility, hoursProblem, hoursSummary, openingTime, readDay, readPreferredMeetingHours, readTime, readWorkingHours, scrollTime, twelveHourTime, visibleHours, type HoursWindow, type WorkingHours } from './working-hours.ts';
import { ruleDayOf, ruleDayToSundayDay, sundayDayToRuleDay } from './weekdays.ts';

const WEEKDAYS: WorkingHours = readWorkingHours(null);

describe('weekday conventions', () => {
  it.each([
    [0, 1, 'Monday'],
    [4, 5, 'Friday'],
    [5, 6, 'Saturday'],
    [6, 0, 'Sunday'],
  ])('rule day %i is Sunday-based day %i (%s) and back', (rule, sunday) => {
    expect(ruleDayToSundayDay(rule)).toBe(sunday);
    expect(sundayDayToRuleDay(sunday)).toBe(rule);
  });

  it('reads a date in the rule numbering', () => {
    expect(ruleDayOf(new Date(2026, 0, 4))).toBe(6); // a Sunday
    expect(ruleDayOf(new Date(2026, 0, 5))).toBe(0); // a Monday
  });
});

describe('reading stored days and times', () => {
  it.each<[unknown, number | null]>([
    [0, 0],
    [6, 6],
    [7, 0],
    [8, null],
    [1.5, null],
    ['3', 3],
    ['Tuesday', 2],
    ['SAT', 6],
    ['sun', 0],
    ['funday', null],
    [null, null],
  ])('day %j → %j', (value, day) => expect(readDay(value)).toBe(day));

  it.each<[unknown, string | null]>([
    ['9:00', '09:00'],
    ['09:30', '09:30'],
    ['23:59', '23:59'],
    ['24:00', null],
    ['12:60', null],
    ['9', null],
    ['123:00', null],
    [900, null],
  ])('time %j → %j', (value, time) => expect(readTime(value)).toBe(time));
});

describe('reading working hours', () => {
  it.each<[string, unknown, WorkingHours]>([
    ['windows', { timezone: 'Europe/Paris', windows: [{ day: 1, start: '8:00', end: '12:00' }] }, { timezone: 'Europe/Paris', windows: [{ day: 1, start: '08:00', end: '12:00' }] }],
    ['weekly with from/to and weekday', { weekly: [{ weekday: 'Sunday', from: '10:00', to: '14:00' }] }, { timezone: 'UTC', windows: [{ day: 0, start: '10:00', end: '14:00' }] }],
    ['weeklyHours with day 7', { weeklyHours: [{ day: 7, start: '10:00', end: '11:00' }] }, { timezone: 'UTC', windows: [{ day: 0, start: '10:00', end: '11:00' }] }],
    ['a days object keyed by name', { days: { mon: { start: '09:00', end: '10:00' }, friday: [{ from: '13:00', to: '15:00' }] } }, { timezone: 'UTC', windows: [{ day: 1, start: '09:00', end: '10:00' }, { day: 5, start: '13:00', end: '15:00' }] }],
    ['a JSON text', '{"windows":[{"day":2,"start":"07:00","end":"08:00"}]}', { timezone: 'UTC', windows: [{ day: 2, start: '07:00', end: '08:00' }] }],
    ['windows before other lists', { windows: [{ day: 3, start: '09:00', end: '10:00' }], weekly: [{ day: 4, start: '09:00', end: '10:00' }] }, { timezone: 'UTC', windows: [{ day: 3, start: '09:00', end: '10:00' }] }],
  ])('%s', (_name, value, expected) => expect(readWorkingHours(value)).toEqual(expected));

  it.each<[string, unknown]>([
    ['nothing', undefined],
    ['an end not after its start', { windows: [{ day: 1, start: '10:00', end: '10:00' }] }],
    ['an unknown day', { windows: [{ day: 'someday', start: '09:00', end: '10:00' }] }],
    ['broken JSON', '{windows'],
  ])('%s gives Monday to Friday 09:00–17:00 in the given zone', (_name, value) => {
    expect(readWorkingHours(value, 'Asia/Tokyo')).toEqual({ timezone: 'Asia/Tokyo', windows: [1, 2, 3, 4, 5].map((day) => ({ day, start: '09:00', end: '17:00' })) });
  });

  it.each<[string, unknown, boolean]>([
    ['inside the working day', { windows: [{ day: 1, start: '10:00', end: '12:00' }] }, true],
    ['reaching past the end', { windows: [{ day: 1, start: '16:00', end: '18:00' }] }, false],
    ['on a weekend day', { windows: [{ day: 6, start: '10:00', end: '11:00' }] }, false],
  ])('preferred meeting hours %s are kept: %s', (_name, value, kept) => {
    const read = readPreferredMeetingHours(value, WEEKDAYS);
    expect(read === WEEKDAYS).toBe(!kept);
  });
});

describe('the hours the time grid shows', () => {
  const split: WorkingHours = { timezone: 'UTC', windows: [{ day: 1, start: '08:00', end: '12:00' }, { day: 3, start: '13:00', end: '19:00' }] };
  it.each<[string, Parameters<typeof visibleHours>[0], ReturnType<typeof visibleHours>]>([
    ['a working week', { view: 'timeGridWeek', visibility: 'working', hours: WEEKDAYS }, { slotMinTime: '09:00', slotMaxTime: '17:00', hiddenDays: [0, 6] }],
    ['a week spanning two windows', { view: 'timeGridWeek', visibility: 'working', hours: split }, { slotMinTime: '08:00', slotMaxTime: '19:00', hiddenDays: [0, 2, 4, 5, 6] }],
    ['a Saturday day view', { view: 'timeGridDay', visibility: 'working', hours: WEEKDAYS, day: 6 }, { slotMinTime: '00:00', slotMaxTime: '24:00', hiddenDays: [] }],
    ['a Wednesday day view of its own windows', { view: 'timeGridDay', visibility: 'working', hours: split, day: 3 }, { slotMinTime: '13:00', slotMaxTime: '19:00', hiddenDays: [] }],
    ['visibility "all"', { view: 'timeGridWeek', visibility: 'all', hours: WEEKDAYS }, { slotMinTime: '00:00', slotMaxTime: '24:00', hiddenDays: [] }],
    ['the month view', { view: 'dayGridMonth', visibility: 'working', hours: WEEKDAYS }, { slotMinTime: '00:00', slotMaxTime: '24:00', hiddenDays: [] }],
    ['no working hours', { view: 'timeGridWeek', visibility: 'working', hours: null }, { slotMinTime: '00:00', slotMaxTime: '24:00', hiddenDays: [] }],
  ])('%s', (_name, input, expected) => expect(visibleHours(input)).toEqual(expected));

  it.each([
    ['10:40 scrolls to 09:00', new Date(2026, 0, 5, 10, 40), '09:00:00'],
    ['07:10 stays at the span start', new Date(2026, 0, 5, 7, 10), '09:00:00'],
    ['21:00 stays inside the span', new Date(2026, 0, 5, 21, 0), '16:00:00'],
  ])('%s', (_name, now, expected) => expect(scrollTime(now, { slotMinTime: '09:00', slotMaxTime: '17:00' })).toBe(expected));

  describe('where the week opens', () => {
    const ALL = { slotMinTime: '00:00', slotMaxTime: '24:00' };
    const weekend: WorkingHours = { timezone: 'UTC', windows: [{ day: 6, start: '11:00', end: '15:00' }] };
    const at = (h: number, m = 0) => new Date(2026, 0, 7, h, m);
    it.each<[string, Parameters<typeof openingTime>[0], string]>([
      ['a working week opens at its start, not midnight', { hours: WEEKDAYS, days: [0, 1, 2, 3, 4, 5, 6], eventStarts: [at(9, 30), at(14)], visible: ALL }, '09:00:00'],
      ['an earlier event opens at its hour', { hours: WEEKDAYS, days: [1, 2, 3, 4, 5], eventStarts: [at(10), at(7, 45)], visible: ALL }, '07:00:00'],
      ['no working hours open at 08:00', { hours: null, days: [3], eventStarts: [], visible: ALL }, '08:00:00'],
      ['a day without hours of its own opens at the week\'s', { hours: WEEKDAYS, days: [6], eventStarts: [], visible: ALL }, '09:00:00'],
      ['the shown days\' own hours', { hours: { timezone: 'UTC', windows: [...WEEKDAYS.windows, ...weekend.windows] }, days: [6], eventStarts: [], visible: ALL }, '11:00:00'],
      ['an event before the visible span stays inside it', { hours: WEEKDAYS, days: [3], eventStarts: [at(6)], visible: { slotMinTime: '09:00', slotMaxTime: '17:00' } }, '09:00:00'],
      ['late hours keep an hour in view', { hours: { timezone: 'UTC', windows: [{ day: 3, start: '23:30', end: '23:59' }] }, days: [3], eventStarts: [], visible: ALL }, '23:00:00'],
    ])('%s', (_name, input, expected) => expect(openingTime(input)).toBe(expected));
  });

  it.each<[string, Date, Date, 'working' | 'all']>([
    ['out of hours with now in range', new Date(2026, 0, 5, 20, 0), new Date(2026, 0, 4), 'all'],
    ['in hours with now in range', new Date(2026, 0, 5, 10, 0), new Date(2026, 0, 4), 'working'],
    ['out of hours with now outside the range', new Date(2026, 0, 5, 20, 0), new Date(2026, 0, 11), 'working'],
  ])('a "working" preference %s shows %s', (_name, now, rangeStart, shown) => {
    const rangeEnd = new Date(rangeStart.getTime() + 7 * 86_400_000);
    expect(effectiveVisibility({ preference: 'working', hours: WEEKDAYS, now, rangeStart, rangeEnd })).toBe(shown);
  });
});

const week = (days: number[], start = '09:00', end = '17:00'): HoursWindow[] => days.map((day) => ({ day, start, end }));

describe('weekly hours on the profile', () => {
  it.each<[string, HoursWindow[], string]>([
    ['Monday to Friday', week([1, 2, 3, 4, 5]), 'Mon–Fri · 9:00 AM – 5:00 PM'],
    ['days apart', week([1, 3, 5]), 'Mon, Wed, Fri · 9:00 AM – 5:00 PM'],
    ['two days next to each other', week([1, 2], '00:00', '12:30'), 'Mon, Tue · 12:00 AM – 12:30 PM'],
    ['the week ending on Sunday', week([5, 6, 0], '12:00', '23:45'), 'Fri–Sun · 12:00 PM – 11:45 PM'],
    ['two windows a day, given out of order', [...week([2], '13:00', '17:00'), ...week([2], '08:05', '12:00')], 'Tue · 8:05 AM – 12:00 PM, 1:00 PM – 5:00 PM'],
    ['days whose hours differ', [...week([1, 2]), ...week([3], '10:00', '17:00')], '3 days a week'],
    ['one day of its own', week([4], '10:00', '11:00'), 'Thu · 10:00 AM – 11:00 AM'],
    ['nothing', [], 'None set'],
  ])('%s reads %j', (_name, windows, text) => expect(hoursSummary(windows)).toBe(text));

  it.each([
    ['00:00', '12:00 AM'],
    ['12:00', '12:00 PM'],
    ['13:07', '1:07 PM'],
  ])('%s is %s', (time, text) => expect(twelveHourTime(time)).toBe(text));

  it.each<[string, HoursWindow[], HoursWindow[], HoursWindow[]]>([
    ['narrowed working hours cut the preferred ones', week([1], '09:00', '12:00'), week([1], '10:00', '16:00'), week([1], '10:00', '12:00')],
    ['a window across two working windows keeps both overlaps', week([2], '11:00', '15:00'), [...week([2], '09:00', '12:00'), ...week([2], '13:00', '17:00')], [...week([2], '11:00', '12:00'), ...week([2], '13:00', '15:00')]],
    ['a day off in working hours drops its preferred window', [...week([1], '10:00', '11:00'), ...week([6], '10:00', '11:00')], week([1]), week([1], '10:00', '11:00')],
    ['no overlap at all gives the working hours', week([1], '07:00', '09:00'), week([1, 2]), week([1, 2])],
    ['touching ends do not overlap', week([1], '17:00', '18:00'), week([1]), week([1])],
  ])('%s', (_name, preferred, working, expected) => expect(clipToWorkingHours(preferred, working)).toEqual(expected));

  it.each<[string, HoursWindow[], string | null]>([
    ['a sound week', week([1, 2]), null],
    ['a day ending at its start', [...week([2]), ...week([3], '10:00', '10:00')], 'Wednesday ends before it starts.'],
    ['the first bad day in Monday-first order', [...week([0], '12:00', '11:00'), ...week([6], '12:00', '11:00')], 'Saturday ends before it starts.'],
    ['no day at all', [], 'Keep at least one day.'],
  ])('%s: %j', (_name, windows, problem) => expect(hoursProblem(windows)).toBe(problem));

  it('adds hours from the last window\'s end, or from 13:00 on an empty day', () => {
    expect(addedWindow(week([1], '09:00', '12:00'), 1)).toEqual({ day: 1, start: '12:00', end: '17:00' });
    expect(addedWindow(week([1]), 2)).toEqual({ day: 2, start: '13:00', end: '17:00' });
  });
});
