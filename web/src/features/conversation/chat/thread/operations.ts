// The thread pane's and the message actions' entries of the chat's callback
// table, each backed by its service operation. The host builds them once
// per window and hands them to the pane and the rows.
import { fetchQuery, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { normalizeMessage, type Message, type ViewerContext } from '@features/conversation/message-content/index.ts';
import type { LinkMetadata } from '@features/conversation/attachments/index.ts';
import { MISSING_ROOT, NO_ROOT_RETURNED, type AttachedWorkstream, type ThreadAnswer } from './rules.ts';
import { tarvelSlugDataOperationsMarkTarvelThreadReadMutation, tarvelSlugDataOperationsTarvelThreadQuery } from './tarvelSlugDataOperations.ts';
import {
  tarvelSlugMutationOperationsCloseTarvelThreadMutation,
  tarvelSlugMutationOperationsDeleteTarvelMessageMutation,
  tarvelSlugMutationOperationsEditTarvelMessageMutation,
  tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation,
  tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation,
  tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation,
  tarvelSlugMutationOperationsRenameTarvelThreadMutation,
  tarvelSlugMutationOperationsReopenTarvelThreadMutation,
  tarvelSlugMutationOperationsTriggerAiResearchMutation,
} from '../actions/tarvelSlugMutationOperations.ts';
import { tarvelSlugMutationOperationsDismissLinkPreviewMutation, tarvelSlugMutationOperationsLinkMetadataQuery } from '@features/conversation/attachments/index.ts';
import type { tarvelSlugDataOperationsTarvelThreadQuery as ThreadQuery } from './__generated__/tarvelSlugDataOperationsTarvelThreadQuery.graphql';
import type { tarvelSlugDataOperationsMarkTarvelThreadReadMutation as MarkReadMutation } from './__generated__/tarvelSlugDataOperationsMarkTarvelThreadReadMutation.graphql';
import type { tarvelSlugMutationOperationsEditTarvelMessageMutation as EditMutation } from '../actions/__generated__/tarvelSlugMutationOperationsEditTarvelMessageMutation.graphql';
import type { tarvelSlugMutationOperationsDeleteTarvelMessageMutation as DeleteMutation } from '../actions/__generated__/tarvelSlugMutationOperationsDeleteTarvelMessageMutation.graphql';
import type { tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation as FlagMutation } from '../actions/__generated__/tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation.graphql';
import type { tarvelSlugMutationOperationsTriggerAiResearchMutation as ResearchMutation } from '../actions/__generated__/tarvelSlugMutationOperationsTriggerAiResearchMutation.graphql';
import type { tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation as MoveMutation } from '../actions/__generated__/tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation.graphql';
import type { tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation as UnthreadMutation } from '../actions/__generated__/tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation.graphql';
import type { tarvelSlugMutationOperationsRenameTarvelThreadMutation as RenameMutation } from '../actions/__generated__/tarvelSlugMutationOperationsRenameTarvelThreadMutation.graphql';
import type { tarvelSlugMutationOperationsCloseTarvelThreadMutation as CloseMutation } from '../actions/__generated__/tarvelSlugMutationOperationsCloseTarvelThreadMutation.graphql';
import type { tarvelSlugMutationOperationsReopenTarvelThreadMutation as ReopenMutation } from '../actions/__generated__/tarvelSlugMutationOperationsReopenTarvelThreadMutation.graphql';
import type { LinkMetadataQuery } from '@features/conversation/attachments/index.ts';
import type { DismissLinkPreviewMutation as DismissMutation } from '@features/conversation/attachments/index.ts';

export interface ThreadChange {
  root: Message;
  // The system message the change posted, when the service sent one.
  systemMessage: Message | null;
}

export interface ThreadOperations {
  loadThread(tarvelId: string, rootMessageId: string): Promise<ThreadAnswer>;
  markThreadRead(tarvelId: string, rootMessageId: string, replyMessageId: string): Promise<number | null>;
  renameThread(tarvelId: string, rootMessageId: string, title: string): Promise<ThreadChange>;
  closeThread(tarvelId: string, rootMessageId: string): Promise<ThreadChange | null>;
  reopenThread(tarvelId: string, rootMessageId: string): Promise<ThreadChange | null>;
  editMessage(messageId: string, payload: Record<string, unknown>): Promise<Message | null>;
  deleteMessage(messageId: string): Promise<Message | null>;
  flagMessage(messageId: string): Promise<void>;
  triggerResearch(sourceMessageId: string): Promise<void>;
  moveToThread(messageId: string, targetThreadRootMessageId: string): Promise<Message | null>;
  removeFromThread(messageId: string): Promise<Message | null>;
  fetchLinkMetadata(urls: string[]): Promise<LinkMetadata[]>;
  dismissLinkPreview(messageId: string, url: string): Promise<Message | null>;
}

function workstreamsOf(raw: readonly unknown[] | null | undefined): AttachedWorkstream[] {
  const kept: AttachedWorkstream[] = [];
  for (const entry of raw ?? []) {
    const e = entry as { attachmentId?: string | null; attachedAt?: string | null; workstream?: Record<string, unknown> | null };
    const w = e.workstream;
    // Entries missing what the pane needs are left out.
    if (!e.attachmentId || !e.attachedAt || !w || typeof w.id !== 'string' || typeof w.name !== 'string') continue;
    kept.push({
      attachmentId: e.attachmentId,
      attachedAt: e.attachedAt,
      workstream: {
        id: w.id,
        name: w.name,
        status: typeof w.status === 'string' ? w.status : null,
        isOpen: typeof w.isOpen === 'boolean' ? w.isOpen : null,
        createdByUserId: typeof w.createdByUserId === 'string' ? w.createdByUserId : null,
      },
    });
  }
  return kept;
}

export function createThreadOperations(environment: Environment, viewer: () => ViewerContext): ThreadOperations {
  const inFlight = new Map<string, Promise<ThreadAnswer>>();
  const map = (raw: unknown) => normalizeMessage(raw, viewer());
  const mapOrNull = (raw: unknown) => (raw ? map(raw) : null);
  const change = (answer: { rootMessage?: unknown; systemMessage?: unknown } | null | undefined): ThreadChange | null =>
    answer?.rootMessage ? { root: map(answer.rootMessage), systemMessage: mapOrNull(answer.systemMessage) } : null;

  const loadThread = (tarvelId: string, rootMessageId: string): Promise<ThreadAnswer> => {
    // Loads of the same viewer, tarvel and root share one request.
    const key = JSON.stringify([viewer().userId, tarvelId, rootMessageId]);
    const running = inFlight.get(key);
    if (running) return running;
    const load = fetchQuery<ThreadQuery>(environment, tarvelSlugDataOperationsTarvelThreadQuery, { tarvelId, rootMessageId }, { fetchPolicy: 'network-only' })
      .toPromise()
      .then((data) => {
        const thread = data?.tarvelThread;
        if (!thread?.rootMessage) throw new Error(MISSING_ROOT);
        return {
          root: map(thread.rootMessage),
          replies: thread.replies.map(map),
          replyCoverageComplete: thread.replyCoverageComplete,
          title: thread.title ?? null,
          firstUnreadReplyId: thread.firstUnreadReplyId ?? null,
          workstreams: workstreamsOf(thread.attachedWorkstreams),
          homeTarvelId: thread.homeTarvelId ?? null,
        };
      })
      .finally(() => inFlight.delete(key));
    inFlight.set(key, load);
    return load;
  };

  return {
    loadThread,
    async markThreadRead(tarvelId, rootMessageId, replyMessageId) {
      const answer = await commitMutationAsync<MarkReadMutation>(environment, tarvelSlugDataOperationsMarkTarvelThreadReadMutation, { tarvelId, rootMessageId, replyMessageId });
      return answer.markTarvelThreadRead?.unreadReplyCount ?? null;
    },
    async renameThread(tarvelId, rootMessageId, title) {
      const answer = await commitMutationAsync<RenameMutation>(environment, tarvelSlugMutationOperationsRenameTarvelThreadMutation, { tarvelId, rootMessageId, title });
      const result = change(answer.renameTarvelThread);
      if (!result) throw new Error(NO_ROOT_RETURNED);
      return result;
    },
    async closeThread(tarvelId, rootMessageId) {
      const answer = await commitMutationAsync<CloseMutation>(environment, tarvelSlugMutationOperationsCloseTarvelThreadMutation, { tarvelId, rootMessageId });
      return change(answer.closeTarvelThread);
    },
    async reopenThread(tarvelId, rootMessageId) {
      const answer = await commitMutationAsync<ReopenMutation>(environment, tarvelSlugMutationOperationsReopenTarvelThreadMutation, { tarvelId, rootMessageId });
      return change(answer.reopenTarvelThread);
    },
    async editMessage(messageId, payload) {
      const answer = await commitMutationAsync<EditMutation>(environment, tarvelSlugMutationOperationsEditTarvelMessageMutation, { messageId, payload });
      return mapOrNull(answer.editTarvelMessage);
    },
    async deleteMessage(messageId) {
      const answer = await commitMutationAsync<DeleteMutation>(environment, tarvelSlugMutationOperationsDeleteTarvelMessageMutation, { messageId });
      return mapOrNull(answer.deleteTarvelMessage);
    },
    async flagMessage(messageId) {
      await commitMutationAsync<FlagMutation>(environment, tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation, { messageId });
    },
    async triggerResearch(sourceMessageId) {
      await commitMutationAsync<ResearchMutation>(environment, tarvelSlugMutationOperationsTriggerAiResearchMutation, { sourceMessageId });
    },
    async moveToThread(messageId, targetThreadRootMessageId) {
      const answer = await commitMutationAsync<MoveMutation>(environment, tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation, { messageId, targetThreadRootMessageId });
      return mapOrNull(answer.moveTarvelMessageToThread);
    },
    async removeFromThread(messageId) {
      const answer = await commitMutationAsync<UnthreadMutation>(environment, tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation, { messageId });
      return mapOrNull(answer.removeTarvelMessageFromThread);
    },
    async fetchLinkMetadata(urls) {
      const data = await fetchQuery<LinkMetadataQuery>(environment, tarvelSlugMutationOperationsLinkMetadataQuery, { urls }, { fetchPolicy: 'network-only' }).toPromise();
      return (data?.linkMetadata ?? []).map((m) => ({
        url: m.url,
        title: m.title ?? null,
        description: m.description ?? null,
        imageUrl: m.imageUrl ?? null,
        faviconUrl: m.faviconUrl ?? null,
        siteName: m.siteName ?? null,
        status: m.status ?? null,
      }));
    },
    async dismissLinkPreview(messageId, url) {
      const answer = await commitMutationAsync<DismissMutation>(environment, tarvelSlugMutationOperationsDismissLinkPreviewMutation, { messageId, url });
      return mapOrNull(answer.dismissLinkPreview);
    },
  };
}
