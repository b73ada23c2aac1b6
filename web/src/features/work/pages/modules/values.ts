// Reading and showing record values: calendar days and instants in the
// viewer's zone, grouping by a field or by a week (from Monday) or month,
// and the plain text of a value.
import { TZDate, tz } from '@date-fns/tz';
import { addDays, differenceInCalendarDays, format, startOfMonth, startOfWeek } from 'date-fns';
import type { PageRecord } from './data.ts';

const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;
const INSTANT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}/;

// A value read as a time: a calendar date ("2026-12-07") is that day in the
// zone, an instant is itself; `allDay` tells them apart.
export function readTime(value: unknown, timeZone: string): { at: TZDate; allDay: boolean } | null {
  if (typeof value !== 'string') return null;
  const day = DATE_ONLY.exec(value);
  if (day) {
    const [y, m, d] = [Number(day[1]), Number(day[2]) - 1, Number(day[3])];
    const at = new TZDate(y, m, d, timeZone);
    // "2026-02-30" is no day, not 2 March.
    if (Number.isNaN(at.getTime()) || at.getFullYear() !== y || at.getMonth() !== m || at.getDate() !== d) return null;
    return { at, allDay: true };
  }
  if (!INSTANT.test(value)) return null;
  const ms = Date.parse(value);
  return Number.isNaN(ms) ? null : { at: new TZDate(ms, timeZone), allDay: false };
}

// The calendar day of a value in the zone, as "yyyy-MM-dd".
export function dayOf(value: unknown, timeZone: string): string | null {
  const time = readTime(value, timeZone);
  return time ? format(time.at, 'yyyy-MM-dd') : null;
}

export type Bucket = 'week' | 'month';

// The week (from Monday) or month a value falls in, as its first day and a label.
export function bucketOf(value: unknown, bucket: Bucket, timeZone: string): { key: string; label: string } | null {
  const time = readTime(value, timeZone);
  if (!time) return null;
  const options = { in: tz(timeZone) };
  if (bucket === 'month') {
    const start = startOfMonth(time.at, options);
    return { key: format(start, 'yyyy-MM-dd', options), label: format(start, 'MMMM yyyy', options) };
  }
  const start = startOfWeek(time.at, { ...options, weekStartsOn: 1 });
  return { key: format(start, 'yyyy-MM-dd', options), label: `Week of ${format(start, 'd MMM yyyy', options)}` };
}

export type RecordGroup = { key: string; label: string; records: PageRecord[] };

export const NO_VALUE = 'No value';

// Records grouped by a field (or by the bucket of a date field), groups in
// the order they first appear (the service sorts), those without a value last.
export function groupRecords(records: readonly PageRecord[], field: string, bucket: Bucket | null, timeZone: string): RecordGroup[] {
  const groups = new Map<string, RecordGroup>();
  const none: PageRecord[] = [];
  for (const record of records) {
    const value = fieldValue(record, field);
    let key: string;
    let label: string;
    if (bucket) {
      const b = bucketOf(value, bucket, timeZone);
      if (!b) {
        none.push(record);
        continue;
      }
      ({ key, label } = b);
    } else {
      label = displayValue(value, timeZone);
      if (label === '') {
        none.push(record);
        continue;
      }
      key = label;
    }
    const group = groups.get(key) ?? { key, label, records: [] };
    group.records.push(record);
    groups.set(key, group);
  }
  const out = [...groups.values()];
  if (bucket) out.sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  if (none.length > 0) out.push({ key: '', label: NO_VALUE, records: none });
  return out;
}

// A record's value by field key; `title` is the record's own title unless a
// field of that key exists. Dotted keys reach into objects.
export function fieldValue(record: PageRecord, field: string): unknown {
  if (field in record.values) return record.values[field];
  if (field === 'title') return record.title;
  let value: unknown = record.values;
  for (const part of field.split('.')) {
    if (typeof value !== 'object' || value === null || Array.isArray(value)) return undefined;
    value = (value as Record<string, unknown>)[part];
  }
  return value;
}

// A value as text: dates in the zone, options and people by their label,
// lists joined; nothing for empty values.
export function displayValue(value: unknown, timeZone: string): string {
  if (value === null || value === undefined) return '';
  if (typeof value === 'string') {
    const time = readTime(value, timeZone);
    if (time) return format(time.at, time.allDay ? 'd MMM yyyy' : 'd MMM yyyy, HH:mm');
    return value;
  }
  if (typeof value === 'number') return Number.isFinite(value) ? value.toLocaleString('en') : '';
  if (typeof value === 'boolean') return value ? 'Yes' : 'No';
  if (Array.isArray(value)) return value.map((v) => displayValue(v, timeZone)).filter((t) => t !== '').join(', ');
  if (typeof value === 'object') {
    const o = value as Record<string, unknown>;
    for (const key of ['label', 'name', 'title', 'displayName', 'value']) if (typeof o[key] === 'string' || typeof o[key] === 'number') return String(o[key]);
  }
  return '';
}

const TONES = ['blue', 'green', 'amber', 'red', 'purple', 'slate'] as const;
export type Tone = (typeof TONES)[number];

// The tone of a value: a tone's own name, else one picked steadily from the text.
export function toneOf(value: unknown, timeZone: string): Tone | null {
  const text = displayValue(value, timeZone).trim().toLowerCase();
  if (text === '') return null;
  if ((TONES as readonly string[]).includes(text)) return text as Tone;
  let hash = 0;
  for (const ch of text) hash = (hash * 31 + ch.charCodeAt(0)) >>> 0;
  return TONES[hash % TONES.length]!;
}

// The days a range shows: the week (from Monday) or month holding `now`, or
// `days` days from today.
export function rangeDays(range: 'week' | 'month' | { days: number }, now: Date, timeZone: string): string[] {
  const options = { in: tz(timeZone) };
  const today = new TZDate(now.getTime(), timeZone);
  let start: Date;
  let count: number;
  if (typeof range === 'object') {
    start = today;
    count = range.days;
  } else if (range === 'week') {
    start = startOfWeek(today, { ...options, weekStartsOn: 1 });
    count = 7;
  } else {
    start = startOfMonth(today, options);
    const next = new TZDate(start.getFullYear(), start.getMonth() + 1, 1, timeZone);
    count = differenceInCalendarDays(next, start, options);
  }
  return Array.from({ length: count }, (_, i) => format(addDays(start, i, options), 'yyyy-MM-dd', options));
}

// Where an item from `start` to `end` sits among `days`: the first and last
// index it covers, clipped, or null when it falls outside.
export function daySpan(start: unknown, end: unknown, days: readonly string[], timeZone: string): { from: number; to: number } | null {
  const first = dayOf(start, timeZone);
  if (!first || days.length === 0) return null;
  const last = dayOf(end, timeZone) ?? first;
  const lo = first <= last ? first : last;
  const hi = first <= last ? last : first;
  if (hi < days[0]! || lo > days[days.length - 1]!) return null;
  const from = Math.max(0, days.findIndex((d) => d >= lo));
  let to = days.length - 1;
  while (to > 0 && days[to]! > hi) to -= 1;
  return { from, to };
}

// A day label for a column head ("Mon 7").
export function dayLabel(day: string): string {
  const [y, m, d] = day.split('-').map(Number) as [number, number, number];
  return format(new Date(y, m - 1, d), 'EEE d');
}
