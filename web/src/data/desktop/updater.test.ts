// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { systemClock } from './clock.ts';
import {
  automaticUpdatesEnabled,
  IDLE_STATE,
  panelButtons,
  panelHidden,
  panelText,
  panelTitle,
  progressLabel,
  UpdateController,
  type UpdateInfo,
  type UpdaterPort,
  type UpdateState,
} from './updater.ts';

const V220: UpdateInfo = { version: '2.20.0', date: '2026-12-01', notes: null, rid: 1 };

function scripted(answers: (UpdateInfo | null | Error)[], install?: UpdaterPort['downloadAndInstall']): UpdaterPort & { checks: number } {
  const port = {
    checks: 0,
    async check() {
      const a = answers[Math.min(port.checks++, answers.length - 1)];
      if (a instanceof Error) throw a;
      return a;
    },
    downloadAndInstall: install ?? (async () => {}),
  };
  return port;
}

describe('update checks with the page clock', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  const failing = () => new Error('network down');

  it('waits 5 and then 15 seconds and reports an update found on the third attempt', async () => {
    const port = scripted([failing(), failing(), V220]);
    const c = new UpdateController({ enabled: true, port, clock: systemClock });
    void c.explicitCheck();
    await vi.advanceTimersByTimeAsync(4_999);
    expect(port.checks).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(port.checks).toBe(2);
    await vi.advanceTimersByTimeAsync(14_999);
    expect(port.checks).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    const s = c.getState();
    expect([panelTitle(s), panelText(s)]).toEqual(['Desktop update ready', 'Version 2.20.0 is ready to install.']);
    expect(vi.mocked(console.warn).mock.calls.map((x) => x[0])).toEqual([
      '[updater] Update check attempt 1 failed: network down',
      '[updater] Update check attempt 2 failed: network down',
    ]);
  });

  it.each([
    ['silent', (c: UpdateController) => c.silentCheck(), true, null],
    ['asked for from the menu', (c: UpdateController) => c.explicitCheck(), false, 'Update failed safely'],
  ])('three failures of a %s check', async (_what, run, hidden, title) => {
    const c = new UpdateController({ enabled: true, port: scripted([failing()]), clock: systemClock });
    void run(c);
    await vi.advanceTimersByTimeAsync(20_000);
    expect(panelHidden(c.getState())).toBe(hidden);
    if (title) expect(panelTitle(c.getState())).toBe(title);
    expect(vi.mocked(console.error)).toHaveBeenCalledWith('Error checking for updates', expect.any(Error));
  });

  it('checks silently at once and every 600 seconds', async () => {
    const port = scripted([null]);
    const stop = new UpdateController({ enabled: true, port, clock: systemClock }).start();
    await vi.advanceTimersByTimeAsync(0);
    expect(port.checks).toBe(1);
    await vi.advanceTimersByTimeAsync(600_000);
    expect(port.checks).toBe(2);
    stop();
    await vi.advanceTimersByTimeAsync(600_000);
    expect(port.checks).toBe(2);
  });

  it('never asks when updates are off, and says so when asked', async () => {
    const port = scripted([V220]);
    const c = new UpdateController({ enabled: false, port, clock: systemClock });
    await c.silentCheck();
    expect(panelHidden(c.getState())).toBe(true);
    await c.explicitCheck();
    expect([c.getState().status, panelTitle(c.getState()), port.checks]).toEqual(['disabled', 'Updates are disabled', 0]);
  });
});

describe('install', () => {
  beforeEach(() => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => vi.restoreAllMocks());

  const broken = { cliAvailable: true, cliInstalled: true, cliBroken: false, repairAction: 'autoRepair' };

  function shell(answers: Record<string, () => unknown>) {
    const calls: string[] = [];
    const invoke = async (cmd: string) => {
      calls.push(cmd);
      return answers[cmd]?.() ?? null;
    };
    return { calls, invoke };
  }

  it.each([
    ['a repair that works', () => ({ repaired: true, message: 'ok' }), []],
    ['a repair that fails', () => Promise.reject(new Error('no admin')), ['[updater] CLI repair failed after update:']],
    ['a repair that did not repair', () => ({ repaired: false, message: 'declined' }), ['[updater] CLI repair skipped after update: declined']],
  ])('runs the status, repair and relaunch commands in order with %s', async (_what, repair, warnings) => {
    const { calls, invoke } = shell({ check_cli_status: () => broken, repair_cli_installation: repair });
    const c = new UpdateController({ enabled: true, port: scripted([V220]), invoke });
    await c.install();
    expect(calls).toEqual(['check_cli_status', 'repair_cli_installation', 'relaunch_after_update']);
    expect(vi.mocked(console.warn).mock.calls.map((x) => x[0])).toEqual(warnings);
  });

  it.each([
    ['not installed', { ...broken, cliInstalled: false }],
    ['unavailable', { ...broken, cliAvailable: false }],
    ['asking for a manual replace', { ...broken, repairAction: 'manualReplace' }],
  ])('skips the repair for a program %s', async (_what, status) => {
    const { calls, invoke } = shell({ check_cli_status: () => status });
    await new UpdateController({ enabled: true, port: scripted([V220]), invoke }).install();
    expect(calls).toEqual(['check_cli_status', 'relaunch_after_update']);
  });

  it('shows the download percentage and the steps after it', async () => {
    const seen: (string | null)[] = [];
    let c: UpdateController;
    const port = scripted([V220], async (_u, onEvent) => {
      onEvent({ event: 'Started', data: { contentLength: 400 } });
      onEvent({ event: 'Progress', data: { chunkLength: 100 } });
      onEvent({ event: 'Progress', data: { chunkLength: 33 } });
      onEvent({ event: 'Finished' });
    });
    const { invoke } = shell({ check_cli_status: () => broken });
    c = new UpdateController({ enabled: true, port, invoke });
    c.subscribe(() => seen.push(progressLabel(c.getState())));
    await c.install();
    expect([...new Set(seen)]).toEqual([
      'Downloading update... 0%',
      'Downloading update... 25%',
      'Downloading update... 33%',
      'Installing update...',
      'Repairing command-line tool...',
      'Restarting Tarvels...',
    ]);
  });

  it.each([
    ['no update any more', scripted([null]), {}, 'No update available', 'downloading'],
    ['a failed relaunch', scripted([V220]), { relaunch_after_update: () => Promise.reject(new Error('exec failed')) }, 'exec failed', 'relaunching'],
  ])('fails safely on %s', async (_what, port, answers, error, phase) => {
    const { invoke } = shell(answers);
    const c = new UpdateController({ enabled: true, port, invoke });
    await c.install();
    expect(c.getState()).toMatchObject({ status: 'failed', error, failedIn: phase });
    expect(vi.mocked(console.error)).toHaveBeenCalledWith('Update failed', expect.any(Error));
    expect(panelText(c.getState())).toBe(
      phase === 'relaunching'
        ? 'The update installed, but Tarvels could not restart automatically. Reload now, or quit and reopen the app.'
        : 'The update did not finish. Your workspace data was not touched. Retry the install, reload the current app, or open the logs.',
    );
  });

  it('ignores a second install while one runs', async () => {
    let release!: () => void;
    const port = scripted([V220], () => new Promise<void>((r) => (release = r)));
    const { calls, invoke } = shell({});
    const c = new UpdateController({ enabled: true, port, invoke });
    const first = c.install();
    await c.install();
    await Promise.resolve();
    release();
    await first;
    expect(port.checks).toBe(1);
    expect(calls.filter((x) => x === 'relaunch_after_update')).toHaveLength(1);
  });
});

describe('panel', () => {
  const s = (patch: Partial<UpdateState>): UpdateState => ({ ...IDLE_STATE, ...patch });
  it.each([
    [s({}), true, 'Desktop update', []],
    [s({ status: 'available', update: V220 }), false, 'Desktop update ready', ['Install & Restart', 'Later']],
    [s({ status: 'failed', update: V220, failedIn: 'downloading' }), false, 'Update failed safely', ['Try Again', 'Check Again', 'Reload App', 'Open Log File']],
    [s({ status: 'failed', failedIn: 'checking' }), false, 'Update failed safely', ['Check Again', 'Reload App', 'Open Log File']],
    [s({ status: 'up-to-date' }), false, 'Tarvels is up to date', ['Check Again']],
    [s({ status: 'checking' }), false, 'Checking for updates', []],
    [s({ status: 'installing', update: V220 }), false, 'Desktop update ready', []],
  ])('%j', (state, hidden, title, buttons) => {
    expect([panelHidden(state), panelTitle(state), panelButtons(state)]).toEqual([hidden, title, buttons]);
  });

  it.each([
    [{ development: true, origin: 'https://api.tarvels.app' }, false],
    [{ development: false, origin: 'https://api.tarvels.app' }, true],
    [{ development: false, origin: 'http://localhost:9', storage: null }, false],
    [{ development: false, origin: 'http://localhost:9', storage: { getItem: () => 'on' } }, true],
    [{ development: false, origin: 'https://api.tarvels.app', storage: { getItem: () => 'off' } }, true],
  ])('automatic updates for %j: %s', (options, on) => {
    expect(automaticUpdatesEnabled(options)).toBe(on);
  });
});
