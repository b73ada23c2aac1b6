// Screens that recover by themselves, in the application against the
// stand-in with the page clock paused: a screen whose query loses its
// connection retries after 0.5, 5 and 10 s and starts again at 0.5 s after a
// quiet two minutes, waits out a 429's retry-after, and waits for a hidden
// page to be seen; a render error outside every screen is logged and the
// application's failure screen signs out at once, even when the service never
// answers the revoke.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { pauseNow, runUntil } from './page-clock.ts';
import { buildWithPageScript, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const PREVIEW = 'connectAcceptDesktopPreviewQuery';
const TOKENS = ['tok_first', 'tok_second', 'tok_third'];
const BREAK_FRAME_KEY = 'tarvels-test-break-frame';

const env = useStandinApplication({ account: ACCOUNT, build: buildWithPageScript('/e2e/recovery-page/hooks.ts') });

async function seedInvitations() {
  await env.standin.control('POST', 'connect-accept/seed', {
    invitations: TOKENS.map((token) => ({
      token,
      tarvel: { id: 'tarvel_' + token, name: token.replace('_', '-') },
      hostWorkspace: { accountId: 'acct_globex', workspace: 'globex', businessName: 'Globex' },
      inviterDisplayName: 'Hank Scorpio',
    })),
  });
}

const previews = async () => (await env.standin.control<{ operationName?: string }[]>('GET', 'requests')).filter((r) => r.operationName === PREVIEW).length;
const card = (page: Page) => page.locator('.connect-accept-card[data-state="invitation"]');

// The first invitation loaded with time running, then the clock paused.
async function pausedAtInvitation(): Promise<{ shell: FakeShell; page: Page }> {
  await seedInvitations();
  const shell = await env.application();
  await shell.context.clock.install();
  const page = await shell.open('main', '/connect/accept?token=' + TOKENS[0]);
  await card(page).waitFor({ timeout: 30_000 });
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
  return { shell, page };
}

async function openInvitation(page: Page, token: string) {
  await page.evaluate((to) => {
    history.pushState(null, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, '/connect/accept?token=' + token);
}

// The wait of the failure now showing, once its retry is set, and how much
// of it is left; `previous` is the due time of the failure before it. React
// holds back a failure that follows its placeholder at once for a moment, so
// the clock runs that moment first.
async function scheduledWait(page: Page, previous?: string): Promise<{ wait: number; left: number; at: string }> {
  await page.clock.runFor(300);
  const fallback = page.locator('.recovery-fallback[data-retry-at]');
  await expect.poll(async () => ((await fallback.count()) > 0 ? await fallback.getAttribute('data-retry-at') : null)).not.toBe(previous ?? null);
  const at = (await fallback.getAttribute('data-retry-at'))!;
  return { wait: Number(await fallback.getAttribute('data-retry-wait')), left: Number(at) - (await page.evaluate(() => Date.now())), at };
}

// The clock runs to a millisecond before what is left of the wait ends: the failure stays and
// nothing is asked; then to its end: the preview is asked again. (A dropped
// connection can cost two requests, as the browser tries a kept-alive
// connection's request once more, so requests are not counted exactly.)
async function retriedAfter(page: Page, left: number, at: string) {
  const before = await previews();
  await page.clock.runFor(left - 1);
  expect([await previews(), await page.locator('.recovery-fallback').getAttribute('data-retry-at')]).toEqual([before, at]);
  await page.clock.runFor(1);
  await expect.poll(previews).toBeGreaterThan(before);
}

// React reveals content a moment after a placeholder, on the paused clock too.
async function shows(page: Page) {
  await expect.poll(async () => {
    await page.clock.runFor(100);
    return card(page).count();
  }).toBe(1);
}

const failPreviews = (kind: 'drop' | 'rate_limit', extra: Record<string, unknown> = {}) =>
  env.standin.control('POST', 'failures', { kind, operationName: PREVIEW, times: 1_000, ...extra });
const endFailures = () => env.standin.control('DELETE', 'failures');

async function signIn(page: Page) {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
}

describe('automatic retries', () => {
  it('retry a lost connection after 0.5, 5 and 10 s, and after a quiet two minutes after 0.5 s again', async () => {
    const { page } = await pausedAtInvitation();
    await failPreviews('drop');
    await openInvitation(page, TOKENS[1]);
    const first = await scheduledWait(page);
    expect(await page.getByText('The connection was interrupted. Tarvels will retry automatically when the connection is stable.').count()).toBe(1);

    let { wait, left, at } = first;
    for (const expected of [500, 5_000, 10_000]) {
      expect(wait).toBe(expected);
      if (expected === 10_000) await endFailures();
      await retriedAfter(page, left, at);
      if (expected !== 10_000) ({ wait, left, at } = await scheduledWait(page, at));
    }
    await shows(page);

    await page.clock.runFor(120_001);
    await failPreviews('drop');
    await openInvitation(page, TOKENS[2]);
    ({ wait, left, at } = await scheduledWait(page));
    expect(wait).toBe(500);
    await endFailures();
    await retriedAfter(page, left, at);
    await shows(page);
  });

  it('wait out the retry-after of a 429', async () => {
    const { page } = await pausedAtInvitation();
    await failPreviews('rate_limit', { retryAfter: '8' });
    const start = await previews();
    await openInvitation(page, TOKENS[1]);
    await expect.poll(previews).toBe(start + 1);
    // The transport itself asks once more after the limit, with some spread.
    await page.clock.runFor(8_750);
    await expect.poll(previews).toBe(start + 2);
    const { wait, left, at } = await scheduledWait(page);
    expect(wait).toBe(8_000);
    await endFailures();
    await retriedAfter(page, left, at);
    await shows(page);
  });

  it('wait for a hidden page to be seen, then retry half a second later', async () => {
    const { page } = await pausedAtInvitation();
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await failPreviews('drop');
    await openInvitation(page, TOKENS[1]);
    const { left, at } = await scheduledWait(page);
    const before = await previews();
    await page.clock.runFor(left + 30_000);
    expect(await previews()).toBe(before);

    await endFailures();
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await retriedAfter(page, 500, at);
    await shows(page);
  });
});

describe('the application failure screen', () => {
  it('logs the render error and signs out to the sign-in page, at once and for good even when the revoke never answers', async () => {
    const shell = await env.application();
    await shell.context.clock.install();
    const page = await shell.open('main', '/acme');
    await page.evaluate((key) => sessionStorage.setItem(key, '1'), BREAK_FRAME_KEY);
    await signIn(page);
    const screen = page.locator('.recovery-fallback[data-boundary-level="app"]');
    await screen.getByRole('heading', { name: 'Something went wrong' }).waitFor({ timeout: 30_000 });
    expect(await screen.getByText('The account menu broke').count()).toBe(1);
    expect(await screen.getByRole('button', { name: 'Reload' }).count()).toBe(1);

    const record = shell.logs.find((r) => r.message.startsWith('React render error: '));
    expect(record).toMatchObject({ level: 5, message: expect.stringMatching(/^React render error: The account menu broke\n/) });
    expect(record!.message).toMatch(/\nDiagnostics: name=Error route=\/acme online=true visibility=visible\n/);
    expect(record!.message).toContain('\nComponent stack: ');

    await screen.getByRole('button', { name: 'More recovery options' }).click();
    await page.getByRole('menuitem', { name: 'Log out' }).click();
    await page.waitForURL((url) => url.pathname === '/login');
    await page.locator('#login-tab-signin').waitFor();

    // Back in, the frame fails again; this time the service never answers the
    // revoke. The sign-in page comes at once, without waiting for it, and stays.
    await signIn(page);
    await screen.getByRole('heading', { name: 'Something went wrong' }).waitFor({ timeout: 30_000 });
    await env.standin.control('POST', 'unanswered', { operationName: 'RevokeDesktopAuthSession' });
    await screen.getByRole('button', { name: 'More recovery options' }).click();
    const logOut = page.getByRole('menuitem', { name: 'Log out' });
    await logOut.waitFor();
    // By the page's own clock, however slow the machine: the sign-in page
    // comes well inside the revoke's time-out.
    await pauseNow(page);
    await logOut.click();
    await runUntil(page, 'the sign-in page', async () => new URL(page.url()).pathname === '/login' && (await page.locator('#login-tab-signin').count()) > 0, 3_000);
    expect(shell.vault.credentials).toBeNull();
    const held = async () =>
      (await env.standin.control<{ operationName?: string; failure?: string }[]>('GET', 'requests')).filter((r) => r.operationName === 'RevokeDesktopAuthSession' && r.failure === 'unanswered').length;
    await expect.poll(held).toBe(1);
    await page.clock.runFor(60_000);
    expect(new URL(page.url()).pathname).toBe('/login');
    expect(await page.locator('#login-tab-signin').count()).toBe(1);
    expect(shell.vault.credentials).toBeNull();
  });
});
