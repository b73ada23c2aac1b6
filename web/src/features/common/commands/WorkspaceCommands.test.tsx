import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { KeyMode } from '@workspace/desktop-signals/index.ts';
import { loadSearchDialog } from '@features/common/search/index.ts';
import { WorkspaceCommands } from './WorkspaceCommands.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
// The command list measures itself; jsdom has neither of these.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
};
Element.prototype.scrollIntoView ??= () => {};

afterEach(() => {
  document.body.innerHTML = '';
});

function mount(keyMode: KeyMode) {
  const log: string[] = [];
  const host = document.createElement('div');
  document.body.appendChild(host);
  const root = createRoot(host);
  act(() =>
    root.render(
      <WorkspaceCommands
        context={{ rail: [{ id: 'tarvel_a', href: '/ws/tarvels/a', title: 'A' }], activeTarvelId: 'tarvel_a', activeTarvelHref: '/ws/tarvels/a', path: '/ws/tarvels/a', pageBar: [], workspaceRoot: '/ws' }}
        frame={{ newTarvel: () => void log.push('new tarvel') }}
        navigate={(to) => void log.push('go ' + to)}
        tarvelTitles={['A']}
        tarvelLabel="A"
        keyMode={keyMode}
        search={{ accountId: null, local: { tarvels: [], recent: [] }, laneComplete: true, tarvel: null, fetchers: { search: async () => ({}), related: async () => [] }, onChoose: () => {} }}
        workspaceKeys={{ openSettings: () => {}, back: () => {}, forward: () => {} }}
        mention={{ tarvel: 'a', workspace: 'ws', location: '/ws/tarvels/a', clipboard: null }}
      >
        <div contentEditable suppressContentEditableWarning id="editor" onKeyDown={(e) => e.key === 'C' && e.preventDefault()} />
        <button id="plain">x</button>
      </WorkspaceCommands>,
    ),
  );
  const press = (id: string, init: KeyboardEventInit) => {
    const target = document.getElementById(id)!;
    target.focus();
    const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
    act(() => void target.dispatchEvent(event));
    return event.defaultPrevented;
  };
  return { log, press, unmount: () => act(() => root.unmount()) };
}

const searchOpen = () => document.querySelector('[role="dialog"]')?.textContent?.includes('Find Tarvels, people, Library items, and messages.') === true;

describe('the workspace commands host', () => {
  it('takes a mapped key only where the page owns the keys and the command is enabled', () => {
    const windows = mount('windows');
    expect(windows.press('plain', { key: 'n', ctrlKey: true, altKey: true })).toBe(true);
    expect(windows.press('plain', { key: 'A', ctrlKey: true, shiftKey: true })).toBe(true);
    // No create handlers: the new-item key is disabled and left to the page.
    expect(windows.press('plain', { key: 'n', ctrlKey: true })).toBe(false);
    expect(windows.log).toEqual(['new tarvel', 'go /ws/tarvels/a/activity']);
    windows.unmount();

    const mac = mount('mac');
    expect(mac.press('plain', { key: 'n', ctrlKey: true, altKey: true })).toBe(false);
    expect(mac.log).toEqual([]);
    mac.unmount();
  });

  it('leaves a key the editor handled, so Ctrl+Shift+C formats instead of opening the agents', () => {
    const h = mount('windows');
    h.press('editor', { key: 'C', ctrlKey: true, shiftKey: true });
    h.press('plain', { key: 'C', ctrlKey: true, shiftKey: true });
    expect(h.log).toEqual(['go /ws/tarvels/a/connections/agents']);
    h.unmount();
  });

  it('toggles the search with Ctrl+K in either mode', async () => {
    // The dialog loads on first use; loaded here, a busy machine's import time
    // is not part of what the case waits for.
    await loadSearchDialog();
    const h = mount('mac');
    expect(h.press('plain', { key: 'k', ctrlKey: true })).toBe(true);
    await vi.waitFor(() => expect(searchOpen()).toBe(true));
    const field = document.querySelector<HTMLInputElement>('[cmdk-input]')!;
    field.focus();
    act(() => void field.dispatchEvent(new KeyboardEvent('keydown', { key: 'k', ctrlKey: true, bubbles: true, cancelable: true })));
    expect(searchOpen()).toBe(false);
    h.unmount();
  });
});
