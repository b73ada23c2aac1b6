// A member's activity heatmap: 90 days ending today in their time zone, in
// columns of one week (Sunday on top), each day's shade by its share of the
// busiest day, with the words assistive technology reads for it.
export const HEATMAP_DAYS = 90;

export const HEATMAP_KINDS = ['thread', 'channel', 'workstream', 'artifact', 'calendar_event'] as const;
export type HeatmapKind = (typeof HEATMAP_KINDS)[number];

const KIND_WORDS: Readonly<Record<HeatmapKind, string>> = {
  thread: 'thread',
  channel: 'channel',
  workstream: 'workstream',
  artifact: 'artifact',
  calendar_event: 'calendar event',
};

// Kinds the interface does not know are not shown; their count still is.
export function heatmapKindOf(type: string | null | undefined): HeatmapKind | null {
  return (HEATMAP_KINDS as readonly string[]).includes(type ?? '') ? (type as HeatmapKind) : null;
}

export function kindWord(kind: HeatmapKind): string {
  return KIND_WORDS[kind];
}

export interface HeatmapInputDay {
  date: string;
  count: number;
  dominantActivityType?: string | null;
}

export interface HeatmapDay {
  date: string;
  count: number;
  kind: HeatmapKind | null;
  intensity: number;
  // Week column from the left and weekday row, Sunday 0.
  column: number;
  row: number;
}

export interface Heatmap {
  days: HeatmapDay[];
  max: number;
  activeDays: number;
  columns: number;
}

export function intensityOf(count: number, max: number): number {
  if (!(count > 0) || !(max > 0)) return 0;
  const share = count / max;
  if (share <= 0.25) return 0.3;
  if (share <= 0.5) return 0.5;
  if (share <= 0.75) return 0.7;
  return 1;
}

// Today's date (YYYY-MM-DD) on the person's calendar; UTC when their zone
// is missing or unknown to the platform.
export function dateInZone(now: number, timeZone: string | null | undefined): string {
  const make = (zone: string) => new Intl.DateTimeFormat('en-CA', { timeZone: zone, year: 'numeric', month: '2-digit', day: '2-digit' });
  let format: Intl.DateTimeFormat;
  try {
    format = make(timeZone?.trim() || 'UTC');
  } catch {
    format = make('UTC');
  }
  const parts = Object.fromEntries(format.formatToParts(now).map((p) => [p.type, p.value]));
  return `${parts.year}-${parts.month}-${parts.day}`;
}

const DAY_MS = 86_400_000;

function utcMidnight(date: string): number {
  const [y, m, d] = date.split('-').map(Number);
  return Date.UTC(y!, m! - 1, d!);
}

function dateOf(ms: number): string {
  return new Date(ms).toISOString().slice(0, 10);
}

export function heatmapOf(input: readonly HeatmapInputDay[], today: string, length = HEATMAP_DAYS): Heatmap {
  const byDate = new Map<string, HeatmapInputDay>();
  for (const day of input) if (typeof day.date === 'string') byDate.set(day.date, day);
  const last = utcMidnight(today);
  const first = last - (length - 1) * DAY_MS;
  const lead = new Date(first).getUTCDay();
  const raw = Array.from({ length }, (_, i) => {
    const date = dateOf(first + i * DAY_MS);
    const given = byDate.get(date);
    const count = given && Number.isFinite(given.count) && given.count > 0 ? Math.floor(given.count) : 0;
    return { date, count, kind: count > 0 ? heatmapKindOf(given?.dominantActivityType) : null, position: lead + i };
  });
  const max = raw.reduce((m, d) => Math.max(m, d.count), 0);
  const days = raw.map(({ position, ...d }) => ({ ...d, intensity: intensityOf(d.count, max), column: Math.floor(position / 7), row: position % 7 }));
  return { days, max, activeDays: days.filter((d) => d.count > 0).length, columns: Math.floor((lead + length - 1) / 7) + 1 };
}

const DATE_WORDS = new Intl.DateTimeFormat('en-US', { timeZone: 'UTC', month: 'short', day: 'numeric', year: 'numeric' });

export function dateWords(date: string): string {
  return DATE_WORDS.format(utcMidnight(date));
}

const contributions = (n: number) => n + ' ' + (n === 1 ? 'contribution' : 'contributions');

export function dayLabel(day: HeatmapDay): string {
  if (day.count === 0) return dateWords(day.date) + ': no activity';
  return dateWords(day.date) + ': ' + contributions(day.count) + (day.kind ? ', mostly ' + kindWord(day.kind) : '');
}

// The open day's details: its date, then what happened.
export function dayDetails(day: HeatmapDay): [string, string] {
  if (day.count === 0) return [dateWords(day.date), 'No activity'];
  return [dateWords(day.date), contributions(day.count) + (day.kind ? ' · mostly ' + kindWord(day.kind) : '')];
}

export function heatmapTitle(zone: string, length = HEATMAP_DAYS): string {
  return 'Activity heatmap, last ' + length + ' days, in ' + zone;
}

export function heatmapDescription(activeDays: number, zone: string, length = HEATMAP_DAYS): string {
  return 'Active ' + activeDays + ' of last ' + length + ' days. Heatmap of daily contribution counts in ' + zone + '.';
}

// Focus lands on the last day with activity, else on today.
export function initialSelection(days: readonly HeatmapDay[]): number {
  for (let i = days.length - 1; i >= 0; i--) if (days[i]!.count > 0) return i;
  return days.length - 1;
}

const MOVES: Readonly<Record<string, number>> = { ArrowLeft: -7, ArrowRight: 7, ArrowUp: -1, ArrowDown: 1 };

// The day a key moves to; null for keys that do not move. A move that
// would leave the 90 days stays put.
export function moveSelection(index: number, key: string, length: number): number | null {
  const step = MOVES[key];
  if (step === undefined) return null;
  const next = index + step;
  return next >= 0 && next < length ? next : index;
}
