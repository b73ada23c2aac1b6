import { beforeEach, describe, expect, it } from 'vitest';
import { allActivityLabel, newSessionCount, nextSeen, readSeen, seenKey, updateSeen, type SeenRecord } from './new-sessions.ts';

const record = (seen: string[], running: string[], finished: string[]): SeenRecord => ({ seen, running, finished });

describe('the seen record', () => {
  it.each([
    { name: 'a new running session counts until seen', before: record([], [], []), running: ['a'], open: false, after: record([], ['a'], []), count: 1 },
    { name: 'the activity page sees every running one and forgets finished ones', before: record([], ['a'], ['x']), running: ['a', 'b'], open: true, after: record(['a', 'b'], ['a', 'b'], []), count: 0 },
    { name: 'a seen session that stops joins finished and counts again', before: record(['a', 'b'], ['a', 'b'], []), running: ['b'], open: false, after: record(['b'], ['b'], ['a']), count: 1 },
    { name: 'a finished one that runs again leaves finished', before: record([], ['b'], ['a']), running: ['a', 'b'], open: false, after: record([], ['a', 'b'], []), count: 2 },
    { name: 'stopping twice keeps it once, at the end', before: record([], ['a'], ['a', 'c']), running: [], open: false, after: record([], [], ['c', 'a']), count: 2 },
  ])('$name', ({ before, running, open, after, count }) => {
    const next = nextSeen(before, running, open);
    expect(next).toEqual(after);
    expect(newSessionCount(next, running, open)).toBe(count);
  });

  it('keeps the last 50 finished sessions', () => {
    const many = Array.from({ length: 50 }, (_, i) => 'f' + i);
    const next = nextSeen(record([], ['new'], many), [], false);
    expect(next.finished).toHaveLength(50);
    expect(next.finished[0]).toBe('f1');
    expect(next.finished.at(-1)).toBe('new');
  });

  it.each([
    [0, 'All activity'],
    [1, 'All activity, 1 new AI session'],
    [3, 'All activity, 3 new AI sessions'],
  ])('%i new reads "%s"', (n, label) => {
    expect(allActivityLabel(n)).toBe(label);
  });
});

describe('stored', () => {
  beforeEach(() => localStorage.clear());

  it.each([
    { name: 'the current key', items: { 'tarvels:activity-seen:v2:t1': '{"seen":["a"],"running":["a"],"finished":["b"]}' }, read: record(['a'], ['a'], ['b']) },
    { name: 'the older key when the current one is absent', items: { 'tarvels:activity-seen-sessions:t1': '{"seen":["a","b"]}' }, read: record(['a', 'b'], [], []) },
    { name: 'the current key wins over the older', items: { 'tarvels:activity-seen:v2:t1': '{"seen":[],"running":[],"finished":[]}', 'tarvels:activity-seen-sessions:t1': '{"seen":["a"]}' }, read: record([], [], []) },
    { name: 'broken text as an empty record', items: { 'tarvels:activity-seen:v2:t1': '{"seen":' }, read: record([], [], []) },
    { name: 'entries that are not ids are dropped', items: { 'tarvels:activity-seen:v2:t1': '{"seen":["a",3,null],"running":"a"}' }, read: record(['a'], [], []) },
  ])('reads $name', ({ items, read }) => {
    for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
    expect(readSeen(localStorage, 't1')).toEqual(read);
  });

  it('writes the moved-on record and answers the count', () => {
    expect(updateSeen(localStorage, 't1', ['a'], false)).toBe(1);
    expect(updateSeen(localStorage, 't1', ['a'], true)).toBe(0);
    expect(updateSeen(localStorage, 't1', [], false)).toBe(1);
    expect(JSON.parse(localStorage.getItem(seenKey('t1'))!)).toEqual({ seen: [], running: [], finished: ['a'] });
  });
});
