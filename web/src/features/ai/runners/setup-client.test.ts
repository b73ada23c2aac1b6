// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { runnerProgress } from './progress.ts';
import { SetupClient, type ToolSetup } from './setup-client.ts';
import { readKnownOperation, readPlan, readSnapshot } from './snapshot.ts';

const fakeClock = { now: () => Date.now(), setTimeout: (fn: () => void, ms: number) => setTimeout(fn, ms), clearTimeout: (id: unknown) => clearTimeout(id as number) };
const running = (lines: string[] = [], extra: object = {}) => ({ status: 'running', lines, signInUrl: null, message: null, endedAtMs: null, ...extra });

describe('reading set-up answers', () => {
  const now = 1_000_000;
  it.each([
    ['a running snapshot', running(['a', 7, 'b'] as string[]), { status: 'running', lines: ['a', 'b'] }],
    ['a sign-in page on http', running([], { signInUrl: 'http://claude.ai/x' }), { signInUrl: null }],
    ['a sign-in page on https', running([], { signInUrl: 'https://claude.ai/oauth' }), { signInUrl: 'https://claude.ai/oauth' }],
    ['an end time while running', running([], { endedAtMs: now - 5 }), { endedAtMs: null }],
    ['an end time in the future', { status: 'failed', lines: [], endedAtMs: now + 5, message: 'x' }, { endedAtMs: null, message: 'x' }],
    ['a past end time', { status: 'succeeded', lines: [], endedAtMs: now - 5 }, { endedAtMs: now - 5 }],
  ])('%s', (_what, value, expected) => expect(readSnapshot(value, now)).toMatchObject(expected));

  it.each([null, {}, { status: 'paused', lines: [] }, { status: 'running' }, { status: 'running', lines: 'x' }])('refuses %j', (value) => expect(readSnapshot(value, now)).toBeNull());

  const op = { operationId: 'op-1', tool: 'codex', step: 'install', seq: 3, ...running() };
  it.each([
    [op, true],
    [{ ...op, operationId: '' }, false],
    [{ ...op, tool: 'cursor' }, false],
    [{ ...op, step: 'uninstall' }, false],
    [{ ...op, seq: 1.5 }, false],
    [{ ...op, seq: 2 ** 53 }, false],
    [{ ...op, status: 'gone' }, false],
  ])('an operation %j is usable: %s', (value, ok) => expect(readKnownOperation(value, now) !== null).toBe(ok));

  it.each([
    [{ available: true, command: 'brew install --cask codex', source: 'Homebrew, as you', docsUrl: 'https://d.example' }, true],
    [{ available: false, command: null, source: null, docsUrl: 'https://d.example' }, true],
    [{ available: true, command: '', source: null, docsUrl: 'https://d.example' }, false],
    [{ available: true, command: 'x', source: null, docsUrl: 'http://d.example' }, false],
    [{ available: false, command: null, source: null, docsUrl: 'javascript:alert(1)' }, false],
  ])('a plan %j is kept: %s', (value, kept) => expect(readPlan(value) !== null).toBe(kept));
});

describe('the set-up client', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function client(answers: Record<string, (args: Record<string, unknown>) => unknown>) {
    const calls: [string, Record<string, unknown>][] = [];
    const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
      calls.push([cmd, args]);
      const answer = answers[cmd];
      if (!answer) return null;
      return answer(args);
    });
    const c = new SetupClient({ invoke, clock: fakeClock, uuid: () => '6f1c2a9e-0d3b-4c55-9a8e-2b7f0e1d4c3a' });
    const polls = () => calls.filter(([cmd]) => cmd === 'agent_tool_setup_status').length;
    return { c, calls, polls };
  }

  it('fetches the plans of both tools for install, update and sign-in', async () => {
    const { c, calls } = client({ agent_tool_setup_plan: ({ tool }) => ({ available: true, command: `${tool} cmd`, source: 's', docsUrl: 'https://d' }) });
    await c.refreshPlans();
    expect(calls.map(([, a]) => `${a.tool}/${a.step}`)).toEqual(['claude_code/install', 'claude_code/update', 'claude_code/signin', 'codex/install', 'codex/update', 'codex/signin']);
    expect(c.getState().plans.codex.update?.command).toBe('codex cmd');
  });

  it('starts with a UUID, shows running at once, and polls every 700 ms until the end', async () => {
    let n = 0;
    const { c, calls, polls } = client({
      agent_tool_setup_start: () => 1,
      agent_tool_setup_status: () => (++n < 3 ? running(['l1', 'l2', 'l3', 'l4', 'l5', 'l6', 'l7'].slice(0, n * 3)) : { status: 'failed', lines: ['x'], message: null, endedAtMs: 0, signInUrl: null }),
    });
    const started = c.start('claude_code', 'install');
    expect(c.getState().tools.claude_code.progress).toMatchObject({ status: 'running', lines: [] });
    await started;
    expect(calls[0]).toEqual(['agent_tool_setup_start', { tool: 'claude_code', step: 'install', operationId: '6f1c2a9e-0d3b-4c55-9a8e-2b7f0e1d4c3a' }]);
    await vi.advanceTimersByTimeAsync(699);
    expect(polls()).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(polls()).toBe(1);
    await vi.advanceTimersByTimeAsync(700);
    expect(c.getState().tools.claude_code.progress?.lines).toHaveLength(6);
    await vi.advanceTimersByTimeAsync(700);
    expect(c.getState().tools.claude_code.progress?.status).toBe('failed');
    // Finished: plans are read again, polling stops.
    expect(calls.filter(([cmd]) => cmd === 'agent_tool_setup_plan')).toHaveLength(6);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(polls()).toBe(3);
  });

  it('backs off after failed calls, up to 10 seconds, and resets after an answer', async () => {
    let fail = 6;
    const times: number[] = [];
    const t0 = Date.now();
    const { c } = client({
      agent_tool_setup_start: () => 4,
      agent_tool_setup_status: () => {
        times.push(Date.now() - t0);
        if (fail-- > 0) throw 'Setup unavailable';
        return running();
      },
    });
    await c.start('codex', 'update');
    await vi.advanceTimersByTimeAsync(60_000);
    const gaps = times.slice(0, 9).map((t, i) => (i === 0 ? t : t - times[i - 1]));
    expect(gaps).toEqual([700, 1_400, 2_800, 5_600, 10_000, 10_000, 10_000, 700, 700]);
  });

  it('drops an operation the desktop no longer knows and reads the plans again', async () => {
    const { c, calls } = client({ agent_tool_setup_start: () => 2, agent_tool_setup_status: () => null });
    await c.start('codex', 'signin');
    await vi.advanceTimersByTimeAsync(700);
    expect(c.getState().tools.codex).toEqual({ operation: null, progress: null, finishedAt: null });
    expect(calls.some(([cmd]) => cmd === 'agent_tool_setup_plan')).toBe(true);
  });

  it('restores what was there when a start is refused, and re-reads the operations', async () => {
    const { c, calls } = client({
      agent_tool_setup_start: () => {
        throw 'Another install or sign-in is running. Finish or cancel it first.';
      },
      agent_tool_setup_operations: () => [],
    });
    await expect(c.start('codex', 'install')).rejects.toThrow('Another install or sign-in is running. Finish or cancel it first.');
    expect(c.getState().tools.codex).toEqual({ operation: null, progress: null, finishedAt: null });
    expect(calls.map(([cmd]) => cmd)).toContain('agent_tool_setup_operations');
  });

  it("adopts an earlier window's running operation, the later one of a tool winning", async () => {
    const { c, polls } = client({
      agent_tool_setup_operations: () => [
        { operationId: 'old-op-1', tool: 'codex', step: 'install', seq: 1, ...running(['old']) },
        { operationId: 'new-op-22', tool: 'codex', step: 'update', seq: 5, ...running(['new']) },
        { operationId: 'done-op-3', tool: 'claude_code', step: 'signin', seq: 2, status: 'succeeded', lines: [], signInUrl: null, message: null, endedAtMs: 1 },
        { operationId: 'bad', tool: 'codex', step: 'install', seq: 'x' },
      ],
      agent_tool_setup_status: () => running(['polled']),
    });
    await c.adopt();
    expect(c.getState().tools.codex.operation).toEqual({ operationId: 'new-op-22', step: 'update', seq: 5 });
    expect(c.getState().tools.claude_code.progress?.status).toBe('succeeded');
    await vi.advanceTimersByTimeAsync(700);
    expect(polls()).toBe(1);
    expect(c.getState().tools.codex.progress?.lines).toEqual(['polled']);
  });

  it('cancels and reopens the current operation, ignoring failures', async () => {
    const { c, calls } = client({
      agent_tool_setup_start: () => 1,
      agent_tool_setup_status: () => running(),
      agent_tool_setup_reopen: () => {
        throw "The sign-in page isn't known yet.";
      },
    });
    await c.start('claude_code', 'signin_sso');
    await c.reopen('claude_code');
    await c.cancel('claude_code');
    expect(calls.filter(([cmd]) => cmd.endsWith('cancel') || cmd.endsWith('reopen')).map(([, a]) => a.operationId)).toEqual([
      '6f1c2a9e-0d3b-4c55-9a8e-2b7f0e1d4c3a',
      '6f1c2a9e-0d3b-4c55-9a8e-2b7f0e1d4c3a',
    ]);
    c.dispose();
  });
});

describe('runner progress', () => {
  const setup = (step: string, progress: object | null, finishedAt: number | null = null): ToolSetup =>
    ({ operation: { operationId: 'op-1', step, seq: 1 }, progress, finishedAt }) as ToolSetup;
  const lines = ['1', '2', '3', '4', '5', '6', '7', '8'];
  it.each([
    ['an install running', setup('install', running(lines)), 'MISSING', { state: 'INSTALLING', lines: ['3', '4', '5', '6', '7', '8'] }],
    ['an update running', setup('update', running()), 'UNSUPPORTED_VERSION', { state: 'UPDATING', lines: [] }],
    ['a sign-in opening', setup('signin_console', running()), 'SIGNED_OUT', { state: 'SIGNING_IN', signIn: 'opening' }],
    ['a sign-in waiting', setup('signin', running([], { signInUrl: 'https://claude.ai/o' })), 'SIGNED_OUT', { state: 'SIGNING_IN', signIn: 'waiting' }],
    ['a success still checking', setup('install', { status: 'succeeded', lines: [] }, 1_000), 'MISSING', { state: 'CHECKING' }],
    ['a success a minute ago', setup('install', { status: 'succeeded', lines: [] }, -59_001), 'MISSING', null],
    ['a success now ready', setup('install', { status: 'succeeded', lines: [] }, 1_000), 'READY', null],
    ['a failed install', setup('install', { status: 'failed', lines, message: null }, 0), 'MISSING', { problem: "The install didn't finish.", lines: lines.slice(2) }],
    ['a failed update', setup('update', { status: 'failed', lines: [], message: null }, 0), 'UNSUPPORTED_VERSION', { problem: "The update didn't finish.", lines: [] }],
    ['a failed sign-in', setup('signin', { status: 'failed', lines: [], message: null }, 0), 'SIGNED_OUT', { problem: "Sign-in didn't finish." }],
    ['a failure with its message', setup('install', { status: 'failed', lines: [], message: 'brew is missing' }, 0), 'MISSING', { problem: 'brew is missing', lines: [] }],
    ['a cancelled install', setup('install', { status: 'cancelled', lines: [] }, 0), 'MISSING', null],
  ] as const)('%s', (_what, s, reported, overlay) => expect(runnerProgress(s, reported, 1_000)).toEqual(overlay));
});
