import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { BridgeContext, BridgeHostEnvironment, BridgeHostOptions, BridgeTransport } from '../bridge/index.ts';

// The engine is checked on its own; here only what the view hands it.
const hosts: BridgeHostOptions[] = [];
vi.mock('../bridge/index.ts', async (original) => ({
  ...(await original<typeof import('../bridge/index.ts')>()),
  createBridgeHost: (options: BridgeHostOptions) => {
    hosts.push(options);
    return { bridgeSessionId: 'bridge_' + '0'.repeat(32), healthy: false, receive: () => undefined, onHello: () => () => undefined, frameLoaded: () => void loads++, applyAppearance: () => undefined, runtimeErrors: () => [], dispose: () => undefined };
  },
}));
let loads = 0;
// The window's navigation, where the test gives one.
let navigation: { openOutboundLink: ReturnType<typeof vi.fn> } | null = null;
vi.mock('@data/navigation/index.ts', async (original) => ({
  ...(await original<typeof import('@data/navigation/index.ts')>()),
  useOptionalNavigation: () => navigation,
}));
const { AppFrame } = await import('./AppFrame.tsx');

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const CONTEXT: BridgeContext = {
  protocolVersion: 2, appId: 'app_1', manifestVersion: 2, publicationId: 'pub_1', versionKey: 'v1', audience: 'member',
  actor: null, workspace: null, tarvel: null, capabilities: [], locale: null, timezone: null, viewerTimeZone: null,
};
const transport = {} as BridgeTransport;

let host: HTMLDivElement;
let root: Root;
beforeEach(() => {
  hosts.length = 0;
  loads = 0;
  navigation = null;
  host = document.createElement('div');
  document.body.appendChild(host);
  root = createRoot(host);
});
afterEach(async () => {
  await act(async () => root.unmount());
  document.body.innerHTML = '';
});

function Where() {
  return <p id="where">{useLocation().pathname}</p>;
}

async function mount(frameUrl = 'https://apps.example/app_1/v1/') {
  await act(async () =>
    root.render(
      <MemoryRouter initialEntries={['/harbor-lab/start']}>
        <Routes>
          <Route path="*" element={<><Where /><AppFrame appId="app_1" title="Board" frameUrl={frameUrl} refreshFrameUrl={async () => null} context={CONTEXT} appearance={null} transport={transport} /></>} />
        </Routes>
      </MemoryRouter>,
    ),
  );
  expect(hosts).toHaveLength(1);
  return hosts[0].environment as BridgeHostEnvironment;
}

const buttonNamed = (label: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === label)!;
const dialogText = () => document.querySelector('[role="alertdialog"]')?.textContent ?? null;

describe('the App frame', () => {
  it('frames the address sandboxed in an opaque origin of its own, which its host speaks with, and tells the host of each load', async () => {
    await mount();
    const iframe = host.querySelector('iframe')!;
    expect([iframe.getAttribute('sandbox'), iframe.getAttribute('allow'), iframe.getAttribute('referrerpolicy')]).toEqual(['allow-scripts allow-forms', '', 'no-referrer']);
    expect(hosts[0].port.origin).toBe('null');
    await act(async () => void iframe.dispatchEvent(new Event('load')));
    expect(loads).toBe(1);
  });

  it.each<[string, { isActive: boolean } | undefined, boolean]>([
    ['no activation interface', undefined, false],
    ['no transient activation', { isActive: false }, false],
    ['transient activation', { isActive: true }, true],
  ])('reports the host page’s user activation with %s', async (_, activation, activated) => {
    const environment = await mount();
    Object.defineProperty(navigator, 'userActivation', { value: activation, configurable: true });
    try {
      expect(environment.userActivated()).toBe(activated);
    } finally {
      Reflect.deleteProperty(navigator, 'userActivation');
    }
  });

  it('opens an outside address through the window’s outbound check, with the App named', async () => {
    navigation = { openOutboundLink: vi.fn(async () => undefined) };
    const environment = await mount();
    environment.openExternal('https://example.com/a');
    expect(navigation.openOutboundLink).toHaveBeenCalledWith('https://example.com/a', 'app_1');
  });

  it('asks each confirmation in turn: "Allow" answers only the one shown', async () => {
    const environment = await mount();
    let first: Promise<boolean> | undefined;
    let second: Promise<boolean> | undefined;
    await act(async () => {
      first = environment.confirm('Move the review to Friday');
      second = environment.confirm('Delete the draft');
    });
    expect(dialogText()).toContain('Allow this app action?');
    expect(dialogText()).toContain('Move the review to Friday');
    await act(async () => buttonNamed('Allow').click());
    await expect(first).resolves.toBe(true);
    expect(dialogText()).toContain('Delete the draft');
    await act(async () => buttonNamed('Decline').click());
    await expect(second).resolves.toBe(false);
    expect(dialogText()).toBeNull();
  });

  it('declines a question still open when the view goes', async () => {
    const environment = await mount();
    let asked: Promise<boolean> | undefined;
    await act(async () => void (asked = environment.confirm('Send the invite')));
    await act(async () => root.unmount());
    await expect(asked).resolves.toBe(false);
    root = createRoot(host);
  });

  it.each([
    ['/harbor-lab/tarvels/launch', '/harbor-lab/tarvels/launch'],
    ['//evil.example/steal', '/harbor-lab/start'],
  ])('opens %s as a path of this window only when local', async (path, shown) => {
    const environment = await mount();
    await act(async () => environment.openPath(path));
    expect(host.querySelector('#where')?.textContent).toBe(shown);
  });

  it.each(['http://apps.example/app_1/v1/', `${location.origin}/app/`])('frames no address from %s', async (url) => {
    await act(async () =>
      root.render(
        <MemoryRouter>
          <AppFrame appId="app_1" title="Board" frameUrl={url} refreshFrameUrl={async () => null} context={CONTEXT} appearance={null} transport={transport} />
        </MemoryRouter>,
      ),
    );
    expect(host.querySelector('iframe')).toBeNull();
    expect(hosts).toHaveLength(0);
  });
});
