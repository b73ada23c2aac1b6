// The settings window of the real application against the stand-in: a
// settings route opened in the "settings" window shows the settings shell in
// place of the workspace frame's own bar and sidebar, with the frame's user
// menu, and its page statuses follow the window's focus.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, fillSignInForm, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace', isAdmin: true },
  account: { id: 'acct_acme', kind: 'team', businessName: 'Acme' },
};

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

const logLine = (shell: FakeShell, label: string, ending: string) =>
  shell.until(() => shell.logs.find((r) => r.window === label && r.message.endsWith(ending)), `${label} to log ${ending}`);

async function signIn(shell: FakeShell): Promise<void> {
  const page = await shell.open('main');
  await logLine(shell, 'main', '[Auth] Not signed in');
  await fillSignInForm(page, ACCOUNT);
  await logLine(shell, 'main', '[Auth] Signed in to workspace acme');
}

const status = (page: Page, pageId: string) => page.locator(`[data-page="${pageId}"] .settings-entry-status`);

describe('the settings window', () => {
  it('shows the shell with the user menu, and reads the statuses again when it comes forward', async () => {
    await env.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_acme', attention: { pendingJoinRequests: 1 } }] });
    const shell = await env.application();
    await signIn(shell);
    const settings = await shell.open('settings', '/acme/settings/sign-in');
    await logLine(shell, 'settings', '[Auth] Signed in to workspace acme');
    await settings.getByRole('searchbox', { name: 'Search settings' }).waitFor();
    expect(await settings.getByRole('link', { name: 'Back to Acme' }).count()).toBe(1);
    expect(await settings.getByRole('navigation', { name: 'Breadcrumb' }).textContent()).toBe('Settings›You›Sign-in');
    await settings.locator('.settings-topbar [data-slot="account-menu-trigger"]').waitFor();
    // The frame's own bar and sidebar are not drawn over the shell.
    expect(await settings.locator('.frame-topbar').count()).toBe(0);
    expect(await settings.locator('[data-slot="sidebar"]:visible').count()).toBe(0);
    await expect.poll(() => status(settings, 'members').textContent()).toBe('1 join request');

    await env.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_acme', attention: { pendingJoinRequests: 3 } }] });
    await settings.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(() => status(settings, 'members').textContent()).toBe('3 join requests');
  });
});

describe('a route that only redirects', () => {
  it('hands its settings page to the settings window once, and the workspace window goes back to where it was', async () => {
    const shell = await env.application();
    await signIn(shell);
    const main = shell.window('main');
    await main.locator('#workspace-user').waitFor({ timeout: 30_000 });
    const before = await main.evaluate(() => location.pathname);
    // As a link in the page would: the address only redirects to a settings page.
    await main.evaluate(() => {
      history.pushState(null, '', '/acme/connect/claude');
      dispatchEvent(new PopStateEvent('popstate'));
    });
    await shell.until(() => shell.labels().includes('settings'), 'the settings window to open');
    await expect.poll(() => main.evaluate(() => location.pathname), { timeout: 30_000 }).toBe(before);
    // Some frames later the workspace window is still there and the settings
    // window was steered no further.
    const afterFrames = () =>
      main.evaluate(
        () =>
          new Promise<string>((resolve) => {
            let n = 0;
            const step = () => (++n === 30 ? resolve(location.pathname) : requestAnimationFrame(step));
            requestAnimationFrame(step);
          }),
      );
    expect(await afterFrames()).toBe(before);
    const steered = shell.calls.filter((c) => c.command === 'plugin:event|emit_to' && (c.args as { event?: string }).event === 'auxiliary-window-navigate');
    expect(steered).toEqual([]);
  });
});

describe('a count shown twice', () => {
  it('reads the same on the page list and on the Secrets page', async () => {
    await env.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_acme', attention: { secretsNeedingYou: 1 } }] });
    const slot = (slotName: string, healthStatus: string) => ({ adapterId: 'adp_bill', adapterTitle: 'Billing', tarvelId: 'tarvel_ops', tarvelName: 'ops', slotName, healthStatus, credentialKind: 'api_key', destinations: [] });
    await env.standin.control('POST', 'workspace-security/seed', { accounts: [{ accountId: 'acct_acme', secrets: [slot('api_key', 'unhealthy'), slot('webhook_key', 'unbound'), slot('old_key', 'healthy')] }] });
    const shell = await env.application();
    await signIn(shell);
    const settings = await shell.open('settings', '/acme/settings/workspace/secrets');
    await logLine(shell, 'settings', '[Auth] Signed in to workspace acme');
    const onPage = settings.getByLabel('Needs you count');
    await onPage.waitFor();
    await expect.poll(() => status(settings, 'secrets').textContent()).toBe((await onPage.textContent()) + ' secrets need you');
    expect(await onPage.textContent()).toBe('2');
  });
});

