// The boundaries that catch a failing screen: they log it, retry by
// themselves when the connection was at fault, and otherwise offer a way on.
import { createContext, Fragment, useCallback, useContext, useEffect, useRef, useState, type ErrorInfo, type ReactNode } from 'react';
import { ErrorBoundary as CatchingBoundary } from 'react-error-boundary';
import { useInRouterContext, useLocation } from 'react-router';
import { maskSecrets } from '@data/boot/index.ts';
import { errorCategory, retryAfterMsOf, RetryKeyContext } from '@data/transport/index.ts';
import { writeNativeLog } from '@data/transport/index.ts';
import { currentPageConditions, renderErrorRecord } from './render-error-record.ts';
import { automaticRetryWait, mayRetryNow, noteAutomaticRetry, PAGE_RETRIES, VISIBLE_DELAY_MS } from './retry-wait.ts';
import { ApplicationFailureScreen, RouteFailureScreen } from './FailureScreens.tsx';

export type BoundaryLevel = 'app' | 'route';

export interface BoundaryFallbackProps {
  error: unknown;
  reset: () => void;
  level: BoundaryLevel;
  onSignOut?: () => void;
}

export interface ErrorBoundaryProps {
  children: ReactNode;
  level?: BoundaryLevel;
  fallback?: (props: BoundaryFallbackProps) => ReactNode;
  onError?: (error: unknown, info: ErrorInfo) => void;
  // The application level's way out when nothing else works.
  onSignOut?: () => void;
}

// The retry keys of the boundaries around a screen, outermost first.
const BoundaryPathContext = createContext('');

export function useBoundaryPath(): string {
  return useContext(BoundaryPathContext);
}

// Retries a connection failure once the back-off has run out and the page
// can reach the service; answers when it is due, and the wait, once it is set.
function useAutomaticRetry(error: unknown, reset: () => void): { at: number; wait: number } | null {
  const [retry, setRetry] = useState<{ at: number; wait: number } | null>(null);
  // The wait is set once per error, whatever the fallback re-renders with.
  const resetRef = useRef(reset);
  resetRef.current = reset;
  useEffect(() => {
    if (errorCategory(error) !== 'network') return undefined;
    const start = Date.now();
    const dueAt = start + automaticRetryWait(PAGE_RETRIES, start, retryAfterMsOf(error));
    let done = false;
    let visibleTimer: ReturnType<typeof setTimeout> | undefined;
    const attempt = () => {
      const now = Date.now();
      if (done || !mayRetryNow({ dueAt, now, visible: document.visibilityState === 'visible', online: navigator.onLine })) return;
      done = true;
      noteAutomaticRetry(PAGE_RETRIES, now);
      resetRef.current();
    };
    const onVisibility = () => {
      clearTimeout(visibleTimer);
      if (document.visibilityState === 'visible') visibleTimer = setTimeout(attempt, VISIBLE_DELAY_MS);
    };
    const timer = setTimeout(attempt, dueAt - start);
    window.addEventListener('online', attempt);
    window.addEventListener('pageshow', attempt);
    document.addEventListener('visibilitychange', onVisibility);
    setRetry({ at: dueAt, wait: dueAt - start });
    return () => {
      done = true;
      clearTimeout(timer);
      clearTimeout(visibleTimer);
      window.removeEventListener('online', attempt);
      window.removeEventListener('pageshow', attempt);
      document.removeEventListener('visibilitychange', onVisibility);
    };
  }, [error]);
  return retry;
}

function Fallback({ error, reset, level, onSignOut, fallback }: BoundaryFallbackProps & { fallback?: ErrorBoundaryProps['fallback'] }) {
  const retry = useAutomaticRetry(error, reset);
  const content = fallback ? (
    fallback({ error, reset, level, onSignOut })
  ) : level === 'app' ? (
    <ApplicationFailureScreen error={error} reset={reset} onSignOut={onSignOut} />
  ) : (
    <RouteFailureScreen error={error} reset={reset} />
  );
  return (
    <div className="recovery-fallback" data-boundary-level={level} data-retry-at={retry?.at} data-retry-wait={retry?.wait}>
      {content}
    </div>
  );
}

function logCaught(error: unknown, info: ErrorInfo): void {
  // Error texts can quote a request's headers; tokens never reach the log.
  writeNativeLog('error', maskSecrets(renderErrorRecord(error, info.componentStack, currentPageConditions())));
}

function Boundary({ children, level = 'route', fallback, onError, onSignOut, pathname }: ErrorBoundaryProps & { pathname?: string }) {
  const parent = useContext(BoundaryPathContext);
  const [retryKey, setRetryKey] = useState(0);
  const path = parent + '/' + String(retryKey);
  const caught = useCallback(
    (error: unknown, info: ErrorInfo) => {
      logCaught(error, info);
      onError?.(error, info);
    },
    [onError],
  );
  const next = useCallback(() => setRetryKey((key) => key + 1), []);
  return (
    <CatchingBoundary
      onError={caught}
      onReset={next}
      // A failed screen does not follow the person to the next address.
      resetKeys={[pathname]}
      fallbackRender={({ error, resetErrorBoundary }) => (
        <Fallback error={error} reset={resetErrorBoundary} level={level} onSignOut={onSignOut} fallback={fallback} />
      )}
    >
      <BoundaryPathContext.Provider value={path}>
        <RetryKeyContext.Provider value={path}>
          <Fragment key={retryKey}>{children}</Fragment>
        </RetryKeyContext.Provider>
      </BoundaryPathContext.Provider>
    </CatchingBoundary>
  );
}

function RoutedBoundary(props: ErrorBoundaryProps) {
  const { pathname } = useLocation();
  return <Boundary {...props} pathname={pathname} />;
}

export function ErrorBoundary(props: ErrorBoundaryProps) {
  // Whether a router is above never changes for a mounted boundary.
  return useInRouterContext() ? <RoutedBoundary {...props} /> : <Boundary {...props} />;
}
