// The settings window's shell in chromium against the stand-in, on a test
// page of its own (e2e/settings-window-page): searching the page list with
// its keys, old addresses and the gate of the workspace's pages, the landing,
// and the page statuses read again when the window comes forward.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('settings-window-page');
const contexts: BrowserContext[] = [];

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
});
afterEach(async () => {
  for (const context of contexts.splice(0)) await context.close();
});

async function open(path: string, { admin = true, width = 1200 } = {}): Promise<Page> {
  const context = await shared.testPage.browser.newContext({ viewport: { width, height: 800 } });
  contexts.push(context);
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log('page error', error.message));
  const joiner = path.includes('?') ? '&' : '?';
  await page.goto(shared.testPage.origin + path + joiner + 'api=' + encodeURIComponent(shared.standin.url) + (admin ? '&admin=1' : ''));
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

// The address without the page's own query.
const address = async (page: Page) => {
  const text = (await page.locator('output[aria-label="Address"]').textContent()) ?? '';
  const url = new URL(text, 'http://x');
  for (const own of ['api', 'admin']) url.searchParams.delete(own);
  return url.pathname + (url.search === '?' ? '' : url.search);
};

const list = (page: Page) => page.getByRole('navigation', { name: 'Settings pages' });
const entry = (page: Page, pageId: string) => list(page).locator(`[data-page="${pageId}"]`);
const labels = (page: Page) => list(page).locator('a.settings-entry .settings-entry-label').allTextContents();
const requestsOf = async (operationName: string) =>
  (await shared.standin.control<{ operationName?: string }[]>('GET', 'requests')).filter((r) => r.operationName === operationName).length;

describe('searching the page list', () => {
  it('"sign out" lists Sign-in and Your agents, and Enter opens Sign-in', async () => {
    const page = await open('/alpha/settings/profile', { admin: false });
    const field = page.getByRole('searchbox', { name: 'Search settings' });
    await field.fill('sign out');
    await expect.poll(() => labels(page)).toEqual(['Sign-in', 'Your agents']);
    await field.press('Enter');
    await expect.poll(() => address(page)).toBe('/alpha/settings/sign-in');
    expect(await field.inputValue()).toBe('');
    expect(await entry(page, 'sign-in').getAttribute('aria-current')).toBe('page');
  });

  it('"/" moves to the field, a "/" typed there stays a slash, and Escape clears it', async () => {
    const page = await open('/alpha/settings/profile');
    const field = page.getByRole('searchbox', { name: 'Search settings' });
    await list(page).waitFor();
    await page.locator('body').press('/');
    await expect.poll(() => field.evaluate((el) => el === document.activeElement)).toBe(true);
    expect(await field.inputValue()).toBe('');
    await page.keyboard.type('/');
    expect(await field.inputValue()).toBe('/');
    await field.press('Escape');
    expect(await field.inputValue()).toBe('');
  });

  it('"zzz" matches nothing and says so; "Clear search" brings every page back', async () => {
    const page = await open('/alpha/settings/profile');
    await page.getByRole('searchbox', { name: 'Search settings' }).fill('zzz');
    await list(page).getByText('No settings match “zzz”.').waitFor();
    await page.getByRole('button', { name: 'Clear search' }).click();
    await expect.poll(async () => (await labels(page)).length).toBe(22);
  });
});

describe('a narrow window', () => {
  it('keeps the list in a side sheet opened by "Settings pages", closed again by a choice', async () => {
    const page = await open('/alpha/settings/profile', { admin: false, width: 850 });
    await page.getByRole('button', { name: 'Settings pages' }).click();
    await entry(page, 'appearance').click();
    await expect.poll(() => address(page)).toBe('/alpha/settings/appearance');
    await expect.poll(() => list(page).count()).toBe(0);
    expect(await page.getByRole('navigation', { name: 'Breadcrumb' }).textContent()).toBe('Settings›You›Appearance');
  });
});

describe('addresses', () => {
  it.each([
    ['an old Slack set-up address keeps its query', '/alpha/account-portal/integrations/slack/setup?connectionId=7', true, '/alpha/settings/workspace/slack/setup?connectionId=7'],
    ['a member at the members page is sent to the profile', '/alpha/settings/workspace/members', false, '/alpha/settings/profile'],
    ['an unknown old address opens the profile', '/alpha/settings/billing', true, '/alpha/settings/profile'],
  ])('%s', async (_what, path, admin, landed) => {
    const page = await open(path, { admin });
    await expect.poll(() => address(page)).toBe(landed);
  });

  it('the workspace landing opens set-up while it is unfinished, else the members', async () => {
    const unfinished = await open('/alpha/settings/workspace?tab=1');
    await expect.poll(() => address(unfinished)).toBe('/alpha/settings/workspace/setup?tab=1');
    await expect.poll(() => entry(unfinished, 'setup').textContent()).toBe('Setup1 of 3 · Connect a Slack workspace');
    await shared.standin.control('POST', 'settings-window/seed', {
      accounts: [
        {
          accountId: 'acct_alpha',
          slackConnectionIds: ['slk_1'],
          connections: [{ providerType: 'slack', status: 'active', configuredAt: '2026-11-02T10:00:00Z' }],
          totalMembers: 2,
        },
      ],
    });
    const finished = await open('/alpha/settings/workspace');
    await expect.poll(() => address(finished)).toBe('/alpha/settings/workspace/members');
    expect(await entry(finished, 'setup').count()).toBe(0);
  });
});

describe('page statuses', () => {
  it('1 and then 3 join requests, read again when the window comes forward; mail off reads "Off"', async () => {
    await shared.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_alpha', attention: { pendingJoinRequests: 1, tarvelEmailEnabled: false } }] });
    const page = await open('/alpha/settings/profile');
    await expect.poll(() => entry(page, 'members').locator('.settings-entry-status').textContent()).toBe('1 join request');
    expect(await entry(page, 'email').locator('.settings-entry-status').textContent()).toBe('Off');
    await shared.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_alpha', attention: { pendingJoinRequests: 3 } }] });
    const before = await requestsOf('settingsWindowDataQuery');
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(() => entry(page, 'members').locator('.settings-entry-status').textContent()).toBe('3 join requests');
    expect(await requestsOf('settingsWindowDataQuery')).toBe(before + 1);
  });

  it('a failed read keeps the statuses as they were', async () => {
    await shared.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_alpha', attention: { github: 2 } }] });
    const page = await open('/alpha/settings/profile');
    await expect.poll(() => entry(page, 'github').locator('.settings-entry-status').textContent()).toBe('2 connections broken');
    await shared.standin.control('POST', 'settings-window/seed', { accounts: [{ accountId: 'acct_alpha', attention: { github: 5 } }] });
    await shared.standin.control('POST', 'failures', { kind: 'rate_limit', operationName: 'settingsWindowDataQuery', times: 1 });
    const before = await requestsOf('settingsWindowDataQuery');
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(() => requestsOf('settingsWindowDataQuery')).toBe(before + 1);
    expect(await entry(page, 'github').locator('.settings-entry-status').textContent()).toBe('2 connections broken');
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(() => entry(page, 'github').locator('.settings-entry-status').textContent()).toBe('5 connections broken');
  });

  it('the "need you" toggle shows only what needs the administrator, and "Show all" turns it off', async () => {
    await shared.standin.control('POST', 'settings-window/seed', {
      accounts: [{ accountId: 'acct_alpha', totalMembers: 2, attention: { pendingJoinRequests: 2, publicLinks: 4, secretsNeedingYou: 1 } }],
    });
    const page = await open('/alpha/settings/profile');
    const toggle = page.getByRole('button', { name: '3 need you' });
    await toggle.click();
    expect(await toggle.getAttribute('title')).toBe('Show every setting');
    await expect.poll(() => labels(page)).toEqual(['Setup', 'Members', 'Secrets']);
    await page.getByRole('searchbox', { name: 'Search settings' }).fill('audit');
    await list(page).getByText('No settings match “audit”.').waitFor();
    await page.getByRole('button', { name: 'Clear search' }).click();
    await list(page).getByRole('button', { name: 'Show all' }).click();
    await expect.poll(async () => (await labels(page)).length).toBe(22);
    expect(await toggle.getAttribute('title')).toBe('Show only what needs you');
  });
});
