// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fakeClock } from './clock.testkit.ts';
import { createDaySummaryRequester, dayStateLabel, monthGrid, pollDelayMs, readDay, SUMMARY_FAILED, SUMMARY_SLOW, todayIn, weekStrip, writeDay, type DaySummaryAnswer, type SummaryState } from './day.ts';

describe('the day', () => {
  it("reads today in the tarvel's zone, else the viewer's", () => {
    const late = Date.parse('2026-12-16T23:30:00Z');
    expect(todayIn('Asia/Tokyo', late)).toBe('2026-12-17');
    expect(todayIn('America/Los_Angeles', late)).toBe('2026-12-16');
    expect(todayIn('Not/AZone', late)).toMatch(/^2026-12-1[67]$/);
  });

  it.each([
    [true, 'in_progress', 'in progress'],
    [true, 'scoping', 'started'],
    [true, 'blocked', 'blocked'],
    [true, 'DONE', 'completed'],
    [true, 'WAITING_FOR_INPUT', 'started'],
    [false, 'in_progress', 'ended'],
    [null, null, ''],
  ])('names a session open=%j in state %j as %j', (isOpen, status, label) => {
    expect(dayStateLabel(isOpen, status)).toBe(label);
  });

  it.each([
    ['2026-02-28', '2026-02-28'],
    ['2026-02-30', null],
    ['yesterday', null],
    [null, null],
  ])('reads day %j as %j', (value, expected) => {
    expect(readDay(value)).toBe(expected);
  });

  it('writes the day, leaves today out and closes the session', () => {
    expect(writeDay('?session=ws_1&scope=all', '2026-12-01', '2026-12-16')).toBe('?scope=all&day=2026-12-01');
    expect(writeDay('?day=2026-12-01', '2026-12-16', '2026-12-16')).toBe('');
  });

  it('spans a week and six weeks from the week the month begins in', () => {
    expect(weekStrip('2026-12-16')).toEqual(['2026-12-13', '2026-12-14', '2026-12-15', '2026-12-16', '2026-12-17', '2026-12-18', '2026-12-19']);
    const grid = monthGrid('2026-12-16');
    expect([grid.length, grid[0], grid[2], grid[41]]).toEqual([42, '2026-11-29', '2026-12-01', '2027-01-09']);
  });
});

describe('the day summary', () => {
  function setup(answers: { request: DaySummaryAnswer[]; poll: DaySummaryAnswer[] }) {
    const clock = fakeClock();
    const calls: string[] = [];
    const states: SummaryState[] = [];
    const next = (list: DaySummaryAnswer[]) => (list.length > 1 ? list.shift()! : list[0]);
    const requester = createDaySummaryRequester(
      {
        request: async (date, retry) => {
          calls.push(`request ${date} ${retry}`);
          return next(answers.request);
        },
        poll: async (date) => {
          calls.push(`poll ${date}`);
          const answer = next(answers.poll);
          if (answer.summaryStatus === 'THROW') throw new Error('down');
          return answer;
        },
      },
      (_date, state) => states.push(state),
      clock,
    );
    const settle = async (ms: number) => {
      for (let spent = 0; spent < ms; spent += 250) {
        await Promise.resolve();
        await Promise.resolve();
        clock.advance(250);
      }
      await Promise.resolve();
    };
    return { clock, calls, states, requester, settle };
  }

  it('waits about 43 s over 14 polls', () => {
    const waits = Array.from({ length: 14 }, (_, n) => pollDelayMs(n));
    expect(Math.round(waits.reduce((a, b) => a + b, 0))).toBe(42_829);
    expect(waits.slice(0, 2)).toEqual([750, 1013]);
  });

  it('polls a summary that stays queued 14 times, then reads it as slow', async () => {
    const { calls, states, requester, settle } = setup({ request: [{ summaryStatus: 'QUEUED' }], poll: [{ summaryStatus: 'QUEUED' }] });
    const done = requester.request('2026-12-16', 'NOT_REQUESTED');
    await settle(50_000);
    await done;
    expect(calls.filter((c) => c.startsWith('poll')).length).toBe(14);
    expect(states.at(-1)).toEqual({ status: 'FAILED', text: null, error: SUMMARY_SLOW });
  });

  it('retries after a failure, re-requests when a poll reads not requested, and stops when ready', async () => {
    const { calls, states, requester, settle } = setup({
      request: [{ summaryStatus: 'QUEUED' }],
      poll: [{ summaryStatus: 'NOT_REQUESTED' }, { summaryStatus: 'RUNNING' }, { summaryStatus: 'READY', summaryText: 'A good day' }],
    });
    const done = requester.request('2026-12-16', 'FAILED');
    void requester.request('2026-12-16', 'FAILED');
    await settle(10_000);
    await done;
    expect(calls).toEqual(['request 2026-12-16 true', 'poll 2026-12-16', 'request 2026-12-16 false', 'poll 2026-12-16', 'poll 2026-12-16']);
    expect(states.at(-1)).toEqual({ status: 'READY', text: 'A good day', error: null });
  });

  it('stops at once on not eligible and reads any error as could not be prepared', async () => {
    const a = setup({ request: [{ summaryStatus: 'NOT_ELIGIBLE' }], poll: [{ summaryStatus: 'QUEUED' }] });
    await a.requester.request('d', null);
    expect(a.calls).toEqual(['request d false']);
    const b = setup({ request: [{ summaryStatus: 'QUEUED' }], poll: [{ summaryStatus: 'THROW' }] });
    const done = b.requester.request('d', null);
    await b.settle(2_000);
    await done;
    expect(b.states.at(-1)).toEqual({ status: 'FAILED', text: null, error: SUMMARY_FAILED });
  });
});
