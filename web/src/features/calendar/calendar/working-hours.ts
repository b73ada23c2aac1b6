// The user's working hours and preferred meeting hours as stored settings
// come in several shapes; this reads any of them into one form (days 0 =
// Sunday, 24-hour "HH:mm" times), and answers what the time grid shows.
// The Profile page reads and shows the same settings through this module.

export interface HoursWindow {
  day: number;
  start: string;
  end: string;
}

export interface WorkingHours {
  timezone: string;
  windows: HoursWindow[];
}

export type HourVisibility = 'working' | 'all';

const DAY_NAMES = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];

type Json = Record<string, unknown>;
const isRecord = (v: unknown): v is Json => typeof v === 'object' && v !== null && !Array.isArray(v);

export function defaultWorkingHours(timezone = 'UTC'): WorkingHours {
  return { timezone, windows: [1, 2, 3, 4, 5].map((day) => ({ day, start: '09:00', end: '17:00' })) };
}

// 0–6, or 1–7 with 7 for Sunday, or an English name or its three letters.
export function readDay(value: unknown): number | null {
  if (typeof value === 'number') {
    if (!Number.isInteger(value) || value < 0 || value > 7) return null;
    return value === 7 ? 0 : value;
  }
  if (typeof value !== 'string') return null;
  const word = value.trim().toLowerCase();
  if (/^\d$/.test(word)) return readDay(Number(word));
  const at = DAY_NAMES.findIndex((name) => name === word || name.slice(0, 3) === word);
  return at >= 0 ? at : null;
}

// "9:00" or "09:00" (hours 0–23, minutes 0–59) → "09:00".
export function readTime(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const match = /^(\d{1,2}):(\d{2})$/.exec(value.trim());
  if (!match) return null;
  const hours = Number(match[1]);
  const minutes = Number(match[2]);
  if (hours > 23 || minutes > 59) return null;
  return String(hours).padStart(2, '0') + ':' + match[2];
}

export function minutesOf(time: string): number {
  return Number(time.slice(0, 2)) * 60 + Number(time.slice(3, 5));
}

function readWindow(value: unknown, day?: number): HoursWindow | null {
  if (!isRecord(value)) return null;
  const d = day ?? readDay(value.day ?? value.weekday);
  const start = readTime(value.start ?? value.from);
  const end = readTime(value.end ?? value.to);
  if (d === null || start === null || end === null) return null;
  if (minutesOf(end) <= minutesOf(start)) return null;
  return { day: d, start, end };
}

function windowsOf(value: Json): HoursWindow[] {
  const list = [value.windows, value.weekly, value.weeklyHours].find((v) => Array.isArray(v)) as unknown[] | undefined;
  if (list) return list.map((w) => readWindow(w)).filter((w): w is HoursWindow => w !== null);
  if (isRecord(value.days)) {
    return Object.entries(value.days).flatMap(([name, entry]) => {
      const day = readDay(name);
      if (day === null) return [];
      const entries = Array.isArray(entry) ? entry : [entry];
      return entries.map((w) => readWindow(w, day)).filter((w): w is HoursWindow => w !== null);
    });
  }
  return [];
}

// A stored value, or the default (Monday to Friday 09:00–17:00) when nothing
// in it is usable.
export function readWorkingHours(value: unknown, timezone = 'UTC'): WorkingHours {
  const record = typeof value === 'string' ? parseJson(value) : value;
  const zone = isRecord(record) && typeof record.timezone === 'string' && record.timezone.trim() !== '' ? record.timezone : timezone;
  const windows = isRecord(record) ? windowsOf(record) : [];
  if (windows.length === 0) return defaultWorkingHours(timezone);
  return { timezone: zone, windows };
}

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

// Preferred meeting hours must lie wholly inside working hours: each window
// inside a working window of its day; otherwise the working hours hold.
export function readPreferredMeetingHours(value: unknown, working: WorkingHours): WorkingHours {
  const preferred = readWorkingHours(value, working.timezone);
  const inside = preferred.windows.every((p) =>
    working.windows.some((w) => w.day === p.day && minutesOf(w.start) <= minutesOf(p.start) && minutesOf(p.end) <= minutesOf(w.end)),
  );
  return inside ? preferred : working;
}

export function readHourVisibility(value: unknown): HourVisibility {
  return value === 'working' ? 'working' : 'all';
}

export interface VisibleHours {
  slotMinTime: string;
  slotMaxTime: string;
  // Weekdays (0 = Sunday) the week view leaves out.
  hiddenDays: number[];
}

const ALL_HOURS: VisibleHours = { slotMinTime: '00:00', slotMaxTime: '24:00', hiddenDays: [] };

function span(windows: HoursWindow[]): { slotMinTime: string; slotMaxTime: string } {
  const start = Math.min(...windows.map((w) => minutesOf(w.start)));
  const end = Math.max(...windows.map((w) => minutesOf(w.end)));
  const text = (m: number) => String(Math.floor(m / 60)).padStart(2, '0') + ':' + String(m % 60).padStart(2, '0');
  return { slotMinTime: text(start), slotMaxTime: text(end) };
}

// What the time grid shows: in the week or day view with visibility
// "working", the span of the working windows (the day view: of its own
// weekday, all hours on a day without any), the week without the weekdays
// that have none (unless that leaves none).
export function visibleHours(input: { view: string; visibility: HourVisibility; hours: WorkingHours | null; day?: number }): VisibleHours {
  const { view, visibility, hours } = input;
  if (visibility !== 'working' || !hours || hours.windows.length === 0) return ALL_HOURS;
  if (view === 'timeGridDay') {
    const own = hours.windows.filter((w) => w.day === input.day);
    return own.length === 0 ? ALL_HOURS : { ...span(own), hiddenDays: [] };
  }
  if (view !== 'timeGridWeek') return ALL_HOURS;
  const days = new Set(hours.windows.map((w) => w.day));
  const hidden = [0, 1, 2, 3, 4, 5, 6].filter((d) => !days.has(d));
  return { ...span(hours.windows), hiddenDays: hidden.length === 7 ? [] : hidden };
}

// Whether an instant (the device's local time) lies inside a working window.
export function isWithinWorkingHours(hours: WorkingHours, at: Date): boolean {
  const minutes = at.getHours() * 60 + at.getMinutes();
  return hours.windows.some((w) => w.day === at.getDay() && minutesOf(w.start) <= minutes && minutes < minutesOf(w.end));
}

// The grid's first scroll position: an hour before now, on the hour, inside the span.
export function scrollTime(now: Date, visible: { slotMinTime: string; slotMaxTime: string }): string {
  const min = minutesOf(visible.slotMinTime);
  const max = visible.slotMaxTime === '24:00' ? 24 * 60 : minutesOf(visible.slotMaxTime);
  const wanted = Math.max(0, now.getHours() - 1) * 60;
  const at = Math.min(Math.max(wanted, min), Math.max(min, max - 60));
  return String(Math.floor(at / 60)).padStart(2, '0') + ':' + String(at % 60).padStart(2, '0') + ':00';
}

// Where the week or day opens without working hours to go by.
export const OPENING_FALLBACK = '08:00';

// Where the time grid opens for the days it shows: the start of their working
// hours (of the whole week when none of them has any, 08:00 without working
// hours), or the hour of an earlier timed event of those days, so the first
// thing of the day is in view; kept inside the visible span.
export function openingTime(input: {
  hours: WorkingHours | null;
  // Weekdays shown (0 = Sunday).
  days: readonly number[];
  // Starts of the timed entries on the shown days, in the device's time.
  eventStarts: readonly Date[];
  visible: { slotMinTime: string; slotMaxTime: string };
}): string {
  const windows = input.hours?.windows ?? [];
  const own = windows.filter((w) => input.days.includes(w.day));
  const pool = own.length > 0 ? own : windows;
  let at = pool.length > 0 ? Math.min(...pool.map((w) => minutesOf(w.start))) : minutesOf(OPENING_FALLBACK);
  for (const start of input.eventStarts) at = Math.min(at, start.getHours() * 60);
  const min = minutesOf(input.visible.slotMinTime);
  const max = input.visible.slotMaxTime === '24:00' ? 24 * 60 : minutesOf(input.visible.slotMaxTime);
  at = Math.min(Math.max(at, min), Math.max(min, max - 60));
  return clockText(at) + ':00';
}

// The toggle's starting state: a "working" preference shows all hours while
// now is out of hours and inside the visible range.
export function effectiveVisibility(input: { preference: HourVisibility; hours: WorkingHours | null; now: Date; rangeStart: Date; rangeEnd: Date }): HourVisibility {
  const { preference, hours, now, rangeStart, rangeEnd } = input;
  if (preference !== 'working' || !hours) return preference;
  const inRange = now >= rangeStart && now < rangeEnd;
  return inRange && !isWithinWorkingHours(hours, now) ? 'all' : 'working';
}

// ---- weekly hours on the profile ------------------------------------------

// Days as the profile lists them, Monday first (0 = Sunday numbering).
export const WEEK_ORDER = [1, 2, 3, 4, 5, 6, 0] as const;
const SHORT_DAY = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const LONG_DAY = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

export const shortDayLabel = (day: number): string => SHORT_DAY[day] ?? '';
export const dayLabel = (day: number): string => LONG_DAY[day] ?? '';

// "09:00" → "9:00 AM"; midnight and noon read 12.
export function twelveHourTime(time: string): string {
  const minutes = minutesOf(time);
  const hours = Math.floor(minutes / 60) % 24;
  const shown = hours % 12 === 0 ? 12 : hours % 12;
  return `${shown}:${String(minutes % 60).padStart(2, '0')} ${hours < 12 ? 'AM' : 'PM'}`;
}

const byStart = (a: HoursWindow, b: HoursWindow) => minutesOf(a.start) - minutesOf(b.start) || minutesOf(a.end) - minutesOf(b.end);

function windowsText(windows: HoursWindow[]): string {
  return [...windows].sort(byStart).map((w) => twelveHourTime(w.start) + ' – ' + twelveHourTime(w.end)).join(', ');
}

function daysText(days: number[]): string {
  const positions = days.map((d) => WEEK_ORDER.indexOf(d as (typeof WEEK_ORDER)[number]));
  const consecutive = positions.every((p, i) => i === 0 || p === positions[i - 1]! + 1);
  if (days.length > 2 && consecutive) return shortDayLabel(days[0]!) + '–' + shortDayLabel(days[days.length - 1]!);
  return days.map(shortDayLabel).join(', ');
}

// "Mon–Fri · 9:00 AM – 5:00 PM", "Mon, Wed, Fri · …", "3 days a week" when
// the days' hours differ, "None set" without any.
export function hoursSummary(windows: readonly HoursWindow[]): string {
  const days = WEEK_ORDER.filter((d) => windows.some((w) => w.day === d));
  if (days.length === 0) return 'None set';
  const texts = days.map((d) => windowsText(windows.filter((w) => w.day === d)));
  if (texts.some((t) => t !== texts[0])) return `${days.length} ${days.length === 1 ? 'day' : 'days'} a week`;
  return daysText(days) + ' · ' + texts[0];
}

// Preferred meeting hours cut to the working hours: per preferred window and
// working window of the same day, their overlap when not empty; with no
// overlap at all, a copy of the working hours.
export function clipToWorkingHours(preferred: readonly HoursWindow[], working: readonly HoursWindow[]): HoursWindow[] {
  const clipped: HoursWindow[] = [];
  for (const p of preferred) {
    for (const w of working) {
      if (w.day !== p.day) continue;
      const start = Math.max(minutesOf(p.start), minutesOf(w.start));
      const end = Math.min(minutesOf(p.end), minutesOf(w.end));
      if (end > start) clipped.push({ day: p.day, start: clockText(start), end: clockText(end) });
    }
  }
  return clipped.length > 0 ? clipped : working.map((w) => ({ ...w }));
}

function clockText(minutes: number): string {
  return String(Math.floor(minutes / 60)).padStart(2, '0') + ':' + String(minutes % 60).padStart(2, '0');
}

// Why an edited week cannot be saved, or null: days are checked in the
// profile's order.
export function hoursProblem(windows: readonly HoursWindow[]): string | null {
  for (const day of WEEK_ORDER) {
    if (windows.some((w) => w.day === day && minutesOf(w.end) <= minutesOf(w.start))) return dayLabel(day) + ' ends before it starts.';
  }
  return windows.length === 0 ? 'Keep at least one day.' : null;
}

// The window "Add hours" appends to a day: from its last window's end (or
// 13:00) to 17:00.
export function addedWindow(windows: readonly HoursWindow[], day: number): HoursWindow {
  const own = windows.filter((w) => w.day === day);
  return { day, start: own.length > 0 ? own[own.length - 1]!.end : '13:00', end: '17:00' };
}

export const DAY_TURNED_ON: Omit<HoursWindow, 'day'> = { start: '09:00', end: '17:00' };
