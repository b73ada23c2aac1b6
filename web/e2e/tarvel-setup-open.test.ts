// Opening set-up in the real frame against the stand-in: the address a
// set-up notification leads to opens the wizard in build › setup and sends
// nothing to apply; a tarvel with no purpose switches to set-up by itself,
// but not while the address opens a session in the Your AI pane. And the
// previous and next page commands step through the tarvel's page bar.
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

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

const route = (page: Page) => page.locator('#route').textContent();

let shell: FakeShell;

async function signedIn(path: string): Promise<Page> {
  shell = await env.application();
  const page = await shell.open('main', path);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('.tarvel-page[data-tarvel-id]').waitFor({ timeout: 30_000 });
  return page;
}

const sent = async (name: string) => ((await env.standin.requests()) as { operationName?: string }[]).filter((r) => r.operationName === name).length;

describe('opening set-up', () => {
  it('follows a set-up notification into the wizard, applying nothing', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [{ ...TARVEL, intentProfile: 'Ship the spring launch' }] });
    // Where a click on the notification "tarvel-setup:tarvel_launch" leads.
    const path = '/acme/tarvels/launch?agentPaneRun=tarvels-setup&agentPaneTarvel=tarvel_launch';
    const page = await signedIn(path);
    // The tarvel's page and then the wizard load on first use: on a loaded two-core machine that can take most of a minute.
    await page.getByText("What's this Tarvel for now?").waitFor({ timeout: 60_000 });
    await expect.poll(() => route(page)).toBe('/acme/tarvels/launch?build=setup');
    expect(await sent('tarvelSetupWizardApplyMutation')).toBe(0);
  });

  it('switches a tarvel with no purpose to set-up by itself', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    const page = await signedIn('/acme/tarvels/launch');
    await expect.poll(() => route(page), { timeout: 15_000 }).toBe('/acme/tarvels/launch?build=setup');
  });

  it('holds the switch off while a session is open in Your AI, and makes it once the session is left', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    const page = await signedIn('/acme/tarvels/launch?agentPane=run_missing');
    const back = page.getByRole('button', { name: 'Back', exact: true });
    await back.waitFor({ timeout: 30_000 });
    // The request leaves the address; the session it opened stays open.
    await expect.poll(() => route(page)).toBe('/acme/tarvels/launch');
    await back.waitFor();
    // The session view keeps moving while it waits for the run, so the press is dispatched.
    await back.dispatchEvent('click');
    await expect.poll(() => route(page), { timeout: 15_000 }).toBe('/acme/tarvels/launch?build=setup');
  });
});

describe('the page bar', () => {
  it('steps to the next and previous page of the bar, wrapping, and leaves out pages that are gone', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [{ ...TARVEL, intentProfile: 'Ship the spring launch' }] });
    await env.standin.control('POST', 'tarvel-build/seed', {
      data: [{ tarvelId: 'tarvel_launch', bar: ['home', 'page:tpage_board', 'page:tpage_gone', 'activity'], pages: [{ id: 'tpage_board', slug: 'launch-board', title: 'Board', icon: null, published: true, draft: null, waitingActions: [] }] }],
    });
    const page = await signedIn('/acme/tarvels/launch/activity');
    await expect.poll(() => shell.callsOf('plugin:event|listen').some((c) => c.args.event === 'menu-command'), { timeout: 15_000 }).toBe(true);
    // The menu state offers the page commands once the bar is read.
    const offered = () => shell.callsOf('set_workspace_menu_state').some((c) => (c.args.state as { enabled: Record<string, boolean> }).enabled['next-page'] === true);
    await expect.poll(async () => (await page.evaluate(() => window.dispatchEvent(new Event('focus'))), offered()), { timeout: 15_000 }).toBe(true);
    // The menu's command, as the application menu sends it.
    const step = async (command: string, to: string) => {
      await shell.emit('menu-command', command);
      await expect.poll(() => route(page), { timeout: 15_000 }).toBe(to);
    };
    await step('next-page', '/acme/tarvels/launch');
    await step('next-page', '/acme/tarvels/launch/pages/launch-board');
    await step('previous-page', '/acme/tarvels/launch');
    await step('previous-page', '/acme/tarvels/launch/activity');
  });
});
