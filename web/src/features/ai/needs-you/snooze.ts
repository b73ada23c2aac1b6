// Snoozing a warning: until when, whether a snooze still holds, and the
// footer's label of the earliest return.
import { addDays, differenceInCalendarDays, format, setHours, startOfDay } from 'date-fns';
import type { Snooze } from './types.ts';

const AT_NINE = (day: Date) => setHours(startOfDay(day), 9);

// The next day at 09:00 local.
export function tomorrowAt(now: Date): Date {
  return AT_NINE(addDays(now, 1));
}

// The coming Monday at 09:00 local, never today.
export function nextWeekAt(now: Date): Date {
  const ahead = (8 - now.getDay()) % 7 || 7;
  return AT_NINE(addDays(now, ahead));
}

export function snoozeFingerprint(title: string, detail: string | null): string {
  return detail ? title + ' · ' + detail : title;
}

// A snooze holds while it is due later and the row still reads the same.
export function snoozeHolds(snooze: Snooze | undefined, fingerprint: string, now: number): boolean {
  if (!snooze || snooze.fingerprint !== fingerprint) return false;
  const until = Date.parse(snooze.until);
  return Number.isFinite(until) && until > now;
}

// The earliest return: a short weekday within 6 days, else a short month and
// day; "later" when it cannot be read.
export function untilLabel(untils: readonly string[], now: Date): string {
  const times = untils.map((u) => Date.parse(u)).filter((t) => Number.isFinite(t));
  if (times.length === 0) return 'later';
  const earliest = new Date(Math.min(...times));
  return differenceInCalendarDays(earliest, now) <= 6 ? format(earliest, 'EEE') : format(earliest, 'MMM d');
}

export function snoozedFooter(count: number, label: string, shown: boolean): string {
  return shown ? 'Hide snoozed' : `${count} snoozed until ${label}`;
}

// How long until the earliest snooze ends, plus a little, as one timer can
// wait; null when nothing is snoozed.
export const SNOOZE_EXPIRY_SLACK_MS = 25;
export const MAX_TIMER_MS = 2_147_483_647;

export function snoozeExpiryDelay(untils: readonly string[], now: number): number | null {
  const ahead = untils.map((u) => Date.parse(u)).filter((t) => Number.isFinite(t) && t > now);
  if (ahead.length === 0) return null;
  return Math.min(MAX_TIMER_MS, Math.min(...ahead) - now + SNOOZE_EXPIRY_SLACK_MS);
}
