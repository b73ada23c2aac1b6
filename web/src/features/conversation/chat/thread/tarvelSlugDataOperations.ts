// The thread pane's documents: loading a thread and marking its replies read.
import { graphql } from 'relay-runtime';

// A thread's messages are the chat's messages, with everything a row shows.
export const tarvelSlugDataOperationsThreadMessageFields = graphql`
  fragment tarvelSlugDataOperationsThreadMessageFields on TarvelMessage {
    ...tarvelSlugDataOperationsMessage @relay(mask: false)
  }
`;

export const tarvelSlugDataOperationsTarvelThreadQuery = graphql`
  query tarvelSlugDataOperationsTarvelThreadQuery($tarvelId: ID!, $rootMessageId: ID!) {
    tarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {
      rootMessage {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
      replies {
        ...tarvelSlugDataOperationsThreadMessageFields @relay(mask: false)
      }
      replyCoverageComplete
      title
      firstUnreadReplyId
      homeTarvelId
      attachedWorkstreams(first: 25) {
        attachmentId
        attachedAt
        workstream {
          id
          name
          status
          isOpen
          createdByUserId
        }
      }
    }
  }
`;

export const tarvelSlugDataOperationsMarkTarvelThreadReadMutation = graphql`
  mutation tarvelSlugDataOperationsMarkTarvelThreadReadMutation($tarvelId: ID!, $rootMessageId: ID!, $replyMessageId: ID!) {
    markTarvelThreadRead(tarvelId: $tarvelId, rootMessageId: $rootMessageId, replyMessageId: $replyMessageId) {
      unreadReplyCount
    }
  }
`;
