// How these pages read their data: from the store and the network on first
// load, from the network alone after a retry, and again in the background
// after a change (the shown data stays until the new answer replaces it).
import { useCallback } from 'react';
import { useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import { fetchQuery, type GraphQLTaggedNode, type OperationType } from 'relay-runtime';

export const FIRST_FETCH_KEY = 'settings-0';

export function usePageQuery<Q extends OperationType>(query: GraphQLTaggedNode, variables: Q['variables'], fetchKey: string): { data: Q['response']; refresh: () => Promise<void> } {
  const environment = useRelayEnvironment();
  const data = useLazyLoadQuery<Q>(query, variables, { fetchKey, fetchPolicy: fetchKey === FIRST_FETCH_KEY ? 'store-and-network' : 'network-only' });
  const key = JSON.stringify(variables);
  const refresh = useCallback(
    () =>
      new Promise<void>((resolve) => {
        // A failed background read keeps what is shown.
        fetchQuery<Q>(environment, query, JSON.parse(key) as Q['variables'], { fetchPolicy: 'network-only' }).subscribe({ complete: () => resolve(), error: () => resolve() });
      }),
    [environment, query, key],
  );
  return { data, refresh };
}
