// The settings window of the real application for a member who is not an
// administrator: a workspace settings page, opened in either window, lands
// on the member's own profile in the settings window.
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, fillSignInForm, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'cy@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_cy', displayName: 'Cy Member', isAdmin: false },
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

describe('a workspace settings page for a member', () => {
  it('lands on the profile in the settings window, which stays open', async () => {
    const shell = await env.application();
    await signIn(shell);
    const settings = await shell.open('settings', '/acme/settings/workspace/members');
    await logLine(shell, 'settings', '[Auth] Signed in to workspace acme');
    await expect.poll(() => settings.evaluate(() => location.pathname), { timeout: 30_000 }).toBe('/acme/settings/profile');
    await settings.getByRole('navigation', { name: 'Breadcrumb' }).waitFor();
    expect(await settings.getByRole('navigation', { name: 'Breadcrumb' }).textContent()).toBe('Settings›You›Profile');
    expect(shell.labels()).toContain('settings');
  });
});
