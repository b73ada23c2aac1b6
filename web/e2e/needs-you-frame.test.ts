// The needs-you count in the real workspace frame: the activity lane's open
// requests and the service's record reach the bell, the popover lists them,
// and the frame reports the count as the Dock badge.
import { describe, expect, it } from 'vitest';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const ACCOUNT_ID = ACCOUNT.account.id;

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

const at = (hour: number) => `2025-03-01T${String(hour).padStart(2, '0')}:00:00.000Z`;

describe('the frame\'s bell', () => {
  it('counts the record\'s error and a blocking decision, lists them, and reports the count as the Dock badge', async () => {
    await env.standin.control('POST', 'sidebar-lane/seed', {
      rows: [{ accountId: ACCOUNT_ID, itemKind: 'tarvel', targetId: 'tarvel_launch', tarvelId: 'tarvel_launch', title: 'Launch', rankAt: at(9), sourceFreshnessAt: at(9) }],
      push: false,
    });
    await env.standin.control('POST', 'activity', {
      entries: [
        {
          accountId: ACCOUNT_ID,
          sourceId: 'cta_logo',
          activityType: 'cta',
          tarvelId: 'tarvel_launch',
          payload: { kind: 'decision', status: 'open', blocking: true, sourceType: 'thread', sourceId: 'msg_logo', reason: 'Design', entity: { artifactType: 'TarvelMessage', artifactId: 'msg_logo', title: 'Pick a logo' } },
          lastSignalAt: at(8),
          lastUpdatedAt: at(8),
        },
      ],
    });
    await env.standin.control('POST', 'needs-you/seed', {
      records: [
        {
          tarvelId: 'tarvel_launch',
          health: {
            tarvelId: 'tarvel_launch', checkedAt: at(9), viewerCanConfigure: true, admins: [], unavailable: [],
            problems: [{
              id: 'conn_slack', kind: 'connection', scope: 'tarvel', severity: 'error', title: 'Slack', problem: 'disconnected', detail: 'The token was revoked.',
              surfaces: ['needs_you'], integrationType: 'slack', subject: null, nextStep: 'Reverify',
              fix: { audience: 'tarvel_admin', viewerCanApply: true, askAdmins: null, actions: [{ kind: 'in_place', label: 'Reverify', action: 'reverify', destructive: null, connectionId: 'conn_slack', command: null, computer: null, section: null, path: null, prompt: null }] },
            }],
          },
        },
      ],
    });
    const shell = await env.application();
    const page = await shell.open('main');
    await shell.until(() => shell.logs.find((r) => r.window === 'main' && r.message.endsWith('[Auth] Not signed in')), 'the sign-in screen');
    await page.locator('#login-tab-signin').click();
    await page.locator('#login-email').fill(ACCOUNT.email);
    await page.locator('#login-email').press('Enter');
    await page.locator('#login-password').fill(ACCOUNT.password);
    await page.locator('#login-password').press('Enter');
    await shell.open('sync-host');
    const bell = page.locator('[data-slot="needs-you-bell"]');
    await page.waitForFunction(() => document.querySelector('[data-slot="needs-you-bell"]')?.getAttribute('aria-label') === 'Notifications, 2 items', undefined, { timeout: 60_000 });
    await shell.until(() => shell.callsOf('report_app_badge_count').some((c) => c.args.count === 2), 'the Dock badge');
    await bell.click();
    // The panel draws its sections after it opens.
    const titles = () => page.locator('[data-slot="needs-you-section"][aria-label="Waiting on you"] [data-slot="needs-you-row-title"]').allTextContents();
    await expect.poll(titles, { timeout: 15_000 }).toEqual(['Slack', 'Pick a logo']);
  });
});
