import { graphql } from 'react-relay';

export const setupSettingsWindowQuery = graphql`
  query setupSettingsWindowQuery($accountId: ID!) {
    accountHealthSnapshot(accountId: $accountId) {
      totalMembers
      pendingInvitesOlderThan14Days
    }
    account(id: $accountId) {
      id
      logoUrl
      slackConnections {
        id
      }
      connections {
        id
        providerType
        status
        backfillSettings {
          configuredAt
        }
      }
    }
  }
`;
