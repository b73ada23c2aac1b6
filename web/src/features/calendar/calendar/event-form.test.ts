import { describe, expect, it } from 'vitest';
import {
  addGuest,
  canSave,
  createFormState,
  editFormState,
  findATimeError,
  formSnapshot,
  isEmailAddress,
  newEventDefaults,
  recurrenceOf,
  submission,
  withEnd,
  withStart,
  type EventFormState,
} from './event-form.ts';
import { recurrenceSummary } from './recurrence.ts';

const NOW = new Date(2026, 0, 5, 10, 7, 30);
const at = (d: number, h: number, m = 0) => new Date(2026, 0, d, h, m);

function pending(fields: Partial<EventFormState> = {}): EventFormState {
  return {
    ...createFormState({ title: 'Planning', start: at(6, 9), end: at(8, 17) }, NOW),
    timeStatus: 'pending_schedule',
    attendees: [{ id: 'user_bo', displayName: 'Bo' }],
    ...fields,
  };
}

describe('opening the form', () => {
  it('starts a new event from the defaults, else at 09:00–10:00 today', () => {
    const bare = createFormState({}, NOW);
    expect([bare.startDate, bare.startTime, bare.endDate, bare.endTime, bare.joinLink, bare.accessMode]).toEqual(['2026-01-05', '09:00', '2026-01-05', '10:00', false, 'open']);
    const given = createFormState({ title: 'Sync', start: at(7, 14), end: at(7, 15, 30), joinLink: true, tarvelId: 't1' }, NOW);
    expect([given.title, given.startTime, given.endTime, given.joinLink, given.tarvelId]).toEqual(['Sync', '14:00', '15:30', true, 't1']);
  });

  it.each<[string, Record<string, unknown>, number]>([
    ['a scheduled event its length', { startAt: at(6, 9).toISOString(), endAt: at(6, 9, 45).toISOString() }, 45],
    ['a short scheduled event at least 15', { startAt: at(6, 9).toISOString(), endAt: at(6, 9, 5).toISOString() }, 15],
    ['a pending event its bounds', { timeStatus: 'pending_schedule', schedulingBounds: { earliestAt: at(6, 9).toISOString(), latestAt: at(9, 9).toISOString(), durationMinutes: 30 } }, 30],
    ['a pending event without one 15', { timeStatus: 'pending_schedule', schedulingBounds: { earliestAt: at(6, 9).toISOString(), latestAt: at(9, 9).toISOString() } }, 15],
  ])('an edit takes as duration for %s', (_name, fields, minutes) => {
    expect(editFormState({ id: 'e1', title: 'x', ...fields }, NOW).durationMinutes).toBe(minutes);
  });
});

describe('the end follows the start', () => {
  const base = createFormState({ start: at(6, 9), end: at(6, 10, 30) }, NOW);
  it.each<[string, EventFormState, string, string]>([
    ['by the current length', base, '2026-01-07', '11:00'],
    ['not once the end was edited', withEnd(base, '2026-01-06', '12:00'), '2026-01-06', '12:00'],
    ['not for an all-day event', { ...base, allDay: true }, '2026-01-06', '10:30'],
  ])('%s', (_name, state, endDate, endTime) => {
    const moved = withStart(state, '2026-01-07', '09:30');
    expect([moved.endDate, moved.endTime]).toEqual([endDate, endTime]);
  });
});

describe('"Find a time" checks, in order', () => {
  it.each<[string, Partial<EventFormState>, string | null]>([
    ['no attendee or guest', { attendees: [] }, 'Find a time requires at least one attendee.'],
    ['a guest is enough', { attendees: [], guests: [{ email: 'a@b.co', displayName: null }] }, null],
    ['a missing end', { endDate: '' }, 'Choose a start and end for the scheduling window.'],
    ['a start before today', { startDate: '2026-01-04' }, 'The scheduling window cannot start on a past date.'],
    ['an end before today', { startDate: '2026-01-05', endDate: '2026-01-04' }, 'The scheduling window cannot end on a past date.'],
    ['an end before the start', { startDate: '2026-01-08', endDate: '2026-01-07' }, 'The scheduling window must end after it starts.'],
    ['a duration under 15', { durationMinutes: 10 }, 'Duration must be at least 15 minutes.'],
    ['a window shorter than the meeting', { endDate: '2026-01-06', startTime: '09:00', endTime: '09:30', durationMinutes: 60 }, 'The scheduling window must be at least as long as the meeting duration.'],
    ['the first failing check wins', { attendees: [], durationMinutes: 5, endDate: '' }, 'Find a time requires at least one attendee.'],
    ['a sound window', {}, null],
  ])('%s', (_name, fields, message) => {
    const state = pending(fields);
    expect(findATimeError(state, NOW)).toBe(message);
    expect(canSave(state, NOW)).toBe(message === null);
  });

  it('a scheduled event without attendees saves; a missing title never does', () => {
    const scheduled = createFormState({ title: 'Solo' }, NOW);
    expect(canSave(scheduled, NOW)).toBe(true);
    expect(canSave({ ...scheduled, title: '  ' }, NOW)).toBe(false);
  });
});

describe('what a save sends', () => {
  it('sends a pending event its window as bounds, its duration as its length, and no rule', () => {
    const sent = submission({ ...pending({ durationMinutes: 45 }), recurrence: { ...pending().recurrence, frequency: 'daily' } }, 'create');
    expect(sent.schedulingBounds).toEqual({ earliestAt: at(6, 9).toISOString(), latestAt: at(8, 17).toISOString(), durationMinutes: 45 });
    expect([sent.startAt, sent.endAt]).toEqual([at(6, 9).toISOString(), at(6, 9, 45).toISOString()]);
    expect(sent.recurrence).toBeNull();
    expect(sent.enableJoinLink).toBeUndefined();
    expect(sent.videoConferenceUrl).toBeNull();
  });

  it('sends an all-day event from its start date to its end date at 00:00', () => {
    const state = { ...createFormState({ title: 'Offsite', start: at(6, 9), end: at(7, 17) }, NOW), allDay: true };
    const sent = submission(state, 'create');
    expect([sent.startAt, sent.endAt, sent.videoConferenceUrl]).toEqual([at(6, 0).toISOString(), at(7, 0).toISOString(), null]);
  });

  it('sends guests sorted and lower-cased, and on edit only when they changed', () => {
    const state = { ...createFormState({ title: 'Sync' }, NOW), guests: [{ email: ' Zed@Example.com ', displayName: ' ' }, { email: 'Bob@Example.COM', displayName: 'Bob' }] };
    expect(submission(state, 'create').externalAttendees).toEqual([
      { email: 'bob@example.com', displayName: 'Bob' },
      { email: 'zed@example.com', displayName: null },
    ]);
    expect(submission(state, 'edit', [{ email: 'zed@example.com', displayName: null }, { email: 'BOB@example.com', displayName: 'Bob' }]).externalAttendees).toBeUndefined();
    expect(submission(state, 'edit', []).externalAttendees).toHaveLength(2);
  });

  it('sends the join link on create only, and a trimmed video link or null', () => {
    const state = { ...createFormState({ title: 'Sync', joinLink: true }, NOW), videoConferenceUrl: '  https://video.example/r  ' };
    const created = submission(state, 'create');
    expect([created.enableJoinLink, created.joinLinkAccessMode, created.videoConferenceUrl, created.isPrivate]).toEqual([true, 'open', 'https://video.example/r', true]);
    const edited = submission({ ...state, videoConferenceUrl: '   ' }, 'edit');
    expect([edited.enableJoinLink, edited.videoConferenceUrl]).toEqual([undefined, null]);
  });

  it('builds "Every 2 weeks on Mon, Wed, until Jan 5, 2026" from the editor', () => {
    const base = createFormState({ start: at(5, 9) }, NOW).recurrence;
    const rule = recurrenceOf({ ...base, frequency: 'weekly', interval: 2, byDay: [2, 0], ends: 'on', until: '2026-01-05' });
    expect(rule).toEqual({ frequency: 'weekly', interval: 2, byDay: [0, 2], until: '2026-01-05' });
    expect(recurrenceSummary(rule)).toBe('Every 2 weeks on Mon, Wed, until Jan 5, 2026');
    expect(recurrenceOf({ ...base, frequency: 'monthly', monthly: 'position', bySetPos: -1, positionDay: 4, ends: 'after', count: 3 })).toEqual({ frequency: 'monthly', interval: 1, bySetPos: -1, byDay: [4], count: 3 });
  });
});

describe('guests', () => {
  it.each([
    ['bob@example.com', true],
    ['Bob@Example.COM', true],
    ['bob@example', false],
    ['bob@@example.com', false],
    ['bob smith@example.com', false],
    ['@example.com', false],
  ])('%s is an address: %s', (text, ok) => expect(isEmailAddress(text)).toBe(ok));

  it('refuses a guest already present, whatever the letter case', () => {
    const first = addGuest([], 'Bob@Example.COM', null);
    expect(first.guests).toEqual([{ email: 'bob@example.com', displayName: null }]);
    expect(addGuest(first.guests, 'BOB@example.com', null).error).toBe('That external attendee is already added.');
  });
});

describe('the dirty snapshot', () => {
  it('differs after any field changes and not after an edit undone', () => {
    const state = createFormState({ title: 'Sync' }, NOW);
    const snapshot = formSnapshot(state);
    expect(formSnapshot({ ...state, location: 'Room 2' })).not.toBe(snapshot);
    expect(formSnapshot(withEnd(state, state.endDate, state.endTime))).toBe(snapshot);
  });
});

describe('the new-event page address', () => {
  it.each<[string, string, Date, [string, string] | null, boolean]>([
    ['a meeting at 10:07 starts at 10:30 for an hour', 'preset=meeting', NOW, ['10:30', '11:30'], true],
    ['a meeting at 10:40 starts at 11:00', 'preset=meeting', new Date(2026, 0, 5, 10, 40), ['11:00', '12:00'], true],
    ['a meeting on the half hour keeps it', 'preset=meeting', new Date(2026, 0, 5, 10, 30, 45), ['10:30', '11:30'], true],
    ['given times win', `preset=meeting&startAt=${encodeURIComponent(at(6, 14).toISOString())}&endAt=${encodeURIComponent(at(6, 15).toISOString())}`, NOW, ['14:00', '15:00'], true],
    ['an event has no times of its own', 'preset=event', NOW, null, false],
    ['invalid times are ignored', 'preset=event&startAt=soon', NOW, null, false],
  ])('%s', (_name, query, now, times, joinLink) => {
    const d = newEventDefaults(new URLSearchParams(query), now);
    const hhmm = (x: Date | null | undefined) => (x ? `${String(x.getHours()).padStart(2, '0')}:${String(x.getMinutes()).padStart(2, '0')}` : null);
    expect(times ? [hhmm(d.start), hhmm(d.end)] : [d.start, d.end]).toEqual(times ?? [null, null]);
    expect(d.joinLink).toBe(joinLink);
  });
});
