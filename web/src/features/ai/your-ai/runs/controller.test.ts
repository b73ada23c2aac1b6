import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { MutationFailure } from '@data/transport/index.ts';
import { AgentRunsController, RunActionError, type DetailPage, type PaneAnswer, type RunChange, type RunsServices } from './controller.ts';
import { computer, event, question, run } from './fixtures.testkit.ts';
import type { AgentRun } from './types.ts';

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(error: unknown): void;
}
function deferred<T>(): Deferred<T> {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((a, b) => ((resolve = a), (reject = b)));
  return { promise, resolve, reject };
}

const answer = (runs: AgentRun[], extra: Partial<PaneAnswer> = {}): PaneAnswer => ({ runs, computers: [computer('inst_here', 'Laptop')], recorded: [], ...extra });
const flush = () => vi.advanceTimersByTimeAsync(0);

// A service whose loads and detail pages the test answers one by one.
function fakeServices() {
  const loads: Deferred<PaneAnswer>[] = [];
  const details: { runId: string; afterSeq: number; first: number; reply: Deferred<DetailPage> }[] = [];
  const sinks = new Map<string, { next(change: RunChange): void; error(e: unknown): void }>();
  const closed: string[] = [];
  const services: RunsServices = {
    load: vi.fn(() => {
      const d = deferred<PaneAnswer>();
      loads.push(d);
      return d.promise;
    }),
    detail: vi.fn((runId: string, afterSeq: number, first: number) => {
      const reply = deferred<DetailPage>();
      details.push({ runId, afterSeq, first, reply });
      return reply.promise;
    }),
    subscribe: vi.fn((runId, sink) => {
      sinks.set(runId, sink);
      return () => {
        closed.push(runId);
        sinks.delete(runId);
      };
    }),
    start: vi.fn(async (input) => run('aprun_new', { installationKey: input.installationKey, goal: input.goal, status: 'QUEUED', instructionSeq: 1, createdAt: new Date().toISOString() })),
    answer: vi.fn(async (questionId) => run('aprun_1', { questions: [question(questionId, { status: 'ANSWERED' })], updatedAt: new Date().toISOString() })),
    stop: vi.fn(async (id) => run(id, { status: 'CANCELLED', updatedAt: new Date().toISOString() })),
    resume: vi.fn(async (id) => run(id, { status: 'QUEUED', queuedReason: 'resume', instructionSeq: 2, updatedAt: new Date().toISOString() })),
    redirect: vi.fn(async (id) => run(id, { instructionSeq: 3, updatedAt: new Date().toISOString() })),
    changeParkedFolder: vi.fn(async (input) => run(input.runId, { status: 'QUEUED', instructionSeq: input.instructionSeq + 1, updatedAt: new Date().toISOString() })),
  };
  return { services, loads, details, sinks, closed };
}

function setup(extra: { confirmed?: (runId: string, seq: number) => Promise<void> } = {}) {
  const fake = fakeServices();
  const announce = vi.fn(async () => {});
  let id = 0;
  const controller = new AgentRunsController({
    services: fake.services,
    announcer: { announce, confirmed: extra.confirmed },
    deviceKey: async () => 'inst_here',
    storage: localStorage,
    newId: () => 'req_' + ++id,
  });
  return { ...fake, controller, announce };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(Date.parse('2026-07-14T12:00:00Z'));
  localStorage.clear();
});
afterEach(() => vi.useRealTimers());

describe('loads', () => {
  it('only the latest load lands; an earlier answer arriving later is dropped', async () => {
    const { controller, loads } = setup();
    controller.setTarvel('tarvel_1');
    void controller.load();
    loads[1].resolve(answer([run('aprun_2', { status: 'COMPLETED' })]));
    await flush();
    loads[0].resolve(answer([run('aprun_1', { status: 'COMPLETED', updatedAt: new Date().toISOString() })]));
    await flush();
    expect(controller.getState().runs.map((r) => r.id)).toEqual(['aprun_2']);
  });

  it('an answer for the tarvel the page left is dropped, and changing tarvel clears everything', async () => {
    const { controller, loads, services } = setup();
    controller.setTarvel('tarvel_1');
    loads[0].resolve(answer([run('aprun_1', { status: 'COMPLETED' })]));
    await flush();
    void controller.load();
    controller.setTarvel('tarvel_2');
    expect(controller.getState()).toMatchObject({ tarvelId: 'tarvel_2', runs: [], computers: [], error: null });
    loads[1].resolve(answer([run('aprun_1', { status: 'COMPLETED' })]));
    await flush();
    expect(controller.getState().runs).toEqual([]);
    expect(vi.mocked(services.load).mock.calls.map((c) => c[0])).toEqual(['tarvel_1', 'tarvel_1', 'tarvel_2']);
  });

  it('a failed load shows its error and keeps the last runs; containers are no computers', async () => {
    const { controller, loads } = setup();
    controller.setTarvel('tarvel_1');
    loads[0].resolve(answer([run('aprun_1', { status: 'COMPLETED' })], { computers: [computer('inst_here', 'Laptop'), computer('inst_box', 'Box', { container: true })] }));
    await flush();
    expect(controller.getState().computers.map((c) => c.displayName)).toEqual(['Laptop']);
    void controller.load();
    loads[1].reject(new Error('Network down'));
    await flush();
    expect(controller.getState()).toMatchObject({ error: 'Network down', runs: [expect.objectContaining({ id: 'aprun_1' })] });
  });

  it('repeats every 30 seconds while visible, on becoming visible and on window focus', async () => {
    const { controller, services, loads } = setup();
    controller.setTarvel('tarvel_1');
    const count = () => vi.mocked(services.load).mock.calls.length;
    loads[0].resolve(answer([]));
    expect(count()).toBe(1);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(count()).toBe(1);
    controller.setVisible(true);
    expect(count()).toBe(2);
    await vi.advanceTimersByTimeAsync(29_999);
    expect(count()).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(count()).toBe(3);
    controller.windowFocused();
    expect(count()).toBe(4);
    controller.setVisible(false);
    await vi.advanceTimersByTimeAsync(120_000);
    expect(count()).toBe(4);
  });
});

describe('live runs and details', () => {
  async function loaded(runs: AgentRun[]) {
    const t = setup();
    t.controller.setTarvel('tarvel_1');
    t.loads[0].resolve(answer(runs));
    await flush();
    return t;
  }

  it('subscribes to active runs, fetches their details after the load, and drops a run that ended', async () => {
    const { sinks, details, closed, controller } = await loaded([run('aprun_1'), run('aprun_2', { status: 'COMPLETED' })]);
    expect([...sinks.keys()]).toEqual(['aprun_1']);
    expect(details.map((d) => [d.runId, d.afterSeq, d.first])).toEqual([['aprun_1', 0, 200]]);
    details[0].reply.resolve({ run: null, events: [event(1), event(2)], questions: [] });
    await flush();
    sinks.get('aprun_1')!.next({ run: run('aprun_1', { status: 'COMPLETED', updatedAt: new Date().toISOString() }), events: [event(3, { kind: 'COMPLETED' })], questions: [] });
    await flush();
    expect(closed).toEqual(['aprun_1']);
    // No longer active: its details are fetched once more to finish them.
    expect(details.map((d) => [d.runId, d.afterSeq])).toEqual([['aprun_1', 0], ['aprun_1', 3]]);
    expect(controller.getState().details.aprun_1.events.map((e) => e.seq)).toEqual([1, 2, 3]);
  });

  it('a push that skips sequence numbers fetches after the last known one', async () => {
    const { sinks, details, controller } = await loaded([run('aprun_1')]);
    details[0].reply.resolve({ run: null, events: [event(1), event(2)], questions: [] });
    await flush();
    sinks.get('aprun_1')!.next({ run: run('aprun_1'), events: [event(3)], questions: [] });
    await flush();
    expect(details).toHaveLength(1);
    sinks.get('aprun_1')!.next({ run: run('aprun_1'), events: [event(6), event(7)], questions: [question('q1')] });
    await flush();
    expect(details.map((d) => d.afterSeq)).toEqual([0, 3]);
    expect(controller.getState().details.aprun_1.questions.map((q) => q.id)).toEqual(['q1']);
    details[1].reply.resolve({ run: null, events: [event(4), event(5), event(6), event(7)], questions: [question('q1', { status: 'ANSWERED' })] });
    await flush();
    expect(controller.getState().details.aprun_1.events.map((e) => e.seq)).toEqual([1, 2, 3, 4, 5, 6, 7]);
    // A late push still holding the question open does not reopen it.
    sinks.get('aprun_1')!.next({ run: run('aprun_1'), events: [], questions: [question('q1')] });
    expect(controller.getState().details.aprun_1.questions[0].status).toBe('ANSWERED');
  });

  it('pushes for another tarvel are ignored', async () => {
    const { sinks, controller } = await loaded([run('aprun_1')]);
    sinks.get('aprun_1')!.next({ run: run('aprun_1', { tarvelId: 'tarvel_9', goal: 'elsewhere', updatedAt: new Date().toISOString() }), events: [], questions: [] });
    expect(controller.getState().runs[0].goal).toBe('Goal of aprun_1');
  });

  it('pages 200 at a time until a short page, at most 12 pages', async () => {
    const { details } = await loaded([run('aprun_1')]);
    const page = (from: number, n: number) => Array.from({ length: n }, (_, i) => event(from + i));
    for (let i = 0; i < 12; i += 1) {
      details[i].reply.resolve({ run: null, events: page(i * 200 + 1, 200), questions: [] });
      await flush();
    }
    expect(details.map((d) => d.afterSeq)).toEqual(Array.from({ length: 12 }, (_, i) => i * 200));
    const short = await loaded([run('aprun_1')]);
    short.details[0].reply.resolve({ run: null, events: page(1, 200), questions: [] });
    await flush();
    short.details[1].reply.resolve({ run: null, events: page(201, 199), questions: [] });
    await flush();
    expect(short.details).toHaveLength(2);
  });

  it('one fetch at a time per run; asks during it are repeated once after', async () => {
    const { controller, details } = await loaded([run('aprun_1')]);
    void controller.fetchDetails('aprun_1');
    void controller.fetchDetails('aprun_1');
    expect(details).toHaveLength(1);
    details[0].reply.resolve({ run: null, events: [event(1)], questions: [] });
    await flush();
    expect(details.map((d) => d.afterSeq)).toEqual([0, 1]);
    details[1].reply.resolve({ run: null, events: [], questions: [] });
    await flush();
    expect(details).toHaveLength(2);
  });

  it('after a load, only live runs not fetched for that load are fetched', async () => {
    const { controller, details, loads } = await loaded([run('aprun_1'), run('aprun_2')]);
    expect(details.map((d) => d.runId)).toEqual(['aprun_2', 'aprun_1']);
    for (const d of details) d.reply.resolve({ run: null, events: [], questions: [] });
    await flush();
    void controller.load();
    void controller.fetchDetails('aprun_2');
    loads[1].resolve(answer([run('aprun_1'), run('aprun_2')]));
    await flush();
    expect(details.map((d) => d.runId)).toEqual(['aprun_2', 'aprun_1', 'aprun_2', 'aprun_1']);
  });

  it('a followed run stays live until its last follower lets go, and stays in the list when a load drops it', async () => {
    const { controller, sinks, loads } = await loaded([run('aprun_1', { status: 'COMPLETED', updatedAt: '2026-07-14T10:00:00Z' })]);
    expect(sinks.size).toBe(0);
    const releaseA = controller.follow('aprun_1');
    const releaseB = controller.follow('aprun_1');
    expect([...sinks.keys()]).toEqual(['aprun_1']);
    void controller.load();
    loads[1].resolve(answer([]));
    await flush();
    expect(controller.getState().runs.map((r) => r.id)).toEqual(['aprun_1']);
    releaseA();
    releaseA();
    expect(controller.followCount('aprun_1')).toBe(1);
    releaseB();
    expect(sinks.size).toBe(0);
  });
});

describe('actions', () => {
  async function ready() {
    const t = setup();
    t.controller.setTarvel('tarvel_1');
    t.loads[0].resolve(answer([]));
    await flush();
    return t;
  }

  it('start sends the computer, tool, folder, goal and a fresh request id, lists and focuses the answer, and announces it', async () => {
    const { controller, services, announce } = await ready();
    const started = await controller.start({ installationKey: 'inst_here', tool: 'CLAUDE', folderKey: 'fk_1', goal: '/tarvels-work', slug: 'tarvels-work' });
    expect(services.start).toHaveBeenCalledWith({ tarvelId: 'tarvel_1', installationKey: 'inst_here', tool: 'CLAUDE', folderKey: 'fk_1', goal: '/tarvels-work', requestId: 'req_1' });
    expect(announce).toHaveBeenCalledWith('aprun_new', 1);
    expect(controller.getState()).toMatchObject({ focusedRunId: started.id, runs: [expect.objectContaining({ id: 'aprun_new' })] });
  });

  it.each([
    { name: 'start', act: (c: AgentRunsController) => c.start({ installationKey: 'k', tool: 'CODEX', folderKey: null, goal: '/tarvels-work', slug: 'tarvels-work' }), method: 'start', title: "Couldn't start /tarvels-work" },
    { name: 'answer', act: (c: AgentRunsController) => c.answer('q1', 'a', null), method: 'answer', title: "Couldn't send your answer" },
    { name: 'pause', act: (c: AgentRunsController) => c.pause('aprun_1'), method: 'stop', title: "Couldn't pause it" },
    { name: 'resume', act: (c: AgentRunsController) => c.resume('aprun_1'), method: 'resume', title: "Couldn't resume it" },
    { name: 'run now', act: (c: AgentRunsController) => c.runNow('aprun_1'), method: 'resume', title: "Couldn't run it" },
  ] as const)('a failed $name shows "$title" with the service’s text', async ({ act, method, title }) => {
    const { controller, services, announce } = await ready();
    vi.mocked(services[method]).mockRejectedValueOnce(new MutationFailure('Runner is gone', 'GONE', null));
    await expect(act(controller)).rejects.toMatchObject({ message: title, description: 'Runner is gone', code: 'GONE' });
    vi.mocked(services[method]).mockRejectedValueOnce(new MutationFailure(title, undefined, null));
    await expect(act(controller)).rejects.toMatchObject({ message: title, description: null });
    expect(announce).not.toHaveBeenCalled();
  });

  it('resume, run now and redirect announce the answered instruction; pause does not', async () => {
    const { controller, announce } = await ready();
    await controller.resume('aprun_1');
    await controller.runNow('aprun_2');
    await controller.redirect('aprun_3', 'Do the tests first');
    await controller.pause('aprun_4');
    expect(announce.mock.calls).toEqual([['aprun_1', 2], ['aprun_2', 2], ['aprun_3', 3]]);
  });

  it('an answer sends either the option or the typed text', async () => {
    const { controller, services } = await ready();
    await controller.answer('q1', 'a', 'ignored');
    await controller.answer('q1', null, 'The blue one');
    expect(vi.mocked(services.answer).mock.calls).toEqual([['q1', 'a', null], ['q1', null, 'The blue one']]);
  });

  it.each([
    { name: 'without services', services: null, tarvel: 'tarvel_1', text: 'Not connected' },
    { name: 'without a tarvel', services: fakeServices().services, tarvel: null, text: 'No Tarvel' },
  ])('$name every action fails with "$text"', async ({ services, tarvel, text }) => {
    const controller = new AgentRunsController({ services, storage: localStorage });
    controller.setTarvel(tarvel);
    await expect(controller.start({ installationKey: 'k', tool: 'CLAUDE', folderKey: null, goal: 'g' })).rejects.toThrow(text);
    await expect(controller.pause('aprun_1')).rejects.toThrow(text);
    await expect(controller.runWithoutFolder({ id: 'aprun_1', instructionSeq: 1 })).rejects.toThrow(text);
  });
});

describe('running without the folder', () => {
  async function parked(confirmed: (runId: string, seq: number) => Promise<void>) {
    const t = setup({ confirmed });
    t.controller.setTarvel('tarvel_1');
    t.loads[0].resolve(answer([run('aprun_p', { status: 'QUEUED', queuedReason: 'folder_unavailable', instructionSeq: 4 }), run('aprun_far', { installationKey: 'inst_far', status: 'QUEUED', queuedReason: 'folder_unavailable' })]));
    await flush();
    return t;
  }
  const requestIds = (services: RunsServices) => vi.mocked(services.changeParkedFolder).mock.calls.map((c) => c[0].requestId);

  it('keeps its request id through failures, waits for the confirmed announcement, and drops the id after success', async () => {
    const confirmed = vi.fn(async () => {});
    const { controller, services } = await parked(confirmed);
    vi.mocked(services.changeParkedFolder).mockRejectedValueOnce(new MutationFailure('Busy', undefined, null));
    await expect(controller.runWithoutFolder({ id: 'aprun_p', instructionSeq: 4 })).rejects.toBeInstanceOf(RunActionError);
    await controller.runWithoutFolder({ id: 'aprun_p', instructionSeq: 4 });
    expect(vi.mocked(services.changeParkedFolder).mock.calls[1][0]).toEqual({ runId: 'aprun_p', folderKey: null, instructionSeq: 4, requestId: 'req_1' });
    expect(confirmed).toHaveBeenCalledWith('aprun_p', 5);
    await controller.runWithoutFolder({ id: 'aprun_p', instructionSeq: 4 });
    expect(requestIds(services)).toEqual(['req_1', 'req_1', 'req_2']);
  });

  it.each([
    { name: 'the service says it is no longer parked', code: 'NOT_PARKED', kept: false },
    { name: 'another failure', code: 'UNAVAILABLE', kept: true },
  ])('after $name the id is kept: $kept', async ({ code, kept }) => {
    const { controller, services } = await parked(async () => {});
    vi.mocked(services.changeParkedFolder).mockRejectedValueOnce(new MutationFailure('No', code, null));
    await expect(controller.runWithoutFolder({ id: 'aprun_p', instructionSeq: 4 })).rejects.toMatchObject({ code });
    await controller.runWithoutFolder({ id: 'aprun_p', instructionSeq: 4 });
    expect(requestIds(services)).toEqual(kept ? ['req_1', 'req_1'] : ['req_1', 'req_2']);
  });

  it('a failed confirmation keeps the id for the retry loop, which repeats it on this computer only, from 15 s, at most 5 times', async () => {
    const confirmed = vi.fn(() => Promise.reject(new Error('runner asleep')));
    const { controller, services } = await parked(confirmed);
    await expect(controller.runWithoutFolder({ id: 'aprun_p', instructionSeq: 4 })).rejects.toThrow('runner asleep');
    // A kept request of another computer's run is never repeated here.
    localStorage.setItem(
      'tarvels-agent-pane-folder-requests',
      JSON.stringify({ ...JSON.parse(localStorage.getItem('tarvels-agent-pane-folder-requests')!), 'run-without-folder:aprun_far:1': { id: 'req_far', at: Date.now() - 60_000 } }),
    );
    await controller.startRetryLoop();
    await flush();
    expect(requestIds(services)).toEqual(['req_1']);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(requestIds(services)).toEqual(['req_1', 'req_1']);
    await vi.advanceTimersByTimeAsync(30_000 * 10);
    expect(requestIds(services)).toEqual(['req_1', 'req_1', 'req_1', 'req_1', 'req_1']);
  });

  it('the retry loop needs confirmed announcements', async () => {
    const t = setup();
    t.controller.setTarvel('tarvel_1');
    localStorage.setItem('tarvels-agent-pane-folder-requests', JSON.stringify({ 'run-without-folder:aprun_p:4': { id: 'req_x', at: Date.now() - 60_000 } }));
    t.loads[0].resolve(answer([run('aprun_p', { status: 'QUEUED' })]));
    await flush();
    await t.controller.startRetryLoop();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(t.services.changeParkedFolder).not.toHaveBeenCalled();
  });
});
