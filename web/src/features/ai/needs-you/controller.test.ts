// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { NeedsYouController, type NeedsYouAnswer, type NeedsYouChannel } from './controller.ts';
import { record } from './fixtures.testkit.ts';

// A clock whose timers run only when the test moves it on.
function fakeClock(start = Date.parse('2026-12-16T12:00:00.000Z')) {
  let now = start;
  let timers: { at: number; run: () => void; id: number }[] = [];
  let next = 1;
  return {
    now: () => now,
    setTimeout: (run: () => void, ms: number) => {
      const id = next++;
      timers.push({ at: now + ms, run, id });
      return id;
    },
    clearTimeout: (id: unknown) => void (timers = timers.filter((t) => t.id !== id)),
    advance(ms: number) {
      const end = now + ms;
      for (;;) {
        const due = timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at)[0];
        if (!due) break;
        timers = timers.filter((t) => t !== due);
        now = due.at;
        due.run();
      }
      now = end;
    },
  };
}

function fakeChannel() {
  const handlers = new Set<(m: unknown) => void>();
  const posted: unknown[] = [];
  const channel: NeedsYouChannel = { post: (m) => void posted.push(m), listen: (h) => (handlers.add(h), () => handlers.delete(h)) };
  return { channel, posted, deliver: (m: unknown) => handlers.forEach((h) => h(m)) };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function setup(answers: (() => Promise<NeedsYouAnswer>)[] = []) {
  const clock = fakeClock();
  const bus = fakeChannel();
  let fetches = 0;
  const fetch = () => {
    fetches += 1;
    const next = answers.shift();
    return next ? next() : Promise.resolve({ records: [record('tarvel_a')], setupIntent: null });
  };
  const controller = new NeedsYouController({ fetch, windowId: 'win-1', clock, channel: bus.channel });
  return { controller, clock, bus, fetches: () => fetches };
}

const snooze = (until: string) => ({ problemKey: 'w1', fingerprint: 'f', until });

describe('loading the record', () => {
  it('fetches for the signed-in pair and drops the answer of an older pair', async () => {
    let release: (a: NeedsYouAnswer) => void = () => {};
    const { controller, fetches } = setup([() => new Promise((r) => (release = r))]);
    controller.setPair('acct:ada', 'acme');
    controller.setPair('acct:bo', 'acme');
    release({ records: [record('tarvel_old')], setupIntent: null });
    await settle();
    expect(fetches()).toBe(2);
    expect([...controller.getState().records.keys()]).toEqual(['tarvel_a']);
  });

  it('drops the answer on its way when stopped, and fetches again once started with the same pair', async () => {
    let release: (a: NeedsYouAnswer) => void = () => {};
    const { controller, bus, fetches } = setup([() => new Promise((r) => (release = r))]);
    controller.setPair('acct:ada', 'acme');
    controller.stop();
    release({ records: [record('tarvel_old')], setupIntent: null });
    await settle();
    expect(controller.getState().records.size).toBe(0);
    bus.deliver({ workspaceKey: 'acme', source: 'win-2' });
    expect(fetches()).toBe(1);
    controller.start();
    controller.setPair('acct:ada', 'acme');
    await settle();
    expect([...controller.getState().records.keys()]).toEqual(['tarvel_a']);
    bus.deliver({ workspaceKey: 'acme', source: 'win-2' });
    expect(fetches()).toBe(3);
  });

  it('fetches again on focus only once 15,000 ms have passed', async () => {
    const { controller, clock, fetches } = setup();
    controller.setPair('acct:ada', 'acme');
    await settle();
    clock.advance(10_000);
    controller.onFocusOrOnline();
    expect(fetches()).toBe(1);
    clock.advance(6_000);
    controller.onFocusOrOnline();
    expect(fetches()).toBe(2);
  });

  it('keeps the rows and sets the error flag when a fetch fails', async () => {
    const { controller } = setup([() => Promise.resolve({ records: [record('tarvel_a')], setupIntent: null }), () => Promise.reject(new Error('down'))]);
    controller.setPair('acct:ada', 'acme');
    await settle();
    await controller.refresh();
    expect(controller.getState()).toMatchObject({ error: true, loading: false });
    expect(controller.getState().records.size).toBe(1);
  });

  it.each([
    ['another window of the workspace', { workspaceKey: 'acme', source: 'win-2' }, 2],
    ['this window', { workspaceKey: 'acme', source: 'win-1' }, 1],
    ['another workspace', { workspaceKey: 'other', source: 'win-2' }, 1],
    ['something else', 'hello', 1],
  ])('a message from %s leads to %i fetches', async (_from, message, count) => {
    const { controller, bus, fetches } = setup();
    controller.setPair('acct:ada', 'acme');
    await settle();
    bus.deliver(message);
    expect(fetches()).toBe(count);
  });

  it('fetches 3,000 ms after the last report of new app errors', async () => {
    const { controller, clock, fetches } = setup();
    controller.setPair('acct:ada', 'acme');
    controller.onAppErrorsReported();
    clock.advance(2_000);
    controller.onAppErrorsReported();
    clock.advance(2_999);
    expect(fetches()).toBe(1);
    clock.advance(1);
    expect(fetches()).toBe(2);
  });
});

describe('changes', () => {
  const addSnooze = (until: string) => (r: ReturnType<typeof record>) => ({ ...r, snoozes: [...r.snoozes, snooze(until)] });

  it('shows a change at once, announces it, and fetches once after the last one settles', async () => {
    const { controller, bus, fetches } = setup();
    controller.setPair('acct:ada', 'acme');
    await settle();
    const calls: string[] = [];
    const first = controller.change({ tarvelId: 'tarvel_a', apply: addSnooze('2026-12-17T09:00:00.000Z'), call: async () => void calls.push('one') });
    const second = controller.change({ tarvelId: 'tarvel_a', apply: (r) => ({ ...r, snoozes: [] }), call: async () => void calls.push('two') });
    expect(controller.getState().records.get('tarvel_a')!.snoozes).toHaveLength(1);
    await Promise.all([first, second]);
    await settle();
    expect(calls).toEqual(['one', 'two']);
    expect(bus.posted).toEqual([{ workspaceKey: 'acme', source: 'win-1' }, { workspaceKey: 'acme', source: 'win-1' }]);
    expect(fetches()).toBe(2);
  });

  it('puts the tarvel\'s record back and rejects when the service refuses', async () => {
    const { controller, bus } = setup();
    controller.setPair('acct:ada', 'acme');
    await settle();
    const change = controller.change({ tarvelId: 'tarvel_a', apply: addSnooze('2026-12-17T09:00:00.000Z'), call: () => Promise.reject(new Error('No')) });
    await expect(change).rejects.toThrow('No');
    expect(controller.getState().records.get('tarvel_a')!.snoozes).toEqual([]);
    expect(bus.posted).toEqual([]);
  });

  it('drops a fetch answer that arrives while a change is pending', async () => {
    let releaseFetch: (a: NeedsYouAnswer) => void = () => {};
    let releaseCall: () => void = () => {};
    const { controller } = setup([() => Promise.resolve({ records: [record('tarvel_a')], setupIntent: null }), () => new Promise((r) => (releaseFetch = r))]);
    controller.setPair('acct:ada', 'acme');
    await settle();
    void controller.refresh();
    const change = controller.change({ tarvelId: 'tarvel_a', apply: addSnooze('2026-12-17T09:00:00.000Z'), call: () => new Promise<void>((r) => (releaseCall = r)) });
    releaseFetch({ records: [record('tarvel_a')], setupIntent: null });
    await settle();
    expect(controller.getState().records.get('tarvel_a')!.snoozes).toHaveLength(1);
    releaseCall();
    await change;
  });

  it('fails with "Not connected" without a connection', async () => {
    const { controller } = setup();
    await expect(controller.change({ tarvelId: 'tarvel_a', apply: (r) => r, call: null })).rejects.toThrow('Not connected');
  });
});

describe('snooze expiry', () => {
  it('drops a snooze 25 ms after it ends, so its row returns', async () => {
    const { controller, clock } = setup([
      () => Promise.resolve({ records: [record('tarvel_a', { snoozes: [snooze('2026-12-16T12:00:10.000Z'), { ...snooze('2026-12-20T09:00:00.000Z'), problemKey: 'w2' }] })], setupIntent: null }),
    ]);
    controller.setPair('acct:ada', 'acme');
    await settle();
    clock.advance(10_024);
    expect(controller.getState().records.get('tarvel_a')!.snoozes).toHaveLength(2);
    clock.advance(1);
    expect(controller.getState().records.get('tarvel_a')!.snoozes.map((s) => s.problemKey)).toEqual(['w2']);
  });
});
