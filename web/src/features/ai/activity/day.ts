// The Activity page's day: which day the address names, the week strip and
// month grid around it, and the day summary's request and polls.
import { TZDate } from '@date-fns/tz';
import { addDays, format, parseISO, startOfMonth, startOfWeek } from 'date-fns';
import { systemClock, type Clock } from '@data/desktop/index.ts';

const DAY = /^\d{4}-\d{2}-\d{2}$/;

export function todayIn(timeZone: string | null | undefined, now: number): string {
  try {
    if (timeZone) return format(new TZDate(now, timeZone), 'yyyy-MM-dd');
  } catch {
    // An unknown zone reads as the viewer's own.
  }
  return format(new Date(now), 'yyyy-MM-dd');
}

// A session's state in the day's list, in the words its row in the list
// and its updates use; the service's own codes ("in_progress", "scoping")
// never reach the page, and one this build does not know reads as started.
const DAY_STATES: Record<string, string> = { scoping: 'started', in_progress: 'in progress', blocked: 'blocked', done: 'completed' };

export function dayStateLabel(isOpen: boolean | null | undefined, status: string | null | undefined): string {
  if (isOpen === false) return 'ended';
  if (!status) return '';
  return DAY_STATES[status.toLowerCase()] ?? 'started';
}

// The `day` of the address when it is a real date, else none (today).
export function readDay(value: string | null): string | null {
  if (value === null || !DAY.test(value)) return null;
  const parsed = parseISO(value);
  return Number.isNaN(parsed.getTime()) || format(parsed, 'yyyy-MM-dd') !== value ? null : value;
}

// Choosing a day: today is the default and is not written; an open session
// closes.
export function writeDay(search: string, day: string, today: string): string {
  const params = new URLSearchParams(search);
  if (day === today) params.delete('day');
  else params.set('day', day);
  params.delete('session');
  const text = params.toString();
  return text === '' ? '' : '?' + text;
}

const days = (from: Date, count: number) => Array.from({ length: count }, (_, i) => format(addDays(from, i), 'yyyy-MM-dd'));

export function weekStrip(day: string): string[] {
  return days(startOfWeek(parseISO(day)), 7);
}

// Six weeks from the week the month begins in.
export function monthGrid(day: string): string[] {
  return days(startOfWeek(startOfMonth(parseISO(day))), 42);
}

// ---- the day summary -----------------------------------------------------------

export type SummaryStatus = 'NOT_ELIGIBLE' | 'NOT_REQUESTED' | 'QUEUED' | 'RUNNING' | 'READY' | 'FAILED';

export interface SummaryState {
  status: SummaryStatus;
  text: string | null;
  error: string | null;
}

export interface DaySummaryAnswer {
  summaryStatus: string;
  summaryText?: string | null;
  summaryError?: string | null;
}

export interface DaySummaryServices {
  request(date: string, retry: boolean): Promise<DaySummaryAnswer>;
  poll(date: string): Promise<DaySummaryAnswer>;
}

export const SUMMARY_POLLS = 14;
export const SUMMARY_SLOW = 'The summary is taking longer than expected. Try again to check its progress.';
export const SUMMARY_FAILED = 'The summary could not be prepared. Try again.';

export function pollDelayMs(n: number): number {
  return Math.round(Math.min(4_000, 750 * 1.35 ** n));
}

const SETTLED = new Set(['READY', 'FAILED', 'NOT_ELIGIBLE']);

function stateOf(answer: DaySummaryAnswer): SummaryState {
  const known: SummaryStatus[] = ['NOT_ELIGIBLE', 'NOT_REQUESTED', 'QUEUED', 'RUNNING', 'READY', 'FAILED'];
  const status = (known as string[]).includes(answer.summaryStatus) ? (answer.summaryStatus as SummaryStatus) : 'FAILED';
  return { status, text: answer.summaryText ?? null, error: answer.summaryError ?? null };
}

export interface DaySummaryRequester {
  // Runs one request with its polls; a date already in flight is left alone.
  request(date: string, lastStatus: string | null): Promise<void>;
  dispose(): void;
}

export function createDaySummaryRequester(
  services: DaySummaryServices,
  onState: (date: string, state: SummaryState) => void,
  clock: Pick<Clock, 'setTimeout'> = systemClock,
): DaySummaryRequester {
  const inFlight = new Set<string>();
  let disposed = false;
  const wait = (ms: number) => new Promise<void>((resolve) => clock.setTimeout(resolve, ms));
  const emit = (date: string, state: SummaryState) => {
    if (!disposed) onState(date, state);
  };

  async function run(date: string, lastStatus: string | null): Promise<void> {
    let state = stateOf(await services.request(date, lastStatus === 'FAILED'));
    emit(date, state);
    for (let n = 0; n < SUMMARY_POLLS && !SETTLED.has(state.status); n += 1) {
      await wait(pollDelayMs(n));
      if (disposed) return;
      state = stateOf(await services.poll(date));
      if (state.status === 'NOT_REQUESTED') state = stateOf(await services.request(date, false));
      emit(date, state);
    }
    if (!SETTLED.has(state.status)) emit(date, { status: 'FAILED', text: null, error: SUMMARY_SLOW });
  }

  return {
    async request(date, lastStatus) {
      if (inFlight.has(date) || disposed) return;
      inFlight.add(date);
      try {
        await run(date, lastStatus);
      } catch {
        emit(date, { status: 'FAILED', text: null, error: SUMMARY_FAILED });
      } finally {
        inFlight.delete(date);
      }
    },
    dispose() {
      disposed = true;
    },
  };
}
