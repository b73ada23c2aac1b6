// The dialog's two requests through the record store, each asked of the
// network every time (answers are never reused between calls).
import { useMemo } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery } from 'relay-runtime';
import type { layoutWorkspaceCommandRelatedQuery as RelatedQuery } from './__generated__/layoutWorkspaceCommandRelatedQuery.graphql';
import type { layoutWorkspaceCommandSearchQuery as SearchQuery } from './__generated__/layoutWorkspaceCommandSearchQuery.graphql';
import { layoutWorkspaceCommandRelatedQuery, layoutWorkspaceCommandSearchQuery } from './layoutWorkspaceCommand.ts';
import type { SearchAnswer } from './results.ts';
import type { SearchFetchers } from './useWorkspaceSearch.ts';

export function useRelaySearchFetchers(): SearchFetchers {
  const environment = useRelayEnvironment();
  return useMemo<SearchFetchers>(
    () => ({
      search: async (variables) => {
        const data = await fetchQuery<SearchQuery>(environment, layoutWorkspaceCommandSearchQuery, variables, { fetchPolicy: 'network-only' }).toPromise();
        return (data ?? {}) as SearchAnswer;
      },
      related: async (variables) => {
        const data = await fetchQuery<RelatedQuery>(environment, layoutWorkspaceCommandRelatedQuery, variables, { fetchPolicy: 'network-only' }).toPromise();
        return data?.commandPaletteRelated ?? [];
      },
    }),
    [environment],
  );
}
