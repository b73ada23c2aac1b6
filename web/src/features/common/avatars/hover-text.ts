// Texts of the hover cards that are worked out from data.
import { format, formatDistance } from 'date-fns';
import { TZDate } from '@date-fns/tz';

export function countLabel(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

function zoned(ms: number, timeZone: string | null | undefined): Date {
  if (timeZone) {
    try {
      const date = new TZDate(ms, timeZone);
      if (!Number.isNaN(date.getTime()) && !Number.isNaN(date.getHours())) return date;
    } catch {
      // an unknown zone reads as the local one
    }
  }
  return new Date(ms);
}

function sameDay(a: Date, b: Date): boolean {
  return format(a, 'yyyy-MM-dd') === format(b, 'yyyy-MM-dd');
}

// All-day events are dates, read in UTC; their end is exclusive when it
// falls on midnight of a later day.
export function calendarEventTime(
  event: { startAt: string; endAt?: string | null; isAllDay?: boolean | null },
  timeZone?: string | null,
): string {
  const zone = event.isAllDay ? 'UTC' : timeZone;
  const startMs = Date.parse(event.startAt);
  let endMs = event.endAt ? Date.parse(event.endAt) : startMs;
  const start = zoned(startMs, zone);
  if (event.isAllDay) {
    if (endMs > startMs && format(zoned(endMs, zone), 'HH:mm') === '00:00') endMs -= 1;
    const last = zoned(endMs, zone);
    if (sameDay(start, last)) return format(start, 'EEEE, MMMM d, yyyy');
    return `${format(start, 'MMM d')} - ${format(last, 'MMM d, yyyy')}`;
  }
  const end = zoned(endMs, zone);
  if (sameDay(start, end)) return `${format(start, 'EEEE, MMMM d')} · ${format(start, 'h:mm a')} - ${format(end, 'h:mm a')}`;
  return `${format(start, 'MMM d, h:mm a')} - ${format(end, 'MMM d, h:mm a')}`;
}

export function updatedLabel(value: string, now: number): string {
  return `Updated ${formatDistance(Date.parse(value), now, { addSuffix: true })}`;
}
