// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { attentionTimeOf, comparePriority, flatListLimit, limitRows, mergeAttentionItems, priorityOrder, reduceNavigationRows, type PriorityKey } from './order.ts';

type Row = Parameters<typeof reduceNavigationRows>[0][number] & { tag: string };

const row = (tag: string, over: Partial<Row> = {}): Row => ({
  tag,
  kind: 'thread',
  targetId: 'm1',
  rowVersion: 1,
  sourceFreshnessAt: '2025-03-01T10:00:00Z',
  deletedAt: null,
  metadata: {},
  ...over,
});

describe('reducing navigation rows', () => {
  it.each([
    ['the higher version wins, whatever its freshness', [row('a', { rowVersion: 2, sourceFreshnessAt: '2025-01-01T00:00:00Z' }), row('b')], ['a']],
    ['equal versions: the later freshness wins', [row('a', { sourceFreshnessAt: '2025-03-02T00:00:00Z' }), row('b')], ['a']],
    ['equal versions and freshness: the later-listed copy wins', [row('a'), row('b')], ['b']],
    ['kinds are separate targets', [row('a'), row('b', { kind: 'tarvel' })], ['a', 'b']],
    ['a newer tombstone hides an older live copy', [row('a'), row('b', { rowVersion: 2, deletedAt: '2025-03-02T00:00:00Z' })], []],
    ['an older tombstone loses to a newer live copy', [row('a', { deletedAt: '2025-03-02T00:00:00Z' }), row('b', { rowVersion: 2 })], ['b']],
    ['hidden rows are dropped', [row('a', { metadata: { hidden: true } })], []],
    ['archived rows are dropped', [row('a', { metadata: { archivedAt: '2025-03-01T00:00:00Z' } }), row('b', { targetId: 'm2', metadata: { isArchived: true } })], []],
    ['inaccessible rows are dropped', [row('a', { metadata: { viewerCanAccess: false } }), row('b', { targetId: 'm2', metadata: { inaccessible: true } })], []],
    ['a false flag keeps the row', [row('a', { metadata: { hidden: false, isArchived: false, viewerCanAccess: true } })], ['a']],
  ])('%s', (_name, rows, expected) => {
    expect(reduceNavigationRows(rows).map((r) => r.tag)).toEqual(expected);
  });
});

describe('merging attention items', () => {
  const item = (id: string, lastOccurredAt: string, status: 'open' | 'resolved' = 'open', tag = id) => ({ id, lastOccurredAt, status, tag });

  it('keeps the newest occurrence of each id, newest first, ties by id in code-unit order', () => {
    const merged = mergeAttentionItems([
      item('b', '2025-03-01T10:00:00Z'),
      item('a', '2025-03-01T09:00:00Z', 'open', 'a-old'),
      item('a', '2025-03-01T11:00:00Z', 'open', 'a-new'),
      item('a', '2025-03-01T10:30:00Z', 'open', 'a-mid'),
      // "B" (0x42) comes before "b" (0x62) in code units, not in a locale order.
      item('B', '2025-03-01T10:00:00Z'),
    ]);
    expect(merged.map((i) => i.tag)).toEqual(['a-new', 'B', 'b']);
  });

  it('leaves out items that are no longer open', () => {
    expect(mergeAttentionItems([item('a', '2025-03-01T10:00:00Z', 'resolved')])).toEqual([]);
  });
});

describe('attention time', () => {
  it.each([
    ['the activity time when it is the latest', '2025-03-01T12:00:00Z', ['2025-03-01T11:00:00Z'], '2025-03-01T12:00:00Z'],
    ['an attention item newer than the activity', '2025-03-01T10:00:00Z', ['2025-03-01T11:00:00Z', '2025-03-01T09:00:00Z'], '2025-03-01T11:00:00Z'],
    ['no activity: the newest attention item', null, ['2025-03-01T09:00:00Z'], '2025-03-01T09:00:00Z'],
    ['neither: the rank time', null, [], '2025-02-01T00:00:00Z'],
    ['an unreadable activity time counts as none', 'soon', [], '2025-02-01T00:00:00Z'],
  ])('%s', (_name, meaningfulActivityAt, times, expected) => {
    expect(attentionTimeOf({ meaningfulActivityAt, attentionItems: times.map((t) => ({ lastOccurredAt: t })), rankAt: '2025-02-01T00:00:00Z' })).toBe(expected);
  });
});

describe('priority order', () => {
  const key = (targetId: string, rankAt: string, attentionAt: string | null = null): PriorityKey => ({
    targetId,
    rankAt,
    hasAttention: attentionAt !== null,
    attentionAt: attentionAt ?? rankAt,
  });

  it('puts attention first, then newest first, ties by target id descending', () => {
    const rows = [
      key('old', '2025-03-01T08:00:00Z'),
      key('new', '2025-03-01T12:00:00Z'),
      // Rank time is ignored for a row with attention: its attention time counts.
      key('att-old', '2025-03-01T23:00:00Z', '2025-03-01T07:00:00Z'),
      key('att-new', '2025-03-01T01:00:00Z', '2025-03-01T09:00:00Z'),
      key('tie-a', '2025-03-01T10:00:00Z'),
      key('tie-b', '2025-03-01T10:00:00Z'),
    ];
    expect(priorityOrder(rows).map((r) => r.targetId)).toEqual(['att-new', 'att-old', 'new', 'tie-b', 'tie-a', 'old']);
  });

  it('is a strict order: a row never stands before itself', () => {
    const a = key('x', '2025-03-01T10:00:00Z');
    expect(comparePriority(a, a)).toBe(0);
  });
});

describe('limits', () => {
  const rows = ['a', 'B!', 'c', 'd!', 'e', 'f!'];
  const keep = (r: string) => r.endsWith('!');

  it.each([
    [2, ['a', 'B!', 'd!', 'f!']],
    [0, ['B!', 'd!', 'f!']],
    [4, ['a', 'B!', 'c', 'd!', 'f!']],
    [10, rows],
  ])('limit %d shows the first rows plus every later unread or attention row', (limit, expected) => {
    expect(limitRows(rows, limit, keep)).toEqual(expected);
  });

  it.each([
    [undefined, 0, 30],
    [null, 2, 32],
    [50, 1, 51],
    [Number.NaN, 0, 30],
  ])('the flat list limit of a history limit %s with %d marked tarvels is %d', (limit, marked, expected) => {
    const tarvels = [
      ...Array.from({ length: marked }, (_, i) => ({ unread: i % 2 === 0, hasAttention: i % 2 === 1 })),
      { unread: false, hasAttention: false },
    ];
    expect(flatListLimit(limit, tarvels)).toBe(expected);
  });
});
