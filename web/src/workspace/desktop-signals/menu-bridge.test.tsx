import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { runWorkspaceCommand, useMenuBridge, type MenuBridgeOptions } from './menu-bridge.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => vi.restoreAllMocks());

describe('running a menu command', () => {
  const ran: string[] = [];
  const commands = { 'new-tarvel': () => void ran.push('new-tarvel'), 'join-tarvel': () => void ran.push('join-tarvel') };
  it.each<[string, string, Record<string, boolean>, boolean, boolean, boolean]>([
    ['a known command', 'new-tarvel', {}, false, false, true],
    ['a disabled command', 'join-tarvel', { 'join-tarvel': false }, false, false, false],
    ['an unknown id', 'go-home', {}, false, false, false],
    ['an inherited name', 'toString', {}, false, false, false],
    ['while focus is in a dialog', 'new-tarvel', {}, true, false, false],
    ['from the command list inside a dialog', 'new-tarvel', {}, true, true, true],
  ])('%s', (_what, id, enabled, inDialog, fromList, runs) => {
    ran.length = 0;
    expect(runWorkspaceCommand(id, commands, enabled, { fromList }, () => inDialog)).toBe(runs);
    expect(ran).toEqual(runs ? [id] : []);
  });
});

describe('the menu bridge', () => {
  it('runs "menu-command" ids, opens search, and sends the state on focus and on change while focused', async () => {
    const fake = installFakeBridge('main', { set_workspace_menu_state: () => null, claim_pending_menu_command: (args) => (args.event === 'menu-command' ? { payload: 'new-tarvel' } : null) });
    let focused = false;
    vi.spyOn(document, 'hasFocus').mockImplementation(() => focused);
    const ran: string[] = [];
    const titles = Array.from({ length: 12 }, (_, i) => 'T' + (i + 1));
    function Bridge(props: Partial<MenuBridgeOptions>) {
      useMenuBridge({ commands: { 'new-tarvel': () => void ran.push('new-tarvel') }, enabled: { 'new-tarvel': true }, tarvelTitles: titles, openSearch: () => void ran.push('search'), ...props });
      return null;
    }
    const root = createRoot(document.createElement('div'));
    await act(async () => root.render(<Bridge />));
    // The command that opened this window is claimed and run once.
    expect(ran).toEqual(['new-tarvel']);
    const states = () => fake.calls.filter((c) => c.cmd === 'set_workspace_menu_state').map((c) => c.args.state);
    expect(states()).toEqual([]);
    focused = true;
    window.dispatchEvent(new Event('focus'));
    expect(states()).toEqual([{ enabled: { 'new-tarvel': true }, tarvels: titles.slice(0, 9) }]);
    await act(async () => root.render(<Bridge tarvelTitles={['Only']} />));
    expect(states().at(-1)).toEqual({ enabled: { 'new-tarvel': true }, tarvels: ['Only'] });
    focused = false;
    await act(async () => root.render(<Bridge tarvelTitles={['Other']} />));
    expect(states()).toHaveLength(2);
    fake.deliver('menu-command', 'new-tarvel');
    fake.deliver('menu-open-search', null);
    expect(ran).toEqual(['new-tarvel', 'new-tarvel', 'search']);
    act(() => root.unmount());
  });
});
