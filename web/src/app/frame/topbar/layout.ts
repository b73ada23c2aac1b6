// What the account menu's setup suggestions read and write besides the
// viewer: dismissals kept with the AI tool connections, and whether a
// personal account may become a team.
import { graphql } from 'relay-runtime';

export const layoutAiToolConnectionsQuery = graphql`
  query layoutAiToolConnectionsQuery {
    aiToolConnections {
      connections {
        id
        tool
        activities(first: 5) {
          id
          occurredAt
        }
      }
      dismissedSuggestions {
        id
        scope
      }
    }
  }
`;

export const layoutDismissAiToolSuggestionMutation = graphql`
  mutation layoutDismissAiToolSuggestionMutation($suggestionId: String!, $scope: String!) {
    dismissAiToolSuggestion(suggestionId: $suggestionId, scope: $scope)
  }
`;

export const layoutSignupCapabilitiesQuery = graphql`
  query layoutSignupCapabilitiesQuery {
    signupCapabilities {
      canPromotePersonalAccount
    }
  }
`;
