// The workspace frame in chromium: the "sync-host" page runs the sidebar
// lane against the stand-in, the main window shows the frame.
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
const ACCOUNT_ID = ACCOUNT.account.id;

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildApplication(),
});

const at = (hour: number) => `2025-03-01T${String(hour).padStart(2, '0')}:00:00.000Z`;

const tarvel = (id: string, title: string, hour: number) => ({ accountId: ACCOUNT_ID, itemKind: 'tarvel', targetId: id, tarvelId: id, title, rankAt: at(hour), sourceFreshnessAt: at(hour) });
const thread = (id: string, tarvelId: string, hour: number) => ({
  accountId: ACCOUNT_ID,
  itemKind: 'thread',
  targetId: id,
  tarvelId,
  title: 'Thread ' + id,
  rankAt: at(hour),
  sourceFreshnessAt: at(hour),
  // Threads with replies are rows of their own.
  metadata: { replyCount: 1 },
});

async function signIn(shell: FakeShell, beforeSignIn?: (page: Page) => Promise<void>): Promise<Page> {
  const page = await shell.open('main');
  await shell.until(() => shell.logs.find((r) => r.window === 'main' && r.message.endsWith('[Auth] Not signed in')), 'the sign-in screen');
  if (beforeSignIn) await beforeSignIn(page);
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  return page;
}

async function withHost(shell: FakeShell): Promise<void> {
  await shell.open('sync-host');
  await shell.until(() => shell.logs.find((r) => r.window === 'sync-host' && r.message.includes('[sync-host] sidebar lane started')), 'the host to start');
}

describe('workspace frame', () => {
  it('"/acme" lands on the tarvel opened last, not the first one', async () => {
    await env.standin.control('POST', 'sidebar-lane/seed', {
      rows: [tarvel('tarvel_first', 'First', 12), tarvel('tarvel_second', 'Second', 10)],
      push: false,
    });
    const shell = await env.application();
    const page = await signIn(shell, (p) => p.evaluate(() => localStorage.setItem('tarvels:tarvel-last-opened', 'second~tm1')));
    await page.locator('#workspace-user').waitFor();
    await withHost(shell);
    await page.waitForFunction(() => location.pathname !== '/acme', undefined, { timeout: 30_000 });
    expect(await page.evaluate(() => location.pathname)).toBe('/acme/tarvels/Second');
  });

  it('"Tarvel settings" in the switcher opens the tarvel\'s own settings', async () => {
    await env.standin.control('POST', 'sidebar-lane/seed', { rows: [tarvel('tarvel_first', 'First', 12), tarvel('tarvel_second', 'Second', 10)], push: false });
    const shell = await env.application();
    const page = await signIn(shell);
    await page.locator('#workspace-user').waitFor();
    await withHost(shell);
    await page.locator('[data-slot="tarvel-switcher-trigger"]').click();
    await page.getByRole('button', { name: 'Second actions' }).click();
    await page.getByRole('menuitem', { name: 'Tarvel settings' }).click();
    // The tarvel page takes a build route in as the open pane's place.
    await expect.poll(() => page.evaluate(() => location.pathname + location.search), { timeout: 30_000 }).toBe('/acme/tarvels/Second?build=settings.general');
  });

  it('the sidebar lists tarvels and threads in priority order: N threads plus every later unread one', async () => {
    const threads = Array.from({ length: 8 }, (_, i) => thread('m' + (i + 1), 'tarvel_busy', 20 - i));
    await env.standin.control('POST', 'sidebar-lane/seed', {
      rows: [tarvel('tarvel_quiet', 'Quiet', 9), tarvel('tarvel_busy', 'Busy', 8), tarvel('tarvel_late', 'Late', 11), ...threads],
      push: false,
    });
    // m7, the seventh by rank, is unread; m8, the last, waits for a review.
    await env.standin.control('POST', 'activity', {
      entries: [
        {
          accountId: ACCOUNT_ID,
          sourceId: 'cta_review',
          activityType: 'cta',
          tarvelId: 'tarvel_busy',
          payload: { targetKind: 'thread', targetId: 'm8', kind: 'review', status: 'open', blocking: true },
          lastSignalAt: at(7),
          lastUpdatedAt: at(7),
        },
        {
          accountId: ACCOUNT_ID,
          sourceId: 'm7',
          activityType: 'thread',
          tarvelId: 'tarvel_busy',
          payload: { activityType: 'thread', title: 'Thread m7' },
          lastSignalAt: at(14),
          lastUpdatedAt: at(14),
          recentSignals: [at(14)],
          unreadCountBaseline: 1,
        },
      ],
    });
    const shell = await env.application();
    const page = await signIn(shell);
    await page.locator('#workspace-user').waitFor();
    await withHost(shell);
    const groups = page.locator('[data-sidebar-group]');
    await page.waitForFunction(() => document.querySelectorAll('[data-sidebar-group="tarvel_busy"] [data-sidebar-row="thread"]').length >= 5, undefined, { timeout: 30_000 });
    // The review inside Busy puts it first, though its rank is the oldest.
    await page.waitForFunction(() => document.querySelector('[data-sidebar-group="tarvel_busy"][data-attention]') !== null, undefined, { timeout: 30_000 });
    expect(await groups.evaluateAll((list) => list.map((g) => g.getAttribute('data-sidebar-group')))).toEqual(['tarvel_busy', 'tarvel_late', 'tarvel_quiet']);
    const rows = () =>
      page.locator('[data-sidebar-group="tarvel_busy"] [data-sidebar-row="thread"]').evaluateAll((list) => list.map((r) => r.getAttribute('data-target-id') + (r.hasAttribute('data-unread') ? '*' : '') + (r.hasAttribute('data-attention') ? '!' : '')));
    await page.waitForFunction(() => document.querySelector('[data-target-id="m7"]') !== null, undefined, { timeout: 30_000 });
    // Five rows (the one needing attention first), then the later unread m7.
    expect(await rows()).toEqual(['m8!', 'm1', 'm2', 'm3', 'm4', 'm7*']);
    await page.locator('[data-sidebar-group="tarvel_busy"] .frame-sidebar-more button', { hasText: 'Show more' }).click();
    expect(await rows()).toEqual(['m8!', 'm1', 'm2', 'm3', 'm4', 'm5', 'm6', 'm7*']);
    await page.locator('[data-sidebar-group="tarvel_busy"] .frame-sidebar-more button', { hasText: 'Show less' }).click();
    expect(await rows()).toEqual(['m8!', 'm1', 'm2', 'm3', 'm4', 'm7*']);
    expect(await page.locator('[data-target-id="m1"] a').getAttribute('href')).toBe('/acme/tarvels/Busy/threads/m1');
  });
});
