import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GraphQLRequestError } from '@data/transport/index.ts';
import {
  BACKOFF_STEPS_MS,
  createSessionManager,
  createSessionTransport,
  decodeTokenClaims,
  isTerminalAuthCode,
  REFRESH_AHEAD_MS,
  revokePlan,
  type SessionAnswer,
} from './session.ts';
import { resetAuthStateForTests } from './state.ts';
import { installFakeVault, token, type FakeVault } from './vault.testkit.ts';

const NOW = 1_900_000_000_000;
const expiringIn = (ms: number, extra: Record<string, unknown> = {}) =>
  token({ sub: 'user_1', desktopSessionId: 'dsess_1', exp: Math.floor((NOW + ms) / 1000), ...extra });

describe('token claims', () => {
  const encode = (text: string) => Buffer.from(text).toString('base64url');
  it.each([
    ['a JWT', token({ exp: 5, desktopSessionId: 'd' }), { exp: 5, desktopSessionId: 'd' }],
    ['a payload needing "-" and "_" and no padding', 'h.' + encode('{"n":"ÿþ?>"}') + '.s', { n: 'ÿþ?>' }],
    ['a payload in standard base64 with padding', 'h.' + Buffer.from('{"a":1}').toString('base64') + '.s', { a: 1 }],
    ['one part only', 'opaque-token', null],
    ['a payload that is not base64', 'h.!!!.s', null],
    ['a payload that is not JSON', 'h.' + encode('not json') + '.s', null],
    ['a payload that is a list', 'h.' + encode('[1]') + '.s', null],
  ])('%s', (_name, input, claims) => {
    expect(decodeTokenClaims(input)).toEqual(claims);
  });
});

it.each([
  ['REVOKED', true],
  ['INVALID_SESSION', true],
  ['USER_DISABLED', true],
  ['ACCOUNT_DISABLED', true],
  ['DESKTOP_AUTH_SESSION_REVOKED', false],
  ['UNAUTHENTICATED', false],
  ['revoked', false],
  [undefined, false],
])('%s is terminal: %s', (code, terminal) => {
  expect(isTerminalAuthCode(code)).toBe(terminal);
});

describe('the revoke after a sign-out', () => {
  it.each([
    ['a token of no desktop session', { accessToken: 'opaque', refreshToken: 'r' }, null],
    ['a token good for an hour', { accessToken: expiringIn(60 * 60_000), refreshToken: 'r' }, { sessionId: 'dsess_1', refreshFirst: false }],
    ['a token good for two minutes', { accessToken: expiringIn(2 * 60_000), refreshToken: 'r' }, { sessionId: 'dsess_1', refreshFirst: false }],
    ['a token good for one more minute', { accessToken: expiringIn(60_000), refreshToken: 'r' }, { sessionId: 'dsess_1', refreshFirst: true }],
    ['an expired token', { accessToken: expiringIn(-1_000), refreshToken: 'r' }, { sessionId: 'dsess_1', refreshFirst: true }],
    ['an expired token and no refresh token', { accessToken: expiringIn(-1_000), refreshToken: null }, { sessionId: 'dsess_1', refreshFirst: false }],
    ['a token without an expiry', { accessToken: token({ desktopSessionId: 'dsess_2' }), refreshToken: 'r' }, { sessionId: 'dsess_2', refreshFirst: false }],
  ])('%s', (_name, old, plan) => {
    expect(revokePlan(old, NOW)).toEqual(plan);
  });
});

type FakeAnswer = { body?: string; redirected?: boolean; url?: string; status?: number; headers?: Headers };

describe('the session request transport', () => {
  const ENDPOINT = 'https://api.example.test/graphql';

  function answering(make: (requestId: string) => FakeAnswer) {
    const sent: { url: string; init: RequestInit }[] = [];
    const fakeFetch = (async (url: string, init: RequestInit) => {
      sent.push({ url, init });
      const id = (init.headers as Record<string, string>)['X-Tarvels-Request-Id'];
      const { body, ...r } = make(id);
      return {
        redirected: false,
        url: ENDPOINT,
        status: 200,
        ok: (r.status ?? 200) < 300,
        headers: new Headers({ 'x-tarvels-request-id': id }),
        text: async () => body ?? '',
        ...r,
      } as unknown as Response;
    }) as unknown as typeof fetch;
    return { sent, send: createSessionTransport({ fetch: fakeFetch, endpoint: () => ENDPOINT, pageOrigin: () => undefined, buildId: 'unknown' }) };
  }

  const json = (v: unknown) => JSON.stringify(v);
  const ok = json({ data: { x: 1 } });
  it.each<[string, (id: string) => FakeAnswer, SessionAnswer]>([
    ['a trusted answer', () => ({ body: ok }), { status: 'success', data: { x: 1 } }],
    ['a redirected answer', () => ({ body: ok, redirected: true }), { status: 'unavailable', error: 'Untrusted server response' }],
    ['an answer from another origin', () => ({ body: ok, url: 'https://evil.test/graphql' }), { status: 'unavailable', error: 'Untrusted server response' }],
    ['an answer from another path', () => ({ body: ok, url: 'https://api.example.test/login' }), { status: 'unavailable', error: 'Untrusted server response' }],
    ['an answer without the echoed id', () => ({ body: ok, headers: new Headers() }), { status: 'unavailable', error: 'Untrusted server response' }],
    ['an answer echoing another id', () => ({ body: ok, headers: new Headers({ 'x-tarvels-request-id': 'req_other' }) }), { status: 'unavailable', error: 'Untrusted server response' }],
    ['a body that is not JSON', () => ({ body: '<html>' }), { status: 'unavailable', error: 'Untrusted server response' }],
    [
      'a refusal of the token',
      () => ({ body: json({ data: null, errors: [{ message: 'x' }, { message: 'Not signed in', extensions: { code: 'UNAUTHENTICATED' } }] }) }),
      { status: 'invalid', error: 'Not signed in', code: 'UNAUTHENTICATED' },
    ],
    [
      'a refusal of the session without a message',
      () => ({ body: json({ errors: [{ extensions: { code: 'DESKTOP_AUTH_SESSION_REVOKED' } }] }) }),
      { status: 'invalid', error: 'Authentication rejected', code: 'DESKTOP_AUTH_SESSION_REVOKED' },
    ],
    ['another error', () => ({ body: json({ data: { x: 1 }, errors: [{ message: 'Boom' }] }) }), { status: 'unavailable', error: 'Boom' }],
    ['an HTTP failure without errors', () => ({ status: 502, body: json({ data: { x: 1 } }) }), { status: 'unavailable', error: 'HTTP 502' }],
    ['an answer without data', () => ({ body: json({}) }), { status: 'unavailable', error: 'HTTP 200' }],
  ])('%s', async (_name, make, expected) => {
    expect(await answering(make).send('query Q { me { id } }', {})).toEqual(expected);
  });

  it.each([
    ['with its message', new TypeError('Failed to fetch'), 'Failed to fetch'],
    ['without one', new TypeError(''), 'Network unavailable'],
  ])('a request that could not be sent answers unavailable %s', async (_name, error, text) => {
    const send = createSessionTransport({ fetch: (() => Promise.reject(error)) as typeof fetch, endpoint: () => ENDPOINT });
    expect(await send('q', {})).toEqual({ status: 'unavailable', error: text });
  });

  it('sends the documented request, with a bearer only when given a token', async () => {
    const { sent, send } = answering(() => ({ body: ok }));
    await send('query Q { me { id } }', { a: 1 }, 'tok');
    await send('query Q { me { id } }', {});
    const [withToken, without] = sent;
    expect(withToken.url).toBe(ENDPOINT);
    expect(withToken.init).toMatchObject({ method: 'POST', credentials: 'omit', body: JSON.stringify({ query: 'query Q { me { id } }', variables: { a: 1 } }) });
    const headers = withToken.init.headers as Record<string, string>;
    expect(headers).toMatchObject({ 'Content-Type': 'application/json', 'X-Tarvels-Client-Platform': 'desktop', 'X-Tarvels-Client-Build': 'unknown', Authorization: 'Bearer tok' });
    expect(headers['X-Tarvels-Request-Id']).toMatch(/^req_[0-9a-f-]{36}$/);
    expect(without.init.headers).not.toHaveProperty('Authorization');
  });
});

describe('the session manager', () => {
  let vault: FakeVault;
  let now: number;
  let answers: SessionAnswer[];
  let requests: { query: string; variables: Record<string, unknown>; token?: string }[];

  const refreshAnswer = (result: Record<string, unknown>): SessionAnswer => ({
    status: 'success',
    data: { refreshDesktopAuthSession: { success: false, accessToken: null, accessTokenExpiresAt: null, errorCode: null, ...result } },
  });
  const refreshed = (accessToken: string) => refreshAnswer({ success: true, accessToken });

  function manager(clock: () => number = () => now) {
    return createSessionManager({
      now: clock,
      locks: () => undefined,
      platformName: () => 'Linux x86_64',
      appVersion: async () => '2.19.0',
      transport: async (query, variables, t) => {
        requests.push({ query, variables, token: t });
        const next = answers.shift();
        if (!next) throw new Error('no answer scripted for ' + query.slice(0, 40));
        return next;
      },
    });
  }

  function signedIn(accessToken: string, refreshToken: string | null = 'refresh-1', revision = 1) {
    vault.credentials = { accessToken, refreshToken };
    vault.revision = revision;
  }

  beforeEach(() => {
    resetAuthStateForTests();
    vault = installFakeVault();
    now = NOW;
    answers = [];
    requests = [];
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  describe('refresh decisions', () => {
    const later = expiringIn(6 * 60_000);
    const soon = expiringIn(4 * 60_000);
    it.each<[string, () => void, Record<string, unknown>, SessionAnswer[], Record<string, unknown>, number]>([
      ['nothing stored', () => undefined, {}, [], { status: 'invalid', errorCode: 'INVALID_SESSION', credentialRevision: 0 }, 0],
      [
        'a vault that is unavailable',
        () => vault.failing.set('read_auth_credentials', { status: 'unavailable', revision: 3, errorCode: 'KEYCHAIN_LOCKED' }),
        {},
        [],
        { status: 'unavailable', error: 'Credential vault unavailable (KEYCHAIN_LOCKED)', credentialRevision: 3 },
        0,
      ],
      ['a token good for six minutes', () => signedIn(later), {}, [], { status: 'recovered', accessToken: later, credentialRevision: 1 }, 0],
      ['another window already refreshed', () => signedIn(soon, 'r', 2), { force: true, requiredRevision: 1 }, [], { status: 'recovered', accessToken: soon, credentialRevision: 2 }, 0],
      ['a token good for four minutes', () => signedIn(soon), {}, [refreshed('new')], { status: 'recovered', accessToken: 'new', credentialRevision: 2 }, 1],
      ['a forced refresh of a good token', () => signedIn(later), { force: true }, [refreshed('new')], { status: 'recovered', accessToken: 'new', credentialRevision: 2 }, 1],
      ['a terminal code', () => signedIn(soon), {}, [refreshAnswer({ errorCode: 'USER_DISABLED' })], { status: 'invalid', errorCode: 'USER_DISABLED', credentialRevision: 1 }, 1],
      [
        'an unknown code',
        () => signedIn(soon),
        {},
        [refreshAnswer({ errorCode: 'SOMETHING_NEW' })],
        { status: 'unavailable', error: 'Unrecognized refresh failure (SOMETHING_NEW)', credentialRevision: 1 },
        1,
      ],
      [
        'success without a token',
        () => signedIn(soon),
        {},
        [refreshAnswer({ success: true })],
        { status: 'unavailable', error: 'Unrecognized refresh failure (UNKNOWN_REFRESH_FAILURE)', credentialRevision: 1 },
        1,
      ],
      [
        'a refused refresh request',
        () => signedIn(soon),
        {},
        [{ status: 'invalid', error: 'Not signed in', code: 'UNAUTHENTICATED' }],
        { status: 'unavailable', error: 'Not signed in', credentialRevision: 1 },
        1,
      ],
      ['no network', () => signedIn(soon), {}, [{ status: 'unavailable', error: 'Network unavailable' }], { status: 'unavailable', error: 'Network unavailable', credentialRevision: 1 }, 1],
      ['an expired token without a refresh token', () => signedIn(expiringIn(-1000), null), {}, [], { status: 'invalid', errorCode: 'INVALID_SESSION', credentialRevision: 1 }, 0],
    ])('%s', async (_name, arrange, options, scripted, expected, requestCount) => {
      arrange();
      answers = scripted;
      expect(await manager().refreshDesktopSession(options)).toEqual(expected);
      expect(requests).toHaveLength(requestCount);
    });

    it('a successful refresh keeps the refresh token and writes with reason "refresh"', async () => {
      signedIn(expiringIn(60_000), 'keep-me');
      answers = [refreshed('new')];
      await manager().refreshDesktopSession();
      expect(requests[0]).toMatchObject({ variables: { refreshToken: 'keep-me' }, token: undefined });
      const write = vault.bridge.calls.find((c) => c.cmd === 'write_auth_credentials')!;
      expect(write.args.input).toEqual({ accessToken: 'new', refreshToken: 'keep-me', expectedRevision: 1, reason: 'refresh' });
    });

    it('callers join the refresh that is running', async () => {
      signedIn(expiringIn(60_000));
      answers = [refreshed('new')];
      const m = manager();
      const [a, b] = await Promise.all([m.refreshDesktopSession(), m.refreshDesktopSession({ force: true, requiredRevision: 9 })]);
      expect(a).toEqual(b);
      expect(requests).toHaveLength(1);
    });

    it('losing the write to another window takes its credentials', async () => {
      signedIn(expiringIn(60_000));
      await (await import('./state.ts')).readAuthState();
      vault.credentials = { accessToken: 'theirs', refreshToken: 'refresh-1' };
      vault.revision = 2;
      answers = [refreshed('mine')];
      expect(await manager().refreshDesktopSession()).toEqual({ status: 'recovered', accessToken: 'theirs', credentialRevision: 2 });
      expect(vault.credentials.accessToken).toBe('theirs');
    });

    it('behind the shared lock, a window that finds a newer revision asks nothing', async () => {
      signedIn(expiringIn(60_000));
      await (await import('./state.ts')).readAuthState();
      vault.credentials = { accessToken: 'theirs', refreshToken: 'refresh-1' };
      vault.revision = 2;
      const held: string[] = [];
      const locks = { request: async (name: string, fn: () => Promise<unknown>) => (held.push(name), fn()) } as unknown as LockManager;
      const m = createSessionManager({ now: () => now, locks: () => locks, transport: async () => refreshed('mine') });
      expect(await m.refreshDesktopSession({ force: true })).toEqual({ status: 'recovered', accessToken: 'theirs', credentialRevision: 2 });
      expect(held).toEqual(['tarvels-desktop-session-refresh']);
      expect(vault.commands().filter((c) => c === 'write_auth_credentials')).toEqual([]);
    });
  });

  it('failures back off 1, 3, 10, 30 and 60 seconds, then 60 again, and a success resets them', async () => {
    signedIn(expiringIn(60_000));
    const m = manager();
    const fail = (): SessionAnswer[] => [{ status: 'unavailable', error: 'Network unavailable' }];
    const waitsFor = async (delay: number) => {
      now += delay - 1;
      expect(await m.refreshDesktopSession()).toMatchObject({ status: 'unavailable', error: 'Refresh backoff is active' });
      now += 1;
    };
    answers = fail();
    await m.refreshDesktopSession();
    for (const delay of [1_000, 3_000, 10_000, 30_000, 60_000, 60_000]) {
      await waitsFor(delay);
      answers = fail();
      expect(await m.refreshDesktopSession()).toMatchObject({ error: 'Network unavailable' });
    }
    await waitsFor(60_000);
    answers = [refreshed('new')];
    expect((await m.refreshDesktopSession()).status).toBe('recovered');
    answers = fail();
    await m.refreshDesktopSession();
    await waitsFor(1_000);
    expect(BACKOFF_STEPS_MS).toEqual([1_000, 3_000, 10_000, 30_000, 60_000]);
  });

  describe('credentials for a request', () => {
    it('a token expiring in four minutes is refreshed first; one in six minutes is sent and refreshed a minute later', async () => {
      const soon = expiringIn(4 * 60_000);
      signedIn(soon);
      answers = [refreshed(expiringIn(60 * 60_000))];
      const m = manager();
      expect(await m.getAuthContext({ operationName: 'AuthContextMeQuery', operationKind: 'query' })).toEqual({
        headers: { Authorization: 'Bearer ' + vault.credentials!.accessToken },
        credentialRevision: 2,
      });
      expect(requests).toHaveLength(1);

      resetAuthStateForTests();
      requests = [];
      const later = expiringIn(6 * 60_000);
      signedIn(later, 'refresh-1', 5);
      const n = manager();
      expect(await n.getAccessToken()).toBe(later);
      expect(requests).toHaveLength(0);
      answers = [refreshed('next')];
      now += 59_000;
      await vi.advanceTimersByTimeAsync(59_000);
      expect(requests).toHaveLength(0);
      now += 1_000;
      await vi.advanceTimersByTimeAsync(1_000);
      expect(requests).toHaveLength(1);
      n.cancelRefresh();
    });

    it.each([
      ['the sign-in mutation goes without a credential', 'AuthContextLoginMutation', true, { headers: {}, credentialRevision: null }],
      ['nothing stored sends nothing', 'AuthContextMeQuery', false, { headers: {}, credentialRevision: null }],
    ])('%s', async (_name, operationName, stored, expected) => {
      if (stored) signedIn('opaque');
      expect(await manager().getAuthContext({ operationName, operationKind: 'mutation' })).toEqual(expected);
    });

    it('an unavailable vault fails the request', async () => {
      vault.failing.set('read_auth_credentials', { status: 'unavailable', revision: 0, errorCode: 'KEYCHAIN_LOCKED' });
      await expect(manager().getAccessToken()).rejects.toThrow('Credential vault unavailable (KEYCHAIN_LOCKED)');
    });
  });

  // A timer's wait is held in 32 bits: a longer one runs out at once. A token
  // good for weeks, or a device clock far behind the service's, must not
  // refresh again and again.
  it.each([
    ['a token good for 40 days', 40 * 86_400_000],
    ['a token issued by a service clock 9 months ahead', 270 * 86_400_000],
  ])('%s is refreshed once, shortly before it expires', async (_name, lifetime) => {
    // The manager's clock and its timers move on together.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'], now: NOW });
    signedIn(expiringIn(lifetime));
    const m = manager(() => Date.now());
    await m.getAccessToken();
    answers = [refreshed(expiringIn(lifetime + 3_600_000))];
    await vi.advanceTimersByTimeAsync(60_000);
    expect(requests).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(lifetime - 60_000 - REFRESH_AHEAD_MS - 1_000);
    expect(requests).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(requests).toHaveLength(1);
    m.cancelRefresh();
  });

  it('a timer whose refresh answers a terminal code reports the failure with its code', async () => {
    signedIn(expiringIn(5 * 60_000 + 1_000));
    const m = manager();
    const failures: unknown[] = [];
    m.addAuthFailureListener((e) => void failures.push(e));
    await m.getAccessToken();
    answers = [refreshAnswer({ errorCode: 'USER_DISABLED' })];
    now += 1_000;
    await vi.advanceTimersByTimeAsync(1_000);
    expect(failures).toHaveLength(1);
    expect(failures[0]).toMatchObject({ message: 'USER_DISABLED', authWasSent: true, authCredentialRevision: 1, authInvalidationCode: 'USER_DISABLED' });
  });

  describe('recovering from a refused request', () => {
    const refused = (revision: number | null, sent = true) =>
      new GraphQLRequestError('Not authenticated', { authWasSent: sent, authCredentialRevision: revision });
    it.each<[string, () => void, GraphQLRequestError, SessionAnswer[], string, string | undefined]>([
      ['no credential was sent', () => signedIn('t'), refused(1, false), [], 'unavailable', undefined],
      ['the request used an older revision', () => signedIn('t', 'r', 2), refused(1), [], 'recovered', undefined],
      ['nothing is stored any more', () => undefined, refused(0), [], 'unavailable', undefined],
      ['the refresh works', () => signedIn('t'), refused(1), [refreshed('new')], 'recovered', undefined],
      ['the refresh confirms a terminal code', () => signedIn('t'), refused(1), [refreshAnswer({ errorCode: 'REVOKED' })], 'invalid', 'REVOKED'],
      ['the refresh cannot reach the service', () => signedIn('t'), refused(1), [{ status: 'unavailable', error: 'x' }], 'unavailable', undefined],
    ])('%s', async (_name, arrange, error, scripted, outcome, code) => {
      arrange();
      answers = scripted;
      expect(await manager().recoverAuthFailure(error)).toBe(outcome);
      expect((error as { authInvalidationCode?: string }).authInvalidationCode).toBe(code);
    });
  });

  describe('creating a desktop session', () => {
    const grant = (accessToken: string | null, refreshToken: string | null = 'refresh-new'): SessionAnswer => ({
      status: 'success',
      data: { createDesktopAuthSession: { accessToken, accessTokenExpiresAt: null, refreshToken, session: { id: 'dsess_2' } } },
    });
    const revoked: SessionAnswer = { status: 'invalid', error: 'Session revoked', code: 'DESKTOP_AUTH_SESSION_REVOKED' };

    it('a sign-in token becomes a stored desktop session, described by this device', async () => {
      answers = [grant('access-new')];
      expect(await manager().installLoginSession('signin-token', 0)).toEqual({ status: 'recovered', accessToken: 'access-new', credentialRevision: 1 });
      expect(vault.credentials).toEqual({ accessToken: 'access-new', refreshToken: 'refresh-new' });
      expect(requests[0].token).toBe('signin-token');
      expect(requests[0].variables.input).toEqual({
        deviceInstanceId: expect.stringMatching(/^device_[0-9a-f]{32}$/),
        deviceName: 'Linux x86_64 desktop',
        platform: 'Linux x86_64',
        appVersion: '2.19.0',
        buildCommit: null,
        refreshSecret: 'S'.repeat(43),
      });
    });

    it('a refused device secret is rotated and the request sent once more', async () => {
      answers = [revoked, grant('access-new')];
      expect((await manager().installLoginSession('signin-token', 0)).status).toBe('recovered');
      expect(requests.map((r) => (r.variables.input as { refreshSecret: string }).refreshSecret)).toEqual(['S'.repeat(43), 'R'.repeat(43)]);
    });

    it.each<[string, string, SessionAnswer[], Record<string, unknown>]>([
      ['a token of a revoked desktop session ends it', expiringIn(60_000), [revoked], { status: 'invalid', errorCode: 'REVOKED', credentialRevision: 0 }],
      ['a refused sign-in token ends nothing', 'signin-token', [{ status: 'invalid', error: 'Bad token', code: 'UNAUTHENTICATED' }], { status: 'unavailable', error: 'Bad token', credentialRevision: 0 }],
      ['an answer without a refresh token', 'signin-token', [grant('a', null)], { status: 'unavailable', error: 'Incomplete session response', credentialRevision: 0 }],
    ])('%s', async (_name, signInToken, scripted, expected) => {
      answers = scripted;
      expect(await manager().installLoginSession(signInToken, 0)).toEqual(expected);
      expect(vault.credentials).toBeNull();
    });

    it('a sign-in that loses the write to another window stores nothing of its own', async () => {
      const m = createSessionManager({
        now: () => now,
        locks: () => undefined,
        appVersion: async () => '2.19.0',
        transport: async () => {
          vault.credentials = { accessToken: 'theirs', refreshToken: 'r' };
          vault.revision = 1;
          return grant('access-new');
        },
      });
      expect(await m.installLoginSession('signin-token', 0)).toEqual({
        status: 'unavailable',
        error: 'Credentials changed in another window during login',
        credentialRevision: 1,
      });
      expect(vault.credentials!.accessToken).toBe('theirs');
    });

    it('a stored token without a desktop session is upgraded with reason "refresh"', async () => {
      signedIn('legacy-token', null);
      answers = [grant('access-new')];
      expect((await manager().ensureDesktopSession()).status).toBe('recovered');
      const write = vault.bridge.calls.find((c) => c.cmd === 'write_auth_credentials')!;
      expect(write.args.input).toMatchObject({ reason: 'refresh', expectedRevision: 1 });
    });
  });

  describe('revoking on sign-out', () => {
    it('revokes the current session with its refreshed token and answers the revision', async () => {
      signedIn(expiringIn(60 * 60_000));
      const fresh = expiringIn(60 * 60_000, { iat: 2 });
      answers = [refreshed(fresh), { status: 'success', data: { revokeDesktopAuthSession: true } }];
      expect(await manager().revokeCurrentDesktopSession({ expectedRevision: 1 })).toBe(2);
      expect(requests[1]).toMatchObject({ variables: { id: 'dsess_1' }, token: fresh });
    });

    it.each<[string, SessionAnswer, string]>([
      ['a failed request', { status: 'unavailable', error: 'Network unavailable' }, 'Network unavailable'],
      ['a declined one', { status: 'success', data: { revokeDesktopAuthSession: false } }, 'Desktop session revocation was declined'],
    ])('%s throws its text', async (_name, answer, text) => {
      answers = [answer];
      await expect(manager().revokeDesktopSession({ sessionId: 'dsess_1', accessToken: 't' })).rejects.toThrow(text);
    });

    it('a signed-out session is revoked with the cleared token, and the vault is not touched', async () => {
      const old = expiringIn(60 * 60_000);
      answers = [{ status: 'success', data: { revokeDesktopAuthSession: true } }];
      await manager().revokeSignedOutSession({ accessToken: old, refreshToken: 'r' });
      expect(requests).toEqual([expect.objectContaining({ variables: { id: 'dsess_1' }, token: old })]);
      expect(vault.bridge.calls).toEqual([]);
    });

    it('a signed-out session whose token ran out asks a fresh one first and stores nothing', async () => {
      const fresh = expiringIn(60 * 60_000, { iat: 2 });
      answers = [refreshed(fresh), { status: 'success', data: { revokeDesktopAuthSession: true } }];
      await manager().revokeSignedOutSession({ accessToken: expiringIn(-1_000), refreshToken: 'keep-out' });
      expect(requests.map((r) => [r.query.split('(')[0], r.variables, r.token])).toEqual([
        ['mutation RefreshDesktopAuthSession', { refreshToken: 'keep-out' }, undefined],
        ['mutation RevokeDesktopAuthSession', { id: 'dsess_1' }, fresh],
      ]);
      expect(vault.bridge.calls).toEqual([]);
    });

    it('a failed revoke of a signed-out session throws its text', async () => {
      answers = [{ status: 'unavailable', error: 'Network unavailable' }];
      await expect(manager().revokeSignedOutSession({ accessToken: expiringIn(60 * 60_000), refreshToken: 'r' })).rejects.toThrow('Network unavailable');
    });

    it('a token of no desktop session and a stale expected revision send nothing', async () => {
      signedIn('opaque', 'r', 3);
      answers = [refreshed('opaque-2')];
      const m = manager();
      expect(await m.revokeCurrentDesktopSession({ expectedRevision: 2 })).toBeNull();
      expect(await m.revokeCurrentDesktopSession({})).toBe(4);
      expect(requests.map((r) => r.query.split('(')[0])).toEqual(['mutation RefreshDesktopAuthSession']);
    });
  });
});
