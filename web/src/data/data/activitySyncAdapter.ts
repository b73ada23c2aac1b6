// The documents of the activity lane; its delta is read unmasked, as plain data.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

graphql`
  fragment activitySyncAdapterDelta on ActivityFeedEntryDelta {
    entries {
      accountId
      sourceId
      sourceFreshnessAt
      activityType
      tarvelId
      payload
      lastSignalAt
      lastUpdatedAt
      rowVersion
      updatedAt
      deletedAt
      recentSignals
      unreadCountBaseline
    }
    readStates {
      sourceId
      activityType
      lastRead
      updatedAt
    }
    membershipChanges {
      tarvelId
      change
      changedAt
    }
    resetRequired
    serverTime
    hasMore
    cursor
  }
`;

export const activitySyncAdapterChangesSinceQuery = graphql`
  query activitySyncAdapterChangesSinceQuery($since: DateTime, $cursor: String, $limit: Int) {
    activityFeedChangesSince(since: $since, cursor: $cursor, limit: $limit) {
      ...activitySyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const activitySyncAdapterEntryChangedSubscription = graphql`
  subscription activitySyncAdapterEntryChangedSubscription($userId: ID!) {
    activityFeedEntryChanged(userId: $userId) {
      ...activitySyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;
