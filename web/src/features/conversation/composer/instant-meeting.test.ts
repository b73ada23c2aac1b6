// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { numberWordsToDigits, parseInstantMeeting, parseLength, parseTime, startLabel, UNREADABLE_TIME } from './instant-meeting.ts';

const at = (h: number, m = 0, day = 16) => new Date(2026, 11, day, h, m);
const show = (d: Date | null) => (d ? `${d.getDate()} ${String(d.getHours()).padStart(2, '0')}:${String(d.getMinutes()).padStart(2, '0')}` : null);

describe('instant meetings', () => {
  test.each<[string, string, Date, string, number, string | null, string | null]>([
    ['length and @time before the time', 'i Standup 15 @2pm', at(13, 30), 'Standup', 15, '16 14:00', null],
    ['@time already past today', 'i Standup 15 @2pm', at(15), 'Standup', 15, '17 14:00', null],
    ['an unreadable time', 'i Standup @25:00', at(9), 'Standup', 30, null, UNREADABLE_TIME],
    ['for an hour at noon', 'i Retro for an hour at noon', at(9), 'Retro', 60, '16 12:00', null],
    ['half an hour in number words', 'i Sync half an hour in twenty five minutes', at(9), 'Sync', 30, '16 09:25', null],
    ['a title alone', 'I Planning', at(9), 'Planning', 30, null, null],
    ['hours, clamped to 480', 'i Offsite 12 hours', at(9), 'Offsite', 480, null, null],
    ['@ after a digit', 'i Demo 45@1430', at(9), 'Demo', 45, '16 14:30', null],
    ['an hour without am/pm is the sooner one', 'i Call @3', at(9), 'Call', 30, '16 15:00', null],
  ])('%s: %j', (_name, search, now, title, minutes, start, error) => {
    const meeting = parseInstantMeeting(search, now)!;
    expect({ title: meeting.title, minutes: meeting.durationMinutes, start: show(meeting.startAt), error: meeting.timeError }).toEqual({ title, minutes, start, error });
  });

  test('is no meeting without the leading "i", and waits for a time after a bare "@"', () => {
    expect(parseInstantMeeting('Standup', at(9))).toBeNull();
    expect(parseInstantMeeting('item', at(9))).toBeNull();
    expect(parseInstantMeeting('i Standup @', at(9))).toMatchObject({ title: 'Standup', awaitingTime: true, timeError: null, startAt: null });
  });

  test.each([
    ['15', 15], ['15m', 15], ['90 minutes', 90], ['2h', 120], ['1.5 hours', 90], ['half hour', 30], ['half a hour', 30], ['an hour', 60], ['0', 1], ['600', 480],
    ['soon', null], ['h', null],
  ])('length %j is %s', (words, minutes) => expect(parseLength(words)).toBe(minutes));

  test.each([
    ['noon', '16 12:00'], ['midnight', '17 00:00'], ['2pm', '16 14:00'], ['12am', '17 00:00'], ['12pm', '16 12:00'], ['13:15', '16 13:15'],
    ['930', '16 21:30'], ['0930am', '17 09:30'], ['30m', '16 10:30'], ['in 2 hours', '16 12:00'], ['13pm', null], ['24', null], ['9:75', null], ['in 10081 min', null],
  ])('time %j is %s at 10:00', (text, expected) => expect(show(parseTime(text, at(10)))).toBe(expected));

  test('number words', () => expect(numberWordsToDigits('twenty five and sixty and nineteen')).toBe('25 and 60 and 19'));

  test.each([
    [null, 'now'], [at(10, 20), 'in 20 min'], [at(15), '3:00 PM'], [at(9, 5, 17), 'tomorrow 9:05 AM'], [at(12, 0, 20), 'Dec 20 12:00 PM'],
  ])('start %s reads %j at 10:00', (start, label) => expect(startLabel(start, at(10))).toBe(label));
});
