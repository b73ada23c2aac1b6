import { wcagContrast } from 'culori';
import { describe, expect, it } from 'vitest';
import { canRespond, entryColours, eventsOfTarvel, responseLabel, isEditable, isJoinable, meetingLine, placeEvents, viewerResponse } from './placement.ts';
import { expandOccurrences, nextOccurrence, recurrenceSummary } from './recurrence.ts';
import type { CalendarEventData, CalendarRecurrence } from './types.ts';

const at = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);
const iso = (y: number, m: number, d: number, h = 0, min = 0) => at(y, m, d, h, min).toISOString();
const WEEK = { rangeStart: at(2026, 1, 4), rangeEnd: at(2026, 1, 11), viewerId: 'user_me' };

function event(fields: Partial<CalendarEventData>): CalendarEventData {
  return { id: 'e1', title: 'Sync', startAt: iso(2026, 1, 5, 10), endAt: iso(2026, 1, 5, 11), ...fields };
}

describe('placing events on the grid', () => {
  it('leaves out workstream runs and events being deleted, and lists "Find a time" events only in the strip', () => {
    const placed = placeEvents({
      ...WEEK,
      events: [event({ id: 'run', eventKind: 'workstream_execution' }), event({ id: 'gone' }), event({ id: 'find', timeStatus: 'pending_schedule' }), event({ id: 'kept' })],
      hidden: new Set(['gone']),
    });
    expect(placed.entries.map((e) => e.eventId)).toEqual(['kept']);
    expect(placed.finding.map((e) => e.id)).toEqual(['find']);
  });

  it('draws a bot event with equal start and end 5 minutes long with its start time only', () => {
    const [entry] = placeEvents({ ...WEEK, events: [event({ eventKind: 'TARVEL_AI_TRIGGER', endAt: iso(2026, 1, 5, 10) })] }).entries;
    expect(entry.end.getTime() - entry.start.getTime()).toBe(5 * 60_000);
    expect(entry.timeLabel).toBe('10:00 AM');
    expect(entry.editable).toBe(false);
    expect(entry.color).toBe('var(--primary)');
  });

  it('uses a pending reschedule until the answer matches', () => {
    const pending = new Map([['e1', { startAt: iso(2026, 1, 6, 14), endAt: iso(2026, 1, 6, 15), allDay: false }]]);
    const [entry] = placeEvents({ ...WEEK, events: [event({})], pending }).entries;
    expect(entry.start).toEqual(at(2026, 1, 6, 14));
  });

  it('expands a weekly series with its exception dates, each instance as long as the event', () => {
    const recurrence: CalendarRecurrence = { frequency: 'weekly', byDay: [0, 2], exdate: [iso(2026, 1, 7, 0, 0)] };
    const placed = placeEvents({ ...WEEK, rangeEnd: at(2026, 1, 18), events: [event({ recurrence, endAt: iso(2026, 1, 5, 10, 30) })] });
    expect(placed.entries.map((e) => [e.start.getDate(), (e.end.getTime() - e.start.getTime()) / 60_000, e.editable])).toEqual([
      [5, 30, false],
      [12, 30, false],
      [14, 30, false],
    ]);
    expect(placed.entries[1].occurrenceStartAt).toBe(iso(2026, 1, 12, 10));
  });

  it.each<[string, Partial<CalendarEventData>, boolean]>([
    ['a plain event', {}, true],
    ['canEdit false', { canEdit: false }, false],
    ['a task', { eventKind: 'TODO_TASK' }, false],
    ['a bot run', { eventKind: 'TARVEL_AI_TRIGGER' }, false],
    ['a series', { recurrence: { frequency: 'daily' } }, false],
    ['a pending event', { timeStatus: 'pending_schedule' }, false],
  ])('%s is draggable: %s', (_name, fields, editable) => expect(isEditable(event(fields))).toBe(editable));

  const me = (responseStatus: string | null) => ({ id: 'a1', attendeeType: 'user', userId: 'user_me', responseStatus });
  it.each<[string, Partial<CalendarEventData>, string | null, string[]]>([
    ['declined', { attendees: [me('declined')] }, 'declined', ['cal-entry-declined']],
    ['tentative', { attendees: [me('tentative')] }, 'tentative', ['cal-entry-tentative']],
    ['an invitee without an answer', { attendees: [me('needs_action')], owner: { id: 'user_other' } }, null, ['cal-entry-pending-response']],
    ['the owner without an answer', { attendees: [me(null)], owner: { id: 'user_me' } }, null, []],
    ['an all-day event without colour', { isAllDay: true }, null, ['cal-entry-all-day']],
    ['a completed task', { eventKind: 'TODO_TASK', todoTask: { completed: true } }, null, ['cal-entry-completed']],
  ])('%s: response %j, style %j', (_name, fields, response, styles) => {
    const e = event(fields);
    expect(viewerResponse(e, 'user_me')).toBe(response);
    const [entry] = placeEvents({ ...WEEK, events: [e] }).entries;
    expect(entry.classNames.filter((c) => c !== 'cal-entry' && c !== 'cal-entry-bot')).toEqual(styles);
  });

  it.each<[string, Partial<CalendarEventData>, boolean]>([
    ['an attendee', { attendees: [{ id: 'a', attendeeType: 'user', userId: 'user_me' }] }, true],
    ['the owner without an entry', { owner: { id: 'user_me' } }, true],
    ['anyone else', { owner: { id: 'user_x' } }, false],
  ])('%s gets the response control: %s', (_name, fields, shown) => expect(canRespond(event(fields), 'user_me')).toBe(shown));
});

describe('joining and the meeting line', () => {
  const meeting = { id: 'm1', eventId: 'e1', primaryJoinTarget: { kind: 'tarvels_meeting' } };
  const start = at(2026, 1, 5, 10);
  const end = at(2026, 1, 5, 11);
  it.each<[string, Date, boolean]>([
    ['16 minutes before', at(2026, 1, 5, 9, 44), false],
    ['15 minutes before', at(2026, 1, 5, 9, 45), true],
    ['15 minutes after the end', at(2026, 1, 5, 11, 15), true],
    ['16 minutes after the end', at(2026, 1, 5, 11, 16), false],
  ])('%s: joinable %s', (_name, now, joinable) => expect(isJoinable(event({ occurrence: meeting }), start, end, now)).toBe(joinable));

  it.each<[string, Partial<CalendarEventData>, boolean, string]>([
    ['pending with a meeting', { timeStatus: 'pending_schedule', occurrence: meeting }, false, 'Meeting will be ready after scheduling'],
    ['pending without one', { timeStatus: 'pending_schedule' }, false, 'No automatic meeting will be created'],
    ['a video conference now', { occurrence: { ...meeting, primaryJoinTarget: { kind: 'video_conference', url: 'https://v.example/x' } } }, true, 'Video conference is ready'],
    ['a Tarvels meeting now', { occurrence: meeting }, true, 'Tarvels meeting is ready'],
    ['a video conference later', { occurrence: { ...meeting, primaryJoinTarget: { kind: 'video_conference' } } }, false, 'Video link available on the event page'],
    ['a Tarvels meeting later', { occurrence: meeting }, false, 'Meeting available on the event page'],
    ['no meeting', {}, false, 'No meeting'],
  ])('%s', (_name, fields, joinable, line) => expect(meetingLine(event(fields), joinable)).toBe(line));
});

describe('rules', () => {
  it.each<[CalendarRecurrence | null, string]>([
    [null, 'Does not repeat'],
    [{ frequency: 'daily' }, 'Daily'],
    [{ frequency: 'daily', interval: 3 }, 'Every 3 days'],
    [{ frequency: 'weekly', byDay: [2, 0] }, 'Weekly on Mon, Wed'],
    [{ frequency: 'weekly', interval: 2, byDay: [0, 2], until: '2026-01-05' }, 'Every 2 weeks on Mon, Wed, until Jan 5, 2026'],
    [{ frequency: 'weekly' }, 'Weekly'],
    [{ frequency: 'weekly', interval: 4 }, 'Every 4 weeks'],
    [{ frequency: 'monthly', bySetPos: -1, byDay: [4] }, 'Monthly on the last Fri'],
    [{ frequency: 'monthly', interval: 2, bySetPos: 1, byDay: [0] }, 'Every 2 months on the first Mon'],
    [{ frequency: 'monthly', byMonthDay: [5] }, 'Monthly'],
    [{ frequency: 'yearly', count: 1 }, 'Yearly, 1 time'],
    [{ frequency: 'yearly', interval: 2, count: 10 }, 'Every 2 years, 10 times'],
  ])('%j reads "%s"', (rule, text) => expect(recurrenceSummary(rule)).toBe(text));

  it('keeps the wall-clock time of a weekly meeting across a daylight-saving change', () => {
    // Whatever the device's zone, each instance starts at 10:00 local.
    const starts = expandOccurrences({ frequency: 'weekly' }, at(2026, 3, 2, 10), at(2026, 3, 1), at(2026, 4, 15));
    expect(starts.map((d) => [d.getHours(), d.getMinutes()])).toEqual(starts.map(() => [10, 0]));
    expect(starts).toHaveLength(7);
  });

  it.each<[string, CalendarRecurrence, Date | null]>([
    ['the next instance after a skipped date', { frequency: 'daily', exdate: ['2026-01-06'] }, at(2026, 1, 7, 10)],
    ['none once a counted series ended', { frequency: 'daily', count: 2 }, null],
    ['none within 500 steps (the next 29 February is 781 days on)', { frequency: 'daily', byMonth: [2], byMonthDay: [29] }, null],
    ['a yearly 29 February within 500 steps', { frequency: 'yearly', byMonth: [2], byMonthDay: [29] }, at(2028, 2, 29, 10)],
    ['none for a day no month has', { frequency: 'daily', byMonth: [2, 4], byMonthDay: [31] }, null],
  ])('the forward search finds %s', (_name, rule, found) => {
    expect(nextOccurrence(rule, at(2026, 1, 5, 10), at(2026, 1, 6, 12))).toEqual(found);
  });
});

describe('entry colours', () => {
  // Without a colour of its own an entry takes a pair of the theme's colours
  // (whose contrast the theme holds in every theme), never the grid's own.
  it.each<[string, string | null, boolean, { color: string; contrastColor: string }]>([
    ['an all-day event', null, true, { color: 'var(--muted)', contrastColor: 'var(--foreground)' }],
    ['a timed event', null, false, { color: 'var(--primary)', contrastColor: 'var(--primary-foreground)' }],
    ['a bot run in the action colour', 'var(--primary)', false, { color: 'var(--primary)', contrastColor: 'var(--primary-foreground)' }],
    ['a colour that is no colour', 'not-a-colour', true, { color: 'var(--muted)', contrastColor: 'var(--foreground)' }],
  ])('%s', (_name, color, allDay, expected) => expect(entryColours(color, allDay)).toEqual(expected));

  // The grid's own blue with white text reads 3.6:1; mid tones are where a
  // fixed text colour fails.
  it.each(['#3788d8', '#ffd60a', '#0f172a', '#e11d48', '#22c55e', '#7c7c7c', '#ffffff'])('text on %s reads at 4.5:1 or better', (color) => {
    expect(wcagContrast(color, entryColours(color, false).contrastColor)).toBeGreaterThanOrEqual(4.5);
  });
});

describe("a tarvel's own events", () => {
  const launch = { id: 'tarvel_launch', name: 'launch-plan' };
  const events = [
    event({ id: 'own', tarvel: launch }),
    event({ id: 'other', tarvel: { id: 'tarvel_research', name: 'customer-research' } }),
    event({ id: 'bot', eventKind: 'TARVEL_AI_TRIGGER', tarvel: null, tarvelAiTrigger: { id: 'trg', tarvelId: 'tarvel_launch' } }),
    event({ id: 'loose', tarvel: null }),
  ];
  it.each([
    ['the tarvel, its bot runs and events of no tarvel', 'tarvel_launch', ['own', 'bot', 'loose']],
    ['another tarvel', 'tarvel_research', ['other', 'loose']],
    ['the whole workspace without one', null, ['own', 'other', 'bot', 'loose']],
  ])('%s', (_n, tarvelId, ids) => expect(eventsOfTarvel(events, tarvelId).map((e) => e.id)).toEqual(ids));
});

describe("an attendee's answer", () => {
  it.each([
    ['accepted', 'Going'],
    ['TENTATIVE', 'Maybe'],
    ['declined', 'Declined'],
    ['needs_action', 'Invited'],
    [null, 'Invited'],
  ])('%s reads %s', (status, label) => expect(responseLabel(status)).toBe(label));
});
