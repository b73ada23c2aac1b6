// A shared tarvel's invitation in the application against the stand-in: a
// colliding name offers its "-2" alias and a taken alias is refused in
// words, the expiry shows in its tone, and accepting while signed out goes
// to sign-in with the way back.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const HOST = { accountId: 'acct_globex', workspace: 'globex', businessName: 'Globex' };
const invitation = (token: string, name: string, over: Record<string, unknown> = {}) => ({
  token,
  tarvel: { id: 'tarvel_' + token, name },
  hostWorkspace: HOST,
  inviterDisplayName: 'Hank Scorpio',
  inviteeEmailMasked: 'a***@example.test',
  ...over,
});

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

const accept = (token: string) => '/connect/accept?token=' + encodeURIComponent(token);

async function seed() {
  await env.standin.control('POST', 'connect-accept/seed', {
    invitations: [invitation('tok_general', 'general', { note: 'Come plan with us' }), invitation('tok_launch', 'launch', { expiresInMinutes: 90, inviteeEmailMasked: null })],
    takenNames: ['general', 'general-2'],
  });
}

async function signedInAt(path: string): Promise<Page> {
  const shell = await env.application();
  const page = await shell.open('main', '/login?redirect=' + encodeURIComponent(path));
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('.connect-accept-card[data-state="invitation"]').waitFor({ timeout: 30_000 });
  return page;
}

describe('a shared tarvel invitation', () => {
  it('offers general-2 for a colliding general and says when that alias is taken', async () => {
    await seed();
    const page = await signedInAt(accept('tok_general'));
    const card = page.locator('.connect-accept-card');
    expect(await card.locator('.connect-accept-tarvel').textContent()).toBe('#general');
    const alias = page.getByLabel('Alias (required)');
    expect(await alias.inputValue()).toBe('general-2');
    expect(await card.getByText('You already have #general in your workspace.', { exact: false }).count()).toBe(1);
    expect(await card.locator('.connect-accept-meta').textContent()).toContain('Sent to a***@example.test');

    await page.getByRole('button', { name: 'Accept' }).click();
    await card.getByRole('alert').getByText('That alias is already in use in your workspace. Try another.').waitFor();

    // A free alias goes on to the tarvel under that name.
    await alias.fill('general-3');
    await page.getByRole('button', { name: 'Accept' }).click();
    await expect.poll(() => page.locator('#route').textContent()).toMatch(/^\/acme\/tarvels\/general-3/);
    expect(await env.standin.control('GET', 'connect-accept')).toEqual([{ token: 'tok_general', answer: 'accepted', alias: 'general-3' }]);
  });

  it('offers a colliding 47-character name with "-2" cut to 48 characters', async () => {
    const name = 'q'.repeat(47);
    await env.standin.control('POST', 'connect-accept/seed', { invitations: [invitation('tok_long', name)], takenNames: [name] });
    const page = await signedInAt(accept('tok_long'));
    expect(await page.getByLabel('Alias (required)').inputValue()).toBe(name + '-');
  });

  it('shows an invitation that expires in 90 minutes in the warning tone, and sends a signed-out accept to sign in', async () => {
    await seed();
    const shell = await env.application();
    const page = await shell.open('main', accept('tok_launch'));
    const expiry = page.locator('.connect-accept-expiry');
    await expiry.waitFor({ timeout: 30_000 });
    expect([await expiry.textContent(), await expiry.getAttribute('data-tone')]).toEqual(['Expires in 1 hour', 'warning']);
    expect(await page.locator('.connect-accept-meta').textContent()).toContain('Share link · a workspace admin can accept it once');
    expect(await page.getByLabel('Alias', { exact: true }).inputValue()).toBe('');

    await page.getByRole('button', { name: 'Accept' }).click();
    await expect.poll(() => page.locator('#route').textContent()).toBe('/login?redirect=' + encodeURIComponent('/connect/accept?token=tok_launch'));
  });

  it('declines after asking, and tells of an invitation that is gone', async () => {
    await seed();
    const shell = await env.application();
    const page = await shell.open('main', accept('tok_general'));
    await page.locator('.connect-accept-card[data-state="invitation"]').waitFor({ timeout: 30_000 });
    await page.getByRole('button', { name: 'Decline' }).click();
    const dialog = page.getByRole('alertdialog', { name: 'Decline this invitation?' });
    expect(await dialog.getByText("Hank Scorpio won't be notified. You can ask them for a new link later.").count()).toBe(1);
    await dialog.getByRole('button', { name: 'Keep it' }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(await env.standin.control('GET', 'connect-accept')).toEqual([]);

    await page.getByRole('button', { name: 'Decline' }).click();
    await dialog.getByRole('button', { name: 'Decline' }).click();
    await expect.poll(() => env.standin.control('GET', 'connect-accept')).toEqual([{ token: 'tok_general', answer: 'declined' }]);
    await expect.poll(() => page.locator('#route').textContent()).toBe('/');

    // Opened again later, the invitation is gone.
    await page.close();
    const again = await shell.open('main', accept('tok_general'));
    await again.getByRole('heading', { name: "This invitation isn't available anymore." }).waitFor({ timeout: 30_000 });
  });
});
