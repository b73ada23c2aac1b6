// Signing out through the workspace frame in chromium, against the stand-in:
// with a service that never answers the revoke, the account menu's "Log out"
// clears this computer's credentials and shows the sign-in screen at once,
// and the sign-in screen stays; the revoke goes out in the background with
// the old token. The signed-out identity's sidebar rows leave the sync
// cache, and no window of the signed-out application opens a subscription
// again.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { pauseNow, runUntil } from './page-clock.ts';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const ACCOUNT_ID = ACCOUNT.account.id;
const SCOPE = ACCOUNT_ID + ':' + ACCOUNT.user.id;
const REVOKE = 'RevokeDesktopAuthSession';

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

interface Logged {
  at: number;
  channel: string;
  operationName?: string;
  headers: Record<string, string>;
  status?: number;
  failure?: string;
}

const requests = () => env.standin.control<Logged[]>('GET', 'requests');

async function signedInFrame(shell: FakeShell): Promise<Page> {
  // The windows' own clock, so that the minute after the sign-out passes at once.
  await shell.context.clock.install();
  await env.standin.control('POST', 'sidebar-lane/seed', {
    rows: [
      { accountId: ACCOUNT_ID, itemKind: 'tarvel', targetId: 'tarvel_launch', tarvelId: 'tarvel_launch', title: 'Launch plan' },
      { accountId: ACCOUNT_ID, itemKind: 'thread', targetId: 'm_kickoff', tarvelId: 'tarvel_launch', title: 'Kick-off notes', metadata: { replyCount: 1 } },
    ],
    push: false,
  });
  const page = await shell.open('main');
  await shell.until(() => shell.logs.find((r) => r.window === 'main' && r.message.endsWith('[Auth] Not signed in')), 'the sign-in screen');
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await shell.open('sync-host');
  await shell.until(() => shell.logs.find((r) => r.window === 'sync-host' && r.message.includes('[sync-host] sidebar lane started')), 'the host to start');
  await page.locator('[data-sidebar-group="tarvel_launch"]').waitFor({ timeout: 30_000 });
  // The host keeps the identity's rows in the sync cache.
  await shell.until(() => shell.syncCache('sidebar').find((s) => s.scope === SCOPE && s.records.has('thread:m_kickoff')), 'the rows in the sync cache');
  await expect.poll(async () => (await env.standin.control<unknown[]>('GET', 'subscriptions')).length, { timeout: 30_000 }).toBeGreaterThan(0);
  return page;
}

async function openAccountMenu(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Account: Ada Lovelace' }).click();
  await page.getByRole('menuitem', { name: 'Log out' }).waitFor();
}

// Everything of the identity the sync cache still holds, as text.
function cachedOf(shell: FakeShell): string {
  return JSON.stringify(
    shell.syncCache('sidebar').flatMap((s) => [s.scope, ...s.records.keys(), ...s.records.values(), ...s.meta.values()]),
  );
}

describe('signing out through the frame', () => {
  // One sign-out, with a service that never answers the revoke, and all a
  // person meets after it: the sign-in screen at once and for good, nothing of
  // the identity in the sync cache, and no window trying to subscribe again.
  it('shows the sign-in screen at once and keeps it, leaves nothing in the sync cache and opens no subscription, while the revoke never answers', async () => {
    const shell = await env.application();
    const page = await signedInFrame(shell);
    expect(cachedOf(shell)).toContain('Kick-off notes');
    const held = shell.vault.credentials!;
    const session = (await env.standin.control<{ id: string; revoked: boolean }[]>('GET', 'sessions'))[0];
    await env.standin.control('POST', 'unanswered', { operationName: REVOKE });

    const mark = shell.logs.length;
    await openAccountMenu(page);
    // From the click the page's time moves only as the case moves it: the
    // sign-in screen must come well inside the shortest revoke timeout by
    // the page's own clock, however slow the machine.
    await pauseNow(page);
    await page.getByRole('menuitem', { name: 'Log out' }).click();
    await runUntil(page, 'the sign-in screen', async () => (await page.locator('#login-screen').count()) > 0, 3_000);
    const since = Date.now();
    expect(shell.vault.credentials).toBeNull();
    expect(shell.callsOf('clear_auth_credentials', 'main').map((c) => (c.args.input as { reason: string }).reason)).toEqual(['explicitLogout']);

    // The revoke went out after the clear, with the token that was cleared,
    // and is still waiting for its answer.
    await expect.poll(async () => (await requests()).filter((r) => r.operationName === REVOKE).length).toBe(1);
    const [revoke] = (await requests()).filter((r) => r.operationName === REVOKE);
    expect(revoke.headers.authorization).toBe('Bearer ' + held.accessToken);
    expect(revoke.failure).toBe('unanswered');
    expect((await env.standin.control('GET', 'unanswered')) as { held: number }).toMatchObject({ held: 1 });
    const sessions = await env.standin.control<{ id: string; revoked: boolean }[]>('GET', 'sessions');
    expect(sessions.find((s) => s.id === session.id)?.revoked).toBe(false);

    // The signed-out identity's rows and meta leave the sync cache.
    await shell.until(() => shell.syncCache('sidebar').every((s) => s.records.size === 0 && s.meta.size === 0), 'the sync cache emptied');

    // A minute on the windows' clock, in steps: a client that kept trying
    // (its back-off starts at 2 s) would connect or log its attempts, and a
    // late save would write the rows again.
    for (let step = 0; step < 12; step += 1) await page.clock.runFor(5_000);
    expect(await page.locator('#login-screen').count()).toBe(1);
    expect(await page.locator('[data-sidebar-group]').count()).toBe(0);
    expect(shell.vault.credentials).toBeNull();
    const after = shell.logs.slice(mark);
    expect(after.filter((r) => r.message.includes('[Auth] Signed in to workspace'))).toEqual([]);
    const trying = after.filter((r) => /\[subscription\] (Reconnection failed|No auth headers)|\[sse-client\] No auth token/.test(r.message));
    expect(trying).toEqual([]);
    expect((await requests()).filter((r) => r.channel === 'connect' && r.at > since)).toEqual([]);
    expect(await env.standin.control('GET', 'subscriptions')).toEqual([]);
    const left = cachedOf(shell);
    for (const text of [ACCOUNT_ID, ACCOUNT.user.id, 'tarvel_launch', 'Launch plan', 'm_kickoff', 'Kick-off notes']) expect(left).not.toContain(text);
  });
});
