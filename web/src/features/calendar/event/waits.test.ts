import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PeopleQueue } from './people-queue.ts';
import { RefetchWait } from './refetch.ts';

describe('RefetchWait', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it.each([
    ['one request fires after 300 ms', [0], 300, 1],
    ['not before', [0], 299, 0],
    ['a burst fires once, 300 ms after the last', [0, 100, 250], 549, 0],
    ['a burst fires once at the end', [0, 100, 250], 550, 1],
  ])('%s', (_n, at, until, fired) => {
    let count = 0;
    const wait = new RefetchWait(() => (count += 1));
    let now = 0;
    for (const t of at) {
      vi.advanceTimersByTime(t - now);
      now = t;
      wait.request();
    }
    vi.advanceTimersByTime(until - now);
    expect(count).toBe(fired);
  });

  it('a cancelled wait never fires', () => {
    let count = 0;
    const wait = new RefetchWait(() => (count += 1));
    wait.request();
    wait.cancel();
    vi.advanceTimersByTime(1000);
    expect([count, wait.pending]).toEqual([0, false]);
  });
});

describe('PeopleQueue', () => {
  it('runs changes of every lane one after another, counts each lane, and goes on after a failure', async () => {
    const queue = new PeopleQueue();
    const log: string[] = [];
    let release!: () => void;
    const first = queue.run('attendees', () => new Promise<void>((r) => (release = r)).then(() => void log.push('attendees')));
    const second = queue.run('settings', async () => {
      log.push('settings');
      throw new Error('refused');
    });
    const third = queue.run('external-attendees', async () => void log.push('guests'));
    expect([queue.count('attendees'), queue.count('settings'), queue.count('external-attendees'), queue.busy]).toEqual([1, 1, 1, true]);
    await Promise.resolve();
    expect(log).toEqual([]);
    release();
    await first;
    await expect(second).rejects.toThrow('refused');
    await third;
    expect(log).toEqual(['attendees', 'settings', 'guests']);
    await Promise.resolve();
    expect(queue.busy).toBe(false);
  });
});
