// The App bridge's own operations: the runtime context with the host
// session, confirmations, live events and uploads.
import { graphql } from 'relay-runtime';

export const appBridgeLifecycleContextQuery = graphql`
  query appBridgeLifecycleContextQuery($appId: ID!, $publicationId: ID) {
    app(id: $appId) {
      id
      title
      versionKey
      sandboxUrl
      themeAppearance
      manifestVersion
    }
    appBridgeContext(appId: $appId, publicationId: $publicationId) {
      ok
      context
      hostSession {
        credential
        expiresAt
      }
      error {
        code
        message
        details
      }
    }
  }
`;

export const appBridgeCommandApproveConfirmationMutation = graphql`
  mutation appBridgeCommandApproveConfirmationMutation($appId: ID!, $publicationId: ID!, $name: String!, $confirmationChallengeId: String!, $hostSessionCredential: String!) {
    appBridgeCommandApproveConfirmation(appId: $appId, publicationId: $publicationId, name: $name, confirmationChallengeId: $confirmationChallengeId, hostSessionCredential: $hostSessionCredential) {
      ok
      approvalId
      error {
        code
        message
        details
      }
    }
  }
`;

export const appBridgeEventsAppBridgeEventSubscription = graphql`
  subscription appBridgeEventsAppBridgeEventSubscription($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON) {
    appBridgeEvent(appId: $appId, publicationId: $publicationId, name: $name, params: $params) {
      event
      asOf
      revision
      error {
        code
        message
        details
      }
    }
  }
`;

export const appBridgeFilesCreateUploadSessionMutation = graphql`
  mutation appBridgeFilesCreateUploadSessionMutation($appId: ID!, $publicationId: ID!, $name: String!, $params: JSON, $hostSessionCredential: String!) {
    appBridgeFilesCreateUploadSession(appId: $appId, publicationId: $publicationId, name: $name, params: $params, hostSessionCredential: $hostSessionCredential) {
      ok
      result
      error {
        code
        message
        details
      }
    }
  }
`;

export const appBridgeFilesConfirmUploadMutation = graphql`
  mutation appBridgeFilesConfirmUploadMutation($appId: ID!, $publicationId: ID!, $name: String!, $fileId: ID!, $hostSessionCredential: String!) {
    appBridgeFilesConfirmUpload(appId: $appId, publicationId: $publicationId, name: $name, fileId: $fileId, hostSessionCredential: $hostSessionCredential) {
      ok
      result
      error {
        code
        message
        details
      }
    }
  }
`;
