import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import type { WindowKind } from '@data/boot/index.ts';
import { isFocusInDialog } from '@data/navigation/index.ts';
import { decideRouteGuard, handleMenuHistory, handleMenuNavigate, handleWindowNavigateEvent, navigateBetweenWindows, openInNewWindow, type WindowNavigationContext } from './navigation.ts';

describe('route guard', () => {
  it.each<[string, WindowKind, boolean, string | null, unknown, string | null]>([
    ['/alpha/tarvels/x', 'workspace', false, null, { type: 'none' }, '/alpha/tarvels/x'],
    ['/alpha/settings/profile', 'workspace', false, '/alpha/tarvels/x', { type: 'hand-over', kind: 'settings', route: '/alpha/settings/profile', returnTo: '/alpha/tarvels/x' }, '/alpha/tarvels/x'],
    ['/alpha/settings/profile', 'workspace', false, null, { type: 'hand-over', kind: 'settings', route: '/alpha/settings/profile', returnTo: '/alpha' }, null],
    ['/alpha/account-portal/members', 'workspace', false, '/alpha/x', { type: 'replace', to: '/alpha' }, '/alpha/x'],
    ['/alpha/account-portal/members', 'workspace', true, null, { type: 'hand-over', kind: 'settings', route: '/alpha/account-portal/members', returnTo: '/alpha' }, null],
    ['/alpha/settings/tarvels/dev', 'workspace', false, null, { type: 'none' }, '/alpha/settings/tarvels/dev'],
    ['/alpha/team-setup', 'workspace', false, null, { type: 'hand-over', kind: 'team-setup', route: '/alpha/team-setup', returnTo: '/alpha' }, null],
    ['/alpha/settings/profile', 'auxiliary-settings', false, null, { type: 'none' }, '/alpha/settings/profile'],
    ['/alpha/tarvels/x', 'auxiliary-settings', false, '/alpha/settings/profile', { type: 'hand-over', kind: null, route: '/alpha/tarvels/x', returnTo: '/alpha/settings/profile' }, '/alpha/settings/profile'],
    ['/alpha/tarvels/x', 'auxiliary-settings', false, null, { type: 'hand-over', kind: null, route: '/alpha/tarvels/x', returnTo: '/alpha/settings' }, null],
    ['/alpha/team-setup', 'auxiliary-account-portal', false, null, { type: 'hand-over', kind: 'team-setup', route: '/alpha/team-setup', returnTo: '/alpha/settings' }, null],
    // A member on a workspace settings page lands on their profile, in whichever window.
    ['/alpha/settings/workspace/members', 'auxiliary-settings', false, '/alpha/settings/sign-in', { type: 'replace', to: '/alpha/settings/profile' }, '/alpha/settings/sign-in'],
    ['/alpha/settings/workspace', 'workspace', false, null, { type: 'replace', to: '/alpha/settings/profile' }, null],
    ['/alpha/account-portal/members', 'auxiliary-settings', false, null, { type: 'open-main-and-close', route: '/alpha' }, null],
    ['/alpha/settings/workspace/members', 'auxiliary-settings', true, null, { type: 'none' }, '/alpha/settings/workspace/members'],
    ['/alpha/tarvels/x', 'auxiliary-team-setup', false, null, { type: 'none' }, null],
  ])('%s in a %s window (administrator %s, last good %s)', (path, kind, isAdmin, lastGood, action, kept) => {
    expect(decideRouteGuard({ path, kind, isAdmin, workspace: 'alpha', lastGood })).toEqual({ action, lastGood: kept });
  });
});

describe('navigation between windows', () => {
  afterEach(() => vi.restoreAllMocks());

  function context(label: string, open: string[], isAdmin = false) {
    const fake = installFakeBridge(label, {
      'plugin:window|get_all_windows': () => open,
      'plugin:window|show': () => null,
      'plugin:window|unminimize': () => null,
      'plugin:window|set_focus': () => null,
      'plugin:event|emit_to': () => null,
      'plugin:webview|create_webview_window': (args) => void open.push((args.options as { label: string }).label),
    });
    const navigated: [string, unknown][] = [];
    const pending: string[] = [];
    const ctx: WindowNavigationContext = {
      workspace: 'alpha',
      isAdmin,
      label,
      navigate: (to, o) => navigated.push([to, o]),
      notePendingNavigation: (to) => pending.push(to),
    };
    const created = () => fake.calls.filter((c) => c.cmd === 'plugin:webview|create_webview_window').map((c) => (c.args.options as { label: string; url: string }).label + ' ' + (c.args.options as { url: string }).url);
    const sent = () => fake.calls.filter((c) => c.cmd === 'plugin:event|emit_to').map((c) => [c.args.target, c.args.event, c.args.payload]);
    return { ctx, navigated, pending, created, sent };
  }

  it('opens a settings route from a workspace window in the settings window and stays put', async () => {
    const w = context('workspace-1', ['main', 'workspace-1']);
    await navigateBetweenWindows(w.ctx, '/alpha/settings/profile');
    expect([w.created(), w.navigated]).toEqual([['settings /alpha/settings/profile'], []]);
  });

  it('only brings an existing settings window forward', async () => {
    const w = context('main', ['main', 'settings']);
    await navigateBetweenWindows(w.ctx, '/alpha/settings/profile');
    expect([w.created(), w.sent(), w.navigated]).toEqual([[], [], []]);
  });

  it('keeps a non-administrator out of account administration', async () => {
    const w = context('main', ['main']);
    await navigateBetweenWindows(w.ctx, '/alpha/account-portal/members');
    await openInNewWindow(w.ctx, '/alpha/settings/workspace/members');
    expect(w.created()).toEqual([]);
  });

  it('sends a workspace route from the settings window to the main window', async () => {
    const w = context('settings', ['main', 'settings']);
    await navigateBetweenWindows(w.ctx, '/alpha/tarvels/x');
    expect([w.sent(), w.navigated]).toEqual([[['main', 'workspace-window-navigate', '/alpha/tarvels/x']], []]);
  });

  it('navigates in place otherwise, noting the pending navigation', async () => {
    const w = context('main', ['main']);
    await navigateBetweenWindows(w.ctx, '/alpha/calendar', { replace: true });
    expect([w.pending, w.navigated]).toEqual([['/alpha/calendar'], [['/alpha/calendar', { replace: true }]]]);
  });

  it('opens a new window as an extra workspace window with its title', async () => {
    const w = context('main', ['main', 'workspace-1']);
    await openInNewWindow(w.ctx, '/alpha/tarvels/x', { title: 'X' });
    expect(w.created()).toEqual(['workspace-2 /alpha/tarvels/x']);
  });

  it.each([
    ['main', '/settings', ['settings /alpha/settings'], [], []],
    ['main', '/calendar', [], [], [['/alpha/calendar', undefined]]],
    ['settings', '/calendar', [], [['main', 'workspace-window-navigate', '/alpha/calendar']], []],
    ['main', '/account-portal/members', ['settings /alpha/account-portal/members'], [], []],
  ])('menu-navigate in %s to %s', async (label, payload, created, sent, navigated) => {
    const w = context(label, label === 'main' ? ['main'] : ['main', label]);
    await handleMenuNavigate(w.ctx, payload);
    expect([w.created(), w.sent(), w.navigated]).toEqual([created, sent, navigated]);
  });

  it('ignores menu-navigate while focus is in a dialog', async () => {
    const w = context('main', ['main']);
    await handleMenuNavigate({ ...w.ctx, focusInDialog: () => true }, '/calendar');
    expect(w.navigated).toEqual([]);
  });

  it.each([
    ['/alpha/x', [['/alpha/x', undefined]]],
    ['alpha/x', []],
    [42, []],
  ])('a window navigate event carrying %j', (payload, navigated) => {
    const w = context('main', ['main']);
    handleWindowNavigateEvent(w.ctx, payload);
    expect(w.navigated).toEqual(navigated);
  });
});

describe('menu history', () => {
  it.each([
    ['back', false, ['back']],
    ['forward', false, ['forward']],
    ['back', true, []],
  ] as const)('%s with focus in a dialog %s', (direction, inDialog, moves) => {
    const seen: string[] = [];
    const hist = { back: () => seen.push('back'), forward: () => seen.push('forward') } as unknown as History;
    handleMenuHistory(direction, () => inDialog, hist);
    expect(seen).toEqual(moves);
  });

  it('knows focus inside a dialog', () => {
    document.body.innerHTML = '<div role="dialog" aria-modal="true"><input id="in"></div><input id="out">';
    (document.getElementById('in') as HTMLInputElement).focus();
    expect(isFocusInDialog()).toBe(true);
    (document.getElementById('out') as HTMLInputElement).focus();
    expect(isFocusInDialog()).toBe(false);
  });
});
