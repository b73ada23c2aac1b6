// Pieces the outside-service screens share: a read that can be run again,
// the line a screen shows for how something went, and the result page an
// outside sign-in comes back to.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { Alert, Button, Spinner } from '@ground/kit/index.ts';
import { mutationFailure } from '@data/transport/index.ts';
import './services.css';

export type Read<T> = { state: 'loading' } | { state: 'failed'; error: string } | { state: 'ready'; value: T };

// Runs `load` now and on `reload()`; only the newest answer is shown.
export function useRead<T>(load: () => Promise<T>, key: string): { read: Read<T>; reload: () => void; set: (value: T) => void } {
  const [read, setRead] = useState<Read<T>>({ state: 'loading' });
  const generation = useRef(0);
  const loader = useRef(load);
  loader.current = load;
  const reload = useCallback(() => {
    const mine = ++generation.current;
    loader.current().then(
      (value) => mine === generation.current && setRead({ state: 'ready', value }),
      (error: unknown) => mine === generation.current && setRead({ state: 'failed', error: messageOf(error) }),
    );
  }, []);
  useEffect(() => {
    setRead({ state: 'loading' });
    reload();
  }, [key, reload]);
  const set = useCallback((value: T) => {
    generation.current += 1;
    setRead({ state: 'ready', value });
  }, []);
  return { read, reload, set };
}

export function messageOf(error: unknown, fallback?: string): string {
  const failure = mutationFailure(error);
  const message = failure.message;
  return fallback !== undefined && (message === '' || message === 'Request failed') ? fallback : message || (fallback ?? '');
}

export const LOAD_FAILED = 'Couldn’t load connections';

export function ReadState<T>({ read, retry, children }: { read: Read<T>; retry: () => void; children: (value: T) => ReactNode }) {
  if (read.state === 'loading') return <Spinner />;
  if (read.state === 'failed') {
    return (
      <Alert variant="destructive" title={LOAD_FAILED}>
        <p>Nothing has been changed.</p>
        <Button variant="outline" size="sm" onClick={retry}>
          Try again
        </Button>
      </Alert>
    );
  }
  return <>{children(read.value)}</>;
}

export type Tone = 'success' | 'neutral' | 'error';

export function Notice({ tone, children }: { tone: Tone; children: ReactNode }) {
  return (
    <div className="connection-notice" data-tone={tone} role={tone === 'error' ? 'alert' : 'status'}>
      {children}
    </div>
  );
}

export interface ResultView {
  tone: Tone;
  title: string;
  message: string | null;
  supportCode: string | null;
  retry: boolean;
}

export function ResultPanel({ view, onRetry, children }: { view: ResultView; onRetry?: () => void; children?: ReactNode }) {
  return (
    <section className="connection-result" aria-label={view.title} data-tone={view.tone}>
      <h1>{view.title}</h1>
      {view.message ? <p>{view.message}</p> : null}
      {view.supportCode ? (
        <p>
          Support code <code>{view.supportCode}</code>
        </p>
      ) : null}
      {children}
      {view.retry && onRetry ? <Button onClick={onRetry}>Try again</Button> : null}
    </section>
  );
}
