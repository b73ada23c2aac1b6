// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { task } from './fixtures.testkit.ts';
import { filterAllowsChanges, filterItems, filterOptions, groupItems, MAX_TIMER_DELAY, resortDelay, sortItems } from './order.ts';

const NOW = Date.parse('2026-05-01T12:00:00Z');
const at = (ms: number) => new Date(NOW + ms).toISOString();

describe('task order', () => {
  it.each([
    ['by index, ties by id', [task('b', { itemIndex: 1 }), task('c', { itemIndex: 0 }), task('a', { itemIndex: 1 })], ['c', 'a', 'b']],
    ['deferred after the open ones', [task('a', { itemIndex: 0, deferredUntil: at(60_000) }), task('b', { itemIndex: 1 })], ['b', 'a']],
    ['a deferral that ended keeps its place', [task('a', { itemIndex: 0, deferredUntil: at(-1) }), task('b', { itemIndex: 1 })], ['a', 'b']],
    ['a completed task is never deferred', [task('a', { itemIndex: 0, completed: true, deferredUntil: at(60_000) }), task('b', { itemIndex: 1 })], ['a', 'b']],
  ])('%s', (_name, items, ids) => {
    expect(sortItems(items, NOW).map((i) => i.id)).toEqual(ids);
  });

  it.each([
    ['nothing deferred', [task('a')], null],
    ['the earliest deferral, 50 ms late', [task('a', { deferredUntil: at(60_000) }), task('b', { deferredUntil: at(30_000) })], 30_050],
    ['at most the longest timer', [task('a', { deferredUntil: at(10 * MAX_TIMER_DELAY) })], MAX_TIMER_DELAY],
  ])('re-sorts when a deferral ends: %s', (_name, items, delay) => {
    expect(resortDelay(items, NOW)).toBe(delay);
  });

  it('a task deferred one minute returns in place once its timer fires', () => {
    const items = [task('a', { itemIndex: 0, deferredUntil: at(60_000) }), task('b', { itemIndex: 1 })];
    const delay = resortDelay(items, NOW)!;
    expect(sortItems(items, NOW + delay - 100).map((i) => i.id)).toEqual(['b', 'a']);
    expect(sortItems(items, NOW + delay).map((i) => i.id)).toEqual(['a', 'b']);
  });

  it('groups the unnamed "Tasks" first, then sections by index, unknown sections into "Tasks"', () => {
    const sections = [
      { id: 'tdls_b', title: 'Later', sectionIndex: 1 },
      { id: 'tdls_a', title: 'Soon', sectionIndex: 0 },
    ];
    const items = [task('x', { sectionId: 'tdls_b' }), task('y', { sectionId: 'tdls_gone' }), task('z', { sectionId: 'tdls_a' })];
    expect(groupItems(sections, items, NOW).map((g) => [g.title, g.items.map((i) => i.id)])).toEqual([
      ['Tasks', ['y']],
      ['Soon', ['z']],
      ['Later', ['x']],
    ]);
  });
});

describe('status filter', () => {
  const items = [task('a'), task('b', { completed: true, status: 'completed' }), task('c')];
  it.each([
    ['open', ['a', 'c']],
    ['completed', ['b']],
    ['all', ['a', 'b', 'c']],
  ] as const)('%s', (filter, ids) => {
    expect(filterItems(items, filter).map((i) => i.id)).toEqual(ids);
  });
  it('labels each choice with its count, and "Completed" allows no changes', () => {
    expect(filterOptions(items).map((o) => o.label)).toEqual(['Open 2', 'Completed 1', 'All 3']);
    expect([filterAllowsChanges('open'), filterAllowsChanges('completed'), filterAllowsChanges('all')]).toEqual([true, false, true]);
  });
});
