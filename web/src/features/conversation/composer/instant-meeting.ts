// "##E i <title> …": an instant meeting read from what was typed. The words
// are read from the end: a length ("for 45m", "half an hour", "15"), a start
// ("at noon", "in 10 min", "@2pm"), and what remains is the title.
export const DEFAULT_MEETING_MINUTES = 30;
export const DEFAULT_MEETING_TITLE = 'Instant meeting';
export const UNREADABLE_TIME = "Couldn't read that time - try @2pm or @30m";
const MAX_MINUTES = 480;
const MAX_AHEAD_MINUTES = 10_080;
const MAX_READS = 8;

const UNITS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const TENS: Record<string, number> = { twenty: 20, thirty: 30, forty: 40, fifty: 50, sixty: 60 };

// Number words become digits: "twenty five" is 25.
export function numberWordsToDigits(text: string): string {
  const words = text.split(/(\s+)/);
  const out: string[] = [];
  for (let i = 0; i < words.length; i++) {
    const word = words[i]!;
    const lower = word.toLowerCase();
    if (lower in TENS) {
      const unit = UNITS.indexOf((words[i + 2] ?? '').toLowerCase());
      if (unit >= 1 && unit <= 9) {
        out.push(String(TENS[lower]! + unit));
        i += 2;
        continue;
      }
      out.push(String(TENS[lower]));
      continue;
    }
    const unit = UNITS.indexOf(lower);
    out.push(unit >= 0 ? String(unit) : word);
  }
  return out.join('');
}

const UNIT = '(m|min|mins|minute|minutes|h|hr|hrs|hour|hours)';

// Minutes, clamped to 1 to 480; null when the words are no length.
export function parseLength(words: string): number | null {
  const text = words.trim().toLowerCase();
  if (/^half (?:an? )?hours?$/.test(text)) return 30;
  if (text === 'an hour') return 60;
  const match = new RegExp(`^(\\d+(?:\\.\\d+)?)\\s*${UNIT}?$`).exec(text);
  if (!match) return null;
  const hours = match[2] !== undefined && match[2].startsWith('h');
  const minutes = Math.round(Number(match[1]) * (hours ? 60 : 1));
  return Math.min(MAX_MINUTES, Math.max(1, minutes));
}

function relative(text: string, now: Date): Date | null {
  const match = new RegExp(`^(?:in\\s+)?(\\d+(?:\\.\\d+)?)\\s*${UNIT}$`).exec(text);
  if (!match) return null;
  const minutes = Number(match[1]) * (match[2]!.startsWith('h') ? 60 : 1);
  if (minutes > MAX_AHEAD_MINUTES) return null;
  return new Date(now.getTime() + Math.round(minutes) * 60_000);
}

function at(now: Date, hour: number, minute: number): Date {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate(), hour, minute, 0, 0);
  if (day.getTime() <= now.getTime()) day.setDate(day.getDate() + 1);
  return day;
}

// A start time; null when it cannot be read.
export function parseTime(input: string, now: Date): Date | null {
  const text = input.trim().toLowerCase();
  if (text === 'noon') return at(now, 12, 0);
  if (text === 'midnight') return at(now, 0, 0);
  const later = relative(text, now);
  if (later) return later;
  let hour: number;
  let minute: number;
  let meridiem: string | undefined;
  const clock = /^(\d{1,2})(?::(\d{2}))?\s*(am|pm)?$/.exec(text);
  const digits = /^(\d{3,4})\s*(am|pm)?$/.exec(text);
  if (clock) {
    hour = Number(clock[1]);
    minute = clock[2] === undefined ? 0 : Number(clock[2]);
    meridiem = clock[3];
  } else if (digits) {
    hour = Math.floor(Number(digits[1]) / 100);
    minute = Number(digits[1]) % 100;
    meridiem = digits[2];
  } else return null;
  if (minute > 59) return null;
  if (meridiem) {
    if (hour < 1 || hour > 12) return null;
    return at(now, (hour % 12) + (meridiem === 'pm' ? 12 : 0), minute);
  }
  if (hour > 23) return null;
  if (hour === 0 || hour >= 12) return at(now, hour, minute);
  // 1 to 11 without am or pm: whichever comes first.
  const morning = at(now, hour, minute);
  const evening = at(now, hour + 12, minute);
  return morning.getTime() < evening.getTime() ? morning : evening;
}

export interface InstantMeeting {
  title: string;
  durationMinutes: number;
  // Null: now.
  startAt: Date | null;
  // "@" with nothing after it yet.
  awaitingTime: boolean;
  timeError: string | null;
}

// The meeting in a calendar-event search ("i <title> …"); null for any other search.
export function parseInstantMeeting(search: string, now: Date): InstantMeeting | null {
  const match = /^i(?:\s+|$)(.*)$/is.exec(search.trim());
  if (!match) return null;
  let rest = numberWordsToDigits(match[1]!).trim();
  let length: number | null = null;
  let start: Date | null = null;
  let startRead = false;
  let awaitingTime = false;
  let timeError: string | null = null;
  for (let i = 0; i < MAX_READS && rest !== ''; i++) {
    let m: RegExpExecArray | null;
    if (!startRead && (m = /(^|[\s\d])@(\S*)$/.exec(rest))) {
      startRead = true;
      if (m[2] === '') awaitingTime = true;
      else {
        start = parseTime(m[2]!, now);
        if (!start) timeError = UNREADABLE_TIME;
      }
      rest = rest.slice(0, m.index + m[1]!.length).trim();
      continue;
    }
    if (!startRead && (m = /(?:^|\s)at\s+(\S+(?:\s*(?:am|pm))?)$/i.exec(rest))) {
      const time = parseTime(m[1]!, now);
      if (time) {
        start = time;
        startRead = true;
        rest = rest.slice(0, m.index).trim();
        continue;
      }
    }
    if (!startRead && (m = /(?:^|\s)in\s+(\d+(?:\.\d+)?\s*\S*)$/i.exec(rest))) {
      const time = relative(m[1]!.toLowerCase().trim(), now);
      if (time) {
        start = time;
        startRead = true;
        rest = rest.slice(0, m.index).trim();
        continue;
      }
    }
    if (length === null && (m = /(?:^|\s)for\s+(.+)$/i.exec(rest))) {
      const minutes = parseLength(m[1]!);
      if (minutes !== null) {
        length = minutes;
        rest = rest.slice(0, m.index).trim();
        continue;
      }
    }
    if (length === null) {
      const words = rest.split(/\s+/);
      let found = false;
      for (let n = Math.min(4, words.length); n >= 1; n--) {
        const minutes = parseLength(words.slice(-n).join(' '));
        if (minutes === null) continue;
        length = minutes;
        rest = words.slice(0, -n).join(' ');
        found = true;
        break;
      }
      if (found) continue;
    }
    break;
  }
  return { title: rest.trim(), durationMinutes: length ?? DEFAULT_MEETING_MINUTES, startAt: start, awaitingTime, timeError };
}

const pad = (n: number) => String(n).padStart(2, '0');
const SHORT_MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

function clockText(date: Date): string {
  const hour = date.getHours() % 12 === 0 ? 12 : date.getHours() % 12;
  return `${hour}:${pad(date.getMinutes())} ${date.getHours() < 12 ? 'AM' : 'PM'}`;
}

// "now", "in 10 min", the time today, "tomorrow <time>" or "<short date> <time>".
export function startLabel(start: Date | null, now: Date): string {
  if (!start) return 'now';
  const minutes = Math.round((start.getTime() - now.getTime()) / 60_000);
  if (minutes <= 0) return 'now';
  if (minutes < 60) return `in ${minutes} min`;
  const day = (d: Date) => new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime();
  const days = Math.round((day(start) - day(now)) / 86_400_000);
  if (days === 0) return clockText(start);
  if (days === 1) return `tomorrow ${clockText(start)}`;
  return `${SHORT_MONTHS[start.getMonth()]} ${start.getDate()} ${clockText(start)}`;
}
