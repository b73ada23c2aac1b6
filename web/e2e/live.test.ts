// The window's live connection in chromium: the application, built against
// the stand-in with a small test script beside its boot (e2e/live-page) that
// opens store subscriptions on request. What reaches the service is read
// from the stand-in's list of open connections and its request log.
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

const env = useStandinApplication({
  account: ACCOUNT,
  build: buildWithPageScript('/e2e/live-page/hooks.ts'),
});

interface Connection {
  id: number;
  params: Record<string, unknown>;
}

interface Live {
  resets: number[];
  errors: string[];
  subscribe(userId: string): number;
  unsubscribe(id: number): void;
  connectionId(): string;
  token(): Promise<string | null>;
  installSignIn(loginToken: string): Promise<string>;
}

function inPage<T>(page: Page, fn: (live: Live, arg: unknown) => T | Promise<T>, arg?: unknown): Promise<T> {
  return page.evaluate(
    ([source, a]) => {
      const f = new Function('return ' + source)() as (live: unknown, arg: unknown) => unknown;
      return f((window as unknown as { __live: unknown }).__live, a);
    },
    [fn.toString(), arg] as const,
  ) as Promise<T>;
}

const connections = () => env.standin.control<Connection[]>('GET', 'connections');

// Polls the stand-in until `test` holds, for at most `ms`.
async function waitFor<T>(what: string, test: () => Promise<T | undefined | false>, ms = 30_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const connectionOf = (connectionId: string, where: (c: Connection) => boolean = () => true) =>
  waitFor('a connection of ' + connectionId, async () => (await connections()).find((c) => c.params.connectionId === connectionId && where(c)));

const logLine = (shell: FakeShell, label: string, text: string) =>
  shell.until(() => shell.logs.find((r) => r.window === label && r.message.includes(text)), `${label} to log ${text}`);

// The first step of a password sign-in, made outside the windows.
async function loginToken(): Promise<string> {
  const response = await fetch(env.standin.graphqlUrl, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({
      query: 'mutation M($input: BeginPasswordLoginInput!) { beginPasswordLogin(input: $input) { token } }',
      variables: { input: { email: ACCOUNT.email, password: ACCOUNT.password } },
    }),
  });
  return ((await response.json()) as { data: { beginPasswordLogin: { token: string } } }).data.beginPasswordLogin.token;
}

async function signIn(page: Page): Promise<void> {
  await page.locator('#login-tab-signin').click();
  await page.locator('#login-email').fill(ACCOUNT.email);
  await page.locator('#login-email').press('Enter');
  await page.locator('#login-password').fill(ACCOUNT.password);
  await page.locator('#login-password').press('Enter');
}

// The workspace frame holds live subscriptions of its own; a test that
// counts a window's subscriptions signs in at a route outside the frame: a
// meeting whose page data never comes, so it subscribes to nothing either.
const OUTSIDE_FRAME = '/' + ACCOUNT.workspace + '/meeting/m1';

async function signedInWindow(shell: FakeShell, label = 'main', path?: string): Promise<Page> {
  if (path === OUTSIDE_FRAME) {
    await env.standin.control('POST', 'answers', { operationName: 'meetingPageQuery', answers: [{ errors: [{ message: 'held' }], delayMs: 600_000 }] });
  }
  const page = await shell.open(label, path);
  await logLine(shell, label, '[Auth] Not signed in');
  await signIn(page);
  if (path === OUTSIDE_FRAME) await page.locator('.meeting-busy').waitFor({ state: 'attached' });
  else await page.locator('#workspace-user').waitFor();
  await page.waitForFunction(() => (window as unknown as { __live?: unknown }).__live !== undefined);
  return page;
}

// Resolves once no reset event is pending: the spacing of the events can
// hold one back for up to 2 seconds after the last.
async function resetsSettled(page: Page): Promise<number> {
  await page.waitForFunction(() => {
    const { resets } = (window as unknown as { __live: { resets: number[] } }).__live;
    return resets.length === 0 || Date.now() - resets[resets.length - 1] > 2_100;
  });
  return inPage(page, (live) => live.resets.length);
}

// The subscription runs once the page has a connection for it.
async function subscribed(page: Page): Promise<{ id: number; connection: Connection; connectionId: string }> {
  const id = await inPage(page, (live, userId) => live.subscribe(userId as string), ACCOUNT.user.id);
  const connectionId = await inPage(page, (live) => live.connectionId());
  const connection = await connectionOf(connectionId);
  await waitFor('the subscription at the stand-in', async () =>
    (await env.standin.control<{ operationName?: string }[]>('GET', 'subscriptions')).some(
      (s) => s.operationName === 'sidebarSyncAdapterNavigationChangedSubscription',
    ),
  );
  return { id, connection, connectionId };
}

describe('one live connection per window', () => {
  it('opens with the first subscription, carrying the bearer, the platform and the page connection id', async () => {
    const shell = await env.application();
    const page = await signedInWindow(shell, 'main', OUTSIDE_FRAME);
    expect(await connections()).toEqual([]);
    const { connection, connectionId } = await subscribed(page);
    const token = await inPage(page, (live) => live.token());
    expect(connectionId).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(connection.params).toEqual({
      Authorization: 'Bearer ' + token,
      'X-Tarvels-Platform': 'desktop',
      'X-Tarvels-Connection-Id': connectionId,
      platform: 'desktop',
      connectionId,
    });
    expect(await connections()).toHaveLength(1);
  });

  it('after a close with 4401 it connects again after the backoff, with the current token', async () => {
    const shell = await env.application();
    const page = await signedInWindow(shell);
    const { connection: first, connectionId } = await subscribed(page);
    const closedAt = Date.now();
    await env.standin.control('POST', 'close-sockets', { code: 4401, reason: 'Unauthorized' });
    const second = await connectionOf(connectionId, (c) => c.id !== first.id);
    // The manager's first backoff step is at least 4 seconds; the protocol
    // client's own retry would have come within 4 seconds.
    expect(Date.now() - closedAt).toBeGreaterThanOrEqual(4_000);
    const token = await inPage(page, (live) => live.token());
    expect(second.params.Authorization).toBe('Bearer ' + token);
    const attempts = (await env.standin.requests()) as { channel: string; status?: number }[];
    // One reconnect, not two.
    expect(attempts.filter((r) => r.channel === 'connect').map((r) => r.status)).toEqual([200, 200]);
  });

  it('a socket that drops gives exactly one reset event once connected again', async () => {
    const shell = await env.application();
    const page = await signedInWindow(shell);
    const { connection: first, connectionId } = await subscribed(page);
    const before = await resetsSettled(page);
    await env.standin.control('POST', 'terminate-sockets');
    await connectionOf(connectionId, (c) => c.id !== first.id);
    await page.waitForFunction((n) => (window as unknown as { __live: { resets: number[] } }).__live.resets.length > n, before);
    // A second event would come within the 2-second spacing of the first.
    await page.waitForTimeout(2_500);
    expect((await inPage(page, (live) => live.resets.length)) - before).toBe(1);
  });

  it('closes 10 seconds after the last subscription ends', async () => {
    const shell = await env.application();
    await shell.context.clock.install();
    const page = await signedInWindow(shell, 'main', OUTSIDE_FRAME);
    const { id, connectionId } = await subscribed(page);
    // From here on the page's time moves only when the test moves it.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    await inPage(page, (live, key) => live.unsubscribe(key as number), id);
    await waitFor('the subscription to end at the stand-in', async () => (await env.standin.control<unknown[]>('GET', 'subscriptions')).length === 0);
    await page.clock.runFor(9_800);
    await page.waitForTimeout(500);
    expect((await connections()).map((c) => c.params.connectionId)).toEqual([connectionId]);
    await page.clock.runFor(400);
    await waitFor('the socket to close', async () => (await connections()).length === 0, 5_000);
  });
});

describe('credentials', () => {
  it('without a token the window warns and opens no socket', async () => {
    const shell = await env.application();
    const page = await shell.open('main');
    await logLine(shell, 'main', '[Auth] Not signed in');
    await page.waitForFunction(() => (window as unknown as { __live?: unknown }).__live !== undefined);
    await inPage(page, (live, userId) => live.subscribe(userId as string), ACCOUNT.user.id);
    await logLine(shell, 'main', '[sse-client] No auth token available for subscriptions');
    const attempts = (await env.standin.requests()) as { channel: string }[];
    expect(attempts.filter((r) => r.channel === 'connect')).toEqual([]);
    expect(await connections()).toEqual([]);
  });

  it('a sign-in in another window resets the client: the socket comes back with the new token', async () => {
    const shell = await env.application();
    const main = await signedInWindow(shell);
    const { connection: first, connectionId } = await subscribed(main);
    const before = await resetsSettled(main);
    const other = await shell.open('workspace-2');
    await other.locator('#workspace-user').waitFor();
    await other.waitForFunction(() => (window as unknown as { __live?: unknown }).__live !== undefined);
    expect(await inPage(other, (live, token) => live.installSignIn(token as string), await loginToken())).toBe('recovered');
    await main.waitForFunction((n) => (window as unknown as { __live: { resets: number[] } }).__live.resets.length > n, before);
    const token = await inPage(main, (live) => live.token());
    expect('Bearer ' + token).not.toBe(first.params.Authorization);
    const second = await connectionOf(connectionId, (c) => c.id !== first.id);
    expect(second.params.Authorization).toBe('Bearer ' + token);
  });
});

describe('a warm start', () => {
  it('the main window saves its records without the password, and a restart whose `me` fails shows the workspace from them', async () => {
    const shell = await env.application();
    const page = await signedInWindow(shell);
    const snapshot = await shell.until(() => {
      const saved = shell.stores.get('tarvels-relay-cache.json')?.get('snapshot') as { meta?: Record<string, unknown>; records?: object } | undefined;
      return saved?.meta ? saved : undefined;
    }, 'the saved snapshot');
    expect(snapshot.meta).toMatchObject({ cacheVersion: 2, appVersion: '2.19.0', workspace: 'acme', userId: ACCOUNT.user.id });
    const text = JSON.stringify(snapshot);
    expect(text).not.toContain(ACCOUNT.password);
    expect(text).not.toMatch(/drt_|eyJ[\w-]+\.[\w-]+\.[\w-]+/);

    await page.close();
    await env.standin.control('POST', 'failures', { kind: 'drop', operationName: 'AuthContextMeQuery', times: 20 });
    const mark = shell.logs.length;
    // A start waits at most half a second for the saved records before it
    // goes on without them. Each store read is a round trip through this
    // process, which on a loaded machine can take longer than that; then the
    // failing `me` leaves the window offline. The page's clock stands still
    // until the records are read, so the limit cannot pass before.
    await shell.context.clock.install();
    await shell.context.clock.pauseAt(Date.now() + 1_000);
    const again = await shell.open('main');
    await shell.until(() => shell.logs.slice(mark).find((r) => r.window === 'main' && r.message.includes('[relay-cache] hydrated')), 'the saved records to be read');
    await shell.context.clock.resume();
    await again.locator('#workspace-user').waitFor();
    expect(await again.locator('#workspace-user').textContent()).toBe(ACCOUNT.user.displayName);
    await shell.until(
      () => shell.logs.slice(mark).find((r) => r.message.includes('[Auth] Could not confirm the cached session')),
      'the failed confirmation of the cached user',
    );
  });
});
