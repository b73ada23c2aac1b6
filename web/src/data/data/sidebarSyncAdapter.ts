// The documents of the sidebar lane. Rows and deltas are spread unmasked:
// the lane reads them as plain data, not through fragment containers.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

graphql`
  fragment sidebarSyncAdapterRow on SidebarNavigationRow {
    accountId
    itemKind
    targetId
    tarvelId
    viewerCanManage
    viewerIsMember
    viewerCanManageSlack
    title
    metadata
    rankAt
    sourceFreshnessAt
    rowVersion
    revision
    updatedAt
    deletedAt
  }
`;

graphql`
  fragment sidebarSyncAdapterDelta on SidebarNavigationDelta {
    rows {
      ...sidebarSyncAdapterRow @relay(mask: false)
    }
    membershipChanges {
      tarvelId
      change
      changedAt
      revision
    }
    serverTime
    revision
    resetRequired
    hasMore
    cursor
  }
`;

export const sidebarSyncAdapterInitialSnapshotQuery = graphql`
  query sidebarSyncAdapterInitialSnapshotQuery($perTarvelFirst: Int!, $flatFirst: Int!) {
    sidebarNavigationSnapshot(perTarvelFirst: $perTarvelFirst, flatFirst: $flatFirst) {
      tarvels {
        ...sidebarSyncAdapterRow @relay(mask: false)
      }
      threadGroups {
        tarvelId
        rows {
          ...sidebarSyncAdapterRow @relay(mask: false)
        }
        hasMore
        cursor
      }
      flatRows {
        ...sidebarSyncAdapterRow @relay(mask: false)
      }
      flatHasMore
      flatCursor
      asOf
      serverTime
      revision
    }
  }
` as ConcreteRequest;

export const sidebarSyncAdapterChangesSinceQuery = graphql`
  query sidebarSyncAdapterChangesSinceQuery($afterRevision: String, $cursor: String, $limit: Int) {
    sidebarNavigationChangesSince(afterRevision: $afterRevision, cursor: $cursor, limit: $limit) {
      ...sidebarSyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const sidebarSyncAdapterHistoryQuery = graphql`
  query sidebarSyncAdapterHistoryQuery(
    $tarvelId: ID
    $itemKinds: [SidebarNavigationItemKind!]
    $first: Int!
    $after: String
    $asOf: DateTime
  ) {
    sidebarNavigationHistory(tarvelId: $tarvelId, itemKinds: $itemKinds, first: $first, after: $after, asOf: $asOf) {
      rows {
        ...sidebarSyncAdapterRow @relay(mask: false)
      }
      hasMore
      cursor
      asOf
    }
  }
` as ConcreteRequest;

export const sidebarSyncAdapterTargetsQuery = graphql`
  query sidebarSyncAdapterTargetsQuery($targetIds: [ID!]!) {
    sidebarNavigationTargets(targetIds: $targetIds) {
      ...sidebarSyncAdapterRow @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const sidebarSyncAdapterNavigationChangedSubscription = graphql`
  subscription sidebarSyncAdapterNavigationChangedSubscription($userId: ID!) {
    sidebarNavigationChanged(userId: $userId) {
      ...sidebarSyncAdapterDelta @relay(mask: false)
    }
  }
` as ConcreteRequest;
