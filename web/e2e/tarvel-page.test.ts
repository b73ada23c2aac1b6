// A tarvel's page in the real frame against the stand-in: the build pane's
// place in the address (an old section value, an old full-page path, an old
// connections path that left the tarvel), the archive banner with a failing
// "Unarchive", and access taken away by a push naming no users.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const TARVEL = {
  id: 'tarvel_launch',
  name: 'launch',
  displayName: 'Launch',
  routeName: 'launch',
  visibility: 'ACCOUNT',
  side: 'host',
  isMember: true,
  viewerRole: 'ADMIN',
  memberCount: 2,
  isProtected: false,
};

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 30_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const route = (page: Page) => page.locator('#route').textContent();

// The application the case signed in last.
let current: FakeShell;

async function signedIn(path: string): Promise<Page> {
  const shell = await env.application();
  current = shell;
  const page = await shell.open('main', path);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('.tarvel-page[data-tarvel-id]').waitFor({ timeout: 30_000 });
  return page;
}

// The router follows the history, as a link the page did not draw would.
async function go(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => {
    history.pushState(null, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}

describe("a tarvel's page", () => {
  it('reads old build values and old build paths into the pane, and sends old connections links where they went', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    const page = await signedIn('/acme/tarvels/launch?build=secrets');
    // The selected tab and section of the build pane, as a person reads them.
    const selected = (list: string) => page.getByRole('tablist', { name: list }).locator('[role="tab"][aria-selected="true"]').textContent();
    await page.getByRole('tablist', { name: 'Build sections' }).waitFor();
    expect(await selected('Build sections')).toBe('Automation');
    // Automation at tools › data adapters is where this computer's folders show.
    await page.getByText('Linking a folder needs Tarvels Desktop.').or(page.locator('[data-slot="folder-list"]')).first().waitFor();
    expect(await route(page)).toBe('/acme/tarvels/launch?build=secrets');

    await go(page, '/acme/tarvels/launch/build/data');
    await eventually('the build path replaced', async () => (await route(page)) === '/acme/tarvels/launch?build=data');
    expect(await selected('Build sections')).toBe('Data');

    // The old address only redirects to a settings page: the settings window
    // takes it, and this window goes back to where it was (and stays).
    await go(page, '/acme/tarvels/launch/connections/agents');
    await eventually('the agents settings', async () => current.labels().includes('settings') && (await route(current.window('settings'))) === '/acme/settings/agents');
    await eventually('the tarvel again', async () => (await route(page)) === '/acme/tarvels/launch?build=data');
  });

  it('shows an archived tarvel as read-only, and a failing "Unarchive" says so', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [{ ...TARVEL, archivedAt: '2026-07-01T09:00:00.000Z' }] });
    await env.standin.control('POST', 'fixtures', { operationName: 'tarvelSlugMutationOperationsUnarchiveTarvelMutation', data: null, errors: [{ message: '' }] });
    const page = await signedIn('/acme/tarvels/launch');
    const banner = page.locator('.tarvel-archived-banner');
    await banner.waitFor();
    expect(await banner.locator('p').first().textContent()).toBe('Launch is archived. It is read-only until it is unarchived.');
    await banner.getByRole('button', { name: 'Unarchive' }).click();
    await banner.getByRole('alert').filter({ hasText: 'Failed to unarchive tarvel' }).waitFor();
    expect(await banner.count()).toBe(1);
  });

  it('leaves for the tarvels list when a push takes access away from everyone', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    const page = await signedIn('/acme/tarvels/launch');
    await eventually('the access subscription', async () => {
      const subscriptions = await env.standin.control<{ operationName?: string; variables?: Record<string, unknown> }[]>('GET', 'subscriptions');
      return subscriptions.some((s) => s.operationName === 'useTarvelAccessRevokedDesktopSubscription' && s.variables?.accountId === ACCOUNT.account.id);
    }, 60_000);
    await env.standin.control('POST', 'tarvel-page/access-revoked', { tarvelId: TARVEL.id, accountId: ACCOUNT.account.id });
    await page.getByText('You no longer have access to this tarvel').waitFor();
    await page.getByText("The tarvel's access settings changed.").waitFor();
    await eventually('the tarvels list', async () => (await route(page)) === '/acme/tarvels');
  });
});
