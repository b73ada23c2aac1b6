// What the sign-in, connected accounts and agents pages change, and the
// member's Google grants.
import { graphql } from 'react-relay';

export const settingsGoogleProductGrantsQuery = graphql`
  query settingsGoogleProductGrantsQuery($accountId: ID!) {
    viewerGoogleProductGrants(accountId: $accountId) {
      id
      connectionId
      product
      email
      state
      authHealthy
      health {
        needsReauth
      }
      tarvelCount
      isOwn
    }
  }
`;

export const settingsAddPasswordMutation = graphql`
  mutation settingsAddPasswordMutation($input: AddPasswordInput!) {
    addPassword(input: $input)
  }
`;

export const settingsChangePasswordMutation = graphql`
  mutation settingsChangePasswordMutation($input: ChangePasswordInput!) {
    changePassword(input: $input)
  }
`;

export const settingsRevokeDesktopAuthSessionMutation = graphql`
  mutation settingsRevokeDesktopAuthSessionMutation($id: ID!) {
    revokeDesktopAuthSession(id: $id)
  }
`;

export const settingsRevokeOtherDesktopAuthSessionsMutation = graphql`
  mutation settingsRevokeOtherDesktopAuthSessionsMutation($currentSessionId: ID!) {
    revokeOtherDesktopAuthSessions(currentSessionId: $currentSessionId)
  }
`;

export const settingsRevokeMCPSessionMutation = graphql`
  mutation settingsRevokeMCPSessionMutation($id: ID!) {
    revokeMcpSession(id: $id)
  }
`;

export const settingsRevokeAllMCPSessionsMutation = graphql`
  mutation settingsRevokeAllMCPSessionsMutation {
    revokeAllMcpSessions
  }
`;

export const settingsDisconnectSlackTokenMutation = graphql`
  mutation settingsDisconnectSlackTokenMutation {
    disconnectSlackToken
  }
`;

export const settingsDisconnectGoogleProductMutation = graphql`
  mutation settingsDisconnectGoogleProductMutation($grantId: ID!) {
    disconnectViewerGoogleProductGrant(grantId: $grantId)
  }
`;
