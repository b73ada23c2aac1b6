// What the settings window gives each of its pages: the load boundary with
// its retry key, the data-changed link that refreshes the page statuses, and
// the window event raised when an AI connection changes.
import { Component, createContext, Suspense, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from 'react';
import { Button } from '../kit/index.ts';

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
}

class Caught extends Component<{ fallback: (error: unknown) => ReactNode; children: ReactNode }, { error: unknown }> {
  state = { error: undefined as unknown };
  static getDerivedStateFromError(error: unknown) {
    return { error };
  }
  render() {
    return this.state.error === undefined ? this.props.children : this.props.fallback(this.state.error);
  }
}

export function SettingsPageBoundary({ failureText, children }: SettingsPageBoundaryProps) {
  const [retry, setRetry] = useState(0);
  return (
    <Caught
      key={retry}
      fallback={() => (
        <div role="alert" className="settings-page-failure">
          <p>{failureText}</p>
          <Button onClick={() => setRetry((n) => n + 1)}>Try again</Button>
        </div>
      )}
    >
      <Suspense fallback={<div className="settings-page-skeleton" aria-busy="true" aria-label="Loading settings" />}>{children('settings-' + retry)}</Suspense>
    </Caught>
  );
}
