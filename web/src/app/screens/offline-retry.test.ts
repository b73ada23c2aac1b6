// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { startRetryLoop } from './offline-retry.ts';

describe('offline retry loop', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function loop() {
    const target = new EventTarget();
    let release: () => void = () => {};
    const retry = vi.fn(() => new Promise<void>((resolve) => (release = resolve)));
    const started = startRetryLoop(retry, { now: () => Date.now(), target });
    const finish = async () => {
      release();
      await vi.advanceTimersByTimeAsync(0);
    };
    return { retry, started, target, finish };
  }

  it('retries at once, then every 5 seconds', async () => {
    const { retry, finish, started } = loop();
    expect(retry).toHaveBeenCalledTimes(1);
    await finish();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(retry).toHaveBeenCalledTimes(2);
    await finish();
    started.stop();
    await vi.advanceTimersByTimeAsync(20_000);
    expect(retry).toHaveBeenCalledTimes(2);
  });

  it('"Try now" does nothing while a retry runs, and otherwise retries even within 5 seconds', async () => {
    const { retry, finish, started } = loop();
    started.now();
    expect(retry).toHaveBeenCalledTimes(1);
    await finish();
    await vi.advanceTimersByTimeAsync(1_000);
    started.now();
    expect(retry).toHaveBeenCalledTimes(2);
    await finish();
    started.stop();
  });

  it('the online event retries at once and resets the guard the timer keeps', async () => {
    const { retry, finish, started, target } = loop();
    await finish();
    await vi.advanceTimersByTimeAsync(3_000);
    target.dispatchEvent(new Event('online'));
    expect(retry).toHaveBeenCalledTimes(2);
    await finish();
    // The timer fires 2 s after that retry: too soon, skipped.
    await vi.advanceTimersByTimeAsync(2_000);
    expect(retry).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(5_000);
    expect(retry).toHaveBeenCalledTimes(3);
    await finish();
    started.stop();
  });
});
