// What the grid draws from the events the service answered: which are left
// out, which wait in the "Finding a time" strip, the instances of recurring
// events, which entries can be dragged, and how each looks.
import { parse } from 'culori';
import { format } from 'date-fns';
import { readableInk } from '@ground/theme/index.ts';
import { expandOccurrences } from './recurrence.ts';
import { isBotEvent, isPendingEvent, isTaskEvent, type CalendarEventData, type ResponseStatus } from './types.ts';

export interface PendingReschedule {
  startAt: string;
  endAt: string;
  allDay: boolean;
}

export interface GridEntry {
  // Unique per instance: the event id, with the occurrence start for a series.
  key: string;
  eventId: string;
  title: string;
  start: Date;
  end: Date;
  allDay: boolean;
  editable: boolean;
  classNames: string[];
  color: string | null;
  // The time shown on the entry; null leaves the grid's own.
  timeLabel: string | null;
  // The occurrence start of a recurring event's instance.
  occurrenceStartAt: string | null;
  event: CalendarEventData;
}

export interface Placement {
  entries: GridEntry[];
  finding: CalendarEventData[];
}

export const BOT_EVENT_MINUTES = 5;

// An attendee's answer as people read it; the service's own words
// ("needs_action") are never shown.
export function responseLabel(status: string | null | undefined): string {
  switch ((status ?? '').trim().toLowerCase()) {
    case 'accepted':
      return 'Going';
    case 'tentative':
      return 'Maybe';
    case 'declined':
      return 'Declined';
    default:
      return 'Invited';
  }
}

// The tarvel an event belongs to; a bot run's own record names it only
// through its trigger.
export function eventTarvelId(event: CalendarEventData): string | null {
  return event.tarvel?.id ?? event.tarvelAiTrigger?.tarvelId ?? event.tarvelAiTrigger?.tarvel?.id ?? null;
}

// A tarvel's calendar shows that tarvel's events, not those of the other
// tarvels the service answers with. Events of no tarvel (what quick creation
// makes, the viewer's own) stay: made from this calendar, they must not
// vanish from it.
export function eventsOfTarvel(events: readonly CalendarEventData[], tarvelId: string | null): CalendarEventData[] {
  if (tarvelId === null) return [...events];
  return events.filter((event) => {
    const own = eventTarvelId(event);
    return own === null || own === tarvelId;
  });
}

const valid = (d: Date) => !Number.isNaN(d.getTime());

export function viewerResponse(event: CalendarEventData, viewerId: string | null): ResponseStatus | null {
  const own = (event.attendees ?? []).find((a) => a.attendeeType === 'user' && (a.userId ?? a.user?.id) === viewerId);
  const status = own?.responseStatus;
  return status === 'accepted' || status === 'tentative' || status === 'declined' ? status : null;
}

// Whether the viewer gets the response control: attendees and the owner.
export function canRespond(event: CalendarEventData, viewerId: string | null): boolean {
  if (!viewerId) return false;
  if (event.owner?.id === viewerId) return true;
  return (event.attendees ?? []).some((a) => a.attendeeType === 'user' && (a.userId ?? a.user?.id) === viewerId);
}

export function isEditable(event: CalendarEventData): boolean {
  return event.canEdit !== false && !isBotEvent(event) && !isTaskEvent(event) && !event.recurrence && !isPendingEvent(event);
}

function classNamesOf(event: CalendarEventData, viewerId: string | null): string[] {
  const names = ['cal-entry'];
  const response = viewerResponse(event, viewerId);
  if (response === 'declined') names.push('cal-entry-declined');
  else if (response === 'tentative') names.push('cal-entry-tentative');
  else {
    const isAttendee = (event.attendees ?? []).some((a) => a.attendeeType === 'user' && (a.userId ?? a.user?.id) === viewerId);
    if (isAttendee && event.owner?.id !== viewerId) names.push('cal-entry-pending-response');
  }
  if (event.isAllDay && !event.color) names.push('cal-entry-all-day');
  if (isTaskEvent(event) && event.todoTask?.completed) names.push('cal-entry-completed');
  if (isBotEvent(event)) names.push('cal-entry-bot');
  return names;
}

export interface PlacementInput {
  events: readonly CalendarEventData[];
  rangeStart: Date;
  rangeEnd: Date;
  viewerId: string | null;
  pending?: ReadonlyMap<string, PendingReschedule>;
  hidden?: ReadonlySet<string>;
  primaryColor?: string;
}

export function placeEvents(input: PlacementInput): Placement {
  const { rangeStart, rangeEnd, viewerId } = input;
  const entries: GridEntry[] = [];
  const finding: CalendarEventData[] = [];
  for (const event of input.events) {
    if (event.eventKind === 'workstream_execution' || input.hidden?.has(event.id)) continue;
    if (isPendingEvent(event)) {
      finding.push(event);
      continue;
    }
    const moved = input.pending?.get(event.id);
    const start = new Date(moved?.startAt ?? event.startAt ?? '');
    let end = new Date(moved?.endAt ?? event.endAt ?? '');
    if (!valid(start)) continue;
    if (!valid(end)) end = start;
    const allDay = moved ? moved.allDay : event.isAllDay === true;
    const bot = isBotEvent(event);
    let timeLabel: string | null = null;
    if (bot && end <= start) {
      end = new Date(start.getTime() + BOT_EVENT_MINUTES * 60_000);
      timeLabel = format(start, 'h:mm a');
    }
    const color = event.color ?? (bot ? (input.primaryColor ?? 'var(--primary)') : null);
    const base = {
      eventId: event.id,
      title: event.title?.trim() || 'Untitled',
      allDay,
      editable: isEditable(event),
      classNames: classNamesOf(event, viewerId),
      color,
      timeLabel,
      event,
    };
    if (event.recurrence) {
      const length = end.getTime() - start.getTime();
      // Instances that start before the range can still reach into it.
      const from = new Date(rangeStart.getTime() - Math.max(0, length));
      for (const at of expandOccurrences(event.recurrence, start, from, rangeEnd)) {
        const instanceEnd = new Date(at.getTime() + length);
        if (instanceEnd <= rangeStart && length > 0) continue;
        entries.push({ ...base, key: event.id + '@' + at.toISOString(), start: at, end: instanceEnd, occurrenceStartAt: at.toISOString() });
      }
      continue;
    }
    if (start >= rangeEnd || (end <= rangeStart && end > start)) continue;
    entries.push({ ...base, key: event.id, start, end, occurrenceStartAt: null });
  }
  return { entries, finding };
}

// A pending event's window when it has no times of its own.
export function pendingWindow(event: CalendarEventData, now: Date): { start: Date; end: Date } {
  const start = event.startAt ?? event.schedulingBounds?.earliestAt;
  const end = event.endAt ?? event.schedulingBounds?.latestAt;
  return { start: start ? new Date(start) : now, end: end ? new Date(end) : now };
}

// An event can be joined from 15 minutes before its start to 15 after its end.
export function isJoinable(event: CalendarEventData, start: Date, end: Date, now: Date): boolean {
  if (isPendingEvent(event) || event.isAllDay || !event.occurrence) return false;
  return now.getTime() >= start.getTime() - 15 * 60_000 && now.getTime() <= end.getTime() + 15 * 60_000;
}

// The preview's meeting line.
export function meetingLine(event: CalendarEventData, joinable: boolean): string {
  const occurrence = event.occurrence;
  const video = occurrence?.primaryJoinTarget?.kind === 'video_conference' || (!occurrence?.primaryJoinTarget && !!occurrence?.videoConferenceUrl);
  if (isPendingEvent(event)) return occurrence ? 'Meeting will be ready after scheduling' : 'No automatic meeting will be created';
  if (!occurrence) return 'No meeting';
  if (joinable) return video ? 'Video conference is ready' : 'Tarvels meeting is ready';
  return video ? 'Video link available on the event page' : 'Meeting available on the event page';
}

// The fill of an entry and the colour of its text. Without a colour of its
// own an entry takes the theme's action colour (an all-day one the muted
// surface), each with the text colour the theme pairs with it; an event's own
// colour gets the darker or lighter text, whichever reads better on it.
export function entryColours(color: string | null, allDay: boolean): { color: string; contrastColor: string } {
  if (color === 'var(--primary)') return { color, contrastColor: 'var(--primary-foreground)' };
  const own = color ? parse(color) : undefined;
  if (!color || !own) return allDay ? { color: 'var(--muted)', contrastColor: 'var(--foreground)' } : { color: 'var(--primary)', contrastColor: 'var(--primary-foreground)' };
  return { color, contrastColor: readableInk(color) };
}
