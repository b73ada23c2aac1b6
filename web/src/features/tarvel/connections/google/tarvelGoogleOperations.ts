// A tarvel's Google grants and their changes. Each change answers the grant
// as it now is. A new Drive grant answers a picker session, which holds an
// access token: it is used at once and kept nowhere.
import { graphql } from 'relay-runtime';

export const tarvelGoogleOperationsGrant = graphql`
  fragment tarvelGoogleOperationsGrant on GoogleGrant {
    id
    product
    accountEmail
    connectionId
    state
    scope
    shareState
    capabilities
    allowedWriteActions
    items {
      id
      kind
      displayName
    }
  }
`;

export const tarvelGoogleOperationsHomeQuery = graphql`
  query tarvelGoogleOperationsHomeQuery($tarvelId: ID!) {
    tarvelGoogleHome(tarvelId: $tarvelId) {
      tarvelId
      viewerCanApproveShares
      grants {
        ...tarvelGoogleOperationsGrant @relay(mask: false)
      }
    }
  }
`;

export const tarvelGoogleOperationsCreateGrantMutation = graphql`
  mutation tarvelGoogleOperationsCreateGrantMutation($tarvelId: ID!, $product: String!) {
    createTarvelGoogleGrant(tarvelId: $tarvelId, product: $product) {
      grant {
        ...tarvelGoogleOperationsGrant @relay(mask: false)
      }
      pickerSession {
        accessToken
        expiresAt
        developerKey
        appId
      }
    }
  }
`;

export const tarvelGoogleOperationsRevokeGrantMutation = graphql`
  mutation tarvelGoogleOperationsRevokeGrantMutation($grantId: ID!) {
    revokeTarvelGoogleGrant(grantId: $grantId)
  }
`;

export const tarvelGoogleOperationsSetGrantPausedMutation = graphql`
  mutation tarvelGoogleOperationsSetGrantPausedMutation($grantId: ID!, $paused: Boolean!) {
    setTarvelGoogleGrantPaused(grantId: $grantId, paused: $paused) {
      ...tarvelGoogleOperationsGrant @relay(mask: false)
    }
  }
`;

export const tarvelGoogleOperationsUpdateGrantPolicyMutation = graphql`
  mutation tarvelGoogleOperationsUpdateGrantPolicyMutation($grantId: ID!, $allowedWriteActions: [String!], $scope: String) {
    updateTarvelGoogleGrantPolicy(grantId: $grantId, allowedWriteActions: $allowedWriteActions, scope: $scope) {
      ...tarvelGoogleOperationsGrant @relay(mask: false)
    }
  }
`;

export const tarvelGoogleOperationsUpsertResourceRuleMutation = graphql`
  mutation tarvelGoogleOperationsUpsertResourceRuleMutation($input: GoogleResourceRuleInput!) {
    upsertTarvelGoogleResourceRule(input: $input) {
      ...tarvelGoogleOperationsGrant @relay(mask: false)
    }
  }
`;

export const tarvelGoogleOperationsRemoveResourceRuleMutation = graphql`
  mutation tarvelGoogleOperationsRemoveResourceRuleMutation($grantId: ID!, $itemId: ID!) {
    removeTarvelGoogleResourceRule(grantId: $grantId, itemId: $itemId) {
      ...tarvelGoogleOperationsGrant @relay(mask: false)
    }
  }
`;

export const tarvelGoogleOperationsRequestShareMutation = graphql`
  mutation tarvelGoogleOperationsRequestShareMutation($grantId: ID!) {
    requestTarvelGoogleShare(grantId: $grantId) {
      ...tarvelGoogleOperationsGrant @relay(mask: false)
    }
  }
`;

export const tarvelGoogleOperationsApproveShareMutation = graphql`
  mutation tarvelGoogleOperationsApproveShareMutation($grantId: ID!) {
    approveTarvelGoogleShare(grantId: $grantId) {
      ...tarvelGoogleOperationsGrant @relay(mask: false)
    }
  }
`;

// Ends the grant of this product and account in every tarvel; answers the
// grants that ended.
export const tarvelGoogleOperationsDisconnectProductGrantMutation = graphql`
  mutation tarvelGoogleOperationsDisconnectProductGrantMutation($grantId: ID!) {
    disconnectTarvelGoogleProductGrant(grantId: $grantId)
  }
`;
