// A series' occurrences as the calendar expands them, so that the page's
// "next meeting" and the grid agree.
import { expandOccurrences, nextOccurrence, type CalendarRecurrence } from '@features/calendar/calendar/index.ts';
import type { SeriesExpansion } from './timing.ts';

export function expansionOf(event: { startAt?: string | null; recurrence?: unknown }): SeriesExpansion | null {
  const rule = event.recurrence as CalendarRecurrence | null | undefined;
  const start = Date.parse(event.startAt ?? '');
  if (!rule || Number.isNaN(start)) return null;
  return {
    // The calendar's window leaves out its end; an occurrence starting at `to` belongs in.
    between: (from, to) => expandOccurrences(rule, new Date(start), new Date(from), new Date(to + 1)).map((d) => d.getTime()),
    after: (from) => nextOccurrence(rule, new Date(start), new Date(from))?.getTime() ?? null,
  };
}
