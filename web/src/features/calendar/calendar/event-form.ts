// The event form's rules, apart from its screen: the fields when it opens,
// the end that follows the start, the "Find a time" checks in their order,
// what a save sends, and the snapshot that tells a dirty form.
import { addMinutes, differenceInMinutes, format, startOfDay } from 'date-fns';
import { readRuleDate } from './recurrence.ts';
import type { CalendarEventData, CalendarRecurrence } from './types.ts';
import { ruleDayOf } from './weekdays.ts';

export type FormMode = 'create' | 'edit' | 'view';
export type RepeatFrequency = 'none' | CalendarRecurrence['frequency'];

export interface RecurrenceDraft {
  frequency: RepeatFrequency;
  interval: number;
  // 0 = Monday … 6 = Sunday.
  byDay: number[];
  monthly: 'day' | 'position';
  bySetPos: number;
  positionDay: number;
  ends: 'never' | 'on' | 'after';
  until: string;
  count: number;
}

export interface Guest {
  email: string;
  displayName: string | null;
}

export interface PickedUser {
  id: string;
  displayName: string | null;
}

export interface EventFormState {
  title: string;
  description: string;
  location: string;
  startDate: string;
  startTime: string;
  endDate: string;
  endTime: string;
  allDay: boolean;
  timeStatus: 'scheduled' | 'pending_schedule';
  durationMinutes: number;
  joinLink: boolean;
  accessMode: 'open' | 'waiting_room';
  videoConferenceUrl: string;
  externalContextVisible: boolean;
  allowExternalStart: boolean;
  attendees: PickedUser[];
  guests: Guest[];
  tarvelId: string | null;
  recurrence: RecurrenceDraft;
  // Set once the end was changed by hand: the start no longer moves it.
  endEdited: boolean;
}

export interface EventFormDefaults {
  title?: string;
  start?: Date | null;
  end?: Date | null;
  tarvelId?: string | null;
  joinLink?: boolean;
}

export interface EventFormSubmit {
  title: string;
  description: string | null;
  location: string | null;
  startAt: string;
  endAt: string;
  allDay: boolean;
  isPrivate: true;
  timeStatus: 'scheduled' | 'pending_schedule';
  schedulingBounds: { earliestAt: string; latestAt: string; durationMinutes: number } | null;
  externalContextVisible: boolean;
  allowExternalStart: boolean;
  attendeeIds: string[];
  tarvelId: string | null;
  externalAttendees?: Guest[];
  channelId: string | null;
  recurrence: CalendarRecurrence | null;
  enableJoinLink?: boolean;
  joinLinkAccessMode?: 'open' | 'waiting_room';
  videoConferenceUrl: string | null;
}

export const VIDEO_LINK_LIMIT = 2048;

const dateText = (d: Date) => format(d, 'yyyy-MM-dd');
const timeText = (d: Date) => format(d, 'HH:mm');

export function noRecurrence(startDate: string): RecurrenceDraft {
  const start = readRuleDate(startDate);
  const day = Number.isNaN(start.getTime()) ? 0 : ruleDayOf(start);
  return { frequency: 'none', interval: 1, byDay: [day], monthly: 'day', bySetPos: 1, positionDay: day, ends: 'never', until: '', count: 10 };
}

export function createFormState(defaults: EventFormDefaults, now: Date): EventFormState {
  const start = defaults.start ?? null;
  const end = defaults.end ?? null;
  const startDate = dateText(start ?? now);
  return {
    title: defaults.title ?? '',
    description: '',
    location: '',
    startDate,
    startTime: start ? timeText(start) : '09:00',
    endDate: end ? dateText(end) : startDate,
    endTime: end ? timeText(end) : '10:00',
    allDay: false,
    timeStatus: 'scheduled',
    durationMinutes: 60,
    joinLink: defaults.joinLink === true,
    accessMode: 'open',
    videoConferenceUrl: '',
    externalContextVisible: false,
    allowExternalStart: false,
    attendees: [],
    guests: [],
    tarvelId: defaults.tarvelId ?? null,
    recurrence: noRecurrence(startDate),
    endEdited: false,
  };
}

export function draftOf(rule: CalendarRecurrence | null | undefined, startDate: string): RecurrenceDraft {
  const base = noRecurrence(startDate);
  if (!rule) return base;
  const byDay = rule.byDay && rule.byDay.length > 0 ? [...rule.byDay] : base.byDay;
  return {
    ...base,
    frequency: rule.frequency,
    interval: rule.interval && rule.interval > 0 ? rule.interval : 1,
    byDay,
    monthly: rule.bySetPos ? 'position' : 'day',
    bySetPos: rule.bySetPos ?? 1,
    positionDay: byDay[0] ?? base.positionDay,
    ends: rule.until ? 'on' : rule.count ? 'after' : 'never',
    until: rule.until ? dateText(readRuleDate(rule.until)) : '',
    count: rule.count ?? 10,
  };
}

export function editFormState(event: CalendarEventData, now: Date): EventFormState {
  const pending = event.timeStatus === 'pending_schedule';
  const start = new Date((pending ? event.schedulingBounds?.earliestAt : null) ?? event.startAt ?? now);
  const end = new Date((pending ? event.schedulingBounds?.latestAt : null) ?? event.endAt ?? start);
  const bounds = event.schedulingBounds?.durationMinutes;
  const duration = pending ? Math.max(15, bounds && bounds > 0 ? bounds : 15) : Math.max(15, differenceInMinutes(end, start));
  const allDay = event.isAllDay === true;
  const guests = (event.attendees ?? []).flatMap((a) =>
    a.attendeeType === 'external_user' && a.externalUser?.email ? [{ email: a.externalUser.email.toLowerCase(), displayName: a.externalUser.displayName ?? null }] : [],
  );
  return {
    title: event.title ?? '',
    description: event.description ?? '',
    location: event.location ?? '',
    startDate: dateText(start),
    startTime: timeText(start),
    endDate: dateText(end),
    endTime: timeText(end),
    allDay,
    timeStatus: pending ? 'pending_schedule' : 'scheduled',
    durationMinutes: duration,
    joinLink: false,
    accessMode: 'open',
    videoConferenceUrl: event.occurrence?.videoConferenceUrl ?? '',
    externalContextVisible: event.externalContextVisible === true,
    allowExternalStart: event.allowExternalStart === true,
    attendees: (event.attendees ?? []).flatMap((a) => (a.attendeeType === 'user' && a.user ? [{ id: a.user.id, displayName: a.user.displayName ?? null }] : [])),
    guests: sortGuests(guests),
    tarvelId: event.tarvel?.id ?? null,
    recurrence: draftOf(event.recurrence, dateText(start)),
    endEdited: false,
  };
}

const moment = (date: string, time: string) => (date && /^\d{2}:\d{2}$/.test(time) ? new Date(date + 'T' + time + ':00') : null);

export function startOf(state: EventFormState): Date | null {
  return moment(state.startDate, state.allDay ? '00:00' : state.startTime);
}

export function endOf(state: EventFormState): Date | null {
  return moment(state.endDate, state.allDay ? '00:00' : state.endTime);
}

// A new start date or time of a scheduled, timed event carries the end
// along by the event's length, unless the end was set by hand.
export function withStart(state: EventFormState, startDate: string, startTime: string): EventFormState {
  const next = { ...state, startDate, startTime };
  if (state.endEdited || state.allDay || state.timeStatus !== 'scheduled') return next;
  const oldStart = startOf(state);
  const oldEnd = endOf(state);
  const newStart = startOf(next);
  if (!oldStart || !oldEnd || !newStart) return next;
  const length = differenceInMinutes(oldEnd, oldStart);
  const end = addMinutes(newStart, length > 0 ? length : state.durationMinutes);
  return { ...next, endDate: dateText(end), endTime: timeText(end) };
}

export function withEnd(state: EventFormState, endDate: string, endTime: string): EventFormState {
  return { ...state, endDate, endTime, endEdited: true };
}

// The first message that stops a "Find a time" event from saving, in order.
export function findATimeError(state: EventFormState, now: Date): string | null {
  if (state.timeStatus !== 'pending_schedule') return null;
  if (state.attendees.length === 0 && state.guests.length === 0) return 'Find a time requires at least one attendee.';
  const start = startOf(state);
  const end = endOf(state);
  if (!start || !end) return 'Choose a start and end for the scheduling window.';
  const today = startOfDay(now);
  if (startOfDay(start) < today) return 'The scheduling window cannot start on a past date.';
  if (startOfDay(end) < today) return 'The scheduling window cannot end on a past date.';
  if (end <= start) return 'The scheduling window must end after it starts.';
  if (!(state.durationMinutes >= 15)) return 'Duration must be at least 15 minutes.';
  if (differenceInMinutes(end, start) < state.durationMinutes) return 'The scheduling window must be at least as long as the meeting duration.';
  return null;
}

export function canSave(state: EventFormState, now: Date): boolean {
  return state.title.trim() !== '' && state.startDate !== '' && state.endDate !== '' && findATimeError(state, now) === null;
}

export function recurrenceOf(draft: RecurrenceDraft): CalendarRecurrence | null {
  if (draft.frequency === 'none') return null;
  const interval = Math.min(99, Math.max(1, Math.round(draft.interval) || 1));
  const rule: CalendarRecurrence = { frequency: draft.frequency, interval };
  if (draft.frequency === 'weekly' && draft.byDay.length > 0) rule.byDay = [...draft.byDay].sort((a, b) => a - b);
  if (draft.frequency === 'monthly' && draft.monthly === 'position') {
    rule.bySetPos = draft.bySetPos;
    rule.byDay = [draft.positionDay];
  }
  if (draft.ends === 'on' && draft.until) rule.until = draft.until;
  if (draft.ends === 'after') rule.count = Math.min(999, Math.max(1, Math.round(draft.count) || 1));
  return rule;
}

export function normaliseEmail(email: string): string {
  return email.trim().toLowerCase();
}

export function sortGuests(guests: readonly Guest[]): Guest[] {
  return guests
    .map((g) => ({ email: normaliseEmail(g.email), displayName: g.displayName?.trim() ? g.displayName.trim() : null }))
    .sort((a, b) => (a.email < b.email ? -1 : a.email > b.email ? 1 : 0));
}

// One at sign with a dot somewhere after it, and no blanks.
export function isEmailAddress(text: string): boolean {
  const t = text.trim();
  if (/\s/.test(t) || t.split('@').length !== 2) return false;
  const [local, domain] = t.split('@');
  return local !== '' && domain.includes('.') && !domain.startsWith('.') && !domain.endsWith('.');
}

export function addGuest(guests: readonly Guest[], email: string, displayName: string | null): { guests: Guest[]; error: string | null } {
  const normalised = normaliseEmail(email);
  if (guests.some((g) => normaliseEmail(g.email) === normalised)) return { guests: [...guests], error: 'That external attendee is already added.' };
  return { guests: [...guests, { email: normalised, displayName }], error: null };
}

const trimmedOrNull = (text: string) => (text.trim() === '' ? null : text.trim());

export function submission(state: EventFormState, mode: FormMode, initialGuests: readonly Guest[] = []): EventFormSubmit {
  const pending = state.timeStatus === 'pending_schedule';
  const start = startOf(state)!;
  const end = endOf(state)!;
  const duration = Math.max(15, state.durationMinutes);
  const guests = sortGuests(state.guests);
  const result: EventFormSubmit = {
    title: state.title.trim(),
    description: trimmedOrNull(state.description),
    location: trimmedOrNull(state.location),
    startAt: start.toISOString(),
    endAt: (pending ? addMinutes(start, duration) : end).toISOString(),
    allDay: state.allDay,
    isPrivate: true,
    timeStatus: state.timeStatus,
    schedulingBounds: pending ? { earliestAt: start.toISOString(), latestAt: end.toISOString(), durationMinutes: duration } : null,
    externalContextVisible: state.externalContextVisible,
    allowExternalStart: state.allowExternalStart,
    attendeeIds: state.attendees.map((a) => a.id),
    tarvelId: state.tarvelId,
    channelId: null,
    recurrence: pending ? null : recurrenceOf(state.recurrence),
    videoConferenceUrl: !pending && !state.allDay ? trimmedOrNull(state.videoConferenceUrl.slice(0, VIDEO_LINK_LIMIT)) : null,
  };
  if (mode !== 'edit' || JSON.stringify(guests) !== JSON.stringify(sortGuests(initialGuests))) result.externalAttendees = guests;
  if (mode === 'create' && !pending) {
    result.enableJoinLink = state.joinLink;
    result.joinLinkAccessMode = state.accessMode;
  }
  return result;
}

// Every field the person can change; any difference marks the form dirty.
export function formSnapshot(state: EventFormState): string {
  const { endEdited: _e, ...fields } = state;
  return JSON.stringify(fields);
}

// The new-event page's starting values from its address: "meeting" starts
// at the next half hour for an hour with the join link on.
export function newEventDefaults(search: URLSearchParams, now: Date): EventFormDefaults & { preset: 'meeting' | 'event' } {
  const preset = search.get('preset') === 'meeting' ? 'meeting' : 'event';
  const read = (key: string) => {
    const value = search.get(key);
    const date = value ? new Date(value) : null;
    return date && !Number.isNaN(date.getTime()) ? date : null;
  };
  let start = read('startAt');
  let end = read('endAt');
  if (preset === 'meeting' && !start && !end) {
    start = nextHalfHour(now);
    end = addMinutes(start, 60);
  }
  return { preset, start, end, tarvelId: search.get('tarvelId'), joinLink: preset === 'meeting' };
}

export function nextHalfHour(now: Date): Date {
  const at = new Date(now);
  at.setSeconds(0, 0);
  const minutes = at.getMinutes();
  if (minutes === 0 || minutes === 30) return at;
  at.setMinutes(minutes < 30 ? 30 : 60);
  return at;
}
