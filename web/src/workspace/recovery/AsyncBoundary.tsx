// A screen's loading and failure in one: the placeholder while it loads, and
// either one quiet retry or the screen's own error view when it fails.
import { Suspense, useEffect, useRef, useState, type ReactNode } from 'react';
import { ErrorBoundary } from './ErrorBoundary.tsx';

export interface AsyncBoundaryProps {
  children: (retryCount: number) => ReactNode;
  loading: ReactNode;
  renderError: (props: { message: string; onRetry: () => void }) => ReactNode;
  // A new key starts the boundary's life afresh.
  resetKey?: string;
  automaticRetry?: { shouldRetry: (error: unknown) => boolean; delayMs?: number };
  // What the screen was doing, for the page's error reporter.
  errorContext?: string;
}

function reportToPage(error: Error): void {
  const reporter = (globalThis as { reportError?: (error: unknown) => void }).reportError;
  if (typeof reporter === 'function') reporter(error);
  else console.error(error);
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function QuietRetry({ delayMs, retry, loading }: { delayMs: number; retry: () => void; loading: ReactNode }) {
  const retryRef = useRef(retry);
  retryRef.current = retry;
  useEffect(() => {
    const timer = setTimeout(() => retryRef.current(), delayMs);
    return () => clearTimeout(timer);
  }, [delayMs]);
  return <>{loading}</>;
}

// The children are drawn below the boundary, so that what throws while they
// are made is caught too.
function Content({ render, retryCount }: { render: AsyncBoundaryProps['children']; retryCount: number }) {
  return <>{render(retryCount)}</>;
}

function AsyncBoundaryLife({ children, loading, renderError, automaticRetry, errorContext }: Omit<AsyncBoundaryProps, 'resetKey'>) {
  const [retryCount, setRetryCount] = useState(0);
  // The one error retried quietly in this life; its fallback may render again.
  const quietlyRetried = useRef<{ error: unknown } | null>(null);
  const reported = useRef(false);
  const report = (error: unknown) => {
    if (!errorContext || reported.current) return;
    reported.current = true;
    reportToPage(new Error(errorContext, { cause: error }));
  };
  return (
    <ErrorBoundary
      onError={report}
      fallback={({ error, reset }) => {
        const retry = () => {
          setRetryCount((count) => count + 1);
          reset();
        };
        const quiet = quietlyRetried.current;
        if (quiet ? quiet.error === error : automaticRetry?.shouldRetry(error) === true) {
          quietlyRetried.current = { error };
          return <QuietRetry delayMs={automaticRetry?.delayMs ?? 500} retry={retry} loading={loading} />;
        }
        return renderError({ message: messageOf(error), onRetry: retry });
      }}
    >
      <Suspense fallback={loading}>
        <Content render={children} retryCount={retryCount} />
      </Suspense>
    </ErrorBoundary>
  );
}

export function AsyncBoundary({ resetKey = 'tarvel-type-home', ...props }: AsyncBoundaryProps) {
  return <AsyncBoundaryLife key={resetKey} {...props} />;
}
