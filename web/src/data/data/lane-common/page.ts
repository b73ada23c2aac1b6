// What the window lanes take from the page: its record store, the
// subscription client's signals, the document's events and the session's
// list of stores to stop at sign-out.
import { Environment, fetchQuery, RecordSource, requestSubscription, Store, type GraphQLTaggedNode } from 'relay-runtime';
import { getEnvironment, onSubscriptionClientReset, subscribeToSubscriptionHeartbeat } from '../desktop.ts';
import type { TriggerSources } from './scheduler.ts';

export const pageTriggers: TriggerSources = {
  onReset: (listener) => onSubscriptionClientReset(listener),
  onVisible(listener) {
    if (typeof document === 'undefined') return () => {};
    const handler = () => {
      if (document.visibilityState === 'visible') listener();
    };
    document.addEventListener('visibilitychange', handler);
    return () => document.removeEventListener('visibilitychange', handler);
  },
  onOnline(listener) {
    if (typeof window === 'undefined') return () => {};
    window.addEventListener('online', listener);
    return () => window.removeEventListener('online', listener);
  },
  onHeartbeat: (listener) => subscribeToSubscriptionHeartbeat(listener),
};

export async function queryField(
  environment: Environment,
  query: GraphQLTaggedNode,
  variables: Record<string, unknown>,
  field: string,
): Promise<unknown> {
  const data = (await fetchQuery(environment, query, variables, { fetchPolicy: 'network-only' }).toPromise()) as Record<string, unknown> | undefined;
  const value = data?.[field];
  if (value === null || value === undefined) throw new Error(field + ' returned no data');
  return value;
}

// A record store of its own over the window's network, dropped after use.
export function throwAwayEnvironment(): Environment {
  const main = getEnvironment();
  return new Environment({ network: main.getNetwork(), store: new Store(new RecordSource()) });
}

export function subscribeField(
  subscription: GraphQLTaggedNode,
  variables: Record<string, unknown>,
  field: string,
  handlers: { next(value: unknown): void; error(error: unknown): void },
): () => void {
  const disposable = requestSubscription(getEnvironment(), {
    subscription,
    variables,
    onNext: (response) => {
      const value = (response as Record<string, unknown> | null | undefined)?.[field];
      if (value !== null && value !== undefined) handlers.next(value);
    },
    onError: (error) => handlers.error(error),
    // A stream the service ended is re-attached like a failed one.
    onCompleted: () => handlers.error(new Error(field + ' subscription ended')),
  });
  return () => disposable.dispose();
}

