// The periods a periods module's rows count in, in the viewer's time zone.
import { TZDate } from '@date-fns/tz';
import { addMonths, addWeeks, format, startOfMonth, startOfQuarter, startOfWeek } from 'date-fns';

export type PeriodBucket = 'week' | 'month' | 'quarter';

// The first day of the period holding `date`: a Monday, the first of a
// month, or the first of January, April, July or October.
export function periodStart(date: Date, bucket: PeriodBucket, timeZone: string): string {
  const local = new TZDate(date.getTime(), timeZone);
  const start = bucket === 'week' ? startOfWeek(local, { weekStartsOn: 1 }) : bucket === 'month' ? startOfMonth(local) : startOfQuarter(local);
  return format(start, 'yyyy-MM-dd');
}

// `count` periods, oldest first: back from the current one ("past", which
// ends with it) or forward from it ("ahead", which starts with it).
export function periodStarts(args: { bucket: PeriodBucket; count: number; range: 'past' | 'ahead'; now: Date; timeZone: string }): string[] {
  const { bucket, count, range, now, timeZone } = args;
  const local = new TZDate(now.getTime(), timeZone);
  const current = bucket === 'week' ? startOfWeek(local, { weekStartsOn: 1 }) : bucket === 'month' ? startOfMonth(local) : startOfQuarter(local);
  const step = (n: number) => (bucket === 'week' ? addWeeks(current, n) : addMonths(current, bucket === 'month' ? n : 3 * n));
  const first = range === 'past' ? 1 - count : 0;
  return Array.from({ length: count }, (_, i) => format(step(first + i), 'yyyy-MM-dd'));
}
