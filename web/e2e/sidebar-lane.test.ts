// The sidebar lane across windows in chromium: the "sync-host" page runs
// the lane's host against the stand-in, two workspace pages hold proxies
// (driven through e2e/sidebar-page). What the host keeps for each window
// shows in the status and history views it publishes.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { buildWithPageScript, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const ACCOUNT_ID = ACCOUNT.account.id;
const USER_ID = ACCOUNT.user.id;

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildWithPageScript('/e2e/sidebar-page/hooks.ts'),
});

interface Sidebar {
  messages: { type: string; removedHistories?: string[]; histories?: { scopeKey: string }[]; full?: boolean; to?: string }[];
  open(accountId: string, userId: string): boolean;
  keys(): string[];
  title(targetId: string): string | null;
  epoch(): string | null;
  status(): { retainedRowCount: number } | null;
  history(tarvelId: string): string[];
  retain(targetId: string, alsoRetained: string): Promise<boolean>;
}

function inPage<T>(page: Page, fn: (sidebar: Sidebar, arg: unknown) => T | Promise<T>, arg?: unknown): Promise<T> {
  return page.evaluate(
    ([source, a]) => {
      const f = new Function('return ' + source)() as (s: unknown, arg: unknown) => unknown;
      return f((window as unknown as { __sidebar: unknown }).__sidebar, a);
    },
    [fn.toString(), arg] as const,
  ) as Promise<T>;
}

async function eventually<T>(what: string, test: () => Promise<T | undefined | false | null>, ms = 30_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const thread = (id: string, tarvelId: string, extra: Record<string, unknown> = {}) => ({
  accountId: ACCOUNT_ID,
  itemKind: 'thread',
  targetId: id,
  tarvelId,
  title: id,
  ...extra,
});

async function seed(body: Record<string, unknown>): Promise<{ revision: string; delivered: number }> {
  return env.standin.control('POST', 'sidebar-lane/seed', body);
}

async function signIn(page: Page): Promise<void> {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
  await page.locator('#workspace-user').waitFor();
}

// A signed-in main window, the sync host, and a second workspace window,
// both workspace windows holding the same identity's proxy.
async function twoWindows(shell: FakeShell): Promise<{ host: Page; one: Page; two: Page }> {
  await seed({
    rows: [
      { accountId: ACCOUNT_ID, itemKind: 'tarvel', targetId: 't1', title: 'Launch' },
      thread('m1', 't1'),
      thread('m2', 't1'),
      thread('m3', 't1'),
    ],
    push: false,
  });
  const one = await shell.open('main');
  await signIn(one);
  const host = await shell.open('sync-host');
  await shell.until(() => shell.logs.find((r) => r.window === 'sync-host' && r.message.includes('[sync-host] sidebar lane started')), 'the host to start');
  const two = await shell.open('workspace-2');
  for (const page of [one, two]) {
    await page.waitForFunction(() => (window as unknown as { __sidebar?: unknown }).__sidebar !== undefined);
    await inPage(page, (s, ids) => s.open(...(ids as [string, string])), [ACCOUNT_ID, USER_ID]);
  }
  for (const page of [one, two]) await eventually('the full state', async () => (await inPage(page, (s) => s.keys())).length === 4);
  return { host, one, two };
}

describe('sidebar lane across windows', () => {
  it('both proxies get the full state and then pushed deltas', async () => {
    const shell = await env.application();
    const { one, two } = await twoWindows(shell);
    expect((await inPage(one, (s) => s.keys())).sort()).toEqual(['tarvel:t1', 'thread:m1', 'thread:m2', 'thread:m3']);
    await eventually('the push subscription', async () =>
      (await env.standin.control<{ operationName?: string }[]>('GET', 'subscriptions')).some((s) => s.operationName === 'sidebarSyncAdapterNavigationChangedSubscription'),
    );
    expect((await seed({ rows: [thread('m1', 't1', { title: 'renamed' }), thread('m4', 't1')] })).delivered).toBe(1);
    for (const page of [one, two]) {
      await eventually('the pushed rows', async () => (await inPage(page, (s) => s.title('m1'))) === 'renamed' && (await inPage(page, (s) => s.keys())).includes('thread:m4'));
    }
    // The host read the stand-in once for its snapshot; the windows never did.
    const requests = (await env.standin.requests()) as { operationName?: string; headers: Record<string, string> }[];
    const snapshots = requests.filter((r) => r.operationName === 'sidebarSyncAdapterInitialSnapshotQuery');
    expect(snapshots).toHaveLength(1);
    expect(snapshots[0].headers.authorization).toMatch(/^Bearer /);
  });

  it('closing one window releases its watches and retained targets; the other keeps its own', async () => {
    const shell = await env.application();
    const { one, two } = await twoWindows(shell);
    await inPage(one, (s) => s.retain('m1', 'm2'));
    await inPage(two, (s) => s.retain('m3', 'm3'));
    await inPage(one, (s) => s.history('x1'));
    await inPage(two, (s) => s.history('x2'));
    await eventually('three retained rows', async () => (await inPage(one, (s) => s.status()?.retainedRowCount)) === 3);
    await eventually('both watched scopes', async () => {
      const seen = await inPage(one, (s) => s.messages.flatMap((m) => (m.histories ?? []).map((h) => h.scopeKey)));
      return seen.includes('tarvel:x1') && seen.includes('tarvel:x2');
    });
    await two.close();
    await eventually('the closed window released', async () => (await inPage(one, (s) => s.status()?.retainedRowCount)) === 2);
    const removed = await eventually('the closed window scope unpublished', async () => {
      const list = await inPage(one, (s) => s.messages.flatMap((m) => m.removedHistories ?? []));
      return list.length > 0 ? list : undefined;
    });
    expect(removed).toEqual(['tarvel:x2']);
  });

  it('a reloaded sync host gives a new epoch and both windows re-attach without a reload', async () => {
    const shell = await env.application();
    const { host, one, two } = await twoWindows(shell);
    const before = await inPage(one, (s) => s.epoch());
    const pushIds = async () =>
      (await env.standin.control<{ id: number; operationName?: string }[]>('GET', 'subscriptions'))
        .filter((s) => s.operationName === 'sidebarSyncAdapterNavigationChangedSubscription')
        .map((s) => s.id);
    const old = await eventually('the first push subscription', async () => {
      const ids = await pushIds();
      return ids.length > 0 ? ids : undefined;
    });
    await host.reload();
    for (const page of [one, two]) {
      await eventually('the new epoch', async () => {
        const epoch = await inPage(page, (s) => s.epoch());
        return epoch !== null && epoch !== before;
      });
      await eventually('the rows again', async () => (await inPage(page, (s) => s.keys())).length === 4);
    }
    // The new host's own push subscription, not the reloaded page's.
    await eventually('the new push subscription', async () => (await pushIds()).some((id) => !old.includes(id)));
    await seed({ rows: [thread('m5', 't1')] });
    for (const page of [one, two]) await eventually('a push after the restart', async () => (await inPage(page, (s) => s.keys())).includes('thread:m5'));
  });

  it('a skipped sequence asks for one resync', async () => {
    const shell = await env.application();
    const { one } = await twoWindows(shell);
    await eventually('the push subscription', async () =>
      (await env.standin.control<{ operationName?: string }[]>('GET', 'subscriptions')).some((s) => s.operationName === 'sidebarSyncAdapterNavigationChangedSubscription'),
    );
    // The host's next state broadcast is lost on its way to every window.
    let dropped = false;
    const stop = shell.intercept('plugin:event|emit', (call, next) => {
      const payload = call.args.payload as { type?: string; full?: boolean } | undefined;
      if (!dropped && call.window === 'sync-host' && payload?.type === 'state' && !payload.full) {
        dropped = true;
        return { ok: true, value: null };
      }
      return next();
    });
    await seed({ rows: [thread('m6', 't1')] });
    await eventually('the dropped state', async () => dropped);
    stop();
    await seed({ rows: [thread('m7', 't1')] });
    await eventually('both rows after the resync', async () => {
      const keys = await inPage(one, (s) => s.keys());
      return keys.includes('thread:m6') && keys.includes('thread:m7');
    });
    await seed({ rows: [thread('m8', 't1')] });
    await eventually('the next push', async () => (await inPage(one, (s) => s.keys())).includes('thread:m8'));
    const resyncs = shell.callsOf('plugin:event|emit_to', 'main').filter((c) => (c.args.payload as { op?: string } | undefined)?.op === 'resync');
    expect(resyncs).toHaveLength(1);
  });
});
