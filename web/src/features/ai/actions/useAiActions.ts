// The AI actions' documents: the list of the user's actions, one action with
// its review, the decision, and the signal that pending decisions changed.
import { graphql } from 'relay-runtime';

export const useAiActionsListQuery = graphql`
  query useAiActionsListQuery($status: String, $targetKind: String, $targetId: ID, $tarvelId: ID, $first: Int, $after: String) {
    aiActions(status: $status, targetKind: $targetKind, targetId: $targetId, tarvelId: $tarvelId, first: $first, after: $after) {
      nodes {
        ...useAiActionsFields @relay(mask: false)
      }
      pageInfo {
        endCursor
        hasNextPage
      }
      totalCount
    }
  }
`;

export const useAiActionsFields = graphql`
  fragment useAiActionsFields on AppPublicationReviewAction {
    id
    actionType
    status
    revision
    title
    body
    targetKind
    targetId
    tarvelId
    workstreamId
    sourceTurnId
    sourceToolMessageId
    createdAt
    updatedAt
    expiresAt
    resultResource {
      id
      kind
      title
      webPath
    }
  }
`;

export const useAiActionsReviewFields = graphql`
  fragment useAiActionsReviewFields on AppPublicationReviewAction {
    ...useAiActionsFields @relay(mask: false)
    appId
    appTitle
    requestedBy
    reviewReason
    manifestVersion
    draftFingerprint
    capabilityDigest
    capabilityReview
  }
`;

export const useAiActionsDetailQuery = graphql`
  query useAiActionsDetailQuery($id: ID!, $source: String) {
    aiAction(id: $id, source: $source) {
      ...useAiActionsReviewFields @relay(mask: false)
    }
  }
`;

export const useAiActionsExecuteMutation = graphql`
  mutation useAiActionsExecuteMutation($input: AiActionExecuteInput!) {
    executeAiAction(input: $input) {
      action {
        ...useAiActionsReviewFields @relay(mask: false)
      }
      errors {
        code
        message
      }
    }
  }
`;

export const useAiActionsChangedSubscription = graphql`
  subscription useAiActionsChangedSubscription($userId: ID!) {
    pendingDecisionsChanged(userId: $userId) {
      userId
      kind
      occurredAt
    }
  }
`;
