// The documents of team set-up: what the personal space may bring along, the
// team URL's availability, creating the team and asking to join a company's.
import { graphql } from 'relay-runtime';

export const teamSetupDesktopQuery = graphql`
  query teamSetupDesktopQuery($originatingShareIntentId: ID) {
    teamSetup(originatingShareIntentId: $originatingShareIntentId) {
      tarvels {
        id
        name
        isArchived
        lastActivityAt
      }
      originatingShareIntent {
        id
        inviteeEmail
      }
      configuredMethods
      capabilities {
        personalAccountPromotion
        workspaceMembershipInvites
      }
      companyMatches {
        accountId
        businessName
        domain
      }
      viewerLinkedMethods
      teamWebDomain
    }
  }
`;

export const teamSetupAvailabilityDesktopQuery = graphql`
  query teamSetupAvailabilityDesktopQuery($workspace: String!) {
    teamSetupAvailability(workspace: $workspace) {
      workspace
      available
      reason
    }
  }
`;

export const teamSetupPromoteDesktopMutation = graphql`
  mutation teamSetupPromoteDesktopMutation($input: PromotePersonalAccountInput!) {
    promotePersonalAccount(input: $input) {
      token
      workspace
    }
  }
`;

export const teamSetupRequestJoinDesktopMutation = graphql`
  mutation teamSetupRequestJoinDesktopMutation($accountId: ID!) {
    requestTeamSetupJoin(accountId: $accountId) {
      id
    }
  }
`;
