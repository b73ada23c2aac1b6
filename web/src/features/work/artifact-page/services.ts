// The artifact page's reads and writes over the window's record store.
// Screens take the service from context, so their tests hand in a fake.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import { createOperationDescriptor, getRequest, requestSubscription, type Environment, type GraphQLTaggedNode } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import * as ops from './artifactGraphql.ts';
import { deletedArtifactRecoveryQuery, deletedArtifactRecoveryRestoreMutation } from './deletedArtifactRecovery.ts';
import type { DetailVariables } from './detail-variables.ts';
import type { ArtifactKind } from './kind.ts';
import type { artifactGraphqlDetailQuery as DetailQuery } from './__generated__/artifactGraphqlDetailQuery.graphql.ts';
import type { artifactGraphqlSkillFields$data as SkillFields } from './__generated__/artifactGraphqlSkillFields.graphql.ts';
import type { artifactGraphqlWebSearchFields$data as WebSearchFields } from './__generated__/artifactGraphqlWebSearchFields.graphql.ts';
import type { artifactGraphqlChatMessage$data as ChatMessageFields } from './__generated__/artifactGraphqlChatMessage.graphql.ts';
import type { deletedArtifactRecoveryQuery as RecoveryQuery } from './__generated__/deletedArtifactRecoveryQuery.graphql.ts';
import type { deletedArtifactRecoveryRestoreMutation as RestoreMutation } from './__generated__/deletedArtifactRecoveryRestoreMutation.graphql.ts';
import type { artifactGraphqlArtifactShareTarvelSearchQuery as ShareSearchQuery } from './__generated__/artifactGraphqlArtifactShareTarvelSearchQuery.graphql.ts';
import type { artifactGraphqlUpdateEditorPolicyMutation as EditorPolicyMutation } from './__generated__/artifactGraphqlUpdateEditorPolicyMutation.graphql.ts';
import type { artifactGraphqlUpdateDocumentMutation as UpdateDocumentMutation } from './__generated__/artifactGraphqlUpdateDocumentMutation.graphql.ts';
import type { artifactGraphqlUpdateSkillDraftMutation as SkillDraftMutation } from './__generated__/artifactGraphqlUpdateSkillDraftMutation.graphql.ts';
import type { artifactGraphqlPublishSkillDraftMutation as PublishMutation } from './__generated__/artifactGraphqlPublishSkillDraftMutation.graphql.ts';
import type { artifactGraphqlSetSkillCurrentVersionMutation as CurrentVersionMutation } from './__generated__/artifactGraphqlSetSkillCurrentVersionMutation.graphql.ts';
import type { artifactGraphqlSetSkillStatusMutation as StatusMutation } from './__generated__/artifactGraphqlSetSkillStatusMutation.graphql.ts';
import type { artifactGraphqlSetSkillSuggestModeMutation as SuggestModeMutation } from './__generated__/artifactGraphqlSetSkillSuggestModeMutation.graphql.ts';
import type { artifactGraphqlUpdateWebSearchMutation as UpdateWebSearchMutation } from './__generated__/artifactGraphqlUpdateWebSearchMutation.graphql.ts';
import type { artifactGraphqlTriggerAiResearchMutation as ResearchMutation } from './__generated__/artifactGraphqlTriggerAiResearchMutation.graphql.ts';
import type { artifactGraphqlCreateTarvelMessageMutation as SendMutation } from './__generated__/artifactGraphqlCreateTarvelMessageMutation.graphql.ts';
import type { artifactGraphqlMarkArtifactChatReadMutation as MarkReadMutation } from './__generated__/artifactGraphqlMarkArtifactChatReadMutation.graphql.ts';
import type { CreateArtifactChatMessageInput } from './__generated__/artifactGraphqlCreateTarvelMessageMutation.graphql.ts';
import type { SkillDraftInput } from './__generated__/artifactGraphqlUpdateSkillDraftMutation.graphql.ts';

export type ArtifactDetail = DetailQuery['response'];
export type ArtifactLocation = NonNullable<ArtifactDetail['artifactLocation']>;
export type ArtifactChat = NonNullable<ArtifactDetail['artifactChat']>;
export type SkillRecord = Omit<SkillFields, ' $fragmentType'>;
export type WebSearchRecord = Omit<WebSearchFields, ' $fragmentType'>;
export type ChatMessageRecord = Omit<ChatMessageFields, ' $fragmentType'>;
export type RecoveryRecord = NonNullable<RecoveryQuery['response']['deletedArtifactRecovery']>;
export type { CreateArtifactChatMessageInput, SkillDraftInput };

// A live change of the artifact: for Apps, the new version when known.
export interface ArtifactChange {
  versionKey: string | null;
}

export interface ArtifactService {
  loadDetail(variables: DetailVariables): Promise<ArtifactDetail>;
  // Live changes of one artifact by its kind; answers the stop.
  watch(kind: ArtifactKind, id: string, accountId: string, onChange: (change: ArtifactChange) => void): () => void;
  deleteArtifact(kind: ArtifactKind, id: string): Promise<void>;
  loadRecovery(id: string, kind: ArtifactKind): Promise<RecoveryRecord | null>;
  restore(tarvelId: string, entryId: string): Promise<boolean>;
  searchTarvels(query: string): Promise<{ id: string; name: string }[]>;
  updateEditorPolicy(id: string, kind: ArtifactKind, mode: string): Promise<string>;
  renameDocument(id: string, expectedRevision: number, title: string): Promise<void>;
  // Answers the document's new revision.
  saveDocumentContent(id: string, expectedRevision: number, content: string): Promise<number>;
  updateSkillDraft(skillId: string, expectedRevision: number, input: SkillDraftInput): Promise<SkillRecord>;
  publishSkillDraft(skillId: string, expectedRevision: number): Promise<SkillRecord>;
  setSkillCurrentVersion(skillId: string, version: number): Promise<SkillRecord>;
  setSkillStatus(skillId: string, status: string, expectedCurrentVersionId: string | null): Promise<SkillRecord>;
  setSkillSuggestMode(skillId: string, suggestMode: string): Promise<SkillRecord>;
  updateWebSearch(id: string, change: { title?: string; query?: string }): Promise<WebSearchRecord>;
  triggerResearch(id: string): Promise<WebSearchRecord>;
  sendChatMessage(input: CreateArtifactChatMessageInput): Promise<ChatMessageRecord>;
  markChatRead(chatId: string, messageId: string): Promise<number>;
}

const DELETES: Partial<Record<ArtifactKind, GraphQLTaggedNode>> = {
  document: ops.artifactGraphqlDeleteDocumentMutation,
  datatable: ops.artifactGraphqlDeleteDatatableMutation,
  plan: ops.artifactGraphqlDeletePlanMutation,
  skill: ops.artifactGraphqlDeleteSkillMutation,
  todo_list: ops.artifactGraphqlDeleteTodoListMutation,
  web_search: ops.artifactGraphqlDeleteWebSearchMutation,
  app: ops.artifactGraphqlDeleteAppMutation,
  artifact_thread: ops.artifactGraphqlDeleteArtifactThreadMutation,
};

export const canDeleteKind = (kind: ArtifactKind) => DELETES[kind] !== undefined;

const SUBSCRIPTION_ERRORS = {
  document: 'Document subscription error',
  datatable: 'Datatable subscription error',
  row: 'Datatable row subscription error',
  artifact: 'Artifact subscription error',
} as const;

const required = <T>(value: T | null | undefined, what: string): T => {
  if (value === null || value === undefined) throw new Error(`The service answered no ${what}`);
  return value;
};

export function relayArtifactService(environment: Environment): ArtifactService {
  const subscribe = (subscription: GraphQLTaggedNode, variables: Record<string, unknown>, error: string, onNext: (response: unknown) => void) =>
    requestSubscription(environment, {
      subscription,
      variables,
      onNext: (response) => onNext(response),
      onError: (e) => console.error(error, e),
    });
  return {
    // Each refetch is its own request: the store's sharing of one request
    // among equal ones would hand a newer refetch the older answer.
    async loadDetail(variables) {
      const operation = createOperationDescriptor(getRequest(ops.artifactGraphqlDetailQuery), variables, { force: true });
      await new Promise<void>((resolve, reject) => void environment.execute({ operation }).subscribe({ complete: resolve, error: reject }));
      return environment.lookup(operation.fragment).data as ArtifactDetail;
    },
    watch(kind, id, accountId, onChange) {
      const plain = () => onChange({ versionKey: null });
      const live =
        kind === 'document'
          ? [subscribe(ops.artifactGraphqlDocumentUpdatedSubscription, { documentId: id }, SUBSCRIPTION_ERRORS.document, plain)]
          : kind === 'datatable'
            ? [
                // The account's tables all report here; only this one matters.
                subscribe(ops.artifactGraphqlDatatableUpdatedSubscription, { accountId }, SUBSCRIPTION_ERRORS.datatable, (r) => {
                  if ((r as { datatableUpdated?: { datatableId?: string } } | null)?.datatableUpdated?.datatableId === id) plain();
                }),
                subscribe(ops.artifactGraphqlDatatableRowUpdatedSubscription, { datatableId: id }, SUBSCRIPTION_ERRORS.row, plain),
              ]
            : ['todo_list', 'plan', 'skill', 'app', 'web_search'].includes(kind)
              ? [
                  subscribe(ops.artifactGraphqlArtifactUpdatedSubscription, { artifactId: id }, SUBSCRIPTION_ERRORS.artifact, (r) => {
                    const event = (r as { artifactUpdated?: { artifactId?: string; versionKey?: string | null } } | null)?.artifactUpdated;
                    if (event?.artifactId === id) onChange({ versionKey: event.versionKey ?? null });
                  }),
                ]
              : [];
      return () => live.forEach((s) => s.dispose());
    },
    async deleteArtifact(kind, id) {
      const mutation = DELETES[kind];
      if (!mutation) throw new Error('This artifact cannot be deleted here.');
      await commitMutationAsync(environment, mutation, { id });
    },
    async loadRecovery(id, kind) {
      const answer = await fetchQueryAsync<RecoveryQuery>(environment, deletedArtifactRecoveryQuery, { artifactId: id, artifactType: kind });
      return answer.deletedArtifactRecovery ?? null;
    },
    async restore(tarvelId, entryId) {
      const answer = await commitMutationAsync<RestoreMutation>(environment, deletedArtifactRecoveryRestoreMutation, { tarvelId, entryId });
      return answer.restoreTarvelRecoveryEntry?.restored === true;
    },
    async searchTarvels(query) {
      const answer = await fetchQueryAsync<ShareSearchQuery>(environment, ops.artifactGraphqlArtifactShareTarvelSearchQuery, { query, first: 25 });
      return answer.artifactShareTarvelSearch.map((t) => ({ id: t.id, name: t.displayName ?? t.name }));
    },
    async updateEditorPolicy(id, kind, mode) {
      const answer = await commitMutationAsync<EditorPolicyMutation>(environment, ops.artifactGraphqlUpdateEditorPolicyMutation, { artifactId: id, artifactType: kind, mode });
      return required(answer.updateArtifactEditorPolicy, 'editor policy').mode;
    },
    async renameDocument(id, expectedRevision, title) {
      await commitMutationAsync<UpdateDocumentMutation>(environment, ops.artifactGraphqlUpdateDocumentMutation, { id, expectedRevision, title });
    },
    async saveDocumentContent(id, expectedRevision, content) {
      const answer = await commitMutationAsync<UpdateDocumentMutation>(environment, ops.artifactGraphqlUpdateDocumentMutation, { id, expectedRevision, content });
      return required(answer.updateDocument, 'document').revision ?? expectedRevision + 1;
    },
    async updateSkillDraft(skillId, expectedRevision, input) {
      return required((await commitMutationAsync<SkillDraftMutation>(environment, ops.artifactGraphqlUpdateSkillDraftMutation, { skillId, expectedRevision, input })).updateSkillDraft, 'skill');
    },
    async publishSkillDraft(skillId, expectedRevision) {
      return required((await commitMutationAsync<PublishMutation>(environment, ops.artifactGraphqlPublishSkillDraftMutation, { skillId, expectedRevision })).publishSkillDraft, 'skill');
    },
    async setSkillCurrentVersion(skillId, version) {
      return required((await commitMutationAsync<CurrentVersionMutation>(environment, ops.artifactGraphqlSetSkillCurrentVersionMutation, { skillId, version })).setSkillCurrentVersion, 'skill');
    },
    async setSkillStatus(skillId, status, expectedCurrentVersionId) {
      return required((await commitMutationAsync<StatusMutation>(environment, ops.artifactGraphqlSetSkillStatusMutation, { skillId, status, expectedCurrentVersionId })).setSkillStatus, 'skill');
    },
    async setSkillSuggestMode(skillId, suggestMode) {
      return required((await commitMutationAsync<SuggestModeMutation>(environment, ops.artifactGraphqlSetSkillSuggestModeMutation, { skillId, suggestMode })).setSkillSuggestMode, 'skill');
    },
    async updateWebSearch(id, change) {
      return required((await commitMutationAsync<UpdateWebSearchMutation>(environment, ops.artifactGraphqlUpdateWebSearchMutation, { id, title: change.title ?? null, query: change.query ?? null })).updateWebSearch, 'web search');
    },
    async triggerResearch(id) {
      return required((await commitMutationAsync<ResearchMutation>(environment, ops.artifactGraphqlTriggerAiResearchMutation, { id })).triggerWebSearchResearch, 'web search');
    },
    async sendChatMessage(input) {
      return required((await commitMutationAsync<SendMutation>(environment, ops.artifactGraphqlCreateTarvelMessageMutation, { input })).createArtifactChatMessage, 'message');
    },
    async markChatRead(chatId, messageId) {
      return required((await commitMutationAsync<MarkReadMutation>(environment, ops.artifactGraphqlMarkArtifactChatReadMutation, { chatId, messageId })).markArtifactChatRead, 'read state').unreadReplyCount;
    },
  };
}

export const ArtifactServiceContext = createContext<ArtifactService | null>(null);

export function useArtifactService(): ArtifactService {
  const given = useContext(ArtifactServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => {
    if (given) return given;
    if (!relay) throw new Error('The artifact page needs a record store or a service');
    return relayArtifactService(relay.environment as Environment);
  }, [given, relay]);
}
