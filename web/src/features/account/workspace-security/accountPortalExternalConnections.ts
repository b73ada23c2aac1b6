// Tarvels shared with other workspaces, the account's sharing settings, and
// the signals after which the list is read again.
import { graphql } from 'relay-runtime';

export const accountPortalExternalConnectionsDesktopQuery = graphql`
  query accountPortalExternalConnectionsDesktopQuery($accountId: ID!) {
    accountExternalConnections(accountId: $accountId) {
      settings {
        accountId
        tarvelsConnectEnabled
        auditLogRetentionDays
      }
      tarvels {
        tarvelId
        tarvelName
        direction
        partners {
          accountId
          workspace
          businessName
          logoUrl
        }
        memberCount
        lastActivityAt
      }
    }
  }
`;

export const accountPortalExternalConnectionsDesktopPendingInvitationsSubscription = graphql`
  subscription accountPortalExternalConnectionsDesktopPendingInvitationsSubscription($accountId: ID!) {
    externalConnectionsPendingInvitations(accountId: $accountId) {
      changedAt
    }
  }
`;

export const accountPortalExternalConnectionsDesktopAccessRevokedSubscription = graphql`
  subscription accountPortalExternalConnectionsDesktopAccessRevokedSubscription($accountId: ID!) {
    externalConnectionsAccessRevoked(accountId: $accountId) {
      changedAt
    }
  }
`;

export const accountPortalExternalConnectionsDesktopGrantsChangedSubscription = graphql`
  subscription accountPortalExternalConnectionsDesktopGrantsChangedSubscription($tarvelId: ID!) {
    sharedTarvelGrantsChanged(tarvelId: $tarvelId) {
      changedAt
    }
  }
`;

export const accountPortalExternalConnectionsDesktopSetEnabledMutation = graphql`
  mutation accountPortalExternalConnectionsDesktopSetEnabledMutation($accountId: ID!, $enabled: Boolean!) {
    setTarvelsConnectEnabled(accountId: $accountId, enabled: $enabled) {
      accountId
      tarvelsConnectEnabled
      auditLogRetentionDays
    }
  }
`;

export const accountPortalExternalConnectionsDesktopSetRetentionMutation = graphql`
  mutation accountPortalExternalConnectionsDesktopSetRetentionMutation($accountId: ID!, $days: Int) {
    setAuditLogRetention(accountId: $accountId, days: $days) {
      accountId
      tarvelsConnectEnabled
      auditLogRetentionDays
    }
  }
`;

export const accountPortalExternalConnectionsDesktopRevokeGrantMutation = graphql`
  mutation accountPortalExternalConnectionsDesktopRevokeGrantMutation($tarvelId: ID!, $partnerAccountId: ID!) {
    revokeSharedTarvelGrant(tarvelId: $tarvelId, partnerAccountId: $partnerAccountId)
  }
`;

export const accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation = graphql`
  mutation accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation($accountId: ID!, $tarvelId: ID!) {
    leaveSharedTarvelAsWorkspace(accountId: $accountId, tarvelId: $tarvelId)
  }
`;
