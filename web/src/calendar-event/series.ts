// A series' occurrences for the timing line, expanded in wall-clock time:
// a weekly 10:00 meeting stays at 10:00 across a daylight-saving change.
import { RRule, type Options, type Frequency } from 'rrule';
import type { SeriesExpansion } from './timing.ts';

export interface Recurrence {
  frequency: string;
  interval?: number | null;
  byDay?: readonly number[] | null;
  byMonthDay?: readonly number[] | null;
  byMonth?: readonly number[] | null;
  bySetPos?: number | null;
  wkst?: number | null;
  until?: string | null;
  count?: number | null;
}

const FREQUENCIES: Readonly<Record<string, Frequency>> = { daily: RRule.DAILY, weekly: RRule.WEEKLY, monthly: RRule.MONTHLY, yearly: RRule.YEARLY };

// The wall-clock time of a moment, as a UTC date (rrule's floating time).
const floating = (ms: number) => {
  const d = new Date(ms);
  return new Date(Date.UTC(d.getFullYear(), d.getMonth(), d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()));
};
const local = (f: Date) => new Date(f.getUTCFullYear(), f.getUTCMonth(), f.getUTCDate(), f.getUTCHours(), f.getUTCMinutes(), f.getUTCSeconds()).getTime();

export function seriesExpansion(rule: Recurrence, startAt: string): SeriesExpansion | null {
  const freq = FREQUENCIES[rule.frequency];
  const start = Date.parse(startAt);
  if (freq === undefined || Number.isNaN(start)) return null;
  const options: Partial<Options> = { freq, dtstart: floating(start), interval: Math.max(1, rule.interval ?? 1) };
  // `byDay` counts 0 = Monday, as rrule does.
  if (rule.byDay?.length) options.byweekday = [...rule.byDay];
  if (rule.byMonthDay?.length) options.bymonthday = [...rule.byMonthDay];
  if (rule.byMonth?.length) options.bymonth = [...rule.byMonth];
  if (rule.bySetPos) options.bysetpos = rule.bySetPos;
  if (rule.wkst != null) options.wkst = rule.wkst;
  if (rule.count) options.count = rule.count;
  if (rule.until) {
    const until = Date.parse(rule.until);
    if (!Number.isNaN(until)) options.until = floating(until);
  }
  const rrule = new RRule(options);
  return {
    between: (from, to) => rrule.between(floating(from), floating(to), true).map(local),
    after: (from) => {
      const next = rrule.after(floating(from), false);
      return next ? local(next) : null;
    },
  };
}

const WEEKDAYS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'];
const UNITS: Readonly<Record<string, [string, string]>> = { daily: ['day', 'days'], weekly: ['week', 'weeks'], monthly: ['month', 'months'], yearly: ['year', 'years'] };

export function seriesSummary(rule: Recurrence): string {
  const interval = Math.max(1, rule.interval ?? 1);
  const [one, many] = UNITS[rule.frequency] ?? ['time', 'times'];
  let text = interval === 1 ? 'Every ' + one : 'Every ' + interval + ' ' + many;
  if (rule.frequency === 'weekly' && rule.byDay?.length) text += ' on ' + [...rule.byDay].sort().map((d) => WEEKDAYS[d] ?? '').join(', ');
  if (rule.until) {
    const until = new Date(Date.parse(rule.until));
    if (!Number.isNaN(until.getTime())) text += ', until ' + until.toLocaleDateString('en-US', { month: 'short', day: 'numeric', year: 'numeric' });
  } else if (rule.count) text += ', ' + rule.count + ' times';
  return text;
}
