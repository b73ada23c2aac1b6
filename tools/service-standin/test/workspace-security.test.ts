// The workspace's security pages as the stand-in answers them: the sign-in
// policy saved only at the version read, its impact preview, provisioning,
// adapter secrets with their one-write sessions (and the tarvel's own
// secrets handed on), the newest audit events, public links and shared
// tarvels, and refused seeds.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const POLICY = 'query accountPortalSecurityDesktopQuery($accountId: ID!) { accountSecurityPolicy(accountId: $accountId) { allowedMethods version googleWorkspace { connectionId jitEnabled } } }';
const PREVIEW =
  'query accountPortalSecurityPreviewDesktopQuery($accountId: ID!, $allowedMethods: [String!]!) { accountSecurityPolicyPreview(accountId: $accountId, allowedMethods: $allowedMethods) { allowedMethods usersWithoutAllowedMethod adminsWithoutAllowedMethod adminsWhoCanSignIn } }';
const UPDATE =
  'mutation accountPortalSecurityUpdateDesktopMutation($accountId: ID!, $allowedMethods: [String!]!, $expectedVersion: Int!) { updateAccountSecurityPolicy(accountId: $accountId, allowedMethods: $allowedMethods, expectedVersion: $expectedVersion) { allowedMethods version } }';
const JIT =
  'mutation accountPortalSecuritySetGoogleJitDesktopMutation($accountId: ID!, $connectionId: ID!, $enabled: Boolean!) { setGoogleWorkspaceJit(accountId: $accountId, connectionId: $connectionId, enabled: $enabled) { jitEnabled } }';
const SECRETS = 'query accountSecuritySettingsSecretsQuery($accountId: ID!) { accountSecretSlots(accountId: $accountId) { slotName healthStatus setBy revocationReason } }';
const REVISIONS =
  'query accountSecuritySettingsAdapterRevisionQuery($adapterIds: [ID!]!) { adapterDraftRevisions(adapterIds: $adapterIds) { adapterId draftRevision secretSlots { slotName destinations { target methods } } } }';
const SESSION =
  'mutation adapterArtifactCreateVaultSessionMutation($adapterId: ID!, $slotName: String!, $expectedDraftRevision: Int) { createAdapterVaultSession(adapterId: $adapterId, slotName: $slotName, expectedDraftRevision: $expectedDraftRevision) { url credential expiresAt } }';
const REVOKE =
  'mutation adapterArtifactRevokeSecretMutation($adapterId: ID!, $slotName: String!, $reason: String!) { revokeAdapterSecret(adapterId: $adapterId, slotName: $slotName, reason: $reason) { slotName state } }';
const AUDIT = 'query accountSecuritySettingsAuditEventsQuery($accountId: ID!) { accountAuditEvents(accountId: $accountId, first: 100) { totalCount events { id createdAt } } }';
const PUBLICATIONS = 'query accountSecuritySettingsPublicationsQuery($accountId: ID!) { accountPublications(accountId: $accountId) { id } }';
const REVOKE_PUBLICATION = 'mutation publicationControlsRevokeMutation($input: RevokePublicationInput!) { revokePublication(input: $input) }';
const SHARED =
  'query accountPortalExternalConnectionsDesktopQuery($accountId: ID!) { accountExternalConnections(accountId: $accountId) { settings { auditLogRetentionDays } tarvels { tarvelId partners { accountId } } } }';
const RETENTION =
  'mutation accountPortalExternalConnectionsDesktopSetRetentionMutation($accountId: ID!, $days: Int) { setAuditLogRetention(accountId: $accountId, days: $days) { auditLogRetentionDays } }';
const REVOKE_GRANT =
  'mutation accountPortalExternalConnectionsDesktopRevokeGrantMutation($tarvelId: ID!, $partnerAccountId: ID!) { revokeSharedTarvelGrant(tarvelId: $tarvelId, partnerAccountId: $partnerAccountId) }';
const LEAVE =
  'mutation accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation($accountId: ID!, $tarvelId: ID!) { leaveSharedTarvelAsWorkspace(accountId: $accountId, tarvelId: $tarvelId) }';

const ACCOUNT = 'acct_acme';
const DESTINATION = { target: 'api.billing.test', origin: 'https://api.billing.test', methods: ['POST'], pathPrefixes: ['/v1'], operationNames: [] };

async function seed(account: Record<string, unknown>, extra: Record<string, unknown> = {}) {
  const answer = await control('POST', 'workspace-security/seed', { accounts: [{ accountId: ACCOUNT, ...account }], ...extra });
  assert.ok(answer.ok, answer.error);
}

test('the policy is previewed against its members and saved only at the version read', async () => {
  await seed({
    policy: { allowedMethods: ['basic', 'enterprise_oidc'], configuredMethods: ['basic', 'google'], version: 4 },
    members: [
      { id: 'user_ana', isAdmin: true, methods: ['basic'] },
      { id: 'user_bo', isAdmin: true, methods: ['google'] },
      { id: 'user_cy', methods: ['slack'] },
    ],
  });
  assert.deepEqual((await run(PREVIEW, { accountId: ACCOUNT, allowedMethods: ['google', 'enterprise_oidc'] })).data?.accountSecurityPolicyPreview, {
    allowedMethods: ['google', 'enterprise_oidc'],
    usersWithoutAllowedMethod: ['user_cy'],
    adminsWithoutAllowedMethod: ['user_ana'],
    adminsWhoCanSignIn: ['user_bo'],
  });
  const stale = await run(UPDATE, { accountId: ACCOUNT, allowedMethods: ['basic', 'google'], expectedVersion: 3 });
  assert.equal(stale.errors?.[0]?.extensions && (stale.errors[0].extensions as { code?: string }).code, 'CONFLICT');
  const saved = await run(UPDATE, { accountId: ACCOUNT, allowedMethods: ['basic', 'google', 'enterprise_oidc'], expectedVersion: 4 });
  assert.deepEqual(saved.data?.updateAccountSecurityPolicy, { allowedMethods: ['basic', 'google', 'enterprise_oidc'], version: 5 });
  assert.match((await run(UPDATE, { accountId: ACCOUNT, allowedMethods: [], expectedVersion: 5 })).errors?.[0]?.message ?? '', /at least one/);
  const state = await control<{ saves: unknown[]; previews: string[][] }>('GET', 'workspace-security/state');
  assert.equal(state.value?.saves.length, 3);
  assert.deepEqual(state.value?.previews, [['google', 'enterprise_oidc']]);
});

test('provisioning changes only on an active directory', async () => {
  await seed({ googleWorkspace: { connectionId: 'gw_1', setupStatus: 'active', directoryHealth: 'healthy', jitEnabled: false } });
  assert.equal((await run(JIT, { accountId: ACCOUNT, connectionId: 'gw_1', enabled: true })).data?.setGoogleWorkspaceJit.jitEnabled, true);
  assert.equal((await run(POLICY, { accountId: ACCOUNT })).data?.accountSecurityPolicy.googleWorkspace.jitEnabled, true);
  await seed({ googleWorkspace: { connectionId: 'gw_1', setupStatus: 'review_pending', directoryHealth: 'healthy' } });
  assert.match((await run(JIT, { accountId: ACCOUNT, connectionId: 'gw_1', enabled: false })).errors?.[0]?.message ?? '', /only while the directory is active/);
});

test('a secret is written once through its session, checked against the draft revision, and revoked with its reason', async () => {
  await seed(
    {
      secrets: [
        { adapterId: 'adp_bill', tarvelId: 'tarvel_ops', slotName: 'api_key', destinations: [DESTINATION], currentDestinations: [{ ...DESTINATION, methods: ['POST', 'DELETE'] }], draftRevision: 7 },
      ],
    },
    { viewerName: 'Ana Lopez' },
  );
  assert.deepEqual((await run(REVISIONS, { adapterIds: ['adp_bill', 'adp_gone'] })).data?.adapterDraftRevisions, [
    { adapterId: 'adp_bill', draftRevision: 7, secretSlots: [{ slotName: 'api_key', destinations: [{ target: 'api.billing.test', methods: ['POST', 'DELETE'] }] }] },
  ]);
  assert.match((await run(SESSION, { adapterId: 'adp_bill', slotName: 'api_key', expectedDraftRevision: 6 })).errors?.[0]?.message ?? '', /could not be saved/);
  const session = (await run(SESSION, { adapterId: 'adp_bill', slotName: 'api_key', expectedDraftRevision: 7 })).data?.createAdapterVaultSession;
  const write = (credential: string) =>
    fetch(session.url, { method: 'POST', headers: { Authorization: 'Bearer ' + credential, 'Content-Type': 'application/json' }, body: JSON.stringify({ value: 'sk_live_1' }) });
  assert.equal((await write('wrong')).status, 401);
  assert.equal((await write(session.credential)).status, 204);
  assert.equal((await write(session.credential)).status, 401);
  assert.deepEqual((await run(SECRETS, { accountId: ACCOUNT })).data?.accountSecretSlots, [{ slotName: 'api_key', healthStatus: 'unknown', setBy: 'Ana Lopez', revocationReason: null }]);
  assert.deepEqual((await run(REVOKE, { adapterId: 'adp_bill', slotName: 'api_key', reason: 'revoked_by_workspace_admin' })).data?.revokeAdapterSecret, { slotName: 'api_key', state: 'revoked' });
  const state = await control<{ writes: unknown[]; revocations: unknown[] }>('GET', 'workspace-security/state');
  assert.deepEqual(state.value?.writes, [{ adapterId: 'adp_bill', slotName: 'api_key', valueLength: 9 }]);
  assert.deepEqual(state.value?.revocations, [{ adapterId: 'adp_bill', slotName: 'api_key', reason: 'revoked_by_workspace_admin' }]);
});

test("a slot it does not hold goes to the tarvel's own secrets", async () => {
  assert.match((await run(SESSION, { adapterId: 'adp_elsewhere', slotName: 'token' })).errors?.[0]?.message ?? '', /could not be found/);
});

test('the audit log answers the newest 100 with the whole count', async () => {
  await seed({ auditEvents: [{ id: 'audit_newest', createdAt: '2026-12-10T10:00:00Z' }], generatedAuditEvents: 249 });
  const page = (await run(AUDIT, { accountId: ACCOUNT })).data?.accountAuditEvents;
  assert.equal(page.totalCount, 250);
  assert.equal(page.events.length, 100);
  assert.equal(page.events[0].id, 'audit_newest');
  const times = page.events.map((e: { createdAt: string }) => Date.parse(e.createdAt));
  assert.deepEqual(times, [...times].sort((a: number, b: number) => b - a));
});

test('public links, shared tarvels and the retention change as asked', async () => {
  await seed({
    publications: [{ id: 'pub_1', subjectType: 'app', subjectId: 'app_1', title: 'Rates', tarvelId: 'tarvel_ops', tarvelName: 'Ops' }],
    sharedTarvels: [
      { tarvelId: 'tarvel_out', tarvelName: 'Deals', direction: 'sharing_out', partners: [{ accountId: 'acct_p', workspace: 'partner' }] },
      { tarvelId: 'tarvel_in', tarvelName: 'Joint', direction: 'shared_with_us', partners: [{ accountId: 'acct_h', workspace: 'host' }] },
    ],
  });
  assert.equal((await run(REVOKE_PUBLICATION, { input: { publicationId: 'pub_1', reason: 'turned_off_by_workspace_admin' } })).data?.revokePublication, true);
  assert.equal((await run(REVOKE_PUBLICATION, { input: { publicationId: 'pub_1', reason: 'turned_off_by_workspace_admin' } })).data?.revokePublication, false);
  assert.deepEqual((await run(PUBLICATIONS, { accountId: ACCOUNT })).data?.accountPublications, []);
  assert.equal((await run(REVOKE_GRANT, { tarvelId: 'tarvel_out', partnerAccountId: 'acct_p' })).data?.revokeSharedTarvelGrant, true);
  assert.equal((await run(LEAVE, { accountId: ACCOUNT, tarvelId: 'tarvel_in' })).data?.leaveSharedTarvelAsWorkspace, true);
  assert.equal((await run(RETENTION, { accountId: ACCOUNT, days: 30 })).data?.setAuditLogRetention.auditLogRetentionDays, 30);
  assert.match((await run(RETENTION, { accountId: ACCOUNT, days: 0 })).errors?.[0]?.message ?? '', /number of days/);
  assert.deepEqual((await run(SHARED, { accountId: ACCOUNT })).data?.accountExternalConnections, { settings: { auditLogRetentionDays: 30 }, tarvels: [{ tarvelId: 'tarvel_out', partners: [] }] });
});

test('refuses a seed without an account id or with a secret missing its slot', async () => {
  for (const accounts of [[{ policy: {} }], [{ accountId: ACCOUNT, secrets: [{ adapterId: 'adp_1' }] }], [{ accountId: ACCOUNT, generatedAuditEvents: -1 }]]) {
    const answer = await control('POST', 'workspace-security/seed', { accounts });
    assert.equal(answer.ok, false);
  }
});

