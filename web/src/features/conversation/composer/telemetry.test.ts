// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { postTrace, SendRecorder, shouldReport, type SendTrace, type TelemetryEnvironment } from './telemetry.ts';
import type { Timers } from './drafts.ts';

function environment(options: { random?: number; optedIn?: boolean } = {}) {
  let now = 0;
  const timers: { at: number; fn: () => void; id: number }[] = [];
  const frames: (() => void)[] = [];
  let next = 1;
  const sent: SendTrace[] = [];
  const t: Timers = {
    set: (fn, ms) => {
      timers.push({ at: now + ms, fn, id: next });
      return next++;
    },
    clear: (h) => {
      const i = timers.findIndex((x) => x.id === h);
      if (i >= 0) timers.splice(i, 1);
    },
  };
  const env: TelemetryEnvironment = {
    now: () => now,
    timers: t,
    nextFrame: (fn) => frames.push(fn),
    random: () => options.random ?? 0.5,
    optedIn: () => options.optedIn ?? false,
    send: (trace) => sent.push(trace),
    makeId: () => 'corr-1',
  };
  const advance = (ms: number) => {
    const until = now + ms;
    for (;;) {
      timers.sort((a, b) => a.at - b.at);
      const first = timers[0];
      if (!first || first.at > until) break;
      timers.shift();
      now = first.at;
      first.fn();
    }
    now = until;
  };
  const frame = () => frames.splice(0).forEach((fn) => fn());
  return { env, sent, advance, frame };
}

describe('send traces', () => {
  test('a slow send that resets and stays empty is reported when opted in, with its phases', () => {
    const { env, sent, advance, frame } = environment({ optedIn: true });
    const recorder = new SendRecorder(env, 'chat', 'tarvel_chat');
    advance(2_500);
    recorder.resolvedAndReset(() => false, () => false);
    frame();
    frame();
    advance(1_000);
    expect(sent).toHaveLength(1);
    expect(sent[0]).toMatchObject({ correlationId: 'corr-1', mode: 'chat', draftKind: 'tarvel_chat', slowThresholdMs: 2_000, outcome: 'reset_stable' });
    expect(sent[0]!.phases.map((p) => p.phase)).toEqual([
      'submit_start', 'submit_slow', 'submit_resolved', 'reset_requested', 'reset_check_frame_1', 'reset_check_frame_2', 'reset_check_250', 'reset_check_1000',
    ]);
    expect(sent[0]!.phases[1]!.atMs).toBe(2_000);
  });

  test.each<[string, () => boolean, () => boolean, boolean, string]>([
    ['content back without typing', () => true, () => false, false, 'reset_repopulated'],
    ['content back after typing', () => true, () => true, false, 'reset_stable'],
    ['an ignored editor update', () => false, () => false, true, 'reset_guarded'],
  ])('%s: %s', (_name, hasContent, typed, ignoredUpdate, outcome) => {
    const { env, sent, advance, frame } = environment({ optedIn: true });
    const recorder = new SendRecorder(env, 'chat', 'thread');
    if (ignoredUpdate) recorder.editorUpdate(true);
    recorder.resolvedAndReset(hasContent, typed);
    frame();
    advance(1_000);
    expect(sent.map((t) => t.outcome)).toEqual([outcome]);
  });

  test('a failed send is reported at once and not slow', () => {
    const { env, sent, advance } = environment();
    const recorder = new SendRecorder(env, 'ai', 'new_message');
    advance(500);
    recorder.failed();
    advance(5_000);
    expect(sent.map((t) => [t.outcome, t.phases.map((p) => p.phase)])).toEqual([['submit_failed', ['submit_start', 'submit_failed']]]);
  });

  test.each([
    ['reset_stable', 0.5, false, false],
    ['reset_stable', 0.009, false, true],
    ['reset_stable', 0.5, true, true],
    ['reset_repopulated', 0.5, false, true],
  ] as const)('%s at %d, opted in %s: reported %s', (outcome, random, optedIn, expected) => {
    expect(shouldReport(outcome, random, optedIn)).toBe(expected);
  });

  test('the report carries a bearer token, no credentials, and survives a failing network', async () => {
    const calls: [string, RequestInit][] = [];
    const trace: SendTrace = { correlationId: 'c', mode: 'chat', draftKind: 'other', slowThresholdMs: 2000, phases: [], outcome: 'reset_stable' };
    const fetcher = (async (url: string, init: RequestInit) => {
      calls.push([url, init]);
      return new Response(null, { status: 204 });
    }) as unknown as typeof fetch;
    await postTrace({ origin: 'http://localhost:1', release: 'r'.repeat(100), getAccessToken: () => 'tok', fetch: fetcher }, trace, { width: 800, height: 600 });
    const [url, init] = calls[0]!;
    expect(url).toBe('http://localhost:1/api/client-telemetry/message-input');
    expect(init).toMatchObject({ method: 'POST', credentials: 'omit', keepalive: true, headers: { Authorization: 'Bearer tok', 'Content-Type': 'application/json' } });
    expect(JSON.parse(init.body as string)).toEqual({ schemaVersion: 1, context: { platform: 'desktop', release: 'r'.repeat(80), viewport: { width: 800, height: 600 } }, trace });
    const failing = (async () => Promise.reject(new TypeError('offline'))) as unknown as typeof fetch;
    await expect(postTrace({ origin: 'x', release: '', getAccessToken: () => null, fetch: failing }, trace, { width: 1, height: 1 })).resolves.toBeUndefined();
  });
});
