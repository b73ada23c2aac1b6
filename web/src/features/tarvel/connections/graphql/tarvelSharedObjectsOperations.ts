import { graphql } from 'relay-runtime';

// What outside services share into a tarvel, with the health the overview reads.
export const tarvelSharedObjectsOperationsQuery = graphql`
  query tarvelSharedObjectsOperationsQuery($tarvelId: ID!) {
    tarvelSharedObjects(tarvelId: $tarvelId) {
      id
      displayName
      resourceKind
      identityClass
      scope
      state
      suspensionReason
      readsEnabled
      capabilities
      materialization {
        health
        lastSyncedAt
      }
      importProgress {
        status
        messageCount
        oldestSyncedAt
        latestSyncedAt
        startedAt
        completedAt
        errorCode
      }
      slackHealth {
        syncedMessageCount
        lastEventAt
        lastImportedAt
        oldestSyncedAt
        needsInvite
        errorMessage
        failedProjectionCount
        pendingProjectionCount
      }
      credential {
        connectionId
        mode
        ownerUserId
        state
        lastPreflightAt
      }
    }
  }
`;
