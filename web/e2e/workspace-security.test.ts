// The workspace's sign-in, secrets, shared externally and audit log pages in
// chromium against the stand-in, on a test page of their own
// (e2e/workspace-security-page): a policy change previewed and saved with the
// methods the page does not show kept, the impact warning and the last method,
// a secret refused when its destinations moved, the newest 100 audit events,
// and a public link turned off and a shared tarvel read again on its signal.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('workspace-security-page');
const shells: FakeShell[] = [];
const ACCOUNT = 'acct_acme';

interface Logged {
  operationName?: string;
  variables?: Record<string, unknown>;
}
const requests = async (operationName: string) => (await shared.standin.control<Logged[]>('GET', 'requests')).filter((r) => r.operationName === operationName);

async function seed(account: Record<string, unknown>) {
  await shared.standin.control('POST', 'workspace-security/seed', { accounts: [{ accountId: ACCOUNT, ...account }] });
}

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(page: string): Promise<Page> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const tab = await shell.open('main', '/acme/settings/workspace/' + page + '?api=' + encodeURIComponent(shared.standin.graphqlUrl) + '&ws=' + encodeURIComponent(shared.standin.streamUrl) + '&account=' + ACCOUNT);
  tab.on('pageerror', (error) => console.log('page error', error.message));
  await tab.waitForFunction(() => document.title === 'ready');
  return tab;
}

describe('Sign-in & SSO', () => {
  it('turning Google on previews and saves basic, google and enterprise SSO at the saved version', async () => {
    await seed({
      policy: { allowedMethods: ['basic', 'enterprise_oidc'], configuredMethods: ['basic', 'google'], version: 3 },
      members: [{ id: 'user_ana', isAdmin: true, methods: ['basic'] }],
    });
    const page = await open('sign-in');
    await page.getByRole('switch', { name: 'Google' }).click();
    await page.getByText('Everyone keeps at least one allowed sign-in method.').waitFor();
    expect((await requests('accountPortalSecurityPreviewDesktopQuery')).map((r) => r.variables?.allowedMethods)).toEqual([['basic', 'google', 'enterprise_oidc']]);
    // Enterprise SSO is shown as the saved policy has it and is never switched here.
    expect(await page.getByRole('switch', { name: 'Enterprise SSO' }).getAttribute('aria-checked')).toBe('true');
    await page.getByRole('button', { name: 'Save sign-in methods' }).click();
    await page.getByText('Saved. New sign-ins follow these methods.').waitFor();
    const saves = await requests('accountPortalSecurityUpdateDesktopMutation');
    expect(saves.map((r) => r.variables)).toEqual([{ accountId: ACCOUNT, allowedMethods: ['basic', 'google', 'enterprise_oidc'], expectedVersion: 3 }]);
    // The saved policy comes back and the draft follows it.
    await expect.poll(() => page.getByRole('switch', { name: 'Google' }).getAttribute('aria-checked')).toBe('true');
    expect(await page.getByRole('button', { name: /Save/ }).count()).toBe(0);
  });

  it('a preview listing an admin without a method offers "Save despite impact"; the last shown method stays on', async () => {
    await seed({
      policy: { allowedMethods: ['basic', 'google'], configuredMethods: ['basic', 'google'], version: 1 },
      members: [
        { id: 'user_ana', isAdmin: true, methods: ['basic'] },
        { id: 'user_bo', isAdmin: true, methods: ['google'] },
      ],
    });
    const page = await open('sign-in');
    await page.getByRole('switch', { name: 'Password' }).click();
    await page.getByRole('button', { name: 'Save despite impact' }).waitFor();
    await page.getByText('This change can lock people out. You can still save it after reviewing every affected id below.').waitFor();
    expect(await page.getByLabel('Impact').textContent()).toContain('1: user_ana');
    await page.getByRole('switch', { name: 'Google' }).click();
    await page.getByText('Select at least one sign-in method.').waitFor();
    expect(await page.getByRole('switch', { name: 'Google' }).getAttribute('aria-checked')).toBe('true');
    expect(await requests('accountPortalSecurityUpdateDesktopMutation')).toEqual([]);
  });

  it.each([
    ['an answer for other methods', { data: { accountSecurityPolicyPreview: { allowedMethods: ['google'], usersWithoutAllowedMethod: [], adminsWithoutAllowedMethod: [], adminsWhoCanSignIn: [] } } }, 'The authentication policy preview did not match this selection.'],
    ['a refusal', { errors: [{ message: 'Previews are paused.' }] }, 'Previews are paused.'],
  ])('a preview with %s cannot be saved', async (_, fixture, text) => {
    await seed({ policy: { allowedMethods: ['basic'], configuredMethods: ['basic', 'google'], version: 1 } });
    await shared.standin.control('POST', 'fixtures', { operationName: 'accountPortalSecurityPreviewDesktopQuery', ...fixture });
    const page = await open('sign-in');
    await page.getByRole('switch', { name: 'Google' }).click();
    await page.getByText(text).waitFor();
    expect(await page.getByRole('button', { name: 'Save sign-in methods' }).isDisabled()).toBe(true);
  });

  it('keeps Slack off until a Slack workspace is connected, and connects one through the browser', async () => {
    await seed({ policy: { allowedMethods: ['basic'], configuredMethods: ['basic'], version: 2 } });
    const page = await open('sign-in');
    await page.getByText('Connect a Slack workspace first so members can sign in with it.').waitFor();
    expect(await page.getByRole('switch', { name: 'Slack' }).isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Connect Slack' }).click();
    const shell = shells[shells.length - 1]!;
    await expect.poll(() => shell.openedUrls.length).toBe(1);
    const opened = new URL(shell.openedUrls[0]!);
    expect([opened.pathname, opened.searchParams.get('source'), opened.searchParams.get('returnUrl')]).toEqual(['/auth/slack/connect', 'desktop', '/acme/settings/workspace/sign-in']);
  });

  it('shows Google Workspace provisioning only on an active directory and refuses an unknown status', async () => {
    await seed({ googleWorkspace: { connectionId: 'gw_1', displayName: 'Acme', hostedDomain: 'acme.test', setupStatus: 'active', directoryHealth: 'healthy', jitEnabled: false } });
    const page = await open('sign-in');
    await page.getByText('Acme · acme.test').waitFor();
    await page.getByRole('switch', { name: 'Just-in-time provisioning' }).click();
    await expect.poll(async () => (await requests('accountPortalSecuritySetGoogleJitDesktopMutation')).map((r) => r.variables?.enabled)).toEqual([true]);
    expect(await page.getByRole('switch', { name: 'Just-in-time provisioning' }).getAttribute('aria-checked')).toBe('true');

    await seed({ googleWorkspace: { connectionId: 'gw_1', setupStatus: 'paused', directoryHealth: 'healthy' } });
    const other = await open('sign-in');
    await other.getByText('Unsupported Google Workspace setup status: paused').waitFor();
    expect(await other.getByRole('switch', { name: 'Just-in-time provisioning' }).count()).toBe(0);
  });
});

const DESTINATION = { target: 'api.billing.test', origin: 'https://api.billing.test', methods: ['POST'], pathPrefixes: ['/v1'], operationNames: [] };

describe('Secrets', () => {
  it('refuses a value whose destinations changed since shown, asks for no vault session and reads the list again', async () => {
    await seed({
      secrets: [
        {
          adapterId: 'adp_bill',
          adapterTitle: 'Billing',
          tarvelId: 'tarvel_ops',
          tarvelName: 'Ops',
          slotName: 'api_key',
          healthStatus: 'unbound',
          destinations: [DESTINATION],
          currentDestinations: [{ ...DESTINATION, pathPrefixes: ['/v1', '/admin'] }],
        },
      ],
    });
    const page = await open('secrets');
    // The first slot needing the admin starts open.
    const needs = page.getByRole('region', { name: 'Needs you' });
    await needs.getByPlaceholder('Paste the value').fill('sk_live_1');
    const reads = (await requests('accountSecuritySettingsSecretsQuery')).length;
    await needs.getByRole('button', { name: 'Save value' }).click();
    await needs.getByText('Where this secret is sent changed. Review the new destinations, then set it again.').waitFor();
    expect(await requests('adapterArtifactCreateVaultSessionMutation')).toEqual([]);
    expect((await requests('accountSecuritySettingsAdapterRevisionQuery')).map((r) => r.variables)).toEqual([{ adapterIds: ['adp_bill'] }]);
    expect((await requests('accountSecuritySettingsSecretsQuery')).length).toBe(reads + 1);
    // The value left the form with the attempt.
    expect(await needs.getByPlaceholder('Paste the value').inputValue()).toBe('');
  });

  it('asks for a write session at the draft revision read and writes nowhere but the service', async () => {
    await seed({
      secrets: [{ adapterId: 'adp_bill', adapterTitle: 'Billing', tarvelId: 'tarvel_ops', tarvelName: 'Ops', slotName: 'api_key', healthStatus: 'unbound', draftRevision: 7, destinations: [DESTINATION] }],
    });
    const page = await open('secrets');
    const needs = page.getByRole('region', { name: 'Needs you' });
    await needs.getByPlaceholder('Paste the value').fill('sk_live_1');
    await needs.getByRole('button', { name: 'Save value' }).click();
    // The test page's build knows another service origin than the stand-in's.
    await needs.getByText('The vault session is invalid or expired').waitFor();
    expect((await requests('adapterArtifactCreateVaultSessionMutation')).map((r) => r.variables)).toEqual([{ adapterId: 'adp_bill', slotName: 'api_key', expectedDraftRevision: 7 }]);
    expect((await shared.standin.control<{ writes: unknown[] }>('GET', 'workspace-security/state')).writes).toEqual([]);
  });

  it('orders the slots needing the admin and revokes a set one with the workspace reason', async () => {
    await seed({
      secrets: [
        { adapterId: 'adp_a', adapterTitle: 'Alpha', tarvelId: 't1', tarvelName: 'Ops', slotName: 'token', healthStatus: 'healthy', setBy: 'Ana', destinations: [DESTINATION] },
        { adapterId: 'adp_b', adapterTitle: 'Beta', tarvelId: 't1', tarvelName: 'Ops', slotName: 'key', healthStatus: 'unbound' },
        { adapterId: 'adp_c', adapterTitle: 'Gamma', tarvelId: 't2', tarvelName: 'Sales', slotName: 'key', healthStatus: 'unhealthy', lastErrorCode: 'HTTP_401' },
        { adapterId: 'adp_d', adapterTitle: 'Old', tarvelId: 't3', tarvelName: 'Gone', tarvelArchived: true, slotName: 'key', healthStatus: 'unbound' },
      ],
    });
    const page = await open('secrets');
    const needs = page.getByRole('region', { name: 'Needs you' });
    await needs.getByText('The last check failed (http 401). Replace the value.').waitFor();
    expect(await needs.getByRole('article').evaluateAll((cards) => cards.map((c) => c.getAttribute('aria-label')))).toEqual(['Gamma · key', 'Beta · key']);
    expect(await page.getByText('Old · key').count()).toBe(0);
    const ops = page.getByRole('region', { name: 'Ops' });
    await ops.getByRole('button', { name: /Alpha · token/ }).click();
    await ops.getByRole('button', { name: 'Revoke' }).click();
    await page.getByText('token revoked. Alpha stops sending it.').waitFor();
    await ops.getByRole('button', { name: /Alpha · token/ }).getByText('Revoked').waitFor();
    expect((await requests('adapterArtifactRevokeSecretMutation')).map((r) => r.variables)).toEqual([{ adapterId: 'adp_a', slotName: 'token', reason: 'revoked_by_workspace_admin' }]);
  });
});

describe('Audit log', () => {
  it('of 250 events shows the newest 100 rows and "Newest 100 of 250"', async () => {
    await seed({
      auditEvents: [{ id: 'audit_top', actorType: 'human', actorUserId: 'user_ana', actorDisplayName: 'Ana Lopez', actionType: 'user_role_change', targetType: 'user', targetId: 'user_bo', metadata: { admin: true } }],
      generatedAuditEvents: 249,
    });
    const page = await open('audit-log');
    await page.getByText('Newest 100 of 250').waitFor();
    expect(await page.getByTestId('audit-event').count()).toBe(100);
    const top = page.getByTestId('audit-event').first();
    expect(await top.textContent()).toContain('Ana Lopez changed role of user user_bo');
    await top.getByRole('button').click();
    expect(await top.locator('pre').textContent()).toBe('{\n  "admin": true\n}');
  });
});

describe('Shared externally', () => {
  it('turns a public link off after asking, and reads shared tarvels again when their grants change', async () => {
    await seed({
      publications: [{ id: 'pub_1', subjectType: 'app', subjectId: 'app_1', title: 'Rates', audience: 'public', tarvelId: 'tarvel_ops', tarvelName: 'Ops' }],
      sharedTarvels: [{ tarvelId: 'tarvel_deals', tarvelName: 'Deals', direction: 'sharing_out', memberCount: 3, partners: [{ accountId: 'acct_p', workspace: 'partner', businessName: 'Partner Co' }] }],
    });
    const page = await open('shared-externally');
    await page.getByText('With Partner Co · 3 members').waitFor();
    await page.getByRole('button', { name: 'Turn off' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Turn off' }).click();
    await page.getByText('Rates is no longer shared outside.').waitFor();
    await page.getByText('Nothing is shared by link or publicly.').waitFor();
    expect((await requests('publicationControlsRevokeMutation')).map((r) => r.variables)).toEqual([{ input: { publicationId: 'pub_1', reason: 'turned_off_by_workspace_admin' } }]);

    await expect
      .poll(async () => (await shared.standin.control<{ operationName: string; variables: Record<string, unknown> }[]>('GET', 'subscriptions')).map((s) => s.operationName + ':' + (s.variables.tarvelId ?? s.variables.accountId)).sort())
      .toEqual([
        'accountPortalExternalConnectionsDesktopAccessRevokedSubscription:' + ACCOUNT,
        'accountPortalExternalConnectionsDesktopGrantsChangedSubscription:tarvel_deals',
        'accountPortalExternalConnectionsDesktopPendingInvitationsSubscription:' + ACCOUNT,
      ]);
    await seed({ sharedTarvels: [{ tarvelId: 'tarvel_deals', tarvelName: 'Deals', direction: 'sharing_out', memberCount: 5, partners: [{ accountId: 'acct_p', workspace: 'partner', businessName: 'Partner Co' }] }] });
    await shared.standin.control('POST', 'push', { operationName: 'accountPortalExternalConnectionsDesktopGrantsChangedSubscription', data: { sharedTarvelGrantsChanged: { changedAt: new Date().toISOString() } } });
    await page.getByText('With Partner Co · 5 members').waitFor();
  });
});
