// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  bucketOf,
  directoryList,
  entryAccessibleName,
  entryActions,
  filterButtonLabel,
  filterCounts,
  moveEntry,
  sharedMarks,
  sparklinePoints,
  type DirectoryEntry,
} from './rules';

const NOW = Date.parse('2026-06-30T12:00:00Z');
const daysAgo = (n: number) => new Date(NOW - n * 86_400_000).toISOString();
const zeros = Array(14).fill(0);

function entry(id: string, extra: Partial<DirectoryEntry> = {}): DirectoryEntry {
  return { id, name: id, isMember: true, createdAt: daysAgo(200), recentActivity: [...zeros.slice(1), 5], ...extra };
}

describe('activity bucket', () => {
  it.each([
    ['created 3 days ago, no activity', { createdAt: daysAgo(3), recentActivity: zeros }, 'new'],
    ['created 10 days ago, no activity', { createdAt: daysAgo(10), recentActivity: zeros }, 'dead'],
    ['created 3 days ago, busy', { createdAt: daysAgo(3), recentActivity: [...zeros.slice(1), 3] }, 'active'],
    ['two messages', { recentActivity: [1, 1, ...zeros.slice(2)] }, 'quiet'],
    ['negative and non-finite counts are 0', { recentActivity: [-5, Number.NaN, Infinity, 1, ...zeros.slice(4)] }, 'quiet'],
    ['archived wins', { archivedAt: daysAgo(1) }, 'archived'],
    ['no counts, last activity 45 days ago', { recentActivity: null, lastActivityAt: daysAgo(45) }, 'quiet'],
    ['no counts, last activity 20 days ago', { recentActivity: [], lastActivityAt: daysAgo(20) }, 'active'],
    ['no counts, last activity 91 days ago', { recentActivity: [], lastActivityAt: daysAgo(91) }, 'dead'],
    ['no counts, no activity, created 20 days ago', { recentActivity: [], createdAt: daysAgo(20) }, 'active'],
    ['no counts, no activity, updated 20 days ago', { recentActivity: [], createdAt: null, updatedAt: daysAgo(20) }, 'active'],
    ['no counts, no activity, created 40 days ago', { recentActivity: [], createdAt: daysAgo(40) }, 'quiet'],
    ['no counts and no dates', { recentActivity: [], createdAt: null }, 'quiet'],
  ])('%s', (_case, extra, bucket) => {
    expect(bucketOf(entry('t', extra as Partial<DirectoryEntry>), NOW)).toBe(bucket);
  });
});

describe('directory list', () => {
  const entries = [
    entry('tarvel_design', { name: 'design', memberOrderIndex: 1 }),
    entry('tarvel_ux', { name: 'ux-design', memberOrderIndex: 0 }),
    entry('tarvel_quiet', { name: 'quiet-room', recentActivity: [1, ...zeros.slice(1)] }),
    entry('tarvel_redesign', { name: 'redesign', isMember: false }),
    entry('tarvel_old', { name: 'old-design', archivedAt: daysAgo(5) }),
    entry('tarvel_old_quiet', { name: 'old-quiet', archivedAt: daysAgo(50), isMember: false }),
  ];
  const ids = (list: ReturnType<typeof directoryList>) => list.sections.map((s) => [s.label, s.entries.map((e) => e.id)]);

  it('orders joined tarvels by member order, missing last, then bucket', () => {
    const list = directoryList(entries, { view: 'joined', activity: 'any' }, '', NOW);
    expect(ids(list)).toEqual([[null, ['tarvel_ux', 'tarvel_design', 'tarvel_quiet']]]);
    expect(list.canReorder).toBe(true);
  });

  it.each([
    [{ view: 'joinable', activity: 'any' }, ['tarvel_redesign']],
    [{ view: 'joined', activity: 'quiet' }, ['tarvel_quiet']],
    // the archived view ignores the activity value
    [{ view: 'archived', activity: 'active' }, ['tarvel_old', 'tarvel_old_quiet']],
    [{ view: 'archived', activity: 'dead' }, ['tarvel_old', 'tarvel_old_quiet']],
  ] as const)('filter %j', (filter, expected) => {
    const list = directoryList(entries, filter, '', NOW);
    expect(list.sections.flatMap((s) => s.entries.map((e) => e.id)).sort()).toEqual([...expected].sort());
    expect(list.canReorder).toBe(false);
  });

  it('groups {all, any} into sections without archived entries', () => {
    expect(ids(directoryList(entries, { view: 'all', activity: 'any' }, '', NOW))).toEqual([
      ['Your tarvels', ['tarvel_design', 'tarvel_ux', 'tarvel_quiet']],
      ['Discover', ['tarvel_redesign']],
    ]);
  });

  it('ranks a search over every entry, groups it and refuses reordering', () => {
    const list = directoryList(entries, { view: 'joined', activity: 'any' }, '  design ', NOW);
    expect(ids(list)).toEqual([
      ['Your tarvels', ['tarvel_design', 'tarvel_ux']],
      ['Discover', ['tarvel_redesign']],
      ['Archived', ['tarvel_old']],
    ]);
    expect(list.canReorder).toBe(false);
  });

  it('searches the route name when it differs', () => {
    const routed = [entry('tarvel_a', { name: 'Alpha', displayName: 'Alpha', routeName: 'launchpad' })];
    expect(directoryList(routed, { view: 'joined', activity: 'any' }, 'launch', NOW).count).toBe(1);
  });

  it('counts each filter value and labels the button', () => {
    const counts = filterCounts(entries, { view: 'joined', activity: 'any' }, NOW);
    expect(counts.view).toEqual({ joined: 3, joinable: 1, all: 4, archived: 2 });
    expect(counts.activity).toEqual({ any: 3, active: 2, quiet: 1, dead: 0 });
    expect(filterButtonLabel({ view: 'joined', activity: 'any' })).toBe('Joined');
    expect(filterButtonLabel({ view: 'all', activity: 'dead' })).toBe('All · Dead');
  });
});

describe('reorder', () => {
  const order = ['a', 'b', 'c', 'd'].map((id) => entry(id));
  it.each([
    ['down one', 'b', 2, ['a', 'c', 'b', 'd'], 'c', 'd'],
    ['up to the top', 'c', 0, ['c', 'a', 'b', 'd'], null, 'a'],
    ['to the end', 'a', 3, ['b', 'c', 'd', 'a'], 'd', null],
  ])('%s', (_case, id, to, expected, after, before) => {
    const move = moveEntry(order, id, to)!;
    expect(move.order.map((e) => e.id)).toEqual(expected);
    expect([move.afterTarvelId, move.beforeTarvelId]).toEqual([after, before]);
  });

  it('does nothing past either end or for an unknown id', () => {
    expect(moveEntry(order, 'a', -1)).toBeNull();
    expect(moveEntry(order, 'd', 4)).toBeNull();
    expect(moveEntry(order, 'zz', 1)).toBeNull();
  });
});

describe('entry', () => {
  it('names itself for assistive technology', () => {
    expect(entryAccessibleName(entry('t', { name: 'design', memberCount: 3 }), NOW)).toBe('design, Active, 3 members');
    expect(entryAccessibleName(entry('t', { name: 'design', lastActivityAt: daysAgo(3) }), NOW)).toBe(
      'design, Active, 0 members, last activity 3 days ago',
    );
  });

  it('offers join to non-members and mark read when unread', () => {
    expect(entryActions(entry('t', { isMember: false }), { canMarkRead: true }).map((a) => a.label)).toEqual([
      'Open', 'Copy share URL', 'Copy reference', 'Copy name', 'Join tarvel',
    ]);
    expect(entryActions(entry('t', { isMember: false, archivedAt: daysAgo(1), unreadCount: 2 }), { canMarkRead: true }).at(-1)!.label).toBe('Mark read');
    expect(entryActions(entry('t', { unreadCount: 2 }), { canMarkRead: false })).toHaveLength(4);
  });

  it('marks shared tarvels', () => {
    const workspaces = [{ businessName: 'Acme' }, { slug: 'beta' }, { businessName: 'Gamma' }];
    expect(sharedMarks(entry('t', { shareMode: 'shared', side: 'host', participatingWorkspaces: workspaces }))).toMatchObject({
      more: 1,
      label: 'Shared with Acme, beta, Gamma',
    });
    expect(sharedMarks(entry('t', { shareMode: 'shared', side: 'guest', participatingWorkspaces: workspaces }))!.logos).toHaveLength(1);
    expect(sharedMarks(entry('t', { shareMode: 'internal' }))).toBeNull();
  });

  it('scales the sparkline to the largest count', () => {
    expect(sparklinePoints([0, 2, 4], 20, 10)).toEqual([[0, 10], [10, 5], [20, 0]]);
  });
});
