// The actions' services over the window's record store: the list and the
// detail always from the service itself, the decision, and the signal that
// the user's pending decisions changed. Answers go on as plain values; the
// list checks each one.
import { createContext } from 'react';
import { requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import type { AiActionsServices } from './list.ts';
import { useAiActionsChangedSubscription, useAiActionsDetailQuery, useAiActionsExecuteMutation, useAiActionsListQuery } from './useAiActions.ts';
import type { useAiActionsListQuery as ListQuery } from './__generated__/useAiActionsListQuery.graphql.ts';
import type { useAiActionsDetailQuery as DetailQuery } from './__generated__/useAiActionsDetailQuery.graphql.ts';
import type { useAiActionsExecuteMutation as ExecuteMutation } from './__generated__/useAiActionsExecuteMutation.graphql.ts';
import type { useAiActionsChangedSubscription as ChangedSubscription } from './__generated__/useAiActionsChangedSubscription.graphql.ts';

export interface AiActionsConnection extends AiActionsServices {
  // Calls back on every change of the user's pending decisions.
  watch(userId: string, onChange: () => void): () => void;
}

export function relayAiActionsServices(environment: Environment): AiActionsConnection {
  return {
    async list(variables) {
      const { nodes, pageInfo, totalCount } = (await fetchQueryAsync<ListQuery>(environment, useAiActionsListQuery, variables)).aiActions;
      return { nodes, pageInfo: { endCursor: pageInfo.endCursor ?? null, hasNextPage: pageInfo.hasNextPage }, totalCount };
    },
    async detail(id, source) {
      return (await fetchQueryAsync<DetailQuery>(environment, useAiActionsDetailQuery, { id, source })).aiAction ?? null;
    },
    async execute(input) {
      return (await commitMutationAsync<ExecuteMutation>(environment, useAiActionsExecuteMutation, { input })).executeAiAction;
    },
    watch(userId, onChange) {
      const disposable = requestSubscription<ChangedSubscription>(environment, {
        subscription: useAiActionsChangedSubscription,
        variables: { userId },
        onNext: (response) => {
          if (response?.pendingDecisionsChanged?.userId === userId) onChange();
        },
        // a dropped signal is made up for by the next trigger
        onError: () => {},
      });
      return () => disposable.dispose();
    },
  };
}

// Tests (and pages without the window's record store) hand services in.
export const AiActionsServicesContext = createContext<AiActionsConnection | null>(null);
