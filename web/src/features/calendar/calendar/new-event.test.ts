import { describe, expect, it } from 'vitest';
import { deleteMessage } from './DeleteEventDialog.tsx';
import { createFormState, submission } from './event-form.ts';
import { createInput, invitationWarning } from './NewEventPage.tsx';

const NOW = new Date(2026, 0, 5, 10, 7);
const base = createFormState({ title: 'Review', start: new Date(2026, 0, 6, 14), end: new Date(2026, 0, 6, 15) }, NOW);

describe('what creating sends', () => {
  it.each<[string, Partial<typeof base>, unknown]>([
    ['a join link', { joinLink: true }, { videoConferenceUrl: null, createShareableLink: true, accessMode: 'open' }],
    ['a waiting room', { joinLink: true, accessMode: 'waiting_room' }, { videoConferenceUrl: null, createShareableLink: true, accessMode: 'waiting_room' }],
    ['a video link only', { videoConferenceUrl: 'https://v.example/r' }, { videoConferenceUrl: 'https://v.example/r', createShareableLink: false, accessMode: 'open' }],
    ['neither', {}, null],
    ['an all-day event with a join link', { joinLink: true, allDay: true }, null],
    ['a "Find a time" event with a join link', { joinLink: true, timeStatus: 'pending_schedule' }, null],
  ])('%s: meeting %j', (_name, fields, meeting) => {
    const input = createInput(submission({ ...base, ...fields }, 'create'));
    expect(input.meeting).toEqual(meeting);
    expect(input).not.toHaveProperty('externalAttendees');
    expect(input).not.toHaveProperty('enableJoinLink');
  });

  it('names the failed invitations', () => {
    expect(invitationWarning(['a@x.co', 'b@y.co'])).toBe('a@x.co, b@y.co. Open People on the event to retry.');
  });
});

describe('the delete question', () => {
  it.each([
    ['Launch review', 'This will delete the event “Launch review”. This action cannot be undone.'],
    ['  ', 'This will delete the event “Untitled event”. This action cannot be undone.'],
    [null, 'This will delete the event “Untitled event”. This action cannot be undone.'],
  ])('%j', (title, text) => expect(deleteMessage(title)).toBe(text));
});
