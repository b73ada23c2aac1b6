// The shapes of the thread pane's and message actions' documents, held by
// the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as actions from '../actions/tarvelSlugMutationOperations.ts';
import * as thread from './tarvelSlugDataOperations.ts';
import { M } from '../view/documents.golden.ts';

const node = (n: unknown) => n as ConcreteRequest;
const CHANGE = `{ rootMessage { ${M} } systemMessage { ${M} } }`;

export const THREAD_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(thread.tarvelSlugDataOperationsTarvelThreadQuery),
    `($tarvelId: ID!, $rootMessageId: ID!) tarvelThread(tarvelId, rootMessageId) { rootMessage { ${M} } replies { ${M} } replyCoverageComplete title firstUnreadReplyId homeTarvelId attachedWorkstreams(first: 25) { attachmentId attachedAt workstream { id name status isOpen createdByUserId } } }`,
  ],
  [node(thread.tarvelSlugDataOperationsMarkTarvelThreadReadMutation), '($tarvelId: ID!, $rootMessageId: ID!, $replyMessageId: ID!) markTarvelThreadRead(tarvelId, rootMessageId, replyMessageId) { unreadReplyCount }'],
  [node(actions.tarvelSlugMutationOperationsEditTarvelMessageMutation), `($messageId: ID!, $payload: JSON!) editTarvelMessage(messageId, payload) { ${M} }`],
  [node(actions.tarvelSlugMutationOperationsDeleteTarvelMessageMutation), `($messageId: ID!) deleteTarvelMessage(messageId) { ${M} }`],
  [node(actions.tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation), '($messageId: ID!) flagTarvelMessageForAction(messageId)'],
  [node(actions.tarvelSlugMutationOperationsTriggerAiResearchMutation), '($sourceMessageId: ID!) triggerAiResearch(sourceMessageId)'],
  [node(actions.tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation), `($messageId: ID!, $targetThreadRootMessageId: ID!) moveTarvelMessageToThread(messageId, targetThreadRootMessageId) { ${M} }`],
  [node(actions.tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation), `($messageId: ID!) removeTarvelMessageFromThread(messageId) { ${M} }`],
  [node(actions.tarvelSlugMutationOperationsRenameTarvelThreadMutation), `($tarvelId: ID!, $rootMessageId: ID!, $title: String!) renameTarvelThread(tarvelId, rootMessageId, title) ${CHANGE}`],
  [node(actions.tarvelSlugMutationOperationsCloseTarvelThreadMutation), `($tarvelId: ID!, $rootMessageId: ID!) closeTarvelThread(tarvelId, rootMessageId) ${CHANGE}`],
  [node(actions.tarvelSlugMutationOperationsReopenTarvelThreadMutation), `($tarvelId: ID!, $rootMessageId: ID!) reopenTarvelThread(tarvelId, rootMessageId) ${CHANGE}`],
];
