// What a link opened from outside does in the primary workspace window: the
// sign-in callbacks, command-line sign-in approvals, and links into the
// application.
import { isAccountAdministrationRoute, isGlobalRoute, PLACEHOLDER_ORIGIN } from '@data/boot/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { workspaceIdMessage } from './workspace-id.ts';
import type { NativeSignInProof, NativeSignInStore } from './native-sign-in.ts';
import { isLocalRedirect } from './sign-in-urls.ts';

export const DEEP_LINK_EVENT = 'deep-link://new-url';

export interface RedeemAnswer {
  status?: string | null;
  success?: boolean | null;
  token?: string | null;
  returnTo?: string | null;
  error?: string | null;
  authenticationAttemptToken?: string | null;
  user?: { id?: string | null; account?: { workspace?: string | null; id?: string | null } | null } | null;
}

export type RedeemInput = { code: string; nativeSignInProof: NativeSignInProof } | { code: string; navigationOnly: true };

export interface DeepLinkDeps {
  signedIn(): boolean;
  workspace(): string | null;
  isAdmin(): boolean;
  nativeSignIn: NativeSignInStore;
  redeem(input: RedeemInput): Promise<RedeemAnswer | null>;
  install(token: string, workspace: string): Promise<{ status: string; error?: string }>;
  setCliSignInCode(code: string): void;
  navigate(path: string): void;
  openExternal(url: string): Promise<void>;
  markDeepLinkHandled(): void;
  warn(message: string): void;
  webOrigin?: string;
}

const loginError = (message: string) => '/login?error=' + encodeURIComponent(message);

const SIGNUP_FAILURE_CODES = new Set([
  'SIGNUP_WORKSPACE_UNAVAILABLE',
  'WORKSPACE_IN_USE',
  'INVALID_WORKSPACE',
  'RESERVED_WORKSPACE',
  'INVALID_ACCOUNT_NAME',
]);

// Where a browser sign-in that failed with this code leaves the user.
export function signInFailureAddress(code: string | null | undefined): string {
  if (code && SIGNUP_FAILURE_CODES.has(code)) {
    const shown = code === 'SIGNUP_WORKSPACE_UNAVAILABLE' ? 'WORKSPACE_IN_USE' : code;
    return '/login?' + new URLSearchParams({ mode: 'create', signupError: workspaceIdMessage(shown) }).toString();
  }
  if (code === 'access_denied') return loginError('Sign-in was cancelled.');
  return loginError("Sign-in didn't finish. Please try again.");
}

// Puts the workspace in front of an in-app path unless it already is there.
export function routeInternalPath(path: string, workspace: string | null, force = false): string {
  if (!path.startsWith('/') || !workspace) return path;
  let url: URL;
  try {
    url = new URL(path, PLACEHOLDER_ORIGIN);
  } catch {
    return '/' + workspace + (path === '/' ? '' : path);
  }
  if (isGlobalRoute(url.pathname)) return path;
  const own = '/' + workspace;
  if (!force && (url.pathname === own || url.pathname.startsWith(own + '/'))) return path;
  return own + (url.pathname === '/' ? '' : url.pathname) + url.search + url.hash;
}

function param(url: URL, key: string): string | null {
  const value = url.searchParams.get(key);
  return value === null || value === '' ? null : value;
}

function openPath(url: URL, workspace: string | null): string {
  const tarvel = param(url, 'tarvel');
  const workstream = param(url, 'workstream');
  const github = param(url, 'github');
  const root = workspace ? '/' + workspace : '';
  if (!tarvel) return root || '/';
  let path = root + '/tarvels/' + encodeURIComponent(tarvel);
  if (workstream) path += '/' + encodeURIComponent(workstream);
  else if (param(url, 'type') === 'integration' && github && /^[A-Za-z0-9_-]{1,128}$/.test(github)) {
    path += '/connections/github?' + new URLSearchParams({ github }).toString();
  }
  return path;
}

export function createDeepLinkHandler(deps: DeepLinkDeps): (link: string) => Promise<void> {
  const webOrigin = (() => {
    try {
      return new URL(deps.webOrigin ?? WEB_ORIGIN).origin;
    } catch {
      return null;
    }
  })();

  function openInApp(path: string): void {
    const workspace = deps.workspace();
    if (workspace && isAccountAdministrationRoute(path, workspace) && !deps.isAdmin()) return;
    deps.navigate(path);
  }

  async function authCallback(url: URL): Promise<void> {
    const code = param(url, 'code');
    const attemptToken = param(url, 'authenticationAttemptToken');
    const outcome = param(url, 'authOutcome');
    const returnTo = param(url, 'returnTo');
    const acceptance = deps.nativeSignIn.accept(param(url, 'nativeState'), attemptToken);
    if (acceptance === 'rejected' || (acceptance === 'navigation-only' && (!code || !deps.signedIn()))) {
      if (!deps.signedIn() && !attemptToken) deps.navigate(loginError('Sign in again from the app.'));
      return;
    }
    if (code) {
      const proof = acceptance === 'accepted' ? deps.nativeSignIn.currentProof() : null;
      if (acceptance === 'accepted' && !proof) return;
      let answer: RedeemAnswer | null;
      try {
        answer = await deps.redeem(proof ? { code, nativeSignInProof: proof } : { code, navigationOnly: true });
      } catch (error) {
        if (!proof) {
          deps.warn('[Auth] Native navigation callback failed: ' + String(error));
          return;
        }
        deps.nativeSignIn.end();
        deps.navigate(loginError(error instanceof Error && error.message ? error.message : 'This sign-in code is invalid or expired.'));
        return;
      }
      if (!proof) {
        const target = answer?.returnTo;
        if (answer?.status === 'native_navigation_ready' && isLocalRedirect(target) && target !== '/') deps.navigate(target);
        return;
      }
      if (deps.nativeSignIn.isExpired(proof)) return;
      deps.nativeSignIn.end();
      const workspace = answer?.user?.account?.workspace;
      if (answer?.status !== 'authenticated' || !answer.token || !workspace) {
        deps.navigate(loginError(answer?.error || 'This sign-in code is invalid or expired.'));
        return;
      }
      const installed = await deps.install(answer.token, workspace);
      if (installed.status !== 'success') {
        deps.navigate(loginError(installed.error || 'Could not finish sign-in.'));
        return;
      }
      const target = answer.returnTo ?? returnTo;
      deps.navigate(isLocalRedirect(target) ? target : '/' + workspace);
      return;
    }
    if (attemptToken && (outcome === 'account_selection_required' || outcome === 'account_creation_required')) {
      const query = new URLSearchParams({ authOutcome: outcome, nativeSignInAttempt: '1' });
      if (isLocalRedirect(returnTo)) query.set('redirect', returnTo);
      deps.navigate('/login?' + query.toString());
      return;
    }
    if (outcome === 'failed') {
      deps.nativeSignIn.end();
      deps.navigate(signInFailureAddress(param(url, 'error')));
      return;
    }
    deps.warn('[Auth] Rejected invalid native authentication callback');
    deps.navigate(loginError('This sign-in callback is invalid or expired.'));
  }

  return async function handle(link: string): Promise<void> {
    let url: URL;
    try {
      url = new URL(link);
    } catch {
      deps.warn('[Auth] Ignoring a deep link that is not a URL');
      return;
    }
    const scheme = url.protocol.replace(/:$/, '').toLowerCase();
    const host = url.hostname;
    if (scheme === 'tarvels' && host === 'auth' && url.pathname === '/callback') return authCallback(url);
    if (scheme === 'tarvels' && host === 'auth' && url.pathname === '/error') {
      deps.navigate(loginError(param(url, 'message') ?? 'Unknown error'));
      return;
    }
    if (scheme === 'tarvels' && host === 'cli-auth') {
      const code = param(url, 'code') ?? '';
      if (deps.signedIn()) deps.setCliSignInCode(code);
      else deps.navigate('/cli-auth?code=' + encodeURIComponent(code));
      return;
    }

    deps.markDeepLinkHandled();
    const workspace = deps.workspace();
    if (scheme === 'tarvels') {
      if (host === 'open') return openInApp(openPath(url, workspace));
      if (host === 'connect-ai') return deps.navigate('/connect-ai' + url.search);
      let path = (host ? '/' + host : '') + url.pathname;
      if (!path.startsWith('/')) path = '/' + path;
      return openInApp(routeInternalPath(path + url.search + url.hash, workspace));
    }
    if (scheme !== 'https' && scheme !== 'http') return;
    if (webOrigin !== null && url.origin === webOrigin) {
      return openInApp(routeInternalPath(url.pathname + url.search + url.hash, workspace));
    }
    await deps.openExternal(url.toString());
  };
}
