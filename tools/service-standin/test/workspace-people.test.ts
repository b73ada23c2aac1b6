// A workspace's people and profile: members read page by page, the last
// admin keeping the role, invite links answered once, join requests decided,
// the name and time zone saved, and the set-up signals.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const MEMBERS = `query membersOperationsUsersPageQuery($accountId: ID!, $first: Int!, $after: String) {
  workspaceMembersPage(accountId: $accountId, first: $first, after: $after) { nodes { id isAdmin isActive } hasNextPage endCursor } }`;
const SETTINGS = `query membersOperationsSettingsWindowQuery($accountId: ID!) {
  workspaceMembership(accountId: $accountId) { capabilities joinRequests { id } invitations { id mode maximumUses expiresAt } domainClaims { domain } } }`;
const SET_ADMIN = 'mutation membersOperationsSetMemberAdminMutation($userId: ID!, $admin: Boolean!) { setWorkspaceMemberAdmin(userId: $userId, admin: $admin) { id isAdmin } }';
const DEACTIVATE = 'mutation membersOperationsDeactivateUserMutation($userId: ID!) { deactivateWorkspaceMember(userId: $userId) { id isActive } }';
const LINK = 'mutation membersOperationsInviteLinkMutation($input: CreateMembershipInvitationInput!) { createMembershipInvitation(input: $input) { acceptUrl invitation { id } } }';
const DECIDE = 'mutation membersOperationsDecideJoinRequestMutation($requestId: ID!, $approve: Boolean!) { decideJoinRequest(requestId: $requestId, approve: $approve) }';
const UPDATE = 'mutation profileSettingsWindowUpdateAccountMutation($input: UpdateAccountInput!) { updateAccount(input: $input) { id businessName timezone } }';
const SETUP = 'query setupSettingsWindowQuery($accountId: ID!) { accountHealthSnapshot(accountId: $accountId) { totalMembers pendingInvitesOlderThan14Days } account(id: $accountId) { logoUrl } }';

const day = (n: number) => new Date(Date.now() - n * 86_400_000).toISOString();

async function seed(extra: Record<string, unknown> = {}) {
  const answer = await control('POST', 'workspace-people/seed', {
    accountId: 'acct_1',
    members: [
      { id: 'user_ana', displayName: 'Ana Lopez', email: 'ana@acme.test', isAdmin: true },
      { id: 'user_bo', displayName: 'Bo Chen', email: 'bo@acme.test' },
      { id: 'user_cy', displayName: 'Cy Old', isActive: false, isAdmin: true },
    ],
    joinRequests: [{ id: 'jr_1', requesterName: 'Dee', requesterEmail: 'dee@acme.test', source: 'domain_match', createdAt: day(1) }],
    invitations: [
      { id: 'inv_old', mode: 'email', invitedEmail: 'old@acme.test', createdAt: day(20) },
      { id: 'inv_new', mode: 'email', invitedEmail: 'new@acme.test', createdAt: day(2) },
    ],
    ...extra,
  });
  assert.ok(answer.ok, answer.error);
}

test('reads members page by page, deactivated ones included', async () => {
  await seed();
  const first = (await run(MEMBERS, { accountId: 'acct_1', first: 2 })).data!.workspaceMembersPage;
  assert.deepEqual([first.nodes.map((n: { id: string }) => n.id), first.hasNextPage], [['user_ana', 'user_bo'], true]);
  const second = (await run(MEMBERS, { accountId: 'acct_1', first: 2, after: first.endCursor })).data!.workspaceMembersPage;
  assert.deepEqual([second.nodes.map((n: { id: string }) => n.id), second.hasNextPage], [['user_cy'], false]);
});

test('the last active admin keeps the role and stays active; another admin lets it go', async () => {
  await seed();
  for (const [query, variables] of [
    [SET_ADMIN, { userId: 'user_ana', admin: false }],
    [DEACTIVATE, { userId: 'user_ana' }],
  ] as const) {
    const refused = await run(query, variables);
    assert.equal((refused.errors?.[0]?.extensions as { validationCode?: string }).validationCode, 'LAST_ADMIN_USER');
  }
  assert.equal((await run(SET_ADMIN, { userId: 'user_bo', admin: true })).data!.setWorkspaceMemberAdmin.isAdmin, true);
  assert.equal((await run(SET_ADMIN, { userId: 'user_ana', admin: false })).data!.setWorkspaceMemberAdmin.isAdmin, false);
});

test("an invite link's address is answered at creation only, within its limits", async () => {
  await seed();
  const made = (await run(LINK, { input: { mode: 'link', expirationDays: 30, maximumUses: 100, requiresAdminApproval: true } })).data!.createMembershipInvitation;
  assert.match(made.acceptUrl, /\/join\/tok_/);
  const listed = (await run(SETTINGS, { accountId: 'acct_1' })).data!.workspaceMembership.invitations;
  const link = listed.find((i: { id: string }) => i.id === made.invitation.id);
  assert.equal(link.maximumUses, 100);
  assert.ok(!JSON.stringify(listed).includes(made.acceptUrl));
  for (const input of [
    { expirationDays: 0, maximumUses: 25 },
    { expirationDays: 7, maximumUses: 101 },
  ]) {
    assert.ok((await run(LINK, { input: { mode: 'link', requiresAdminApproval: false, ...input } })).errors?.[0]?.message);
  }
});

test('a decided join request leaves the list; an approved one becomes a member', async () => {
  await seed();
  assert.equal((await run(DECIDE, { requestId: 'jr_1', approve: true })).data!.decideJoinRequest, true);
  assert.equal((await run(DECIDE, { requestId: 'jr_1', approve: false })).errors?.[0]?.message, 'This request was already decided.');
  const members = (await run(MEMBERS, { accountId: 'acct_1', first: 10 })).data!.workspaceMembersPage.nodes;
  assert.equal(members.length, 4);
});

test('saves the name and the zone one at a time, and refuses an empty name', async () => {
  await seed({ businessName: 'Acme' });
  assert.deepEqual((await run(UPDATE, { input: { businessName: 'Acme Labs' } })).data!.updateAccount, { id: 'acct_1', businessName: 'Acme Labs', timezone: 'UTC' });
  assert.equal((await run(UPDATE, { input: { timezone: 'Asia/Tokyo' } })).data!.updateAccount.timezone, 'Asia/Tokyo');
  assert.equal((await run(UPDATE, { input: { businessName: ' ' } })).errors?.[0]?.message, 'The workspace needs a name.');
});

test('set-up signals count active members and email invitations older than 14 days', async () => {
  await seed();
  assert.deepEqual((await run(SETUP, { accountId: 'acct_1' })).data, { accountHealthSnapshot: { totalMembers: 2, pendingInvitesOlderThan14Days: 1 }, account: { logoUrl: null } });
  assert.ok(!(await control('POST', 'workspace-people/seed', { members: [{ displayName: 'no id' }] })).ok);
});

test('a resend replaces the invitation and answers the new link only when it could not be emailed', async () => {
  const REISSUE = `mutation membersOperationsReissueInvitationMutation($invitationId: ID!, $invitedEmail: String!) {
    reissueMembershipInvitation(invitationId: $invitationId, invitedEmail: $invitedEmail) { delivered acceptUrl invitation { id } } }`;
  await seed({ undeliverable: ['old@acme.test'] });
  const bounced = (await run(REISSUE, { invitationId: 'inv_old', invitedEmail: 'old@acme.test' })).data!.reissueMembershipInvitation;
  assert.equal(bounced.delivered, false);
  assert.match(bounced.acceptUrl, /\/join\/tok_/);
  const sent = (await run(REISSUE, { invitationId: 'inv_new', invitedEmail: 'new@acme.test' })).data!.reissueMembershipInvitation;
  assert.deepEqual([sent.delivered, sent.acceptUrl], [true, null]);
  const ids = (await run(SETTINGS, { accountId: 'acct_1' })).data!.workspaceMembership.invitations.map((i: { id: string }) => i.id);
  assert.deepEqual(ids, [bounced.invitation.id, sent.invitation.id]);
  assert.equal((await run(REISSUE, { invitationId: 'inv_old', invitedEmail: 'old@acme.test' })).errors?.[0]?.message, 'No invitation inv_old');
});

test('a claimed domain joins automatically only once verified through the Google Workspace directory', async () => {
  const CLAIM = 'mutation membersOperationsClaimDomainMutation($domain: String!) { claimAccountDomain(domain: $domain) { id } }';
  const UPDATE_DOMAIN = `mutation membersOperationsUpdateDomainMutation($claimId: ID!, $discoverable: Boolean!, $autoJoin: Boolean!) {
    updateAccountDomainClaim(claimId: $claimId, discoverable: $discoverable, autoJoin: $autoJoin) { id discoverable autoJoin } }`;
  const UPGRADE = 'mutation membersOperationsUpgradeDomainMutation($claimId: ID!, $connectionId: ID!) { upgradeAccountDomainClaim(claimId: $claimId, connectionId: $connectionId) { id proofLevel } }';
  await seed({ connections: [{ id: 'acon_g', providerType: 'google_workspace', status: 'active' }], domainClaims: [{ id: 'dom_1', domain: 'acme.example' }] });
  const { id } = (await run(CLAIM, { domain: 'acme.test' })).data!.claimAccountDomain;
  // A new claim never takes a seeded one's id.
  assert.notEqual(id, 'dom_1');
  assert.equal((await run(CLAIM, { domain: 'acme.test' })).errors?.[0]?.message, 'acme.test is already claimed.');
  assert.equal((await run(UPDATE_DOMAIN, { claimId: id, discoverable: true, autoJoin: true })).errors?.[0]?.message, 'Verify the domain first.');
  assert.equal((await run(UPGRADE, { claimId: id, connectionId: 'acon_g' })).data!.upgradeAccountDomainClaim.proofLevel, 'google_directory');
  assert.deepEqual((await run(UPDATE_DOMAIN, { claimId: id, discoverable: false, autoJoin: true })).data!.updateAccountDomainClaim, { id, discoverable: false, autoJoin: true });
});

test('default tarvels are replaced as a whole, and only with tarvels the whole workspace sees', async () => {
  const DEFAULTS = 'mutation membersOperationsUpdateTarvelSettingsMutation($input: UpdateAccountTarvelSettingsInput!) { updateAccountTarvelSettings(input: $input) { defaultTarvelIds } }';
  await seed({ tarvels: [{ id: 'tarvel_all', name: 'all-hands', visibility: 'account' }, { id: 'tarvel_secret', name: 'board', visibility: 'private' }], defaultTarvelIds: [] });
  assert.deepEqual((await run(DEFAULTS, { input: { defaultTarvelIds: ['tarvel_all'] } })).data!.updateAccountTarvelSettings.defaultTarvelIds, ['tarvel_all']);
  assert.equal((await run(DEFAULTS, { input: { defaultTarvelIds: ['tarvel_all', 'tarvel_secret'] } })).errors?.[0]?.message, 'Only Tarvels the whole workspace sees can be defaults.');
});

test('Slack users: a sync brings them in and reports failures; each links to one member; GitHub logins are checked', async () => {
  const SLACK_USERS = `query membersOperationsSlackUsersPageQuery($accountId: ID!, $first: Int!, $after: String) {
    workspaceSlackUsersPage(accountId: $accountId, first: $first, after: $after) { nodes { id slackType } hasNextPage endCursor } }`;
  const SYNC = 'mutation membersOperationsSyncSlackUsersMutation($accountId: ID!) { syncWorkspaceSlackUsers(accountId: $accountId) { imported failed errors } }';
  const LINK_SLACK = 'mutation membersOperationsLinkSlackMutation($userId: ID!, $slackUserId: ID!) { linkWorkspaceMemberSlackUser(userId: $userId, slackUserId: $slackUserId) { id slackUser { id name } } }';
  const UNLINK_SLACK = 'mutation membersOperationsUnlinkSlackMutation($userId: ID!) { unlinkWorkspaceMemberSlackUser(userId: $userId) { id slackUser { id } } }';
  const LINK_GITHUB = 'mutation membersOperationsLinkGitHubMutation($userId: ID!, $login: String!) { linkWorkspaceMemberGitHub(userId: $userId, login: $login) { id githubLogin } }';
  await seed({
    slackUsers: [{ id: 'slk_gen', slackName: 'general', slackType: 'channel' }],
    slackUsersToImport: [{ id: 'slk_ana', slackName: 'ana', slackEmail: 'ana@acme.test' }],
    slackImportErrors: ['bo has no email'],
  });
  assert.equal((await run(SYNC, { accountId: 'acct_1' })).errors?.[0]?.message, 'Connect a Slack workspace first.');
  await control('POST', 'workspace-people/seed', { connections: [{ id: 'acon_slack', providerType: 'slack', status: 'active' }] });
  assert.deepEqual((await run(SYNC, { accountId: 'acct_1' })).data!.syncWorkspaceSlackUsers, { imported: 1, failed: 1, errors: ['bo has no email'] });
  const listed = (await run(SLACK_USERS, { accountId: 'acct_1', first: 1 })).data!.workspaceSlackUsersPage;
  assert.deepEqual([listed.nodes, listed.hasNextPage], [[{ id: 'slk_gen', slackType: 'channel' }], true]);

  assert.deepEqual((await run(LINK_SLACK, { userId: 'user_ana', slackUserId: 'slk_ana' })).data!.linkWorkspaceMemberSlackUser.slackUser, { id: 'slk_ana', name: 'ana' });
  for (const [slackUserId, message] of [
    ['slk_ana', 'This Slack user is already linked to Ana Lopez.'],
    ['slk_gen', 'No Slack user slk_gen'],
  ]) {
    assert.equal((await run(LINK_SLACK, { userId: 'user_bo', slackUserId })).errors?.[0]?.message, message);
  }
  assert.equal((await run(UNLINK_SLACK, { userId: 'user_ana' })).data!.unlinkWorkspaceMemberSlackUser.slackUser, null);

  assert.equal((await run(LINK_GITHUB, { userId: 'user_ana', login: 'ana-l' })).data!.linkWorkspaceMemberGitHub.githubLogin, 'ana-l');
  for (const [login, message] of [
    ['@bo', 'That is not a GitHub login.'],
    ['Ana-L', '@Ana-L is already linked to Ana Lopez.'],
  ]) {
    assert.equal((await run(LINK_GITHUB, { userId: 'user_bo', login })).errors?.[0]?.message, message);
  }
});
