import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DIAGRAM_MESSAGES } from './messages.ts';
import { renderInWorker, type RenderWorker, type WorkerRequest } from './protocol.ts';
import { renderGraphviz } from './renderers.ts';

// A worker that answers as told, `after` ms after the request.
class FakeWorker implements RenderWorker {
  static live = new Set<FakeWorker>();
  onmessage: RenderWorker['onmessage'] = null;
  onerror: RenderWorker['onerror'] = null;
  onmessageerror: RenderWorker['onmessageerror'] = null;
  requests: WorkerRequest[] = [];
  terminated = 0;
  constructor(private readonly reply: (worker: FakeWorker) => void, private readonly after = 0) {
    FakeWorker.live.add(this);
  }
  postMessage(message: WorkerRequest) {
    this.requests.push(message);
    setTimeout(() => this.reply(this), this.after);
  }
  terminate() {
    this.terminated += 1;
    FakeWorker.live.delete(this);
  }
  answer(data: unknown) {
    this.onmessage?.({ data } as MessageEvent);
  }
}

beforeEach(() => {
  vi.useFakeTimers();
  FakeWorker.live.clear();
});
afterEach(() => {
  vi.useRealTimers();
});

const request = { source: 'digraph { a -> b }', dark: false };

describe('one render in a worker of its own', () => {
  it.each([
    ['an answer with its picture', (w: FakeWorker) => w.answer({ svg: '<svg/>' }), { svg: '<svg/>' }],
    ['an answer with an error', (w: FakeWorker) => w.answer({ error: 'syntax error in line 1' }), { error: 'syntax error in line 1' }],
    ['an answer with neither', (w: FakeWorker) => w.answer({}), { error: DIAGRAM_MESSAGES.failed }],
    ['an answer that cannot be read', (w: FakeWorker) => w.onmessageerror?.({} as MessageEvent), { error: DIAGRAM_MESSAGES.failed }],
    ['a worker that fails to load', (w: FakeWorker) => w.onerror?.(new Event('error') as ErrorEvent), { error: DIAGRAM_MESSAGES.noStart }],
    ['no answer at all', () => {}, { error: DIAGRAM_MESSAGES.timedOut }],
  ])('%s', async (_, reply, outcome) => {
    const worker = new FakeWorker(reply);
    const result = renderInWorker(() => worker, request).then(
      (svg) => ({ svg }),
      (error: Error) => ({ error: error.message }),
    );
    await vi.advanceTimersByTimeAsync(10_000);
    expect(await result).toEqual(outcome);
    expect(worker.requests).toEqual([request]);
    expect(worker.terminated).toBe(1);
  });

  it.each([
    ['cannot be started', () => {
      throw new Error('refused');
    }, DIAGRAM_MESSAGES.noStart],
    ['cannot be sent the request', () => Object.assign(new FakeWorker(() => {}), { postMessage: () => {
      throw new DOMException('DataCloneError');
    } }), DIAGRAM_MESSAGES.notSent],
  ])('fails when the worker %s', async (_, start, message) => {
    await expect(renderInWorker(start as () => RenderWorker, request)).rejects.toThrow(message);
    expect(FakeWorker.live.size).toBe(0);
  });

  it('ends the worker when the render is cancelled, and never starts one for a cancelled render', async () => {
    const controller = new AbortController();
    const worker = new FakeWorker((w) => w.answer({ svg: '<svg/>' }), 5_000);
    const result = renderInWorker(() => worker, request, { signal: controller.signal });
    controller.abort();
    await expect(result).rejects.toThrow(DIAGRAM_MESSAGES.cancelled);
    expect(worker.terminated).toBe(1);
    const start = vi.fn(() => worker);
    await expect(renderInWorker(start, request, { signal: controller.signal })).rejects.toThrow(DIAGRAM_MESSAGES.cancelled);
    expect(start).not.toHaveBeenCalled();
  });

  it('gives up a DOT layout that runs for 12 s after 10 s, and leaves no worker running', async () => {
    const workers: FakeWorker[] = [];
    const start = () => {
      const worker = new FakeWorker((w) => w.answer({ svg: '<svg>late</svg>' }), 12_000);
      workers.push(worker);
      return worker;
    };
    const result = renderGraphviz('digraph { a -> a }', { dark: true }, start).catch((error: Error) => error.message);
    await vi.advanceTimersByTimeAsync(9_999);
    expect(FakeWorker.live.size).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(await result).toBe(DIAGRAM_MESSAGES.timedOut);
    expect(FakeWorker.live.size).toBe(0);
    await vi.advanceTimersByTimeAsync(2_000);
    expect(workers.map((w) => w.terminated)).toEqual([1]);
    // The theme travels with the request, so the worker need not guess it.
    expect(workers[0].requests[0]).toMatchObject({ dark: true, theme: { dark: true, background: '#11181b' } });
  });
});
