import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BackgroundClient } from './background-client.ts';
import { BackgroundRunner } from './BackgroundRunner.tsx';
import { useSetupClient } from './hooks.ts';
import { RunnerSetup } from './RunnerSetup.tsx';
import type { Runner } from './runners.ts';
import { SetupClient } from './setup-client.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  vi.useFakeTimers();
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
  vi.useRealTimers();
});

const clock = { now: () => Date.now(), setTimeout: (fn: () => void, ms: number) => setTimeout(fn, ms), clearTimeout: (id: unknown) => clearTimeout(id as number) };
const missing: Runner = { id: 'inst_1:claude_code', tool: 'claude_code', computer: 'Ada’s Mac', installationKey: 'inst_1', thisDevice: true, external: false, state: 'MISSING', version: null, reason: null };
const text = (slot: string) => host.querySelector(`[data-slot="${slot}"]`)?.textContent ?? null;
const button = (label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent === label);

function Harness({ client, runner, desktop = true, copy }: { client: SetupClient; runner: Runner; desktop?: boolean; copy?: (t: string) => Promise<void> }) {
  const state = useSetupClient(client);
  return <RunnerSetup runner={runner} setup={client} state={state} desktop={desktop} copy={copy} />;
}

describe('fixing a runner on this computer', () => {
  it('installs a missing Claude Code, showing "Installing…" with the last 6 lines, then why it failed', async () => {
    const lines = ['a', 'b', 'c', 'd', 'e', 'f', 'g'];
    let polls = 0;
    const calls: [string, Record<string, unknown>][] = [];
    const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
      calls.push([cmd, args]);
      if (cmd === 'agent_tool_setup_start') return 1;
      if (cmd === 'agent_tool_setup_status')
        return ++polls < 2 ? { status: 'running', lines, signInUrl: null, message: null, endedAtMs: null } : { status: 'failed', lines, signInUrl: null, message: null, endedAtMs: Date.now() };
      if (cmd === 'agent_tool_setup_operations') return [];
      return null;
    });
    const client = new SetupClient({ invoke, clock });
    await act(async () => root.render(<Harness client={client} runner={missing} />));
    expect(text('runner-state')).toBe('Not installed');
    await act(async () => button('Install')!.click());
    const start = calls.find(([cmd]) => cmd === 'agent_tool_setup_start')![1];
    expect(start).toMatchObject({ tool: 'claude_code', step: 'install' });
    expect(start.operationId).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(text('runner-state')).toBe('Installing…');
    await act(async () => void (await vi.advanceTimersByTimeAsync(700)));
    expect(text('runner-lines')).toBe('b\nc\nd\ne\nf\ng');
    await act(async () => void (await vi.advanceTimersByTimeAsync(700)));
    expect(text('runner-state')).toBe('Not installed');
    expect(text('runner-problem')).toBe("The install didn't finish.");
    expect(text('runner-lines')).toBe('b\nc\nd\ne\nf\ng');
    client.dispose();
  });

  it('shows "Checking…" for a minute after a successful install while the runner still reports it missing', async () => {
    const invoke = vi.fn(async (cmd: string) => {
      if (cmd === 'agent_tool_setup_start') return 1;
      if (cmd === 'agent_tool_setup_status') return { status: 'succeeded', lines: [], signInUrl: null, message: null, endedAtMs: Date.now() };
      return null;
    });
    const client = new SetupClient({ invoke, clock });
    await act(async () => root.render(<Harness client={client} runner={missing} />));
    await act(async () => button('Install')!.click());
    await act(async () => void (await vi.advanceTimersByTimeAsync(700)));
    expect(text('runner-state')).toBe('Checking…');
    expect(button('Install')).toBeUndefined();
    await act(async () => void (await vi.advanceTimersByTimeAsync(59_000)));
    expect(text('runner-state')).toBe('Checking…');
    await act(async () => void (await vi.advanceTimersByTimeAsync(1_500)));
    expect(text('runner-state')).toBe('Not installed');
    expect(button('Install')).toBeDefined();
    client.dispose();
  });

  it('copies the command for a runner on another computer', async () => {
    const client = new SetupClient({ invoke: async () => null, clock });
    const copy = vi.fn(async () => {});
    await act(async () => root.render(<Harness client={client} runner={{ ...missing, thisDevice: false, tool: 'codex', computer: 'Studio' }} copy={copy} />));
    await act(async () => button('Install')!.click());
    expect(copy).toHaveBeenCalledWith('brew install --cask codex');
    client.dispose();
  });
});

describe('the background runner switch', () => {
  it('shows "Tarvels took too long to answer." when the status never comes', async () => {
    const client = new BackgroundClient({ invoke: () => new Promise(() => {}), signIn: async () => 'approved', clock });
    await act(async () => root.render(<BackgroundRunner client={client} memberId="u1" />));
    expect(host.querySelector('[role="alert"]')).toBeNull();
    await act(async () => void (await vi.advanceTimersByTimeAsync(20_000)));
    expect(host.querySelector('[role="alert"]')?.textContent).toBe('Tarvels took too long to answer.');
  });

  it('"Keep this computer available when Tarvels is closed" turns background running on', async () => {
    const calls: string[] = [];
    const record = (wanted: boolean) => ({ status: wanted ? 'enabled' : 'not_registered', wanted, runnerAccount: { userId: 'u1' }, accountKnown: true, backgroundFailed: false, terminalService: null });
    const client = new BackgroundClient({
      invoke: async (cmd) => {
        calls.push(cmd);
        return record(cmd === 'agent_background_enable');
      },
      signIn: async () => 'approved',
      clock,
    });
    await act(async () => root.render(<BackgroundRunner client={client} memberId="u1" />));
    const toggle = host.querySelector<HTMLButtonElement>('[aria-label="Keep this computer available when Tarvels is closed"]')!;
    expect(toggle.getAttribute('aria-checked')).toBe('false');
    await act(async () => toggle.click());
    expect(calls).toEqual(['agent_background_status', 'agent_background_enable']);
    expect(toggle.getAttribute('aria-checked')).toBe('true');
  });
});
