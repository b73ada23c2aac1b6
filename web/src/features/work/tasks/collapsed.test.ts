// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { COLLAPSED_LISTS_KEY, movedList, readCollapsed, writeCollapsed } from './collapsed.ts';

const storage = (value: string | null) => {
  const kept = new Map<string, string>(value === null ? [] : [[COLLAPSED_LISTS_KEY, value]]);
  return { getItem: (k: string) => kept.get(k) ?? null, setItem: (k: string, v: string) => void kept.set(k, v), kept };
};

describe('collapsed lists', () => {
  it.each([
    ['nothing kept', null, []],
    ['a list of ids', '["tdl_a","tdl_b"]', ['tdl_a', 'tdl_b']],
    ['other values dropped', '["tdl_a",3,null]', ['tdl_a']],
    ['not JSON', '{oops', []],
    ['not a list', '{"tdl_a":true}', []],
  ])('%s', (_name, kept, ids) => expect([...readCollapsed(storage(kept))]).toEqual(ids));

  it('writes a JSON array of strings under its key', () => {
    const s = storage(null);
    writeCollapsed(s, new Set(['tdl_a']));
    expect(s.kept.get('tarvels-tasks-collapsed-lists')).toBe('["tdl_a"]');
  });

  it.each([
    [['a', 'b', 'c'], 'b', -1, ['b', 'a', 'c']],
    [['a', 'b', 'c'], 'b', 1, ['a', 'c', 'b']],
    [['a', 'b'], 'a', -1, null],
    [['a', 'b'], 'b', 1, null],
  ] as const)('moves %j %s by %d', (ids, id, by, expected) => expect(movedList(ids, id, by)).toEqual(expected));
});
