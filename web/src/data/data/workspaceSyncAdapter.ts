// The documents of the workspace sync store.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

// The cards of a tarvel's threads, by their root messages.
export const workspaceSyncAdapterThreadCardsQuery = graphql`
  query workspaceSyncAdapterThreadCardsQuery($tarvelId: ID!, $rootMessageIds: [ID!]!) {
    tarvelThreadCards(tarvelId: $tarvelId, rootMessageIds: $rootMessageIds) {
      rootMessageId
      cardMetadata {
        title
        primaryActor {
          userId
          displayName
          handle
          avatarUrl
          presenceStatus
        }
        participants {
          userId
          displayName
          handle
          avatarUrl
          presenceStatus
        }
        participantMarks {
          kind
          user {
            userId
            displayName
            handle
            avatarUrl
            presenceStatus
          }
          workstreamId
          workstreamAvatar {
            workstreamClass
            touchedItemCount
            majorityItemKind
            originatingAi
            liveness
            activeUntil
          }
          workstreamOwner {
            userId
            displayName
            handle
            avatarUrl
            presenceStatus
          }
        }
        activityCount
        unreadCount
        chatMessageCount
        unreadChatMessageCount
        unreadAiMessageCount
        lastActivityAt
        lastActivityPreview
        lastActivityActor {
          userId
          displayName
          handle
          avatarUrl
          presenceStatus
        }
        container {
          kind
          name
          color
          icon
          iconReaction {
            kind
            emojiNative
            customReactionName
            customReactionFileId
            customReactionImageUrl
          }
          visibility
        }
        attachedWorkstreamCount
        importedThread {
          providerType
          providerLabel
          messageCount
          latestMessage {
            id
            senderLabel
            preview
            sentAt
          }
        }
      }
    }
  }
` as ConcreteRequest;
