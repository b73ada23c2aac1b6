import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { NavigationProvider } from '@data/navigation/index.ts';
import { SuperuserHub } from './superuser.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;
let element: HTMLElement;
afterEach(() => {
  act(() => root?.unmount());
  root = undefined;
  element?.remove();
  installFakeBridge(undefined);
});

function mount(children: ReactNode, options: { entry: string }): void {
  element = document.createElement('div');
  document.body.appendChild(element);
  root = createRoot(element);
  act(() =>
    root!.render(
      <MemoryRouter initialEntries={[options.entry]}>
        <NavigationProvider workspace="alpha" isAdministrator={false} signedIn>
          {children}
        </NavigationProvider>
      </MemoryRouter>,
    ),
  );
}

const button = (name: string) => [...element.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === name || b.textContent === name)!;

describe('the superuser hub', () => {
  it('opens each tool on the web origin and says when it could not', async () => {
    const bridge = installFakeBridge('main', { 'plugin:opener|open_url': () => null, 'plugin:log|log': () => null });
    mount(<SuperuserHub />, { entry: '/alpha/superadmin' });
    await act(async () => button('Transcripts').click());
    await act(async () => button('Users').click());
    expect(bridge.calls.filter((c) => c.cmd === 'plugin:opener|open_url').map((c) => c.args.url)).toEqual([
      'https://tarvels.app/alpha/superadmin/transcripts',
      'https://tarvels.app/devtools#users',
    ]);
    installFakeBridge('main', { 'plugin:log|log': () => null });
    const spy = vi.spyOn(console, 'error').mockImplementation(() => {});
    await act(async () => button('Developer Tools').click());
    spy.mockRestore();
    expect(element.querySelector('.error-box')?.textContent).toBe('Failed to open admin tool');
  });
});
