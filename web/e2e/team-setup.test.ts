// Team set-up in its own window and an invitation link's page, in the real
// application against the stand-in: what typing leaves in the URL field and
// when the URL is checked (page clock), the new team's sign-in installed
// with the main window opening it and the set-up window closing, and an
// invitation waiting for an admin leaving the session as it was.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'ada-lovelace',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_ada', kind: 'personal' },
};

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

async function signIn(page: Page): Promise<void> {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
}

const routeOf = (page: Page) => page.locator('#route').textContent();

async function availabilityChecks(): Promise<unknown[]> {
  const requests = await env.standin.control<{ operationName?: string; variables?: { workspace?: string } }[]>('GET', 'requests');
  return requests.filter((r) => r.operationName === 'teamSetupAvailabilityDesktopQuery').map((r) => r.variables?.workspace);
}

describe('team set-up', () => {
  it('keeps what a URL may be, checks a valid one once typing stops, and opens the new team in the main window', async () => {
    await env.standin.control('POST', 'team-setup/seed', { offer: { viewerLinkedMethods: ['basic'], tarvels: [{ id: 'tarvel_notes', name: 'notes', isArchived: false }] } });
    const shell = await env.application();
    await shell.context.clock.install();
    const main = await shell.open('main', '/login');
    await signIn(main);
    await expect.poll(() => routeOf(main), { timeout: 30_000 }).toBe('/ada-lovelace');

    const setup = await shell.open('team-setup', '/ada-lovelace/team-setup');
    await setup.getByRole('heading', { name: 'Turn your space into a team' }).waitFor({ timeout: 30_000 });
    const url = setup.getByLabel('Team URL');
    const status = setup.locator('#team-setup-url-status');
    await setup.clock.pauseAt((await setup.evaluate(() => Date.now())) + 1_000);

    await url.pressSequentially('My Team!!');
    await expect.poll(() => url.inputValue()).toBe('my-team-');
    await expect.poll(() => status.textContent()).toBe("Team URLs use lowercase letters, numbers, or hyphens and can't end with a hyphen.");
    await setup.clock.runFor(1_000);
    expect(await availabilityChecks()).toEqual([]);

    // every key of a valid URL starts the wait again
    await url.pressSequentially('labs');
    await expect.poll(() => url.inputValue()).toBe('my-team-labs');
    await setup.clock.runFor(299);
    expect(await availabilityChecks()).toEqual([]);
    await setup.clock.runFor(1);
    await expect.poll(availabilityChecks).toEqual(['my-team-labs']);
    await expect.poll(() => status.textContent()).toBe('This URL is free.');
    await setup.clock.runFor(2_000);
    expect(await availabilityChecks()).toEqual(['my-team-labs']);

    // an edited URL no longer follows the name
    await setup.getByLabel('Team name').fill('My Team');
    expect(await url.inputValue()).toBe('my-team-labs');
    await setup.getByText("Ready. You become the team's first admin.").waitFor();
    await setup.clock.resume();
    const before = shell.vault.credentials?.accessToken;
    await setup.getByRole('button', { name: 'Create team' }).click();

    await shell.until(() => !shell.labels().includes('team-setup'), 'the set-up window to close');
    await expect.poll(() => routeOf(main), { timeout: 30_000 }).toBe('/my-team-labs');
    expect(shell.vault.credentials?.accessToken).not.toBe(before);
    const sessions = await env.standin.control<{ workspace: string }[]>('GET', 'sessions');
    expect(sessions.map((s) => s.workspace)).toEqual(['ada-lovelace', 'my-team-labs']);
    const { teams } = await env.standin.control<{ teams: Record<string, unknown>[] }>('GET', 'team-setup');
    expect(teams.map((t) => [t.businessName, t.workspace, t.allowedMethods, t.selectedTarvelIds])).toEqual([['My Team', 'my-team-labs', ['basic'], []]]);
  });
});

describe('an invitation link', () => {
  it.each([
    ['signed out', false],
    ['signed in', true],
  ])('opened as tarvels://join/… %s shows the invitation, outside any workspace', async (_name, signedIn) => {
    await env.standin.control('POST', 'team-setup/seed', {
      invitations: [{ token: 'inv_link', mode: 'link', businessName: 'Acme', accountId: 'acct_acme', workspace: 'acme', requiresAdminApproval: true }],
    });
    const shell = await env.application();
    const main = await shell.open('main', '/login');
    if (signedIn) {
      await signIn(main);
      await expect.poll(() => routeOf(main), { timeout: 30_000 }).toMatch(/^\/ada-lovelace/);
    } else {
      await main.locator('#login-tab-signin').waitFor({ timeout: 30_000 });
    }
    await shell.openDeepLinks(['tarvels://join/inv_link']);
    await main.getByRole('heading', { name: 'Join Acme' }).waitFor({ timeout: 30_000 });
    expect(await routeOf(main)).toBe('/join/inv_link');
  });


  it('signed out, goes to sign-in and back; an answer waiting for approval says so and keeps the session', async () => {
    await env.standin.control('POST', 'team-setup/seed', {
      invitations: [{ token: 'inv_approval', mode: 'link', businessName: 'Acme', accountId: 'acct_acme', workspace: 'acme', requiresAdminApproval: true }],
    });
    const shell = await env.application();
    const main = await shell.open('main', '/join/inv_approval');
    await main.getByRole('heading', { name: 'Join Acme' }).waitFor({ timeout: 30_000 });
    await main.getByRole('button', { name: 'Continue with Google or Slack' }).click();
    await expect.poll(() => routeOf(main)).toBe('/login?redirect=%2Fjoin%2Finv_approval');
    await signIn(main);
    await main.getByText('Signed in as ada@example.test').waitFor({ timeout: 30_000 });
    await main.getByText('Joining Acme switches your session from ada-lovelace.').waitFor();

    const credentials = shell.vault.credentials;
    const revision = shell.vault.revision;
    await main.getByRole('button', { name: 'Join team' }).click();
    await main.getByText('Request sent').waitFor();
    await main.getByText('A team admin needs to approve your request before you can open this destination.').waitFor();
    const waiting = main.getByRole('button', { name: 'Waiting for approval' });
    expect(await waiting.isDisabled()).toBe(true);

    expect(await routeOf(main)).toBe('/join/inv_approval');
    expect([shell.vault.credentials, shell.vault.revision]).toEqual([credentials, revision]);
    const sessions = await env.standin.control<{ workspace: string }[]>('GET', 'sessions');
    expect(sessions.map((s) => s.workspace)).toEqual(['ada-lovelace']);
    const { acceptances } = await env.standin.control<{ acceptances: { status: string }[] }>('GET', 'team-setup');
    expect(acceptances.map((a) => a.status)).toEqual(['request_pending']);
  });
});
