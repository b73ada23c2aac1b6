import { describe, expect, it, vi } from 'vitest';
import type { SessionResult, StoredAuthCredentials } from '@data/auth/index.ts';
import { GraphQLNetworkError, GraphQLRequestError, type GraphQLAnswer, type OperationSource, operationOf } from '@data/transport/index.ts';
import { SessionController, SIGNED_IN_BEFORE_KEY, type SessionDeps } from './controller.ts';
import { NativeSignInStore } from './native-sign-in.ts';

const ME = { id: 'user_1', displayName: 'Ada', account: { id: 'acct_1', kind: 'team', workspace: 'acme' } };

function token(claims: Record<string, unknown>): string {
  const payload = btoa(JSON.stringify(claims)).replace(/=+$/, '');
  return 'h.' + payload + '.s';
}

type Answerer = (variables: Record<string, unknown>) => GraphQLAnswer | Promise<GraphQLAnswer>;

function harness(options: { stored?: StoredAuthCredentials; answers?: Record<string, Answerer>; session?: Partial<SessionDeps['manager']> } = {}) {
  let stored: StoredAuthCredentials = options.stored ?? { status: 'missing', revision: 0 };
  const requests: { name: string; variables: Record<string, unknown> }[] = [];
  const navigations: string[] = [];
  const invoked: string[] = [];
  const log = { info: vi.fn(), warn: vi.fn(), error: vi.fn() };
  let changeListener: Parameters<SessionDeps['subscribeCredentialChanges']>[0] = () => {};
  const answers: Record<string, Answerer> = { AuthContextMeQuery: () => ({ data: { me: ME } }), ...options.answers };
  const storage = window.localStorage;
  storage.clear();
  const installed: SessionResult = { status: 'recovered', accessToken: 'a', credentialRevision: 1 };
  const manager: SessionDeps['manager'] = {
    refreshDesktopSession: vi.fn(async () => ({ status: 'recovered', accessToken: 'a', credentialRevision: stored.revision }) as SessionResult),
    ensureDesktopSession: vi.fn(async () => ({ status: 'recovered', accessToken: 'a', credentialRevision: stored.revision }) as SessionResult),
    installLoginSession: vi.fn(async (_t: string, revision: number) => {
      stored = { status: 'present', accessToken: token({ desktopSessionId: 'ds_2' }), refreshToken: 'r', revision: revision + 1 };
      return { ...installed, credentialRevision: revision + 1 };
    }),
    revokeDesktopSession: vi.fn(async () => {}),
    revokeSignedOutSession: vi.fn(async () => {}),
    addAuthFailureListener: vi.fn(() => () => {}),
    isTerminalAuthCode: (code) => ['REVOKED', 'INVALID_SESSION', 'USER_DISABLED', 'ACCOUNT_DISABLED'].includes(code ?? ''),
    decodeTokenClaims: (t) => {
      try {
        return JSON.parse(atob(t.split('.')[1]));
      } catch {
        return null;
      }
    },
    ...options.session,
  };
  const deps: SessionDeps = {
    readAuthState: vi.fn(async () => stored),
    forgetCredentials: vi.fn(async ({ expectedRevision }) => {
      if (expectedRevision !== stored.revision) throw new Error('Desktop credentials changed at revision ' + stored.revision);
      stored = { status: 'missing', revision: stored.revision + 1 };
      return stored.revision;
    }),
    subscribeCredentialChanges: (listener) => {
      changeListener = listener;
      return () => {};
    },
    getStoredWorkspace: async () => 'acme',
    setStoredWorkspace: vi.fn(async () => {}),
    dropCachedAuthState: vi.fn(),
    manager,
    request: vi.fn(async (operation: OperationSource, variables: Record<string, unknown> = {}) => {
      const name = operationOf(operation).name!;
      requests.push({ name, variables });
      const answer = answers[name];
      if (!answer) throw new Error('no answer for ' + name);
      return answer(variables);
    }),
    invoke: vi.fn(async (command: string) => {
      invoked.push(command);
      return null;
    }),
    navigate: (path) => navigations.push(path),
    currentPath: () => '/acme/tarvels/t1',
    hooks: {
      laneStores: [{ name: 'sidebar', stop: vi.fn() }],
      disposeSubscriptionClient: vi.fn(),
      purgeRecordCache: vi.fn(),
      disposeWorkspaceSyncStores: vi.fn(),
      enableRecordCacheWriter: vi.fn(),
      setRecordCacheIdentity: vi.fn(),
      cachedMe: () => null,
      signedOutListeners: [vi.fn()],
    },
    storage: () => storage,
    now: () => 1_000_000_000_000,
    nativeSignIn: new NativeSignInStore(() => 0, async () => {}),
    log,
  };
  const controller = new SessionController(deps);
  controller.start('http://localhost', 'Linux', 'https://tarvels.app');
  return {
    controller,
    deps,
    manager,
    requests,
    navigations,
    invoked,
    log,
    storage,
    stored: () => stored,
    setStored: (s: StoredAuthCredentials) => (stored = s),
    remote: (...args: Parameters<typeof changeListener>) => changeListener(...args),
    settle: () => new Promise((r) => setTimeout(r, 0)),
  };
}

const PRESENT: StoredAuthCredentials = { status: 'present', accessToken: token({ exp: 2_000_000_000, desktopSessionId: 'ds_1' }), refreshToken: 'r', revision: 3 };

describe('resolving the stored session', () => {
  it.each([
    ['no credentials', { stored: { status: 'missing', revision: 0 } as StoredAuthCredentials }, 'unauthenticated', null],
    ['a confirmed user', { stored: PRESENT }, 'authenticated', null],
    [
      'a session the service cannot renew',
      { stored: PRESENT, session: { ensureDesktopSession: async () => ({ status: 'unavailable', error: 'Network unavailable', credentialRevision: 3 }) as SessionResult } },
      'offline',
      '/acme/tarvels/t1',
    ],
    ['no user in the answer', { stored: PRESENT, answers: { AuthContextMeQuery: () => ({ data: { me: null } }) } }, 'offline', '/acme/tarvels/t1'],
    ['a vault that is unavailable', { stored: { status: 'unavailable', revision: 2, errorCode: 'KEYCHAIN_LOCKED' } as StoredAuthCredentials }, 'offline', '/acme/tarvels/t1'],
    [
      'a network failure of the user query',
      { stored: PRESENT, answers: { AuthContextMeQuery: () => Promise.reject(new GraphQLNetworkError(new TypeError('Failed to fetch'))) } },
      'offline',
      '/acme/tarvels/t1',
    ],
  ] as const)('%s', async (_name, options, resolution, redirectTo) => {
    const h = harness(options as Parameters<typeof harness>[0]);
    await h.settle();
    await h.settle();
    const state = h.controller.getSnapshot();
    expect(state.authResolution).toBe(resolution);
    if (resolution === 'offline') expect(state.offlineAuth).toEqual({ mode: 'session-restore', workspace: 'acme', redirectTo });
    if (resolution === 'authenticated') {
      expect(state.workspace).toBe('acme');
      expect(h.storage.getItem(SIGNED_IN_BEFORE_KEY)).toBe('1');
      expect(h.log.info).toHaveBeenCalledWith('[Auth] Signed in to workspace acme');
    }
    expect(h.log.info).toHaveBeenCalledWith('[Auth] Initializing. API: https://tarvels.app, origin: http://localhost, platform: Linux');
  });

  it('refreshes an expired token by force before asking for the user', async () => {
    const h = harness({ stored: { ...PRESENT, accessToken: token({ exp: 1 }) } });
    await h.settle();
    expect(h.manager.refreshDesktopSession).toHaveBeenCalledWith({ force: true, ignoreBackoff: true, requiredRevision: 3 });
    expect(h.manager.ensureDesktopSession).not.toHaveBeenCalled();
  });

  it('a terminal session answer clears the vault and ends at the sign-in screen', async () => {
    const h = harness({
      stored: PRESENT,
      session: { ensureDesktopSession: async () => ({ status: 'invalid', errorCode: 'USER_DISABLED', credentialRevision: 3 }) as SessionResult },
    });
    await h.settle();
    await h.settle();
    expect(h.deps.forgetCredentials).toHaveBeenCalledWith({ expectedRevision: 3, reason: 'trustedInvalidation' });
    expect(h.controller.getSnapshot().authResolution).toBe('unauthenticated');
    expect(h.navigations).toEqual(['/login?reason=session-ended']);
  });

  it.each([
    ['a code outside the terminal set', { authInvalidationCode: 'SOMETHING', authCredentialRevision: 3 }, '[Auth] Ignoring auth failure without an allowlisted invalidation code (SOMETHING)'],
    ['no revision', { authInvalidationCode: 'REVOKED' }, '[Auth] Ignoring unbound auth failure without a credential revision'],
    ['an older revision', { authInvalidationCode: 'REVOKED', authCredentialRevision: 2 }, '[Auth] Ignoring stale auth failure for revision 2; current revision is 3'],
  ])('a forced sign-out with %s changes nothing', async (_name, fields, warning) => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    await h.controller.forceSignOut(Object.assign(new Error('x'), fields));
    expect(h.log.warn).toHaveBeenCalledWith(warning);
    expect(h.deps.forgetCredentials).not.toHaveBeenCalled();
    expect(h.controller.getSnapshot().authResolution).toBe('authenticated');
  });
});

describe('sign-in operations', () => {
  const outcome = (o: Record<string, unknown>) => () => ({ data: { beginPasswordLogin: o } });
  it.each([
    [
      'authenticated',
      outcome({ status: 'authenticated', token: 'signin', user: { account: { workspace: 'acme' } } }),
      { status: 'success', workspace: 'acme' },
    ],
    ['a refusal', outcome({ status: 'failed', error: 'Invalid email or password' }), { status: 'invalid', error: 'Invalid email or password' }],
    ['a refusal without text', outcome({ status: 'failed' }), { status: 'invalid', error: 'Login failed' }],
    ['authenticated without a workspace', outcome({ status: 'authenticated', token: 't' }), { status: 'invalid', error: 'Incomplete login response.' }],
    [
      'account selection',
      outcome({
        status: 'account_selection_required',
        authenticationAttemptToken: 'att',
        accounts: [
          { id: 'a1', kind: 'personal', workspace: 'p-ada' },
          { id: 'a2', kind: 'business', workspace: 'acme', businessName: 'Acme' },
        ],
      }),
      {
        status: 'account_selection_required',
        authenticationAttemptToken: 'att',
        accounts: [
          { id: 'a1', kind: 'personal', workspace: 'p-ada', businessName: null, logoUrl: null },
          { id: 'a2', kind: 'team', workspace: 'acme', businessName: 'Acme', logoUrl: null },
        ],
      },
    ],
    ['account selection without an attempt', outcome({ status: 'account_selection_required' }), { status: 'invalid', error: 'Login attempt expired.' }],
    [
      'account creation',
      outcome({ status: 'account_creation_required', authenticationAttemptToken: 'att', profile: { email: 'a@b.co', displayName: 'Ada' } }),
      { status: 'account_creation_required', authenticationAttemptToken: 'att', profile: { email: 'a@b.co', displayName: 'Ada' } },
    ],
    ['a network failure', () => Promise.reject(new GraphQLNetworkError(new TypeError('Failed to fetch'))), { status: 'offline' }],
    [
      'a service error',
      () => Promise.reject(new GraphQLRequestError('Bad input', { response: new Response('{}'), graphQLErrors: [{ message: 'Bad input' }] })),
      { status: 'invalid', error: 'Bad input' },
    ],
  ])('email and password: %s', async (_name, answer, expected) => {
    const h = harness({ answers: { AuthContextBeginPasswordLoginMutation: answer } });
    await h.settle();
    const result = await h.controller.login(' ada@acme.co ', 'secret');
    expect(result).toMatchObject(expected);
    expect(h.requests.find((r) => r.name === 'AuthContextBeginPasswordLoginMutation')?.variables).toEqual({
      input: { email: 'ada@acme.co', password: 'secret', source: 'desktop' },
    });
    const signedIn = expected.status === 'success';
    expect(h.manager.installLoginSession).toHaveBeenCalledTimes(signedIn ? 1 : 0);
    expect(h.controller.getSnapshot().authResolution).toBe(signedIn ? 'authenticated' : 'unauthenticated');
    if (signedIn) expect(h.deps.setStoredWorkspace).toHaveBeenCalledWith('acme');
  });

  it.each([
    [{ status: 'invalid', errorCode: 'REVOKED', credentialRevision: 0 }, { status: 'invalid', error: 'The server rejected the new desktop session.' }],
    [{ status: 'unavailable', error: '', credentialRevision: 0 }, { status: 'offline', error: 'Could not persist the desktop session.' }],
    [
      { status: 'unavailable', error: 'Credentials changed in another window during login', credentialRevision: 4 },
      { status: 'offline', error: 'Credentials changed in another window during login' },
    ],
  ] as const)('installing a sign-in the session manager refuses: %j', async (session, expected) => {
    const h = harness({ session: { installLoginSession: async () => session as SessionResult } });
    await h.settle();
    expect(await h.controller.installAuthentication('signin', 'acme')).toEqual(expected);
    expect(h.deps.setStoredWorkspace).not.toHaveBeenCalled();
    expect(h.controller.getSnapshot().authResolution).toBe('unauthenticated');
  });

  it('a workspace sign-in that cannot reach the service waits offline and is retried with the same revision', async () => {
    let reachable = false;
    const h = harness({
      answers: {
        AuthContextLoginMutation: () =>
          reachable ? { data: { login: { success: true, token: 'signin' } } } : Promise.reject(new GraphQLNetworkError(new TypeError('Failed to fetch'))),
      },
    });
    await h.settle();
    const first = await h.controller.login(' acme ', 'ada@acme.co', 'pw');
    expect(first.status).toBe('offline');
    expect(h.log.error).toHaveBeenCalledWith(expect.stringMatching(/^\[Auth\] Login mutation error: .* \(isNetworkError: true\)$/));
    expect(h.controller.getSnapshot()).toMatchObject({
      authResolution: 'offline',
      offlineAuth: { mode: 'login-attempt', workspace: 'acme', email: 'ada@acme.co', redirectTo: null },
    });
    expect(h.requests.at(-1)?.variables).toEqual({ input: { workspace: 'acme', email: 'ada@acme.co', password: 'pw', authMethod: 'basic' } });
    reachable = true;
    expect(await h.controller.retryOfflineAuth()).toEqual({ status: 'success', workspace: 'acme' });
    expect(h.manager.installLoginSession).toHaveBeenCalledWith('signin', 0);
    expect(h.controller.getSnapshot().authResolution).toBe('authenticated');
    expect(await h.controller.retryOfflineAuth()).toEqual({ status: 'invalid', error: 'No offline auth attempt to retry.' });
  });

  it('switching workspace needs the session it started from and revokes it afterwards', async () => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    expect(await h.controller.switchWorkspace('t2', 'beta', 'ds_other')).toEqual({
      status: 'invalid',
      error: 'Your session changed while switching workspaces.',
    });
    expect(await h.controller.switchWorkspace('t2', 'beta', 'ds_1')).toEqual({ status: 'success', workspace: 'beta' });
    expect(h.manager.installLoginSession).toHaveBeenCalledWith('t2', 3);
    expect(h.manager.revokeDesktopSession).toHaveBeenCalledWith({ sessionId: 'ds_1', accessToken: PRESENT.accessToken });
  });
});

describe('the command-line sign-in code', () => {
  it('tells subscribers only of a changed code, and drops it at sign-out', async () => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    const heard = vi.fn();
    h.controller.subscribe(heard);
    h.controller.setCliSignInCode('WXYZ-1234');
    const snapshot = h.controller.getSnapshot();
    h.controller.setCliSignInCode('WXYZ-1234');
    expect(h.controller.getSnapshot()).toBe(snapshot);
    expect(heard).toHaveBeenCalledTimes(1);
    await h.controller.logout();
    expect(h.controller.getSnapshot().cliSignInCode).toBeNull();
  });
});

describe('signing out', () => {
  it('clears the vault first, then revokes in the background with the cleared token, and removes the lane data', async () => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    h.storage.setItem('tarvels.sidebar-sync.acme', 'x');
    h.storage.setItem('tarvels:workspace-navigator:acme', 'x');
    h.storage.setItem('tarvels-theme', 'dark');
    await h.controller.logout();
    expect(h.deps.forgetCredentials).toHaveBeenCalledWith({ expectedRevision: 3, reason: 'explicitLogout' });
    expect(h.manager.revokeSignedOutSession).toHaveBeenCalledWith({ accessToken: PRESENT.status === 'present' ? PRESENT.accessToken : '', refreshToken: 'r' });
    const order = (fn: unknown) => (fn as ReturnType<typeof vi.fn>).mock.invocationCallOrder[0];
    expect(order(h.deps.forgetCredentials)).toBeLessThan(order(h.manager.revokeSignedOutSession));
    // Nothing was asked of the service before the clear: no refresh first.
    expect(h.manager.refreshDesktopSession).not.toHaveBeenCalled();
    expect(h.invoked).toContain('desktop_window_session_clear');
    expect(h.deps.hooks.laneStores[0].stop).toHaveBeenCalled();
    expect(h.deps.hooks.signedOutListeners![0]).toHaveBeenCalledWith({ workspace: 'acme', accountId: 'acct_1', userId: 'user_1' });
    expect(h.controller.getSnapshot()).toMatchObject({ authResolution: 'unauthenticated', user: null });
    expect(h.storage.getItem('tarvels.sidebar-sync.acme')).toBeNull();
    expect(h.storage.getItem('tarvels:workspace-navigator:acme')).toBeNull();
    expect(h.storage.getItem('tarvels-theme')).toBe('dark');
    expect(h.log.info).toHaveBeenCalledWith('[Auth] Not signed in');
  });

  it('ends, signed out, while the service never answers the revoke', async () => {
    const h = harness({ stored: PRESENT, session: { revokeSignedOutSession: () => new Promise<void>(() => {}) } });
    await h.settle();
    await h.controller.logout();
    expect(h.stored().status).toBe('missing');
    expect(h.controller.getSnapshot().authResolution).toBe('unauthenticated');
  });

  it('still signs out locally when the revoke fails, and says so', async () => {
    const h = harness({ stored: PRESENT, session: { revokeSignedOutSession: async () => Promise.reject(new Error('offline')) } });
    await h.settle();
    await h.controller.logout();
    await h.settle();
    expect(h.log.warn).toHaveBeenCalledWith('[Auth] Server logout unavailable: Error: offline');
    expect(h.stored().status).toBe('missing');
  });

  const SAME_REFRESHED: StoredAuthCredentials = { status: 'present', accessToken: token({ exp: 2_000_000_100, desktopSessionId: 'ds_1' }), refreshToken: 'r', revision: 4 };
  const NEW_SIGN_IN: StoredAuthCredentials = { status: 'present', accessToken: token({ exp: 2_000_000_100, desktopSessionId: 'ds_9' }), refreshToken: 'r9', revision: 4 };
  it.each<[string, StoredAuthCredentials, 'missing' | 'present', string | null]>([
    ['a refresh of the same sign-in came first: cleared at its revision', SAME_REFRESHED, 'missing', null],
    ['a new sign-in came first: kept', NEW_SIGN_IN, 'present', '[Auth] Logout was superseded by a newer credential revision'],
  ])('%s', async (_name, meanwhile, left, warning) => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    // The sign-out read revision 3; the vault holds revision 4 by the time it clears.
    vi.mocked(h.deps.readAuthState).mockResolvedValueOnce(PRESENT);
    h.setStored(meanwhile);
    await h.controller.logout();
    expect(h.stored().status).toBe(left);
    if (warning) expect(h.log.warn).toHaveBeenCalledWith(warning);
    if (left === 'missing') {
      expect(vi.mocked(h.deps.forgetCredentials).mock.calls.map((c) => c[0].expectedRevision)).toEqual([3, 4]);
      expect(h.manager.revokeSignedOutSession).toHaveBeenCalledWith({ accessToken: (meanwhile as { accessToken: string }).accessToken, refreshToken: 'r' });
    } else {
      expect(h.manager.revokeSignedOutSession).not.toHaveBeenCalled();
      expect(h.controller.getSnapshot().authResolution).toBe('authenticated');
    }
  });

  it('keeps everything while the vault is unavailable', async () => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    h.setStored({ status: 'unavailable', revision: 3, errorCode: 'LOCKED' });
    await h.controller.logout();
    expect(h.log.warn).toHaveBeenCalledWith('[Auth] Cannot confirm logout while the vault is unavailable (LOCKED)');
    expect(h.deps.forgetCredentials).not.toHaveBeenCalled();
  });

  it('a resolution still waiting when the user signs out applies nothing', async () => {
    let release: (a: GraphQLAnswer) => void = () => {};
    const h = harness({ stored: PRESENT, answers: { AuthContextMeQuery: () => new Promise((r) => (release = r)) } });
    await h.settle();
    await h.controller.logout();
    release({ data: { me: ME } });
    await h.settle();
    expect(h.controller.getSnapshot().authResolution).toBe('unauthenticated');
  });

  it('a forced sign-out also removes what the lanes keep of the identity', async () => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    const failure = Object.assign(new Error('REVOKED'), { authInvalidationCode: 'REVOKED', authCredentialRevision: 3, authWasSent: true });
    await h.controller.forceSignOut(failure);
    expect(h.deps.hooks.signedOutListeners![0]).toHaveBeenCalledWith({ workspace: 'acme', accountId: 'acct_1', userId: 'user_1' });
    expect(h.manager.revokeSignedOutSession).not.toHaveBeenCalled();
    expect(h.navigations).toEqual(['/login?reason=session-ended']);
  });
});

describe('changes made by other windows', () => {
  it('a remote clear signs this window out once', async () => {
    const h = harness({ stored: PRESENT });
    await h.settle();
    h.setStored({ status: 'missing', revision: 4 });
    h.remote('cleared', 'remote', 4, 'explicitLogout');
    h.remote('cleared', 'remote', 4, 'explicitLogout');
    await h.settle();
    await h.settle();
    expect(h.controller.getSnapshot().authResolution).toBe('unauthenticated');
    expect(h.navigations).toEqual(['/login?reason=session-ended']);
  });

  it('a remote sign-in is resolved again; local changes and refreshes are not', async () => {
    const h = harness();
    await h.settle();
    h.setStored(PRESENT);
    h.remote('changed', 'local', 3, 'login');
    h.remote('changed', 'remote', 3, 'refresh');
    await h.settle();
    expect(h.controller.getSnapshot().authResolution).toBe('unauthenticated');
    h.remote('changed', 'remote', 3, 'login');
    await h.settle();
    await h.settle();
    expect(h.controller.getSnapshot()).toMatchObject({ authResolution: 'authenticated', workspace: 'acme' });
  });
});
