// The shapes of the AI actions' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as documents from './useAiActions.ts';

const node = (n: unknown) => n as ConcreteRequest;
const ACTION =
  'id actionType status revision title body targetKind targetId tarvelId workstreamId sourceTurnId sourceToolMessageId createdAt updatedAt expiresAt ' +
  'resultResource { id kind title webPath }';
const REVIEW = ACTION + ' appId appTitle requestedBy reviewReason manifestVersion draftFingerprint capabilityDigest capabilityReview';

export const AI_ACTION_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(documents.useAiActionsListQuery),
    '($status: String, $targetKind: String, $targetId: ID, $tarvelId: ID, $first: Int, $after: String) ' +
      `aiActions(status, targetKind, targetId, tarvelId, first, after) { nodes { ${ACTION} } pageInfo { endCursor hasNextPage } totalCount }`,
  ],
  [node(documents.useAiActionsDetailQuery), `($id: ID!, $source: String) aiAction(id, source) { ${REVIEW} }`],
  [node(documents.useAiActionsExecuteMutation), `($input: AiActionExecuteInput!) executeAiAction(input) { action { ${REVIEW} } errors { code message } }`],
  [node(documents.useAiActionsChangedSubscription), '($userId: ID!) pendingDecisionsChanged(userId) { userId kind occurredAt }'],
];
