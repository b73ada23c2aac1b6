// The set-up record the final apply sends: every text trimmed and cut to
// the service's limit, empty entries left out, lists cut to their size.
import { FIELD_TYPES, TRIGGERS, type AutomationProposal, type FieldType, type Trigger, type WizardRun } from './run.ts';

const cut = (value: unknown, max: number): string => (typeof value === 'string' ? Array.from(value.trim()).slice(0, max).join('').trim() : '');
const cutOrNull = (value: unknown, max: number): string | null => cut(value, max) || null;
const texts = (values: unknown, count: number, max: number): string[] =>
  (Array.isArray(values) ? values : []).map((v) => cut(v, max)).filter((v) => v !== '').slice(0, count);
const oneOf = <T extends string>(value: unknown, allowed: readonly T[]): T | null => (allowed as readonly unknown[]).includes(value) ? (value as T) : null;
const whole = (value: unknown, min: number, max: number): number | null =>
  typeof value === 'number' && Number.isFinite(value) ? Math.min(max, Math.max(min, Math.round(value))) : null;
const flag = (value: unknown): boolean => value === true;
const record = (value: unknown): Record<string, unknown> => (value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {});

export const AI_TRIGGERS_FOR_BOTS: readonly Trigger[] = ['schedule', 'created', 'moved', 'decision'];
const MESSAGE_SERVICES = ['slack', 'email', 'discord'];

// An automation that uses AI and runs a skill on one of these triggers is
// made a bot (left paused); the others stay with the member's AI.
export function becomesBot(automation: Pick<AutomationProposal, 'usesAi' | 'trigger' | 'skill'>): boolean {
  return automation.usesAi && typeof automation.skill === 'string' && automation.skill.trim() !== '' && (AI_TRIGGERS_FOR_BOTS as readonly string[]).includes(automation.trigger);
}

// What an automation still lacks, given the built-in connections picked and
// the outside services kept.
export function missingRequirement(trigger: string, connections: readonly string[], adapterCount: number): string | null {
  if (trigger === 'message' && adapterCount === 0 && !connections.some((c) => MESSAGE_SERVICES.includes(c))) return 'Slack, Email, or Discord connected';
  if (trigger === 'webhook' && adapterCount === 0 && !connections.includes('github')) return 'the other service connected';
  return null;
}

// "Ada Lovelace <ada@example.com>", "Ada ada@example.com" or just a name,
// one per line or separated by commas or semicolons.
export function parsePeople(text: string): { name: string; email: string | null }[] {
  return text
    .split(/[\n,;]/)
    .map((entry) => entry.trim())
    .filter((entry) => entry !== '')
    .map((entry) => {
      const email = /<?([^\s<>@]+@[^\s<>@]+\.[^\s<>@]+)>?/.exec(entry);
      const name = (email ? entry.replace(email[0], '') : entry).trim();
      return { name: name || (email ? email[1]!.split('@')[0]! : ''), email: email ? email[1]! : null };
    });
}

export interface SetupRecord {
  purpose: { statement: string; useCaseTags: string[]; outcomes: string[]; audiences: string[] };
  workGroups: { id: string; name: string }[];
  dataTypes: {
    recordTypeId: string | null;
    key: string;
    singular: string;
    plural: string;
    datatableId: string | null;
    roles: Record<string, string>;
    keptBy: 'people';
    columns: { id: string; name: string; fieldKey: string; columnType: FieldType; required: boolean; config: unknown }[];
  }[];
  pages: { name: string; thing: string | null; definition: unknown }[];
  bar: string[];
  tasks: { group: string; title: string; dueInDays: number | null; keep: boolean }[];
  invites: { name: string; email: string | null }[];
  members: { userId: string; name: string }[];
  adapters: { service: string; brings: string; sends: string | null; words: string }[];
  automations: Record<string, unknown>[];
  queues: Record<string, unknown>[];
  skills: { key: string; title: string; description: string; body: string; runBy: 'bot' | 'person'; keep: boolean }[];
  guidance: string;
  welcome: string;
  buildIdeas: unknown[];
  connections: string[];
  rules: string;
}

const TOP_PAGES = 10;
const SUB_PAGES = 6;

function pagesOf(run: WizardRun): { pages: SetupRecord['pages']; bar: string[] } {
  const outline = run.outline?.pages ?? [];
  let top = 0;
  let sub = 0;
  const pages: SetupRecord['pages'] = [];
  const bar: string[] = [];
  outline.forEach((page, i) => {
    const isSub = page.parent !== null;
    if (isSub ? sub >= SUB_PAGES : top >= TOP_PAGES) return;
    if (isSub) sub += 1;
    else top += 1;
    const name = cut(page.name, 80) || `Page ${i + 1}`;
    pages.push({ name, thing: cutOrNull(page.thing, 80), definition: run.built[i]?.definition ?? null });
    if (!isSub) bar.push(name);
  });
  return { pages, bar };
}

function columnsOf(fields: WizardRun['things'][number]['fields']): SetupRecord['dataTypes'][number]['columns'] {
  return fields
    .map((field, i) => ({
      id: 'col_' + String(i + 1),
      name: cut(field.name, 100),
      fieldKey: cut(field.key, 64),
      columnType: oneOf(field.type, FIELD_TYPES) ?? 'text',
      required: flag(field.required),
      config: field.config ?? null,
    }))
    .filter((column) => column.fieldKey !== '' && column.name !== '')
    .slice(0, 16);
}

function automationOf(a: AutomationProposal, connections: readonly string[], adapterCount: number): Record<string, unknown> | null {
  const title = cut(a.title, 120);
  const trigger = oneOf(a.trigger, TRIGGERS);
  if (title === '' || trigger === null) return null;
  const setPos = whole(a.setPos, -1, 4);
  return {
    title,
    when: cut(a.when, 160),
    does: cut(a.does, 300),
    trigger,
    usesAi: flag(a.usesAi),
    needs: cutOrNull(a.needs, 160) ?? missingRequirement(trigger, connections, adapterCount),
    keep: flag(a.keep),
    list: cutOrNull(a.list, 80),
    stage: cutOrNull(a.stage, 100),
    queue: cutOrNull(a.queue, 80),
    asks: cutOrNull(a.asks, 300),
    cadence: oneOf(a.cadence, ['day', 'week', 'month'] as const),
    interval: whole(a.interval, 1, 365),
    days: Array.isArray(a.days) ? a.days.filter((d) => Number.isInteger(d) && (d as number) >= 0 && (d as number) <= 6) : [],
    monthDay: whole(a.monthDay, 1, 31),
    hour: whole(a.hour, 0, 23),
    minute: whole(a.minute, 0, 59),
    setPos: setPos === 0 ? null : setPos,
    skill: cutOrNull(a.skill, 80),
  };
}

function queueOf(q: NonNullable<WizardRun['outline']>['queues'][number]): Record<string, unknown> | null {
  const options = q.options
    .map((o) => ({ label: cut(o.label, 40), reason: oneOf(o.reason, ['none', 'optional', 'required'] as const) ?? 'none' }))
    .filter((o) => o.label !== '')
    .slice(0, 4);
  const name = cut(q.name, 80);
  if (name === '' || options.length < 2) return null;
  return { key: cut(q.key, 80) || name, name, purpose: cut(q.purpose, 280), list: cutOrNull(q.list, 80), options, final: q.final ?? null, keep: flag(q.keep) };
}

export function buildRecord(run: WizardRun, welcome = ''): SetupRecord {
  const purpose = run.purpose;
  const adapters = (run.services ?? [])
    .filter((s) => s.keep)
    .map((s) => ({ service: cut(s.service, 80), brings: cut(s.brings, 300), sends: cutOrNull(s.sends, 300), words: cut(s.words, 1000) }))
    .filter((s) => s.service !== '')
    .slice(0, 3);
  const connections = [...new Set(run.connections)];
  const { pages, bar } = pagesOf(run);
  const tasks = (run.tasks ?? [])
    .map((t) => ({ group: cut(t.group, 80), title: cut(t.title, 300), dueInDays: whole(t.dueInDays, -365, 365), keep: flag(t.keep) }))
    .filter((t) => t.title !== '');
  return {
    purpose: {
      statement: cut(purpose?.statement, 2000),
      useCaseTags: texts(purpose?.useCaseTags ?? purpose?.paths, 12, 160),
      outcomes: texts(purpose?.outcomes ?? run.decision?.outcomes, 5, 500),
      audiences: texts(purpose?.audiences ?? run.decision?.audiences, 5, 160),
    },
    workGroups: (run.outline?.workGroups ?? [])
      .map((g) => ({ id: cut(g.id, 80), name: cut(g.name, 80) }))
      .filter((g) => g.name !== '')
      .slice(0, 6),
    dataTypes: run.things
      .map((thing) => ({
        recordTypeId: null,
        key: cut(thing.key, 64),
        singular: cut(thing.singular, 80),
        plural: cut(thing.plural, 80),
        datatableId: null,
        roles: {},
        keptBy: 'people' as const,
        columns: columnsOf(thing.fields),
      }))
      .filter((t) => t.key !== '' && t.columns.length > 0)
      .slice(0, 24),
    pages,
    bar,
    // Kept tasks go first so the cut at 20 loses the unticked ones.
    tasks: [...tasks.filter((t) => t.keep), ...tasks.filter((t) => !t.keep)].slice(0, 20),
    invites: parsePeople(run.peopleText)
      .map((p) => ({ name: cut(p.name, 120), email: cutOrNull(p.email, 320) }))
      .filter((p) => p.name !== '')
      .slice(0, 20),
    members: run.members
      .map((m) => ({ userId: cut(m.userId, 64), name: cut(m.name, 120) }))
      .filter((m) => m.userId !== '')
      .slice(0, 50),
    adapters,
    automations: (run.automations ?? [])
      .map((a) => automationOf(a, connections, adapters.length))
      .filter((a) => a !== null)
      .slice(0, 8),
    queues: (run.outline?.queues ?? [])
      .map(queueOf)
      .filter((q) => q !== null)
      .slice(0, 6),
    skills: (run.skills ?? [])
      .map((s) => ({
        key: cut(s.key, 80),
        title: cut(s.title, 80),
        description: cut(s.description, 200),
        body: cut(s.body, 4000),
        runBy: s.runBy === 'bot' ? ('bot' as const) : ('person' as const),
        keep: flag(s.keep),
      }))
      .filter((s) => s.key !== '' && s.title !== '')
      .slice(0, 12),
    guidance: cut(run.outline?.rules, 1500),
    welcome: cut(welcome, 1000),
    buildIdeas: run.ideas ?? [],
    connections,
    rules: run.outline?.rules ?? '',
  };
}

// The answer of an apply, read from the service's JSON.
export interface ApplyAnswer {
  pages: { pageId: string; slug: string; title: string }[];
  workGroups: { workGroupId: string; name: string }[];
  tasks: string[];
  filedTasks: { index: number; title: string; group: string; todoItemId: string | null }[];
  skipped: string[];
  kept: string[];
}

export function readApplyAnswer(value: unknown): ApplyAnswer | null {
  const v = record(value);
  if (!Array.isArray(v.pages)) return null;
  const list = (x: unknown) => (Array.isArray(x) ? x.map(record) : []);
  return {
    pages: list(v.pages).map((p) => ({ pageId: String(p.pageId ?? ''), slug: String(p.slug ?? ''), title: String(p.title ?? '') })),
    workGroups: list(v.workGroups).map((g) => ({ workGroupId: String(g.workGroupId ?? ''), name: String(g.name ?? '') })),
    tasks: texts(v.tasks, 1000, 10_000),
    filedTasks: list(v.filedTasks).map((t) => ({
      index: typeof t.index === 'number' ? t.index : 0,
      title: String(t.title ?? ''),
      group: String(t.group ?? ''),
      todoItemId: typeof t.todoItemId === 'string' ? t.todoItemId : null,
    })),
    skipped: texts(v.skipped, 1000, 10_000),
    kept: texts(v.kept, 1000, 10_000),
  };
}
