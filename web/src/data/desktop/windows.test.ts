import { describe, expect, it } from 'vitest';
import { nextWorkspaceWindowLabel } from './windows.ts';

describe('nextWorkspaceWindowLabel', () => {
  const all = Array.from({ length: 32 }, (_, i) => 'workspace-' + (i + 1));
  it.each([
    [[], 'workspace-1'],
    [['main', 'sync-host'], 'workspace-1'],
    [['main', 'workspace-1', 'workspace-3'], 'workspace-2'],
    [all.slice(0, 31), 'workspace-32'],
  ])('open %j gives %s', (open, label) => {
    expect(nextWorkspaceWindowLabel(open)).toBe(label);
  });

  it('makes a unique label once all 32 are open', () => {
    const now = 1_700_000_000_000;
    const label = nextWorkspaceWindowLabel(all, now);
    expect(label).toMatch(new RegExp('^workspace-' + now.toString(36) + '-[0-9a-z]{6}$'));
  });
});

import { afterEach, beforeEach, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import {
  CascadeCounter,
  cascadeFrom,
  cascadePosition,
  openMeetingWindow,
  openOrFocusWindow,
  openWorkspaceWindow,
  WINDOW_TABLE,
} from './windows.ts';

describe('cascade', () => {
  it.each([
    [{ x: 100, y: 50 }, 1, 0, { x: 132, y: 82 }],
    [{ x: 200, y: 100 }, 2, 0, { x: 132, y: 82 }],
    [{ x: 301, y: 151 }, 2, 1, { x: 215, y: 140 }],
    [{ x: 100, y: 50 }, 0, 0, { x: 132, y: 82 }],
    [{ x: 100, y: 50 }, -2, 0, { x: 132, y: 82 }],
    [{ x: 100, y: 50 }, Number.NaN, 7, { x: 356, y: 306 }],
    [{ x: 100, y: 50 }, 'two', 0, { x: 132, y: 82 }],
  ])('from %j at scale %s, step %i, goes to %j', (outer, scale, n, expected) => {
    expect(cascadePosition(outer, scale, n)).toEqual(expected);
  });

  it('counts per asking window, 0 to 7 and round again', () => {
    const counter = new CascadeCounter();
    const main = Array.from({ length: 10 }, () => counter.next('main'));
    expect(main).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 0, 1]);
    expect(counter.next('workspace-1')).toBe(0);
  });

  it('reads the asking window and is centred when its position is unknown', async () => {
    installFakeBridge('main', { 'plugin:window|outer_position': () => ({ x: 400, y: 200 }), 'plugin:window|scale_factor': () => 2 });
    const counter = new CascadeCounter();
    expect(await cascadeFrom('main', counter)).toEqual({ x: 232, y: 132 });
    expect(await cascadeFrom('main', counter)).toEqual({ x: 264, y: 164 });
    installFakeBridge('main', {});
    expect(await cascadeFrom('main', counter)).toBeUndefined();
  });
});

describe('open or focus', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());
  const options = { ...WINDOW_TABLE.settings, path: '/alpha/settings', failureText: 'Failed to open Settings' };

  function shell(behaviour: { open?: string[]; create?: 'ok' | 'never' | 'fail' | 'fail-silent'; appears?: boolean }) {
    const open = [...(behaviour.open ?? ['main'])];
    return installFakeBridge('main', {
      'plugin:window|get_all_windows': () => [...open],
      'plugin:window|show': () => null,
      'plugin:window|unminimize': () => {
        throw 'not minimised';
      },
      'plugin:window|set_focus': () => null,
      'plugin:webview|create_webview_window': (args) => {
        const label = (args.options as { label: string }).label;
        if (behaviour.appears !== false) open.push(label);
        if (behaviour.create === 'fail') throw 'the window could not be made';
        if (behaviour.create === 'fail-silent') throw '';
        if (behaviour.create === 'never') return new Promise(() => {});
        return null;
      },
    });
  }

  it('brings an open window forward, each step failing alone', async () => {
    const fake = shell({ open: ['main', 'settings'] });
    await expect(openOrFocusWindow('settings', options)).resolves.toBe(true);
    expect(fake.calls.map((c) => c.cmd)).toEqual([
      'plugin:window|get_all_windows',
      'plugin:window|show',
      'plugin:window|unminimize',
      'plugin:window|set_focus',
    ]);
  });

  it('creates a missing window hidden and focused with its size and chrome', async () => {
    const fake = shell({});
    await expect(openOrFocusWindow('settings', options)).resolves.toBe(false);
    const create = fake.calls.find((c) => c.cmd === 'plugin:webview|create_webview_window');
    expect(create?.args.options).toEqual({
      label: 'settings',
      url: '/alpha/settings',
      title: 'Settings',
      width: 1200,
      height: 800,
      minWidth: 800,
      minHeight: 600,
      center: true,
      visible: false,
      focus: true,
      resizable: true,
      titleBarStyle: 'overlay',
      hiddenTitle: true,
    });
  });

  it.each([
    ['an error the shell reports', { create: 'fail' as const }, 'the window could not be made'],
    ['an error without text', { create: 'fail-silent' as const }, 'Failed to open Settings'],
    ['a window that never appears', { appears: false }, 'Failed to open Settings'],
  ])('fails on %s', async (_what, behaviour, text) => {
    shell(behaviour);
    const result = openOrFocusWindow('settings', options);
    const settled = expect(result).rejects.toThrow(text);
    await vi.advanceTimersByTimeAsync(1_000);
    await settled;
  });

  it('takes a window the shell has not reported within 1,000 ms as created', async () => {
    shell({ create: 'never' });
    let done: boolean | undefined;
    void openOrFocusWindow('settings', options).then((v) => (done = v));
    await vi.advanceTimersByTimeAsync(999);
    expect(done).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(false);
  });
});

describe('workspace and meeting windows', () => {
  afterEach(() => vi.restoreAllMocks());

  it('opens the next free number cascaded from the asking window, titled', async () => {
    const open = ['main', 'workspace-1', 'workspace-3'];
    const fake = installFakeBridge('main', {
      'plugin:window|get_all_windows': () => [...open],
      'plugin:window|outer_position': () => ({ x: 10, y: 20 }),
      'plugin:window|scale_factor': () => 1,
      'plugin:webview|create_webview_window': (args) => void open.push((args.options as { label: string }).label),
    });
    await openWorkspaceWindow('/alpha', { title: '  Alpha  ' });
    const options = fake.calls.find((c) => c.cmd === 'plugin:webview|create_webview_window')?.args.options as Record<string, unknown>;
    expect(options).toMatchObject({ label: 'workspace-2', title: 'Alpha', x: 42, y: 52, center: false, dragDropEnabled: false });
  });

  it('falls back to a page window unless asked not to', async () => {
    installFakeBridge('main', { 'plugin:window|get_all_windows': () => ['main'] });
    const opened = vi.spyOn(window, 'open').mockReturnValue(null);
    await openWorkspaceWindow('/alpha/x');
    expect(opened).toHaveBeenCalledWith('/alpha/x', '_blank', 'noopener,noreferrer');
    await expect(openWorkspaceWindow('/alpha/x', { fallbackOnError: false })).rejects.toBeDefined();
    expect(opened).toHaveBeenCalledTimes(1);
  });

  it('tries a failed meeting window once more and logs both texts', async () => {
    installFakeBridge('main', {
      'plugin:window|get_all_windows': () => {
        throw new TypeError('no windows');
      },
    });
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    await openMeetingWindow({ path: '/alpha/meeting/m1', title: 'Standup' });
    expect(errors.mock.calls.map((c) => c[0])).toEqual([
      'openMeetingWindow failed for /alpha/meeting/m1: TypeError: no windows',
      'openMeetingWindow retry failed for /alpha/meeting/m1: TypeError: no windows',
    ]);
  });
});
