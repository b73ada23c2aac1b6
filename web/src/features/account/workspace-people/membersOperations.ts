import { graphql } from 'react-relay';

export const membersOperationsSettingsWindowQuery = graphql`
  query membersOperationsSettingsWindowQuery($accountId: ID!) {
    workspaceMembership(accountId: $accountId) {
      accountId
      capabilities
      joinRequests {
        id
        requesterName
        requesterEmail
        source
        createdAt
      }
      invitations {
        id
        mode
        invitedEmail
        useCount
        maximumUses
        claimedDomainRestriction
        requiresAdminApproval
        expiresAt
        createdAt
      }
      domainClaims {
        id
        domain
        proofLevel
        discoverable
        autoJoin
      }
      defaultTarvelIds
      tarvels {
        id
        name
        visibility
      }
    }
    account(id: $accountId) {
      id
      connections {
        id
        providerType
        status
      }
    }
  }
`;

export const membersOperationsUsersPageQuery = graphql`
  query membersOperationsUsersPageQuery($accountId: ID!, $first: Int!, $after: String) {
    workspaceMembersPage(accountId: $accountId, first: $first, after: $after) {
      nodes {
        id
        displayName
        email
        avatarUrl
        isActive
        isAdmin
        slackUser {
          id
          name
        }
        githubLogin
      }
      hasNextPage
      endCursor
    }
  }
`;

export const membersOperationsEmailUsersPageQuery = graphql`
  query membersOperationsEmailUsersPageQuery($accountId: ID!, $first: Int!, $after: String) {
    workspaceEmailContactsPage(accountId: $accountId, first: $first, after: $after) {
      nodes {
        id
        name
        email
      }
      hasNextPage
      endCursor
    }
  }
`;

export const membersOperationsSetMemberAdminMutation = graphql`
  mutation membersOperationsSetMemberAdminMutation($userId: ID!, $admin: Boolean!) {
    setWorkspaceMemberAdmin(userId: $userId, admin: $admin) {
      id
      isAdmin
    }
  }
`;

export const membersOperationsCreateUserMutation = graphql`
  mutation membersOperationsCreateUserMutation($input: CreateWorkspaceUserInput!) {
    createWorkspaceUser(input: $input) {
      id
    }
  }
`;

// The link is read from this answer only and kept in the panel's state.
export const membersOperationsInviteLinkMutation = graphql`
  mutation membersOperationsInviteLinkMutation($input: CreateMembershipInvitationInput!) {
    createMembershipInvitation(input: $input) {
      acceptUrl
      invitation {
        id
      }
    }
  }
`;

export const membersOperationsRevokeInvitationMutation = graphql`
  mutation membersOperationsRevokeInvitationMutation($invitationId: ID!) {
    revokeMembershipInvitation(invitationId: $invitationId)
  }
`;

export const membersOperationsDeactivateUserMutation = graphql`
  mutation membersOperationsDeactivateUserMutation($userId: ID!) {
    deactivateWorkspaceMember(userId: $userId) {
      id
      isActive
    }
  }
`;

export const membersOperationsReactivateUserMutation = graphql`
  mutation membersOperationsReactivateUserMutation($userId: ID!) {
    reactivateWorkspaceMember(userId: $userId) {
      id
      isActive
    }
  }
`;

export const membersOperationsDecideJoinRequestMutation = graphql`
  mutation membersOperationsDecideJoinRequestMutation($requestId: ID!, $approve: Boolean!) {
    decideJoinRequest(requestId: $requestId, approve: $approve)
  }
`;

// A fallback link is read from this answer only and kept in the row's state.
export const membersOperationsReissueInvitationMutation = graphql`
  mutation membersOperationsReissueInvitationMutation($invitationId: ID!, $invitedEmail: String!) {
    reissueMembershipInvitation(invitationId: $invitationId, invitedEmail: $invitedEmail) {
      delivered
      acceptUrl
      invitation {
        id
      }
    }
  }
`;

export const membersOperationsDeleteEmailUserMutation = graphql`
  mutation membersOperationsDeleteEmailUserMutation($id: ID!) {
    deleteEmailUser(id: $id)
  }
`;

export const membersOperationsClaimDomainMutation = graphql`
  mutation membersOperationsClaimDomainMutation($domain: String!) {
    claimAccountDomain(domain: $domain) {
      id
    }
  }
`;

export const membersOperationsUpdateDomainMutation = graphql`
  mutation membersOperationsUpdateDomainMutation($claimId: ID!, $discoverable: Boolean!, $autoJoin: Boolean!) {
    updateAccountDomainClaim(claimId: $claimId, discoverable: $discoverable, autoJoin: $autoJoin) {
      id
      discoverable
      autoJoin
    }
  }
`;

export const membersOperationsUpgradeDomainMutation = graphql`
  mutation membersOperationsUpgradeDomainMutation($claimId: ID!, $connectionId: ID!) {
    upgradeAccountDomainClaim(claimId: $claimId, connectionId: $connectionId) {
      id
      proofLevel
    }
  }
`;

export const membersOperationsRevokeDomainMutation = graphql`
  mutation membersOperationsRevokeDomainMutation($claimId: ID!) {
    revokeAccountDomainClaim(claimId: $claimId)
  }
`;

export const membersOperationsUpdateTarvelSettingsMutation = graphql`
  mutation membersOperationsUpdateTarvelSettingsMutation($input: UpdateAccountTarvelSettingsInput!) {
    updateAccountTarvelSettings(input: $input) {
      accountId
      defaultTarvelIds
    }
  }
`;

export const membersOperationsSlackUsersPageQuery = graphql`
  query membersOperationsSlackUsersPageQuery($accountId: ID!, $first: Int!, $after: String) {
    workspaceSlackUsersPage(accountId: $accountId, first: $first, after: $after) {
      nodes {
        id
        slackName
        slackEmail
        slackType
      }
      hasNextPage
      endCursor
    }
  }
`;

export const membersOperationsSyncSlackUsersMutation = graphql`
  mutation membersOperationsSyncSlackUsersMutation($accountId: ID!) {
    syncWorkspaceSlackUsers(accountId: $accountId) {
      imported
      failed
      errors
    }
  }
`;

export const membersOperationsLinkSlackMutation = graphql`
  mutation membersOperationsLinkSlackMutation($userId: ID!, $slackUserId: ID!) {
    linkWorkspaceMemberSlackUser(userId: $userId, slackUserId: $slackUserId) {
      id
      slackUser {
        id
        name
      }
    }
  }
`;

export const membersOperationsUnlinkSlackMutation = graphql`
  mutation membersOperationsUnlinkSlackMutation($userId: ID!) {
    unlinkWorkspaceMemberSlackUser(userId: $userId) {
      id
      slackUser {
        id
        name
      }
    }
  }
`;

export const membersOperationsLinkGitHubMutation = graphql`
  mutation membersOperationsLinkGitHubMutation($userId: ID!, $login: String!) {
    linkWorkspaceMemberGitHub(userId: $userId, login: $login) {
      id
      githubLogin
    }
  }
`;

export const membersOperationsUnlinkGitHubMutation = graphql`
  mutation membersOperationsUnlinkGitHubMutation($userId: ID!) {
    unlinkWorkspaceMemberGitHub(userId: $userId) {
      id
      githubLogin
    }
  }
`;
