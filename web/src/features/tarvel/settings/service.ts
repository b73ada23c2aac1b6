// The settings sections' reads and writes, over the window's record store.
// Screens take the service from context, so their tests hand in a fake.
// Every answer is read once as plain data; mutation results stay out of the
// record cache (their fields are listed there), which keeps one-time share
// links out of storage.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import { commitLocalUpdate, requestSubscription, type Environment, type GraphQLTaggedNode, type OperationType } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { tarvelSlugDataOperationsTarvelSettingsQuery, tarvelSlugDataOperationsTarvelSettingsUsersPageQuery } from './graphql/tarvelSlugDataOperations.ts';
import {
  tarvelSlugMutationOperationsAddTarvelMemberMutation,
  tarvelSlugMutationOperationsArchiveTarvelMutation,
  tarvelSlugMutationOperationsRemoveTarvelMemberMutation,
  tarvelSlugMutationOperationsRestoreRecoveryEntryMutation,
  tarvelSlugMutationOperationsRevokePublicationMutation,
  tarvelSlugMutationOperationsUpdateTarvelMutation,
  tarvelSlugMutationOperationsUpdateTarvelOverlayMutation,
} from './graphql/tarvelSlugMutationOperations.ts';
import {
  tarvelShareSurfaceOperationsBeginTeamSetupMutation,
  tarvelShareSurfaceOperationsCopyLinkMutation,
  tarvelShareSurfaceOperationsDataQuery,
  tarvelShareSurfaceOperationsGrantsChangedSubscription,
  tarvelShareSurfaceOperationsInviteMutation,
  tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation,
  tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription,
  tarvelShareSurfaceOperationsResendInvitationMutation,
  tarvelShareSurfaceOperationsRevokeGrantMutation,
  tarvelShareSurfaceOperationsRevokeInvitationMutation,
  tarvelShareSurfaceOperationsUpdateGuestInvitesMutation,
} from './graphql/tarvelShareSurfaceOperations.ts';
import type { tarvelSlugDataOperationsTarvelSettingsQuery as SettingsQuery } from './graphql/__generated__/tarvelSlugDataOperationsTarvelSettingsQuery.graphql.ts';
import type { tarvelSlugDataOperationsTarvelSettingsUsersPageQuery as UsersPageQuery } from './graphql/__generated__/tarvelSlugDataOperationsTarvelSettingsUsersPageQuery.graphql.ts';
import type { tarvelSlugMutationOperationsAddTarvelMemberMutation as AddMemberMutation } from './graphql/__generated__/tarvelSlugMutationOperationsAddTarvelMemberMutation.graphql.ts';
import type { tarvelSlugMutationOperationsArchiveTarvelMutation as ArchiveMutation } from './graphql/__generated__/tarvelSlugMutationOperationsArchiveTarvelMutation.graphql.ts';
import type { tarvelSlugMutationOperationsRemoveTarvelMemberMutation as RemoveMemberMutation } from './graphql/__generated__/tarvelSlugMutationOperationsRemoveTarvelMemberMutation.graphql.ts';
import type { tarvelSlugMutationOperationsRestoreRecoveryEntryMutation as RestoreMutation } from './graphql/__generated__/tarvelSlugMutationOperationsRestoreRecoveryEntryMutation.graphql.ts';
import type { tarvelSlugMutationOperationsRevokePublicationMutation as RevokePublicationMutation } from './graphql/__generated__/tarvelSlugMutationOperationsRevokePublicationMutation.graphql.ts';
import type { tarvelSlugMutationOperationsUpdateTarvelMutation as UpdateMutation } from './graphql/__generated__/tarvelSlugMutationOperationsUpdateTarvelMutation.graphql.ts';
import type { tarvelSlugMutationOperationsUpdateTarvelOverlayMutation as OverlayMutation } from './graphql/__generated__/tarvelSlugMutationOperationsUpdateTarvelOverlayMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsBeginTeamSetupMutation as TeamSetupMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsBeginTeamSetupMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsCopyLinkMutation as CopyLinkMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsCopyLinkMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsDataQuery as ShareQuery } from './graphql/__generated__/tarvelShareSurfaceOperationsDataQuery.graphql.ts';
import type { tarvelShareSurfaceOperationsInviteMutation as InviteMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsInviteMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation as LeaveMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsResendInvitationMutation as ResendMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsResendInvitationMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsRevokeGrantMutation as RevokeGrantMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsRevokeGrantMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsRevokeInvitationMutation as RevokeInvitationMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsRevokeInvitationMutation.graphql.ts';
import type { tarvelShareSurfaceOperationsUpdateGuestInvitesMutation as GuestInvitesMutation } from './graphql/__generated__/tarvelShareSurfaceOperationsUpdateGuestInvitesMutation.graphql.ts';
import { roleOf, type HostUpdateInput, type Member, type Overlay, type OverlayInput, type RecoveryEntry, type WorkspaceUser } from './rules.ts';

export interface Publication {
  id: string;
  title: string;
  publishedAt: string | null;
}

export interface TarvelSettingsData {
  // Null when the workspace has no view of its own to change.
  overlay: Overlay | null;
  members: Member[];
  emailAddresses: string[];
  recoveryEntries: RecoveryEntry[];
  publications: Publication[];
  // The load failed; the sections work with what is here.
  failed: boolean;
}

export interface ShareWorkspace {
  accountId: string;
  workspace: string;
  businessName: string | null;
}

export interface ShareInvitation {
  id: string;
  kind: 'link' | 'email';
  email: string | null;
  note: string | null;
  createdAt: string;
  expiresAt: string;
  invitedByName: string | null;
}

export interface ShareGrant {
  id: string;
  joinedAt: string | null;
  workspace: ShareWorkspace;
}

export interface ShareSurface {
  side: 'host' | 'guest';
  crossWorkspaceSharingEnabled: boolean;
  viewerCanShare: boolean;
  viewerCanLeave: boolean;
  guestsMayInvite: boolean;
  needsTeam: boolean;
  hasSlackSources: boolean;
  hostWorkspace: ShareWorkspace | null;
  pendingInvitations: ShareInvitation[];
  grants: ShareGrant[];
}

export interface ShareLink {
  invitationId: string;
  url: string;
  expiresAt: string;
}

export interface TarvelSettingsService {
  loadSettings(name: string): Promise<TarvelSettingsData>;
  // Every page of the workspace's people.
  loadUsers(): Promise<WorkspaceUser[]>;
  updateTarvel(input: HostUpdateInput): Promise<void>;
  updateOverlay(input: OverlayInput): Promise<Overlay>;
  archive(tarvelId: string): Promise<void>;
  addMember(tarvelId: string, userId: string, role: 'ADMIN' | 'EDITOR'): Promise<Member>;
  removeMember(tarvelId: string, userId: string): Promise<Member>;
  // After the viewer left: the tarvel's record no longer counts them a
  // member, before the page's next load says so.
  clearMembership(tarvelId: string): void;
  revokePublication(tarvelId: string, publicationId: string): Promise<void>;
  restoreRecoveryEntry(tarvelId: string, entryId: string): Promise<void>;
  loadShare(tarvelId: string): Promise<ShareSurface | null>;
  // Calls back whenever the grants or the pending invitations change.
  watchShare(tarvelId: string, onChange: () => void): () => void;
  invite(input: { tarvelId: string; email: string; note: string | null; acknowledgeSlackSharing: boolean }): Promise<void>;
  copyLink(tarvelId: string, invitationId: string | null, acknowledgeSlackSharing: boolean): Promise<ShareLink>;
  revokeInvitation(tarvelId: string, invitationId: string): Promise<void>;
  resendInvitation(tarvelId: string, invitationId: string): Promise<void>;
  revokeGrant(tarvelId: string, grantId: string): Promise<void>;
  leaveAsWorkspace(tarvelId: string): Promise<void>;
  updateGuestInvites(tarvelId: string, guestsMayInvite: boolean): Promise<void>;
  beginTeamSetup(tarvelId: string): Promise<string>;
}

export const USERS_PAGE_SIZE = 100;
// Far beyond any workspace; a service that kept answering `hasMore` would
// otherwise page for ever.
const USERS_PAGE_LIMIT = 200;

type Raw = SettingsQuery['response']['tarvelSettings'] & {};

const userName = (user: { displayName?: string | null; id: string }) => user.displayName ?? user.id;

function memberOf(raw: { role: string; user: { id: string; displayName?: string | null; avatarUrl?: string | null } }): Member {
  return { userId: raw.user.id, displayName: userName(raw.user), avatarUrl: raw.user.avatarUrl ?? null, role: roleOf(raw.role) };
}

const overlayOf = (raw: { sidebarName?: string | null; color?: string | null; icon?: string | null; archiveForSide: boolean }): Overlay => ({
  sidebarName: raw.sidebarName ?? null,
  color: raw.color ?? null,
  icon: raw.icon ?? null,
  archiveForSide: raw.archiveForSide,
});

function settingsOf(raw: Raw): TarvelSettingsData {
  return {
    overlay: raw.overlay ? overlayOf(raw.overlay) : null,
    members: raw.members.map(memberOf),
    emailAddresses: [...raw.emailAddresses],
    recoveryEntries: raw.recoveryEntries.map((e) => ({
      id: e.id,
      itemKind: e.itemKind,
      title: e.title,
      removedAt: e.removedAt,
      removedByName: e.removedBy ? userName(e.removedBy) : null,
      removal: e.removal === 'moved' ? 'moved' : 'deleted',
      restorable: e.restorable,
      unavailableReason: e.unavailableReason === 'inaccessible' ? 'inaccessible' : e.restorable ? null : 'unavailable',
      restoresDiscussion: e.restoresDiscussion,
    })),
    publications: raw.publications.filter((p) => !p.revokedAt).map((p) => ({ id: p.id, title: p.title, publishedAt: p.publishedAt ?? null })),
    failed: false,
  };
}

type RawShare = ShareQuery['response']['tarvelShareSurface'] & {};
const workspaceOf = (w: { accountId: string; workspace: string; businessName?: string | null }): ShareWorkspace => ({
  accountId: w.accountId,
  workspace: w.workspace,
  businessName: w.businessName ?? null,
});

function shareOf(raw: RawShare): ShareSurface {
  return {
    side: raw.side === 'guest' ? 'guest' : 'host',
    crossWorkspaceSharingEnabled: raw.crossWorkspaceSharingEnabled,
    viewerCanShare: raw.viewerCanShare,
    viewerCanLeave: raw.viewerCanLeave,
    guestsMayInvite: raw.guestsMayInvite,
    needsTeam: raw.needsTeam,
    hasSlackSources: raw.hasSlackSources,
    hostWorkspace: raw.hostWorkspace ? workspaceOf(raw.hostWorkspace) : null,
    pendingInvitations: raw.pendingInvitations.map((i) => ({
      id: i.id,
      kind: i.kind === 'email' ? 'email' : 'link',
      email: i.email ?? null,
      note: i.note ?? null,
      createdAt: i.createdAt,
      expiresAt: i.expiresAt,
      invitedByName: i.invitedBy ? userName(i.invitedBy) : null,
    })),
    grants: raw.grants.map((g) => ({ id: g.id, joinedAt: g.joinedAt ?? null, workspace: workspaceOf(g.workspace) })),
  };
}

export const EMPTY_SETTINGS: TarvelSettingsData = { overlay: null, members: [], emailAddresses: [], recoveryEntries: [], publications: [], failed: true };

export function relayTarvelSettingsService(environment: Environment): TarvelSettingsService {
  const query = <Q extends OperationType>(node: GraphQLTaggedNode, variables: Q['variables']) => fetchQueryAsync<Q>(environment, node, variables);
  const memberChange = (change: { member?: Parameters<typeof memberOf>[0] | null } | null | undefined): Member => {
    if (!change?.member) throw new Error('Failed to leave tarvel');
    return memberOf(change.member);
  };
  return {
    loadSettings: async (name) => {
      const raw = (await query<SettingsQuery>(tarvelSlugDataOperationsTarvelSettingsQuery, { name })).tarvelSettings;
      if (!raw) throw new Error('No settings for this tarvel');
      return settingsOf(raw);
    },
    loadUsers: async () => {
      const users: WorkspaceUser[] = [];
      let after: string | null = null;
      for (let page = 0; page < USERS_PAGE_LIMIT; page++) {
        const answer: UsersPageQuery['response'] = await query<UsersPageQuery>(tarvelSlugDataOperationsTarvelSettingsUsersPageQuery, { first: USERS_PAGE_SIZE, after });
        const { users: pageUsers, hasMore, endCursor } = answer.tarvelSettingsUsersPage;
        users.push(...pageUsers.map((u) => ({ id: u.id, displayName: userName(u), avatarUrl: u.avatarUrl ?? null })));
        if (!hasMore || !endCursor || endCursor === after) break;
        after = endCursor;
      }
      return users;
    },
    updateTarvel: async (input) => {
      await commitMutationAsync<UpdateMutation>(environment, tarvelSlugMutationOperationsUpdateTarvelMutation, { input });
    },
    updateOverlay: async (input) => {
      const saved = (await commitMutationAsync<OverlayMutation>(environment, tarvelSlugMutationOperationsUpdateTarvelOverlayMutation, { input })).updateTarvelOverlay;
      if (!saved) throw new Error('Alias could not be saved');
      return overlayOf(saved);
    },
    archive: async (tarvelId) => {
      const archived = (await commitMutationAsync<ArchiveMutation>(environment, tarvelSlugMutationOperationsArchiveTarvelMutation, { tarvelId })).archiveTarvel;
      if (!archived?.archivedAt) throw new Error('Failed to archive tarvel');
    },
    addMember: async (tarvelId, userId, role) =>
      memberChange((await commitMutationAsync<AddMemberMutation>(environment, tarvelSlugMutationOperationsAddTarvelMemberMutation, { tarvelId, userId, role })).addTarvelMember),
    removeMember: async (tarvelId, userId) =>
      memberChange((await commitMutationAsync<RemoveMemberMutation>(environment, tarvelSlugMutationOperationsRemoveTarvelMemberMutation, { tarvelId, userId })).removeTarvelMember),
    clearMembership: (tarvelId) =>
      commitLocalUpdate(environment, (store) => {
        const tarvel = store.get(tarvelId);
        if (!tarvel) return;
        tarvel.setValue(false, 'isMember');
        const count = tarvel.getValue('memberCount');
        if (typeof count === 'number' && count > 0) tarvel.setValue(count - 1, 'memberCount');
      }),
    revokePublication: async (tarvelId, publicationId) => {
      await commitMutationAsync<RevokePublicationMutation>(environment, tarvelSlugMutationOperationsRevokePublicationMutation, { tarvelId, publicationId });
    },
    restoreRecoveryEntry: async (tarvelId, entryId) => {
      const restore = (await commitMutationAsync<RestoreMutation>(environment, tarvelSlugMutationOperationsRestoreRecoveryEntryMutation, { tarvelId, entryId })).restoreTarvelRecoveryEntry;
      if (!restore?.restored) throw new Error('This item is no longer available to restore.');
    },
    loadShare: async (tarvelId) => {
      const raw = (await query<ShareQuery>(tarvelShareSurfaceOperationsDataQuery, { tarvelId })).tarvelShareSurface;
      return raw ? shareOf(raw) : null;
    },
    watchShare: (tarvelId, onChange) => {
      const subscriptions = [tarvelShareSurfaceOperationsGrantsChangedSubscription, tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription].map((subscription) =>
        requestSubscription(environment, { subscription, variables: { tarvelId }, onNext: () => onChange(), onError: () => {} }),
      );
      return () => subscriptions.forEach((s) => s.dispose());
    },
    invite: async (input) => {
      await commitMutationAsync<InviteMutation>(environment, tarvelShareSurfaceOperationsInviteMutation, { input });
    },
    copyLink: async (tarvelId, invitationId, acknowledgeSlackSharing) => {
      const link = (await commitMutationAsync<CopyLinkMutation>(environment, tarvelShareSurfaceOperationsCopyLinkMutation, { tarvelId, invitationId, acknowledgeSlackSharing })).copyTarvelShareLink;
      if (!link) throw new Error('The link could not be made.');
      return { ...link };
    },
    revokeInvitation: async (tarvelId, invitationId) => {
      await commitMutationAsync<RevokeInvitationMutation>(environment, tarvelShareSurfaceOperationsRevokeInvitationMutation, { tarvelId, invitationId });
    },
    resendInvitation: async (tarvelId, invitationId) => {
      await commitMutationAsync<ResendMutation>(environment, tarvelShareSurfaceOperationsResendInvitationMutation, { tarvelId, invitationId });
    },
    revokeGrant: async (tarvelId, grantId) => {
      await commitMutationAsync<RevokeGrantMutation>(environment, tarvelShareSurfaceOperationsRevokeGrantMutation, { tarvelId, grantId });
    },
    leaveAsWorkspace: async (tarvelId) => {
      const left = (await commitMutationAsync<LeaveMutation>(environment, tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation, { tarvelId })).leaveTarvelAsWorkspace;
      if (!left) throw new Error('Failed to leave tarvel');
    },
    updateGuestInvites: async (tarvelId, guestsMayInvite) => {
      await commitMutationAsync<GuestInvitesMutation>(environment, tarvelShareSurfaceOperationsUpdateGuestInvitesMutation, { tarvelId, guestsMayInvite });
    },
    beginTeamSetup: async (tarvelId) => {
      const intent = (await commitMutationAsync<TeamSetupMutation>(environment, tarvelShareSurfaceOperationsBeginTeamSetupMutation, { tarvelId })).beginTarvelTeamSetup;
      if (!intent) throw new Error('Team setup could not start.');
      return intent.intentId;
    },
  };
}

export const TarvelSettingsServiceContext = createContext<TarvelSettingsService | null>(null);

// The service handed in by a provider, else one over the window's record store.
export function useTarvelSettingsService(): TarvelSettingsService {
  const given = useContext(TarvelSettingsServiceContext);
  const environment = useContext(ReactRelayContext)?.environment;
  return useMemo(() => {
    if (given) return given;
    if (!environment) throw new Error('The tarvel settings need a record store or a service');
    return relayTarvelSettingsService(environment as Environment);
  }, [given, environment]);
}
