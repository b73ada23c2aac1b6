// The workspace's content: custom reactions made from an uploaded image,
// the creation policy, Tarvel email for the whole workspace, and Data
// adapters handed to a new owner or turned off, with scripted failures.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, url, graphql: run } = useStandin();

const TYPE = 'id name aliases fileId imageUrl';
const LIST = `query reactionsSettingsWindowQuery($accountId: ID!) { workspaceReactionSettings(accountId: $accountId) { reactionTypeCreationPolicy reactionTypes { ${TYPE} } } }`;
const POLICY = 'mutation reactionsSettingsWindowUpdateAccountMutation($input: UpdateReactionTypeCreationPolicyInput!) { updateReactionTypeCreationPolicy(input: $input) { reactionTypeCreationPolicy } }';
const SESSION = 'mutation reactionsSettingsWindowUploadSessionMutation($input: CreateFileUploadSessionInput!) { createFileUploadSession(input: $input) { fileId uploadUrl uploadHeaders alreadyReady } }';
const CONFIRM = 'mutation reactionsSettingsWindowConfirmUploadMutation($fileId: ID!) { confirmFileUpload(fileId: $fileId) { fileId status } }';
const CREATE = `mutation reactionsSettingsWindowCreateMutation($input: CreateReactionTypeInput!) { createReactionType(input: $input) { ${TYPE} } }`;
const UPDATE = `mutation reactionsSettingsWindowUpdateMutation($input: UpdateReactionTypeInput!) { updateReactionType(input: $input) { ${TYPE} } }`;
const DELETE = 'mutation reactionsSettingsWindowDeleteMutation($reactionTypeId: ID!) { deleteReactionType(reactionTypeId: $reactionTypeId) }';
const EMAIL = 'query workspaceConnectionSettingsEmailQuery($accountId: ID!) { workspaceTarvelEmail(accountId: $accountId) { enabled addresses { address paused tarvelName } } }';
const SET_EMAIL = 'mutation workspaceConnectionSettingsSetTarvelEmailMutation($accountId: ID!, $enabled: Boolean!) { setWorkspaceTarvelEmail(accountId: $accountId, enabled: $enabled) { enabled } }';
const ADAPTERS = 'query workspaceConnectionSettingsAdaptersQuery($accountId: ID!) { workspaceDataAdapters(accountId: $accountId) { id ownerUserId ownerName disabledAt disabledReason } }';
const MEMBERS = 'query workspaceConnectionSettingsTarvelMembersQuery($tarvelId: ID!) { workspaceDataAdapterMembers(tarvelId: $tarvelId) { id displayName } }';
const REASSIGN = 'mutation workspaceConnectionSettingsReassignAdapterOwnerMutation($adapterId: ID!, $ownerUserId: ID!) { reassignDataAdapterOwner(adapterId: $adapterId, ownerUserId: $ownerUserId) { id ownerUserId ownerName disabledAt disabledReason } }';
const DISABLE = 'mutation workspaceConnectionSettingsSetAdapterDisabledMutation($adapterId: ID!, $disabled: Boolean!) { setDataAdapterDisabled(adapterId: $adapterId, disabled: $disabled) { id disabledAt disabledReason } }';

async function seed() {
  const answer = await control('POST', 'workspace-content/seed', {
    accounts: [{
      accountId: 'acct_acme',
      reactionTypes: [{ id: 'rt_wave', name: 'wave', aliases: ['hi'] }],
      emailAddresses: [{ address: 'ops@acme.test', tarvelId: 'tarvel_ops', tarvelName: 'Ops' }],
      adapters: [
        { id: 'adp_crm', title: 'CRM', tarvelId: 'tarvel_ops', tarvelName: 'Ops', ownerUserId: null },
        { id: 'adp_billing', title: 'Billing', tarvelId: 'tarvel_ops', tarvelName: 'Ops', ownerUserId: 'user_ana', ownerName: 'Ana' },
      ],
      tarvelMembers: { tarvel_ops: [{ id: 'user_ana', displayName: 'Ana' }, { id: 'user_bo', displayName: 'Bo' }] },
    }],
  });
  assert.ok(answer.ok, answer.error);
}

async function uploaded(size = 64, contentType = 'image/png'): Promise<string> {
  const { data, errors } = await run(SESSION, { input: { filename: 'parrot.png', contentType, sizeBytes: size, purpose: 'custom_emoji' } });
  assert.equal(errors, undefined);
  const session = data!.createFileUploadSession;
  assert.ok(session.uploadUrl.startsWith('http://localhost:'));
  const put = await fetch(url(new URL(session.uploadUrl).pathname), { method: 'PUT', body: Buffer.alloc(size, 1) });
  assert.equal(put.status, 200);
  return session.fileId;
}

test('a reaction is made from a confirmed image, served back, renamed, and deleted', async () => {
  await seed();
  const fileId = await uploaded();
  const early = await run(CREATE, { input: { accountId: 'acct_acme', name: 'party_parrot', aliases: [], fileId } });
  assert.equal(early.errors?.[0]?.message, 'The reaction image was not uploaded');
  assert.deepEqual((await run(CONFIRM, { fileId })).data!.confirmFileUpload, { fileId, status: 'ready' });
  const made = (await run(CREATE, { input: { accountId: 'acct_acme', name: 'party_parrot', aliases: ['parrot'], fileId } })).data!.createReactionType;
  assert.equal(made.name, 'party_parrot');
  assert.ok(made.imageUrl.endsWith('/api/images/' + fileId + '/reaction-md'));
  const image = await fetch(url(new URL(made.imageUrl).pathname));
  assert.equal(image.status, 200);
  assert.equal(image.headers.get('content-type'), 'image/png');

  const renamed = (await run(UPDATE, { input: { reactionTypeId: made.id, name: 'parrot', aliases: ['bird'] } })).data!.updateReactionType;
  assert.deepEqual([renamed.name, renamed.aliases, renamed.fileId], ['parrot', ['bird'], fileId]);
  assert.equal((await run(DELETE, { reactionTypeId: 'rt_wave' })).data!.deleteReactionType, true);
  assert.equal((await run(DELETE, { reactionTypeId: 'rt_wave' })).data!.deleteReactionType, false);
  assert.deepEqual((await run(LIST, { accountId: 'acct_acme' })).data!.workspaceReactionSettings.reactionTypes.map((t: { name: string }) => t.name), ['parrot']);
});

test('refuses what the service refuses', async () => {
  await seed();
  const fileId = await uploaded();
  await run(CONFIRM, { fileId });
  const cases: [string, string, Record<string, unknown>, string][] = [
    ['an unnormalised name', CREATE, { input: { accountId: 'acct_acme', name: ':Party:', aliases: [], fileId } }, 'Use 1-64 lowercase letters, numbers, underscores, plus, or hyphen.'],
    ['a name in use', CREATE, { input: { accountId: 'acct_acme', name: 'wave', aliases: [], fileId } }, 'A reaction named :wave: already exists.'],
    ['a large image', SESSION, { input: { filename: 'a.png', contentType: 'image/png', sizeBytes: 600 * 1024, purpose: 'custom_emoji' } }, 'Reaction images must be 512KB or smaller.'],
    ['another purpose', SESSION, { input: { filename: 'a.png', contentType: 'image/png', sizeBytes: 10, purpose: 'avatar' } }, 'Reaction images are uploaded as custom_emoji'],
    ['an unknown policy', POLICY, { input: { accountId: 'acct_acme', reactionTypeCreationPolicy: 'anyone' } }, 'Unknown reaction creation policy'],
    ['an owner from elsewhere', REASSIGN, { adapterId: 'adp_crm', ownerUserId: 'user_zed' }, 'The new owner must be a member of Ops.'],
  ];
  for (const [what, query, variables, message] of cases) assert.equal((await run(query, variables)).errors?.[0]?.message, message, what);
});

test('the creation policy and Tarvel email switch, and a scripted failure refuses once', async () => {
  await seed();
  assert.equal((await run(POLICY, { input: { accountId: 'acct_acme', reactionTypeCreationPolicy: 'all_members' } })).data!.updateReactionTypeCreationPolicy.reactionTypeCreationPolicy, 'all_members');
  assert.deepEqual((await run(EMAIL, { accountId: 'acct_acme' })).data!.workspaceTarvelEmail, { enabled: true, addresses: [{ address: 'ops@acme.test', paused: false, tarvelName: 'Ops' }] });
  assert.ok((await control('POST', 'workspace-content/fail', { operationName: 'workspaceConnectionSettingsSetTarvelEmailMutation', message: 'Mail is busy' })).ok);
  assert.equal((await run(SET_EMAIL, { accountId: 'acct_acme', enabled: false })).errors?.[0]?.message, 'Mail is busy');
  assert.equal((await run(SET_EMAIL, { accountId: 'acct_acme', enabled: false })).data!.setWorkspaceTarvelEmail.enabled, false);
  const state = await control<{ writes: { operationName: string }[] }>('GET', 'workspace-content/state');
  assert.deepEqual(state.ok && state.value!.writes.map((w) => w.operationName), ['reactionsSettingsWindowUpdateAccountMutation', 'workspaceConnectionSettingsSetTarvelEmailMutation', 'workspaceConnectionSettingsSetTarvelEmailMutation']);
});

test('an ownerless adapter handed on stays off until enabled', async () => {
  await seed();
  assert.deepEqual((await run(MEMBERS, { tarvelId: 'tarvel_ops' })).data!.workspaceDataAdapterMembers.map((m: { id: string }) => m.id), ['user_ana', 'user_bo']);
  const handed = (await run(REASSIGN, { adapterId: 'adp_crm', ownerUserId: 'user_bo' })).data!.reassignDataAdapterOwner;
  assert.deepEqual([handed.ownerUserId, handed.ownerName, handed.disabledReason], ['user_bo', 'Bo', 'owner_reassigned']);
  const enabled = (await run(DISABLE, { adapterId: 'adp_crm', disabled: false })).data!.setDataAdapterDisabled;
  assert.equal(enabled.disabledAt, null);
  const off = (await run(DISABLE, { adapterId: 'adp_billing', disabled: true })).data!.setDataAdapterDisabled;
  assert.equal(off.disabledReason, 'disabled_by_workspace_admin');
  assert.equal((await run(ADAPTERS, { accountId: 'acct_acme' })).data!.workspaceDataAdapters.length, 2);
});
