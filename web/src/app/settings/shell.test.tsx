import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AuthProvider, type AuthContextValue } from '@data/session/index.ts';
import { SettingsPageBoundary } from '@workspace/settings-kit/index.ts';
import { SettingsWorkspaceGuardRoute } from './routes.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function auth(user: { isAdmin: boolean } | null): AuthContextValue {
  return {
    user: user ? ({ id: 'user_ada', ...user } as AuthContextValue['user']) : null,
    account: null,
    workspace: 'alpha',
    isLoading: false,
    isAuthenticated: user !== null,
    logout: async () => {},
    refetchUser: async () => null,
  } as unknown as AuthContextValue;
}

const mounted: { unmount: () => void }[] = [];
afterEach(() => {
  for (const root of mounted.splice(0)) act(() => root.unmount());
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function mount(node: React.ReactNode): HTMLElement {
  const element = document.createElement('div');
  const root = createRoot(element);
  act(() => root.render(node));
  mounted.push(root);
  return element;
}

describe('the gate of the workspace pages', () => {
  function Where() {
    const location = useLocation();
    return <p>{location.pathname}</p>;
  }
  it.each([
    [null, '/login'],
    [{ isAdmin: false }, '/alpha/settings/profile'],
    [{ isAdmin: true }, 'members page'],
  ])('for %j shows %s', (user, seen) => {
    const element = mount(
      <AuthProvider value={auth(user)}>
        <MemoryRouter initialEntries={['/alpha/settings/workspace/members']}>
          <Routes>
            <Route path="/:workspace/settings/workspace" element={<SettingsWorkspaceGuardRoute />}>
              <Route path="members" element={<p>members page</p>} />
            </Route>
            <Route path="*" element={<Where />} />
          </Routes>
        </MemoryRouter>
      </AuthProvider>,
    );
    expect(element.textContent).toBe(seen);
  });
});

// A page whose n-th load (by its fetch key) throws `failures[n]`; React may
// render one load more than once, and each time it fails the same way.
function flakyPage(failures: unknown[]) {
  const keys = new Set<string>();
  function Page({ fetchKey }: { fetchKey: string }) {
    keys.add(fetchKey);
    const failure = failures[Number(fetchKey.split('-').pop())];
    if (failure !== undefined) throw failure;
    return <p>loaded</p>;
  }
  return { keys, render: (fetchKey: string) => <Page fetchKey={fetchKey} /> };
}

const networkError = () => new TypeError('Failed to fetch');

describe('the load boundary of a page', () => {
  it('"Try again" loads again with a new fetch key', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const page = flakyPage([new Error('boom')]);
    const element = mount(<SettingsPageBoundary failureText="Couldn’t load your profile.">{page.render}</SettingsPageBoundary>);
    expect(element.querySelector('[role="alert"]')?.textContent).toBe('Couldn’t load your profile.Try again');
    act(() => element.querySelector('button')!.click());
    expect(element.textContent).toBe('loaded');
    expect(page.keys.size).toBe(2);
  });

  it.each([
    // A passing network fault is retried once on its own, then the failure shows.
    ['a network failure, then a load', [networkError()], 'loaded'],
    ['two network failures', [networkError(), networkError()], 'Couldn’t load sign-in.Try again'],
    ['another failure', [new Error('Forbidden')], 'Couldn’t load sign-in.Try again'],
  ])('a security page after %s shows %s, reporting the first failure once', (_what, failures, shown) => {
    vi.useFakeTimers();
    const report = vi.spyOn(console, 'error').mockImplementation(() => {});
    const page = flakyPage([...failures]);
    const element = mount(
      <SettingsPageBoundary failureText="Couldn’t load sign-in." reportAs="sign-in">
        {page.render}
      </SettingsPageBoundary>,
    );
    act(() => vi.advanceTimersByTime(499));
    expect(element.textContent).not.toBe('loaded');
    act(() => vi.advanceTimersByTime(1));
    act(() => vi.advanceTimersByTime(1000));
    expect(element.textContent).toBe(shown);
    const reports = report.mock.calls.filter(([message]) => message === 'Settings sign-in failed to load on desktop');
    expect(reports.length).toBe(1);
    expect(reports[0][1]).toBe(failures[0]);
  });
});
