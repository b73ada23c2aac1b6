// The member's own access: their record with times seeded relative to now,
// a password added or changed against the signed-in account's (and never
// kept in the call log), desktop devices made by signing in and ended by a
// revoke, AI connections revoked one by one or all at once, Slack and
// Google disconnected, a member's Google grant signed in again, scripted
// failures, and seeds that do not fit.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed } from '../src/seed.ts';
import { useStandin } from './standin.testkit.ts';

const { standin, control, graphql: run, url } = useStandin();

const PAGE =
  'query settingsPageQuery($userId: ID!) { user(id: $userId) { id passwordSignInMethod { provider email linkedAt } signInMethods { provider lastUsedAt } signInPolicy { basicAllowed } ' +
  'mcpSessions { id origin inactive lastUsedAt } desktopAuthSessions { id deviceName platform appVersion } slackTokenConnection { isConnected workspaces { slackTeamId connectedToTarvels } } ' +
  'aiToolConnections { enabled } account { id workspace slackConnections { id } } } }';
const GRANTS = 'query settingsGoogleProductGrantsQuery($accountId: ID!) { viewerGoogleProductGrants(accountId: $accountId) { id product state tarvelCount isOwn } }';
const ADD = 'mutation settingsAddPasswordMutation($input: AddPasswordInput!) { addPassword(input: $input) }';
const CHANGE = 'mutation settingsChangePasswordMutation($input: ChangePasswordInput!) { changePassword(input: $input) }';
const REVOKE_DEVICE = 'mutation settingsRevokeDesktopAuthSessionMutation($id: ID!) { revokeDesktopAuthSession(id: $id) }';
const REVOKE_OTHERS = 'mutation settingsRevokeOtherDesktopAuthSessionsMutation($currentSessionId: ID!) { revokeOtherDesktopAuthSessions(currentSessionId: $currentSessionId) }';
const REVOKE_ONE = 'mutation settingsRevokeMCPSessionMutation($id: ID!) { revokeMcpSession(id: $id) }';
const REVOKE_ALL = 'mutation settingsRevokeAllMCPSessionsMutation { revokeAllMcpSessions }';
const SLACK = 'mutation settingsDisconnectSlackTokenMutation { disconnectSlackToken }';
const GOOGLE = 'mutation settingsDisconnectGoogleProductMutation($grantId: ID!) { disconnectViewerGoogleProductGrant(grantId: $grantId) }';

const ACCOUNT = { email: 'ada@example.test', password: 'correct horse battery', workspace: 'acme', user: { id: 'user_ada' }, account: { id: 'acct_acme' } };
const SESSIONS = [
  { id: 'mcp_claude', clientName: 'Claude Code', clientToolKey: 'claude_code', lastUsedAt: 'now-3h' },
  { id: 'mcp_cli', origin: 'device_cli', transport: 'stdio' },
  { id: 'mcp_old', inactive: true },
];

const page = async () => (await run(PAGE, { userId: 'user_ada' })).data?.user;

// A desktop session made the way the application makes one: signing in
// with the password, then trading the sign-in token for a session.
function signInDevice(deviceName: string): string {
  const resolvers = standin.signIn.resolvers(undefined) as Record<string, (args: unknown) => { token: string }>;
  const { token } = resolvers.beginPasswordLogin({ input: { email: ACCOUNT.email, password: ACCOUNT.password } });
  const create = standin.signIn.resolvers(token) as Record<string, (args: unknown) => { session: { id: string } }>;
  return create.createDesktopAuthSession({ input: { deviceInstanceId: 'dev_' + deviceName, deviceName, platform: 'linux', appVersion: '2.19.0', refreshSecret: 'x' } }).session.id;
}

describe('settings access', () => {
  test('the record answers what was seeded, with times made absolute, and sensible defaults otherwise', async () => {
    await control('POST', 'accounts', ACCOUNT);
    const before = await page();
    assert.deepEqual(
      [before.passwordSignInMethod, before.signInPolicy, before.aiToolConnections, before.mcpSessions, before.desktopAuthSessions, before.slackTokenConnection.isConnected, before.account],
      [null, { basicAllowed: true }, { enabled: true }, [], [], false, { id: 'acct_acme', workspace: 'acme', slackConnections: [] }],
    );
    const seeded = await control('POST', 'settings-access/seed', {
      password: { email: ACCOUNT.email, linkedAt: 'now-2d' },
      signInMethods: [{ provider: 'google', lastUsedAt: 'now-90m' }],
      basicAllowed: false,
      mcpSessions: SESSIONS,
      slackToken: { isConnected: true, workspaces: [{ slackTeamId: 'T1', connectedToTarvels: false }] },
    });
    assert.deepEqual(seeded, { ok: true, value: null });
    const user = await page();
    const minutesAgo = (iso: string) => Math.round((Date.now() - Date.parse(iso)) / 60_000);
    assert.deepEqual([minutesAgo(user.passwordSignInMethod.linkedAt), minutesAgo(user.signInMethods[0].lastUsedAt), minutesAgo(user.mcpSessions[0].lastUsedAt)], [2880, 90, 180]);
    assert.deepEqual([user.signInPolicy.basicAllowed, user.mcpSessions.map((s: { origin: string }) => s.origin), user.slackTokenConnection.workspaces], [false, ['oauth', 'device_cli', 'oauth'], [{ slackTeamId: 'T1', connectedToTarvels: false }]]);
  });

  test('a password is added once, changed only with the current one, and becomes the sign-in password; the log never holds it', async () => {
    await control('POST', 'accounts', ACCOUNT);
    await page();
    const cases: [string, string, Record<string, unknown>, string | true][] = [
      ['change without a password', CHANGE, { currentPassword: ACCOUNT.password, newPassword: 'new secret 1' }, 'No password is set.'],
      ['a short one', ADD, { newPassword: 'seven77' }, 'Use at least 8 characters.'],
      ['the first', ADD, { newPassword: 'first secret' }, true],
      ['a second', ADD, { newPassword: 'second secret' }, 'A password is already set.'],
      ['with a wrong current one', CHANGE, { currentPassword: 'not it', newPassword: 'new secret 1' }, 'Current password is incorrect.'],
      ['with the current one', CHANGE, { currentPassword: 'first secret', newPassword: 'new secret 1' }, true],
    ];
    for (const [what, document, input, expected] of cases) {
      const answer = await run(document, { input });
      if (expected === true) assert.deepEqual(Object.values(answer.data ?? {}), [true], what);
      else assert.equal(answer.errors?.[0]?.message, expected, what);
    }
    assert.equal(standin.signIn.passwordOf('user_ada'), 'new secret 1');
    assert.equal((await page()).passwordSignInMethod.provider, 'basic');
    const state = JSON.stringify(await control('GET', 'settings-access/state'));
    for (const secret of ['seven77', 'first secret', 'new secret 1']) assert.ok(!state.includes(secret), secret);
  });

  test('desktop devices: signed-in sessions and seeded ones, one revoked, then the others but the current one', async () => {
    await control('POST', 'accounts', ACCOUNT);
    const here = signInDevice('Ada’s laptop');
    const there = signInDevice('Ada’s desktop');
    await control('POST', 'settings-access/seed', { desktopSessions: [{ id: 'ds_seeded', deviceName: 'Old Mac', platform: 'darwin' }] });
    const names = async () => (await page()).desktopAuthSessions.map((d: { deviceName: string }) => d.deviceName);
    assert.deepEqual(await names(), ['Ada’s laptop', 'Ada’s desktop', 'Old Mac']);
    assert.equal((await run(REVOKE_DEVICE, { id: 'ds_seeded' })).data?.revokeDesktopAuthSession, true);
    assert.equal((await run(REVOKE_DEVICE, { id: 'ds_seeded' })).errors?.[0]?.message, 'This desktop device is no longer signed in.');
    assert.equal((await run(REVOKE_OTHERS, { currentSessionId: here })).data?.revokeOtherDesktopAuthSessions, 1);
    assert.deepEqual(await names(), ['Ada’s laptop']);
    assert.equal(standin.signIn.listSessions().find((s) => s.id === there)?.revoked, true);
    assert.equal((await run(REVOKE_DEVICE, { id: here })).data?.revokeDesktopAuthSession, true);
    assert.deepEqual(await names(), []);
  });

  test('AI connections are revoked one by one or all at once; a scripted failure answers its message once', async () => {
    await control('POST', 'settings-access/seed', { mcpSessions: SESSIONS });
    assert.deepEqual(await control('POST', 'settings-access/fail', { operationName: 'settingsRevokeAllMCPSessionsMutation', message: 'The service is busy.' }), { ok: true, value: null });
    assert.equal((await run(REVOKE_ALL)).errors?.[0]?.message, 'The service is busy.');
    assert.equal((await run(REVOKE_ONE, { id: 'mcp_claude' })).data?.revokeMcpSession, true);
    assert.equal((await run(REVOKE_ONE, { id: 'mcp_claude' })).errors?.[0]?.message, 'This connection is already revoked.');
    assert.equal((await run(REVOKE_ALL)).data?.revokeAllMcpSessions, 1);
    const live = (await page()).mcpSessions.filter((s: { inactive: boolean }) => !s.inactive);
    assert.deepEqual(live, []);
    assert.equal((await control('POST', 'settings-access/fail', { operationName: 'nope' })).ok, false);
  });

  test('Slack and Google are disconnected; a grant disconnected twice is gone', async () => {
    await control('POST', 'settings-access/seed', {
      slackToken: { isConnected: true, slackName: 'ada' },
      googleGrants: [{ id: 'g_drive', product: 'google_drive', email: 'ada@gmail.test', tarvelCount: 2 }],
    });
    assert.equal((await run(SLACK)).data?.disconnectSlackToken, true);
    assert.equal((await page()).slackTokenConnection.isConnected, false);
    assert.equal((await run(GOOGLE, { grantId: 'g_drive' })).data?.disconnectViewerGoogleProductGrant, true);
    assert.equal((await run(GOOGLE, { grantId: 'g_drive' })).errors?.[0]?.message, 'This Google grant is no longer available.');
    assert.deepEqual((await run(GRANTS, { accountId: 'acct_acme' })).data?.viewerGoogleProductGrants, [{ id: 'g_drive', product: 'google_drive', state: 'disconnected', tarvelCount: 2, isOwn: true }]);
  });

  test('a member’s own grant is signed in again without a tarvel; an unknown connection is not found', async () => {
    await control('POST', 'settings-access/seed', { googleGrants: [{ id: 'g_cal', connectionId: 'gconn_1', product: 'google_calendar', state: 'needs_reauth' }] });
    const initiate = (reconnectConnectionId: string) =>
      fetch(url('/api/google-productivity/calendar/oauth/initiate'), {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ action: 'reconnect', capabilities: 'read', selection: 'exact', reconnectConnectionId, returnPath: '/acme/settings/integrations/google' }),
      });
    const known = await initiate('gconn_1');
    assert.equal(known.status, 200);
    assert.match(((await known.json()) as { authorizationUrl: string }).authorizationUrl, /^https:\/\/accounts\.google\.com\//);
    assert.equal((await initiate('gconn_other')).status, 404);
  });

  test('seeds that do not fit are refused where they are written', async () => {
    const checker = new FixtureChecker(standin.schema);
    const cases: [unknown, RegExp][] = [
      [{ mcpSessions: [{ clientName: 'x' }] }, /mcpSessions\[0\] needs an id/],
      [{ googleGrants: [{ id: 'g' }] }, /googleGrants\[0\] needs an id and a product/],
      [{ desktopSessions: [{ id: 'd', lastActiveAt: 'yesterday' }] }, /settingsAccess\.desktopSessions\[0\]/],
      [{ mcpSessions: 'none' }, /mcpSessions: expected a list/],
    ];
    for (const [section, problem] of cases) {
      const problems = checkSeed(checker, { accounts: [], fixtures: [], settingsAccess: section });
      assert.ok(problems.some((p) => problem.test(p)), JSON.stringify(problems));
    }
    assert.equal((await control('POST', 'settings-access/seed', { mcpSessions: [{}] })).ok, false);
  });
});
