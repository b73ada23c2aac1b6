// Date values in message content: eight written forms, ranges of two of
// them, and the labels a viewer reads in their own time zone.
import { TZDate, tz } from '@date-fns/tz';
import { format, getISOWeeksInYear } from 'date-fns';

export type DateValueKind = 'year' | 'fiscalYear' | 'quarter' | 'fiscalQuarter' | 'month' | 'week' | 'day' | 'dateTime';

export interface DateValue {
  kind: DateValueKind;
  text: string;
  year: number;
  quarter?: number;
  month?: number;
  week?: number;
  day?: number;
  hour?: number;
  minute?: number;
  second?: number;
  millisecond?: number;
  // Minutes east of UTC written with the value; null when none was written.
  offsetMinutes?: number | null;
}

export interface DateRange {
  start: DateValue;
  end: DateValue | null;
}

export interface DateOptions {
  // The month fiscal years begin in, 1 to 12.
  fiscalYearStartMonth?: number;
  // Fiscal years are named by the year they end in unless this is set.
  fiscalYearNamedByStart?: boolean;
  // The zone a date and time without an offset is read in.
  valueTimeZone?: string;
}

export interface DateLabelOptions extends DateOptions {
  timeZone: string;
  now: Date | number;
  style?: 'short' | 'full';
}

// One value in its written form; the checks on real days and weeks come after.
const VALUE =
  'FY\\d{4}(?:-Q\\d)?|\\d{4}(?:-Q\\d|-W\\d{2}|-\\d{2}(?:-\\d{2}(?:[T-]\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d{1,9})?)?(?:Z|[+-]\\d{2}:?\\d{2})?)?)?)?';

// "@date_<value>" or "@date_<value>/<value>", not starting inside a word
// and not running on into a word, another value, or a fraction of seconds.
export const DATE_TOKEN_PATTERN = new RegExp('(?<![A-Za-z0-9_])@date_((?:' + VALUE + ')(?:/(?:' + VALUE + '))?)(?![A-Za-z0-9_:/+\\-]|\\.\\d)', 'g');

const DATE_TIME = /^(\d{4})-(\d{2})-(\d{2})[T-](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?(Z|[+-]\d{2}:?\d{2})?$/;

function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function validDay(year: number, month: number, day: number): boolean {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

function parseOffset(text: string | undefined): number | null | undefined {
  if (text === undefined) return null;
  if (text === 'Z') return 0;
  const sign = text[0] === '-' ? -1 : 1;
  const digits = text.slice(1).replace(':', '');
  const hours = Number(digits.slice(0, 2));
  const minutes = Number(digits.slice(2));
  if (hours > 23 || minutes > 59) return undefined;
  return sign * (hours * 60 + minutes);
}

export function parseDateValue(text: string): DateValue | null {
  let m: RegExpExecArray | null;
  if ((m = /^(\d{4})$/.exec(text))) return { kind: 'year', text, year: Number(m[1]) };
  if ((m = /^FY(\d{4})$/.exec(text))) return { kind: 'fiscalYear', text, year: Number(m[1]) };
  if ((m = /^(\d{4})-Q([1-4])$/.exec(text))) return { kind: 'quarter', text, year: Number(m[1]), quarter: Number(m[2]) };
  if ((m = /^FY(\d{4})-Q([1-4])$/.exec(text))) return { kind: 'fiscalQuarter', text, year: Number(m[1]), quarter: Number(m[2]) };
  if ((m = /^(\d{4})-(\d{2})$/.exec(text))) {
    const month = Number(m[2]);
    return month >= 1 && month <= 12 ? { kind: 'month', text, year: Number(m[1]), month } : null;
  }
  if ((m = /^(\d{4})-W(\d{2})$/.exec(text))) {
    const year = Number(m[1]);
    const week = Number(m[2]);
    const weeks = getISOWeeksInYear(new Date(Date.UTC(year, 5, 1)));
    return week >= 1 && week <= weeks ? { kind: 'week', text, year, week } : null;
  }
  if ((m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text))) {
    const [year, month, day] = [Number(m[1]), Number(m[2]), Number(m[3])];
    return validDay(year, month, day) ? { kind: 'day', text, year, month, day } : null;
  }
  if ((m = DATE_TIME.exec(text))) {
    const [year, month, day, hour, minute] = [1, 2, 3, 4, 5].map((i) => Number(m![i]));
    const second = m[6] === undefined ? 0 : Number(m[6]);
    const millisecond = m[7] === undefined ? 0 : Math.floor(Number('0.' + m[7]) * 1000);
    const offsetMinutes = parseOffset(m[8]);
    if (!validDay(year, month, day) || hour > 23 || minute > 59 || second > 59 || offsetMinutes === undefined) return null;
    return { kind: 'dateTime', text, year, month, day, hour, minute, second, millisecond, offsetMinutes };
  }
  return null;
}

function fiscalStart(year: number, options: DateOptions): { year: number; month: number } {
  const month = Math.min(12, Math.max(1, Math.trunc(options.fiscalYearStartMonth ?? 1)));
  if (month === 1 || options.fiscalYearNamedByStart) return { year, month };
  return { year: year - 1, month };
}

function zoned(year: number, month: number, day: number, zone: string, hour = 0, minute = 0, second = 0, ms = 0): number {
  return new TZDate(year, month - 1, day, hour, minute, second, ms, zone).getTime();
}

function addMonths(year: number, month: number, count: number): { year: number; month: number } {
  const index = year * 12 + (month - 1) + count;
  return { year: Math.floor(index / 12), month: (index % 12) + 1 };
}

// The first day of ISO week `week` of `year`, as calendar fields.
function isoWeekStart(year: number, week: number): { year: number; month: number; day: number } {
  const jan4 = new Date(Date.UTC(year, 0, 4));
  const monday = new Date(jan4.getTime() - ((jan4.getUTCDay() + 6) % 7) * 86_400_000 + (week - 1) * 7 * 86_400_000);
  return { year: monday.getUTCFullYear(), month: monday.getUTCMonth() + 1, day: monday.getUTCDate() };
}

// The span a value covers, [start, end) in epoch milliseconds; a date and
// time is an instant, so its span is empty.
export function dateValueSpan(value: DateValue, options: DateOptions = {}): { start: number; end: number } {
  const zone = options.valueTimeZone ?? 'UTC';
  const months = (from: { year: number; month: number }, count: number) => {
    const to = addMonths(from.year, from.month, count);
    return { start: zoned(from.year, from.month, 1, zone), end: zoned(to.year, to.month, 1, zone) };
  };
  switch (value.kind) {
    case 'year':
      return months({ year: value.year, month: 1 }, 12);
    case 'fiscalYear':
      return months(fiscalStart(value.year, options), 12);
    case 'quarter':
      return months({ year: value.year, month: (value.quarter! - 1) * 3 + 1 }, 3);
    case 'fiscalQuarter': {
      const first = fiscalStart(value.year, options);
      return months(addMonths(first.year, first.month, (value.quarter! - 1) * 3), 3);
    }
    case 'month':
      return months({ year: value.year, month: value.month! }, 1);
    case 'week': {
      const monday = isoWeekStart(value.year, value.week!);
      const start = zoned(monday.year, monday.month, monday.day, zone);
      return { start, end: zoned(monday.year, monday.month, monday.day + 7, zone) };
    }
    case 'day':
      return { start: zoned(value.year, value.month!, value.day!, zone), end: zoned(value.year, value.month!, value.day! + 1, zone) };
    case 'dateTime': {
      const { year, month, day, hour, minute, second, millisecond, offsetMinutes } = value;
      const instant =
        offsetMinutes === null || offsetMinutes === undefined
          ? zoned(year, month!, day!, zone, hour, minute, second, millisecond)
          : Date.UTC(year, month! - 1, day!, hour, minute, second, millisecond) - offsetMinutes * 60_000;
      return { start: instant, end: instant };
    }
  }
}

// A single value or a range whose end lies after its start; null otherwise.
export function parseDateText(text: string, options: DateOptions = {}): DateRange | null {
  const parts = text.split('/');
  if (parts.length > 2) return null;
  const start = parseDateValue(parts[0]);
  if (!start) return null;
  if (parts.length === 1) return { start, end: null };
  const end = parseDateValue(parts[1]);
  if (!end) return null;
  return dateValueSpan(end, options).end > dateValueSpan(start, options).start ? { start, end } : null;
}

export function isDateText(text: string, options: DateOptions = {}): boolean {
  return parseDateText(text, options) !== null;
}

const pad2 = (n: number) => String(n).padStart(2, '0');

interface Calendar {
  year: number;
  month: number;
  day: number;
}

function calendarIn(instant: number, zone: string): Calendar {
  const d = new TZDate(instant, zone);
  return { year: d.getFullYear(), month: d.getMonth() + 1, day: d.getDate() };
}

function sameDay(a: Calendar, b: Calendar): boolean {
  return a.year === b.year && a.month === b.month && a.day === b.day;
}

function dayBefore(c: Calendar): Calendar {
  const d = new Date(Date.UTC(c.year, c.month - 1, c.day - 1));
  return { year: d.getUTCFullYear(), month: d.getUTCMonth() + 1, day: d.getUTCDate() };
}

type Relative = 'today' | 'yesterday' | null;

function relativeDay(c: Calendar, options: DateLabelOptions): Relative {
  const today = calendarIn(new Date(options.now).getTime(), options.timeZone);
  if (sameDay(c, today)) return 'today';
  if (sameDay(c, dayBefore(today))) return 'yesterday';
  return null;
}

// Calendar fields formatted as written, whatever zone the page runs in.
function formatCalendar(c: Calendar, pattern: string): string {
  return format(new Date(Date.UTC(c.year, c.month - 1, c.day, 12)), pattern, { in: tz('UTC') });
}

function formatTime(instant: number, zone: string): string {
  return format(instant, 'h:mm a', { in: tz(zone) });
}

function instantOf(value: DateValue, options: DateLabelOptions): number {
  return dateValueSpan(value, options).start;
}

export function formatDateValue(value: DateValue, options: DateLabelOptions): string {
  const full = options.style === 'full';
  switch (value.kind) {
    case 'year':
      return String(value.year);
    case 'fiscalYear':
      return 'FY' + value.year;
    case 'quarter':
      return 'Q' + value.quarter + ' ' + value.year;
    case 'fiscalQuarter':
      return 'FY' + value.year + ' Q' + value.quarter;
    case 'month':
      return formatCalendar({ year: value.year, month: value.month!, day: 1 }, full ? 'MMMM yyyy' : 'MMM yyyy');
    case 'week':
      return (full ? 'ISO week ' : 'Week ') + pad2(value.week!) + ', ' + value.year;
    case 'day': {
      const c = { year: value.year, month: value.month!, day: value.day! };
      const relative = relativeDay(c, options);
      if (relative === 'today') return 'Today';
      if (relative === 'yesterday') return 'Yesterday';
      return formatCalendar(c, full ? 'EEEE, MMMM d, yyyy' : 'MMM d, yyyy');
    }
    case 'dateTime': {
      const instant = instantOf(value, options);
      const time = formatTime(instant, options.timeZone);
      const relative = relativeDay(calendarIn(instant, options.timeZone), options);
      if (relative === 'today') return time;
      if (relative === 'yesterday') return 'Yesterday at ' + time;
      return format(instant, full ? "EEEE, MMMM d, yyyy 'at' h:mm a" : 'MMM d, yyyy, h:mm a', { in: tz(options.timeZone) });
    }
  }
}

export function formatDateRange(range: DateRange, options: DateLabelOptions): string {
  const { start, end } = range;
  if (!end || end.text === start.text) return formatDateValue(start, options);
  if (start.kind === 'day' && end.kind === 'day' && start.year === end.year && start.month === end.month) {
    const month = formatCalendar({ year: start.year, month: start.month!, day: 1 }, 'MMM');
    return month + ' ' + start.day + '-' + end.day + ', ' + start.year;
  }
  if (start.kind === 'month' && end.kind === 'month' && start.year === end.year) {
    const name = (v: DateValue) => formatCalendar({ year: v.year, month: v.month!, day: 1 }, 'MMM');
    return name(start) + '-' + name(end) + ' ' + start.year;
  }
  if (start.kind === 'dateTime' && end.kind === 'dateTime') {
    const from = instantOf(start, options);
    const to = instantOf(end, options);
    const day = calendarIn(from, options.timeZone);
    if (sameDay(day, calendarIn(to, options.timeZone))) {
      const times = formatTime(from, options.timeZone) + '-' + formatTime(to, options.timeZone);
      const relative = relativeDay(day, options);
      if (relative === 'today') return times;
      if (relative === 'yesterday') return 'Yesterday, ' + times;
      return formatCalendar(day, 'MMM d, yyyy') + ', ' + times;
    }
  }
  return formatDateValue(start, options) + ' - ' + formatDateValue(end, options);
}

// The label of a written date or range, or null when the text is not one.
export function formatDateText(text: string, options: DateLabelOptions): string | null {
  const range = parseDateText(text, options);
  return range ? formatDateRange(range, options) : null;
}
