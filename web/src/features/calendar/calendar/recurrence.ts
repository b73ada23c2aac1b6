// Rules of recurring events: their occurrences, expanded in local wall-clock
// time (a weekly 10:00 meeting stays at 10:00 across a daylight-saving
// change), and their summary as the form shows it.
import { format } from 'date-fns';
import { RRule, type Options, type Frequency } from 'rrule';
import type { CalendarRecurrence } from './types.ts';
import { RULE_DAY_LABELS } from './weekdays.ts';

const FREQUENCIES: Record<CalendarRecurrence['frequency'], Frequency> = {
  daily: RRule.DAILY,
  weekly: RRule.WEEKLY,
  monthly: RRule.MONTHLY,
  yearly: RRule.YEARLY,
};

// The rule library works in UTC; a local wall-clock time is carried as the
// same digits in UTC and read back as local digits.
const floating = (d: Date) => new Date(Date.UTC(d.getFullYear(), d.getMonth(), d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()));
const local = (d: Date) => new Date(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate(), d.getUTCHours(), d.getUTCMinutes(), d.getUTCSeconds());

const dayKey = (d: Date) => format(d, 'yyyy-MM-dd');

// A date-only text is a local calendar day; anything else an instant.
export function readRuleDate(value: string): Date {
  const day = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  return day ? new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])) : new Date(value);
}

const MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

// A rule naming only days its months never have (30 February): the rule
// library would search to the year 9999 for it.
function neverMatches(rule: CalendarRecurrence): boolean {
  const months = rule.byMonth ?? [];
  const days = (rule.byMonthDay ?? []).filter((d) => d > 0);
  if (months.length === 0 || days.length === 0 || days.length !== (rule.byMonthDay ?? []).length) return false;
  return months.every((m) => days.every((d) => d > (MONTH_DAYS[m - 1] ?? 31)));
}

function ruleOf(rule: CalendarRecurrence, start: Date): RRule {
  const options: Partial<Options> = {
    freq: FREQUENCIES[rule.frequency] ?? RRule.WEEKLY,
    interval: rule.interval && rule.interval > 0 ? rule.interval : 1,
    dtstart: floating(start),
  };
  if (rule.byDay && rule.byDay.length > 0) options.byweekday = [...rule.byDay];
  if (rule.byMonthDay && rule.byMonthDay.length > 0) options.bymonthday = [...rule.byMonthDay];
  if (rule.byMonth && rule.byMonth.length > 0) options.bymonth = [...rule.byMonth];
  if (rule.bySetPos) options.bysetpos = rule.bySetPos;
  if (rule.wkst !== null && rule.wkst !== undefined) options.wkst = rule.wkst;
  if (rule.count && rule.count > 0) options.count = rule.count;
  if (rule.until) {
    // An end date includes that whole local day.
    const until = readRuleDate(rule.until);
    if (!Number.isNaN(until.getTime())) options.until = floating(new Date(until.getFullYear(), until.getMonth(), until.getDate(), 23, 59, 59));
  }
  return new RRule(options);
}

// Exception dates compare by calendar date, whatever their time of day.
function excluded(rule: CalendarRecurrence): Set<string> {
  return new Set((rule.exdate ?? []).map(readRuleDate).filter((d) => !Number.isNaN(d.getTime())).map(dayKey));
}

// The starts of the occurrences in [from, to).
export function expandOccurrences(rule: CalendarRecurrence, start: Date, from: Date, to: Date): Date[] {
  if (neverMatches(rule)) return [];
  const skip = excluded(rule);
  return ruleOf(rule, start)
    .between(floating(from), floating(to), true)
    .map(local)
    .filter((d) => d >= from && d < to && !skip.has(dayKey(d)));
}

// One step of the forward search: a period of the rule's own unit.
function stepAfter(rule: CalendarRecurrence, from: Date): Date {
  const n = rule.interval && rule.interval > 0 ? rule.interval : 1;
  const next = new Date(from);
  if (rule.frequency === 'daily') next.setDate(next.getDate() + n);
  else if (rule.frequency === 'monthly') next.setMonth(next.getMonth() + n);
  else if (rule.frequency === 'yearly') next.setFullYear(next.getFullYear() + n);
  else next.setDate(next.getDate() + 7 * n);
  return next;
}

// The first occurrence starting at or after `after`; the search gives up
// after 500 periods, so a rule that never matches cannot hang the page.
export function nextOccurrence(rule: CalendarRecurrence, start: Date, after: Date): Date | null {
  if (neverMatches(rule)) return null;
  const compiled = ruleOf(rule, start);
  const skip = excluded(rule);
  const from = after > start ? after : start;
  let limit = from;
  for (let step = 0; step < 500; step++) limit = stepAfter(rule, limit);
  return (
    compiled
      .between(floating(from), floating(limit), true)
      .map(local)
      .find((d) => d >= after && d < limit && !skip.has(dayKey(d))) ?? null
  );
}

export const POSITION_LABELS: Record<number, string> = { 1: 'First', 2: 'Second', 3: 'Third', 4: 'Fourth', [-1]: 'Last' };

// The rule as one line: "Every 2 weeks on Mon, Wed, until Jan 5, 2026".
export function recurrenceSummary(rule: CalendarRecurrence | null | undefined): string {
  if (!rule) return 'Does not repeat';
  const n = rule.interval && rule.interval > 1 ? rule.interval : 1;
  const days = (rule.byDay ?? []).slice().sort((a, b) => a - b).map((d) => RULE_DAY_LABELS[d]).filter(Boolean);
  let text: string;
  switch (rule.frequency) {
    case 'daily':
      text = n > 1 ? `Every ${n} days` : 'Daily';
      break;
    case 'weekly':
      text = n > 1 ? `Every ${n} weeks` : 'Weekly';
      if (days.length > 0) text += ' on ' + days.join(', ');
      break;
    case 'monthly': {
      const position = rule.bySetPos ? POSITION_LABELS[rule.bySetPos] : undefined;
      text = n > 1 ? `Every ${n} months` : 'Monthly';
      if (position && days.length > 0) text += ' on the ' + position.toLowerCase() + ' ' + days[0];
      break;
    }
    case 'yearly':
      text = n > 1 ? `Every ${n} years` : 'Yearly';
      break;
    default:
      return 'Does not repeat';
  }
  if (rule.until) {
    const until = readRuleDate(rule.until);
    if (!Number.isNaN(until.getTime())) return text + ', until ' + format(until, 'MMM d, yyyy');
  }
  if (rule.count && rule.count > 0) return text + ', ' + rule.count + ' time' + (rule.count > 1 ? 's' : '');
  return text;
}
