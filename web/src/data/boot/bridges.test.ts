import { afterEach, describe, expect, it } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { listenWithMenuReplay } from './menu-replay.ts';
import { pastePlainText, PLAIN_PASTE_TARGETS, type PlainPasteTarget } from './paste-bridge.ts';
import { restoreMainWindowRoute } from './route-restore.ts';
import { syncHostClient, syncHostHost } from './sync-host-channel.ts';
import { syncStorage } from './sync-storage.ts';
import { rememberCurrentWindow } from './window-session.ts';

afterEach(() => {
  installFakeBridge(undefined);
  history.replaceState(null, '', '/');
  document.body.innerHTML = '';
  PLAIN_PASTE_TARGETS.clear();
});

const flush = () => new Promise((r) => setTimeout(r, 0));

describe('listenWithMenuReplay', () => {
  it('hands a pending menu command to the handler once, with id -1', async () => {
    const fake = installFakeBridge('workspace-2', {
      claim_pending_menu_command: (args) => (args.event === 'menu-command' ? { payload: 'new-tarvel' } : null),
    });
    const heard: unknown[] = [];
    await listenWithMenuReplay('menu-command', (e) => heard.push(e));
    await listenWithMenuReplay('menu-open-search', (e) => heard.push(e));
    expect(heard).toEqual([{ event: 'menu-command', id: -1, payload: 'new-tarvel' }]);
    fake.deliver('menu-command', 'close');
    expect(heard).toHaveLength(2);
  });

  it('claims nothing for other events, and a rejected claim is ignored', async () => {
    const fake = installFakeBridge('main', {
      claim_pending_menu_command: () => {
        throw 'no';
      },
    });
    const heard: unknown[] = [];
    await listenWithMenuReplay('paste-match-style', (e) => heard.push(e.payload));
    await listenWithMenuReplay('menu-navigate', (e) => heard.push(e.payload));
    expect(fake.calls.filter((c) => c.cmd === 'claim_pending_menu_command').map((c) => c.args)).toEqual([{ event: 'menu-navigate' }]);
    fake.deliver('menu-navigate', '/settings');
    expect(heard).toEqual(['/settings']);
  });
});

describe('main window route restore', () => {
  const remembered = [
    { label: 'settings', role: 'settings', route: '/alpha/settings', workspace: 'alpha', title: null },
    { label: 'main', role: 'workspace', route: '/alpha/tarvels/x?tab=chat', workspace: 'alpha', title: 'X' },
  ];
  const shell = (workspace: unknown, list: unknown = remembered) => ({
    desktop_window_session_list: () => list,
    'plugin:store|load': (args: Record<string, unknown>) => (args.path === 'tarvels-auth.json' ? 4 : 0),
    'plugin:store|get': () => (workspace === undefined ? [null, false] : [workspace, true]),
  });

  const cases: [string, string, string, unknown, unknown, string][] = [
    ['restores the remembered route', 'main', '/', 'alpha', remembered, '/alpha/tarvels/x?tab=chat'],
    ['restores it from the page the shell loads', 'main', '/index.html', 'alpha', remembered, '/alpha/tarvels/x?tab=chat'],
    ['another workspace signed in', 'main', '/', 'beta', remembered, '/'],
    ['nobody signed in', 'main', '/', undefined, remembered, '/'],
    ['not at "/"', 'main', '/alpha/tarvels/y', 'alpha', remembered, '/alpha/tarvels/y'],
    ['"/" with a query', 'main', '/?x=1', 'alpha', remembered, '/?x=1'],
    ['not the main window', 'workspace-2', '/', 'alpha', remembered, '/'],
    ['nothing remembered for main', 'main', '/', 'alpha', remembered.slice(0, 1), '/'],
    ['a refused remembered route', 'main', '/', 'alpha', [{ ...remembered[1], route: '/alpha/x?token=1' }], '/'],
  ];
  it.each(cases)('%s', async (_name, label, start, workspace, list, expected) => {
    installFakeBridge(label, shell(workspace, list));
    history.replaceState({ kept: 1 }, '', start);
    await restoreMainWindowRoute(label);
    expect(location.pathname + location.search + location.hash).toBe(expected);
    expect(history.state).toEqual({ kept: 1 });
  });
});

describe('remembering the current window', () => {
  it('stores a valid route with a trimmed title', async () => {
    const fake = installFakeBridge('workspace-2', { desktop_window_session_upsert: () => null });
    expect(await rememberCurrentWindow('/alpha/./tarvels/x', 'alpha', '  Dev  ')).toBe(true);
    expect(await rememberCurrentWindow('/alpha/tarvels/x', 'alpha', '   ')).toBe(true);
    expect(fake.calls.map((c) => c.args)).toEqual([
      { entry: { label: 'workspace-2', role: 'workspace', route: '/alpha/tarvels/x', workspace: 'alpha', title: 'Dev' } },
      { entry: { label: 'workspace-2', role: 'workspace', route: '/alpha/tarvels/x', workspace: 'alpha', title: null } },
    ]);
  });

  it.each([
    ['meeting-1', '/alpha/tarvels/x'],
    ['main', '/alpha/calendar/new'],
    ['settings', '/alpha/tarvels/x'],
  ])('stores nothing for %s at %s', async (label, route) => {
    const fake = installFakeBridge(label, {});
    expect(await rememberCurrentWindow(route, 'alpha', 'T')).toBe(false);
    expect(fake.calls).toEqual([]);
  });
});

describe('sync host channel and storage', () => {
  it('sends commands to the sync window and messages to windows', async () => {
    const fake = installFakeBridge('workspace-2', { 'plugin:event|emit': () => null, 'plugin:event|emit_to': () => null });
    const client = syncHostClient();
    const host = syncHostHost();
    expect(client.label).toBe('workspace-2');
    await client.send({ kind: 'refresh' });
    await host.broadcast({ rows: 1 });
    await host.sendTo('main', { rows: 2 });
    expect(fake.calls.filter((c) => c.cmd.startsWith('plugin:event|emit')).map((c) => [c.cmd, c.args])).toEqual([
      ['plugin:event|emit_to', { target: 'sync-host', event: 'sync-host://sidebar-command', payload: { kind: 'refresh' } }],
      ['plugin:event|emit', { event: 'sync-host://sidebar-message', payload: { rows: 1 } }],
      ['plugin:event|emit_to', { target: 'main', event: 'sync-host://sidebar-message', payload: { rows: 2 } }],
    ]);
  });

  it('unsubscribes also before the listener is registered', async () => {
    const fake = installFakeBridge('sync-host', {});
    const host = syncHostHost();
    const closed: string[] = [];
    const early = host.onWindowClosed((label) => closed.push(`early ${label}`));
    early();
    const late = host.onWindowClosed((label) => closed.push(label));
    await flush();
    fake.deliver('sync-host://window-closed', 'workspace-3');
    late();
    fake.deliver('sync-host://window-closed', 'workspace-4');
    expect(closed).toEqual(['workspace-3']);
    expect(fake.listeners.get('sync-host://window-closed')?.size ?? 0).toBe(0);
  });

  it('fills in the defaults of a change', async () => {
    const fake = installFakeBridge('sync-host', { sync_storage_apply: () => null, sync_storage_clear_except: () => null });
    await syncStorage.apply('sidebar', 'acc:user', { put: [{ key: 'a', value: '1' }] });
    await syncStorage.clearExcept('sidebar', 'acc:user');
    expect(fake.calls.map((c) => c.args)).toEqual([
      { lane: 'sidebar', scope: 'acc:user', change: { replace: false, put: [{ key: 'a', value: '1' }], delete: [], meta: [] } },
      { lane: 'sidebar', keepScope: 'acc:user' },
    ]);
  });
});

describe('plain paste', () => {
  const focus = (el: HTMLElement) => {
    document.body.append(el);
    el.focus();
  };

  it.each([
    ['a text area keeps line breaks', 'textarea', 'text', 'ab', 1, 'x\ny', 'ax\nyb'],
    ['a single-line field takes blanks', 'input', 'text', 'ab', 1, 'x\r\ny\rz', 'ax y zb'],
    ['a search field', 'input', 'search', '', 0, 'q', 'q'],
    ['a number field takes nothing', 'input', 'number', '1', 1, '2', '1'],
  ])('%s', (_name, tag, type, value, caret, text, expected) => {
    const el = document.createElement(tag) as HTMLInputElement;
    if (tag === 'input') el.type = type;
    el.value = value;
    focus(el);
    if (type !== 'number') el.setSelectionRange(caret, caret);
    let inputs = 0;
    document.body.addEventListener('input', () => inputs++);
    pastePlainText(text);
    expect(el.value).toBe(expected);
    expect(inputs).toBe(expected === value ? 0 : 1);
  });

  it('leaves read-only fields alone and ignores empty text', () => {
    const el = document.createElement('textarea');
    el.readOnly = true;
    focus(el);
    expect(pastePlainText('x')).toBe(false);
    el.readOnly = false;
    expect(pastePlainText('')).toBe(false);
    expect(el.value).toBe('');
  });

  it('gives the first focused editable editor the text first', () => {
    const got: string[] = [];
    const editor = (name: string, focused: boolean, editable = true, destroyed = false): PlainPasteTarget => ({
      isDestroyed: () => destroyed,
      isEditable: () => editable,
      hasFocus: () => focused,
      insertPlainText: (t) => got.push(`${name}:${t}`),
    });
    PLAIN_PASTE_TARGETS.add(editor('gone', true, true, true));
    PLAIN_PASTE_TARGETS.add(editor('locked', true, false));
    PLAIN_PASTE_TARGETS.add(editor('blurred', false));
    PLAIN_PASTE_TARGETS.add(editor('focused', true));
    const field = document.createElement('textarea');
    focus(field);
    pastePlainText('t');
    expect(got).toEqual(['focused:t']);
    expect(field.value).toBe('');
  });
});
