// The bots where the real frame mounts them, against the stand-in: the build
// pane's automation tab lists the tarvel's bots, and `triggers=1` opens them
// as a sheet over the page and leaves the address.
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
const TARVEL = { id: 'tarvel_launch', name: 'launch', displayName: 'Launch', routeName: 'launch', visibility: 'ACCOUNT', side: 'host', isMember: true, viewerRole: 'ADMIN', memberCount: 2, isProtected: false };
const BOTS = {
  bots: [
    { id: 'tat_digest', tarvelId: 'tarvel_launch', name: 'Daily digest', editableDailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: 'UTC', intervalDays: 1 } },
    { id: 'tat_slack', tarvelId: 'tarvel_launch', name: 'Slack triage', status: 'PAUSED', event: { kind: 'slack_message', label: '', detail: '#general' } },
  ],
  tableSyncs: [{ id: 'tsync_press', tarvelId: 'tarvel_launch', status: 'active', healthy: true, adapterId: 'adp_press', adapterName: 'Press monitor', operationName: 'mentions', tableId: 'dt_press', tableName: 'Press mentions', intervalMinutes: 2880 }],
};

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

async function signedIn(path: string): Promise<Page> {
  const shell = await env.application();
  const page = await shell.open('main', path);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('.tarvel-page[data-tarvel-id]').waitFor({ timeout: 30_000 });
  return page;
}

describe('bots in the tarvel page', () => {
  it('lists them on the automation tab, and as a sheet that `triggers=1` opens once', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [TARVEL] });
    await env.standin.control('POST', 'bots/seed', BOTS);
    const page = await signedIn('/acme/tarvels/launch?build=automation');
    const tab = page.getByRole('tabpanel');
    await tab.getByRole('link', { name: 'Daily digest' }).waitFor();
    expect(await tab.getByRole('link', { name: 'Slack triage' }).getAttribute('href')).toBe('/acme/tarvels/launch/triggers/tat_slack');
    expect(await tab.locator('li[data-sync-id="tsync_press"] .bots-interval').textContent()).toBe('Every 2 days');

    await page.evaluate(() => {
      history.pushState(null, '', '/acme/tarvels/launch?triggers=1');
      dispatchEvent(new PopStateEvent('popstate'));
    });
    const sheet = page.getByRole('dialog', { name: 'Bots in #launch' });
    await sheet.getByRole('link', { name: 'Daily digest' }).waitFor();
    expect(await sheet.locator('li[data-bot-id="tat_slack"] [data-event-description]').textContent()).toBe('#general');
    await expect.poll(() => page.locator('#route').textContent()).toBe('/acme/tarvels/launch');
  });
});
