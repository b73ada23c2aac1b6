// The calendar's views, the view each page keeps in local storage, and the
// visible date kept for the session under the same key + ":date".

export type CalendarViewName = 'dayGridMonth' | 'timeGridWeek' | 'timeGridDay' | 'listWeek';

export const VIEW_LABELS: Record<CalendarViewName, string> = {
  dayGridMonth: 'Month',
  timeGridWeek: 'Week',
  timeGridDay: 'Day',
  listWeek: 'Week',
};

export const WIDE_VIEWS: CalendarViewName[] = ['dayGridMonth', 'timeGridWeek', 'timeGridDay'];
export const NARROW_VIEWS: CalendarViewName[] = ['dayGridMonth', 'listWeek', 'timeGridDay'];
export const NARROW_WIDTH = 768;

export const VIEW_KEYS = {
  page: 'tarvels:calendar:view',
  pageNarrow: 'tarvels:calendar:mobile-view',
  tarvel: 'tarvels:tarvel-calendar:view',
} as const;

export const isTimeGrid = (view: string) => view === 'timeGridWeek' || view === 'timeGridDay';

function read(storage: Storage | undefined, key: string): string | null {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

function write(storage: Storage | undefined, key: string, value: string): void {
  try {
    storage?.setItem(key, value);
  } catch {
    // A full or refused storage only loses the remembered view.
  }
}

// The persisted view when it is one of the available ones, else the default.
export function initialView(available: readonly CalendarViewName[], fallback: CalendarViewName, key: string | null, storage: Storage | undefined = globalThis.localStorage): CalendarViewName {
  const stored = key ? read(storage, key) : null;
  return stored && (available as readonly string[]).includes(stored) ? (stored as CalendarViewName) : fallback;
}

export function persistView(key: string | null, view: CalendarViewName, storage: Storage | undefined = globalThis.localStorage): void {
  if (key) write(storage, key, view);
}

// The restored visible date, once per key and page.
const restored = new Set<string>();

export function takeVisibleDate(key: string | null, storage: Storage | undefined = globalThis.sessionStorage): Date | null {
  if (!key || restored.has(key)) return null;
  restored.add(key);
  const text = read(storage, key + ':date');
  const date = text ? new Date(text) : null;
  return date && !Number.isNaN(date.getTime()) ? date : null;
}

export function keepVisibleDate(key: string | null, date: Date, storage: Storage | undefined = globalThis.sessionStorage): void {
  if (key) write(storage, key + ':date', date.toISOString());
}
