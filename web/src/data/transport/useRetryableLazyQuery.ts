import { createContext, useContext } from 'react';
import { useLazyLoadQuery } from 'react-relay';
import type { GraphQLTaggedNode, OperationType } from 'relay-runtime';

// Error boundaries provide a key that changes on every retry, so the screen
// below them fetches anew instead of reading the failed request from cache.
export const RetryKeyContext = createContext<string | number>(0);

type LazyQueryOptions = Parameters<typeof useLazyLoadQuery>[2];

export function retryableFetchKey(retryKey: string | number, fetchKey: string | number | null | undefined): string {
  return String(retryKey) + ':' + (fetchKey === null || fetchKey === undefined ? '' : String(fetchKey));
}

export function useRetryableLazyQuery<T extends OperationType>(
  query: GraphQLTaggedNode,
  variables: T['variables'],
  options?: LazyQueryOptions,
): T['response'] {
  const retryKey = useContext(RetryKeyContext);
  return useLazyLoadQuery<T>(query, variables, {
    ...options,
    fetchKey: retryableFetchKey(retryKey, options?.fetchKey),
  });
}
