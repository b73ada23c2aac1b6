// The workspace's sign-in policy with its Google Workspace management, the
// impact of a changed selection, and the two changes the page makes.
import { graphql } from 'relay-runtime';

export const accountPortalSecurityDesktopQuery = graphql`
  query accountPortalSecurityDesktopQuery($accountId: ID!) {
    accountSecurityPolicy(accountId: $accountId) {
      accountId
      allowedMethods
      configuredMethods
      version
      updatedBy
      createdAt
      updatedAt
      googleWorkspace {
        ...accountPortalSecurityGoogleFields @relay(mask: false)
      }
    }
  }
`;

export const accountPortalSecurityGoogleFields = graphql`
  fragment accountPortalSecurityGoogleFields on GoogleWorkspaceManagement {
    connectionId
    accountId
    displayName
    setupStatus
    directoryHealth
    jitEnabled
    hostedDomain
    authorizedAdminEmail
  }
`;

export const accountPortalSecurityPreviewDesktopQuery = graphql`
  query accountPortalSecurityPreviewDesktopQuery($accountId: ID!, $allowedMethods: [String!]!) {
    accountSecurityPolicyPreview(accountId: $accountId, allowedMethods: $allowedMethods) {
      allowedMethods
      usersWithoutAllowedMethod
      adminsWithoutAllowedMethod
      adminsWhoCanSignIn
    }
  }
`;

export const accountPortalSecurityUpdateDesktopMutation = graphql`
  mutation accountPortalSecurityUpdateDesktopMutation($accountId: ID!, $allowedMethods: [String!]!, $expectedVersion: Int!) {
    updateAccountSecurityPolicy(accountId: $accountId, allowedMethods: $allowedMethods, expectedVersion: $expectedVersion) {
      accountId
      allowedMethods
      configuredMethods
      version
      updatedBy
      updatedAt
    }
  }
`;

export const accountPortalSecuritySetGoogleJitDesktopMutation = graphql`
  mutation accountPortalSecuritySetGoogleJitDesktopMutation($accountId: ID!, $connectionId: ID!, $enabled: Boolean!) {
    setGoogleWorkspaceJit(accountId: $accountId, connectionId: $connectionId, enabled: $enabled) {
      ...accountPortalSecurityGoogleFields @relay(mask: false)
    }
  }
`;
