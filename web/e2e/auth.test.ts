// The sign-in session module in chromium: each page is a window of a fake
// shell, the service is the loopback stand-in. The module runs on a test
// page of its own (e2e/auth-page), built here against the stand-in.
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { build } from 'vite';
import { FLOOR_ALIASES } from '../build/aliases.ts';
import { describe, expect, it } from 'vitest';
import type { FakeShell } from './fake-shell.ts';
import { useStandinApplication } from './standin-application.ts';

const PAGE_ROOT = fileURLToPath(new URL('./auth-page', import.meta.url));

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada' },
  account: { id: 'acct_acme', kind: 'team' },
};

type AuthPage = {
  installDesktopAuth(): void;
  readAuthState(o?: { fresh?: boolean }): Promise<{ status: string; revision: number; accessToken?: string }>;
  getDeviceInstanceId(): Promise<string>;
  desktopSessionManager: {
    installLoginSession(token: string, revision: number): Promise<{ status: string; credentialRevision: number }>;
    refreshDesktopSession(o?: { force?: boolean }): Promise<{ status: string; error?: string }>;
    getAccessToken(): Promise<string | null>;
  };
  recorded: { changes: unknown[]; failures: unknown[] };
  me(): Promise<unknown>;
};

const env = useStandinApplication({
  account: ACCOUNT,
  build: (outDir) =>
    build({
      configFile: false,
      root: PAGE_ROOT,
      resolve: { alias: FLOOR_ALIASES },
      envDir: outDir,
      logLevel: 'warn',
      build: { outDir, emptyOutDir: true, assetsInlineLimit: 0, rollupOptions: { input: join(PAGE_ROOT, 'index.html') } },
    }),
  buildTimeoutMs: 120_000,
});

async function open(shell: FakeShell, label: string): Promise<Page> {
  const page = await shell.open(label, '/index.html');
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

// Installs the session in a window and waits until the shell knows its
// listeners, so an event sent next reaches them.
async function install(shell: FakeShell, page: Page): Promise<void> {
  await inPage(page, (a) => a.installDesktopAuth());
  const label = shell.labelOf(page);
  const listens = (event: string) => shell.callsOf('plugin:event|listen', label).some((c) => c.args.event === event);
  await shell.until(() => listens('desktop-did-wake') && listens('desktop-auth-credentials-changed'), 'the listeners of ' + label);
}

// Runs `fn` with the page's module; what it answers must be JSON.
function inPage<T>(page: Page, fn: (auth: AuthPage, arg: unknown) => Promise<T> | T, arg?: unknown): Promise<T> {
  return page.evaluate(
    ([source, a]) => {
      const f = new Function('return ' + source)() as (auth: unknown, arg: unknown) => unknown;
      return f((window as unknown as { __auth: unknown }).__auth, a);
    },
    [fn.toString(), arg] as const,
  ) as Promise<T>;
}

async function graphql<T>(query: string, variables: Record<string, unknown>, token?: string): Promise<T> {
  const response = await fetch(env.standin.graphqlUrl, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...(token ? { Authorization: 'Bearer ' + token } : {}) },
    body: JSON.stringify({ query, variables }),
  });
  return ((await response.json()) as { data: T }).data;
}

async function signInToken(): Promise<string> {
  const data = await graphql<{ beginPasswordLogin: { token: string } }>(
    'mutation M($input: BeginPasswordLoginInput!) { beginPasswordLogin(input: $input) { token } }',
    { input: { email: ACCOUNT.email, password: ACCOUNT.password } },
  );
  return data.beginPasswordLogin.token;
}

// A desktop session made outside the windows, stored as if a window had
// signed in; its access token lasts `seconds`, later ones an hour.
async function storedSession(shell: FakeShell, seconds: number): Promise<string> {
  await env.standin.control('POST', 'token-ttl', { seconds });
  const data = await graphql<{ createDesktopAuthSession: { accessToken: string; refreshToken: string } }>(
    'mutation C($input: CreateDesktopAuthSessionInput!) { createDesktopAuthSession(input: $input) { accessToken refreshToken } }',
    { input: { deviceInstanceId: 'device_' + '0'.repeat(32), deviceName: 'Linux desktop', platform: 'Linux', appVersion: '2.19.0', refreshSecret: 'S'.repeat(43) } },
    await signInToken(),
  );
  await env.standin.control('POST', 'token-ttl', { seconds: 3600 });
  shell.vault.credentials = { ...data.createDesktopAuthSession };
  shell.vault.revision = 1;
  return data.createDesktopAuthSession.accessToken;
}

async function eventually(test: () => Promise<boolean>, what: string): Promise<void> {
  const deadline = Date.now() + 30_000;
  while (!(await test())) {
    if (Date.now() > deadline) throw new Error('gave up waiting for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function signIn(page: Page): Promise<string> {
  const token = await signInToken();
  const result = await inPage(page, (a, t) => a.desktopSessionManager.installLoginSession(t as string, 0), token);
  expect(result).toMatchObject({ status: 'recovered', credentialRevision: 1 });
  return (await inPage(page, (a) => a.readAuthState())).accessToken!;
}

interface Logged {
  operationName?: string;
  headers: Record<string, string>;
  at: number;
}

const logged = async (name: string) => ((await env.standin.requests()) as Logged[]).filter((r) => r.operationName === name);

// The page holds no refresh lock and waits for none.
const settled = (page: Page) =>
  page.waitForFunction(async () => {
    const state = await navigator.locks.query();
    return (state.held ?? []).length === 0 && (state.pending ?? []).length === 0;
  });

describe('legacy native secrets', () => {
  it('at revision 0 move into the vault once, and go only after the read-back matched', async () => {
    const shell = await env.application();
    shell.vault.secrets.set('access_token', 'legacy-access');
    shell.vault.secrets.set('refresh_token', 'legacy-refresh');
    const other = await open(shell, 'settings');
    await install(shell, other);
    const main = await open(shell, 'main');
    expect(await inPage(main, (a) => a.readAuthState())).toEqual({ status: 'present', accessToken: 'legacy-access', refreshToken: 'legacy-refresh', revision: 1 });
    expect(shell.vault.credentials).toEqual({ accessToken: 'legacy-access', refreshToken: 'legacy-refresh' });
    expect([...shell.vault.secrets.keys()]).toEqual([]);

    expect(await inPage(other, (a) => a.readAuthState({ fresh: true }))).toMatchObject({ status: 'present', revision: 1 });
    await other.waitForFunction(() => (window as unknown as { __auth: AuthPage }).__auth.recorded.changes.length > 0);
    expect(await inPage(other, (a) => a.recorded.changes)).toEqual([{ kind: 'changed', origin: 'remote', revision: 1, reason: 'legacyMigration' }]);
    await main.reload();
    await main.waitForFunction(() => document.title === 'ready');
    await inPage(main, (a) => a.readAuthState());
    expect(shell.callsOf('write_auth_credentials')).toHaveLength(1);
  });

  it('stay when the read-back differs', async () => {
    const shell = await env.application();
    shell.vault.secrets.set('access_token', 'legacy-access');
    shell.vault.secrets.set('refresh_token', 'legacy-refresh');
    shell.intercept('read_auth_credentials', (_call, next) => {
      const answer = next();
      return shell.vault.revision === 0 ? answer : { ok: true, value: { status: 'present', accessToken: 'something else', refreshToken: 'legacy-refresh', revision: 1 } };
    });
    const main = await open(shell, 'main');
    expect(await inPage(main, (a) => a.readAuthState())).toEqual({ status: 'unavailable', revision: 1, errorCode: 'LEGACY_CREDENTIAL_VERIFY_FAILED' });
    expect(Object.fromEntries(shell.vault.secrets)).toEqual({ access_token: 'legacy-access', refresh_token: 'legacy-refresh' });
    expect(shell.logs.map((l) => l.message)).toContain('[auth] Legacy native credential migration readback did not match; preserving legacy entries');
  });
});

it('the device instance id is computed once and stays the same across reloads', async () => {
  const shell = await env.application();
  const main = await open(shell, 'main');
  const ids = await inPage(main, (a) => Promise.all([a.getDeviceInstanceId(), a.getDeviceInstanceId(), a.getDeviceInstanceId()]));
  expect(ids[0]).toMatch(/^device_[0-9a-f]{32}$/);
  expect(new Set(ids).size).toBe(1);
  expect(shell.callsOf('get_or_create_device_refresh_secret')).toHaveLength(1);
  await main.reload();
  await main.waitForFunction(() => document.title === 'ready');
  expect(await inPage(main, (a) => a.getDeviceInstanceId())).toBe(ids[0]);
  expect(shell.stores.get('tarvels-auth.json')?.get('device_instance_id')).toBe(ids[0]);
});

describe('refreshing ahead of expiry', () => {
  it.each([
    ['four minutes is refreshed before the next request', 240, true],
    ['six minutes is sent as it is', 360, false],
  ])('a token expiring in %s', async (_name, seconds, refreshed) => {
    const shell = await env.application();
    const stored = await storedSession(shell, seconds);
    const main = await open(shell, 'main');
    await install(shell, main);
    await inPage(main, (a) => a.me());
    const [me] = await logged('AuthContextMeQuery');
    const refreshes = await logged('RefreshDesktopAuthSession');
    if (refreshed) {
      expect(refreshes).toHaveLength(1);
      expect(refreshes[0].at).toBeLessThanOrEqual(me.at);
      expect(shell.vault.revision).toBe(2);
      expect(me.headers.authorization).toBe('Bearer ' + shell.vault.credentials!.accessToken);
    } else {
      expect(refreshes).toHaveLength(0);
      expect(me.headers.authorization).toBe('Bearer ' + stored);
    }
  });

  it('two windows whose timers fire together refresh once', async () => {
    const shell = await env.application();
    // Both timers are due twelve seconds from now, once both windows are up.
    await storedSession(shell, 312);
    const main = await open(shell, 'main');
    const other = await open(shell, 'workspace-2');
    for (const page of [main, other]) {
      await install(shell, page);
      await inPage(page, (a) => a.desktopSessionManager.getAccessToken());
    }
    expect(await logged('RefreshDesktopAuthSession')).toHaveLength(0);
    await shell.until(() => shell.vault.revision >= 2, 'a refresh to be stored');
    for (const page of [main, other]) {
      await page.waitForFunction(async () => (await (window as unknown as { __auth: AuthPage }).__auth.readAuthState({ fresh: true })).revision >= 2);
      await settled(page);
    }
    const sessions = await env.standin.control<{ refreshCount: number }[]>('GET', 'sessions');
    expect(sessions.map((s) => s.refreshCount)).toEqual([1]);
    expect(await logged('RefreshDesktopAuthSession')).toHaveLength(1);
    expect(shell.vault.revision).toBe(2);
  });
});

describe('a refresh that fails', () => {
  it('with a terminal code reaches the failure listeners with the code', async () => {
    const shell = await env.application();
    const main = await open(shell, 'main');
    await install(shell, main);
    await signIn(main);
    await env.standin.control('POST', 'refresh-failures', { errorCode: 'USER_DISABLED' });
    await shell.emit('desktop-did-wake', null);
    await main.waitForFunction(() => (window as unknown as { __auth: AuthPage }).__auth.recorded.failures.length > 0);
    expect(await inPage(main, (a) => a.recorded.failures)).toEqual([
      { message: 'USER_DISABLED', authWasSent: true, authCredentialRevision: 1, authInvalidationCode: 'USER_DISABLED' },
    ]);
  });

  it('with an unknown code backs off and keeps the credentials', async () => {
    const shell = await env.application();
    const main = await open(shell, 'main');
    await install(shell, main);
    const token = await signIn(main);
    // Three failures in a row: the third backs off for ten seconds.
    await env.standin.control('POST', 'refresh-failures', { errorCode: 'SOMETHING_NEW', times: 3 });
    for (let n = 1; n <= 3; n += 1) {
      await shell.emit('desktop-did-wake', null);
      await eventually(async () => (await logged('RefreshDesktopAuthSession')).length === n, 'refresh ' + n);
      await settled(main);
    }
    expect(await inPage(main, (a) => a.desktopSessionManager.refreshDesktopSession({ force: true }))).toMatchObject({
      status: 'unavailable',
      error: 'Refresh backoff is active',
    });
    expect(await logged('RefreshDesktopAuthSession')).toHaveLength(3);
    expect(await inPage(main, (a) => a.recorded.failures)).toEqual([]);
    expect(shell.vault.credentials?.accessToken).toBe(token);
  });
});
