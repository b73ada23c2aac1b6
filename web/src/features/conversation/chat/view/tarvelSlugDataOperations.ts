// The documents behind a tarvel's chat: history pages, sending and read
// marks. Answers are read unmasked, as plain data, and every message
// passes through the content layer's normalisation before it is shown.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

graphql`
  fragment tarvelSlugDataOperationsMessage on TarvelMessage {
    id
    clientMessageId
    type
    payload
    createdAt
    actorUserId
    actor {
      id
      displayName
      handle
      avatarUrl
      presenceStatus
    }
    externalActor {
      id
      displayName
      avatarUrl
      externalHandle
      homeWorkspace
      homeWorkspaceBusinessName
    }
    guestDisplayName
    workstreamId
    workstreamAvatarSummary
    parentMessageId
    replyCount
    threadTitle
    closedAt
    deletedAt
    editedAt
    editedByUserId
    viewerCanEdit
    viewerCanDelete
    viewerCanRenameThread
    viewerCanCloseThread
    workflowExecutionLog {
      status
      steps
    }
    attachments {
      id
      filename
      contentType
      sizeBytes
      url
      semanticMetadata {
        modality
        description
        extractedTextPreview
        generatedAt
      }
    }
    reactions {
      key
      kind
      emojiNative
      customReactionName
      customReactionFileId
      customReactionImageUrl
      count
      users {
        id
        displayName
        handle
      }
      hasReacted
    }
    workstreamQuestion {
      workstreamId
      workstreamName
      question {
        id
        status
        question
        rationale
        suggestedAnswers
        answerText
        answeredAt
        answeredByUserId
        answeredBy {
          id
          displayName
        }
      }
    }
    readState {
      unreadMainCount
      unreadThreadReplyCount
      unreadActivityCount
      channelAnchorRootMessageId
    }
    threadReadState {
      unreadReplyCount
      firstUnreadReplyId
    }
  }
`;

export const tarvelSlugDataOperationsTarvelMessagesPageQuery = graphql`
  query tarvelSlugDataOperationsTarvelMessagesPageQuery($tarvelId: ID!, $limit: Int!, $before: TarvelMessageCursorInput, $types: [String!]) {
    tarvelMessagesPage(tarvelId: $tarvelId, limit: $limit, before: $before, types: $types) {
      messages {
        ...tarvelSlugDataOperationsMessage @relay(mask: false)
      }
      hasMore
    }
  }
` as ConcreteRequest;

export const tarvelSlugDataOperationsCreateTarvelMessageMutation = graphql`
  mutation tarvelSlugDataOperationsCreateTarvelMessageMutation($input: SendTarvelMessageInput!) {
    sendTarvelMessage(input: $input) {
      ...tarvelSlugDataOperationsMessage @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const tarvelSlugDataOperationsMarkActivityReadMutation = graphql`
  mutation tarvelSlugDataOperationsMarkActivityReadMutation($sourceId: ID!, $activityType: String) {
    markActivityRead(sourceId: $sourceId, activityType: $activityType)
  }
` as ConcreteRequest;

export const tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription = graphql`
  subscription tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription($tarvelId: ID!) {
    tarvelThreadMembershipChanged(tarvelId: $tarvelId) {
      tarvelId
      messageId
      threadRootMessageId
      action
      actor {
        id
        displayName
        handle
        avatarUrl
        presenceStatus
      }
      occurredAt
    }
  }
` as ConcreteRequest;

export const tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription = graphql`
  subscription tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription($tarvelId: ID!, $rootMessageId: ID!) {
    attachedWorkstreamUpdated(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {
      attachmentId
      attachedAt
      workstream {
        id
        name
        status
        isOpen
        createdByUserId
        createdByUser {
          id
          displayName
        }
        latestCheckpoint {
          id
          message
          createdAt
        }
      }
    }
  }
` as ConcreteRequest;

export const tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription = graphql`
  subscription tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription($tarvelId: ID!, $rootMessageId: ID!) {
    attachedWorkstreamFeedItemAppended(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {
      id
      workstreamId
      kind
      createdAt
      payload
    }
  }
` as ConcreteRequest;
