// The shapes of the workspace pages' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as members from './membersOperations.ts';
import * as profile from './profileSettingsWindow.ts';
import * as setup from './setupSettingsWindow.ts';
import * as updated from './teamUserUpdated.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const WORKSPACE_PEOPLE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(members.membersOperationsClaimDomainMutation), '($domain: String!) claimAccountDomain(domain) { id }'],
  [node(members.membersOperationsCreateUserMutation), '($input: CreateWorkspaceUserInput!) createWorkspaceUser(input) { id }'],
  [node(members.membersOperationsDeactivateUserMutation), '($userId: ID!) deactivateWorkspaceMember(userId) { id isActive }'],
  [node(members.membersOperationsDecideJoinRequestMutation), '($requestId: ID!, $approve: Boolean!) decideJoinRequest(requestId, approve)'],
  [node(members.membersOperationsDeleteEmailUserMutation), '($id: ID!) deleteEmailUser(id)'],
  [node(members.membersOperationsEmailUsersPageQuery), '($accountId: ID!, $first: Int!, $after: String) workspaceEmailContactsPage(accountId, first, after) { nodes { id name email } hasNextPage endCursor }'],
  [node(members.membersOperationsInviteLinkMutation), '($input: CreateMembershipInvitationInput!) createMembershipInvitation(input) { acceptUrl invitation { id } }'],
  [node(members.membersOperationsLinkGitHubMutation), '($userId: ID!, $login: String!) linkWorkspaceMemberGitHub(userId, login) { id githubLogin }'],
  [node(members.membersOperationsLinkSlackMutation), '($userId: ID!, $slackUserId: ID!) linkWorkspaceMemberSlackUser(userId, slackUserId) { id slackUser { id name } }'],
  [node(members.membersOperationsReactivateUserMutation), '($userId: ID!) reactivateWorkspaceMember(userId) { id isActive }'],
  [node(members.membersOperationsReissueInvitationMutation), '($invitationId: ID!, $invitedEmail: String!) reissueMembershipInvitation(invitationId, invitedEmail) { delivered acceptUrl invitation { id } }'],
  [node(members.membersOperationsRevokeDomainMutation), '($claimId: ID!) revokeAccountDomainClaim(claimId)'],
  [node(members.membersOperationsRevokeInvitationMutation), '($invitationId: ID!) revokeMembershipInvitation(invitationId)'],
  [node(members.membersOperationsSetMemberAdminMutation), '($userId: ID!, $admin: Boolean!) setWorkspaceMemberAdmin(userId, admin) { id isAdmin }'],
  [node(members.membersOperationsSettingsWindowQuery), '($accountId: ID!) workspaceMembership(accountId) { accountId capabilities joinRequests { id requesterName requesterEmail source createdAt } invitations { id mode invitedEmail useCount maximumUses claimedDomainRestriction requiresAdminApproval expiresAt createdAt } domainClaims { id domain proofLevel discoverable autoJoin } defaultTarvelIds tarvels { id name visibility } } account(id: $accountId) { id connections { id providerType status } }'],
  [node(members.membersOperationsSlackUsersPageQuery), '($accountId: ID!, $first: Int!, $after: String) workspaceSlackUsersPage(accountId, first, after) { nodes { id slackName slackEmail slackType } hasNextPage endCursor }'],
  [node(members.membersOperationsSyncSlackUsersMutation), '($accountId: ID!) syncWorkspaceSlackUsers(accountId) { imported failed errors }'],
  [node(members.membersOperationsUnlinkGitHubMutation), '($userId: ID!) unlinkWorkspaceMemberGitHub(userId) { id githubLogin }'],
  [node(members.membersOperationsUnlinkSlackMutation), '($userId: ID!) unlinkWorkspaceMemberSlackUser(userId) { id slackUser { id name } }'],
  [node(members.membersOperationsUpdateDomainMutation), '($claimId: ID!, $discoverable: Boolean!, $autoJoin: Boolean!) updateAccountDomainClaim(claimId, discoverable, autoJoin) { id discoverable autoJoin }'],
  [node(members.membersOperationsUpdateTarvelSettingsMutation), '($input: UpdateAccountTarvelSettingsInput!) updateAccountTarvelSettings(input) { accountId defaultTarvelIds }'],
  [node(members.membersOperationsUpgradeDomainMutation), '($claimId: ID!, $connectionId: ID!) upgradeAccountDomainClaim(claimId, connectionId) { id proofLevel }'],
  [node(members.membersOperationsUsersPageQuery), '($accountId: ID!, $first: Int!, $after: String) workspaceMembersPage(accountId, first, after) { nodes { id displayName email avatarUrl isActive isAdmin slackUser { id name } githubLogin } hasNextPage endCursor }'],
  [node(profile.profileSettingsWindowClearLogoMutation), 'clearAccountLogo { id logoUrl }'],
  [node(profile.profileSettingsWindowConfirmLogoMutation), '($fileId: ID!) confirmAccountLogo(fileId) { id logoUrl }'],
  [node(profile.profileSettingsWindowCreateLogoUploadMutation), '($input: CreateFileUploadSessionInput!) createFileUploadSession(input) { fileId uploadUrl uploadHeaders alreadyReady }'],
  [node(profile.profileSettingsWindowQuery), '($accountId: ID!) account(id: $accountId) { id businessName workspace logoUrl timezone }'],
  [node(profile.profileSettingsWindowUpdateAccountMutation), '($input: UpdateAccountInput!) updateAccount(input) { id businessName timezone }'],
  [node(setup.setupSettingsWindowQuery), '($accountId: ID!) accountHealthSnapshot(accountId) { totalMembers pendingInvitesOlderThan14Days } account(id: $accountId) { id logoUrl slackConnections { id } connections { id providerType status backfillSettings { configuredAt } } }'],
  [node(updated.teamUserUpdatedSubscription), '($accountId: ID!) teamUserUpdated(accountId) { id }'],
];
