// The documents of the chat lane; its delta is read unmasked, as plain data.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

graphql`
  fragment chatSyncAdapterDelta on TarvelChatDelta {
    rows {
      tarvelId
      messageId
      sourceFreshnessAt
      createdAt
      parentMessageId
      payload
      rowVersion
      updatedAt
      deletedAt
    }
    serverTime
    hasMore
    cursor
  }
`;

export const chatSyncAdapterRecentWindowQuery = graphql`
  query chatSyncAdapterRecentWindowQuery($tarvelId: ID!, $limit: Int, $threadRootId: ID) {
    tarvelChatRecentWindow(tarvelId: $tarvelId, limit: $limit, threadRootId: $threadRootId) {
      ...chatSyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const chatSyncAdapterChangesSinceQuery = graphql`
  query chatSyncAdapterChangesSinceQuery($tarvelId: ID!, $since: DateTime, $cursor: String, $threadRootId: ID) {
    tarvelChatChangesSince(tarvelId: $tarvelId, since: $since, cursor: $cursor, threadRootId: $threadRootId) {
      ...chatSyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const chatSyncAdapterRowChangedSubscription = graphql`
  subscription chatSyncAdapterRowChangedSubscription($tarvelId: ID!, $threadRootId: ID) {
    tarvelChatRowChanged(tarvelId: $tarvelId, threadRootId: $threadRootId) {
      ...chatSyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;
