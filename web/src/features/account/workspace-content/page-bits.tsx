// What the three workspace content pages share: how a load is fetched, the
// text of a failed change, and the page's heading.
import { useCallback, useState, type ReactNode } from 'react';
import { useOptionalNavigation } from '@data/navigation/index.ts';
import { MUTATION_FALLBACK_MESSAGE } from '@data/transport/index.ts';

export const CHANGE_FAILED = 'That change could not be saved.';

// The service's own words when it has some, else the page's.
export function failureText(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message.trim() : '';
  return message === '' || message === MUTATION_FALLBACK_MESSAGE ? fallback : message;
}

// The first load may answer from the store; a retry asks the service, as
// the member asked for fresh data.
export const fetchPolicyOf = (fetchKey: string) => (fetchKey.endsWith('-0') ? 'store-and-network' : 'network-only');

// A background re-read after a change: the key goes into the page's query.
export function useReread(): [number, () => void] {
  const [key, setKey] = useState(0);
  return [key, useCallback(() => setKey((n) => n + 1), [])];
}

export function PageHeading({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <header className="workspace-content-header">
      <h1>{title}</h1>
      {children ? <p>{children}</p> : null}
    </header>
  );
}

// A workspace route from the settings window: the navigation context sends
// it to the window it belongs to; without one (a test page) it is a plain link.
export function RouteLink({ workspace, route, children }: { workspace: string; route: string; children: ReactNode }) {
  const navigation = useOptionalNavigation();
  const href = '/' + workspace + route;
  return (
    <a
      href={href}
      onClick={(event) => {
        if (!navigation) return;
        event.preventDefault();
        navigation.routeTo(href);
      }}
    >
      {children}
    </a>
  );
}
