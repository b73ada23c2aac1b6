// The settings window's page list data: defaults for an account nobody
// seeded, seeds merged per account, refused seeds, and a reset.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const DATA =
  'query settingsWindowDataQuery($accountId: ID!) { accountSettingsAttention(accountId: $accountId) { pendingJoinRequests email tarvelEmailEnabled } ' +
  'account(id: $accountId) { id logoUrl slackConnections { id } connections { id providerType status backfillSettings { configuredAt } } usersConnection(first: 1) { totalCount } } }';

const { control, graphql: run } = useStandin();

const QUIET = {
  accountSettingsAttention: { pendingJoinRequests: 0, email: 0, tarvelEmailEnabled: true },
  account: { id: 'acct_acme', logoUrl: null, slackConnections: [], connections: [], usersConnection: { totalCount: 1 } },
};

test('an account nobody seeded needs nothing and has one member', async () => {
  assert.deepEqual((await run(DATA, { accountId: 'acct_acme' })).data, QUIET);
});

test('seeds merge per account until a reset', async () => {
  await control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_acme', attention: { pendingJoinRequests: 3 }, totalMembers: 4 }] });
  await control('POST', 'settings-window/seed', {
    accounts: [
      {
        accountId: 'acct_acme',
        attention: { tarvelEmailEnabled: false },
        logoUrl: 'https://cdn.example.test/logo.png',
        slackConnectionIds: ['slk_1'],
        connections: [{ id: 'acon_s', providerType: 'slack', status: 'active', configuredAt: '2026-11-02T10:00:00Z' }],
      },
    ],
  });
  assert.deepEqual((await run(DATA, { accountId: 'acct_acme' })).data, {
    accountSettingsAttention: { pendingJoinRequests: 3, email: 0, tarvelEmailEnabled: false },
    account: {
      id: 'acct_acme',
      logoUrl: 'https://cdn.example.test/logo.png',
      slackConnections: [{ id: 'slk_1' }],
      connections: [{ id: 'acon_s', providerType: 'slack', status: 'active', backfillSettings: { configuredAt: '2026-11-02T10:00:00Z' } }],
      usersConnection: { totalCount: 4 },
    },
  });
  // Another account is untouched.
  assert.deepEqual((await run(DATA, { accountId: 'acct_other' })).data?.accountSettingsAttention, QUIET.accountSettingsAttention);
  await control('POST', 'reset', {});
  assert.deepEqual((await run(DATA, { accountId: 'acct_acme' })).data, QUIET);
});

test('refuses a seed without an account id', async () => {
  const answer = await control('POST', 'settings-window/seed', { accounts: [{ attention: { email: 1 } }] });
  assert.equal(answer.ok, false);
  assert.match(answer.error ?? '', /needs an accountId/);
});

test('the secrets count is the slots that need an admin, once the account holds slots', async () => {
  const COUNT = 'query settingsWindowDataQuery($accountId: ID!) { accountSettingsAttention(accountId: $accountId) { secretsNeedingYou } }';
  const count = async () => (await run(COUNT, { accountId: 'acct_acme' })).data?.accountSettingsAttention.secretsNeedingYou;
  await control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_acme', attention: { secretsNeedingYou: 1 } }] });
  assert.equal(await count(), 1);
  const slot = (slotName: string, healthStatus: string, tarvelArchived = false) => ({ adapterId: 'adp_bill', tarvelId: 'tarvel_ops', slotName, healthStatus, tarvelArchived, destinations: [] });
  const seeded = await control('POST', 'workspace-security/seed', {
    accounts: [{ accountId: 'acct_acme', secrets: [slot('a', 'unhealthy'), slot('b', 'unbound'), slot('c', 'revoked'), slot('d', 'healthy'), slot('e', 'unknown'), slot('f', 'unbound', true)] }],
  });
  assert.ok(seeded.ok, seeded.error);
  assert.equal(await count(), 3);
});
