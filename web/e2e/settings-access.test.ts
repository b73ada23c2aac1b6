// The member's sign-in, agents and connected accounts pages in the real
// application against the stand-in: a new password is checked for a
// mismatch before its length and, once changed, is in no store file; other
// desktop devices are signed out together and revoking this one signs the
// app out; every AI connection is revoked after one failed try, telling
// the other windows; Slack's sign-in opens on the web origin with the way
// back; Google rows say where they are used and when they need signing in
// again.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const NEW_PASSWORD = 'a brand new horse';

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

const COUNT_AI_UPDATES = `
  window.__aiUpdates = 0;
  window.addEventListener('ai-connections-updated', () => { window.__aiUpdates += 1; });
`;

async function signedIn(path: string, seed: Record<string, unknown>, before?: (shell: FakeShell) => Promise<void>): Promise<{ shell: FakeShell; page: Page }> {
  await env.standin.control('POST', 'settings-access/seed', seed);
  const shell = await env.application();
  await shell.context.addInitScript(COUNT_AI_UPDATES);
  await before?.(shell);
  const page = await shell.open('main', path);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  return { shell, page };
}

const calls = async (operationName: string) =>
  (await env.standin.control<{ calls: Record<string, unknown>[] }>('GET', 'settings-access/state')).calls.filter((c) => c.operationName === operationName);

describe('Sign-in', () => {
  it('reports mismatched new passwords before a 7-character one; after "Password changed." the password is in no store file', async () => {
    const { shell, page } = await signedIn('/acme/settings/sign-in', { password: { email: ACCOUNT.email, linkedAt: 'now-2d' } }, async (s) => {
      await s.context.clock.install();
      // A test build checks for updates only when told to.
      await s.context.addInitScript("localStorage.setItem('tarvels-desktop-test-updates', 'on')");
      desktopOf(s).updater.answers = [{ version: '2.20.0' }];
    });
    const password = page.getByRole('region', { name: 'Password' });
    await password.getByText('Set', { exact: true }).waitFor({ timeout: 30_000 });
    const device = page.getByRole('region', { name: 'This device' });
    await device.getByText('Update available (2.20.0)').waitFor();
    // The build names the commit it was made from.
    expect(await device.locator('dd').allTextContents()).toEqual(['2.19.0', expect.stringMatching(/^[0-9a-f]{8}$/), expect.stringMatching(/\d/), 'Update available (2.20.0)']);
    await password.getByRole('button', { name: 'Change password' }).click();
    const fill = async (current: string, next: string, confirm: string) => {
      await page.getByLabel('Current password', { exact: true }).fill(current);
      await page.getByLabel('New password', { exact: true }).fill(next);
      await page.getByLabel('Confirm new password', { exact: true }).fill(confirm);
      await password.getByRole('button', { name: 'Change password' }).click();
    };
    await fill(ACCOUNT.password, 'seven77', 'seven78');
    await password.getByRole('alert').filter({ hasText: 'New passwords do not match.' }).waitFor();
    await fill(ACCOUNT.password, 'seven77', 'seven77');
    await password.getByRole('alert').filter({ hasText: 'Use at least 8 characters.' }).waitFor();
    expect(await calls('settingsChangePasswordMutation')).toEqual([]);

    const changedAt = await page.evaluate(() => Date.now());
    await fill(ACCOUNT.password, NEW_PASSWORD, NEW_PASSWORD);
    await password.getByRole('status').filter({ hasText: 'Password changed.' }).waitFor();
    expect(await page.getByLabel('New password', { exact: true }).count()).toBe(0);

    // The record store is saved after the change; neither password is in it or any other store file.
    let snapshot: unknown;
    for (let tries = 0; tries < 20 && !snapshot; tries += 1) {
      await page.clock.runFor(11_000);
      const saved = shell.stores.get('tarvels-relay-cache.json')?.get('snapshot') as { meta?: { savedAt?: number } } | undefined;
      if ((saved?.meta?.savedAt ?? 0) >= changedAt) snapshot = saved;
    }
    expect(snapshot, 'a snapshot saved after the change').toBeDefined();
    const stored = JSON.stringify([...shell.stores.entries()].map(([file, m]) => [file, [...m.entries()]]));
    expect(stored).not.toContain(NEW_PASSWORD);
    expect(stored).not.toContain(ACCOUNT.password);
    expect(await page.evaluate(() => JSON.stringify({ ...localStorage }) + JSON.stringify({ ...sessionStorage }))).not.toContain(NEW_PASSWORD);
  });
});

describe('Your agents', () => {
  const DEVICES = [
    { id: 'ds_mac', deviceName: 'Ada’s Mac', platform: 'darwin', appVersion: '2.18.0', lastActiveAt: 'now-3h' },
    { id: 'ds_win', deviceName: 'Office PC', platform: 'windows', appVersion: '2.19.0', lastActiveAt: 'now-2d' },
  ];

  it('signs out the other devices together, then revoking this device signs the app out', async () => {
    const { shell, page } = await signedIn('/acme/settings/agents', { desktopSessions: DEVICES });
    const devices = page.getByRole('list', { name: 'Desktop devices' });
    await devices.getByRole('listitem').filter({ hasText: 'This device' }).waitFor({ timeout: 30_000 });
    await devices.getByRole('listitem', { name: 'Ada’s Mac' }).getByText('macOS · Tarvels 2.18.0 · Last active 3 hours ago').waitFor();

    await page.getByRole('button', { name: 'Sign out others' }).click();
    const dialog = page.getByRole('alertdialog');
    await dialog.getByText('Sign out 2 desktop devices?').waitFor();
    await dialog.getByText('Those devices will need to sign in again. This device stays signed in.').waitFor();
    await dialog.getByRole('button', { name: 'Sign out devices' }).click();
    await expect.poll(() => devices.getByRole('listitem').count()).toBe(1);
    const [others] = await calls('settingsRevokeOtherDesktopAuthSessionsMutation');
    const current = others?.currentSessionId;
    expect(current).toMatch(/^dsess_/);

    const here = devices.getByRole('listitem').filter({ hasText: 'This device' });
    await here.getByRole('button', { name: /^Revoke / }).click();
    await dialog.getByText('This is the device you are using. Revoking it signs this app out now.').waitFor();
    await dialog.getByRole('button', { name: 'Revoke', exact: true }).click();
    await page.locator('#login-tab-signin').waitFor({ timeout: 30_000 });
    expect(shell.vault.credentials).toBeNull();
    const sessions = await env.standin.control<{ id: string; revoked: boolean }[]>('GET', 'sessions');
    expect(sessions.find((s) => s.id === current)?.revoked).toBe(true);
  });

  it('revokes every AI connection after one failed try, and tells the window', async () => {
    const { page } = await signedIn('/acme/settings/agents', {
      aiToolConnectionsEnabled: true,
      mcpSessions: [
        { id: 'mcp_claude', clientName: 'Claude Code', clientToolKey: 'claude_code', lastUsedAt: 'now-3h', createdAt: 'now-2d' },
        { id: 'mcp_gpt', clientName: 'ChatGPT', clientToolKey: 'chatgpt', activeNow: true, usable: false },
        { id: 'mcp_cli', clientName: null, origin: 'device_cli', transport: 'stdio' },
      ],
    });
    const families = page.getByRole('list', { name: 'AI connection families' });
    await families.waitFor({ timeout: 30_000 });
    await families.getByRole('listitem', { name: 'Claude' }).getByText('Last used 3 hours ago · Hosted · added 2 days ago').waitFor();
    await families.getByRole('list', { name: 'ChatGPT connections' }).getByText('Access needs attention. Reconnect it.').waitFor();
    expect(await families.getByRole('link', { name: 'Connect another' }).count()).toBe(2);
    expect(await families.getByRole('listitem', { name: 'Muse' }).getByRole('link', { name: 'Set up' }).getAttribute('href')).toBe('/acme/settings/agents/mcp');
    await page.getByRole('list', { name: 'CLI logins' }).getByText('tarvels CLI').waitFor();

    await env.standin.control('POST', 'settings-access/fail', { operationName: 'settingsRevokeAllMCPSessionsMutation', message: 'The service is busy.' });
    const dialog = page.getByRole('alertdialog');
    const revokeAll = async () => {
      await page.getByRole('button', { name: 'Revoke all' }).click();
      await dialog.getByText('Revoke every AI connection?').waitFor();
      await dialog.getByText('All 3 AI connections and CLI logins will need to be authorized again.').waitFor();
      await dialog.getByRole('button', { name: 'Revoke all' }).click();
    };
    await revokeAll();
    await page.getByRole('alert').filter({ hasText: 'Couldn’t revoke all. The service is busy. Try again.' }).waitFor();
    expect(await families.getByRole('listitem', { name: 'Claude Code' }).count()).toBe(1);
    expect(await page.evaluate(() => (window as unknown as { __aiUpdates: number }).__aiUpdates)).toBe(0);

    await revokeAll();
    await page.getByText('None. Run tarvels auth login in a project folder to add one.').waitFor();
    expect(await families.getByRole('link', { name: 'Set up' }).count()).toBe(4);
    expect(await page.evaluate(() => (window as unknown as { __aiUpdates: number }).__aiUpdates)).toBe(1);
    expect(await page.getByText('Couldn’t revoke all.').count()).toBe(0);
  });
});

describe('Connected accounts', () => {
  it('opens Slack’s sign-in on the web origin with the way back; Google rows say where they are used and when to sign in again', async () => {
    const { shell, page } = await signedIn('/acme/settings/connected-accounts', {
      account: { id: 'acct_acme', workspace: 'acme', slackConnections: [{ id: 'slack_1' }] },
      slackToken: { isConnected: false },
      googleGrants: [
        { id: 'g_drive', connectionId: 'gconn_1', product: 'google_drive', email: 'ada@gmail.test', tarvelCount: 0 },
        { id: 'g_cal', connectionId: 'gconn_1', product: 'google_calendar', email: 'ada@gmail.test', tarvelCount: 2, state: 'needs_reauth' },
      ],
    });
    await page.getByRole('button', { name: 'Connect Slack' }).click({ timeout: 30_000 });
    const opened = new URL(await shell.until(() => shell.openedUrls.find((u) => u.includes('/auth/slack/user-token')), 'the Slack sign-in'));
    expect([opened.pathname, opened.searchParams.get('source'), opened.searchParams.get('returnUrl')]).toEqual(['/auth/slack/user-token', 'desktop', '/acme/settings/connected-accounts']);

    const google = page.getByRole('list', { name: 'Google products' });
    await google.getByRole('listitem', { name: 'Google Drive' }).getByText('ada@gmail.test · In no Tarvel yet').waitFor();
    const calendar = google.getByRole('listitem', { name: 'Google Calendar' });
    await calendar.getByText('ada@gmail.test · 2 Tarvels').waitFor();
    await calendar.getByText('Google access expired. Reconnect it.').waitFor();
    expect(await calendar.getByRole('button', { name: 'Reconnect Google Calendar' }).count()).toBe(1);
    expect(await google.getByRole('listitem', { name: 'Gmail' }).count()).toBe(0);

    await google.getByRole('button', { name: 'Disconnect Google Drive' }).click();
    const dialog = page.getByRole('alertdialog');
    await dialog.getByText('Every Tarvel using it stops at once, and its Google access is revoked.').waitFor();
    await dialog.getByRole('button', { name: 'Disconnect' }).click();
    await google.getByRole('listitem', { name: 'Google Drive' }).getByText('Not connected').waitFor();
  });
});
