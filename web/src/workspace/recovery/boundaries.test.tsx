// @vitest-environment jsdom
import { act, useContext, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LAST_OPENED_STORAGE_KEY } from '@data/navigation/index.ts';
import { GraphQLNetworkError, RetryKeyContext } from '@data/transport/index.ts';
import { AsyncBoundary } from './AsyncBoundary.tsx';
import { ErrorBoundary } from './ErrorBoundary.tsx';
import { PAGE_RETRIES } from './retry-wait.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'info').mockImplementation(() => {});
  PAGE_RETRIES.count = 0;
  PAGE_RETRIES.lastAt = null;
  container = document.createElement('div');
  document.body.append(container);
  root = createRoot(container);
});

afterEach(() => {
  act(() => root.unmount());
  container.remove();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function render(node: ReactNode) {
  act(() => root.render(node));
}

// Fails for its first `failures` retry keys (React renders a failing tree
// twice before it gives up, so a counter would not do), then shows the key.
function Flaky({ failures, error }: { failures: number; error: () => unknown }) {
  const key = String(useContext(RetryKeyContext));
  if (Number(key.split('/').at(-1)) < failures) throw error();
  return <p data-key={key}>loaded</p>;
}

const network = () => new GraphQLNetworkError(new TypeError('Failed to fetch'), { operationName: 'connectAcceptDesktopPreviewQuery' });
const text = () => container.textContent ?? '';

describe('error boundaries', () => {
  it('publish their retry keys below the enclosing ones, starting at /0', () => {
    render(
      <ErrorBoundary level="app">
        <ErrorBoundary>
          <Flaky failures={0} error={network} />
        </ErrorBoundary>
      </ErrorBoundary>,
    );
    expect(container.querySelector('[data-key]')?.getAttribute('data-key')).toBe('/0/0');
  });

  it('retry a connection failure by themselves and log each catch at level Error', async () => {
    render(
      <ErrorBoundary>
        <Flaky failures={2} error={network} />
      </ErrorBoundary>,
    );
    expect(text()).toContain('The connection was interrupted.');
    await act(async () => vi.advanceTimersByTimeAsync(499));
    expect(text()).not.toContain('loaded');
    await act(async () => vi.advanceTimersByTimeAsync(1));
    await act(async () => vi.advanceTimersByTimeAsync(4_999));
    expect(text()).not.toContain('loaded');
    await act(async () => vi.advanceTimersByTimeAsync(1));
    expect(container.querySelector('[data-key]')?.getAttribute('data-key')).toBe('/2');
    const records = vi.mocked(console.error).mock.calls.map(([m]) => String(m)).filter((m) => m.startsWith('React render error: '));
    expect(records).toHaveLength(2);
    expect(records[0]).toContain('Diagnostics: name=GraphQLNetworkError operation=connectAcceptDesktopPreviewQuery route=/ online=true');
  });

  it('leave other failures to the person: "Try again" resets with a new key, and "Go home" is a link home', async () => {
    render(
      <ErrorBoundary>
        <Flaky failures={1} error={() => new Error('Broken view')} />
      </ErrorBoundary>,
    );
    expect(text()).toContain('Something went wrong');
    expect(text()).toContain('Broken view');
    await act(async () => vi.advanceTimersByTimeAsync(120_000));
    expect(text()).not.toContain('loaded');
    const home = container.querySelector('a')!;
    expect(home.getAttribute('href')).toBe('/');
    // Before it is followed, the failed item leaves the landing's list.
    history.pushState(null, '', '/acme/tarvels/launch/files/file_3');
    localStorage.setItem(LAST_OPENED_STORAGE_KEY, 'launch~ffile_3.press~tmsg_1');
    const stay = (event: Event) => event.preventDefault();
    document.addEventListener('click', stay);
    act(() => home.click());
    document.removeEventListener('click', stay);
    history.pushState(null, '', '/');
    expect(localStorage.getItem(LAST_OPENED_STORAGE_KEY)).toBe('press~tmsg_1');
    act(() => container.querySelector('button')!.click());
    expect(container.querySelector('[data-key]')?.getAttribute('data-key')).toBe('/1');
  });

  it('show the application screen with "Reload" for other errors and "Try again" for the connection', () => {
    render(
      <ErrorBoundary level="app" onSignOut={() => {}}>
        <Flaky failures={1} error={() => new Error('')} />
      </ErrorBoundary>,
    );
    expect(container.querySelector('h1')?.textContent).toBe('Something went wrong');
    expect(text()).toContain('Tarvels');
    expect(text()).toContain('An unexpected error occurred.');
    expect([...container.querySelectorAll('button')].map((b) => b.textContent || b.getAttribute('aria-label'))).toEqual(['Reload', 'More recovery options']);
  });
});

describe('the async boundary', () => {
  it('retries once quietly behind its placeholder, then shows its error view with a retry', async () => {
    const seen: number[] = [];
    render(
      <AsyncBoundary
        loading={<p>waiting</p>}
        automaticRetry={{ shouldRetry: (e) => e instanceof Error && e.message === 'Flaky', delayMs: 300 }}
        renderError={({ message, onRetry }) => (
          <button type="button" onClick={onRetry}>
            {'Failed: ' + message}
          </button>
        )}
      >
        {(count) => {
          seen.push(count);
          if (count < 2) throw new Error('Flaky');
          return <p>loaded</p>;
        }}
      </AsyncBoundary>,
    );
    expect(text()).toBe('waiting');
    await act(async () => vi.advanceTimersByTimeAsync(300));
    expect(text()).toBe('Failed: Flaky');
    act(() => container.querySelector('button')!.click());
    expect(text()).toBe('loaded');
    expect(seen.at(-1)).toBe(2);
  });

  it('reports its first error under its context, with the error as the cause', () => {
    const reported: unknown[] = [];
    vi.stubGlobal('reportError', (e: unknown) => reported.push(e));
    const failing = () => <Flaky failures={1} error={() => new Error('Boom')} />;
    render(
      <AsyncBoundary loading={null} errorContext="Loading the type home" renderError={({ message }) => <p>{message}</p>}>
        {failing}
      </AsyncBoundary>,
    );
    expect(text()).toBe('Boom');
    expect(reported).toHaveLength(1);
    expect((reported[0] as Error).message).toBe('Loading the type home');
    expect(((reported[0] as Error).cause as Error).message).toBe('Boom');
    vi.unstubAllGlobals();
  });
});
