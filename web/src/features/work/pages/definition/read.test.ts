import { describe, expect, it } from 'vitest';
import { readPageDefinition } from './read.ts';

const page = (modules: unknown[], extra: Record<string, unknown> = {}) => ({ schemaVersion: 1, id: 'ops', title: 'Ops', modules, ...extra });
const list = (id = 'm1', extra: Record<string, unknown> = {}) => ({ id, type: 'list', source: 'type:task', ...extra });
const banner = (id: string, extra: Record<string, unknown> = {}) => ({ id, type: 'banner', title: 'Hello', ...extra });

describe('readPageDefinition', () => {
  it.each([
    ['a list over a named source with where-values of every form', page([list('tasks', { source: 'open', limit: 20, map: { title: 'Title', meta: ['Due', 'Owner'] } })], {
      sources: {
        open: {
          from: 'type:task',
          where: {
            status: { option: ['Open', 'Waiting'] },
            owner: { $: 'viewer' },
            due: { gte: { $: 'startOfMonth+1m' }, lt: { $: 'today-2w' } },
            done: false,
            priority: { in: [1, 2] },
            notes: { notEmpty: true },
          },
          sort: [{ field: 'due', dir: 'asc' }],
          overlaps: { start: 'start', end: 'end', from: { $: 'startOfWeek' }, to: '2026-02-01' },
        },
      },
    })],
    ['a record view with a banner, fields and actions', {
      schemaVersion: 1,
      kind: 'record',
      for: 'type:project',
      modules: [
        banner('hero', { image: '/api/files/f1/content', alt: 'Site', title: { $: 'record.name' }, layout: 'left', action: { kind: 'run', id: 'go', label: 'Go', skill: 'plan' } }),
        {
          id: 'facts',
          type: 'fields',
          span: 8,
          fields: ['status'],
          actions: [
            { kind: 'edit', id: 'edit', label: 'Edit', fields: ['status', 'due'] },
            { kind: 'set', id: 'close', label: 'Close', set: { status: 'Done', closedOn: { $: 'today' } }, when: { status: ['Open', 'Waiting'] } },
            { kind: 'run', id: 'sync', label: 'Sync', function: 'fn_1', operation: 'sync', input: { project: { $: 'record' }, who: { $: 'viewer' }, name: { $: 'record.name' } } },
          ],
        },
        { id: 'talk', type: 'discussion', span: 4 },
      ],
    }],
    ['a fill layout with one app', page([{ id: 'a', type: 'app', app: 'app_1', height: 'fill', span: 12 }], { layout: 'fill' })],
    ['charts, numbers and periods', page([
      { id: 'c', type: 'chart', source: 'type:deal', map: { x: 'closed', y: 'amount' }, mark: 'bar', bucket: 'month', agg: 'sum', span: 6 },
      { id: 'c2', type: 'chart', series: [{ label: 'In', source: 'type:a' }, { label: 'Out', source: { from: 'type:b' } }] },
      { id: 'n', type: 'numbers', metrics: [{ label: 'Booked', source: 'type:stay', agg: 'coverage', window: { from: { $: 'startOfMonth' }, to: { $: 'startOfMonth+1m' } } }] },
      { id: 'p', type: 'periods', rows: [{ label: 'Income', source: 'type:inv', agg: 'sum', field: 'amount', date: 'paid', sign: 1 }], bucket: 'quarter', count: 4, range: 'past', net: 'Net' },
    ])],
    ['calendar, timeline, schedule, board, capture, text, feed', page([
      { id: 'cal', type: 'calendar', source: 'type:event', map: { title: 'name', start: 'start', end: 'end' }, range: 'month' },
      { id: 'tl', type: 'timeline', lanes: [{ label: 'Crew', source: 'type:shift' }], range: 'week' },
      { id: 'sc', type: 'schedule', source: 'type:shift', map: { lane: 'who', start: 'start' }, days: 14 },
      { id: 'b', type: 'board', source: 'type:task', map: { column: 'status', meta: 'owner' }, columns: ['Open', 'Done'], perColumn: 10 },
      { id: 'cap', type: 'capture', into: 'task', placeholder: 'Add a task' },
      { id: 'note', type: 'text', markdown: '# Notes' },
      { id: 'feed', type: 'feed', limit: 10 },
    ])],
    ['work, item, cards, table, attention, sessions and an actions module', page([
      { id: 'mem', type: 'work', groups: ['Inbox'], view: 'board', v: 1 },
      { id: 'brief', type: 'item', item: 'art_1', span: 6 },
      { id: 'people', type: 'cards', source: 'type:person', chips: 'team', map: { title: 'name', image: 'photo', stats: ['open'] }, search: true, empty: 'Nobody yet.' },
      { id: 'grid', type: 'table', source: { from: 'type:task', where: { due: { isEmpty: true } } }, columns: ['title', 'due'], limit: 100 },
      { id: 'waiting', type: 'attention', limit: 50 },
      { id: 'ai', type: 'sessions', state: 'waiting' },
      { id: 'do', type: 'actions', actions: [{ kind: 'create', id: 'new', label: 'New task' }] },
    ])],
  ])('reads %s', (_name, input) => {
    const result = readPageDefinition(input);
    expect(result.issues).toEqual([]);
    expect(result.definition).not.toBeNull();
  });

  it.each<[string, unknown, { path: string; code: string; message?: string }]>([
    ['an unknown top-level key', page([list()], { colour: 'red' }), { path: 'colour', code: 'SCHEMA', message: 'Unknown key `colour`. This takes schemaVersion, kind, id, for, record, title, icon, purpose, layout, filter, subpages, sources, modules.' }],
    ['an unknown key deep in a source', page([list('m1', { source: { from: 'type:task', wher: {} } })]), { path: 'modules[0].source.wher', code: 'SCHEMA', message: 'Unknown key `wher`. This takes from, where, sort, overlaps.' }],
    ['a bad slug', page([list()], { id: 'Ops page' }), { path: 'id', code: 'SCHEMA', message: 'The id must be a slug: a lower-case letter then up to 39 lower-case letters, digits or "-".' }],
    ['a title too long', page([list()], { title: 'x'.repeat(81) }), { path: 'title', code: 'SCHEMA', message: 'Must be at most 80 characters; this has 81.' }],
    ['a wrong schema version', page([list()], { schemaVersion: 2 }), { path: 'schemaVersion', code: 'SCHEMA', message: 'Must be 1.' }],
    ['no modules', page([]), { path: 'modules', code: 'LIMIT', message: 'Needs at least 1 module.' }],
    ['thirteen modules', page(Array.from({ length: 13 }, (_, i) => list(`m${i}`))), { path: 'modules', code: 'LIMIT', message: 'A page holds at most 12 modules.' }],
    ['thirteen sources', page([list()], { sources: Object.fromEntries(Array.from({ length: 13 }, (_, i) => [`s${i}`, { from: 'type:task' }])) }), { path: 'sources', code: 'LIMIT', message: 'A page declares at most 12 sources.' }],
    ['a bad source name', page([list()], { sources: { Open: { from: 'type:task' } } }), { path: 'sources.Open', code: 'SCHEMA' }],
    ['twenty-one filters', page([list('m1', { source: { from: 'type:task', where: Object.fromEntries(Array.from({ length: 21 }, (_, i) => [`f${i}`, i])) } })]), { path: 'modules[0].source.where', code: 'LIMIT', message: 'A source takes at most 20 filters.' }],
    ['an unknown operator', page([list('m1', { source: { from: 'type:task', where: { status: { like: 'x' } } } })]), { path: 'modules[0].source.where.status.like', code: 'SCHEMA', message: 'Unknown key `like`. This takes eq, neq, gt, gte, lt, lte, in, contains, option, category, isEmpty, notEmpty.' }],
    ['an empty operator object', page([list('m1', { source: { from: 'type:task', where: { status: {} } } })]), { path: 'modules[0].source.where.status', code: 'SCHEMA', message: 'An operator object needs one of eq, neq, gt, gte, lt, lte, in, contains, option, category, isEmpty, notEmpty.' }],
    ['an unknown token', page([list('m1', { source: { from: 'type:task', where: { due: { $: 'yesterday' } } } })]), { path: 'modules[0].source.where.due.$', code: 'SCHEMA' }],
    ['a four-digit relative date', page([list('m1', { source: { from: 'type:task', where: { due: { gt: { $: 'today+1000d' } } } } })]), { path: 'modules[0].source.where.due.gt.$', code: 'SCHEMA' }],
    ['too many in-values', page([list('m1', { source: { from: 'type:task', where: { n: { in: Array.from({ length: 101 }, (_, i) => i) } } } })]), { path: 'modules[0].source.where.n.in', code: 'LIMIT' }],
    ['four categories', page([list('m1', { source: { from: 'type:task', where: { c: { category: ['a', 'b', 'c', 'd'] } } } })]), { path: 'modules[0].source.where.c.category', code: 'LIMIT' }],
    ['an infinite number', page([list('m1', { source: { from: 'type:task', where: { n: Infinity } } })]), { path: 'modules[0].source.where.n', code: 'SCHEMA' }],
    ['four sorts', page([list('m1', { source: { from: 'type:t', sort: [{ field: 'a' }, { field: 'b' }, { field: 'c' }, { field: 'd' }] } })]), { path: 'modules[0].source.sort', code: 'LIMIT' }],
    ['an unknown module type', page([{ id: 'm1', type: 'gallery' }]), { path: 'modules[0].type', code: 'SCHEMA' }],
    ['a bad module id', page([list('M 1')]), { path: 'modules[0].id', code: 'SCHEMA' }],
    ['a missing source', page([{ id: 'm1', type: 'list' }]), { path: 'modules[0].source', code: 'SCHEMA', message: '`source` is required.' }],
    ['a limit above 100', page([list('m1', { limit: 101 })]), { path: 'modules[0].limit', code: 'SCHEMA', message: 'Must be at most 100.' }],
    ['a span of 5', page([list('m1', { span: 5 })]), { path: 'modules[0].span', code: 'SCHEMA' }],
    ['four list meta fields', page([list('m1', { map: { meta: ['a', 'b', 'c', 'd'] } })]), { path: 'modules[0].map.meta', code: 'LIMIT' }],
    ['one chart series', page([{ id: 'c', type: 'chart', series: [{ label: 'A', source: 'type:a' }] }]), { path: 'modules[0].series', code: 'LIMIT', message: 'Needs at least 2 series.' }],
    ['a periods count of 13', page([{ id: 'p', type: 'periods', rows: [{ label: 'A', source: 'type:a' }], count: 13 }]), { path: 'modules[0].count', code: 'SCHEMA' }],
    ['five metrics', page([{ id: 'n', type: 'numbers', metrics: Array.from({ length: 5 }, () => ({ label: 'A', source: 'type:a' })) }]), { path: 'modules[0].metrics', code: 'LIMIT' }],
    ['an app too low', page([{ id: 'a', type: 'app', app: 'x', height: 100 }]), { path: 'modules[0].height', code: 'SCHEMA', message: 'Must be at least 160.' }],
    ['a text over 2,000 characters', page([{ id: 't', type: 'text', markdown: 'x'.repeat(2001) }]), { path: 'modules[0].markdown', code: 'SCHEMA' }],
    ['a banner image with a script address', page([banner('b', { image: 'javascript:alert(1)', alt: 'x' })]), { path: 'modules[0].image', code: 'SCHEMA' }],
    ['a banner title token that is not a record field', page([banner('b', { title: { $: 'viewer' } })]), { path: 'modules[0].title.$', code: 'SCHEMA' }],
    ['seven actions', page([list('m1', { actions: Array.from({ length: 7 }, (_, i) => ({ kind: 'create', id: `a${i}`, label: 'New' })) })]), { path: 'modules[0].actions', code: 'LIMIT' }],
    ['an unknown action kind', page([list('m1', { actions: [{ kind: 'delete', id: 'a', label: 'Drop' }] })]), { path: 'modules[0].actions[0].kind', code: 'SCHEMA' }],
    ['a label over 40 characters', page([list('m1', { actions: [{ kind: 'create', id: 'a', label: 'x'.repeat(41) }] })]), { path: 'modules[0].actions[0].label', code: 'SCHEMA' }],
    ['a set value that is a date token', page([list('m1', { actions: [{ kind: 'set', id: 'a', label: 'A', set: { due: { $: 'startOfWeek' } } }] })]), { path: 'modules[0].actions[0].set.due.$', code: 'SCHEMA' }],
    ['a set text over 500 characters', page([list('m1', { actions: [{ kind: 'set', id: 'a', label: 'A', set: { note: 'x'.repeat(501) } }] })]), { path: 'modules[0].actions[0].set.note', code: 'SCHEMA' }],
    ['four when fields', page([list('m1', { actions: [{ kind: 'set', id: 'a', label: 'A', set: { s: 1 }, when: { a: 1, b: 1, c: 1, d: 1 } }] })]), { path: 'modules[0].actions[0].when', code: 'LIMIT' }],
    ['twenty-one input keys', page([list('m1', { actions: [{ kind: 'run', id: 'a', label: 'A', function: 'f', operation: 'o', input: Object.fromEntries(Array.from({ length: 21 }, (_, i) => [`k${i}`, i])) }] })]), { path: 'modules[0].actions[0].input', code: 'LIMIT' }],
    ['an edit action with `when`', page([list('m1', { actions: [{ kind: 'edit', id: 'a', label: 'A', fields: ['x'], when: { s: 1 } }] })]), { path: 'modules[0].actions[0].when', code: 'SCHEMA', message: 'Unknown key `when`. This takes kind, id, label, fields.' }],
    ['a bad record id', page([list()], { record: { from: 'type:task', id: 'row_1' } }), { path: 'record.id', code: 'SCHEMA' }],
    ['nine sub-pages', page([list()], { subpages: Array.from({ length: 9 }, (_, i) => `p${i}`) }), { path: 'subpages', code: 'LIMIT' }],
    ['a fill layout with two modules', page([list('a'), list('b')], { layout: 'fill' }), { path: 'layout', code: 'LAYOUT', message: 'A fill layout holds exactly one module; this page has 2.' }],
    ['a fill height outside a fill layout', page([{ id: 'a', type: 'app', app: 'x', height: 'fill' }]), { path: 'modules[0].height', code: 'LAYOUT' }],
    ['an app on six columns too few', page([{ id: 'a', type: 'app', app: 'x', span: 4 }]), { path: 'modules[0].span', code: 'SPAN', message: 'app needs a span of at least 6.' }],
    ['an item on four columns', page([{ id: 'i', type: 'item', item: 'art_1', span: 4 }]), { path: 'modules[0].span', code: 'SPAN', message: 'item needs a span of at least 6.' }],
    ['a fourth app', page([1, 2, 3, 4].map((n) => ({ id: `a${n}`, type: 'app', app: 'x' }))), { path: 'modules[3]', code: 'LIMIT', message: 'A page holds at most 3 app module(s).' }],
    ['a banner that is not first', page([list(), banner('b')]), { path: 'modules[1]', code: 'LAYOUT', message: "The banner must be the page's first module." }],
    ['a banner image without alt', page([banner('b', { image: '/api/files/f/content' })]), { path: 'modules[0].alt', code: 'SLOT_REQUIRED', message: 'A banner with an image needs `alt` text.' }],
    ['a repeated module id', page([list('m1'), list('m1')]), { path: 'modules[1].id', code: 'DUPLICATE_ID', message: 'Another module already has the id `m1`.' }],
    ['a repeated action id', page([list('m1', { actions: [{ kind: 'create', id: 'a', label: 'A' }] }), list('m2', { actions: [{ kind: 'create', id: 'a', label: 'A' }] })]), { path: 'modules[1].actions[0].id', code: 'DUPLICATE_ID' }],
    ['an edit action on a chart', page([{ id: 'c', type: 'chart', source: 'type:a', actions: [{ kind: 'edit', id: 'e', label: 'E', fields: ['x'] }] }]), { path: 'modules[0].actions[0].kind', code: 'UNSUPPORTED', message: 'The chart module does not take edit actions.' }],
    ['a set action on cards', page([{ id: 'c', type: 'cards', source: 'type:a', actions: [{ kind: 'set', id: 's', label: 'S', set: { a: 1 } }] }]), { path: 'modules[0].actions[0].kind', code: 'UNSUPPORTED', message: 'The cards module does not take set actions.' }],
    ['a run action with both a function and a skill', page([list('m1', { actions: [{ kind: 'run', id: 'r', label: 'R', function: 'f', operation: 'o', skill: 's' }] })]), { path: 'modules[0].actions[0]', code: 'UNSUPPORTED' }],
    ['a run action with neither', page([list('m1', { actions: [{ kind: 'run', id: 'r', label: 'R' }] })]), { path: 'modules[0].actions[0]', code: 'UNSUPPORTED' }],
    ['a run action with a function but no operation', page([list('m1', { actions: [{ kind: 'run', id: 'r', label: 'R', function: 'f' }] })]), { path: 'modules[0].actions[0].operation', code: 'SLOT_REQUIRED' }],
    ['a chart split with several measures', page([{ id: 'c', type: 'chart', split: 'status', series: [{ label: 'A', source: 'type:a' }, { label: 'B', source: 'type:b' }] }]), { path: 'modules[0].split', code: 'UNSUPPORTED' }],
  ])('refuses %s', (_name, input, expected) => {
    const result = readPageDefinition(input);
    expect(result.definition).toBeNull();
    expect(result.issues).toContainEqual(expected.message === undefined ? expect.objectContaining(expected) : expected);
  });

  it('reports two banners once as a limit and the one that is not first, in definition order', () => {
    const { issues } = readPageDefinition(page([banner('b1'), list('m1'), banner('b2'), banner('b3', { image: '/x.png' })]));
    expect(issues).toEqual([
      { path: 'modules[2]', code: 'LIMIT', message: 'A page holds at most 1 banner module(s).' },
      { path: 'modules[2]', code: 'LAYOUT', message: "The banner must be the page's first module." },
      { path: 'modules[3]', code: 'LAYOUT', message: "The banner must be the page's first module." },
      { path: 'modules[3].alt', code: 'SLOT_REQUIRED', message: 'A banner with an image needs `alt` text.' },
    ]);
  });

  it('returns every issue, shape and page rules alike, in the order they appear', () => {
    const { issues } = readPageDefinition({
      title: '',
      schemaVersion: 1,
      modules: [list('m1', { limit: 0 }), { id: 'm1', type: 'gallery' }, { id: 'a', type: 'app', app: 'x', span: 4, frame: 'round' }],
      icon: 'x'.repeat(41),
    });
    expect(issues.map((i) => `${i.path} ${i.code}`)).toEqual([
      'title SCHEMA',
      'modules[0].limit SCHEMA',
      'modules[1].id DUPLICATE_ID',
      'modules[1].type SCHEMA',
      'modules[2].span SPAN',
      'modules[2].frame SCHEMA',
      'icon SCHEMA',
    ]);
  });

  it.each([
    ['text that is not JSON', '{ nope', 'The definition is not valid JSON.'],
    ['a list', [], 'A page definition is a JSON object.'],
  ])('refuses %s as a whole', (_name, input, message) => {
    expect(readPageDefinition(input)).toEqual({ definition: null, issues: [{ path: '', code: 'SCHEMA', message }] });
  });

  it('reads a definition given as JSON text', () => {
    expect(readPageDefinition(JSON.stringify(page([list()]))).definition?.modules[0]?.type).toBe('list');
  });
});
