// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createDirectoryRefreshScheduler } from './directory-refresh.ts';

beforeEach(() => vi.useFakeTimers({ now: 1_000_000 }));
afterEach(() => vi.useRealTimers());

interface Call {
  reason: string;
  at: number;
  resolve(value: string): void;
  reject(error: Error): void;
}

function setup() {
  const calls: Call[] = [];
  const answers: [string, string][] = [];
  const failures: [unknown, string][] = [];
  const start = Date.now();
  const scheduler = createDirectoryRefreshScheduler<string>({
    fetch: (reason) =>
      new Promise<string>((resolve, reject) => {
        calls.push({ reason, at: Date.now() - start, resolve, reject });
      }),
    onAnswer: (answer, reason) => answers.push([answer, reason]),
    onFailure: (error, reason) => failures.push([error, reason]),
  });
  scheduler.setIdentity('acct:user');
  return { scheduler, calls, answers, failures };
}

describe('the directory refresh schedule', () => {
  it('waits until 2 s after the last start for a request 500 ms after a fetch', async () => {
    const { scheduler, calls } = setup();
    scheduler.request('initial');
    calls[0].resolve('a');
    await vi.advanceTimersByTimeAsync(500);
    scheduler.request('activity-sync-channel');
    await vi.advanceTimersByTimeAsync(1_499);
    expect(calls).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(calls.map((c) => [c.reason, c.at])).toEqual([
      ['initial', 0],
      ['activity-sync-channel', 2_000],
    ]);
  });

  it('folds requests during a fetch into one follow-up with the latest reason', async () => {
    const { scheduler, calls, answers } = setup();
    scheduler.request('initial');
    scheduler.request('member-tarvels-changed');
    scheduler.request('calendar-event-updated');
    scheduler.request('activity-sync-cta');
    await vi.advanceTimersByTimeAsync(3_000);
    calls[0].resolve('old');
    await vi.advanceTimersByTimeAsync(0);
    expect(calls.map((c) => c.reason)).toEqual(['initial', 'activity-sync-cta']);
    calls[1].resolve('new');
    await vi.advanceTimersByTimeAsync(10_000);
    expect(calls).toHaveLength(2);
    // The first answer was asked before the newer requests: dropped.
    expect(answers).toEqual([['new', 'activity-sync-cta']]);
  });

  it('runs one fetch at a time even when one outlasts the gap', async () => {
    const { scheduler, calls } = setup();
    scheduler.request('initial');
    await vi.advanceTimersByTimeAsync(2_500);
    scheduler.request('global-create-message');
    await vi.advanceTimersByTimeAsync(5_000);
    expect(calls).toHaveLength(1);
    calls[0].resolve('a');
    await vi.advanceTimersByTimeAsync(0);
    expect(calls.map((c) => [c.reason, c.at])).toEqual([
      ['initial', 0],
      ['global-create-message', 7_500],
    ]);
  });

  it('drops answers asked for another account and user', async () => {
    const { scheduler, calls, answers, failures } = setup();
    scheduler.request('initial');
    scheduler.setIdentity('acct:other');
    calls[0].resolve('for the old pair');
    await vi.advanceTimersByTimeAsync(0);
    expect(answers).toEqual([]);
    scheduler.request('initial');
    await vi.advanceTimersByTimeAsync(2_000);
    calls[1].reject(new Error('late'));
    await vi.advanceTimersByTimeAsync(0);
    expect(failures.map(([, reason]) => reason)).toEqual(['initial']);
  });

  it('reports a failure with its reason and keeps scheduling', async () => {
    const { scheduler, calls, answers, failures } = setup();
    scheduler.request('initial');
    const error = new Error('boom');
    calls[0].reject(error);
    await vi.advanceTimersByTimeAsync(0);
    expect(failures).toEqual([[error, 'initial']]);
    scheduler.request('tarvels-directory-retry');
    await vi.advanceTimersByTimeAsync(2_000);
    calls[1].resolve('ok');
    await vi.advanceTimersByTimeAsync(0);
    expect(answers).toEqual([['ok', 'tarvels-directory-retry']]);
  });

  it('starts nothing after it is disposed', async () => {
    const { scheduler, calls } = setup();
    scheduler.request('initial');
    calls[0].resolve('a');
    scheduler.request('activity-sync-channel');
    scheduler.dispose();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(calls).toHaveLength(1);
  });
});
