// Sharing a tarvel with other workspaces: the surface's data, its two live
// change signals and its writes. The one-time link is only ever in the
// answer of the mutation that made it.
import { graphql } from 'relay-runtime';

export const tarvelShareSurfaceOperationsDataQuery = graphql`
  query tarvelShareSurfaceOperationsDataQuery($tarvelId: ID!) {
    tarvelShareSurface(tarvelId: $tarvelId) {
      tarvelId
      side
      crossWorkspaceSharingEnabled
      viewerCanShare
      viewerCanLeave
      guestsMayInvite
      needsTeam
      hasSlackSources
      hostWorkspace {
        accountId
        workspace
        businessName
        logoUrl
      }
      pendingInvitations {
        id
        kind
        email
        note
        createdAt
        expiresAt
        invitedBy {
          id
          displayName
        }
      }
      grants {
        id
        joinedAt
        workspace {
          accountId
          workspace
          businessName
          logoUrl
        }
      }
    }
  }
`;

export const tarvelShareSurfaceOperationsGrantsChangedSubscription = graphql`
  subscription tarvelShareSurfaceOperationsGrantsChangedSubscription($tarvelId: ID!) {
    tarvelShareGrantsChanged(tarvelId: $tarvelId) {
      tarvelId
      changedAt
    }
  }
`;

export const tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription = graphql`
  subscription tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription($tarvelId: ID!) {
    tarvelSharePendingInvitationsChanged(tarvelId: $tarvelId) {
      tarvelId
      changedAt
    }
  }
`;

export const tarvelShareSurfaceOperationsInviteMutation = graphql`
  mutation tarvelShareSurfaceOperationsInviteMutation($input: InviteTarvelShareWorkspaceInput!) {
    inviteTarvelShareWorkspace(input: $input) {
      id
      kind
      email
      expiresAt
    }
  }
`;

export const tarvelShareSurfaceOperationsCopyLinkMutation = graphql`
  mutation tarvelShareSurfaceOperationsCopyLinkMutation($tarvelId: ID!, $invitationId: ID, $acknowledgeSlackSharing: Boolean) {
    copyTarvelShareLink(tarvelId: $tarvelId, invitationId: $invitationId, acknowledgeSlackSharing: $acknowledgeSlackSharing) {
      invitationId
      url
      expiresAt
    }
  }
`;

export const tarvelShareSurfaceOperationsRevokeInvitationMutation = graphql`
  mutation tarvelShareSurfaceOperationsRevokeInvitationMutation($tarvelId: ID!, $invitationId: ID!) {
    revokeTarvelShareInvitation(tarvelId: $tarvelId, invitationId: $invitationId) {
      id
      revokedAt
    }
  }
`;

export const tarvelShareSurfaceOperationsResendInvitationMutation = graphql`
  mutation tarvelShareSurfaceOperationsResendInvitationMutation($tarvelId: ID!, $invitationId: ID!) {
    resendTarvelShareInvitation(tarvelId: $tarvelId, invitationId: $invitationId) {
      id
      expiresAt
    }
  }
`;

export const tarvelShareSurfaceOperationsRevokeGrantMutation = graphql`
  mutation tarvelShareSurfaceOperationsRevokeGrantMutation($tarvelId: ID!, $grantId: ID!) {
    revokeTarvelShareGrant(tarvelId: $tarvelId, grantId: $grantId) {
      id
      revokedAt
    }
  }
`;

export const tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation = graphql`
  mutation tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation($tarvelId: ID!) {
    leaveTarvelAsWorkspace(tarvelId: $tarvelId)
  }
`;

export const tarvelShareSurfaceOperationsUpdateGuestInvitesMutation = graphql`
  mutation tarvelShareSurfaceOperationsUpdateGuestInvitesMutation($tarvelId: ID!, $guestsMayInvite: Boolean!) {
    updateTarvelGuestInvites(tarvelId: $tarvelId, guestsMayInvite: $guestsMayInvite) {
      tarvelId
      guestsMayInvite
    }
  }
`;

export const tarvelShareSurfaceOperationsBeginTeamSetupMutation = graphql`
  mutation tarvelShareSurfaceOperationsBeginTeamSetupMutation($tarvelId: ID!) {
    beginTarvelTeamSetup(tarvelId: $tarvelId) {
      intentId
    }
  }
`;
