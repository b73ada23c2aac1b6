// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createFakeClock } from './testkit.ts';
import { createReconcileScheduler, installTriggers, type ReconcileReason, type TriggerSources } from './scheduler.ts';

const SETTINGS = { triggerDelayMaxMs: 5_000, suspicionIntervalMs: 60_000, suspicionJitterRatio: 0.2 };

function setup(random = 0.5) {
  const clock = createFakeClock(Date.parse('2026-12-01T12:00:00Z'), () => random);
  const runs: [ReconcileReason, number][] = [];
  const start = clock.now();
  const scheduler = createReconcileScheduler((reason) => runs.push([reason, clock.now() - start]), clock, SETTINGS);
  scheduler.start();
  return { clock, runs, scheduler };
}

describe('reconcile scheduler', () => {
  it.each<[string, ReconcileReason[], [ReconcileReason, number][]]>([
    ['a reconnect waits its random delay', ['reconnect'], [['reconnect', 2_500]]],
    ['an immediate trigger runs at once', ['focus'], [['focus', 0]]],
    ['a pending trigger absorbs later ones', ['focus', 'online', 'reconnect'], [['focus', 0]]],
    ['an immediate trigger replaces a pending reconnect', ['reconnect', 'wake'], [['wake', 0]]],
    ['a second reconnect is absorbed', ['reconnect', 'reconnect'], [['reconnect', 2_500]]],
  ])('%s', async (_name, triggers, expected) => {
    const t = setup();
    for (const reason of triggers) t.scheduler.trigger(reason);
    await t.clock.advance(10_000);
    expect(t.runs).toEqual(expected);
  });

  it.each([
    [0, 48_000],
    [1, 72_000],
  ])('with random %d reconciles on suspicion after %d ms of silence', async (random, after) => {
    const t = setup(random);
    await t.clock.advance(after - 1);
    expect(t.runs).toEqual([]);
    await t.clock.advance(1);
    expect(t.runs).toEqual([['suspicion', after]]);
  });

  it('activity restarts the suspicion timer, and stop ends it', async () => {
    const t = setup();
    await t.clock.advance(50_000);
    t.scheduler.noteActivity();
    await t.clock.advance(59_999);
    expect(t.runs).toEqual([]);
    t.scheduler.stop();
    t.scheduler.trigger('focus');
    await t.clock.advance(120_000);
    expect(t.runs).toEqual([]);
  });
});

describe('triggers', () => {
  it('turns the page events into reasons and sees a wake in a late tick', async () => {
    const clock = createFakeClock();
    const listeners: Record<string, () => void> = {};
    const sources: TriggerSources = {
      onReset: (l) => ((listeners.reset = l), () => delete listeners.reset),
      onVisible: (l) => ((listeners.visible = l), () => delete listeners.visible),
      onOnline: (l) => ((listeners.online = l), () => delete listeners.online),
      onHeartbeat: (l) => ((listeners.heartbeat = l), () => delete listeners.heartbeat),
    };
    const fired: string[] = [];
    const stop = installTriggers(sources, clock, (reason) => fired.push(reason), () => fired.push('heartbeat'));
    listeners.reset();
    listeners.visible();
    listeners.online();
    listeners.heartbeat();
    await clock.advance(15_000);
    expect(fired).toEqual(['reconnect', 'focus', 'online', 'heartbeat']);
    // The computer slept: the next tick comes 30 s after the previous one.
    clock.set(clock.now() + 30_000);
    await clock.advance(5_000);
    expect(fired.at(-1)).toBe('wake');
    stop();
    expect(Object.keys(listeners)).toEqual([]);
    expect(clock.pending()).toBe(0);
  });
});
