// The texts of a row's detail card: its object, its recent changes and who
// touched it.
import { formatDistanceStrict } from 'date-fns';
import type { ObjectActivity } from '@features/ai/needs-you/index.ts';
import { phraseOf, verbMarkOf, type FeedContext, type FeedRow, type RowActor, type VerbMark } from './wording.ts';

export const DETAIL_OPEN_DELAY_MS = 250;
export const DETAIL_CLOSE_DELAY_MS = 150;
export const RECENT_CHANGES_SHOWN = 6;

const META_LABELS: Readonly<Record<string, string>> = {
  document: 'Document',
  theme: 'Theme',
  datatable: 'Table',
  plan: 'Plan',
  todo_list: 'Todo list',
  app: 'App',
  file: 'File',
  thread: 'Thread',
  workstream: 'AI task',
  ai_session: 'AI session',
  trigger_run: 'Bot run',
  tarvel_admin: 'Tarvel settings',
};

export function detailTitle(row: FeedRow): string {
  return row.title + ' activity details';
}

export function relativeTime(occurredAt: string, now: number): string {
  const t = Date.parse(occurredAt);
  if (Number.isNaN(t)) return '';
  return formatDistanceStrict(t, now, { addSuffix: true });
}

export function metaLine(row: FeedRow, now: number): string {
  let label = row.admin ? 'Tarvel settings' : (META_LABELS[row.objectKind] ?? 'Item');
  if (row.objectKind === 'trigger_run' && row.actor.kind === 'automation') label = 'Function trigger run';
  if (!row.href) label += row.deleted ? ' · Deleted' : ' · Unavailable here';
  const verb = verbMarkOf(row) === 'mixed' ? 'changed' : row.verb;
  const when = relativeTime(row.occurredAt, now);
  return label + ' · ' + verb + (when ? ' ' + when : '') + (row.count > 1 ? ' · ×' + row.count : '');
}

// The details line of the object, from the hover-card answer of its id.
export function objectDetail(kind: string, data: unknown): string | null {
  if (typeof data !== 'object' || data === null) return null;
  const d = data as Record<string, unknown>;
  const text = (v: unknown) => (typeof v === 'string' && v.trim() !== '' ? v : null);
  if (kind === 'document') return text(d.contentPreview);
  if (kind === 'app') return text(d.description);
  if (kind === 'datatable' && typeof d.rowCount === 'number' && typeof d.columnCount === 'number') return `${d.rowCount} rows · ${d.columnCount} columns`;
  return null;
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

export interface RecentChange {
  key: string;
  mark: VerbMark | null;
  text: string;
  occurredAt: string;
}

export function recentChanges(row: FeedRow): { shown: RecentChange[]; earlier: string | null } {
  // The row's count covers what was merged into it; its own entry is the rest.
  const own = row.count - row.history.reduce((n, h) => n + h.count, 0);
  const all = [{ ...row, count: own }, ...row.history];
  if (all.length < 2) return { shown: [], earlier: null };
  const shown = all.slice(0, RECENT_CHANGES_SHOWN).map((h) => ({
    key: h.key,
    mark: verbMarkOf({ ...h, history: [] }),
    text: capitalised(phraseOf(h)) + (h.actorHidden ? '' : ' ' + h.actor.name) + (h.count > 1 ? ' ×' + h.count : ''),
    occurredAt: h.occurredAt,
  }));
  const rest = all.length - shown.length;
  return { shown, earlier: rest > 0 ? `and ${rest} earlier` : null };
}

export interface Toucher {
  key: string;
  kind: 'ai' | 'automation' | 'person';
  name: string;
  // A second line: a goal, or who the person is.
  detail: string | null;
  meta: string;
  action: string | null;
  href: string | null;
  actor: RowActor;
}

// Everyone behind the row and its history, AI tasks first, then automations, then people.
export function touchers(row: FeedRow, context: FeedContext): Toucher[] {
  const seen = new Map<string, Toucher>();
  const viaAi = new Set<string>();
  for (const h of [row, ...row.history]) {
    const a = h.actor;
    if ((a.kind === 'ai' || a.kind === 'tarvel') && a.userId) viaAi.add(a.userId);
    if (a.kind === 'ai' || a.kind === 'tarvel') {
      if (a.workstreamId || a.kind === 'tarvel') {
        const key = 'ai:' + (a.workstreamId ?? a.name);
        const meta = a.kind === 'tarvel' ? 'Tarvel' : a.trigger ? 'Bot' : 'AI task';
        const action = a.kind === 'tarvel' ? 'Open ' + a.name : a.trigger ? 'Open bots in Apps' : 'Open AI task ' + a.name;
        if (!seen.has(key)) seen.set(key, { key, kind: 'ai', name: a.name, detail: null, meta, action, href: a.href, actor: a });
      }
    } else if (a.kind === 'automation') {
      const key = 'automation:' + a.name;
      const meta = a.triggerRunId ? 'Function trigger' : 'Function';
      if (!seen.has(key)) seen.set(key, { key, kind: 'automation', name: a.name, detail: null, meta, action: 'Open ' + a.name + ' in Automation', href: a.href, actor: a });
    }
    const userId = a.userId;
    if (userId && (a.kind === 'user' || a.kind === 'ai')) {
      const key = 'person:' + userId;
      if (!seen.has(key)) {
        const member = context.members.get(userId);
        const name = member?.displayName?.trim() || (a.kind === 'user' ? a.name : a.personName) || 'Someone';
        const who = member?.fullName && member.email ? `${member.fullName} · ${member.email}` : 'Member';
        seen.set(key, { key, kind: 'person', name, detail: member?.bio ?? null, meta: who, action: 'Open ' + name + '’s profile', href: a.kind === 'user' ? a.href : null, actor: a });
      }
    }
  }
  const order = { ai: 0, automation: 1, person: 2 } as const;
  return [...seen.values()]
    .map((t) => (t.kind === 'person' && viaAi.has(t.key.slice('person:'.length)) ? { ...t, meta: t.meta + ' · via AI' } : t))
    .sort((a, b) => order[a.kind] - order[b.kind]);
}

export const LOADING_TOUCHERS = 'Loading who touched this';

// Who touched a request's object lately, from its latest activity: each
// name once, at its newest entry, newest first.
export function touchedBy(entries: readonly ObjectActivity[]): { key: string; name: string; summary: string; occurredAt: string }[] {
  const byName = new Map<string, { key: string; name: string; summary: string; occurredAt: string; at: number }>();
  for (const e of entries) {
    const name = e.actorName?.trim() || 'Someone';
    const at = Date.parse(e.occurredAt);
    const known = byName.get(name);
    if (!known || at > known.at) byName.set(name, { key: e.id, name, summary: e.summary, occurredAt: e.occurredAt, at: Number.isNaN(at) ? -Infinity : at });
  }
  return [...byName.values()].sort((a, b) => b.at - a.at).map((t) => ({ key: t.key, name: t.name, summary: t.summary, occurredAt: t.occurredAt }));
}

// Timing of the card: open after a rest of 250 ms, closed 150 ms after
// leaving, with the caller's timers.
export interface DelayTimers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export function createDetailIntent(onOpenChange: (open: boolean) => void, timers: DelayTimers) {
  let timer: unknown = null;
  let open = false;
  const clear = () => {
    if (timer !== null) timers.clearTimeout(timer);
    timer = null;
  };
  const to = (next: boolean, ms: number) => {
    clear();
    if (open === next) return;
    timer = timers.setTimeout(() => {
      timer = null;
      open = next;
      onOpenChange(next);
    }, ms);
  };
  return {
    enter: () => to(true, DETAIL_OPEN_DELAY_MS),
    leave: () => to(false, DETAIL_CLOSE_DELAY_MS),
    close() {
      clear();
      if (open) {
        open = false;
        onOpenChange(false);
      }
    },
    dispose: clear,
  };
}
