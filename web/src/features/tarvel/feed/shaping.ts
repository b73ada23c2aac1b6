// From rows to what the feed shows: bot runs with the items they changed,
// one row per item, the time sections and, inside them, runs by work group.
import { startOfDay, subDays } from 'date-fns';
import { phraseOf, verbMarkOf, type ChangedItem, type FeedRow, type RowActor } from './wording.ts';

const actorKey = (a: RowActor) => [a.kind, a.userId ?? '', a.workstreamId ?? '', a.name].join('\u0000');

const isBotRun = (row: FeedRow) => row.objectKind === 'trigger_run';

// The line under a bot run: "Updated <a>, <b>" and " and <n> more".
export function changedLine(changed: readonly ChangedItem[]): string | null {
  if (changed.length === 0) return null;
  const shown = changed.slice(0, 2).map((c) => c.title);
  const more = changed.length - shown.length;
  return 'Updated ' + shown.join(', ') + (more > 0 ? ` and ${more} more` : '');
}

// Rows an automation made during a bot run move into that run's list.
export function foldBotRuns(rows: readonly FeedRow[]): FeedRow[] {
  const runs = new Map<string, FeedRow>();
  for (const row of rows) if (isBotRun(row) && row.objectId) runs.set(row.objectId, { ...row, changed: [...row.changed] });
  if (runs.size === 0) return [...rows];
  const out: FeedRow[] = [];
  for (const row of rows) {
    if (isBotRun(row) && row.objectId) {
      out.push(runs.get(row.objectId)!);
      continue;
    }
    const run = row.actor.kind === 'automation' && !row.request && row.actor.triggerRunId ? runs.get(row.actor.triggerRunId) : undefined;
    if (!run) {
      out.push(row);
      continue;
    }
    if (row.objectId && !run.changed.some((c) => c.kind === row.objectKind && c.id === row.objectId)) {
      run.changed.push({ kind: row.objectKind, id: row.objectId, title: row.title, glyph: row.glyphType, href: row.href });
    }
  }
  return out;
}

function absorb(into: FeedRow, row: FeedRow): FeedRow {
  const history = [...into.history, { ...row, history: [] }, ...row.history];
  const own = actorKey(into.actor);
  const others = new Set(history.map((h) => actorKey(h.actor)).filter((k) => k !== own));
  return { ...into, count: into.count + row.count, otherActorCount: others.size, history };
}

const isPlain = (row: FeedRow) =>
  !row.request && !row.readState && !row.subject && !row.action && !row.actionSuffix && !row.summary && !row.deleted && !row.admin && !row.untitled;

const readAlike = (a: FeedRow, b: FeedRow) =>
  isPlain(a) &&
  isPlain(b) &&
  a.objectKind === b.objectKind &&
  a.glyphType === b.glyphType &&
  a.title === b.title &&
  a.verb === b.verb &&
  actorKey(a.actor) === actorKey(b.actor);

// Rows of one item become one (its newest), then consecutive plain rows that
// read alike do too.
export function mergeRows(rows: readonly FeedRow[]): FeedRow[] {
  const byObject: FeedRow[] = [];
  const index = new Map<string, number>();
  for (const row of rows) {
    // A request keeps a row of its own, so its mark and card stay with it.
    const key = !row.admin && !row.request && row.objectId ? row.objectKind + ':' + row.objectId : null;
    const at = key === null ? undefined : index.get(key);
    if (at === undefined) {
      if (key !== null) index.set(key, byObject.length);
      byObject.push(row);
    } else {
      byObject[at] = absorb(byObject[at], row);
    }
  }
  const out: FeedRow[] = [];
  for (const row of byObject) {
    const last = out[out.length - 1];
    if (last && readAlike(last, row)) out[out.length - 1] = absorb(last, row);
    else out.push(row);
  }
  return out;
}

export const SECTION_LABELS = [
  'Last 5 minutes',
  'Last 30 minutes',
  'Last hour',
  'Earlier today',
  'Yesterday',
  'Last 7 days',
  'Last 30 days',
  'Older',
] as const;
export type SectionLabel = (typeof SECTION_LABELS)[number];

export function sectionOf(occurredAt: string, now: number): SectionLabel {
  const t = Date.parse(occurredAt);
  if (Number.isNaN(t)) return 'Older';
  const age = now - t;
  if (age < 5 * 60_000) return 'Last 5 minutes';
  if (age < 30 * 60_000) return 'Last 30 minutes';
  if (age < 60 * 60_000) return 'Last hour';
  const today = startOfDay(now).getTime();
  if (t >= today) return 'Earlier today';
  if (t >= subDays(today, 1).getTime()) return 'Yesterday';
  if (t >= subDays(today, 6).getTime()) return 'Last 7 days';
  if (t >= subDays(today, 29).getTime()) return 'Last 30 days';
  return 'Older';
}

// Where an item sits on the tarvel's board: a group's name, null for the
// Inbox (in no group), undefined when unknown.
export type WorkGroupOf = (row: FeedRow) => string | null | undefined;

export interface FeedRun {
  label: string | null;
  // An unlabelled run after another run.
  spaced: boolean;
  rows: ShownRow[];
}

export interface ShownRow {
  row: FeedRow;
  group: string | null;
  avatarHidden: boolean;
}

export interface FeedSection {
  label: SectionLabel;
  runs: FeedRun[];
}

function runLabel(row: FeedRow, groupOf: WorkGroupOf): string | null {
  if (isBotRun(row) || row.actor.trigger || row.objectKind === 'tarvel_ai_trigger') return 'Automation';
  const group = groupOf(row);
  if (group === undefined) return null;
  return group ?? 'Inbox';
}

export function sectionRows(rows: readonly FeedRow[], now: number, groupOf?: WorkGroupOf): FeedSection[] {
  const sections: FeedSection[] = [];
  for (const row of rows) {
    const label = sectionOf(row.occurredAt, now);
    let section = sections[sections.length - 1];
    if (!section || section.label !== label) {
      section = { label, runs: [] };
      sections.push(section);
    }
    const group = groupOf ? runLabel(row, groupOf) : null;
    let run = section.runs[section.runs.length - 1];
    if (!run || run.label !== group) {
      run = { label: group, spaced: group === null && section.runs.length > 0, rows: [] };
      section.runs.push(run);
    }
    const previous = run.rows[run.rows.length - 1]?.row;
    const single = (r: FeedRow) => r.otherActorCount === 0 && !r.actorHidden;
    const avatarHidden = !!previous && single(previous) && single(row) && actorKey(previous.actor) === actorKey(row.actor);
    run.rows.push({ row, group, avatarHidden });
  }
  return sections;
}

// What a row shows under its title: the action (or the verb's "by"
// phrase), who did it, how many more, the suffix, and how often.
export function rowLine(row: FeedRow): string {
  const parts = [phraseOf(row)];
  if (!row.actorHidden) parts.push(row.actor.name);
  if (row.otherActorCount > 0) parts.push(`and ${row.otherActorCount} more`);
  if (row.actionSuffix) parts.push(row.actionSuffix);
  if (!row.admin && row.count > 1) parts.push('×' + row.count);
  return (verbMarkOf(row) === 'mixed' ? `${row.count} changes, latest ` : '') + parts.join(' ');
}

// The row's name reads what the row shows, in the row's order (a person who
// speaks to the screen says what they see), then the section it sits in.
export function accessibleName(row: FeedRow, group: string | null = null): string {
  let name = (row.readState === 'unread' ? 'Unread: ' : '') + row.title;
  if (verbMarkOf(row) === 'mixed') name += ',';
  name += ' ' + rowLine(row);
  const summary = row.summary ?? row.change;
  if (summary) name += ', ' + summary;
  const line = changedLine(row.changed);
  if (line) name += ', ' + line;
  if (group) name += ', in ' + group;
  return name;
}

// A row's link is active for its own path and the paths below it; a link
// with a query needs the same path and its query held by the current one.
export function isActiveLink(href: string | null, currentPath: string, currentSearch = ''): boolean {
  if (!href) return false;
  const [path, query = ''] = href.split('?', 2);
  if (query) {
    if (path !== currentPath) return false;
    const current = new URLSearchParams(currentSearch);
    return [...new URLSearchParams(query)].every(([k, v]) => current.getAll(k).includes(v));
  }
  return currentPath === path || currentPath.startsWith(path.endsWith('/') ? path : path + '/');
}
