import { describe, expect, it } from 'vitest';
import { follow, type FollowSink, type FollowTimers } from './follow.ts';

// Timers that run only when the case says so, with the waits they were given.
function manualTimers() {
  const pending: { run: () => void; ms: number }[] = [];
  const timers: FollowTimers = {
    setTimeout: (run, ms) => {
      const entry = { run, ms };
      pending.push(entry);
      return entry;
    },
    clearTimeout: (handle) => {
      const at = pending.indexOf(handle as (typeof pending)[number]);
      if (at >= 0) pending.splice(at, 1);
    },
  };
  return { timers, pending, fire: () => pending.shift()!.run() };
}

function subscriptions() {
  const sinks: FollowSink[] = [];
  let ended = 0;
  return {
    sinks,
    ended: () => ended,
    subscribe: (sink: FollowSink) => {
      sinks.push(sink);
      return () => void (ended += 1);
    },
  };
}

describe('following a push subscription', () => {
  it('subscribes again after each loss, waiting 2 s doubling to 30 s, and from 2 s again after a message', () => {
    const t = manualTimers();
    const s = subscriptions();
    follow(s.subscribe, t.timers);
    const waits: number[] = [];
    for (let i = 0; i < 6; i++) {
      s.sinks.at(-1)!.lost();
      waits.push(t.pending[0].ms);
      t.fire();
    }
    expect(waits).toEqual([2_000, 4_000, 8_000, 16_000, 30_000, 30_000]);
    expect(s.sinks).toHaveLength(7);
    s.sinks.at(-1)!.next();
    s.sinks.at(-1)!.lost();
    expect(t.pending[0].ms).toBe(2_000);
  });

  it('takes an error and then a completion of one subscription as one loss, and a loss of a replaced one as none', () => {
    const t = manualTimers();
    const s = subscriptions();
    follow(s.subscribe, t.timers);
    const first = s.sinks[0];
    first.lost();
    first.lost();
    expect(t.pending).toHaveLength(1);
    t.fire();
    first.lost();
    expect(t.pending).toHaveLength(0);
    expect(s.sinks).toHaveLength(2);
  });

  it('stops for good: no wait left and the live subscription ended', () => {
    const t = manualTimers();
    const s = subscriptions();
    const stop = follow(s.subscribe, t.timers);
    s.sinks[0].lost();
    stop();
    expect(t.pending).toHaveLength(0);
    const t2 = manualTimers();
    const s2 = subscriptions();
    follow(s2.subscribe, t2.timers)();
    expect(s2.ended()).toBe(1);
    s2.sinks[0].lost();
    expect(t2.pending).toHaveLength(0);
  });
});
