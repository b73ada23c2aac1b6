// The event page's timing line: when the event (or the chosen occurrence of
// a series) happens, in the viewer's time zone.
import { TZDate } from '@date-fns/tz';
import { format } from 'date-fns';

export interface Timing {
  first: string;
  second: string;
  badge: 'Find a time' | 'Selected occurrence' | null;
}

// The series' occurrence starts, as the calendar expands them: those in a
// window, and the first after a time (the search bounded by the expansion).
export interface SeriesExpansion {
  between(from: number, to: number): number[];
  after(from: number): number | null;
}

export interface TimedEvent {
  startAt: string;
  endAt: string;
  isAllDay: boolean;
  timeStatus?: string | null;
  schedulingBounds?: { earliestAt?: string | null; latestAt?: string | null; durationMinutes?: number | null } | null;
  exdate?: readonly string[] | null;
}

// A zone the platform refuses reads as the device's own time.
export function displayZone(viewerZone: string | null | undefined, eventZone: string | null | undefined): string | null {
  const zone = viewerZone || eventZone || null;
  if (!zone) return null;
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: zone });
    return zone;
  } catch {
    return null;
  }
}

const at = (ms: number, zone: string | null) => (zone ? new TZDate(ms, zone) : new Date(ms));
const fmt = (ms: number, zone: string | null, pattern: string) => format(at(ms, zone), pattern);
export const longDate = (ms: number, zone: string | null) => fmt(ms, zone, 'EEEE, MMMM d, yyyy');
const shortDate = (ms: number, zone: string | null) => fmt(ms, zone, 'MMM d');
const shortDateYear = (ms: number, zone: string | null) => fmt(ms, zone, 'MMM d, yyyy');
export const clock = (ms: number, zone: string | null) => fmt(ms, zone, 'h:mm a');
const dayKey = (ms: number, zone: string | null) => fmt(ms, zone, 'yyyy-MM-dd');
const atMidnight = (ms: number, zone: string | null) => fmt(ms, zone, 'HH:mm:ss') === '00:00:00';

function timedSpan(start: number, end: number, zone: string | null): string {
  if (start === end) return longDate(start, zone) + ' · ' + clock(start, zone);
  if (dayKey(start, zone) === dayKey(end, zone)) return longDate(start, zone) + ' · ' + clock(start, zone) + ' - ' + clock(end, zone);
  return shortDate(start, zone) + ', ' + clock(start, zone) + ' - ' + shortDateYear(end, zone) + ', ' + clock(end, zone);
}

function allDaySpan(start: number, end: number, zone: string | null): string {
  const oneDay = dayKey(start, zone) === dayKey(end, zone) || (end - start <= 86_400_000 && atMidnight(end, zone));
  return oneDay ? longDate(start, zone) : shortDate(start, zone) + ' - ' + shortDateYear(end, zone);
}

export function span(start: number, end: number, allDay: boolean, zone: string | null): string {
  return allDay ? allDaySpan(start, end, zone) : timedSpan(start, end, zone);
}

function happeningUntil(end: number, allDay: boolean, now: number, zone: string | null): string {
  if (allDay) return 'Happening now until ' + longDate(end, zone);
  const day = dayKey(end, zone) === dayKey(now, zone) ? '' : shortDate(end, zone) + ', ';
  return 'Happening now until ' + day + clock(end, zone);
}

export function durationText(minutes: number): string {
  if (!(minutes > 0)) return 'duration not set';
  if (minutes < 60) return minutes + ' min';
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  return hours + ' hr' + (rest > 0 ? ' ' + rest + ' min' : '');
}

const ms = (value: string | null | undefined) => (value ? Date.parse(value) : Number.NaN);

function findATime(event: TimedEvent, zone: string | null): Timing | null {
  const bounds = event.schedulingBounds;
  const from = ms(bounds?.earliestAt);
  const to = ms(bounds?.latestAt);
  if (Number.isNaN(from) || Number.isNaN(to)) return null;
  const window = dayKey(from, zone) === dayKey(to, zone) ? longDate(from, zone) + ' · ' + clock(from, zone) + ' - ' + clock(to, zone) : shortDate(from, zone) + ', ' + clock(from, zone) + ' - ' + shortDateYear(to, zone) + ', ' + clock(to, zone);
  const given = bounds?.durationMinutes;
  const minutes = typeof given === 'number' && given > 0 ? given : Math.floor((ms(event.endAt) - ms(event.startAt)) / 60_000);
  return { first: window, second: 'Find a time · ' + durationText(minutes), badge: 'Find a time' };
}

export function zoneLine(zone: string | null, allDay: boolean): string {
  return (allDay ? 'All day · ' : '') + (zone ?? 'Local time');
}

export interface TimingInput {
  event: TimedEvent;
  now: number;
  zone: string | null;
  // For a series: its summary line and expansion.
  series?: { summary: string; expansion: SeriesExpansion } | null;
  // The occurrence the address chose.
  selectedStart?: string | null;
}

export function timingLine({ event, now, zone, series, selectedStart }: TimingInput): Timing {
  if (event.timeStatus === 'pending_schedule') {
    const pending = findATime(event, zone);
    if (pending) return pending;
  }
  const start = ms(event.startAt);
  const end = ms(event.endAt);
  const length = Math.max(0, end - start);
  if (!series) {
    const first = now >= start && now < end ? happeningUntil(end, event.isAllDay, now, zone) : span(start, end, event.isAllDay, zone);
    return { first, second: zoneLine(zone, event.isAllDay), badge: null };
  }
  const skipped = new Set((event.exdate ?? []).map((d) => dayKey(ms(d), zone)));
  const kept = (t: number) => !skipped.has(dayKey(t, zone));
  const selected = ms(selectedStart);
  let occurrence: number | null = null;
  if (!Number.isNaN(selected)) occurrence = selected;
  else {
    const running = series.expansion.between(now - length, now).filter(kept).sort((a, b) => b - a).find((t) => t <= now && now < t + length);
    occurrence = running ?? null;
    if (occurrence === null) {
      let from = now;
      for (let step = 0; step < 500; step++) {
        const next = series.expansion.after(from);
        if (next === null) break;
        if (kept(next)) {
          occurrence = next;
          break;
        }
        from = next;
      }
    }
  }
  if (occurrence === null) return { first: series.summary, second: 'No upcoming meetings', badge: null };
  const until = occurrence + length;
  const badge = Number.isNaN(selected) ? null : 'Selected occurrence';
  if (now >= occurrence && now < until) return { first: series.summary, second: happeningUntil(until, event.isAllDay, now, zone), badge };
  return { first: series.summary, second: (badge ? 'This occurrence on' : 'Next meeting on') + ' ' + span(occurrence, until, event.isAllDay, zone), badge };
}
