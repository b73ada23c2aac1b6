// The sign-in road of the application in chromium: each page is a window of
// a fake shell, the service is the loopback stand-in with a seeded account.
// The interface is built here with its API origin at the stand-in.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const WEB_ROOT = fileURLToPath(new URL('..', import.meta.url));

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

const logLine = (shell: FakeShell, label: string, ending: string) =>
  shell.until(() => shell.logs.find((r) => r.window === label && r.message.endsWith(ending)), `${label} to log ${ending}`);

async function signedOutWindow(shell: FakeShell, label: string): Promise<Page> {
  const page = await shell.open(label);
  await logLine(shell, label, '[Auth] Not signed in');
  return page;
}

// Types the address and the password, each step sent with Enter.
async function signIn(page: Page, password: string): Promise<void> {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(password);
  await page.locator('#login-password').press('Enter');
}

describe('a first start', () => {
  it('shows the sign-in screen, on the create tab, with the e-mail field focused once signing in is chosen', async () => {
    const shell = await env.application();
    const page = await signedOutWindow(shell, 'main');
    await page.locator('#login-tab-create[aria-selected="true"]').waitFor();
    expect(await page.locator('h1').textContent()).toBe('Create your account');
    await page.locator('#login-tab-signin').click();
    await page.locator('#login-email').waitFor();
    expect(await page.locator('h1').textContent()).toBe('Sign in to Tarvels');
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('login-email');
    const init = shell.logs.find((r) => r.window === 'main' && r.message.includes('[Auth] Initializing. API: '));
    expect(init?.message).toMatch(new RegExp('\\[Auth\\] Initializing\\. API: https?://\\S+, origin: ' + escape(env.origin) + ', platform: .+$'));
  });
});

describe('signing in and out', () => {
  it('the seeded account signs in: revision 1 in the vault and every window signed in', async () => {
    const shell = await env.application();
    const main = await signedOutWindow(shell, 'main');
    const other = await signedOutWindow(shell, 'workspace-2');
    await signIn(main, ACCOUNT.password);
    for (const [label, page] of [['main', main], ['workspace-2', other]] as const) {
      await logLine(shell, label, '[Auth] Signed in to workspace acme');
      await page.locator('#workspace-user').waitFor();
      expect(await page.locator('#workspace-user').textContent()).toBe('Ada Lovelace');
      expect(await page.locator('#workspace-name').textContent()).toBe('acme');
    }
    expect(shell.vault.revision).toBe(1);
    expect(shell.vault.credentials?.refreshToken).toMatch(/^drt_/);
    expect(shell.stores.get('tarvels-auth.json')?.get('workspace')).toBe('acme');
    expect(await main.evaluate(() => location.pathname)).toBe('/acme');
    expect(await main.evaluate(() => localStorage.getItem('tarvels-desktop-signed-in-before'))).toBe('1');
    // Neither the token nor the address reaches the log.
    const token = shell.vault.credentials!.accessToken;
    expect(shell.logs.some((r) => r.message.includes(token) || r.message.includes(ACCOUNT.email))).toBe(false);
  });

  it('a wrong password shows the refusal and writes nothing to the vault', async () => {
    const shell = await env.application();
    const page = await signedOutWindow(shell, 'main');
    await signIn(page, 'not the password');
    await page.locator('#login-error').waitFor();
    expect(await page.locator('#login-error').textContent()).toBe('Invalid email or password');
    expect(shell.vault.revision).toBe(0);
    expect(shell.callsOf('write_auth_credentials')).toEqual([]);
  });

  it('signing out revokes the session at the service and leaves a tombstone in the vault', async () => {
    const shell = await env.application();
    const page = await signedOutWindow(shell, 'main');
    await signIn(page, ACCOUNT.password);
    await page.locator('#sign-out').waitFor();
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('sign-out');
    await page.keyboard.press('Enter');
    await page.locator('#login-screen').waitFor();
    await logLine(shell, 'main', '[Auth] Not signed in');
    // The vault is cleared first; the revoke follows in the background.
    await expect.poll(async () => (await env.standin.control<{ revoked: boolean }[]>('GET', 'sessions')).map((s) => s.revoked)).toEqual([true]);
    const [clear] = shell.callsOf('clear_auth_credentials', 'main');
    const input = clear.args.input as { expectedRevision: number; reason: string };
    expect(input.reason).toBe('explicitLogout');
    expect(shell.vault.credentials).toBeNull();
    expect(shell.vault.revision).toBe(input.expectedRevision + 1);
    expect(shell.callsOf('desktop_window_session_clear', 'main')).toHaveLength(1);
  });
});

describe('the compiled documents', () => {
  it('are what signing in sends, byte for byte, each request under its operation name', async () => {
    const manifest = JSON.parse(readFileSync(join(WEB_ROOT, 'src/data/graphql/operations.json'), 'utf8')) as { operations: { name: string; text: string }[] };
    const textOf = (name: string) => manifest.operations.find((o) => o.name === name)?.text;
    const shell = await env.application();
    const page = await signedOutWindow(shell, 'main');
    await signIn(page, ACCOUNT.password);
    await logLine(shell, 'main', '[Auth] Signed in to workspace acme');
    const posts = (await env.standin.requests()).filter((r) => r.channel === 'graphql') as { operationName?: string; query?: string; status?: number }[];
    for (const name of ['AuthContextBeginPasswordLoginMutation', 'AuthContextMeQuery']) {
      const sent = posts.filter((r) => r.operationName === name);
      expect(sent.length, name).toBeGreaterThan(0);
      for (const request of sent) expect(request.query).toBe(textOf(name));
    }
    expect(posts.every((r) => typeof r.operationName === 'string' && r.operationName !== '')).toBe(true);
    expect(posts.filter((r) => r.status === 400)).toEqual([]);
  });
});

describe('sign-in links', () => {
  it.each([
    ['tarvels://auth/callback?code=c1', '/login?error=Sign%20in%20again%20from%20the%20app.', 'Sign in again from the app.'],
    ['tarvels://auth/error?message=Access%20blocked', '/login?error=Access%20blocked', 'Access blocked'],
    ['tarvels://cli-auth?code=WXYZ-1234', '/login?redirect=%2Fcli-auth%3Fcode%3DWXYZ-1234', null],
  ])('signed out, %s leads to %s', async (link, path, shown) => {
    const shell = await env.application();
    const page = await signedOutWindow(shell, 'main');
    await shell.openDeepLinks([link]);
    await page.waitForFunction((p) => location.pathname + location.search === p, path);
    if (shown) expect(await page.locator('#login-error').textContent()).toBe(shown);
  });

  it('a launch link is taken once, by the primary workspace window only', async () => {
    const shell = await env.application();
    shell.launchDeepLinks = ['tarvels://auth/error?message=Once'];
    const main = await signedOutWindow(shell, 'main');
    const other = await signedOutWindow(shell, 'workspace-2');
    await main.waitForFunction(() => location.search === '?error=Once');
    expect(shell.callsOf('take_launch_deep_links', 'workspace-2')).toEqual([]);
    expect(await other.evaluate(() => location.pathname)).toBe('/');
  });

  it('signed in, a command-line sign-in link opens the approval over the workspace', async () => {
    await env.standin.control('POST', 'fixtures', {
      operationName: 'cliAuthDesktopRequestQuery',
      data: {
        cliDeviceAuthorization: { userCode: 'WXYZ-1234', status: 'PENDING', installationName: 'laptop', installationPlatform: 'linux', consentCatalogDigest: 'd1' },
      },
    });
    const shell = await env.application();
    shell.cliLoginRequest = { userCode: 'WXYZ-1234', expiresAtMs: Date.now() + 600_000 };
    const page = await signedOutWindow(shell, 'main');
    await signIn(page, ACCOUNT.password);
    await page.locator('#sign-out').waitFor();
    await shell.openDeepLinks(['tarvels://cli-auth?code=WXYZ-1234']);
    await page.locator('#cli-auth-approve').waitFor();
    expect(await page.locator('#cli-auth-dialog h1').textContent()).toBe('Sign in the Tarvels CLI?');
    expect(await page.locator('#cli-auth-code').textContent()).toBe('WXYZ-1234');
    expect(await page.evaluate(() => location.pathname)).toBe('/acme');
  });

  it('signed out, the approval page waits for the sign-in and then opens the approval over the workspace', async () => {
    await env.standin.control('POST', 'fixtures', {
      operationName: 'cliAuthDesktopRequestQuery',
      data: { cliDeviceAuthorization: { userCode: 'WXYZ-1234', status: 'PENDING', installationName: 'laptop', installationPlatform: 'linux' } },
    });
    await env.standin.control('POST', 'fixtures', {
      operationName: 'cliAuthDesktopDenyMutation',
      data: { denyCliDeviceAuthorization: { userCode: 'WXYZ-1234', status: 'DENIED' } },
    });
    const shell = await env.application();
    shell.cliLoginRequest = { userCode: 'WXYZ-1234', expiresAtMs: Date.now() + 600_000 };
    const page = await shell.open('main', '/cli-auth?code=WXYZ-1234');
    const failures: string[] = [];
    page.on('pageerror', (error) => failures.push(error.message));
    page.on('console', (message) => message.type() === 'error' && failures.push(message.text()));
    await page.waitForFunction(() => location.pathname + location.search === '/login?redirect=%2Fcli-auth%3Fcode%3DWXYZ-1234');
    await signIn(page, ACCOUNT.password);
    await page.locator('#cli-auth-approve').waitFor();
    expect(await page.locator('#cli-auth-code').textContent()).toBe('WXYZ-1234');
    expect(await page.evaluate(() => location.pathname)).toBe('/acme');
    // The window still renders: a click answers with a new frame.
    await page.locator('#cli-auth-deny').click();
    await page.locator('#cli-auth-close').waitFor();
    expect(await page.locator('#workspace-user').textContent()).toBe('Ada Lovelace');
    expect(failures).toEqual([]);
  });
});
