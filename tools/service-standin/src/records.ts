import type { FixtureProblem, RecordChecker } from './contract.ts';

// A JSON object: not null, not a list. Every model's body and seed checks
// start from it.
export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// The moment a seed is read and the zone its days and wall-clock times are
// counted in.
export interface SeedClock {
  now: number;
  timeZone: string;
}

const UNITS: Record<string, number> = { s: 1_000, m: 60_000, h: 3_600_000, d: 86_400_000 };
const DAY_MS = 86_400_000;
// "now", "now-90m", "now+2h", "now-1d3h", "now-45s".
const NOW = /^now(?:([+-])((?:\d+(?:\.\d+)?[dhms])+))?$/;
// A day from today or of today's week, alone (a date) or with a wall-clock
// time (an instant): "today", "today-3", "week+1 09:30", "week+5 00:00Z".
// "week" always has its day, so a page's bucket "week" stays a word.
const DAY = /^(?:today(?:([+-])(\d+))?|week([+-])(\d+))(?: (\d{2}):(\d{2})(?::(\d{2}))?(Z)?)?$/;

function zoneOrUtc(timeZone: string | null | undefined): string {
  if (!timeZone) return 'UTC';
  try {
    new Intl.DateTimeFormat('en-CA', { timeZone });
    return timeZone;
  } catch {
    return 'UTC';
  }
}

// The wall clock of `zone` at `at`, as the UTC milliseconds of the same
// reading.
function wallClock(at: number, zone: string): number {
  const format = new Intl.DateTimeFormat('en-CA', { timeZone: zone, hourCycle: 'h23', year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', second: '2-digit' });
  const p = Object.fromEntries(format.formatToParts(at).map((part) => [part.type, Number(part.value)]));
  return Date.UTC(p.year, p.month - 1, p.day, p.hour, p.minute, p.second);
}

// A date's calendar day at `at` in that zone (UTC for none or an unknown one).
export function dateIn(at: number, timeZone: string | null): string {
  return new Date(wallClock(at, zoneOrUtc(timeZone))).toISOString().slice(0, 10);
}

// The instant whose wall clock in `zone` reads `reading` (UTC milliseconds
// of that reading); the second pass lands it right next to a daylight-saving change.
function instantOf(reading: number, zone: string): number {
  const first = reading - (wallClock(reading, zone) - reading);
  return reading - (wallClock(first, zone) - first);
}

// One relative value made absolute, or undefined when the text is not one.
// Days are counted in the clock's zone; "week" is the Sunday that begins
// today's week, as the calendar shows it, so "week+1" is its Monday.
export function relativeTime(text: string, clock: SeedClock): string | undefined {
  const now = NOW.exec(text);
  if (now) {
    let offset = 0;
    for (const [, amount, unit] of (now[2] ?? '').matchAll(/(\d+(?:\.\d+)?)([dhms])/g)) offset += Number(amount) * UNITS[unit];
    return new Date(clock.now + (now[1] === '+' ? offset : -offset)).toISOString();
  }
  const day = DAY.exec(text);
  if (!day) return undefined;
  const [, todaySign, todayCount, weekSign, weekCount, hours, minutes, seconds, utc] = day;
  const zone = zoneOrUtc(clock.timeZone);
  const today = Date.parse(dateIn(clock.now, zone));
  const [start, sign, count] = weekSign ? [today - new Date(today).getUTCDay() * DAY_MS, weekSign, weekCount] : [today, todaySign, todayCount];
  const date = start + (sign === '-' ? -1 : 1) * Number(count ?? 0) * DAY_MS;
  if (hours === undefined) return new Date(date).toISOString().slice(0, 10);
  const reading = date + Number(hours) * UNITS.h + Number(minutes) * UNITS.m + Number(seconds ?? 0) * UNITS.s;
  return new Date(utc ? reading : instantOf(reading, zone)).toISOString();
}

// A seeded value with its relative times made absolute, at any depth, so a
// seed reads the same whenever it is loaded. With `fields`, only the values
// of those keys are read. A page's token (`{"$": "today"}`) is the page's
// own and stays as it is.
export function withRelativeTimes(value: unknown, clock: number | SeedClock, fields?: ReadonlySet<string>): unknown {
  const at: SeedClock = typeof clock === 'number' ? { now: clock, timeZone: 'UTC' } : clock;
  if (Array.isArray(value)) return value.map((v) => (typeof v === 'string' && !fields ? (relativeTime(v, at) ?? v) : withRelativeTimes(v, at, fields)));
  if (!isRecord(value)) return typeof value === 'string' && !fields ? (relativeTime(value, at) ?? value) : value;
  const out: Record<string, unknown> = {};
  for (const [key, v] of Object.entries(value)) {
    if (key === '$') out[key] = v;
    else if (typeof v === 'string') out[key] = (!fields || fields.has(key) ? relativeTime(v, at) : undefined) ?? v;
    else out[key] = withRelativeTimes(v, at, fields);
  }
  return out;
}

// A section of lists, each of records of one schema type.
export function listsProblems(checker: RecordChecker, name: string, lists: readonly [string, string][], section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push(`${name}: expected an object`);
    return [];
  }
  const out: FixtureProblem[] = [];
  for (const key of Object.keys(section)) {
    if (!lists.some(([k]) => k === key)) problems.push(`${name}.${key}: not part of the section (${lists.map(([k]) => k).join(', ')})`);
  }
  for (const [key, type] of lists) {
    const list = section[key] ?? [];
    if (!Array.isArray(list)) problems.push(`${name}.${key}: expected a list`);
    else list.forEach((value, i) => out.push(...checker.checkRecord(type, value, `${name}.${key}[${i}]`)));
  }
  return out;
}
