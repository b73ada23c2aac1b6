// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createDeepLinkHandler, routeInternalPath, signInFailureAddress, type DeepLinkDeps, type RedeemAnswer } from './deep-links.ts';
import { codeChallengeFor, NativeSignInStore } from './native-sign-in.ts';

function setup(options: { signedIn?: boolean; redeem?: RedeemAnswer | null; install?: { status: string; error?: string }; admin?: boolean } = {}) {
  let now = 0;
  const opened: string[] = [];
  const store = new NativeSignInStore(
    () => now,
    async (url) => {
      opened.push(url);
    },
  );
  const navigations: string[] = [];
  const deps: DeepLinkDeps = {
    signedIn: () => options.signedIn ?? false,
    workspace: () => (options.signedIn ? 'acme' : null),
    isAdmin: () => options.admin ?? false,
    nativeSignIn: store,
    redeem: vi.fn(async () => options.redeem ?? null),
    install: vi.fn(async () => options.install ?? { status: 'success' }),
    setCliSignInCode: vi.fn(),
    navigate: (path) => navigations.push(path),
    openExternal: vi.fn(async () => {}),
    markDeepLinkHandled: vi.fn(),
    warn: vi.fn(),
    webOrigin: 'https://tarvels.app',
  };
  return { handle: createDeepLinkHandler(deps), deps, store, navigations, opened, advance: (ms: number) => (now += ms) };
}

async function pendingState(s: ReturnType<typeof setup>): Promise<string> {
  await s.store.start('https://api.tarvels.app/auth/google?source=desktop');
  return new URL(s.opened.at(-1)!).searchParams.get('nativeState')!;
}

const AUTHENTICATED: RedeemAnswer = { status: 'authenticated', token: 'signin', user: { account: { workspace: 'acme' } } };

describe('links into the application', () => {
  it.each([
    ['tarvels://open?tarvel=t 1', true, '/acme/tarvels/t%201'],
    ['tarvels://open?tarvel=t1&workstream=w1', true, '/acme/tarvels/t1/w1'],
    ['tarvels://open?tarvel=t1&type=integration&github=octo-1', true, '/acme/tarvels/t1/connections/github?github=octo-1'],
    ['tarvels://open?tarvel=t1&type=integration&github=bad/name', true, '/acme/tarvels/t1'],
    ['tarvels://open', true, '/acme'],
    ['tarvels://open', false, '/'],
    ['tarvels://connect-ai?tool=codex', true, '/connect-ai?tool=codex'],
    ['tarvels://calendar/e1?x=1#top', true, '/acme/calendar/e1?x=1#top'],
    ['tarvels://acme/calendar', true, '/acme/calendar'],
    ['tarvels://connect/accept?c=1', true, '/connect/accept?c=1'],
    ['tarvels://calendar', false, '/calendar'],
    ['https://tarvels.app/docs/d1', true, '/acme/docs/d1'],
    ['tarvels://auth/error?message=Nope', false, '/login?error=Nope'],
    ['tarvels://auth/error', false, '/login?error=Unknown%20error'],
    ['tarvels://cli-auth?code=AB-12', false, '/cli-auth?code=AB-12'],
  ])('%s (signed in: %s) → %s', async (link, signedIn, path) => {
    const s = setup({ signedIn });
    await s.handle(link);
    expect(s.navigations).toEqual([path]);
  });

  it('an account-administration route opens only for administrators', async () => {
    const member = setup({ signedIn: true });
    await member.handle('tarvels://account-portal');
    expect(member.navigations).toEqual([]);
    const admin = setup({ signedIn: true, admin: true });
    await admin.handle('tarvels://account-portal');
    expect(admin.navigations).toEqual(['/acme/account-portal']);
  });

  it('a command-line sign-in code opens the approval over the workspace when signed in', async () => {
    const s = setup({ signedIn: true });
    await s.handle('tarvels://cli-auth?code=AB-12');
    expect(s.deps.setCliSignInCode).toHaveBeenCalledWith('AB-12');
    expect(s.navigations).toEqual([]);
  });

  it('outside links open in the browser; only non-sign-in links count as handled', async () => {
    const s = setup({ signedIn: true });
    await s.handle('https://example.com/x');
    expect(s.deps.openExternal).toHaveBeenCalledWith('https://example.com/x');
    expect(s.deps.markDeepLinkHandled).toHaveBeenCalledTimes(1);
    await s.handle('tarvels://auth/error?message=x');
    expect(s.deps.markDeepLinkHandled).toHaveBeenCalledTimes(1);
  });
});

describe('sign-in callbacks', () => {
  it('redeems a code with the pending proof, installs the session and goes to the workspace', async () => {
    const s = setup({ redeem: AUTHENTICATED });
    const state = await pendingState(s);
    await s.handle('tarvels://auth/callback?code=c1&nativeState=' + state);
    const input = (s.deps.redeem as ReturnType<typeof vi.fn>).mock.calls[0][0];
    expect(input.code).toBe('c1');
    expect(await codeChallengeFor(input.nativeSignInProof.codeVerifier)).toBe(new URL(s.opened[0]).searchParams.get('nativeCodeChallenge'));
    expect(s.deps.install).toHaveBeenCalledWith('signin', 'acme');
    expect(s.navigations).toEqual(['/acme']);
  });

  it.each([
    ['a foreign state', (state: string) => 'tarvels://auth/callback?code=c1&nativeState=x' + state, 0],
    ['no pending sign-in but a state', () => 'tarvels://auth/callback?code=c1&nativeState=abc', -1],
    ['a callback after ten minutes', (state: string) => 'tarvels://auth/callback?code=c1&nativeState=' + state, 600_000],
  ])('rejects %s', async (_name, link, wait) => {
    const s = setup({ redeem: AUTHENTICATED });
    const state = wait >= 0 ? await pendingState(s) : '';
    s.advance(Math.max(wait, 0));
    await s.handle(link(state));
    expect(s.deps.redeem).not.toHaveBeenCalled();
    expect(s.navigations).toEqual(['/login?error=Sign%20in%20again%20from%20the%20app.']);
  });

  it('accepts one callback per sign-in', async () => {
    const s = setup({ redeem: { status: 'failed' } });
    const state = await pendingState(s);
    await s.handle('tarvels://auth/callback?authOutcome=weird&nativeState=' + state);
    await s.handle('tarvels://auth/callback?code=c1&nativeState=' + state);
    expect(s.deps.redeem).not.toHaveBeenCalled();
    expect(s.navigations).toEqual([
      '/login?error=This%20sign-in%20callback%20is%20invalid%20or%20expired.',
      '/login?error=Sign%20in%20again%20from%20the%20app.',
    ]);
  });

  it.each([
    [{ status: 'failed', error: 'Code used' }, { status: 'success' }, '/login?error=Code%20used'],
    [{ status: 'failed' }, { status: 'success' }, '/login?error=This%20sign-in%20code%20is%20invalid%20or%20expired.'],
    [AUTHENTICATED, { status: 'offline', error: '' }, '/login?error=Could%20not%20finish%20sign-in.'],
    [{ ...AUTHENTICATED, returnTo: '/acme/docs/d1' }, { status: 'success' }, '/acme/docs/d1'],
  ])('a redeemed code answering %j then %j goes to %s', async (redeem, install, path) => {
    const s = setup({ redeem: redeem as RedeemAnswer, install });
    const state = await pendingState(s);
    await s.handle('tarvels://auth/callback?code=c1&nativeState=' + state);
    expect(s.navigations).toEqual([path]);
  });

  it.each([
    ['tarvels://auth/callback?authOutcome=account_selection_required&authenticationAttemptToken=att&returnTo=/acme/x', '/login?authOutcome=account_selection_required&nativeSignInAttempt=1&redirect=%2Facme%2Fx'],
    ['tarvels://auth/callback?authOutcome=account_creation_required&authenticationAttemptToken=att&returnTo=//evil', '/login?authOutcome=account_creation_required&nativeSignInAttempt=1'],
    ['tarvels://auth/callback?authOutcome=failed&error=access_denied', '/login?error=Sign-in%20was%20cancelled.'],
  ])('an outcome without a code: %s', async (link, path) => {
    const s = setup();
    const state = await pendingState(s);
    await s.handle(link + '&nativeState=' + state);
    expect(s.navigations).toEqual([path]);
    if (link.includes('attemptToken=att')) expect(s.store.attemptToken()).toBe('att');
  });

  it('a navigation-only callback redeems without a proof and follows a local path', async () => {
    const s = setup({ signedIn: true, redeem: { status: 'native_navigation_ready', returnTo: '/acme/tarvels/t1' } });
    await s.handle('tarvels://auth/callback?code=c1');
    expect(s.deps.redeem).toHaveBeenCalledWith({ code: 'c1', navigationOnly: true });
    expect(s.navigations).toEqual(['/acme/tarvels/t1']);
  });
});

describe('sign-in failure pages', () => {
  it.each([
    ['SIGNUP_WORKSPACE_UNAVAILABLE', 'This workspace ID is taken. Choose another.'],
    ['WORKSPACE_IN_USE', 'This workspace ID is taken. Choose another.'],
    ['RESERVED_WORKSPACE', 'This workspace ID is reserved. Choose another.'],
    ['INVALID_WORKSPACE', 'Use lowercase letters, numbers, and hyphens, not at the start or end.'],
    ['INVALID_ACCOUNT_NAME', 'Use up to 100 characters for your account name.'],
  ])('%s returns to the create tab', (code, message) => {
    const url = new URL(signInFailureAddress(code), 'https://x.invalid');
    expect(url.pathname).toBe('/login');
    expect(Object.fromEntries(url.searchParams)).toEqual({ mode: 'create', signupError: message });
  });

  it.each([
    ['access_denied', '/login?error=Sign-in%20was%20cancelled.'],
    ['SOMETHING_ELSE', "/login?error=Sign-in%20didn't%20finish.%20Please%20try%20again."],
    [null, "/login?error=Sign-in%20didn't%20finish.%20Please%20try%20again."],
  ])('%s → %s', (code, address) => {
    expect(signInFailureAddress(code)).toBe(address);
  });
});

describe('workspace prefix', () => {
  it.each([
    ['/docs/d1', 'acme', false, '/acme/docs/d1'],
    ['/acme', 'acme', false, '/acme'],
    ['/acme/docs', 'acme', false, '/acme/docs'],
    ['/acme/docs', 'acme', true, '/acme/acme/docs'],
    ['/', 'acme', false, '/acme'],
    ['/app/app_x1', 'acme', true, '/app/app_x1'],
    ['/join/inv_9', 'acme', true, '/join/inv_9'],
    ['docs', 'acme', false, 'docs'],
    ['/docs', null, false, '/docs'],
  ])('%s in %s (forced: %s) → %s', (path, workspace, force, expected) => {
    expect(routeInternalPath(path, workspace, force)).toBe(expected);
  });
});

describe('browser sign-in', () => {
  it('drops the pending sign-in when the browser cannot be opened', async () => {
    const store = new NativeSignInStore(
      () => 0,
      async () => {
        throw new Error('Not allowed to open url');
      },
    );
    await expect(store.start('https://api.tarvels.app/auth/google?source=desktop')).rejects.toThrow('Not allowed');
    expect(store.currentProof()).toBeNull();
    expect(store.accept(null, null)).toBe('navigation-only');
  });

  it('adds a fresh state and the challenge of its verifier to the address', async () => {
    const opened: string[] = [];
    const store = new NativeSignInStore(() => 0, async (url) => void opened.push(url));
    await store.start('https://api.tarvels.app/auth/google?source=desktop&returnTo=%2Fx');
    await store.start('https://api.tarvels.app/auth/google?source=desktop');
    const [a, b] = opened.map((u) => new URL(u).searchParams);
    expect(a.get('returnTo')).toBe('/x');
    expect(a.get('nativeState')).toMatch(/^[A-Za-z0-9_-]{43}$/);
    expect(a.get('nativeState')).not.toBe(b.get('nativeState'));
    expect(b.get('nativeCodeChallenge')).toBe(await codeChallengeFor(store.currentProof()!.codeVerifier));
  });
});
