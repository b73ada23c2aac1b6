// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import {
  animates,
  fileInbox,
  judgeAnswer,
  ORGANIZE_PROGRESS,
  resultText,
  sortInbox,
  undoFiling,
  type Clock,
  type FileDeps,
  type Organization,
  type OrganizeGroup,
  type SortResult,
} from './organize.ts';

const GROUPS: OrganizeGroup[] = [
  { key: 'launch', name: 'Launch', rule: null, existingGroupId: 'wg_launch' },
  { key: 'press', name: 'Press', rule: null, existingGroupId: null },
];
const ids = (n: number, from = 0) => Array.from({ length: n }, (_, i) => `item_${from + i}`);
const answer = (batch: string[], groups = GROUPS, skip = 0): Organization => ({
  groups,
  placements: batch.slice(skip).map((id, i) => ({ kind: 'THREAD', id, title: id, groupKey: groups[i % groups.length]!.key })),
  inboxCount: batch.length,
  truncated: false,
  proposeFailed: false,
  unanswered: [],
  sortIds: [],
});

afterEach(() => ORGANIZE_PROGRESS.set('t', null));

describe('judging a sort answer', () => {
  it.each([
    ['every item placed', answer(ids(3)), 0],
    ['one left out', answer(ids(3), GROUPS, 1), 1],
    ['fewer groups than were sent', answer(ids(3), GROUPS.slice(0, 1)), 3],
    ['a failed request', null, 3],
  ])('%s leaves %s unanswered', (_name, reply, unanswered) => {
    expect(judgeAnswer(ids(3), GROUPS, reply).unanswered).toHaveLength(unanswered);
  });

  it('ignores placements into groups or of items it was not asked about', () => {
    const reply = answer(ids(2));
    reply.placements.push({ kind: 'FILE', id: 'other', title: 'x', groupKey: 'launch' }, { kind: 'FILE', id: 'item_0', title: 'x', groupKey: 'nope' });
    reply.placements[1]!.groupKey = 'nope';
    expect(judgeAnswer(ids(2), GROUPS, reply)).toMatchObject({ unanswered: ['item_1'] });
  });
});

describe('sorting the Inbox', () => {
  const run = async (count: number, replies: ((batch: string[]) => Organization | Error)[]) => {
    ORGANIZE_PROGRESS.set('t', { phase: 'sorting', done: 0, total: count, stopping: false });
    const asked: number[] = [];
    const result = await sortInbox('t', ids(count), GROUPS, async (batch) => {
      const reply = (replies[asked.length] ?? ((b: string[]) => answer(b)))(batch);
      asked.push(batch.length);
      if (reply instanceof Error) throw reply;
      return reply;
    });
    return { asked, result };
  };

  it.each([
    ['95 items go in batches of 40, 40 and 15', 95, [], [40, 40, 15], 0],
    ['a batch answered with fewer groups is asked once more', 10, [(b: string[]) => answer(b, GROUPS.slice(0, 1))], [10, 10], 0],
    ['a failed batch is asked once more', 10, [() => new Error('offline')], [10, 10], 0],
    ['the better of two partial answers is kept', 10, [(b: string[]) => answer(b, GROUPS, 2), (b: string[]) => answer(b, GROUPS, 5)], [10, 10], 2],
    ['two failures leave the whole batch unanswered', 10, [() => new Error('x'), () => new Error('x')], [10, 10], 10],
  ])('%s', async (_name, count, replies, asked, unanswered) => {
    const out = await run(count, replies);
    expect(out.asked).toEqual(asked);
    expect(out.result.unanswered).toHaveLength(unanswered);
    expect(out.result.placements).toHaveLength(count - unanswered);
    expect(ORGANIZE_PROGRESS.get('t')?.done).toBe(count);
  });

  it('asks nothing more once stopped, and counts the rest unanswered', async () => {
    ORGANIZE_PROGRESS.set('t', { phase: 'sorting', done: 0, total: 95, stopping: false });
    let asked = 0;
    const result = await sortInbox('t', ids(95), GROUPS, async (batch) => {
      asked += 1;
      ORGANIZE_PROGRESS.stop('t');
      return answer(batch);
    });
    expect(asked).toBe(1);
    expect(result).toMatchObject({ stopped: true });
    expect(result.unanswered).toHaveLength(55);
  });
});

class FakeClock implements Clock {
  at = 0;
  slept: number[] = [];
  now = () => this.at;
  sleep = async (ms: number) => {
    this.slept.push(ms);
    this.at += ms;
  };
}

function fileDeps(overrides: Partial<FileDeps> = {}) {
  const clock = new FakeClock();
  const calls = { moves: [] as [string, number][], transitions: 0, created: [] as string[] };
  const deps: FileDeps = {
    clock,
    boardGroupIds: async () => new Set(['wg_launch', ...calls.created.map((n) => 'wg_' + n)]),
    createGroup: async (name) => {
      calls.created.push(name);
      return 'wg_' + name;
    },
    move: async (to, items) => {
      calls.moves.push([to, items.length]);
      return { moved: items, skipped: 0 };
    },
    reducedMotion: false,
    transition: async (update) => {
      calls.transitions += 1;
      await update();
    },
    reveal: () => false,
    ...overrides,
  };
  return { deps, calls, clock };
}

const sorted = (count: number): SortResult => ({ placements: answer(ids(count)).placements, unanswered: [], stopped: false });

describe('filing the placements', () => {
  it.each([
    [60, false, 2],
    [61, false, 0],
    [10, true, 0],
  ])('%s placements with reduced motion %s run %s view transitions', async (count, reducedMotion, transitions) => {
    const { deps, calls } = fileDeps({ reducedMotion });
    ORGANIZE_PROGRESS.set('t', { phase: 'sorting', done: 0, total: count, stopping: false });
    const result = await fileInbox('t', GROUPS, sorted(count), deps);
    expect(calls.transitions).toBe(transitions);
    expect(calls.moves).toEqual([
      ['wg_launch', Math.ceil(count / 2)],
      ['wg_Press', Math.floor(count / 2)],
    ]);
    expect(result).toMatchObject({ groupsUsed: 2, createdGroupIds: ['wg_Press'] });
    expect(animates(count, reducedMotion)).toBe(transitions > 0);
  });

  it('waits for a new group up to 5,000 ms, polling every 100 ms, then files into it anyway', async () => {
    const { deps, clock } = fileDeps({ boardGroupIds: async () => new Set(['wg_launch']), reducedMotion: true });
    await fileInbox('t', GROUPS, sorted(4), deps);
    expect(clock.slept).toHaveLength(50);
    expect(new Set(clock.slept)).toEqual(new Set([100]));
  });

  it('scrolls to the target, settles 280 ms, and leaves 120 ms between animated moves', async () => {
    const { deps, clock } = fileDeps({ reveal: (id) => id === 'wg_Press' });
    await fileInbox('t', GROUPS, sorted(4), deps);
    expect(clock.slept).toEqual([120, 280]);
  });

  it('counts skipped, failed and unmade groups in the toast', async () => {
    const { deps } = fileDeps({
      reducedMotion: true,
      createGroup: async () => Promise.reject(new Error('no')),
      move: async (_to, items) => ({ moved: items.slice(2), skipped: 1 }),
    });
    const result = await fileInbox('t', GROUPS, { ...sorted(6), unanswered: ['a', 'b'] }, deps);
    expect(result.makeFailures).toEqual(['Press']);
    expect(resultText(result)).toBe('Moved 1 item into 1 group · 2 left in Inbox · 1 already moved by someone else · 4 couldn’t move');
  });

  it.each([
    [{ moved: [], groupsUsed: 0, leftInInbox: 0, alreadyMoved: 0, failed: 0 }, 'Nothing moved'],
    [{ moved: [{}, {}], groupsUsed: 2, leftInInbox: 1, alreadyMoved: 0, failed: 0 }, 'Moved 2 items into 2 groups · 1 left in Inbox'],
  ])('the toast for %j reads %s', (result, text) => {
    expect(resultText(result as never)).toBe(text);
  });
});

describe('undo', () => {
  it('moves 13 items back in three requests and keeps a group that got work', async () => {
    const chunks: number[] = [];
    const result = await undoFiling(
      ids(13).map((id) => ({ kind: 'THREAD' as const, id })),
      ['wg_a', 'wg_b'],
      { moveToInbox: async (items) => void chunks.push(items.length), deleteIfEmpty: async (id) => id === 'wg_a' },
    );
    expect(chunks).toEqual([6, 6, 1]);
    expect(result).toEqual({ failedItems: 0, keptGroups: 1 });
  });
});
