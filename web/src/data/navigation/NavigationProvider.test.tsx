import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, useLocation } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge } from '@ground/platform/fake-bridge.testkit.ts';
import { MeasurementProviderScope, NO_MEASUREMENT, RouteAnalyticsScope, type RouteEvent } from './analytics.tsx';
import { NavigationProvider, useNavigation, useOptionalNavigation, usePendingNavigation, type NavigationContextValue } from './NavigationProvider.tsx';
import { HistoryButtons, StandaloneTitleBar } from './TitleBar.tsx';
import { inWindowOperations, type DesktopWindowOperations } from './window-operations.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;
let element: HTMLElement;
afterEach(() => {
  act(() => root?.unmount());
  root = undefined;
  element?.remove();
  installFakeBridge(undefined);
});

interface Probe {
  navigation: NavigationContextValue;
  path: string;
  pending: { id: number; path: string } | null;
}

function mount(children: ReactNode, options: { workspace?: string | null; operations?: DesktopWindowOperations; entry?: string } = {}): Probe {
  const probe = {} as Probe;
  function Reader() {
    probe.navigation = useNavigation();
    probe.pending = usePendingNavigation();
    const location = useLocation();
    probe.path = location.pathname + location.search;
    return null;
  }
  element = document.createElement('div');
  document.body.appendChild(element);
  root = createRoot(element);
  const workspace = options.workspace === undefined ? 'alpha' : options.workspace;
  act(() =>
    root!.render(
      <MemoryRouter initialEntries={[options.entry ?? '/alpha']}>
        <NavigationProvider workspace={workspace} isAdministrator={false} signedIn={workspace !== null} operations={options.operations}>
          <Reader />
          {children}
        </NavigationProvider>
      </MemoryRouter>,
    ),
  );
  return probe;
}

const button = (name: string) => [...element.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === name || b.textContent === name)!;

describe('the navigation context', () => {
  it('is required by useNavigation and optional for its reader', () => {
    const seen: unknown[] = [];
    function Outside() {
      seen.push(useOptionalNavigation());
      try {
        useNavigation();
      } catch (error) {
        seen.push((error as Error).message);
      }
      return null;
    }
    element = document.createElement('div');
    root = createRoot(element);
    const spy = vi.spyOn(console, 'error').mockImplementation(() => {});
    act(() => root!.render(<Outside />));
    spy.mockRestore();
    expect(seen).toEqual([null, 'useNavigation must be used within a NavigationProvider']);
  });

  it('joins workspace paths and makes routes workspace-internal', () => {
    const { navigation } = mount(null);
    expect(navigation.workspaceRoot).toBe('/alpha');
    expect(navigation.workspacePath('calendar')).toBe('/alpha/calendar');
    expect(navigation.routeInternalPath('/calendar')).toBe('/alpha/calendar');
    expect(mount(null, { workspace: null }).navigation.workspaceRoot).toBe('/');
  });

  it('notes a pending navigation until the window arrives there', () => {
    const probe = mount(null);
    act(() => probe.navigation.navigate('/alpha/calendar?x=1'));
    expect(probe.path).toBe('/alpha/calendar?x=1');
    expect(probe.pending).toBeNull();
  });

  it('makes a route workspace-internal before the window operations route it', () => {
    const navigateInPlace = vi.fn();
    const operations = { ...inWindowOperations, navigate: navigateInPlace };
    const other = mount(null, { operations });
    act(() => other.navigation.routeTo('/tarvels/x'));
    expect(navigateInPlace.mock.calls[0][0]).toBe('/alpha/tarvels/x');
  });

  it('sends new windows and their titles through the window operations', async () => {
    const openInNewWindow = vi.fn(async (_route: string, _env: unknown, _options?: unknown) => {});
    const probe = mount(null, { operations: { ...inWindowOperations, openInNewWindow } });
    await act(() => probe.navigation.openWorkspaceRouteInNewSurface('/calendar', { title: 'Calendar' }));
    expect(openInNewWindow.mock.calls.map((c) => [c[0], c[2]])).toEqual([['/alpha/calendar', { title: 'Calendar' }]]);
  });
});

describe('history buttons', () => {
  it('go back and forward only when the stack allows', () => {
    const probe = mount(<HistoryButtons />);
    expect(button('Back').disabled).toBe(true);
    expect(button('Forward').disabled).toBe(true);
    act(() => probe.navigation.navigate('/alpha/a'));
    act(() => probe.navigation.navigate('/alpha/b'));
    expect(probe.navigation.history.stack.entries).toEqual(['/alpha', '/alpha/a', '/alpha/b']);
    act(() => button('Back').click());
    expect(probe.path).toBe('/alpha/a');
    expect(probe.navigation.history.stack.index).toBe(1);
    act(() => button('Forward').click());
    expect(probe.path).toBe('/alpha/b');
    expect(button('Forward').disabled).toBe(true);
  });
});

describe('the standalone title bar', () => {
  it.each([
    ['alpha', false, 'Back to workspace', '/alpha', null],
    [null, false, 'Back to Tarvels', '/', null],
    ['alpha', true, 'Back to workspace', '/alpha/superadmin', '/alpha'],
  ])('in %s (extra window %s) offers %s', (workspace, extra, label, path, handedOver) => {
    const openMainAndCloseCurrent = vi.fn(async (_route: string) => {});
    const operations = { ...inWindowOperations, isExtraWorkspaceWindow: () => extra, openMainAndCloseCurrent };
    const probe = mount(<StandaloneTitleBar title="Tools" />, { workspace, operations, entry: '/alpha/superadmin' });
    const back = element.querySelector<HTMLButtonElement>('#back-to-workspace')!;
    expect(back.textContent).toBe(label);
    act(() => back.click());
    expect(probe.path).toBe(path);
    expect(openMainAndCloseCurrent.mock.calls.map((c) => c[0])).toEqual(handedOver ? [handedOver] : []);
  });
});

describe('the route analytics scope', () => {
  function scoped(provider: typeof NO_MEASUREMENT, resolved: boolean) {
    element = document.createElement('div');
    root = createRoot(element);
    act(() =>
      root!.render(
        <MeasurementProviderScope provider={provider}>
          <RouteAnalyticsScope surface="tarvel" feature="artifact" tarvelId="tarvel_1" resolved={resolved} itemOpened={{ id: 'doc_1', type: 'document' }}>
            <p />
          </RouteAnalyticsScope>
        </MeasurementProviderScope>,
      ),
    );
  }

  it('reports nothing under the default provider', () => {
    const report = vi.spyOn(NO_MEASUREMENT, 'report');
    scoped(NO_MEASUREMENT, true);
    expect(report).not.toHaveBeenCalled();
  });

  it('reports a view and the opened item once resolved, when allowed', () => {
    const events: RouteEvent[] = [];
    const provider = { isAllowed: () => true, report: (e: RouteEvent) => events.push(e) };
    scoped(provider, false);
    expect(events.filter((e) => e.name === 'page_view')).toEqual([]);
    act(() => root?.unmount());
    scoped(provider, true);
    expect(events.filter((e) => e.name === 'page_view' || e.name === 'item_opened').map((e) => e.name)).toEqual(['page_view', 'item_opened']);
  });
});
