// The shapes of the tarvel settings' documents, held by the documents
// table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as data from './graphql/tarvelSlugDataOperations.ts';
import * as mutations from './graphql/tarvelSlugMutationOperations.ts';
import * as share from './graphql/tarvelShareSurfaceOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const TARVEL_SETTINGS_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(data.tarvelSlugDataOperationsTarvelSettingsQuery), `($name: String!) tarvelSettings(name) { tarvelId overlay { tarvelId sidebarName color icon archiveForSide } members { role user { id displayName avatarUrl } } emailAddresses recoveryEntries { id itemKind title removedAt removedBy { id displayName } removal restorable unavailableReason restoresDiscussion } publications { id title publishedAt revokedAt } }`],
  [node(data.tarvelSlugDataOperationsTarvelSettingsUsersPageQuery), `($first: Int!, $after: String) tarvelSettingsUsersPage(first, after) { users { id displayName avatarUrl } hasMore endCursor }`],
  [node(mutations.tarvelSlugMutationOperationsUpdateTarvelMutation), `($input: UpdateTarvelInput!) updateTarvel(input) { id name displayName routeName color visibility isProtected archivedAt }`],
  [node(mutations.tarvelSlugMutationOperationsUpdateTarvelOverlayMutation), `($input: UpdateTarvelOverlayInput!) updateTarvelOverlay(input) { tarvelId sidebarName color icon archiveForSide }`],
  [node(mutations.tarvelSlugMutationOperationsArchiveTarvelMutation), `($tarvelId: ID!) archiveTarvel(tarvelId) { id archivedAt }`],
  [node(mutations.tarvelSlugMutationOperationsAddTarvelMemberMutation), `($tarvelId: ID!, $userId: ID!, $role: String!) addTarvelMember(tarvelId, userId, role) { tarvelId memberCount member { role user { id displayName avatarUrl } } }`],
  [node(mutations.tarvelSlugMutationOperationsRemoveTarvelMemberMutation), `($tarvelId: ID!, $userId: ID!) removeTarvelMember(tarvelId, userId) { tarvelId memberCount member { role user { id displayName avatarUrl } } }`],
  [node(mutations.tarvelSlugMutationOperationsRevokePublicationMutation), `($tarvelId: ID!, $publicationId: ID!) revokeTarvelPublication(tarvelId, publicationId) { id revokedAt }`],
  [node(mutations.tarvelSlugMutationOperationsRestoreRecoveryEntryMutation), `($tarvelId: ID!, $entryId: ID!) restoreTarvelRecoveryEntry(tarvelId, entryId) { entryId restored }`],
  [node(share.tarvelShareSurfaceOperationsDataQuery), `($tarvelId: ID!) tarvelShareSurface(tarvelId) { tarvelId side crossWorkspaceSharingEnabled viewerCanShare viewerCanLeave guestsMayInvite needsTeam hasSlackSources hostWorkspace { accountId workspace businessName logoUrl } pendingInvitations { id kind email note createdAt expiresAt invitedBy { id displayName } } grants { id joinedAt workspace { accountId workspace businessName logoUrl } } }`],
  [node(share.tarvelShareSurfaceOperationsGrantsChangedSubscription), `($tarvelId: ID!) tarvelShareGrantsChanged(tarvelId) { tarvelId changedAt }`],
  [node(share.tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription), `($tarvelId: ID!) tarvelSharePendingInvitationsChanged(tarvelId) { tarvelId changedAt }`],
  [node(share.tarvelShareSurfaceOperationsInviteMutation), `($input: InviteTarvelShareWorkspaceInput!) inviteTarvelShareWorkspace(input) { id kind email expiresAt }`],
  [node(share.tarvelShareSurfaceOperationsCopyLinkMutation), `($tarvelId: ID!, $invitationId: ID, $acknowledgeSlackSharing: Boolean) copyTarvelShareLink(tarvelId, invitationId, acknowledgeSlackSharing) { invitationId url expiresAt }`],
  [node(share.tarvelShareSurfaceOperationsRevokeInvitationMutation), `($tarvelId: ID!, $invitationId: ID!) revokeTarvelShareInvitation(tarvelId, invitationId) { id revokedAt }`],
  [node(share.tarvelShareSurfaceOperationsResendInvitationMutation), `($tarvelId: ID!, $invitationId: ID!) resendTarvelShareInvitation(tarvelId, invitationId) { id expiresAt }`],
  [node(share.tarvelShareSurfaceOperationsRevokeGrantMutation), `($tarvelId: ID!, $grantId: ID!) revokeTarvelShareGrant(tarvelId, grantId) { id revokedAt }`],
  [node(share.tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation), `($tarvelId: ID!) leaveTarvelAsWorkspace(tarvelId)`],
  [node(share.tarvelShareSurfaceOperationsUpdateGuestInvitesMutation), `($tarvelId: ID!, $guestsMayInvite: Boolean!) updateTarvelGuestInvites(tarvelId, guestsMayInvite) { tarvelId guestsMayInvite }`],
  [node(share.tarvelShareSurfaceOperationsBeginTeamSetupMutation), `($tarvelId: ID!) beginTarvelTeamSetup(tarvelId) { intentId }`],
];
