// The bots' reads and writes over the window's record store. Screens take
// the service from context, so their tests hand in a fake.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import { requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { tarvelAppsDataOperationsQuery } from './graphql/tarvelAppsDataOperations.ts';
import { useTarvelAiTriggerRunsQuery } from './graphql/useTarvelAiTriggerRuns.ts';
import {
  useTarvelAiTriggersDeleteMutation,
  useTarvelAiTriggersMineQuery,
  useTarvelAiTriggersMineUpdatedSubscription,
  useTarvelAiTriggersQuery,
  useTarvelAiTriggersSetPausedMutation,
  useTarvelAiTriggersUpdatedSubscription,
  useTarvelAiTriggersUpdateSettingsMutation,
} from './graphql/useTarvelAiTriggers.ts';
import { useTarvelAiTriggerSkillMoveMutation, useTarvelAiTriggerSkillQuery } from './graphql/useTarvelAiTriggerSkill.ts';
import { useTarvelFunctionTriggersDeleteMutation, useTarvelFunctionTriggersQuery, useTarvelFunctionTriggersSetPausedMutation } from './graphql/useTarvelFunctionTriggers.ts';
import type { tarvelAppsDataOperationsQuery as AppsDataQuery } from './graphql/__generated__/tarvelAppsDataOperationsQuery.graphql.ts';
import type { useTarvelAiTriggerRunsQuery as RunsQuery } from './graphql/__generated__/useTarvelAiTriggerRunsQuery.graphql.ts';
import type { useTarvelAiTriggersDeleteMutation as DeleteMutation } from './graphql/__generated__/useTarvelAiTriggersDeleteMutation.graphql.ts';
import type { useTarvelAiTriggersMineQuery as MineQuery } from './graphql/__generated__/useTarvelAiTriggersMineQuery.graphql.ts';
import type { useTarvelAiTriggersQuery as ListQuery } from './graphql/__generated__/useTarvelAiTriggersQuery.graphql.ts';
import type { useTarvelAiTriggersSetPausedMutation as PauseMutation } from './graphql/__generated__/useTarvelAiTriggersSetPausedMutation.graphql.ts';
import type { useTarvelAiTriggersUpdateSettingsMutation as UpdateMutation } from './graphql/__generated__/useTarvelAiTriggersUpdateSettingsMutation.graphql.ts';
import type { useTarvelAiTriggerSkillMoveMutation as MoveMutation } from './graphql/__generated__/useTarvelAiTriggerSkillMoveMutation.graphql.ts';
import type { useTarvelAiTriggerSkillQuery as BotQuery } from './graphql/__generated__/useTarvelAiTriggerSkillQuery.graphql.ts';
import type { useTarvelFunctionTriggersDeleteMutation as ToolDeleteMutation } from './graphql/__generated__/useTarvelFunctionTriggersDeleteMutation.graphql.ts';
import type { useTarvelFunctionTriggersQuery as ToolTriggersQuery } from './graphql/__generated__/useTarvelFunctionTriggersQuery.graphql.ts';
import type { useTarvelFunctionTriggersSetPausedMutation as ToolPauseMutation } from './graphql/__generated__/useTarvelFunctionTriggersSetPausedMutation.graphql.ts';
import type { Bot, BotsService, UpdateAnswer } from './types.ts';

// Read-only answers become the screens' own plain values.
const plain = <T>(value: unknown): T => structuredClone(value) as T;

export function relayBotsService(environment: Environment): BotsService {
  return {
    loadBots: async (tarvelId, { first, after, mine }) => {
      const answer = (await fetchQueryAsync<ListQuery>(environment, useTarvelAiTriggersQuery, { tarvelId, ownership: mine ? 'MINE' : 'ALL', first, after })).tarvelAiTriggers;
      return {
        totalCount: answer.totalCount,
        bots: answer.edges.map((edge) => plain<Bot>(edge.node)),
        endCursor: answer.pageInfo.endCursor ?? null,
        hasNextPage: answer.pageInfo.hasNextPage,
      };
    },
    countMine: async (tarvelId) => (await fetchQueryAsync<MineQuery>(environment, useTarvelAiTriggersMineQuery, { tarvelId })).tarvelAiTriggers.totalCount,
    loadBot: async (id) => {
      const bot = (await fetchQueryAsync<BotQuery>(environment, useTarvelAiTriggerSkillQuery, { id })).tarvelAiTrigger;
      return bot ? plain<Bot>(bot) : null;
    },
    loadRuns: async (triggerId, first) => plain((await fetchQueryAsync<RunsQuery>(environment, useTarvelAiTriggerRunsQuery, { triggerId, first })).tarvelAiTriggerRuns),
    setPaused: async (id, paused) => plain<Bot>((await commitMutationAsync<PauseMutation>(environment, useTarvelAiTriggersSetPausedMutation, { id, paused })).setTarvelAiTriggerPaused),
    update: async (definition) => {
      const answer = (await commitMutationAsync<UpdateMutation>(environment, useTarvelAiTriggersUpdateSettingsMutation, { input: definition })).updateTarvelAiTriggerDefinition;
      return updateAnswerOf(answer.status, answer.trigger ? plain<Bot>(answer.trigger) : null, answer.message ?? null);
    },
    remove: async (id) => {
      await commitMutationAsync<DeleteMutation>(environment, useTarvelAiTriggersDeleteMutation, { id });
    },
    moveToSkill: async (id) => {
      const moved = (await commitMutationAsync<MoveMutation>(environment, useTarvelAiTriggerSkillMoveMutation, { id })).moveTarvelAiTriggerToSkill;
      return { bot: plain<Bot>(moved.trigger), draftSkillMade: moved.draftSkillMade };
    },
    loadToolTriggers: async (tarvelId) => plain((await fetchQueryAsync<ToolTriggersQuery>(environment, useTarvelFunctionTriggersQuery, { tarvelId })).tarvelFunctionTriggers),
    setToolTriggerPaused: async (id, paused) => {
      await commitMutationAsync<ToolPauseMutation>(environment, useTarvelFunctionTriggersSetPausedMutation, { id, paused });
    },
    removeToolTrigger: async (id) => {
      await commitMutationAsync<ToolDeleteMutation>(environment, useTarvelFunctionTriggersDeleteMutation, { id });
    },
    loadAppsData: async (tarvelId) => {
      const answer = await fetchQueryAsync<AppsDataQuery>(environment, tarvelAppsDataOperationsQuery, { tarvelId });
      return { syncs: plain(answer.tarvelTableSyncs), tools: plain(answer.tarvelTools) };
    },
    watch: (tarvelId, onChange) => {
      const subscriptions = [useTarvelAiTriggersUpdatedSubscription, useTarvelAiTriggersMineUpdatedSubscription].map((subscription) =>
        requestSubscription(environment, { subscription, variables: { tarvelId }, onNext: () => onChange(), onError: () => {} }),
      );
      return () => subscriptions.forEach((s) => s.dispose());
    },
  };
}

// An answer of a status this build does not know counts as a refusal.
export function updateAnswerOf(status: string, bot: Bot | null, message: string | null): UpdateAnswer {
  if (status === 'SAVED' && bot) return { status, bot };
  if (status === 'CONFLICT' && bot) return { status, bot };
  if (status === 'NOT_FOUND') return { status };
  return { status: 'INVALID', message };
}

export const BotsServiceContext = createContext<BotsService | null>(null);

// The service a screen is handed, else one from a provider, else one over
// the window's record store.
export function useBotsService(own?: BotsService): BotsService {
  const provided = useContext(BotsServiceContext);
  const given = own ?? provided;
  const environment = useContext(ReactRelayContext)?.environment;
  return useMemo(() => {
    if (given) return given;
    if (!environment) throw new Error('The bots need a record store or a service');
    return relayBotsService(environment as Environment);
  }, [given, environment]);
}
