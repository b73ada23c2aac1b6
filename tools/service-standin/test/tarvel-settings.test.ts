// A tarvel's settings in the stand-in: host saves and their refusals, a
// guest's view, members, recovery and releases, and the share surface with
// its one-time links and change signals.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { TarvelPageModel } from '../src/models/tarvel/tarvel-page.ts';
import { TarvelSettingsModel } from '../src/models/tarvel/tarvel-settings.ts';
import { controlModels, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const plain = (value: unknown): unknown => JSON.parse(JSON.stringify(value));
const answer = (query: string, variables: Record<string, unknown> = {}) => {
  const name = /(?:query|mutation) (\w+)/.exec(query)![1];
  return plain(standin.answer(name, query, variables).body) as { data?: Record<string, any> | null; errors?: { message: string }[] };
};
const ok = (query: string, variables: Record<string, unknown> = {}) => {
  const result = answer(query, variables);
  assert.equal(result.errors, undefined, JSON.stringify(result.errors));
  return result.data!;
};
// The stand-in answers a model's refusal as an error naming the operation;
// the refusal's own text follows.
const refusal = (query: string, variables: Record<string, unknown>) => answer(query, variables).errors?.[0]?.message.replace(/^Fixture for \w+ does not fit the schema: /, '');

function seed(tarvel: Record<string, unknown>, settings: Record<string, unknown> = {}) {
  const put = controlModels(standin, 'POST tarvel-settings/tarvel', { tarvel });
  assert.ok(put.ok, put.error);
  const seeded = controlModels(standin, 'POST tarvel-settings', { tarvelId: tarvel.id, ...settings });
  assert.ok(seeded.ok, seeded.error);
}

const SETTINGS = `query tarvelSlugDataOperationsTarvelSettingsQuery($name: String!) { tarvelSettings(name: $name) {
  tarvelId overlay { sidebarName archiveForSide } members { role user { id displayName } } emailAddresses
  recoveryEntries { id restorable unavailableReason restoresDiscussion } publications { id title } } }`;
const USERS = `query tarvelSlugDataOperationsTarvelSettingsUsersPageQuery($first: Int!, $after: String) { tarvelSettingsUsersPage(first: $first, after: $after) { users { id } hasMore endCursor } }`;
const UPDATE = `mutation tarvelSlugMutationOperationsUpdateTarvelMutation($input: UpdateTarvelInput!) { updateTarvel(input: $input) { id name routeName color isProtected } }`;
const OVERLAY = `mutation tarvelSlugMutationOperationsUpdateTarvelOverlayMutation($input: UpdateTarvelOverlayInput!) { updateTarvelOverlay(input: $input) { sidebarName color archiveForSide } }`;
const ARCHIVE = `mutation tarvelSlugMutationOperationsArchiveTarvelMutation($tarvelId: ID!) { archiveTarvel(tarvelId: $tarvelId) { id archivedAt } }`;
const ADD = `mutation tarvelSlugMutationOperationsAddTarvelMemberMutation($tarvelId: ID!, $userId: ID!, $role: String!) { addTarvelMember(tarvelId: $tarvelId, userId: $userId, role: $role) { memberCount member { role user { id } } } }`;
const REMOVE = `mutation tarvelSlugMutationOperationsRemoveTarvelMemberMutation($tarvelId: ID!, $userId: ID!) { removeTarvelMember(tarvelId: $tarvelId, userId: $userId) { memberCount member { user { id } } } }`;
const REVOKE = `mutation tarvelSlugMutationOperationsRevokePublicationMutation($tarvelId: ID!, $publicationId: ID!) { revokeTarvelPublication(tarvelId: $tarvelId, publicationId: $publicationId) { id } }`;
const RESTORE = `mutation tarvelSlugMutationOperationsRestoreRecoveryEntryMutation($tarvelId: ID!, $entryId: ID!) { restoreTarvelRecoveryEntry(tarvelId: $tarvelId, entryId: $entryId) { entryId restored } }`;
const SHARE = `query tarvelShareSurfaceOperationsDataQuery($tarvelId: ID!) { tarvelShareSurface(tarvelId: $tarvelId) { side guestsMayInvite pendingInvitations { id kind email } grants { id } } }`;
const INVITE = `mutation tarvelShareSurfaceOperationsInviteMutation($input: InviteTarvelShareWorkspaceInput!) { inviteTarvelShareWorkspace(input: $input) { id kind email } }`;
const LINK = `mutation tarvelShareSurfaceOperationsCopyLinkMutation($tarvelId: ID!, $invitationId: ID, $acknowledgeSlackSharing: Boolean) { copyTarvelShareLink(tarvelId: $tarvelId, invitationId: $invitationId, acknowledgeSlackSharing: $acknowledgeSlackSharing) { invitationId url } }`;
const CANCEL = `mutation tarvelShareSurfaceOperationsRevokeInvitationMutation($tarvelId: ID!, $invitationId: ID!) { revokeTarvelShareInvitation(tarvelId: $tarvelId, invitationId: $invitationId) { id } }`;
const RESEND = `mutation tarvelShareSurfaceOperationsResendInvitationMutation($tarvelId: ID!, $invitationId: ID!) { resendTarvelShareInvitation(tarvelId: $tarvelId, invitationId: $invitationId) { id } }`;
const REVOKE_GRANT = `mutation tarvelShareSurfaceOperationsRevokeGrantMutation($tarvelId: ID!, $grantId: ID!) { revokeTarvelShareGrant(tarvelId: $tarvelId, grantId: $grantId) { id } }`;
const LEAVE = `mutation tarvelShareSurfaceOperationsLeaveAsWorkspaceMutation($tarvelId: ID!) { leaveTarvelAsWorkspace(tarvelId: $tarvelId) }`;
const GUEST_INVITES = `mutation tarvelShareSurfaceOperationsUpdateGuestInvitesMutation($tarvelId: ID!, $guestsMayInvite: Boolean!) { updateTarvelGuestInvites(tarvelId: $tarvelId, guestsMayInvite: $guestsMayInvite) { guestsMayInvite } }`;

const LAUNCH = { id: 'tarvel_launch', name: 'launch', color: 'blue', isProtected: false };

describe('host saves', () => {
  test('a rename changes the name and the slug the tarvel is found by', () => {
    seed(LAUNCH);
    assert.deepEqual(ok(UPDATE, { input: { tarvelId: 'tarvel_launch', name: 'hello' } }).updateTarvel, {
      id: 'tarvel_launch',
      name: 'hello',
      routeName: 'hello',
      color: 'blue',
      isProtected: false,
    });
    assert.equal(ok(SETTINGS, { name: 'hello' }).tarvelSettings.tarvelId, 'tarvel_launch');
    assert.equal(ok(SETTINGS, { name: 'launch' }).tarvelSettings, null);
  });

  for (const [what, input, message] of [
    ['a name that is no slug', { name: 'Hello World' }, 'Use at least one letter or number.'],
    ['a name another tarvel has', { name: 'taken' }, 'A Tarvel named taken already exists.'],
    ['an unknown tarvel', { tarvelId: 'tarvel_nope', name: 'x' }, 'Tarvel not found'],
  ] as const) {
    test('refuses ' + what, () => {
      seed(LAUNCH);
      seed({ id: 'tarvel_taken', name: 'taken' });
      assert.equal(refusal(UPDATE, { input: { tarvelId: 'tarvel_launch', ...input } }), message);
    });
  }

  test('other fields change alone, and an archived tarvel takes no save', () => {
    seed(LAUNCH);
    assert.deepEqual(ok(UPDATE, { input: { tarvelId: 'tarvel_launch', color: null, isProtected: true } }).updateTarvel, {
      id: 'tarvel_launch',
      name: 'launch',
      routeName: 'launch',
      color: null,
      isProtected: true,
    });
    assert.ok(ok(ARCHIVE, { tarvelId: 'tarvel_launch' }).archiveTarvel.archivedAt);
    assert.equal(refusal(UPDATE, { input: { tarvelId: 'tarvel_launch', color: 'red' } }), 'This Tarvel is archived.');
  });
});

describe("a guest's view", () => {
  test('an alias moves its address and clearing it goes back to the host name', () => {
    seed({ id: 'tarvel_shared', name: 'launch', side: 'guest' });
    assert.deepEqual(ok(OVERLAY, { input: { tarvelId: 'tarvel_shared', sidebarName: 'ops', color: 'red', archiveForSide: false } }).updateTarvelOverlay, {
      sidebarName: 'ops',
      color: 'red',
      archiveForSide: false,
    });
    assert.equal(ok(SETTINGS, { name: 'ops' }).tarvelSettings.overlay.sidebarName, 'ops');
    ok(OVERLAY, { input: { tarvelId: 'tarvel_shared', sidebarName: null, archiveForSide: false } });
    assert.equal(ok(SETTINGS, { name: 'launch' }).tarvelSettings.overlay.sidebarName, null);
  });

  test('a host tarvel, or a guest without a view, cannot save one', () => {
    seed(LAUNCH);
    assert.equal(refusal(OVERLAY, { input: { tarvelId: 'tarvel_launch', sidebarName: 'x', archiveForSide: false } }), 'This workspace cannot change its view of the Tarvel.');
    seed({ id: 'tarvel_shared', name: 'shared', side: 'guest' });
    assert.equal(refusal(UPDATE, { input: { tarvelId: 'tarvel_shared', name: 'x' } }), 'Only the host workspace can change this Tarvel.');
  });
});

describe('members', () => {
  test('adding, making admin and removing keep the count; removing a non-member answers no member', () => {
    seed(LAUNCH, { members: [{ userId: 'user_standin', role: 'ADMIN' }] });
    assert.deepEqual(ok(ADD, { tarvelId: 'tarvel_launch', userId: 'user_ada', role: 'EDITOR' }).addTarvelMember, { memberCount: 2, member: { role: 'EDITOR', user: { id: 'user_ada' } } });
    assert.deepEqual(ok(ADD, { tarvelId: 'tarvel_launch', userId: 'user_ada', role: 'ADMIN' }).addTarvelMember, { memberCount: 2, member: { role: 'ADMIN', user: { id: 'user_ada' } } });
    assert.deepEqual(ok(REMOVE, { tarvelId: 'tarvel_launch', userId: 'user_ada' }).removeTarvelMember, { memberCount: 1, member: { user: { id: 'user_ada' } } });
    assert.deepEqual(ok(REMOVE, { tarvelId: 'tarvel_launch', userId: 'user_ada' }).removeTarvelMember, { memberCount: 1, member: null });
    assert.deepEqual(ok(SETTINGS, { name: 'launch' }).tarvelSettings.members, [{ role: 'ADMIN', user: { id: 'user_standin', displayName: 'Stand-in user' } }]);
  });

  for (const [what, variables, message] of [
    ['an unknown role', { userId: 'user_ada', role: 'OWNER' }, 'Role must be ADMIN or EDITOR.'],
    ['someone outside the workspace', { userId: 'user_nobody', role: 'EDITOR' }, 'That person is not in this workspace.'],
  ] as const) {
    test('refuses ' + what, () => {
      seed(LAUNCH);
      assert.equal(refusal(ADD, { tarvelId: 'tarvel_launch', ...variables }), message);
    });
  }

  test('the workspace people come a page at a time', () => {
    const users = Array.from({ length: 150 }, (_, i) => ({ id: 'user_' + i }));
    assert.ok(controlModels(standin, 'POST tarvel-settings/users', { users }).ok);
    const first = ok(USERS, { first: 100, after: null }).tarvelSettingsUsersPage;
    assert.equal(first.users.length, 100);
    assert.deepEqual([first.hasMore, first.endCursor], [true, '100']);
    const second = ok(USERS, { first: 100, after: first.endCursor }).tarvelSettingsUsersPage;
    assert.deepEqual([second.users.length, second.users[0].id, second.hasMore], [50, 'user_100', false]);
  });
});

describe('recovery and releases', () => {
  test('a restorable entry comes back once; one that cannot says so; a release is turned off once', () => {
    seed(LAUNCH, {
      recoveryEntries: [
        { id: 'rec_1', title: 'Plan' },
        { id: 'rec_2', title: 'Gone', restorable: false, unavailableReason: 'unavailable' },
      ],
      publications: [{ id: 'pub_1', title: 'Booking app' }],
    });
    assert.deepEqual(ok(RESTORE, { tarvelId: 'tarvel_launch', entryId: 'rec_2' }).restoreTarvelRecoveryEntry, { entryId: 'rec_2', restored: false });
    assert.deepEqual(ok(RESTORE, { tarvelId: 'tarvel_launch', entryId: 'rec_1' }).restoreTarvelRecoveryEntry, { entryId: 'rec_1', restored: true });
    assert.equal(refusal(RESTORE, { tarvelId: 'tarvel_launch', entryId: 'rec_1' }), 'This item is no longer available to restore.');
    ok(REVOKE, { tarvelId: 'tarvel_launch', publicationId: 'pub_1' });
    assert.equal(refusal(REVOKE, { tarvelId: 'tarvel_launch', publicationId: 'pub_1' }), 'This release is not published.');
    const settings = ok(SETTINGS, { name: 'launch' }).tarvelSettings;
    assert.deepEqual([settings.recoveryEntries.map((e: { id: string }) => e.id), settings.publications], [['rec_2'], []]);
  });
});

describe('the share surface', () => {
  test('a link and an email invitation are pending until cancelled; a link is only in its own answer', () => {
    seed(LAUNCH);
    const link = ok(LINK, { tarvelId: 'tarvel_launch' }).copyTarvelShareLink;
    assert.match(link.url, /^http:\/\/localhost\/connect\/accept\?token=[0-9a-f]{32}$/);
    assert.equal(ok(LINK, { tarvelId: 'tarvel_launch', invitationId: link.invitationId }).copyTarvelShareLink.url, link.url);
    const invited = ok(INVITE, { input: { tarvelId: 'tarvel_launch', email: ' admin@other.test ', note: '' } }).inviteTarvelShareWorkspace;
    assert.deepEqual(invited, { id: invited.id, kind: 'email', email: 'admin@other.test' });
    assert.deepEqual(ok(SHARE, { tarvelId: 'tarvel_launch' }).tarvelShareSurface.pendingInvitations.map((i: { kind: string }) => i.kind), ['link', 'email']);
    ok(RESEND, { tarvelId: 'tarvel_launch', invitationId: invited.id });
    assert.equal(refusal(RESEND, { tarvelId: 'tarvel_launch', invitationId: link.invitationId }), 'Only email invitations can be sent again.');
    ok(CANCEL, { tarvelId: 'tarvel_launch', invitationId: link.invitationId });
    assert.equal(refusal(LINK, { tarvelId: 'tarvel_launch', invitationId: link.invitationId }), 'This invitation is no longer pending.');
    assert.deepEqual(ok(SHARE, { tarvelId: 'tarvel_launch' }).tarvelShareSurface.pendingInvitations.map((i: { id: string }) => i.id), [invited.id]);
  });

  for (const [what, share, variables, message] of [
    ['sharing while it is turned off', { crossWorkspaceSharingEnabled: false }, {}, 'Cross-workspace sharing is turned off'],
    ['Slack sources without the acknowledgement', { hasSlackSources: true }, {}, 'Sharing Slack sources needs an acknowledgement first.'],
    ['a viewer who may not share', { viewerCanShare: false }, {}, 'You cannot share this Tarvel.'],
  ] as const) {
    test('refuses ' + what, () => {
      seed(LAUNCH, { share });
      assert.equal(refusal(LINK, { tarvelId: 'tarvel_launch', ...variables }), message);
      assert.equal(refusal(INVITE, { input: { tarvelId: 'tarvel_launch', email: 'a@b.test', ...variables } }), message);
    });
  }

  test('acknowledged Slack sources share, and a bad address is refused', () => {
    seed(LAUNCH, { share: { hasSlackSources: true } });
    assert.ok(ok(LINK, { tarvelId: 'tarvel_launch', acknowledgeSlackSharing: true }).copyTarvelShareLink.url);
    assert.equal(refusal(INVITE, { input: { tarvelId: 'tarvel_launch', email: 'not-an-address', acknowledgeSlackSharing: true } }), 'Enter a valid email address.');
  });

  test('the host removes a joined workspace and decides whether guests invite; a guest leaves', () => {
    seed(LAUNCH, { share: { grants: [{ id: 'grant_1', workspace: { accountId: 'acct_2', workspace: 'other' } }] } });
    ok(REVOKE_GRANT, { tarvelId: 'tarvel_launch', grantId: 'grant_1' });
    assert.equal(refusal(REVOKE_GRANT, { tarvelId: 'tarvel_launch', grantId: 'grant_1' }), 'That workspace has no access to remove.');
    assert.deepEqual(ok(GUEST_INVITES, { tarvelId: 'tarvel_launch', guestsMayInvite: true }).updateTarvelGuestInvites, { guestsMayInvite: true });
    // Its answer is the surface as it now stands: the removed workspace is gone from it too.
    assert.deepEqual(ok(GUEST_INVITES.replace('{ guestsMayInvite }', '{ guestsMayInvite grants { id } }'), { tarvelId: 'tarvel_launch', guestsMayInvite: false }).updateTarvelGuestInvites, { guestsMayInvite: false, grants: [] });
    assert.equal(refusal(LEAVE, { tarvelId: 'tarvel_launch' }), 'Failed to leave tarvel');
    seed({ id: 'tarvel_guest', name: 'guest', side: 'guest' });
    assert.equal(ok(LEAVE, { tarvelId: 'tarvel_guest' }).leaveTarvelAsWorkspace, true);
    assert.equal(refusal(GUEST_INVITES, { tarvelId: 'tarvel_guest', guestsMayInvite: true }), 'Only the host workspace decides who may invite.');
  });

  test('each change to invitations or grants is pushed to that tarvel only', () => {
    const pushed: [string, unknown][] = [];
    const store = new TarvelPageModel(() => undefined, () => 0);
    store.put({ ...LAUNCH });
    const model = new TarvelSettingsModel(store, (name, data, accept) => {
      if (accept({ tarvelId: 'tarvel_launch' })) pushed.push([name, data]);
      return 1;
    }, { now: () => Date.parse('2026-12-16T12:00:00Z') });
    model.control('POST tarvel-settings', { tarvelId: 'tarvel_launch', share: { grants: [{ id: 'g1', workspace: {} }] } });
    const call = (field: string, args: Record<string, unknown>) => (model.rootFor(Object.keys(FIELDS).find((k) => FIELDS[k] === field))![field] as (a: unknown) => unknown)(args);
    call('copyTarvelShareLink', { tarvelId: 'tarvel_launch' });
    call('revokeTarvelShareGrant', { tarvelId: 'tarvel_launch', grantId: 'g1' });
    assert.deepEqual(pushed, [
      ['tarvelShareSurfaceOperationsPendingInvitationsChangedSubscription', { tarvelSharePendingInvitationsChanged: { tarvelId: 'tarvel_launch', changedAt: '2026-12-16T12:00:00.000Z' } }],
      ['tarvelShareSurfaceOperationsGrantsChangedSubscription', { tarvelShareGrantsChanged: { tarvelId: 'tarvel_launch', changedAt: '2026-12-16T12:00:00.000Z' } }],
    ]);
  });
});

const FIELDS: Record<string, string> = {
  tarvelShareSurfaceOperationsCopyLinkMutation: 'copyTarvelShareLink',
  tarvelShareSurfaceOperationsRevokeGrantMutation: 'revokeTarvelShareGrant',
};

describe('the demo section', () => {
  test('seeds tarvels, people and settings, and names what it refuses', () => {
    assert.deepEqual(
      standin.tarvelSettings.seed({
        tarvels: [{ id: 'tarvel_demo', name: 'demo' }],
        users: [{ id: 'user_a', displayName: 'A' }],
        settings: [{ tarvelId: 'tarvel_demo', members: [{ userId: 'user_a', role: 'ADMIN' }] }],
      }),
      [],
    );
    assert.deepEqual(ok(SETTINGS, { name: 'demo' }).tarvelSettings.members, [{ role: 'ADMIN', user: { id: 'user_a', displayName: 'A' } }]);
    assert.deepEqual(standin.tarvelSettings.seed({ settings: [{ tarvelId: 'tarvel_nope' }], extra: [] }), [
      'tarvelSettings.extra: not part of the section (tarvels, users, settings)',
      'tarvelSettings.settings[0]: tarvelId must name a tarvel of the store',
    ]);
  });
});
