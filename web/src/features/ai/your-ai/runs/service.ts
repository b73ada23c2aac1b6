// The runs hook's services over the window's record store, and the
// announcement through the desktop shell. Answers are read-only copies of
// the store's records; the controller treats them as plain values.
import { fetchQuery, requestSubscription, type Environment } from 'relay-runtime';
import { invoke, isDesktop } from '@ground/platform/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { DetailPage, PaneAnswer, RunAnnouncer, RunChange, RunsServices } from './controller.ts';
import type { AgentRun } from './types.ts';
import {
  useAgentPaneAnswerMutation,
  useAgentPaneChangeParkedFolderMutation,
  useAgentPaneQuery,
  useAgentPaneRedirectMutation,
  useAgentPaneResumeMutation,
  useAgentPaneRunChangedSubscription,
  useAgentPaneRunDetailQuery,
  useAgentPaneSessionRunQuery,
  useAgentPaneStartMutation,
  useAgentPaneStopMutation,
} from './useAgentPane.ts';
import type { useAgentPaneQuery as PaneQuery } from './__generated__/useAgentPaneQuery.graphql.ts';
import type { useAgentPaneRunDetailQuery as DetailQuery } from './__generated__/useAgentPaneRunDetailQuery.graphql.ts';
import type { useAgentPaneSessionRunQuery as SessionRunQuery } from './__generated__/useAgentPaneSessionRunQuery.graphql.ts';
import type { useAgentPaneRunChangedSubscription as ChangedSubscription } from './__generated__/useAgentPaneRunChangedSubscription.graphql.ts';
import type { useAgentPaneStartMutation as StartMutation } from './__generated__/useAgentPaneStartMutation.graphql.ts';
import type { useAgentPaneAnswerMutation as AnswerMutation } from './__generated__/useAgentPaneAnswerMutation.graphql.ts';
import type { useAgentPaneStopMutation as StopMutation } from './__generated__/useAgentPaneStopMutation.graphql.ts';
import type { useAgentPaneResumeMutation as ResumeMutation } from './__generated__/useAgentPaneResumeMutation.graphql.ts';
import type { useAgentPaneRedirectMutation as RedirectMutation } from './__generated__/useAgentPaneRedirectMutation.graphql.ts';
import type { useAgentPaneChangeParkedFolderMutation as ParkedFolderMutation } from './__generated__/useAgentPaneChangeParkedFolderMutation.graphql.ts';

const plain = <T>(value: unknown): T => value as T;

export function relayRunsServices(environment: Environment): RunsServices {
  return {
    async load(tarvelId, first) {
      const data = await fetchQuery<PaneQuery>(environment, useAgentPaneQuery, { tarvelId, first }, { fetchPolicy: 'network-only' }).toPromise();
      if (!data) throw new Error('No answer');
      return plain<PaneAnswer>({ runs: data.agentPaneRuns, computers: data.viewerCliInstallations, recorded: data.agentPaneRecordedSessions });
    },
    async detail(runId, afterSeq, first) {
      const data = await fetchQuery<DetailQuery>(environment, useAgentPaneRunDetailQuery, { runId, afterSeq, first }, { fetchPolicy: 'network-only' }).toPromise();
      if (!data) throw new Error('No answer');
      return plain<DetailPage>(data.agentPaneRunDetail);
    },
    subscribe(runId, sink) {
      const disposable = requestSubscription<ChangedSubscription>(environment, {
        subscription: useAgentPaneRunChangedSubscription,
        variables: { runId },
        onNext: (response) => {
          if (response?.agentPaneRunChanged) sink.next(plain<RunChange>(response.agentPaneRunChanged));
        },
        onError: (error) => sink.error(error),
      });
      return () => disposable.dispose();
    },
    start: async (input) => plain<AgentRun>((await commitMutationAsync<StartMutation>(environment, useAgentPaneStartMutation, { input })).startAgentPaneRun),
    answer: async (questionId, optionId, text) =>
      plain<AgentRun>((await commitMutationAsync<AnswerMutation>(environment, useAgentPaneAnswerMutation, { questionId, optionId, text })).answerAgentPaneQuestion),
    stop: async (id) => plain<AgentRun>((await commitMutationAsync<StopMutation>(environment, useAgentPaneStopMutation, { id })).stopAgentPaneRun),
    resume: async (id) => plain<AgentRun>((await commitMutationAsync<ResumeMutation>(environment, useAgentPaneResumeMutation, { id })).resumeAgentPaneRun),
    redirect: async (id, text) => plain<AgentRun>((await commitMutationAsync<RedirectMutation>(environment, useAgentPaneRedirectMutation, { id, text })).redirectAgentPaneRun),
    changeParkedFolder: async (input) =>
      plain<AgentRun>((await commitMutationAsync<ParkedFolderMutation>(environment, useAgentPaneChangeParkedFolderMutation, input)).changeAgentPaneParkedRunFolder),
  };
}

// Tells this computer's runner a run has an instruction for it. Outside the
// desktop there is no runner to tell.
export function desktopAnnouncer(): RunAnnouncer | null {
  if (!isDesktop()) return null;
  const call = (runId: string, instructionSeq: number) => invoke<void>('announce_agent_pane_run', { runId, instructionSeq });
  return {
    announce: (runId, instructionSeq) => call(runId, instructionSeq).catch(() => {}),
    confirmed: call,
  };
}

// The run behind a session page; null when the service has none.
export async function fetchSessionRun(environment: Environment, id: string): Promise<AgentRun | null> {
  const data = await fetchQuery<SessionRunQuery>(environment, useAgentPaneSessionRunQuery, { id }, { fetchPolicy: 'network-only' }).toPromise();
  return data?.agentPaneRun ? plain<AgentRun>(data.agentPaneRun) : null;
}
