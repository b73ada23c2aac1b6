import { describe, expect, it } from 'vitest';
import { copyableEventLink, editEventPath, eventPath, newEventPath, webAddress, webcalAddress } from './links.ts';

describe('addresses the calendar opens', () => {
  it.each<[string, string | null, string | null]>([
    ['a secure link', 'https://meet.example/abc', 'https://meet.example/abc'],
    ['a plain link', ' http://meet.example/abc ', 'http://meet.example/abc'],
    ['a script', 'javascript:alert(1)', null],
    ['a file', 'file:///etc/passwd', null],
    ['a feed link', 'webcal://cal.example/f.ics', null],
    ['nothing', null, null],
  ])('join opens %s: %j', (_name, url, opened) => expect(webAddress(url)).toBe(opened));

  it.each<[string, string | null]>([
    ['webcal://cal.example/f.ics', 'webcal://cal.example/f.ics'],
    ['https://cal.example/f.ics', null],
    ['javascript:alert(1)', null],
  ])('Apple Calendar opens %s: %j', (url, opened) => expect(webcalAddress(url)).toBe(opened));
});

describe('addresses the calendar makes', () => {
  it('links an event, and an occurrence of a series', () => {
    expect(eventPath('alpha', 'cal_1')).toBe('/alpha/calendar/cal_1');
    expect(eventPath('alpha', 'cal_1', '2026-01-05T10:00:00.000Z')).toBe('/alpha/calendar/cal_1?occurrenceStartAt=2026-01-05T10%3A00%3A00.000Z');
  });

  it('copies a link on the web origin', () => {
    expect(copyableEventLink('https://tarvels.app/', 'alpha', 'cal_1', '2026-01-05T10:00:00.000Z')).toBe('https://tarvels.app/alpha/calendar/cal_1?date=2026-01-05T10%3A00%3A00.000Z');
  });

  it.each<[string, Date | null, Date | null, string]>([
    ['a valid range', new Date('2026-01-05T10:00:00Z'), new Date('2026-01-05T11:00:00Z'), '/alpha/calendar/new?preset=event&startAt=2026-01-05T10%3A00%3A00.000Z&endAt=2026-01-05T11%3A00%3A00.000Z'],
    ['a range ending at its start', new Date('2026-01-05T10:00:00Z'), new Date('2026-01-05T10:00:00Z'), '/alpha/calendar/new?preset=event'],
    ['no range', null, null, '/alpha/calendar/new?preset=event'],
  ])('asks to create with %s', (_name, start, end, path) => expect(newEventPath('alpha', start, end)).toBe(path));

  it('asks to edit an occurrence on the event route', () => {
    expect(editEventPath('alpha', 'cal_1', null)).toBe('/alpha/calendar/cal_1?edit=1');
    expect(editEventPath('alpha', 'cal_1', '2026-01-05T10:00:00Z')).toBe('/alpha/calendar/cal_1?edit=1&occurrenceStartAt=2026-01-05T10%3A00%3A00Z');
  });
});
