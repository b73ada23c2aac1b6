// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { nextTickIn, readClock } from './clock.ts';

const START = Date.parse('2026-03-02T10:00:00Z');
const END = Date.parse('2026-03-02T11:00:00Z');
const iso = (t: number) => new Date(t).toISOString();
const s = 1000;
const m = 60 * s;

describe('the meeting clock', () => {
  it.each([
    ['65 minutes before the start', START - 65 * m, 'Starts in 1h 05m', false],
    ['30 seconds before the start', START - 30 * s, 'Starts in 1m', false],
    ['exactly two hours before', START - 120 * m, 'Starts in 2h 00m', false],
    ['59 minutes and a second before', START - (59 * m + s), 'Starts in 1h 00m', false],
    ['at the start', START, '1h 00m left', false],
    ['a second into the meeting', START + s, '1h 00m left', false],
    ['90 seconds before the end', END - 90 * s, '2m left', false],
    ['at the end', END, 'less than 1m left', false],
    ['65 seconds after the end', END + 65 * s, 'Running over 01m 05s', true],
    ['an hour and a bit after the end', END + 3_725 * s, 'Running over 1h 02m 05s', true],
  ])('%s', (_name, now, text, overrun) => {
    expect(readClock(now, iso(START), iso(END))).toEqual({ text, overrun });
  });

  it.each([
    ['without start and end', null, null, null],
    ['an unreadable start and no end', 'soon', null, null],
    ['a start passed and no end', iso(START), null, 'In progress'],
    ['an end ahead and no start', null, iso(END), '1h 00m left'],
  ])('%s', (_name, start, end, text) => {
    const reading = readClock(START + 1, start, end);
    expect(reading?.text ?? null).toBe(text);
  });
});

describe('when the clock reads again', () => {
  it.each([
    ['long before the start: a minute', START - 3 * 60 * m, 60 * s],
    ['20 seconds before the start: just after it', START - 20 * s, 20 * s + 50],
    ['half a second before the end: never sooner than a second', END - 500, 1000],
    ['during the meeting, 10 seconds before the end', END - 10 * s, 10 * s + 50],
    ['running over: every second', END + 5 * s, 1000],
  ])('%s', (_name, now, delay) => {
    expect(nextTickIn(now, iso(START), iso(END))).toBe(delay);
  });
});
