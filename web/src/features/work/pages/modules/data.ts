// What the service answers for each module, and readers that take an answer
// apart defensively: an answer of the wrong shape yields null, and the module
// shows "Couldn't load this" instead of failing the page.

// One row of a table, as pages see it; `values` by field key.
export type PageRecord = { id: string; title: string; revision: number; values: Record<string, unknown>; url?: string | null };

export type ModuleState = 'ready' | 'broken' | 'too_large' | 'no_access' | 'error';

// Every module's answer: its state, then the part of its type.
export type ModuleData = { state: ModuleState; [key: string]: unknown };

// A chip the viewer can narrow a list, cards or table with; `value` is sent
// back as the `chip` of the next read.
export type Chip = { value: string; label: string; count?: number | null };

// list, cards, table, board, calendar, schedule: the records read, the cursor
// of the next page (none at the end), how many match in all, the chips with
// the one now chosen, and field labels by key (a table's column heads).
export type RecordsData = {
  state: 'ready';
  records: PageRecord[];
  nextCursor?: string | null;
  total?: number | null;
  chips?: Chip[] | null;
  chip?: string | null;
  labels?: Record<string, string> | null;
};

// timeline: the records of each lane, in the order of the module's `lanes`.
export type TimelineData = { state: 'ready'; lanes: { label?: string | null; records: PageRecord[] }[] };

// chart: one point per bucket or category (and per series when split or
// several series); `x` is a date (yyyy-mm-dd or an instant) when bucketed.
export type ChartPoint = { x: string | number; y: number; low?: number | null; high?: number | null; series?: string | null };
export type ChartData = { state: 'ready'; points: ChartPoint[] };

// numbers: one value per metric, in the module's order; `display` is the
// value as the service formats it (a currency, a percentage), shown when given.
export type Metric = { label: string; value: number | string | null; display?: string | null };
export type NumbersData = { state: 'ready'; metrics: Metric[] };

// periods: the periods (oldest first), one row of values per module row, and
// the net row when the module asks for one (else it is summed here by sign).
export type PeriodsData = {
  state: 'ready';
  periods: { start: string; label: string }[];
  rows: { label: string; values: number[] }[];
  net?: { label: string; values: number[] } | null;
};

// fields and banner: the page's record (a record page only) and the labels
// of its fields by key.
export type RecordData = { state: 'ready'; record: PageRecord | null; labels?: Record<string, string> | null };

// attention: what waits on the viewer.
export type AttentionEntry = { id: string; title: string; reason?: string | null; at?: string | null; url?: string | null };
// sessions: AI sessions working in the tarvel.
export type SessionEntry = { id: string; title: string; state: 'running' | 'waiting' | 'finished'; at?: string | null; url?: string | null };
// feed: what people and their AI did, newest first.
export type FeedEntry = { id: string; actor: string; text: string; at: string; url?: string | null };
export type EntriesData<T> = { state: 'ready'; entries: T[] };

// discussion: the thread and its replies, oldest first.
export type DiscussionData = {
  state: 'ready';
  thread: { id: string; title: string; url?: string | null; replies: { id: string; author: string; text: string; at: string }[] } | null;
};

// item: the artifact's title and kind for its card (the module names its id).
export type ItemData = { state: 'ready'; item: { id: string; title: string; kind?: string | null; url?: string | null } | null };

type Obj = Record<string, unknown>;

const isObj = (v: unknown): v is Obj => typeof v === 'object' && v !== null && !Array.isArray(v);
const isText = (v: unknown): v is string => typeof v === 'string';
const optText = (v: unknown) => v === undefined || v === null || typeof v === 'string';
const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);
const optNum = (v: unknown) => v === undefined || v === null || isNum(v);
const ready = (data: unknown): data is Obj => isObj(data) && data.state === 'ready';
const optLabels = (v: unknown) => v === undefined || v === null || (isObj(v) && Object.values(v).every(isText));
const every = (v: unknown, test: (item: unknown) => boolean) => Array.isArray(v) && v.every(test);

export function isPageRecord(v: unknown): v is PageRecord {
  return isObj(v) && isText(v.id) && isText(v.title) && isNum(v.revision) && isObj(v.values) && optText(v.url);
}

const isChip = (v: unknown) => isObj(v) && isText(v.value) && isText(v.label) && optNum(v.count);

export function readRecords(data: unknown): RecordsData | null {
  if (!ready(data) || !every(data.records, isPageRecord)) return null;
  if (!optText(data.nextCursor) || !optNum(data.total) || !optText(data.chip)) return null;
  if (data.chips !== undefined && data.chips !== null && !every(data.chips, isChip)) return null;
  if (!optLabels(data.labels)) return null;
  return data as RecordsData;
}

export function readTimeline(data: unknown): TimelineData | null {
  if (!ready(data) || !every(data.lanes, (l) => isObj(l) && optText(l.label) && every(l.records, isPageRecord))) return null;
  return data as TimelineData;
}

export function readChart(data: unknown): ChartData | null {
  const point = (p: unknown) => isObj(p) && (isText(p.x) || isNum(p.x)) && isNum(p.y) && optNum(p.low) && optNum(p.high) && optText(p.series);
  return ready(data) && every(data.points, point) ? (data as ChartData) : null;
}

export function readNumbers(data: unknown): NumbersData | null {
  const metric = (m: unknown) => isObj(m) && isText(m.label) && (m.value === null || isText(m.value) || isNum(m.value)) && optText(m.display);
  return ready(data) && every(data.metrics, metric) ? (data as NumbersData) : null;
}

export function readPeriods(data: unknown): PeriodsData | null {
  if (!ready(data) || !every(data.periods, (p) => isObj(p) && isText(p.start) && isText(p.label))) return null;
  const count = (data.periods as unknown[]).length;
  const row = (r: unknown) => isObj(r) && isText(r.label) && every(r.values, isNum) && (r.values as unknown[]).length === count;
  if (!every(data.rows, row)) return null;
  if (data.net !== undefined && data.net !== null && !row(data.net)) return null;
  return data as PeriodsData;
}

export function readRecordData(data: unknown): RecordData | null {
  if (!ready(data) || !(data.record === null || data.record === undefined || isPageRecord(data.record))) return null;
  if (!optLabels(data.labels)) return null;
  return { ...data, record: (data.record as PageRecord | undefined) ?? null } as RecordData;
}

const ENTRY_TESTS = {
  attention: (e: Obj) => isText(e.title) && optText(e.reason) && optText(e.at),
  sessions: (e: Obj) => isText(e.title) && (e.state === 'running' || e.state === 'waiting' || e.state === 'finished') && optText(e.at),
  feed: (e: Obj) => isText(e.actor) && isText(e.text) && isText(e.at),
};

export function readEntries(data: unknown, type: 'attention'): EntriesData<AttentionEntry> | null;
export function readEntries(data: unknown, type: 'sessions'): EntriesData<SessionEntry> | null;
export function readEntries(data: unknown, type: 'feed'): EntriesData<FeedEntry> | null;
export function readEntries(data: unknown, type: keyof typeof ENTRY_TESTS): EntriesData<unknown> | null {
  const test = ENTRY_TESTS[type];
  return ready(data) && every(data.entries, (e) => isObj(e) && isText(e.id) && optText(e.url) && test(e)) ? (data as EntriesData<unknown>) : null;
}

export function readDiscussion(data: unknown): DiscussionData | null {
  if (!ready(data)) return null;
  const reply = (r: unknown) => isObj(r) && isText(r.id) && isText(r.author) && isText(r.text) && isText(r.at);
  const t = data.thread;
  if (t === null || t === undefined) return { state: 'ready', thread: null };
  return isObj(t) && isText(t.id) && isText(t.title) && optText(t.url) && every(t.replies, reply) ? (data as DiscussionData) : null;
}

export function readItem(data: unknown): ItemData | null {
  if (!ready(data)) return null;
  const i = data.item;
  if (i === null || i === undefined) return { state: 'ready', item: null };
  return isObj(i) && isText(i.id) && isText(i.title) && optText(i.kind) && optText(i.url) ? (data as ItemData) : null;
}
