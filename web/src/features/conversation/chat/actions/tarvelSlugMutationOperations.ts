// The documents behind message actions and thread changes.
import { graphql } from 'relay-runtime';

export const tarvelSlugMutationOperationsEditTarvelMessageMutation = graphql`
  mutation tarvelSlugMutationOperationsEditTarvelMessageMutation($messageId: ID!, $payload: JSON!) {
    editTarvelMessage(messageId: $messageId, payload: $payload) {
      ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
    }
  }
`;

export const tarvelSlugMutationOperationsDeleteTarvelMessageMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteTarvelMessageMutation($messageId: ID!) {
    deleteTarvelMessage(messageId: $messageId) {
      ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
    }
  }
`;

export const tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation = graphql`
  mutation tarvelSlugMutationOperationsFlagTarvelMessageForActionMutation($messageId: ID!) {
    flagTarvelMessageForAction(messageId: $messageId)
  }
`;

export const tarvelSlugMutationOperationsTriggerAiResearchMutation = graphql`
  mutation tarvelSlugMutationOperationsTriggerAiResearchMutation($sourceMessageId: ID!) {
    triggerAiResearch(sourceMessageId: $sourceMessageId)
  }
`;

export const tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation = graphql`
  mutation tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation($messageId: ID!, $targetThreadRootMessageId: ID!) {
    moveTarvelMessageToThread(messageId: $messageId, targetThreadRootMessageId: $targetThreadRootMessageId) {
      ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
    }
  }
`;

export const tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation = graphql`
  mutation tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation($messageId: ID!) {
    removeTarvelMessageFromThread(messageId: $messageId) {
      ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
    }
  }
`;

export const tarvelSlugMutationOperationsRenameTarvelThreadMutation = graphql`
  mutation tarvelSlugMutationOperationsRenameTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!, $title: String!) {
    renameTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId, title: $title) {
      rootMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
      systemMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
    }
  }
`;

export const tarvelSlugMutationOperationsCloseTarvelThreadMutation = graphql`
  mutation tarvelSlugMutationOperationsCloseTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!) {
    closeTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {
      rootMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
      systemMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
    }
  }
`;

export const tarvelSlugMutationOperationsReopenTarvelThreadMutation = graphql`
  mutation tarvelSlugMutationOperationsReopenTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!) {
    reopenTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {
      rootMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
      systemMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
    }
  }
`;
