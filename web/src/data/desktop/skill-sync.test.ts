// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { systemClock } from './clock.ts';
import { startSkillSync } from './skill-sync.ts';

describe('skill sync schedule', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  function start(options: { online?: () => boolean; run?: () => Promise<unknown> } = {}) {
    const runs: [string, string][] = [];
    const target = new EventTarget() as unknown as Window;
    const stop = startSkillSync({
      workspace: 'alpha',
      apiUrl: 'https://tarvels.app',
      clock: systemClock,
      target,
      isOnline: options.online ?? (() => true),
      run: (w, a) => {
        runs.push([w, a]);
        return options.run?.() ?? Promise.resolve();
      },
    });
    return { runs, target, stop };
  }

  it('runs at once, not again on a focus within 60 seconds, again on a later focus and on coming online', async () => {
    const { runs, target, stop } = start();
    expect(runs).toEqual([['alpha', 'https://tarvels.app']]);
    await vi.advanceTimersByTimeAsync(59_000);
    target.dispatchEvent(new Event('focus'));
    expect(runs).toHaveLength(1);
    target.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(runs).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(60_000);
    target.dispatchEvent(new Event('focus'));
    expect(runs).toHaveLength(3);
    stop();
    target.dispatchEvent(new Event('online'));
    expect(runs).toHaveLength(3);
  });

  it('runs every 300 seconds', async () => {
    const { runs, stop } = start();
    await vi.advanceTimersByTimeAsync(900_000);
    expect(runs).toHaveLength(4);
    stop();
  });

  it('never runs offline nor while a run is in progress, and logs a failure', async () => {
    let online = false;
    let finish!: (v?: unknown) => void;
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { runs, target, stop } = start({ online: () => online, run: () => new Promise((_r, reject) => (finish = reject)) });
    expect(runs).toHaveLength(0);
    online = true;
    target.dispatchEvent(new Event('online'));
    target.dispatchEvent(new Event('online'));
    expect(runs).toHaveLength(1);
    finish(new Error('no program'));
    await vi.advanceTimersByTimeAsync(0);
    expect(warn).toHaveBeenCalledWith('Automatic Tarvels Skill sync failed; will retry.');
    target.dispatchEvent(new Event('online'));
    expect(runs).toHaveLength(2);
    stop();
  });
});
