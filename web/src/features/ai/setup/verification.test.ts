// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CheckRun } from './verification.ts';
import type { CheckAnswer } from './setup-rules.ts';

const MINUTE = 60_000;

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function run(answers: (CheckAnswer | null | Error)[]) {
  const states: string[] = [];
  let polls = 0;
  let answered = 0;
  const check = new CheckRun({
    poll: () => {
      const next = answers[Math.min(polls++, answers.length - 1)];
      return next instanceof Error ? Promise.reject(next) : Promise.resolve(next);
    },
    judge: (a) => (a.tool === 'codex' ? 'connected' : 'mismatch'),
    onState: (s) => states.push(s),
    onAnswered: () => answered++,
  });
  return { check, states, polls: () => polls, answered: () => answered };
}

const settle = () => vi.advanceTimersByTimeAsync(0);

describe('a verification check', () => {
  it.each([
    ['the intended tool', { tool: 'codex', sessionId: null }, 'connected'],
    ['another tool', { tool: 'claude_ai', sessionId: null }, 'mismatch'],
  ])('an answer from %s ends it %s and tells the connections changed', async (_, answer, state) => {
    const t = run([null, answer]);
    t.check.start({ visible: true, online: true });
    await settle();
    expect(t.states).toEqual([]);
    t.check.signal();
    await settle();
    expect([t.states, t.answered()]).toEqual([[state], 1]);
  });

  it('times out after ten visible minutes, and hidden or offline time does not count', async () => {
    const t = run([null]);
    t.check.start({ visible: true, online: true });
    await vi.advanceTimersByTimeAsync(4 * MINUTE);
    t.check.setConditions({ visible: false });
    await vi.advanceTimersByTimeAsync(5 * MINUTE);
    t.check.setConditions({ visible: true });
    t.check.setConditions({ online: false });
    await vi.advanceTimersByTimeAsync(30 * MINUTE);
    t.check.setConditions({ online: true });
    await vi.advanceTimersByTimeAsync(6 * MINUTE - 1);
    expect(t.states).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(t.states).toEqual(['timeout']);
  });

  it('polls at the start and when the page comes back, never while hidden', async () => {
    const t = run([null]);
    t.check.start({ visible: false, online: true });
    t.check.signal();
    await settle();
    expect(t.polls()).toBe(0);
    t.check.setConditions({ visible: true });
    await settle();
    expect(t.polls()).toBe(1);
  });

  it('is unavailable after three failures in a row, of polls or the subscription; a success starts the count again', async () => {
    const failure = new Error('network');
    const t = run([failure, failure, null, failure, failure, failure]);
    t.check.start({ visible: true, online: true });
    await settle();
    t.check.signal();
    await settle();
    t.check.signal();
    await settle();
    t.check.subscriptionFailed();
    t.check.signal();
    await settle();
    expect(t.states).toEqual([]);
    t.check.signal();
    await settle();
    expect(t.states).toEqual(['unavailable']);
  });

  it('runs one poll at a time and ignores an answer after it was disposed', async () => {
    let release: (a: CheckAnswer | null) => void = () => {};
    let polls = 0;
    const states: string[] = [];
    const check = new CheckRun({
      poll: () => (polls++, new Promise((resolve) => (release = resolve))),
      judge: () => 'connected',
      onState: (s) => states.push(s),
      onAnswered: () => {},
    });
    check.start({ visible: true, online: true });
    check.signal();
    expect(polls).toBe(1);
    check.dispose();
    release({ tool: 'codex', sessionId: null });
    await settle();
    expect(states).toEqual([]);
  });
});
