// One workspace's people and profile as its settings pages read and change
// them: members (the last admin who can reach the workspace keeps the role),
// email-only contacts, join requests, invitations (an invite link's address
// is answered once, at creation, and kept nowhere), domain claims, the name,
// time zone and logo, the set-up signals, and the members' Slack and GitHub
// links (a Slack user links to one member at most).
// Control routes: `POST workspace-people/seed` (see WorkspacePeopleSeed),
// `GET workspace-people/state` answers what is held and the changes as sent.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export interface PeopleMember {
  id: string;
  displayName: string | null;
  email: string | null;
  avatarUrl: string | null;
  isActive: boolean;
  isAdmin: boolean;
  slackUser: { id: string; name: string | null } | null;
  githubLogin: string | null;
}

export interface PeopleInvitation {
  id: string;
  mode: string;
  invitedEmail: string | null;
  useCount: number;
  maximumUses: number | null;
  claimedDomainRestriction: string | null;
  requiresAdminApproval: boolean;
  expiresAt: string | null;
  createdAt: string;
}

export interface PeopleSlackUser {
  id: string;
  slackName: string | null;
  slackEmail: string | null;
  // "user" or "channel"
  slackType: string | null;
}

export interface WorkspacePeopleSeed {
  accountId?: string;
  workspace?: string;
  businessName?: string;
  timezone?: string | null;
  logoUrl?: string | null;
  capabilities?: string[];
  slackConnectionIds?: string[];
  // {id, providerType, status, configuredAt}
  connections?: Json[];
  members?: (Partial<PeopleMember> & { id: string })[];
  contacts?: { id: string; name?: string | null; email?: string | null }[];
  joinRequests?: { id: string; requesterName?: string | null; requesterEmail?: string | null; source?: string | null; createdAt: string }[];
  invitations?: (Partial<PeopleInvitation> & { id: string; createdAt: string })[];
  domainClaims?: { id: string; domain: string; proofLevel?: string | null; discoverable?: boolean; autoJoin?: boolean }[];
  undeliverable?: string[];
  // {id, name, visibility}; visibility "account" is offered as a default
  tarvels?: { id: string; name: string; visibility?: string | null }[];
  defaultTarvelIds?: string[];
  slackUsers?: (Partial<PeopleSlackUser> & { id: string })[];
  // What "Sync Slack users" brings in, and why the ones it cannot import fail.
  slackUsersToImport?: (Partial<PeopleSlackUser> & { id: string })[];
  slackImportErrors?: string[];
}

const OPERATIONS = new Set([
  'setupSettingsWindowQuery',
  'profileSettingsWindowQuery',
  'profileSettingsWindowUpdateAccountMutation',
  'profileSettingsWindowCreateLogoUploadMutation',
  'profileSettingsWindowConfirmLogoMutation',
  'profileSettingsWindowClearLogoMutation',
  'membersOperationsSettingsWindowQuery',
  'membersOperationsUsersPageQuery',
  'membersOperationsEmailUsersPageQuery',
  'membersOperationsSetMemberAdminMutation',
  'membersOperationsCreateUserMutation',
  'membersOperationsInviteLinkMutation',
  'membersOperationsRevokeInvitationMutation',
  'membersOperationsDeactivateUserMutation',
  'membersOperationsReactivateUserMutation',
  'membersOperationsDecideJoinRequestMutation',
  'membersOperationsReissueInvitationMutation',
  'membersOperationsDeleteEmailUserMutation',
  'membersOperationsClaimDomainMutation',
  'membersOperationsUpdateDomainMutation',
  'membersOperationsUpgradeDomainMutation',
  'membersOperationsRevokeDomainMutation',
  'membersOperationsUpdateTarvelSettingsMutation',
  'membersOperationsSlackUsersPageQuery',
  'membersOperationsSyncSlackUsersMutation',
  'membersOperationsLinkSlackMutation',
  'membersOperationsUnlinkSlackMutation',
  'membersOperationsLinkGitHubMutation',
  'membersOperationsUnlinkGitHubMutation',
]);

const GITHUB_LOGIN = /^[A-Za-z0-9](?:[A-Za-z0-9-]{0,38})$/;

const slackUser = (seed: Partial<PeopleSlackUser> & { id: string }): PeopleSlackUser => ({ slackName: null, slackEmail: null, slackType: 'user', ...seed });

const DAY_MS = 86_400_000;
const STALE_INVITE_MS = 14 * DAY_MS;

const refusal = (message: string, code = 'BAD_USER_INPUT', more: Json = {}) => new GraphQLError(message, { extensions: { code, ...more } });

function member(seed: Partial<PeopleMember> & { id: string }): PeopleMember {
  return { displayName: null, email: null, avatarUrl: null, isActive: true, isAdmin: false, slackUser: null, githubLogin: null, ...seed };
}

function invitation(seed: Partial<PeopleInvitation> & { id: string; createdAt: string }): PeopleInvitation {
  return { mode: 'email', invitedEmail: null, useCount: 0, maximumUses: null, claimedDomainRestriction: null, requiresAdminApproval: false, expiresAt: null, ...seed };
}

function page<T>(all: readonly T[], first: number, after: string | null | undefined): { nodes: T[]; hasNextPage: boolean; endCursor: string | null } {
  const start = after ? Number(after) : 0;
  const nodes = all.slice(start, start + Math.max(0, first));
  const end = start + nodes.length;
  return { nodes, hasNextPage: end < all.length, endCursor: nodes.length > 0 ? String(end) : null };
}

// The `workspacePeople` section of a seed file.
export function workspacePeopleSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'workspacePeople', expected: 'an object', message: 'workspacePeople: expected {accountId, members, ...}' }];
  const model = new WorkspacePeopleModel(() => '');
  const problems = model.seed(section as WorkspacePeopleSeed).map((message) => ({ path: 'workspacePeople', expected: 'a workspace people seed', message: 'workspacePeople: ' + message }));
  if (problems.length > 0) return problems;
  const held = model.held();
  return [
    ...held.members.flatMap((m, i) => checker.checkRecord('WorkspaceMember', m, `workspacePeople.members[${i}]`)),
    ...held.invitations.flatMap((m, i) => checker.checkRecord('MembershipInvitation', m, `workspacePeople.invitations[${i}]`)),
    ...held.joinRequests.flatMap((m, i) => checker.checkRecord('JoinRequest', m, `workspacePeople.joinRequests[${i}]`)),
    ...held.domainClaims.flatMap((m, i) => checker.checkRecord('DomainClaim', m, `workspacePeople.domainClaims[${i}]`)),
    ...held.slackUsers.flatMap((m, i) => checker.checkRecord('SlackUser', m, `workspacePeople.slackUsers[${i}]`)),
  ];
}

export class WorkspacePeopleModel implements StandinModel {
  private accountId = 'acct_1';
  private workspace = 'alpha';
  private businessName = 'Alpha';
  private timezone: string | null = 'UTC';
  private logoUrl: string | null = null;
  private capabilities: string[] = ['workspaceMembershipInvites', 'accountDomainDiscovery'];
  private slackConnectionIds: string[] = [];
  private connections: Json[] = [];
  private members: PeopleMember[] = [];
  private contacts: { id: string; name: string | null; email: string | null }[] = [];
  private joinRequests: Required<NonNullable<WorkspacePeopleSeed['joinRequests']>[number]>[] = [];
  private invitations: PeopleInvitation[] = [];
  private domainClaims: Required<NonNullable<WorkspacePeopleSeed['domainClaims']>[number]>[] = [];
  // Addresses whose invitation emails bounce: a resend to one is not delivered.
  private undeliverable: string[] = [];
  private tarvels: { id: string; name: string; visibility: string | null }[] = [];
  private defaultTarvelIds: string[] = [];
  private slackUsers: PeopleSlackUser[] = [];
  private slackUsersToImport: PeopleSlackUser[] = [];
  private slackImportErrors: string[] = [];
  private uploads = new Set<string>();
  private changes: { operationName: string; variables: Json }[] = [];
  private nextId = 1;

  constructor(
    private readonly origin: () => string,
    private readonly now: () => number = Date.now,
  ) {}

  reset(): void {
    Object.assign(this, new WorkspacePeopleModel(this.origin, this.now));
  }

  seed(seed: WorkspacePeopleSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems: string[] = [];
    const lists = ['members', 'contacts', 'joinRequests', 'invitations', 'domainClaims', 'slackUsers', 'slackUsersToImport'] as const;
    for (const key of lists) {
      const list = seed[key];
      if (list === undefined) continue;
      if (!Array.isArray(list)) problems.push(key + ': expected a list');
      else list.forEach((item, i) => (!isRecord(item) || typeof item.id !== 'string' || item.id === '') && problems.push(`${key}[${i}] needs an id`));
    }
    for (const key of ['joinRequests', 'invitations'] as const) {
      (Array.isArray(seed[key]) ? seed[key]! : []).forEach((item, i) => isRecord(item) && typeof item.createdAt !== 'string' && problems.push(`${key}[${i}] needs a createdAt`));
    }
    if (problems.length > 0) return problems;
    if (seed.accountId) this.accountId = seed.accountId;
    if (seed.workspace) this.workspace = seed.workspace;
    if (seed.businessName !== undefined) this.businessName = seed.businessName;
    if (seed.timezone !== undefined) this.timezone = seed.timezone;
    if (seed.logoUrl !== undefined) this.logoUrl = seed.logoUrl;
    if (seed.capabilities) this.capabilities = [...seed.capabilities];
    if (seed.slackConnectionIds) this.slackConnectionIds = [...seed.slackConnectionIds];
    if (seed.connections) this.connections = seed.connections.map((c) => ({ ...c }));
    if (seed.undeliverable) this.undeliverable = seed.undeliverable.map((e) => e.toLowerCase());
    if (seed.tarvels) this.tarvels = seed.tarvels.map((t) => ({ visibility: null, ...t }));
    if (seed.defaultTarvelIds) this.defaultTarvelIds = [...seed.defaultTarvelIds];
    if (seed.members) this.members = seed.members.map(member);
    if (seed.slackUsers) this.slackUsers = seed.slackUsers.map(slackUser);
    if (seed.slackUsersToImport) this.slackUsersToImport = seed.slackUsersToImport.map(slackUser);
    if (seed.slackImportErrors) this.slackImportErrors = [...seed.slackImportErrors];
    if (seed.contacts) this.contacts = seed.contacts.map((c) => ({ id: c.id, name: c.name ?? null, email: c.email ?? null }));
    if (seed.joinRequests) this.joinRequests = seed.joinRequests.map((r) => ({ requesterName: null, requesterEmail: null, source: null, ...r }));
    if (seed.invitations) this.invitations = seed.invitations.map(invitation);
    if (seed.domainClaims) this.domainClaims = seed.domainClaims.map((d) => ({ proofLevel: null, discoverable: false, autoJoin: false, ...d }));
    return [];
  }

  held() {
    return {
      accountId: this.accountId,
      businessName: this.businessName,
      timezone: this.timezone,
      logoUrl: this.logoUrl,
      members: this.members,
      contacts: this.contacts,
      slackUsers: this.slackUsers,
      joinRequests: this.joinRequests,
      invitations: this.invitations,
      domainClaims: this.domainClaims,
      changes: this.changes,
    };
  }

  private account(id: string): Json | null {
    if (id !== this.accountId) return null;
    return {
      id,
      workspace: this.workspace,
      businessName: this.businessName,
      timezone: this.timezone,
      logoUrl: this.logoUrl,
      slackConnections: this.slackConnectionIds.map((slackId) => ({ id: slackId })),
      connections: this.connections.map((c, i) => ({
        id: typeof c.id === 'string' ? c.id : `acon_${i + 1}`,
        providerType: c.providerType ?? null,
        status: c.status ?? null,
        backfillSettings: { configuredAt: c.configuredAt ?? null },
      })),
    };
  }

  private mine(accountId: string): void {
    if (accountId !== this.accountId) throw refusal('No workspace ' + accountId, 'NOT_FOUND');
  }

  private memberOf(userId: string): PeopleMember {
    const found = this.members.find((m) => m.id === userId);
    if (!found) throw refusal('No member ' + userId, 'NOT_FOUND');
    return found;
  }

  // The last active admin keeps the role: someone must still reach the settings.
  private keepsAnAdmin(leaving: PeopleMember): void {
    if (!leaving.isAdmin || !leaving.isActive) return;
    if (this.members.some((m) => m !== leaving && m.isActive && m.isAdmin)) return;
    throw refusal('This change was refused.', 'BAD_USER_INPUT', { validationCode: 'LAST_ADMIN_USER' });
  }

  private membership(): Json {
    return {
      accountId: this.accountId,
      capabilities: this.capabilities,
      joinRequests: this.joinRequests,
      invitations: this.invitations,
      domainClaims: this.domainClaims,
      defaultTarvelIds: this.defaultTarvelIds,
      tarvels: this.tarvels.slice(0, 100),
    };
  }

  // Ids made here never meet a seeded one: the record store would merge the two.
  private madeId(prefix: string): string {
    return prefix + '_made' + this.nextId++;
  }

  private claimOf(claimId: string) {
    const claim = this.domainClaims.find((d) => d.id === claimId);
    if (!claim) throw refusal('No domain claim ' + claimId, 'NOT_FOUND');
    return claim;
  }

  private change(operationName: string, variables: Json): void {
    this.changes.push({ operationName, variables });
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const op = operationName;
    return {
      account: ({ id }: { id: string }) => this.account(id),
      accountHealthSnapshot: ({ accountId }: { accountId: string }) =>
        accountId !== this.accountId
          ? null
          : {
              totalMembers: this.members.filter((m) => m.isActive).length,
              pendingInvitesOlderThan14Days: this.invitations.filter((i) => i.mode === 'email' && this.now() - Date.parse(i.createdAt) > STALE_INVITE_MS).length,
            },
      workspaceMembership: ({ accountId }: { accountId: string }) =>
        accountId !== this.accountId
          ? null
          : this.membership(),
      workspaceMembersPage: ({ accountId, first, after }: { accountId: string; first: number; after?: string | null }) => (this.mine(accountId), page(this.members, first, after)),
      workspaceSlackUsersPage: ({ accountId, first, after }: { accountId: string; first: number; after?: string | null }) => (this.mine(accountId), page(this.slackUsers, first, after)),
      syncWorkspaceSlackUsers: ({ accountId }: { accountId: string }) => {
        this.change(op, { accountId });
        this.mine(accountId);
        if (!this.connections.some((c) => c.providerType === 'slack')) throw refusal('Connect a Slack workspace first.');
        const imported = this.slackUsersToImport.filter((u) => !this.slackUsers.some((held) => held.id === u.id));
        this.slackUsers.push(...imported);
        this.slackUsersToImport = [];
        const errors = this.slackImportErrors;
        this.slackImportErrors = [];
        return { imported: imported.length, failed: errors.length, errors };
      },
      linkWorkspaceMemberSlackUser: ({ userId, slackUserId }: { userId: string; slackUserId: string }) => {
        this.change(op, { userId, slackUserId });
        const target = this.memberOf(userId);
        const found = this.slackUsers.find((u) => u.id === slackUserId && u.slackType === 'user');
        if (!found) throw refusal('No Slack user ' + slackUserId, 'NOT_FOUND');
        const holder = this.members.find((m) => m !== target && m.slackUser?.id === slackUserId);
        if (holder) throw refusal('This Slack user is already linked to ' + (holder.displayName ?? holder.email ?? 'another member') + '.');
        target.slackUser = { id: found.id, name: found.slackName };
        return target;
      },
      unlinkWorkspaceMemberSlackUser: ({ userId }: { userId: string }) => {
        this.change(op, { userId });
        const target = this.memberOf(userId);
        target.slackUser = null;
        return target;
      },
      linkWorkspaceMemberGitHub: ({ userId, login }: { userId: string; login: string }) => {
        this.change(op, { userId, login });
        const target = this.memberOf(userId);
        if (!GITHUB_LOGIN.test(login)) throw refusal('That is not a GitHub login.');
        const holder = this.members.find((m) => m !== target && m.githubLogin?.toLowerCase() === login.toLowerCase());
        if (holder) throw refusal('@' + login + ' is already linked to ' + (holder.displayName ?? holder.email ?? 'another member') + '.');
        target.githubLogin = login;
        return target;
      },
      unlinkWorkspaceMemberGitHub: ({ userId }: { userId: string }) => {
        this.change(op, { userId });
        const target = this.memberOf(userId);
        target.githubLogin = null;
        return target;
      },
      workspaceEmailContactsPage: ({ accountId, first, after }: { accountId: string; first: number; after?: string | null }) => (this.mine(accountId), page(this.contacts, first, after)),
      updateAccount: ({ input }: { input: { businessName?: string | null; timezone?: string | null } }) => {
        this.change(op, { input });
        if (input.businessName !== undefined && input.businessName !== null) {
          if (input.businessName.trim() === '') throw refusal('The workspace needs a name.');
          this.businessName = input.businessName;
        }
        if (input.timezone !== undefined && input.timezone !== null) this.timezone = input.timezone;
        return this.account(this.accountId);
      },
      createFileUploadSession: ({ input }: { input: { purpose?: string | null } }) => {
        if (input.purpose !== 'logo') throw refusal('Only logos are uploaded here');
        const fileId = this.madeId('file_logo');
        this.uploads.add(fileId);
        // Nothing stores the bytes: the logo is answered from the stand-in's image route.
        return { fileId, uploadUrl: this.origin() + '/workspace-logo-uploads/' + fileId, uploadHeaders: null, alreadyReady: true };
      },
      confirmAccountLogo: ({ fileId }: { fileId: string }) => {
        this.change(op, { fileId });
        if (!this.uploads.has(fileId)) throw refusal('Unknown upload ' + fileId, 'NOT_FOUND');
        this.logoUrl = this.origin() + '/api/images/' + fileId + '/logo';
        return this.account(this.accountId);
      },
      clearAccountLogo: () => {
        this.change(op, {});
        this.logoUrl = null;
        return this.account(this.accountId);
      },
      setWorkspaceMemberAdmin: ({ userId, admin }: { userId: string; admin: boolean }) => {
        this.change(op, { userId, admin });
        const target = this.memberOf(userId);
        if (!admin) this.keepsAnAdmin(target);
        target.isAdmin = admin;
        return target;
      },
      deactivateWorkspaceMember: ({ userId }: { userId: string }) => {
        this.change(op, { userId });
        const target = this.memberOf(userId);
        this.keepsAnAdmin(target);
        target.isActive = false;
        return target;
      },
      reactivateWorkspaceMember: ({ userId }: { userId: string }) => {
        this.change(op, { userId });
        const target = this.memberOf(userId);
        target.isActive = true;
        return target;
      },
      createWorkspaceUser: ({ input }: { input: { accountId: string; firstName: string; lastName: string; email: string; isAdmin: boolean; password?: string | null; sendInvite: boolean } }) => {
        // A password is never kept in the log.
        this.change(op, { input: { ...input, password: input.password ? '(set)' : null } });
        this.mine(input.accountId);
        const email = input.email.trim().toLowerCase();
        if (this.members.some((m) => m.email?.toLowerCase() === email)) throw refusal('Someone in this workspace already uses ' + email + '.');
        const made = member({ id: this.madeId('user'), displayName: input.firstName + ' ' + input.lastName, email, isAdmin: input.isAdmin });
        this.members.push(made);
        if (input.sendInvite) this.invitations.push(invitation({ id: this.madeId('inv'), mode: 'email', invitedEmail: email, createdAt: new Date(this.now()).toISOString() }));
        return made;
      },
      createMembershipInvitation: ({ input }: { input: { mode: string; expirationDays: number; maximumUses: number; claimedDomainRestriction?: string | null; requiresAdminApproval: boolean } }) => {
        this.change(op, { input });
        if (input.mode !== 'link') throw refusal('Only links are made here');
        if (!(input.expirationDays >= 1 && input.expirationDays <= 30)) throw refusal('A link lasts 1 to 30 days.');
        if (!(input.maximumUses >= 1 && input.maximumUses <= 100)) throw refusal('A link takes 1 to 100 uses.');
        const id = this.madeId('inv');
        const made = invitation({
          id,
          mode: 'link',
          maximumUses: input.maximumUses,
          claimedDomainRestriction: input.claimedDomainRestriction ?? null,
          requiresAdminApproval: input.requiresAdminApproval,
          createdAt: new Date(this.now()).toISOString(),
          expiresAt: new Date(this.now() + input.expirationDays * DAY_MS).toISOString(),
        });
        this.invitations.push(made);
        return { acceptUrl: this.origin() + '/join/tok_' + id + '_' + Math.random().toString(36).slice(2, 10), invitation: made };
      },
      revokeMembershipInvitation: ({ invitationId }: { invitationId: string }) => {
        this.change(op, { invitationId });
        const before = this.invitations.length;
        this.invitations = this.invitations.filter((i) => i.id !== invitationId);
        return this.invitations.length < before;
      },
      reissueMembershipInvitation: ({ invitationId, invitedEmail }: { invitationId: string; invitedEmail: string }) => {
        this.change(op, { invitationId, invitedEmail });
        const old = this.invitations.find((i) => i.id === invitationId && i.mode === 'email');
        if (!old) throw refusal('No invitation ' + invitationId, 'NOT_FOUND');
        // The old link stops working: the resend is a new invitation.
        const made = invitation({ ...old, id: this.madeId('inv'), invitedEmail, createdAt: new Date(this.now()).toISOString() });
        this.invitations = this.invitations.map((i) => (i === old ? made : i));
        const delivered = !this.undeliverable.includes(invitedEmail.toLowerCase());
        return { delivered, acceptUrl: delivered ? null : this.origin() + '/join/tok_' + made.id, invitation: made };
      },
      deleteEmailUser: ({ id }: { id: string }) => {
        this.change(op, { id });
        const before = this.contacts.length;
        this.contacts = this.contacts.filter((c) => c.id !== id);
        return this.contacts.length < before;
      },
      claimAccountDomain: ({ domain }: { domain: string }) => {
        this.change(op, { domain });
        if (!/^[a-z0-9-]+(\.[a-z0-9-]+)+$/.test(domain)) throw refusal('Enter a domain like example.com.');
        if (this.domainClaims.some((d) => d.domain === domain)) throw refusal(domain + ' is already claimed.');
        const made = { id: this.madeId('dom'), domain, proofLevel: 'workspace_admin', discoverable: true, autoJoin: false };
        this.domainClaims.push(made);
        return made;
      },
      updateAccountDomainClaim: ({ claimId, discoverable, autoJoin }: { claimId: string; discoverable: boolean; autoJoin: boolean }) => {
        this.change(op, { claimId, discoverable, autoJoin });
        const claim = this.claimOf(claimId);
        // Joining without an admin needs the directory's proof.
        if (autoJoin && claim.proofLevel !== 'google_directory') throw refusal('Verify the domain first.');
        Object.assign(claim, { discoverable, autoJoin });
        return claim;
      },
      upgradeAccountDomainClaim: ({ claimId, connectionId }: { claimId: string; connectionId: string }) => {
        this.change(op, { claimId, connectionId });
        const claim = this.claimOf(claimId);
        const google = this.connections.find((c) => c.id === connectionId && c.providerType === 'google_workspace');
        if (!google) throw refusal('No Google Workspace connection ' + connectionId, 'NOT_FOUND');
        claim.proofLevel = 'google_directory';
        return claim;
      },
      revokeAccountDomainClaim: ({ claimId }: { claimId: string }) => {
        this.change(op, { claimId });
        const before = this.domainClaims.length;
        this.domainClaims = this.domainClaims.filter((d) => d.id !== claimId);
        return this.domainClaims.length < before;
      },
      updateAccountTarvelSettings: ({ input }: { input: { defaultTarvelIds: string[] } }) => {
        this.change(op, { input });
        const unknown = input.defaultTarvelIds.find((id) => !this.tarvels.some((t) => t.id === id && t.visibility === 'account'));
        if (unknown) throw refusal('Only Tarvels the whole workspace sees can be defaults.');
        this.defaultTarvelIds = [...input.defaultTarvelIds];
        return this.membership();
      },
      decideJoinRequest: ({ requestId, approve }: { requestId: string; approve: boolean }) => {
        this.change(op, { requestId, approve });
        const request = this.joinRequests.find((r) => r.id === requestId);
        if (!request) throw refusal('This request was already decided.', 'NOT_FOUND');
        this.joinRequests = this.joinRequests.filter((r) => r !== request);
        if (approve) this.members.push(member({ id: this.madeId('user'), displayName: request.requesterName, email: request.requesterEmail }));
        return true;
      },
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST workspace-people/seed': {
        const problems = this.seed(body as WorkspacePeopleSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.members.length };
      }
      case 'GET workspace-people/state':
        return { ok: true, value: this.held() };
      default:
        return undefined;
    }
  }
}
