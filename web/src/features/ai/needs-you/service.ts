// The needs-you operations over the window's record store. Mutation results
// are not kept in the store's records: every answer here is read once.
import type { Environment, GraphQLTaggedNode, OperationType } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import type { NeedsYouAnswer } from './controller.ts';
import type { Decision, ReviewFinding } from './decisions.ts';
import { appRuntimeErrorsDismissMutation } from './graphql/appRuntimeErrors.ts';
import type { appRuntimeErrorsDismissMutation as DismissMutation } from './graphql/__generated__/appRuntimeErrorsDismissMutation.graphql.ts';
import { useTarvelAiQueueDataDismissSuggestionMutation } from './graphql/useTarvelAiQueueData.ts';
import type { useTarvelAiQueueDataDismissSuggestionMutation as KeepMutation } from './graphql/__generated__/useTarvelAiQueueDataDismissSuggestionMutation.graphql.ts';
import { useThreadDecisionAnswerMutation, useThreadDecisionQuery } from './graphql/useThreadDecision.ts';
import type { useThreadDecisionAnswerMutation as AnswerMutation } from './graphql/__generated__/useThreadDecisionAnswerMutation.graphql.ts';
import type { useThreadDecisionQuery as DecisionQuery } from './graphql/__generated__/useThreadDecisionQuery.graphql.ts';
import { useViewerTarvelProblemSnoozesSnoozeMutation, useViewerTarvelProblemSnoozesUnsnoozeMutation } from './graphql/useViewerTarvelProblemSnoozes.ts';
import type { useViewerTarvelProblemSnoozesSnoozeMutation as SnoozeMutation } from './graphql/__generated__/useViewerTarvelProblemSnoozesSnoozeMutation.graphql.ts';
import type { useViewerTarvelProblemSnoozesUnsnoozeMutation as UnsnoozeMutation } from './graphql/__generated__/useViewerTarvelProblemSnoozesUnsnoozeMutation.graphql.ts';
import {
  useWorkspaceNeedsYouDecideReviewOverrideMutation,
  useWorkspaceNeedsYouMarkAttentionReadMutation,
  useWorkspaceNeedsYouObjectFeedQuery,
  useWorkspaceNeedsYouQuery,
  useWorkspaceNeedsYouReviewOverrideQuery,
} from './graphql/useWorkspaceNeedsYou.ts';
import type { useWorkspaceNeedsYouDecideReviewOverrideMutation as DecideMutation } from './graphql/__generated__/useWorkspaceNeedsYouDecideReviewOverrideMutation.graphql.ts';
import type { useWorkspaceNeedsYouMarkAttentionReadMutation as MarkReadMutation } from './graphql/__generated__/useWorkspaceNeedsYouMarkAttentionReadMutation.graphql.ts';
import type { useWorkspaceNeedsYouObjectFeedQuery as ObjectFeedQuery } from './graphql/__generated__/useWorkspaceNeedsYouObjectFeedQuery.graphql.ts';
import type { useWorkspaceNeedsYouQuery as RecordQuery } from './graphql/__generated__/useWorkspaceNeedsYouQuery.graphql.ts';
import type { useWorkspaceNeedsYouReviewOverrideQuery as OverrideQuery } from './graphql/__generated__/useWorkspaceNeedsYouReviewOverrideQuery.graphql.ts';
import { acceptProblems } from './problem-filter.ts';
import type { NeedsYouRecord } from './types.ts';

export type ReviewOverride = ReviewFinding & {
  id: string;
  tarvelId: string;
  rule: string | null;
  file: string | null;
  line: number | null;
  problem: string;
  failure: string | null;
  otherPlaces: readonly { file: string; line: number | null; problem: string }[];
  notChecked: readonly string[];
  viewerCanDecide: boolean;
  reviewRunPath: string | null;
};

export interface ObjectActivity {
  id: string;
  occurredAt: string;
  actorName: string | null;
  summary: string;
}

export interface NeedsYouService {
  fetch(): Promise<NeedsYouAnswer>;
  snooze(tarvelId: string, problemKey: string, fingerprint: string, until: string): Promise<unknown>;
  unsnooze(tarvelId: string, problemKey: string): Promise<unknown>;
  markRead(ctaIds: string[]): Promise<unknown>;
  loadReviewOverride(id: string): Promise<ReviewOverride | null>;
  decideReviewOverride(input: { id: string; decision: 'GRANT' | 'DECLINE'; reason: string; coverRule: boolean }): Promise<ReviewOverride>;
  loadObjectActivity(tarvelId: string, objectId: string): Promise<ObjectActivity[]>;
  loadDecision(tarvelId: string, rootMessageId: string): Promise<Decision | null>;
  answerDecision(input: ReturnType<typeof import('./decisions.ts').answerInput>): Promise<Decision>;
  dismissAppErrors(appId: string): Promise<unknown>;
  keepSkill(tarvelId: string, skillId: string): Promise<unknown>;
}

function recordOf(raw: RecordQuery['response']['workspaceNeedsYou'][number]): NeedsYouRecord {
  return {
    tarvelId: raw.tarvelId,
    unavailable: [...raw.unavailable],
    health: raw.health
      ? {
          tarvelId: raw.health.tarvelId,
          checkedAt: raw.health.checkedAt,
          viewerCanConfigure: raw.health.viewerCanConfigure,
          admins: raw.health.admins.slice(0, 5).map((a) => ({ userId: a.userId, name: a.name ?? null })),
          unavailable: [...raw.health.unavailable],
          problems: acceptProblems(raw.health.problems),
        }
      : null,
    appErrors: raw.appErrors.map((e) => ({ ...e, latestKind: e.latestKind ?? null, latestCapabilityKey: e.latestCapabilityKey ?? null, latestCapabilityName: e.latestCapabilityName ?? null, latestCode: e.latestCode ?? null, latestMessage: e.latestMessage ?? null })),
    snoozes: raw.snoozes.map((s) => ({ problemKey: s.problemKey, fingerprint: s.fingerprint, until: s.until })),
    skillsToPrune: raw.skillsToPrune.map((s) => ({ skill: { ...s.skill }, createdAt: s.createdAt, lastRunAt: s.lastRunAt ?? null })),
  };
}

export function relayNeedsYouService(environment: Environment): NeedsYouService {
  const query = <Q extends OperationType>(node: GraphQLTaggedNode, variables: Q['variables']) => fetchQueryAsync<Q>(environment, node, variables);
  return {
    fetch: async () => {
      const answer = await query<RecordQuery>(useWorkspaceNeedsYouQuery, {});
      return { records: answer.workspaceNeedsYou.map(recordOf), setupIntent: answer.viewerSetupIntent ? { ...answer.viewerSetupIntent } : null };
    },
    snooze: (tarvelId, problemKey, fingerprint, until) => commitMutationAsync<SnoozeMutation>(environment, useViewerTarvelProblemSnoozesSnoozeMutation, { tarvelId, problemKey, fingerprint, until }),
    unsnooze: (tarvelId, problemKey) => commitMutationAsync<UnsnoozeMutation>(environment, useViewerTarvelProblemSnoozesUnsnoozeMutation, { tarvelId, problemKey }),
    markRead: (ctaIds) => commitMutationAsync<MarkReadMutation>(environment, useWorkspaceNeedsYouMarkAttentionReadMutation, { ctaIds }),
    loadReviewOverride: async (id) => ((await query<OverrideQuery>(useWorkspaceNeedsYouReviewOverrideQuery, { id })).reviewFindingOverride ?? null) as ReviewOverride | null,
    decideReviewOverride: async (input) => (await commitMutationAsync<DecideMutation>(environment, useWorkspaceNeedsYouDecideReviewOverrideMutation, input)).decideReviewFindingOverride as ReviewOverride,
    loadObjectActivity: async (tarvelId, objectId) => [...(await query<ObjectFeedQuery>(useWorkspaceNeedsYouObjectFeedQuery, { tarvelId, objectId })).needsYouObjectActivity] as ObjectActivity[],
    loadDecision: async (tarvelId, rootMessageId) => ((await query<DecisionQuery>(useThreadDecisionQuery, { tarvelId, rootMessageId })).threadDecision ?? null) as Decision | null,
    answerDecision: async (input) => (await commitMutationAsync<AnswerMutation>(environment, useThreadDecisionAnswerMutation, { input })).answerThreadDecision as Decision,
    dismissAppErrors: (appId) => commitMutationAsync<DismissMutation>(environment, appRuntimeErrorsDismissMutation, { appId }),
    keepSkill: (tarvelId, skillId) => commitMutationAsync<KeepMutation>(environment, useTarvelAiQueueDataDismissSuggestionMutation, { tarvelId, key: 'prune:' + skillId }),
  };
}
