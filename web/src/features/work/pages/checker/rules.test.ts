import { describe, expect, it } from 'vitest';
import { recordView, routePage, tarvel } from './checker.testkit.ts';
import { checkPageDefinition } from './check.ts';
import { checkAgainstTarvel } from './rules.ts';
import type { SavedPage } from './types.ts';

const list = (source: unknown, extra: Record<string, unknown> = {}) => ({ id: 'm1', type: 'list', source, ...extra });
const taskList = (extra: Record<string, unknown> = {}) => list({ from: 'type:task' }, extra);
const where = (filters: Record<string, unknown>) => list({ from: 'type:task', where: filters });
const metric = (source: string, extra: Record<string, unknown>) => ({
  id: 'm1',
  type: 'numbers',
  metrics: [{ label: 'M', source, ...extra }],
});

// Thirty-two ways of writing one text field's name, all resolving to it.
const titleSpellings = Array.from({ length: 32 }, (_, n) =>
  [...'title'].map((c, i) => ((n >> i) & 1 ? c.toUpperCase() : c)).join(''),
);

type Case = { name: string; definition: Record<string, unknown>; saved?: SavedPage; want: Record<string, unknown> };

const cases: Case[] = [
  {
    name: 'a role no field of the type holds',
    definition: routePage([taskList({ map: { title: 'role:owner' } })]),
    want: { path: 'modules[0].map.title', code: 'UNKNOWN_ROLE', message: 'No field of Task holds the owner role.', candidates: ['role:title', 'role:status'] },
  },
  {
    name: 'an unknown field',
    definition: routePage([taskList({ map: { meta: ['due', 'priority'] } })]),
    want: { path: 'modules[0].map.meta[1]', code: 'UNKNOWN_FIELD', message: 'Task has no field `priority`.' },
  },
  {
    name: 'a slug taken, with its "-2" form taken too',
    definition: { ...routePage([taskList()]), id: 'overview' },
    want: { path: 'id', code: 'SLUG_TAKEN', message: 'Another page here already uses the slug `overview`.', candidates: ['overview-3', 'overview-4'] },
  },
  {
    name: 'a module source naming no source of the page',
    definition: routePage([list('open')], { sources: { done: { from: 'type:task' } } }),
    want: { path: 'modules[0].source', code: 'UNKNOWN_SOURCE', message: 'This page has no source named `open`.', accepts: ['done'] },
  },
  {
    name: 'a source reading nothing the tarvel holds',
    definition: routePage([list({ from: 'type:tsk' })]),
    want: {
      path: 'modules[0].source.from',
      code: 'UNKNOWN_SOURCE',
      message:
        "Nothing called `type:tsk` can be read here. Sources are `type:<key>`, an `rtype_` id, or a source named in this page's `sources`. This Tarvel has type:task, type:event, type:ticket.",
    },
  },
  {
    name: 'an unknown record type id as a named source’s table',
    definition: routePage([list('late')], { sources: { late: { from: 'rtype_gone' } } }),
    want: { path: 'sources.late.from', code: 'UNKNOWN_SOURCE' },
  },
  {
    name: 'a retired option',
    definition: routePage([where({ status: 'Parked' })]),
    want: {
      path: 'modules[0].source.where.status',
      code: 'UNKNOWN_OPTION',
      message: 'status (select) has no option `Parked`.',
      accepts: ['To do', 'Doing', 'Done'],
    },
  },
  {
    name: 'an option inside `option`',
    definition: routePage([where({ tags: { option: ['red', 'blue'] } })]),
    want: { path: 'modules[0].source.where.tags.option[1]', code: 'UNKNOWN_OPTION', message: 'tags (multiselect) has no option `blue`.' },
  },
  {
    name: 'neq on a select field',
    definition: routePage([where({ status: { neq: 'Done' } })]),
    want: {
      path: 'modules[0].source.where.status.neq',
      code: 'UNSUPPORTED',
      message: 'neq on the select field status (select) would store a label; use `option` with the options you want, or `category`.',
    },
  },
  {
    name: 'more filters than a source takes',
    definition: routePage([where(Object.fromEntries(titleSpellings.slice(0, 21).map((name) => [name, 'x'])))]),
    want: { path: 'modules[0].source.where', code: 'LIMIT', message: 'A source takes at most 20 filters.' },
  },
  {
    name: 'a comparison on a text field',
    definition: routePage([where({ title: { gt: 'b' } })]),
    want: { path: 'modules[0].source.where.title.gt', code: 'SLOT_TYPE', message: 'title (text) is not a number or date field.' },
  },
  {
    name: 'a date token on a number field',
    definition: routePage([where({ estimate: { $: 'today' } })]),
    want: { path: 'modules[0].source.where.estimate', code: 'SLOT_TYPE', message: 'estimate (number) is not a date field.' },
  },
  {
    name: 'a sort by a field that cannot be sorted',
    definition: routePage([list({ from: 'type:task', sort: [{ field: 'tags', dir: 'asc' }] })]),
    want: { path: 'modules[0].source.sort[0].field', code: 'SLOT_TYPE', message: 'tags (multiselect) cannot be sorted.' },
  },
  {
    name: 'overlaps on a type without two date fields',
    definition: routePage([list({ from: 'type:ticket', overlaps: { from: { $: 'today' } } })]),
    want: { path: 'modules[0].source.overlaps', code: 'UNSUPPORTED', message: 'Ticket does not support overlaps (it needs two date fields).' },
  },
  {
    name: 'an overlap bound that is not a date',
    definition: routePage([list({ from: 'type:event', overlaps: { from: { $: 'today' }, to: 'soon' } })]),
    want: { path: 'modules[0].source.overlaps.to', code: 'SLOT_TYPE', message: 'An overlap bound is a date or a date token.' },
  },
  {
    name: '"coverage" on a type without a start role and without `start`',
    definition: routePage([metric('type:task', { agg: 'coverage', end: 'due' })]),
    want: { path: 'modules[0].metrics[0].start', code: 'SLOT_REQUIRED', message: 'coverage needs a start date: set start, or give Task a start role.' },
  },
  {
    name: '"nextOpen" with a start that is not a date',
    definition: routePage([metric('type:event', { agg: 'nextOpen', start: 'name' })]),
    want: { path: 'modules[0].metrics[0].start', code: 'SLOT_TYPE', message: 'name (text) is not a date field.' },
  },
  {
    name: 'a day-span measure on a type without dates',
    definition: routePage([metric('type:ticket', { agg: 'coverage' })]),
    want: {
      path: 'modules[0].metrics[0]',
      code: 'UNSUPPORTED',
      message: "coverage measures records' days, so it needs a record type with start and end dates; Ticket has none.",
    },
  },
  {
    name: 'a day-span measure given a field',
    definition: routePage([metric('type:event', { agg: 'coverage', field: 'price' })]),
    want: { path: 'modules[0].metrics[0].field', code: 'UNSUPPORTED', message: 'coverage takes start, end, and window, not a field or a whole.' },
  },
  {
    name: 'a sum of a text field',
    definition: routePage([metric('type:task', { agg: 'sum', field: 'title' })]),
    want: { path: 'modules[0].metrics[0].field', code: 'SLOT_TYPE', message: 'title (text) is not a number field.' },
  },
  {
    name: 'numbers totalling two currencies',
    definition: routePage([
      { id: 'm1', type: 'numbers', metrics: [{ label: 'A', source: 'type:task', agg: 'sum', field: 'cost' }, { label: 'B', source: 'type:event', agg: 'sum', field: 'price' }] },
    ]),
    want: { path: 'modules[0].metrics', code: 'UNSUPPORTED', message: 'A numbers module totals one currency; these metrics mix EUR, USD.' },
  },
  {
    name: 'a share whose whole reads another list',
    definition: routePage([metric('type:task', { agg: 'count', of: 'type:event' })]),
    want: { path: 'modules[0].metrics[0].of', code: 'UNSUPPORTED', message: 'A share compares one list with itself; `of` reads Event, not Task.' },
  },
  {
    name: 'a period row on a type without a start role and without `date`',
    definition: routePage([{ id: 'm1', type: 'periods', rows: [{ label: 'Done', source: 'type:task', agg: 'count' }] }]),
    want: {
      path: 'modules[0].rows[0].date',
      code: 'SLOT_REQUIRED',
      message: 'A period row needs a date to put each record in a period; set `date`, or give Task a start role.',
    },
  },
  {
    name: 'chips on a field without options',
    definition: routePage([taskList({ chips: 'estimate' })]),
    want: { path: 'modules[0].chips', code: 'SLOT_TYPE', message: 'estimate (number) is not an option field; chips filter an option field.' },
  },
  {
    name: 'a list grouped by a number',
    definition: routePage([taskList({ groupBy: 'estimate' })]),
    want: { path: 'modules[0].groupBy', code: 'SLOT_TYPE', message: 'estimate (number) is neither an option nor a date field.' },
  },
  {
    name: 'a board column that is no option of its status field',
    definition: routePage([{ id: 'm1', type: 'board', source: 'type:task', columns: ['To do', 'Blocked'] }]),
    want: { path: 'modules[0].columns[1]', code: 'UNKNOWN_OPTION', message: 'status (select) has no option `Blocked`.' },
  },
  {
    name: 'a board on a type without a status role',
    definition: routePage([{ id: 'm1', type: 'board', source: 'type:event' }]),
    want: { path: 'modules[0].map.column', code: 'SLOT_REQUIRED', message: 'A board needs a column field: set map.column, or give Event a status role.' },
  },
  {
    name: 'a chart split by a text field',
    definition: routePage([{ id: 'm1', type: 'chart', source: 'type:task', map: { x: 'due' }, split: 'title' }]),
    want: { path: 'modules[0].split', code: 'SLOT_TYPE', message: 'title (text) is not an option field; a chart splits by an option field.' },
  },
  {
    name: 'a calendar without a start',
    definition: routePage([{ id: 'm1', type: 'calendar', source: 'type:task', map: { title: 'title' } }]),
    want: { path: 'modules[0].map.start', code: 'SLOT_REQUIRED', message: 'A calendar needs a start date: set map.start, or give Task a start role.' },
  },
  {
    name: 'capture into a type a sync keeps',
    definition: routePage([{ id: 'm1', type: 'capture', into: 'type:ticket' }]),
    want: { path: 'modules[0].into', code: 'UNSUPPORTED', message: 'Tickets are kept by a sync, so a page cannot capture into them.' },
  },
  {
    name: 'capture into an unknown type',
    definition: routePage([{ id: 'm1', type: 'capture', into: 'type:tasks' }]),
    want: { path: 'modules[0].into', code: 'UNKNOWN_TYPE', message: 'Nothing called `type:tasks` is a record type here.', candidates: ['type:task', 'type:ticket', 'type:event'] },
  },
  {
    name: 'the fields module on a route page',
    definition: routePage([{ id: 'm1', type: 'fields' }]),
    want: { path: 'modules[0]', code: 'RECORD_ONLY', message: "The fields module shows one record's fields, so it works only on a record view." },
  },
  {
    name: 'a discussion without `item` on a route page',
    definition: routePage([{ id: 'm1', type: 'discussion' }]),
    want: { path: 'modules[0]', code: 'RECORD_ONLY', message: "A discussion without `item` is the record's discussion, so it works only on a record view." },
  },
  {
    name: 'a record token in a banner of a route page',
    definition: routePage([{ id: 'm1', type: 'banner', title: { $: 'record.name' } }]),
    want: { path: 'modules[0].title', code: 'RECORD_ONLY', message: 'The record token is valid only on a record page' },
  },
  {
    name: 'a record field token naming no field of the viewed type',
    definition: recordView([{ id: 'm1', type: 'banner', title: { $: 'record.nmae' } }]),
    want: { path: 'modules[0].title', code: 'UNKNOWN_FIELD', message: 'Event has no field `nmae`.' },
  },
  {
    name: 'a route page without an id',
    definition: { schemaVersion: 1, title: 'Plan', modules: [taskList()] },
    want: { path: 'id', code: 'SLOT_REQUIRED', message: 'A route page needs an `id`: its URL slug (lowercase letters, digits, and dashes).' },
  },
  {
    name: 'a route page without a title',
    definition: { schemaVersion: 1, id: 'plan', modules: [taskList()] },
    want: { path: 'title', code: 'SLOT_REQUIRED', message: 'A route page needs a `title`.' },
  },
  {
    name: 'a record view without `for`',
    definition: { schemaVersion: 1, kind: 'record', modules: [{ id: 'm1', type: 'feed' }] },
    want: {
      path: 'for',
      code: 'SLOT_REQUIRED',
      message: 'A record view needs `for`: the type it opens (`type:<key>` or an `rtype_` id).',
      accepts: ['type:task', 'type:event', 'type:ticket'],
    },
  },
  {
    name: 'a record view for an unknown type',
    definition: recordView([{ id: 'm1', type: 'fields' }], { for: 'type:evnt' }),
    want: { path: 'for', code: 'UNKNOWN_TYPE', candidates: ['type:event', 'type:task', 'type:ticket'] },
  },
  {
    name: 'a record view with sub-pages',
    definition: recordView([{ id: 'm1', type: 'fields' }], { subpages: ['plan'] }),
    want: { path: 'subpages', code: 'UNSUPPORTED', message: 'Only route pages have sub-pages; a record view shows one record.' },
  },
  {
    name: 'a saved record view becoming a route page',
    definition: routePage([taskList()], { kind: 'route' }),
    saved: { pageId: 'tpg_eventview', kind: 'record', forTypeKey: 'event' },
    want: { path: 'kind', code: 'VIEW_MISMATCH', message: 'This page is a record view; keep `kind: "record"` and its `for`.' },
  },
  {
    name: 'a saved record view changing its type',
    definition: recordView([{ id: 'm1', type: 'fields' }], { for: 'type:task' }),
    saved: { pageId: 'tpg_eventview', kind: 'record', forTypeKey: 'event' },
    want: { path: 'for', code: 'VIEW_MISMATCH', message: 'This view is registered for type:event; a record view cannot change its type.' },
  },
  {
    name: 'a saved record view whose type was deleted',
    definition: recordView([{ id: 'm1', type: 'fields' }]),
    saved: { pageId: 'tpg_eventview', kind: 'record', forTypeKey: 'meeting' },
    want: {
      path: 'for',
      code: 'VIEW_MISMATCH',
      message: "This record view's type was deleted, so it cannot be changed. Remove it and make a new view.",
    },
  },
  {
    name: 'an edit action on a computed field',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'edit', label: 'Edit', fields: ['title', 'score'] }] })]),
    want: { path: 'modules[0].actions[0].fields[1]', code: 'ACTION_NOT_WRITABLE', message: 'score (number) is computed, so a page cannot set it.' },
  },
  {
    name: 'a set action on a reference',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'set', label: 'Link', set: { project: 'x' } }] })]),
    want: { path: 'modules[0].actions[0].set.project', code: 'ACTION_NOT_WRITABLE', message: 'project (reference) is a reference, so a page cannot set it.' },
  },
  {
    name: 'creating records of a type a sync keeps',
    definition: routePage([list({ from: 'type:ticket' }, { actions: [{ id: 'a1', kind: 'create', label: 'New' }] })]),
    want: { path: 'modules[0].actions[0]', code: 'ACTION_NOT_WRITABLE', message: 'Tickets are kept by a sync, so a page cannot create them.' },
  },
  {
    name: 'creating records whose required field a page cannot set',
    definition: routePage([list({ from: 'type:event' }, { actions: [{ id: 'a1', kind: 'create', label: 'New' }] })]),
    want: {
      path: 'modules[0].actions[0]',
      code: 'ACTION_NOT_WRITABLE',
      message: 'Event needs uid (calendar.uid), which a page cannot set, so it cannot create Events here.',
    },
  },
  {
    name: 'a set action naming no option',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'set', label: 'Finish', set: { status: 'Finished' } }] })]),
    want: { path: 'modules[0].actions[0].set.status', code: 'ACTION_INPUT', message: 'status (select) has no option `Finished`.', candidates: ['Done', 'To do', 'Doing'] },
  },
  {
    name: 'a set action giving a number field text',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'set', label: 'Size', set: { estimate: 'lots' } }] })]),
    want: { path: 'modules[0].actions[0].set.estimate', code: 'ACTION_INPUT', message: 'estimate (number) takes a number.' },
  },
  {
    name: 'a set action setting today on a text field',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'set', label: 'Now', set: { title: { $: 'today' } } }] })]),
    want: { path: 'modules[0].actions[0].set.title', code: 'ACTION_INPUT', message: 'title (text) is not a date field.' },
  },
  {
    name: 'a `when` naming no option',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'set', label: 'Go', set: { status: 'Doing' }, when: { status: ['To do', 'Later'] } }] })]),
    want: { path: 'modules[0].actions[0].when.status[1]', code: 'UNKNOWN_OPTION' },
  },
  {
    name: 'a run action leaving a required input key unmapped',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'run', label: 'Mail', function: 'fn_mail', operation: 'send', input: { to: { $: 'viewer' } } }] })]),
    want: { path: 'modules[0].actions[0].input', code: 'ACTION_INPUT', message: 'The operation needs `subject`; map it in `input`.' },
  },
  {
    name: 'a run action on an operation whose input is not an object',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'run', label: 'Ping', function: 'fn_mail', operation: 'ping' }] })]),
    want: { path: 'modules[0].actions[0].input', code: 'ACTION_INPUT', message: "This operation's input is not an object, so a page cannot map it." },
  },
  {
    name: 'a run action naming an operation the Function does not have',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'run', label: 'Mail', function: 'fn_mail', operation: 'sned' }] })]),
    want: { path: 'modules[0].actions[0].operation', code: 'ACTION_INPUT', message: 'Mailer has no operation `sned`.', candidates: ['send', 'ping'] },
  },
  {
    name: 'a run action with an unknown Skill',
    definition: routePage([taskList({ actions: [{ id: 'a1', kind: 'run', label: 'Triage', skill: 'triag' }] })]),
    want: { path: 'modules[0].actions[0].skill', code: 'UNKNOWN_SKILL', message: 'No Skill `triag` here.', candidates: ['triage', 'weekly-review'] },
  },
  {
    name: 'a record action where there are no records',
    definition: routePage([{ id: 'm1', type: 'actions', actions: [{ id: 'a1', kind: 'edit', label: 'Edit', fields: ['title'] }] }]),
    want: { path: 'modules[0].actions[0]', code: 'UNSUPPORTED' },
  },
  {
    name: 'only the unknown source of a list whose actions would act on its records',
    definition: routePage([list('gone', { actions: [{ id: 'a1', kind: 'edit', label: 'Edit', fields: ['title'] }] })]),
    want: { path: 'modules[0].source', code: 'UNKNOWN_SOURCE' },
  },
  {
    name: 'a page filter on a field none of its lists has',
    definition: routePage([taskList()], { filter: { field: 'region', label: 'Region' } }),
    want: {
      path: 'filter.field',
      code: 'UNKNOWN_FIELD',
      message: 'None of the lists this page reads has a field called region. Name a field they share, such as a place.',
    },
  },
  {
    name: 'a page filter on a field without options',
    definition: routePage([taskList()], { filter: { field: 'title', label: 'Title' } }),
    want: { path: 'filter.field', code: 'SLOT_TYPE' },
  },
];

describe('checkAgainstTarvel', () => {
  it.each(cases)('reports $name', ({ definition, saved, want }) => {
    const result = checkAgainstTarvel(definition, tarvel, saved ?? null);
    expect(result.findings).toEqual([expect.objectContaining({ severity: 'error', ...want })]);
    expect(result.page).toBeNull();
    expect(result.dependencies).toBeNull();
  });

  it.each([
    { name: '"Status" for a field keyed status', definition: routePage([where({ Status: 'Done' })]) },
    { name: 'an option by its alias', definition: routePage([where({ status: { option: 'open' } })]) },
    { name: 'the page’s own slug when it is saved', definition: { ...routePage([taskList()]), id: 'overview' }, saved: { pageId: 'tpg_overview', kind: 'route', forTypeKey: null } as SavedPage },
    { name: 'a "-2" slug that is free', definition: { ...routePage([taskList()]), id: 'plan-2' } },
    { name: 'a saved record view kept as it is', definition: recordView([{ id: 'm1', type: 'fields', fields: ['name'] }]), saved: { pageId: 'tpg_eventview', kind: 'record', forTypeKey: 'event' } as SavedPage },
    { name: 'a discussion with `item` on a route page', definition: routePage([{ id: 'm1', type: 'discussion', item: 'thr_1' }]) },
    { name: 'a page filter the lists share', definition: routePage([taskList(), { ...list({ from: 'type:event' }), id: 'm2' }], { filter: { field: 'Place', label: 'Place' } }) },
  ])('accepts $name', ({ definition, saved }) => {
    const result = checkAgainstTarvel(definition, tarvel, saved ?? null);
    expect(result.findings).toEqual([]);
    expect(result.page).not.toBeNull();
  });

  it('reports every finding in the order found', () => {
    const result = checkAgainstTarvel(
      { schemaVersion: 1, modules: [taskList({ map: { title: 'nope' } }), { id: 'm2', type: 'fields' }] },
      tarvel,
    );
    expect(result.findings.map((f) => [f.path, f.code])).toEqual([
      ['id', 'SLOT_REQUIRED'],
      ['title', 'SLOT_REQUIRED'],
      ['modules[0].map.title', 'UNKNOWN_FIELD'],
      ['modules[1]', 'RECORD_ONLY'],
    ]);
  });

  it('does not change the definition it is given', () => {
    const definition = routePage([where({ Status: 'Done' })]);
    const copy = structuredClone(definition);
    checkAgainstTarvel(definition, tarvel);
    expect(definition).toEqual(copy);
  });
});

// Through the whole check, so that the definition's reader accepts it too.
describe('a valid page', () => {
  const definition = routePage(
    [
      { id: 'banner', type: 'banner', image: '/api/files/file_1/content', alt: 'Harbour', title: 'Plan' },
      {
        id: 'open',
        type: 'list',
        source: 'open',
        map: { title: 'role:title', meta: ['Due date', 'status'] },
        actions: [
          { id: 'done', kind: 'set', label: 'Done', set: { status: 'Done' }, when: { status: 'open' } },
          { id: 'mail', kind: 'run', label: 'Mail', function: 'fn_mail', operation: 'send', input: { to: { $: 'viewer' }, subject: { $: 'record.title' } } },
        ],
      },
      { id: 'busy', type: 'numbers', metrics: [{ label: 'Booked', source: 'type:event', agg: 'coverage' }] },
      { id: 'ask', type: 'actions', actions: [{ id: 'triage', kind: 'run', label: 'Triage', skill: 'Triage' }] },
      { id: 'app', type: 'app', app: 'app_7', span: 6 },
      { id: 'work', type: 'work', groups: ['wg_1', 'wg_1'] },
      { id: 'doc', type: 'item', item: 'art_3', span: 6 },
    ],
    { sources: { open: { from: 'type:task', where: { status: { option: ['open', 'Doing'] } }, sort: [{ field: 'due', dir: 'asc' }] } } },
  );
  const result = checkPageDefinition(definition, tarvel);

  it('has no findings', () => {
    expect(result.findings).toEqual([]);
  });

  it('names record types and fields by id, with the day-span defaults filled in', () => {
    const page = result.page!;
    expect(page.kind).toBe('route');
    expect(page.sources).toEqual({
      open: { from: 'rtype_task', where: { dtcol_status: { option: ['open', 'Doing'] } }, sort: [{ field: 'dtcol_due', dir: 'asc' }] },
    });
    expect(page.modules[1]).toMatchObject({
      source: 'open',
      map: { title: 'dtcol_title', meta: ['dtcol_due', 'dtcol_status'] },
      actions: [
        { set: { dtcol_status: 'Done' }, when: { dtcol_status: 'open' } },
        { input: { to: { $: 'viewer' }, subject: { $: 'record.dtcol_title' } } },
      ],
    });
    expect(page.modules[2]).toMatchObject({
      metrics: [{ source: { from: 'rtype_event' }, start: 'dtcol_begins', end: 'dtcol_ends', window: { from: { $: 'startOfMonth' }, to: { $: 'startOfMonth+1m' } } }],
    });
  });

  it('lists what the page depends on, each once', () => {
    expect(result.dependencies).toEqual({
      recordTypes: ['rtype_task', 'rtype_event'],
      tables: ['dt_tasks', 'dt_events'],
      columns: ['dtcol_status', 'dtcol_due', 'dtcol_title', 'dtcol_begins', 'dtcol_ends'],
      options: [
        { columnId: 'dtcol_status', optionId: 'opt_todo' },
        { columnId: 'dtcol_status', optionId: 'opt_doing' },
        { columnId: 'dtcol_status', optionId: 'opt_done' },
      ],
      apps: ['app_7'],
      files: ['file_1'],
      items: ['art_3'],
      workGroups: ['wg_1'],
      functions: [{ functionId: 'fn_mail', operation: 'send' }],
      skills: ['triage'],
      roles: [
        { path: 'modules[1].map.title', role: 'title' },
        { path: 'modules[2].metrics[0].start', role: 'start' },
        { path: 'modules[2].metrics[0].end', role: 'end' },
      ],
    });
  });

  it('gives a record view the singular name of its type as its title', () => {
    expect(checkPageDefinition(recordView([{ id: 'm1', type: 'fields' }]), tarvel).page).toMatchObject({ title: 'Event', for: 'rtype_event' });
  });

  it("counts only the tarvel's own files, not images from the web", () => {
    const banner = { id: 'b', type: 'banner', image: 'https://example.com/a.png', alt: 'A' };
    expect(checkPageDefinition(routePage([banner]), tarvel).dependencies?.files).toEqual([]);
  });

  it('fills in the window "nextOpen" reads by default', () => {
    const page = checkPageDefinition(routePage([metric('type:event', { agg: 'nextOpen' })]), tarvel).page!;
    expect(page.modules[0]).toMatchObject({ metrics: [{ window: { from: { $: 'today' }, to: { $: 'today+1y' } } }] });
  });
});
