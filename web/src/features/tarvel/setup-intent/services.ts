// The set-up intent's reads and writes over the window's record store.
// Screens take the service from context, so their tests hand in a fake. A
// minted code goes straight to the caller: the record cache keeps nothing a
// mutation answered, and the code is never kept anywhere else.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import { requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import {
  useViewerSetupIntentAbandonMutation,
  useViewerSetupIntentAiConnectionAddedSubscription,
  useViewerSetupIntentChooseAppMutation,
  useViewerSetupIntentChooseFirstJobMutation,
  useViewerSetupIntentMintCodeMutation,
  useViewerSetupIntentQuery,
} from './graphql/useViewerSetupIntent.ts';
import { useSetupSessionItemsQuery } from './graphql/useSetupSessionItems.ts';
import { tarvelSetupChecklistOperationsQuery } from './graphql/tarvelSetupChecklistOperations.ts';
import type { useViewerSetupIntentQuery as IntentQuery } from './graphql/__generated__/useViewerSetupIntentQuery.graphql.ts';
import type { useViewerSetupIntentChooseAppMutation as ChooseAppMutation } from './graphql/__generated__/useViewerSetupIntentChooseAppMutation.graphql.ts';
import type { useViewerSetupIntentChooseFirstJobMutation as FirstJobMutation } from './graphql/__generated__/useViewerSetupIntentChooseFirstJobMutation.graphql.ts';
import type { useViewerSetupIntentMintCodeMutation as MintMutation } from './graphql/__generated__/useViewerSetupIntentMintCodeMutation.graphql.ts';
import type { useViewerSetupIntentAbandonMutation as AbandonMutation } from './graphql/__generated__/useViewerSetupIntentAbandonMutation.graphql.ts';
import type { useViewerSetupIntentAiConnectionAddedSubscription as ConnectionSubscription } from './graphql/__generated__/useViewerSetupIntentAiConnectionAddedSubscription.graphql.ts';
import type { useSetupSessionItemsQuery as ItemsQuery } from './graphql/__generated__/useSetupSessionItemsQuery.graphql.ts';
import type { tarvelSetupChecklistOperationsQuery as ChecklistQuery } from './graphql/__generated__/tarvelSetupChecklistOperationsQuery.graphql.ts';
import type { SetupIntentView } from './setup-state.ts';

export interface SetupCode {
  code: string;
  expiresAt: string;
}

export interface SetupConnection {
  tool: string;
  host: string | null;
  surface: string | null;
  occurredAt: string;
}

export interface SetupSessionItem {
  id: string;
  kind: string;
  title: string;
  url: string | null;
}

export interface SetupCheck {
  id: string;
  label: string;
  status: string;
  howTo: string | null;
}

export interface SetupChecklist {
  tarvelId: string;
  tarvelName: string;
  setupComplete: boolean;
  templateProgress: { style: string | null; title: string | null; complete: boolean; checks: SetupCheck[] } | null;
}

export interface SetupIntentService {
  loadIntent(): Promise<SetupIntentView | null>;
  chooseApp(tarvelId: string, tool: string, os: string | null): Promise<SetupIntentView>;
  chooseFirstJob(intentId: string, firstJob: string): Promise<SetupIntentView>;
  mintCode(intentId: string): Promise<SetupCode>;
  abandon(intentId: string): Promise<SetupIntentView>;
  loadItems(intentId: string): Promise<SetupSessionItem[]>;
  loadChecklist(tarvelId: string): Promise<SetupChecklist | null>;
  // Each AI connection added to the intent; the answer stops listening.
  watchConnections(intentId: string, onConnection: (connection: SetupConnection) => void): () => void;
}

type IntentRecord = NonNullable<IntentQuery['response']['viewerSetupIntent']>;

function intentOf(raw: IntentRecord): SetupIntentView {
  return {
    ...raw,
    stage: raw.stage ?? null,
    tool: raw.tool ?? null,
    os: raw.os ?? null,
    codeExpiresAt: raw.codeExpiresAt ?? null,
    connectedAt: raw.connectedAt ?? null,
    connectedTool: raw.connectedTool ?? null,
    connectedHost: raw.connectedHost ?? null,
    firstJob: raw.firstJob ?? null,
    role: raw.role ?? null,
    knownProjects: raw.knownProjects.map((p) => ({ title: p.title, detail: p.detail ?? null, from: p.from ?? null, work: p.work ?? null })),
    linkedWorkstreamId: raw.linkedWorkstreamId ?? null,
    questionText: raw.questionText ?? null,
    completedAt: raw.completedAt ?? null,
  };
}

export function relaySetupIntentService(environment: Environment): SetupIntentService {
  return {
    loadIntent: async () => {
      const raw = (await fetchQueryAsync<IntentQuery>(environment, useViewerSetupIntentQuery, {})).viewerSetupIntent;
      return raw ? intentOf(raw) : null;
    },
    chooseApp: async (tarvelId, tool, os) =>
      intentOf((await commitMutationAsync<ChooseAppMutation>(environment, useViewerSetupIntentChooseAppMutation, { tarvelId, tool, os })).chooseViewerSetupIntentApp),
    chooseFirstJob: async (intentId, firstJob) =>
      intentOf((await commitMutationAsync<FirstJobMutation>(environment, useViewerSetupIntentChooseFirstJobMutation, { intentId, firstJob })).chooseViewerSetupIntentFirstJob),
    mintCode: async (intentId) => {
      const { code, expiresAt } = (await commitMutationAsync<MintMutation>(environment, useViewerSetupIntentMintCodeMutation, { intentId })).mintViewerSetupIntentCode;
      return { code, expiresAt };
    },
    abandon: async (intentId) => intentOf((await commitMutationAsync<AbandonMutation>(environment, useViewerSetupIntentAbandonMutation, { intentId })).abandonViewerSetupIntent),
    loadItems: async (intentId) =>
      (await fetchQueryAsync<ItemsQuery>(environment, useSetupSessionItemsQuery, { intentId })).setupSessionItems.map((i) => ({ id: i.id, kind: i.kind, title: i.title, url: i.url ?? null })),
    loadChecklist: async (tarvelId) => {
      const raw = (await fetchQueryAsync<ChecklistQuery>(environment, tarvelSetupChecklistOperationsQuery, { tarvelId })).tarvelSetupChecklist;
      if (!raw) return null;
      const progress = raw.templateProgress;
      return {
        tarvelId: raw.tarvelId,
        tarvelName: raw.tarvelName,
        setupComplete: raw.setupComplete,
        templateProgress: progress
          ? { style: progress.style ?? null, title: progress.title ?? null, complete: progress.complete, checks: progress.checks.map((c) => ({ id: c.id, label: c.label, status: c.status, howTo: c.howTo ?? null })) }
          : null,
      };
    },
    watchConnections: (intentId, onConnection) => {
      const subscription = requestSubscription<ConnectionSubscription>(environment, {
        subscription: useViewerSetupIntentAiConnectionAddedSubscription,
        variables: { intentId },
        onNext: (answer) => {
          const c = answer?.viewerSetupIntentAiConnectionAdded;
          if (c) onConnection({ tool: c.tool, host: c.host ?? null, surface: c.surface ?? null, occurredAt: c.occurredAt });
        },
        onError: () => {},
      });
      return () => subscription.dispose();
    },
  };
}

export const SetupIntentServiceContext = createContext<SetupIntentService | null>(null);

export function useSetupIntentService(): SetupIntentService {
  const given = useContext(SetupIntentServiceContext);
  const environment = useContext(ReactRelayContext)?.environment;
  return useMemo(() => {
    if (given) return given;
    if (!environment) throw new Error('Set-up needs a record store or a service in context');
    return relaySetupIntentService(environment as Environment);
  }, [given, environment]);
}
