// What the settings window gives each of its pages: the load boundary with
// its retry key, the data-changed link that refreshes the page statuses, and
// the window event raised when an AI connection changes.
import { Component, createContext, Suspense, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from 'react';
import { Button } from '@ground/kit/index.ts';
import { errorCategory } from '@data/transport/index.ts';

export const AI_CONNECTIONS_UPDATED = 'ai-connections-updated';

export function raiseAiConnectionsUpdated(): void {
  window.dispatchEvent(new Event(AI_CONNECTIONS_UPDATED));
}

export function useAiConnectionsUpdated(listener: () => void): void {
  const latest = useRef(listener);
  latest.current = listener;
  useEffect(() => {
    const handle = () => latest.current();
    window.addEventListener(AI_CONNECTIONS_UPDATED, handle);
    return () => window.removeEventListener(AI_CONNECTIONS_UPDATED, handle);
  }, []);
}

// Outside the settings shell a page's changes have nobody to tell.
const DataChanged = createContext<() => void>(() => {});
export const SettingsDataChangedProvider = DataChanged.Provider;

export function useSettingsDataChanged(): () => void {
  return useContext(DataChanged);
}

// Wraps a changing action so the shell re-reads the page statuses once it
// has resolved; a failed action changes nothing and tells nobody.
export function useReportingChange<A extends unknown[], R>(action: (...args: A) => Promise<R>): (...args: A) => Promise<R> {
  const changed = useSettingsDataChanged();
  return useCallback(
    async (...args: A) => {
      const result = await action(...args);
      changed();
      return result;
    },
    [action, changed],
  );
}

export interface SettingsPageBoundaryProps {
  // Shown above "Try again" when the page's data could not be loaded.
  failureText: string;
  // The page's content; `fetchKey` changes with every retry and goes into
  // the page's queries so that a retry fetches again.
  children: (fetchKey: string) => ReactNode;
  // What the page loads, for the pages a member should not find broken by a
  // passing network fault (the security pages): such a failure is retried
  // once on its own, and the first failure is reported as "Settings " +
  // what + " failed to load on desktop".
  reportAs?: string;
}

// A network failure is usually gone by then.
export const SETTINGS_AUTOMATIC_RETRY_MS = 500;

class Caught extends Component<{ fallback: (error: unknown) => ReactNode; children: ReactNode }, { error: unknown }> {
  state = { error: undefined as unknown };
  static getDerivedStateFromError(error: unknown) {
    return { error };
  }
  render() {
    return this.state.error === undefined ? this.props.children : this.props.fallback(this.state.error);
  }
}

const Skeleton = () => <div className="settings-page-skeleton" role="status" aria-busy="true" aria-label="Loading settings" />;

interface Attempts {
  reported: boolean;
  retriedOnItsOwn: boolean;
}

function Failure({ error, failureText, reportAs, attempts, retry }: { error: unknown; failureText: string; reportAs?: string; attempts: Attempts; retry: () => void }) {
  const again = reportAs !== undefined && !attempts.retriedOnItsOwn && errorCategory(error) === 'network';
  useEffect(() => {
    if (reportAs !== undefined && !attempts.reported) {
      attempts.reported = true;
      console.error('Settings ' + reportAs + ' failed to load on desktop', error);
    }
    if (!again) return;
    const timer = setTimeout(() => {
      attempts.retriedOnItsOwn = true;
      retry();
    }, SETTINGS_AUTOMATIC_RETRY_MS);
    return () => clearTimeout(timer);
  }, [again, attempts, error, reportAs, retry]);
  if (again) return <Skeleton />;
  return (
    <div role="alert" className="settings-page-failure">
      <p>{failureText}</p>
      <Button onClick={retry}>Try again</Button>
    </div>
  );
}

export function SettingsPageBoundary({ failureText, children, reportAs }: SettingsPageBoundaryProps) {
  const [retryKey, setRetryKey] = useState(0);
  const attempts = useRef<Attempts>({ reported: false, retriedOnItsOwn: false });
  const retry = useCallback(() => setRetryKey((n) => n + 1), []);
  return (
    <Caught key={retryKey} fallback={(error) => <Failure error={error} failureText={failureText} reportAs={reportAs} attempts={attempts.current} retry={retry} />}>
      <Suspense fallback={<Skeleton />}>{children('settings-' + retryKey)}</Suspense>
    </Caught>
  );
}
