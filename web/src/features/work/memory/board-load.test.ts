// @vitest-environment node
import { beforeEach, describe, expect, it } from 'vitest';
import { BoardLoader, FILTER_EXPIRED_TEXT, forgetBoards, lastBoard, LOAD_ERROR_TEXT, type BoardReads } from './board-load.ts';
import { board, group, itemRow } from './fixtures.testkit.ts';

type Call = [string, Record<string, unknown>];

function fakeReads(script: { read?: () => Error | null; group?: () => Error | null } = {}) {
  const calls: Call[] = [];
  let opens = 0;
  let gate: Promise<void> = Promise.resolve();
  const reads: BoardReads = {
    open: async (input) => {
      calls.push(['open', input]);
      await gate;
      opens += 1;
      return board('s' + opens, [group(null, [itemRow('a')], 0, true)]);
    },
    read: async (input) => {
      calls.push(['read', input]);
      await gate;
      const error = script.read?.();
      if (error) throw error;
      return board(input.snapshotToken, [group(null, [itemRow('a')], 0, true)]);
    },
    group: async (input) => {
      calls.push(['group', input]);
      const error = script.group?.();
      if (error) throw error;
      return { ...group(null, []), typeFilter: input.typeKey };
    },
    section: async (input) => {
      calls.push(['section', input]);
      return { rows: Array.from({ length: input.first }, (_, i) => itemRow('more' + i)), hasNextPage: true, endCursor: 'c' };
    },
  };
  return { reads, calls, hold: (p: Promise<void>) => (gate = p) };
}

let requestIds = 0;
const loader = (reads: BoardReads) => new BoardLoader('t', reads, () => 'req_' + ++requestIds);

beforeEach(() => {
  forgetBoards();
  requestIds = 0;
});

describe('loading the board', () => {
  it('asks for the selected item in every load, the opening one included', async () => {
    let expired = false;
    const { reads, calls } = fakeReads({ read: () => (expired ? new Error('Snapshot expired') : null) });
    const l = loader(reads);
    l.select('th_open');
    await l.refresh();
    l.select(null);
    await l.refresh();
    l.select('th_next');
    expired = true;
    await l.refresh();
    expect(calls.map(([name, input]) => [name, input.selectedItemId])).toEqual([
      ['open', 'th_open'],
      ['read', null],
      ['read', 'th_next'],
      ['open', 'th_next'],
    ]);
  });

  it('opens a view first, then reads under its token, reopening once it expired', async () => {
    let expired = false;
    const { reads, calls } = fakeReads({ read: () => (expired ? new Error('Snapshot expired') : null) });
    const l = loader(reads);
    await l.refresh();
    await l.refresh();
    expired = true;
    await l.refresh();
    expect(calls.map(([name, input]) => [name, input.requestId ?? input.snapshotToken])).toEqual([
      ['open', 'req_1'],
      ['read', 's1'],
      ['read', 's1'],
      ['open', 'req_2'],
    ]);
    expect(l.snapshot().board?.snapshotToken).toBe('s2');
  });

  it('runs one refresh at a time and queues exactly one more', async () => {
    const { reads, calls, hold } = fakeReads();
    const l = loader(reads);
    let release!: () => void;
    hold(new Promise((resolve) => (release = resolve)));
    const asked = [l.refresh(), l.refresh(), l.refresh(), l.refresh()];
    release();
    await Promise.all(asked);
    expect(calls.map(([name]) => name)).toEqual(['open', 'read']);
  });

  it('keeps the last board of the tarvel for the next loader', async () => {
    const { reads } = fakeReads();
    await loader(reads).refresh();
    expect(lastBoard('t')?.snapshotToken).toBe('s1');
    expect(loader(reads).snapshot().board?.snapshotToken).toBe('s1');
  });

  it('reports a failed load', async () => {
    const { reads } = fakeReads({ read: () => new Error('offline') });
    const l = loader(reads);
    await l.refresh();
    await l.refresh();
    expect(l.snapshot().error).toBe(LOAD_ERROR_TEXT);
  });
});

describe('filters and more rows', () => {
  it('reloads only the filtered group, and replays the filter with the next read', async () => {
    const { reads, calls } = fakeReads();
    const l = loader(reads);
    await l.refresh();
    await l.setFilter(null, 'file');
    await l.refresh();
    expect(calls.slice(1).map(([name, input]) => [name, input.typeKey ?? input.filters])).toEqual([
      ['group', 'file'],
      ['read', [{ workGroupId: null, typeKey: 'file' }]],
    ]);
  });

  it('shows the expired text and refreshes the whole board once under a fresh view', async () => {
    const { reads, calls } = fakeReads({ group: () => new Error('snapshot expired') });
    const l = loader(reads);
    await l.refresh();
    await l.setFilter(null, 'file');
    expect(calls.map(([name]) => name)).toEqual(['open', 'group', 'open']);
    expect(l.snapshot().filterErrors.get('inbox')).toBe(FILTER_EXPIRED_TEXT);
  });

  it('loads 30 more rows and replays them after a refresh in pages of at most 100', async () => {
    const { reads, calls } = fakeReads();
    const l = loader(reads);
    await l.refresh();
    for (let i = 0; i < 4; i++) await l.loadMore(null, 'new', 'thread');
    expect(l.snapshot().board?.groups[0]?.sections[0]?.rows).toHaveLength(121);
    calls.length = 0;
    await l.refresh();
    expect(calls.map(([name, input]) => [name, input.first ?? input.perGroupFirst])).toEqual([
      ['read', 20],
      ['section', 100],
      ['section', 20],
    ]);
  });
});
