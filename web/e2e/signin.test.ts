// The sign-in road in chromium with the fake shell: what a first start shows
// and what the sign-in links do before anyone is signed in.
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium, type Browser } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { serveAssets, type AssetServer } from './server.ts';

const DIST = process.env.TARVELS_WEB_DIST ?? fileURLToPath(new URL('../.browser-dist', import.meta.url));
const CHROMIUM = process.env.TARVELS_CHROMIUM ?? '/usr/bin/chromium';

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

let browser: Browser;
let server: AssetServer;
const shells: FakeShell[] = [];

async function application(): Promise<FakeShell> {
  const shell = await FakeShell.start(browser, server.origin);
  shells.push(shell);
  return shell;
}

const signedOutLine = (shell: FakeShell, label: string) =>
  shell.until(() => shell.logs.find((r) => r.window === label && r.message.endsWith('[Auth] Not signed in')), `${label} to settle signed out`);

beforeAll(async () => {
  if (!existsSync(`${DIST}/index.html`)) throw new Error(`no built interface in ${DIST}: run npm run test:browser`);
  server = await serveAssets(DIST);
  browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
});

afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe('a first start', () => {
  it('shows the sign-in screen with the e-mail field focused', async () => {
    const shell = await application();
    const page = await shell.open('main');
    await signedOutLine(shell, 'main');
    // Nobody signed in before on this machine: the create tab is offered first.
    await page.locator('#login-tab-create[aria-selected="true"]').waitFor();
    expect(await page.locator('h1').textContent()).toBe('Create your account');
    await page.locator('#login-tab-signin').click();
    await page.locator('#login-email').waitFor();
    expect(await page.locator('h1').textContent()).toBe('Sign in to Tarvels');
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('login-email');
    const init = shell.logs.find((r) => r.window === 'main' && r.message.includes('[Auth] Initializing. API: '));
    expect(init?.message).toMatch(new RegExp('\\[Auth\\] Initializing\\. API: https?://\\S+, origin: ' + escape(server.origin) + ', platform: .+$'));
  });
});

describe('sign-in links before anyone is signed in', () => {
  it.each([
    ['tarvels://auth/callback?code=c1', '/login?error=Sign%20in%20again%20from%20the%20app.', 'Sign in again from the app.'],
    ['tarvels://auth/error?message=Access%20blocked', '/login?error=Access%20blocked', 'Access blocked'],
    ['tarvels://cli-auth?code=WXYZ-1234', '/login?redirect=%2Fcli-auth%3Fcode%3DWXYZ-1234', null],
  ])('%s leads to %s', async (link, path, shown) => {
    const shell = await application();
    const page = await shell.open('main');
    await signedOutLine(shell, 'main');
    await shell.emit('deep-link://new-url', [link], 'main');
    await page.waitForFunction((p) => location.pathname + location.search === p, path);
    if (shown) expect(await page.locator('#login-error').textContent()).toBe(shown);
  });

  it('only the primary workspace window handles a link', async () => {
    const shell = await application();
    const main = await shell.open('main');
    const other = await shell.open('workspace-2');
    await signedOutLine(shell, 'main');
    await signedOutLine(shell, 'workspace-2');
    await shell.emit('deep-link://new-url', ['tarvels://auth/error?message=Once']);
    await main.waitForFunction(() => location.search === '?error=Once');
    expect(await other.evaluate(() => location.pathname)).toBe('/');
  });
});
