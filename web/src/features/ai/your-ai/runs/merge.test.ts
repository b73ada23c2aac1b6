// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { leavesGap, liveRunIds, mergeEvents, mergeQuestions, mergeRuns, putRun } from './merge.ts';
import { NOW, ago, event, question, run } from './fixtures.testkit.ts';

const ids = (runs: { id: string }[]) => runs.map((r) => r.id);

describe('runs from a load', () => {
  it.each([
    {
      name: 'the later copy of a run wins, whichever side it is on',
      held: [run('aprun_1', { updatedAt: ago(1_000), goal: 'held' }), run('aprun_2', { updatedAt: ago(9_000), goal: 'held' })],
      answer: [run('aprun_1', { updatedAt: ago(5_000), goal: 'answer' }), run('aprun_2', { updatedAt: ago(2_000), goal: 'answer' })],
      goals: { aprun_1: 'held', aprun_2: 'answer' },
    },
    {
      name: 'runs missing from the answer stay only when recent (120 s) or kept',
      held: [run('aprun_recent', { updatedAt: ago(120_000) }), run('aprun_old', { updatedAt: ago(121_000) }), run('aprun_kept', { updatedAt: ago(3_600_000) })],
      answer: [],
      goals: { aprun_recent: 'Goal of aprun_recent', aprun_kept: 'Goal of aprun_kept' },
    },
  ])('$name', ({ held, answer, goals }) => {
    const merged = mergeRuns(held, answer, { now: NOW, keep: (id) => id === 'aprun_kept' });
    expect(Object.fromEntries(merged.map((r) => [r.id, r.goal]))).toEqual(goals);
  });

  it('sorts newest created first, also when two copies of one run came in one answer', () => {
    const merged = mergeRuns(
      [],
      [run('aprun_a', { createdAt: ago(3_000) }), run('aprun_b', { createdAt: ago(1_000) }), run('aprun_a', { createdAt: ago(3_000), updatedAt: ago(0), goal: 'newer' })],
      { now: NOW, keep: () => false },
    );
    expect(ids(merged)).toEqual(['aprun_b', 'aprun_a']);
    expect(merged[1].goal).toBe('newer');
  });

  it('an action answer older than the held copy does not replace it', () => {
    const held = [run('aprun_1', { status: 'COMPLETED', updatedAt: ago(0) })];
    expect(putRun(held, run('aprun_1', { status: 'RUNNING', updatedAt: ago(5_000) }))[0].status).toBe('COMPLETED');
    expect(ids(putRun(held, run('aprun_2', { createdAt: ago(0) })))).toEqual(['aprun_2', 'aprun_1']);
  });
});

describe('live runs', () => {
  const runs = ['QUEUED', 'CLAIMED', 'COMPLETED', 'RUNNING', 'WAITING', 'RUNNING', 'RUNNING', 'FAILED'].map((status, i) => run('aprun_' + i, { status }));

  it.each([
    { name: 'the first five active runs', focused: null, followed: [], live: ['aprun_0', 'aprun_1', 'aprun_3', 'aprun_4', 'aprun_5'] },
    { name: 'plus the focused and followed pane runs, once each', focused: 'aprun_7', followed: ['aprun_2', 'aprun_7', 'aprun_0'], live: ['aprun_0', 'aprun_1', 'aprun_3', 'aprun_4', 'aprun_5', 'aprun_7', 'aprun_2'] },
    { name: 'but never a followed id that is no pane run', focused: 'ws_9', followed: ['recorded_1'], live: ['aprun_0', 'aprun_1', 'aprun_3', 'aprun_4', 'aprun_5'] },
  ])('$name', ({ focused, followed, live }) => {
    expect(liveRunIds(runs, focused, followed)).toEqual(live);
  });
});

describe('events', () => {
  it('merge by sequence number, a later copy replacing an earlier, ascending', () => {
    const merged = mergeEvents([event(1), event(3), event(2)], [event(3, { text: 'again' }), event(4)]);
    expect(merged.map((e) => [e.seq, e.text])).toEqual([[1, 'step 1'], [2, 'step 2'], [3, 'again'], [4, 'step 4']]);
  });

  it.each([
    { held: [], incoming: [event(1)], gap: false },
    { held: [], incoming: [event(2)], gap: true },
    { held: [event(1), event(4)], incoming: [event(5), event(6)], gap: false },
    { held: [event(1), event(4)], incoming: [event(7), event(6)], gap: true },
    { held: [event(4)], incoming: [event(2)], gap: false },
    { held: [event(4)], incoming: [], gap: false },
  ])('after $held.length held, new $incoming.length leave a gap: $gap', ({ held, incoming, gap }) => {
    expect(leavesGap(held, incoming)).toBe(gap);
  });
});

describe('question statuses never go down', () => {
  it.each([
    ['OPEN', 'ANSWERED', 'ANSWERED'],
    ['ANSWERED', 'OPEN', 'ANSWERED'],
    ['DELIVERED', 'ANSWERED', 'DELIVERED'],
    ['DELIVERED', 'WITHDRAWN', 'WITHDRAWN'],
    ['WITHDRAWN', 'OPEN', 'WITHDRAWN'],
    ['ANSWERED', 'DELIVERED', 'DELIVERED'],
  ])('held %s, incoming %s → %s', (held, incoming, kept) => {
    expect(mergeQuestions([question('q1', { status: held })], [question('q1', { status: incoming })])[0].status).toBe(kept);
  });

  it('adds new questions beside the held ones', () => {
    expect(mergeQuestions([question('q1')], [question('q2')]).map((q) => q.id)).toEqual(['q1', 'q2']);
  });
});
