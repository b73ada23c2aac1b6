// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { homeSections, itemPath, runFacts, shownParts, sortItems, typeFilterFrom, type HomeItem, type HomeSort } from './rules.ts';

const item = (id: string, extra: Partial<HomeItem> = {}): HomeItem => ({
  id,
  kind: 'app',
  title: id,
  description: null,
  isDraft: false,
  updatedAt: null,
  runs7d: 0,
  failures7d: 0,
  useCount: 0,
  lastRunAt: null,
  ...extra,
});

const ITEMS = [
  item('app_b', { title: 'beta', updatedAt: '2026-12-10T00:00:00Z', useCount: 5, failures7d: 2, lastRunAt: '2026-12-16T00:00:00Z' }),
  item('app_a', { title: 'Alpha', updatedAt: '2026-12-15T00:00:00Z', useCount: 5, failures7d: 0, lastRunAt: null }),
  item('app_c', { title: 'Gamma', updatedAt: null, useCount: 9, failures7d: 1, lastRunAt: '2026-12-17T00:00:00Z' }),
];

describe('sorting', () => {
  it.each([
    ['updated', ['app_a', 'app_b', 'app_c']],
    ['used', ['app_c', 'app_a', 'app_b']],
    ['failures', ['app_b', 'app_c', 'app_a']],
    ['lastRun', ['app_c', 'app_b', 'app_a']],
    ['name', ['app_a', 'app_b', 'app_c']],
  ] as [HomeSort, string[]][])('by %s: %j (ties and unknown times by name, case aside)', (sort, ids) => {
    expect(sortItems(ITEMS, sort).map((i) => i.id)).toEqual(ids);
  });
});

describe('sections under the filter and the search', () => {
  const mixed = [
    item('app_1', { title: 'Launch board', description: 'Tasks for the launch' }),
    item('app_2', { kind: 'canvas', title: 'Launch poster' }),
    item('thm_1', { kind: 'theme', title: 'Launch colours' }),
    item('app_3', { title: 'Payroll' }),
  ];
  it.each([
    ['all', '', [['Apps', ['app_1', 'app_3']], ['Canvases', ['app_2']], ['Themes', ['thm_1']]]],
    ['theme', '', [['Themes', ['thm_1']]]],
    ['all', '  LAUNCH  ', [['Apps', ['app_1']], ['Canvases', ['app_2']], ['Themes', ['thm_1']]]],
    ['all', 'launch tasks', [['Apps', ['app_1']]]],
    ['canvas', 'payroll', []],
  ] as const)('filter %s, search "%s"', (filter, search, sections) => {
    expect(homeSections(mixed, { filter, search, sort: 'name' }).map((s) => [s.label, s.items.map((i) => i.id)])).toEqual(sections);
  });

  it.each([
    ['?type=theme', 'theme'],
    ['?type=Canvas', 'canvas'],
    ['?type=bot', 'all'],
    ['', 'all'],
  ])('the address %s filters by %s', (search, filter) => {
    expect(typeFilterFrom(search)).toBe(filter);
  });
});

describe('what a card says about its runs', () => {
  const now = Date.parse('2026-12-17T12:00:00Z');
  it.each([
    [{ runs7d: 0, lastRunAt: null }, ['No runs yet', 'Open to try it']],
    [{ runs7d: 1, lastRunAt: '2026-12-17T10:00:00Z' }, ['1 run · 7d', 'Last run 2 hours ago']],
    [{ runs7d: 12, failures7d: 3, lastRunAt: '2026-12-14T12:00:00Z' }, ['12 runs · 7d', '3 failed', 'Last run 3 days ago']],
    [{ runs7d: 0, lastRunAt: '2026-11-01T12:00:00Z' }, ['Last run 2 months ago']],
    [{ kind: 'theme', runs7d: 0, lastRunAt: null }, []],
  ])('%j: %j', (extra, facts) => {
    expect(runFacts(item('x', extra), now)).toEqual(facts);
  });
});

it.each([
  ['apps', true, []],
  ['dataAdapters', false, ['dataAdapters']],
  ['all', true, ['bots', 'toolTriggers', 'dataAdapters', 'tools']],
] as const)('the section choice %s shows the cards: %s, sections %j', (choice, apps, sections) => {
  const parts = shownParts(choice);
  expect([parts.apps, parts.sections.map((s) => s.key)]).toEqual([apps, sections]);
});

it.each([
  [{ id: 'app_1', kind: 'app' }, '/acme/artifacts/app_1'],
  [{ id: 'app/../x', kind: 'canvas' }, '/acme/artifacts/app%2F..%2Fx'],
  [{ id: 'thm_1', kind: 'theme' }, '/acme/themes/thm_1'],
])('%j opens %s', (card, path) => {
  expect(itemPath('acme', card, (ws, id) => `/${ws}/themes/${encodeURIComponent(id)}`)).toBe(path);
});
