import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter, MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LAST_OPENED_STORAGE_KEY } from './last-opened.ts';
import { LandingRedirect, type LandingRedirectProps } from './LandingRedirect.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => localStorage.clear());

function render(props: LandingRedirectProps, entry = '/alpha/calendar?d=2026-01-02') {
  const seen = { path: '' };
  function Where() {
    const location = useLocation();
    seen.path = location.pathname + location.search;
    return null;
  }
  const element = document.createElement('div');
  const root = createRoot(element);
  act(() =>
    root.render(
      <MemoryRouter initialEntries={[entry]}>
        <Where />
        <Routes>
          <Route path="/alpha/calendar" element={<LandingRedirect {...props} />} />
          <Route path="*" element={null} />
        </Routes>
      </MemoryRouter>,
    ),
  );
  return { seen, element, unmount: () => act(() => root.unmount()) };
}

describe('the landing redirect screen', () => {
  it('replaces the route with the last opened tarvel, keeping the query when asked', () => {
    localStorage.setItem(LAST_OPENED_STORAGE_KEY, 'ops~adoc_1');
    const view = render({
      workspace: 'alpha',
      candidates: [
        { id: 'tarvel_dev', name: 'dev' },
        { id: 'tarvel_ops', name: 'ops' },
      ],
      directory: { status: 'ready' },
      suffix: '/types/calendar_event',
      keepQuery: true,
    });
    expect(view.seen.path).toBe('/alpha/tarvels/ops/types/calendar_event?d=2026-01-02');
    view.unmount();
  });

  it('shows the unavailable state with the retry the layout offers', () => {
    const onRetry = vi.fn();
    const view = render({ workspace: 'alpha', candidates: [], directory: { status: 'failed', canRetry: true }, onRetry });
    expect(view.element.querySelector('h2')?.textContent).toBe('Tarvel unavailable');
    expect(view.element.querySelector('p')?.textContent).toBe('Your Tarvel is unavailable.');
    act(() => view.element.querySelector('button')?.click());
    expect(onRetry).toHaveBeenCalledTimes(1);
    expect(view.seen.path).toBe('/alpha/calendar?d=2026-01-02');
    view.unmount();
    const loading = render({ workspace: 'alpha', candidates: [], directory: { status: 'loading' } });
    expect(loading.element.querySelector('[role="status"]')?.getAttribute('aria-label')).toBe('Loading your Tarvel');
    loading.unmount();
  });
});

describe('a link opened while the landing waits', () => {
  it('keeps the address the link went to instead of replacing it with the landing tarvel', () => {
    window.history.replaceState(null, '', '/alpha');
    const element = document.createElement('div');
    const root = createRoot(element);
    const tree = (candidates: LandingRedirectProps['candidates']) => (
      <BrowserRouter>
        <Routes>
          <Route path="/alpha" element={<LandingRedirect workspace="alpha" candidates={candidates} directory={{ status: 'ready' }} />} />
          <Route path="*" element={null} />
        </Routes>
      </BrowserRouter>
    );
    act(() => root.render(tree([])));
    // The tarvels arrive in the same turn as the link's navigation, which
    // moves the window before the landing's effect runs.
    act(() => {
      root.render(tree([{ id: 'tarvel_ops', name: 'ops' }]));
      window.history.pushState({ usr: null, key: 'from-link', idx: 1 }, '', '/alpha/meeting/m1');
    });
    expect(window.location.pathname).toBe('/alpha/meeting/m1');
    act(() => root.unmount());
  });
});
