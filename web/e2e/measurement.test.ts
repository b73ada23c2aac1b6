// Analytics choices in the real application against the stand-in: the first
// visit's notice and what allowing or declining lets out, a decline made
// while the service is unreachable, and session activity across windows.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const POLICY = '2026-10-29.v1';
const DECLINE_KEY = 'tarvels:measurement:pending-decline:["acct_acme","user_ada"]';
const RESTRICTION_KEY = 'tarvels:analytics:pending-restriction:["acct_acme","user_ada"]';
const ALLOWED = { scopeKind: 'WORKSPACE_USER', choice: 'ALLOWED', policyVersion: POLICY, revision: 1, generation: 1 };

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });
// The stand-in measures nothing unless told; here the account may be asked.
beforeEach(() => env.standin.control('POST', 'measurement/privacy', { captureEnabled: true }));

interface Logged {
  channel: string;
  path: string;
  operationName?: string;
  variables?: Record<string, unknown>;
  status?: number;
  at: number;
}

const log = async () => (await env.standin.requests()) as unknown as Logged[];
const eventPosts = async (since = 0) => (await log()).filter((r) => r.path === '/api/product-measurement/events' && r.status === 204 && r.at >= since);
const operations = async (name: string) => (await log()).filter((r) => r.operationName === name);

const signedInLine = (shell: FakeShell, label: string) =>
  shell.until(() => shell.logs.find((r) => r.window === label && r.message.endsWith('[Auth] Signed in to workspace acme')), label + ' to sign in');

async function signIn(shell: FakeShell): Promise<Page> {
  const page = await shell.open('main', '/acme');
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await signedInLine(shell, 'main');
  return page;
}

async function openWindow(shell: FakeShell, label: string, path: string): Promise<Page> {
  const page = await shell.open(label, path);
  await signedInLine(shell, label);
  return page;
}

const notice = (page: Page) => page.locator('section.measurement-notice');
const choiceStatus = (page: Page) => page.locator('[data-privacy-status="choice"]');

// The page clock stands still; each tick runs the two-second flush once.
const tick = (page: Page) => page.clock.fastForward(2_100);

async function sentEvents(page: Page, count: number): Promise<void> {
  await expect
    .poll(
      async () => {
        await tick(page);
        return (await eventPosts()).length;
      },
      { timeout: 15_000 },
    )
    .toBe(count);
}

async function goTo(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => {
    history.pushState(null, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}

describe('the analytics notice', () => {
  it('asks on the first visit; allowing lets one page view out, declining stops every event', async () => {
    const shell = await env.application();
    await shell.context.clock.install();
    const main = await signIn(shell);
    await notice(main).getByRole('heading', { name: 'Help improve Tarvels' }).waitFor();
    await tick(main);
    expect(await eventPosts()).toEqual([]);

    await notice(main).getByRole('button', { name: 'Allow analytics' }).click();
    await expect.poll(async () => (await operations('productMeasurementConsentMutation')).map((r) => r.variables)).toEqual([
      { expectedAccountId: 'acct_acme', expectedUserId: 'user_ada', choice: 'ALLOWED', expectedRevision: 0, policyVersion: POLICY },
    ]);
    await notice(main).waitFor({ state: 'detached' });
    await sentEvents(main, 1);
    const [post] = await eventPosts();
    const body = post.variables as { expectedAccountId: string; events: { eventName: string; platform: string; properties: Record<string, unknown> }[] };
    expect(body.expectedAccountId).toBe('acct_acme');
    expect(body.events.map((e) => [e.eventName, e.platform])).toEqual([['page_view', 'desktop']]);
    expect(typeof body.events[0].properties.pageVisitId).toBe('string');

    // Declined in the settings window; the workspace window's next page stays unreported.
    const settings = await openWindow(shell, 'settings', '/acme/settings/privacy-analytics');
    await settings.getByRole('button', { name: 'Decline', exact: true }).click();
    await expect.poll(() => choiceStatus(settings).textContent()).toBe('Declined');
    // The main window reads the choice again when the settings window tells it.
    const declinedAt = (await operations('productMeasurementConsentMutation')).at(-1)!.at;
    await expect.poll(async () => (await operations('productMeasurementPrivacyQuery')).filter((r) => r.at >= declinedAt).length).toBeGreaterThan(0);
    await goTo(main, '/acme/calendar');
    for (let n = 0; n < 3; n++) await tick(main);
    expect(await eventPosts(declinedAt)).toEqual([]);
  });

  it('keeps a decline made offline through a reload, saves it once the service answers, and the other window follows', async () => {
    await env.standin.control('POST', 'measurement/privacy', { consent: ALLOWED });
    const shell = await env.application();
    await shell.context.clock.install();
    const main = await signIn(shell);
    await sentEvents(main, 1);
    const settings = await openWindow(shell, 'settings', '/acme/settings/privacy-analytics');
    await expect.poll(() => choiceStatus(settings).textContent()).toBe('Allowed');

    await env.standin.control('POST', 'measurement/drop', { drop: true });
    await settings.getByRole('button', { name: 'Decline', exact: true }).click();
    await expect.poll(() => choiceStatus(settings).textContent()).toBe('Off here · still needs to sync');
    expect(await settings.evaluate((key) => localStorage.getItem(key), DECLINE_KEY)).toMatch(/^[0-9a-f-]{36}$/);
    await notice(main).getByRole('heading', { name: 'Analytics is off here' }).waitFor();

    const reloadedAt = Date.now();
    await main.reload();
    await signedInLine(shell, 'main');
    await notice(main).getByRole('heading', { name: 'Analytics is off here' }).waitFor();
    await expect.poll(async () => (await operations('productMeasurementPrivacyQuery')).filter((r) => r.at >= reloadedAt && r.status === 0).length).toBeGreaterThan(0);
    for (let n = 0; n < 3; n++) await tick(main);
    expect(await eventPosts(reloadedAt)).toEqual([]);

    await env.standin.control('POST', 'measurement/drop', { drop: false });
    await main.evaluate(() => dispatchEvent(new Event('online')));
    await notice(main).waitFor({ state: 'detached' });
    expect(await main.evaluate((key) => localStorage.getItem(key), DECLINE_KEY)).toBeNull();
    await expect.poll(() => choiceStatus(settings).textContent()).toBe('Declined');
    const saved = (await operations('productMeasurementConsentMutation')).filter((r) => r.status === 200);
    expect(saved[0].variables?.choice).toBe('DECLINED');
    const kept = await env.standin.control<{ consent: { choice: string } }>('GET', 'measurement/privacy');
    expect(kept.consent.choice).toBe('DECLINED');
  });
});

describe('session analytics', () => {
  it('needs detailed analytics, and keeps one session across two windows once allowed', async () => {
    await env.standin.control('POST', 'measurement/privacy', {
      consent: { ...ALLOWED, choice: 'DECLINED' },
      basicChoice: 'OBJECTED',
      expandedControls: true,
      expandedCaptureEnabled: true,
    });
    const shell = await env.application();
    const main = await signIn(shell);
    const settings = await openWindow(shell, 'settings', '/acme/settings/privacy-analytics');
    const allowSessions = settings.getByRole('button', { name: 'Allow session analytics' });
    await allowSessions.waitFor();
    expect(await allowSessions.isDisabled()).toBe(true);
    expect(await settings.locator('#privacy-session-requires').textContent()).toBe('Requires detailed analytics.');

    await settings.getByRole('button', { name: 'Allow detailed analytics' }).click();
    await expect.poll(() => allowSessions.isEnabled()).toBe(true);
    await allowSessions.click();
    await expect.poll(() => settings.locator('[data-privacy-status="sessions"]').textContent()).toMatch(/^Allowed/);

    const second = await openWindow(shell, 'workspace-2', '/acme');
    await main.evaluate(() => dispatchEvent(new Event('focus')));
    const activity = async () => (await log()).filter((r) => r.path === '/api/product-measurement/analytics/activity' && r.status === 204);
    await expect
      .poll(async () => {
        await main.keyboard.press('Shift');
        return (await activity()).length;
      })
      .toBeGreaterThan(0);
    await expect
      .poll(async () => {
        await second.keyboard.press('Shift');
        return (await activity()).length;
      })
      .toBeGreaterThan(1);
    const bodies = (await activity()).map((r) => r.variables as { sessionId: string; observedStart: boolean; platform: string });
    expect(new Set(bodies.map((b) => b.sessionId)).size).toBe(1);
    expect(bodies[0]).toMatchObject({ observedStart: true, platform: 'desktop', expectedUserId: 'user_ada' });
  });
});

describe('a detailed setting turned off while the workspace window is open', () => {
  it('is saved once, reads as saved in the settings window, and leaves nothing pending in either window', async () => {
    await env.standin.control('POST', 'measurement/privacy', {
      consent: ALLOWED,
      expandedControls: true,
      expandedCaptureEnabled: true,
      sessionPermission: { allowed: true, generation: 1 },
    });
    const shell = await env.application();
    const main = await signIn(shell);
    const settings = await openWindow(shell, 'settings', '/acme/settings/privacy-analytics');
    const sessions = settings.locator('[data-privacy-status="sessions"]');
    await expect.poll(() => sessions.textContent()).toMatch(/^Allowed/);

    await settings.getByRole('button', { name: 'Turn off session analytics' }).click();
    await expect.poll(() => sessions.textContent()).toBe('Off');
    await expect.poll(() => settings.evaluate((key) => localStorage.getItem(key), RESTRICTION_KEY)).toBeNull();
    // Both windows have read the saved setting since.
    const savedAt = (await operations('productMeasurementPrivacyMutation')).at(-1)!.at;
    await main.evaluate(() => dispatchEvent(new Event('focus')));
    await settings.evaluate(() => dispatchEvent(new Event('focus')));
    await expect.poll(async () => (await operations('productMeasurementPrivacyQuery')).filter((r) => r.at >= savedAt && r.status === 200).length).toBeGreaterThan(1);

    expect((await operations('productMeasurementPrivacyMutation')).map((r) => r.variables?.action)).toEqual(['DECLINE_SESSIONS']);
    expect(await settings.getByRole('alert').filter({ hasText: 'saved yet' }).count()).toBe(0);
    expect(await settings.getByText('Retry pending change').count()).toBe(0);
    const kept = await env.standin.control<{ sessionPermission: { allowed: boolean } }>('GET', 'measurement/privacy');
    expect(kept.sessionPermission.allowed).toBe(false);
  });
});

