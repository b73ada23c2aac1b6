import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import { isTextTarget, keyModeOf, useWorkspaceKeys, workspaceKeyAction, type KeyLike, type KeyMode } from './workspace-keys.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const key = (k: string, mods: Partial<KeyLike> = {}): KeyLike => ({ key: k, ctrlKey: false, metaKey: false, altKey: false, ...mods });
const ctrl = { ctrlKey: true };

describe('the key mode', () => {
  it.each([
    [{ platform: 'Linux x86_64', userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15' }, 'mac'],
    [{ platform: 'Linux x86_64', userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)' }, 'windows'],
    [{ platform: 'Win32' }, 'windows'],
    [{ platform: 'MacIntel', userAgent: 'Macintosh' }, 'mac'],
  ])('%j is %s', (nav, mode) => {
    expect(keyModeOf(nav)).toBe(mode);
  });
});

describe('the workspace keys', () => {
  it.each<[string, KeyLike, KeyMode, boolean, unknown]>([
    ['Ctrl+, opens settings (Windows)', key(',', ctrl), 'windows', false, { kind: 'settings' }],
    ['Ctrl+= zooms in (Windows)', key('=', ctrl), 'windows', false, { kind: 'zoom', direction: 'in' }],
    ['Ctrl++ zooms in (Windows)', key('+', ctrl), 'windows', false, { kind: 'zoom', direction: 'in' }],
    ['Ctrl+- zooms out (Windows)', key('-', ctrl), 'windows', false, { kind: 'zoom', direction: 'out' }],
    ['Ctrl+0 resets (Windows), also in a text field', key('0', ctrl), 'windows', true, { kind: 'zoom', direction: 'reset' }],
    ['Ctrl+R reloads (Windows)', key('r', ctrl), 'windows', false, { kind: 'reload' }],
    ['Ctrl+= is the menu’s elsewhere', key('=', ctrl), 'mac', false, null],
    ['Ctrl+Alt+= is nothing', key('=', { ctrlKey: true, altKey: true }), 'windows', false, null],
    ['Ctrl+Meta+, is nothing', key(',', { ctrlKey: true, metaKey: true }), 'windows', false, null],
    ['Cmd+[ goes back', key('[', { metaKey: true }), 'mac', false, { kind: 'back' }],
    ['Ctrl+] goes forward', key(']', ctrl), 'mac', false, { kind: 'forward' }],
    ['Cmd+Ctrl+[ is nothing', key('[', { metaKey: true, ctrlKey: true }), 'mac', false, null],
    ['Alt+ArrowLeft goes back', key('ArrowLeft', { altKey: true }), 'windows', false, { kind: 'back' }],
    ['Alt+ArrowRight goes forward', key('ArrowRight', { altKey: true }), 'mac', false, { kind: 'forward' }],
    ['Alt+ArrowLeft in a text field is the text’s', key('ArrowLeft', { altKey: true }), 'mac', true, null],
    ['Ctrl+[ in a text field is the text’s', key('[', ctrl), 'windows', true, null],
    ['a plain key is nothing', key('='), 'windows', false, null],
  ])('%s', (_what, e, mode, inText, action) => {
    expect(workspaceKeyAction(e, mode, inText)).toEqual(action);
  });

  it('tells text fields and editable content from other targets', () => {
    document.body.innerHTML = '<input id="t"><input id="c" type="checkbox"><textarea id="a"></textarea><div contenteditable="true"><span id="e">x</span></div><button id="b"></button>';
    const at = (id: string) => document.getElementById(id);
    expect(['t', 'c', 'a', 'b'].map((id) => isTextTarget(at(id)))).toEqual([true, false, true, false]);
    // jsdom leaves isContentEditable out; the attribute still counts.
    expect(isTextTarget(at('e'))).toBe(true);
  });
});

describe('the workspace keys in a page', () => {
  it('run outside dialogs and leave text fields their history keys', () => {
    document.body.innerHTML = '<input id="field"><div role="dialog" aria-modal="true"><button id="in-dialog">x</button></div><button id="plain">y</button>';
    const seen: string[] = [];
    function Keys() {
      useWorkspaceKeys({ mode: 'windows', openSettings: () => void seen.push('settings'), back: () => void seen.push('back'), forward: () => void seen.push('forward'), zoom: (d) => void seen.push('zoom ' + d) });
      return null;
    }
    const root = createRoot(document.createElement('div'));
    act(() => root.render(<Keys />));
    const press = (id: string, init: KeyboardEventInit) => {
      const el = document.getElementById(id) as HTMLElement;
      el.focus();
      el.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }));
    };
    press('plain', { key: '[', ctrlKey: true });
    press('field', { key: 'ArrowRight', altKey: true });
    press('field', { key: '=', ctrlKey: true });
    press('in-dialog', { key: ',', ctrlKey: true });
    press('plain', { key: ',', ctrlKey: true });
    expect(seen).toEqual(['back', 'zoom in', 'settings']);
    act(() => root.unmount());
  });
});
