// The desktop session manager of one window: a sign-in token becomes a
// desktop session, whose access token is refreshed ahead of its expiry,
// backed off after failures and revoked on sign-out. Only a terminal code
// confirmed by a refresh ends a session; network trouble never does.
import { appVersion, listen } from '@ground/platform/index.ts';
import { CreateDesktopAuthSession, RefreshDesktopAuthSession, RevokeDesktopAuthSession } from '@data/graphql/index.ts';
import { BUILD_ID } from '@data/transport/index.ts';
import { installDesktopSessionHooks } from '@data/transport/index.ts';
import { getGraphQLUrl } from '@data/transport/index.ts';
import { GraphQLRequestError } from '@data/transport/index.ts';
import { writeNativeLog } from '@data/transport/index.ts';
import type { OperationKind } from '@data/transport/index.ts';
import type { AuthContext, AuthRecoveryOutcome } from '@data/transport/index.ts';
import {
  getDeviceInstanceId,
  getDeviceRefreshSecret,
  persistCredentials,
  readAuthState,
  subscribeCredentialChanges,
} from './state.ts';
import { AuthCredentialConflictError, AuthCredentialUnavailableError, desktopAuthVault, type StoredAuthCredentials } from './vault.ts';

export type SessionResult =
  | { status: 'recovered'; accessToken: string; credentialRevision: number }
  | { status: 'invalid'; errorCode: string; credentialRevision: number }
  | { status: 'unavailable'; error: string; storageUnavailable?: boolean; credentialRevision: number };

export interface TokenClaims {
  exp?: number;
  desktopSessionId?: string;
  [claim: string]: unknown;
}

export interface RefreshOptions {
  force?: boolean;
  ignoreBackoff?: boolean;
  requiredRevision?: number;
}

// The auth evidence a failed request carries (set by the transport), plus
// the terminal code a refresh confirmed for it.
export interface AuthFailure extends Error {
  authWasSent?: boolean;
  authCredentialRevision?: number | null;
  authInvalidationCode?: string;
}

export type AuthFailureListener = (error: AuthFailure) => void | Promise<void>;

export const REFRESH_AHEAD_MS = 300_000;
// The longest wait a timer holds.
const MAX_TIMER_WAIT_MS = 2 ** 31 - 1;
export const BACKOFF_STEPS_MS = [1_000, 3_000, 10_000, 30_000, 60_000] as const;
const TERMINAL_CODES = new Set(['REVOKED', 'INVALID_SESSION', 'USER_DISABLED', 'ACCOUNT_DISABLED']);
const SESSION_REFUSALS = new Set(['UNAUTHENTICATED', 'DESKTOP_AUTH_SESSION_REVOKED']);
const LOGIN_OPERATION = 'AuthContextLoginMutation';
const REFRESH_LOCK = 'tarvels-desktop-session-refresh';

const describe = (error: unknown) => (error instanceof Error ? error.message : String(error));

// ---- tokens -------------------------------------------------------------------

export function decodeTokenClaims(token: string): TokenClaims | null {
  const payload = typeof token === 'string' ? token.split('.')[1] : undefined;
  if (!payload) return null;
  try {
    const base64 = payload.replace(/-/g, '+').replace(/_/g, '/');
    const binary = atob(base64 + '='.repeat((4 - (base64.length % 4)) % 4));
    const bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
    const claims: unknown = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(bytes));
    return typeof claims === 'object' && claims !== null && !Array.isArray(claims) ? (claims as TokenClaims) : null;
  } catch {
    return null;
  }
}

function expiryMsOf(token: string): number | undefined {
  const exp = decodeTokenClaims(token)?.exp;
  return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : undefined;
}

function sessionIdOf(token: string): string | undefined {
  const id = decodeTokenClaims(token)?.desktopSessionId;
  return typeof id === 'string' && id !== '' ? id : undefined;
}

export function isTerminalAuthCode(code: string | null | undefined): boolean {
  return typeof code === 'string' && TERMINAL_CODES.has(code);
}

// A signed-out session is revoked with the token that was cleared; one this
// close to its end is first exchanged for a fresh one, which is not stored.
export const REVOKE_AHEAD_MS = 60_000;

export interface SignedOutCredentials {
  accessToken: string;
  refreshToken: string | null;
}

// How the revoke after a sign-out goes: nothing to revoke without a desktop
// session; with the old token while it lasts; else with a fresh one when a
// refresh token is left to ask with.
export function revokePlan(old: SignedOutCredentials, nowMs: number): { sessionId: string; refreshFirst: boolean } | null {
  const sessionId = sessionIdOf(old.accessToken);
  if (sessionId === undefined) return null;
  const expiry = expiryMsOf(old.accessToken);
  const ending = expiry !== undefined && expiry - nowMs <= REVOKE_AHEAD_MS;
  return { sessionId, refreshFirst: ending && typeof old.refreshToken === 'string' && old.refreshToken !== '' };
}

// ---- the session requests -------------------------------------------------------

export type SessionAnswer =
  | { status: 'success'; data: Record<string, unknown> }
  | { status: 'invalid'; error: string; code: string }
  | { status: 'unavailable'; error: string };

export interface SessionTransportOptions {
  endpoint?: () => string;
  fetch?: typeof fetch;
  pageOrigin?: () => string | undefined;
  buildId?: string;
}

interface ErrorRecord {
  message?: unknown;
  extensions?: { code?: unknown };
}

const UNTRUSTED = 'Untrusted server response';

function trusted(response: Response, endpoint: URL, requestId: string): boolean {
  if (response.redirected || !response.url) return false;
  let actual: URL;
  try {
    actual = new URL(response.url);
  } catch {
    return false;
  }
  return actual.origin === endpoint.origin && actual.pathname === endpoint.pathname && response.headers.get('x-tarvels-request-id') === requestId;
}

function firstMessage(errors: ErrorRecord[]): string | undefined {
  const m = errors[0]?.message;
  return typeof m === 'string' && m !== '' ? m : undefined;
}

// The three session requests go straight to the endpoint, outside the
// general transport: their answers carry tokens, so only an answer that
// provably comes from our endpoint for this very request is believed.
export function createSessionTransport(options: SessionTransportOptions = {}) {
  return async function send(query: string, variables: Record<string, unknown>, token?: string): Promise<SessionAnswer> {
    const doFetch = options.fetch ?? fetch;
    const origin = options.pageOrigin ? options.pageOrigin() : typeof location === 'undefined' ? undefined : location.origin;
    let endpoint: URL;
    try {
      endpoint = new URL((options.endpoint ?? getGraphQLUrl)(), origin);
    } catch (error) {
      return { status: 'unavailable', error: describe(error) };
    }
    const requestId = 'req_' + crypto.randomUUID();
    const headers: Record<string, string> = {
      'Content-Type': 'application/json',
      'X-Tarvels-Request-Id': requestId,
      'X-Tarvels-Client-Platform': 'desktop',
      'X-Tarvels-Client-Build': options.buildId ?? BUILD_ID,
    };
    if (token) headers.Authorization = 'Bearer ' + token;
    let response: Response;
    let text: string;
    try {
      response = await doFetch(endpoint.href, { method: 'POST', credentials: 'omit', headers, body: JSON.stringify({ query, variables }) });
      text = await response.text();
    } catch (error) {
      const message = error instanceof Error && error.message !== '' ? error.message : 'Network unavailable';
      return { status: 'unavailable', error: message };
    }
    if (!trusted(response, endpoint, requestId)) return { status: 'unavailable', error: UNTRUSTED };
    let json: { data?: unknown; errors?: unknown };
    try {
      json = JSON.parse(text) as typeof json;
    } catch {
      return { status: 'unavailable', error: UNTRUSTED };
    }
    if (typeof json !== 'object' || json === null) return { status: 'unavailable', error: UNTRUSTED };
    const errors = (Array.isArray(json.errors) ? json.errors : []) as ErrorRecord[];
    const refusal = errors.find((e) => typeof e?.extensions?.code === 'string' && SESSION_REFUSALS.has(e.extensions.code));
    if (refusal) {
      const message = typeof refusal.message === 'string' && refusal.message !== '' ? refusal.message : 'Authentication rejected';
      return { status: 'invalid', error: message, code: refusal.extensions!.code as string };
    }
    const data = json.data;
    if (!response.ok || errors.length > 0 || typeof data !== 'object' || data === null) {
      return { status: 'unavailable', error: firstMessage(errors) ?? 'HTTP ' + response.status };
    }
    return { status: 'success', data: data as Record<string, unknown> };
  };
}

// ---- the manager ----------------------------------------------------------------

export interface SessionManagerOptions {
  transport?: ReturnType<typeof createSessionTransport>;
  now?: () => number;
  locks?: () => LockManager | undefined;
  platformName?: () => string;
  appVersion?: () => Promise<string>;
}

interface TokenPair {
  accessToken: string;
  refreshToken: string;
}

type CreateResult = TokenPair | Extract<SessionResult, { status: 'invalid' | 'unavailable' }>;

function defaultPlatformName(): string {
  const nav = typeof navigator === 'undefined' ? undefined : (navigator as Navigator & { userAgentData?: { platform?: string } });
  return nav?.userAgentData?.platform || nav?.platform || '';
}

function defaultLocks(): LockManager | undefined {
  return typeof navigator !== 'undefined' && navigator.locks && typeof navigator.locks.request === 'function' ? navigator.locks : undefined;
}

function unavailable(error: string, credentialRevision: number, storageUnavailable = false): SessionResult {
  return storageUnavailable ? { status: 'unavailable', error, storageUnavailable: true, credentialRevision } : { status: 'unavailable', error, credentialRevision };
}

function vaultUnavailable(state: Extract<StoredAuthCredentials, { status: 'unavailable' }>): SessionResult {
  return unavailable('Credential vault unavailable (' + state.errorCode + ')', state.revision);
}

export function createSessionManager(options: SessionManagerOptions = {}) {
  const send = options.transport ?? createSessionTransport();
  const now = options.now ?? (() => Date.now());
  const locks = options.locks ?? defaultLocks;
  const platformName = options.platformName ?? defaultPlatformName;
  const version = options.appVersion ?? appVersion;

  // ---- back-off
  let failures = 0;
  let refreshBackoffUntil = 0;
  let storageBackoffUntil = 0;

  function backoffStep(storage = false): void {
    const delay = BACKOFF_STEPS_MS[Math.min(failures, BACKOFF_STEPS_MS.length - 1)];
    failures += 1;
    refreshBackoffUntil = now() + delay;
    if (storage) storageBackoffUntil = refreshBackoffUntil;
  }

  function resetBackoff(): void {
    failures = 0;
    refreshBackoffUntil = 0;
    storageBackoffUntil = 0;
  }

  // ---- the refresh timer
  let timer: ReturnType<typeof setTimeout> | undefined;
  let scheduledToken: string | undefined;

  function cancelRefresh(): void {
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
    scheduledToken = undefined;
  }

  function scheduleRefresh(token: string, revision: number): void {
    cancelRefresh();
    const expiry = expiryMsOf(token);
    if (expiry === undefined) return;
    scheduledToken = token;
    armRefresh(token, revision, expiry);
  }

  // A timer's wait is a 32-bit number: a longer one (a token good for weeks,
  // or a device clock months behind the service's) would run out at once,
  // and every refresh would schedule the next at once. A long wait is made
  // of shorter ones.
  function armRefresh(token: string, revision: number, expiry: number): void {
    const wait = Math.max(0, expiry - now() - REFRESH_AHEAD_MS);
    if (wait > MAX_TIMER_WAIT_MS) {
      timer = setTimeout(() => {
        if (scheduledToken === token) armRefresh(token, revision, expiry);
      }, MAX_TIMER_WAIT_MS);
      return;
    }
    timer = setTimeout(() => {
      timer = undefined;
      scheduledToken = undefined;
      // The timer belongs to this revision's token; when another window has
      // refreshed since, the refresh takes its token instead of asking again.
      void refreshDesktopSession({ force: true, requiredRevision: revision }).then(reportInvalid, (error: unknown) =>
        writeNativeLog('warn', '[auth] Scheduled refresh failed: ' + describe(error)),
      );
    }, wait);
  }

  const failureListeners = new Set<AuthFailureListener>();

  function addAuthFailureListener(listener: AuthFailureListener): () => void {
    failureListeners.add(listener);
    return () => {
      failureListeners.delete(listener);
    };
  }

  async function notifyAuthFailure(error: AuthFailure): Promise<void> {
    const results = await Promise.allSettled([...failureListeners].map(async (listener) => listener(error)));
    for (const r of results) if (r.status === 'rejected') writeNativeLog('warn', '[auth] Auth failure listener failed: ' + describe(r.reason));
  }

  function invalidationFailure(result: Extract<SessionResult, { status: 'invalid' }>): AuthFailure {
    const error = new GraphQLRequestError(result.errorCode, { authWasSent: true, authCredentialRevision: result.credentialRevision }) as AuthFailure;
    error.authInvalidationCode = result.errorCode;
    return error;
  }

  async function reportInvalid(result: SessionResult): Promise<void> {
    if (result.status === 'invalid') await notifyAuthFailure(invalidationFailure(result));
  }

  // ---- create and install (Algorithms 4 and 5)
  async function createDesktopSession(token: string, expectedRevision: number): Promise<CreateResult> {
    const storageFailure = (error: unknown): CreateResult => ({
      status: 'unavailable',
      error: error instanceof Error && error.message !== '' ? error.message : 'Credential vault unavailable',
      storageUnavailable: true,
      credentialRevision: expectedRevision,
    });
    let deviceInstanceId: string;
    let secret: string;
    try {
      deviceInstanceId = await getDeviceInstanceId(expectedRevision);
      secret = await getDeviceRefreshSecret(expectedRevision);
    } catch (error) {
      return storageFailure(error);
    }
    const platform = platformName() || 'unknown';
    let appVersionText: string;
    try {
      appVersionText = await version();
    } catch {
      appVersionText = 'unknown';
    }
    const input = (refreshSecret: string) => ({
      input: {
        deviceInstanceId,
        deviceName: platform + ' desktop',
        platform,
        appVersion: appVersionText,
        buildCommit: BUILD_ID === 'unknown' ? null : BUILD_ID,
        refreshSecret,
      },
    });
    const tokenSession = sessionIdOf(token);
    let answer = await send(CreateDesktopAuthSession.text, input(secret), token);
    if (answer.status === 'invalid' && answer.code === 'DESKTOP_AUTH_SESSION_REVOKED' && tokenSession === undefined) {
      try {
        secret = await desktopAuthVault.rotateDeviceRefreshSecret({ expectedRevision, rejectedSecret: secret });
      } catch (error) {
        return storageFailure(error);
      }
      answer = await send(CreateDesktopAuthSession.text, input(secret), token);
    }
    if (answer.status === 'unavailable') return unavailable(answer.error, expectedRevision) as CreateResult;
    if (answer.status === 'invalid') {
      if (tokenSession !== undefined && answer.code === 'DESKTOP_AUTH_SESSION_REVOKED') {
        return { status: 'invalid', errorCode: 'REVOKED', credentialRevision: expectedRevision };
      }
      return unavailable(answer.error, expectedRevision) as CreateResult;
    }
    const grant = answer.data.createDesktopAuthSession as { accessToken?: unknown; refreshToken?: unknown } | null | undefined;
    const accessToken = grant?.accessToken;
    const refreshToken = grant?.refreshToken;
    if (typeof accessToken !== 'string' || accessToken === '' || typeof refreshToken !== 'string' || refreshToken === '') {
      return unavailable('Incomplete session response', expectedRevision) as CreateResult;
    }
    return { accessToken, refreshToken };
  }

  async function adoptFresh(otherwise: string): Promise<SessionResult> {
    const fresh = await readAuthState({ fresh: true });
    if (fresh.status === 'present') {
      scheduleRefresh(fresh.accessToken, fresh.revision);
      return { status: 'recovered', accessToken: fresh.accessToken, credentialRevision: fresh.revision };
    }
    return unavailable(otherwise, fresh.revision);
  }

  async function installDesktopSession(input: { accessToken: string; expectedRevision: number; reason: 'login' | 'refresh' }): Promise<SessionResult> {
    const { accessToken, expectedRevision, reason } = input;
    if (reason === 'refresh' && now() < storageBackoffUntil) {
      return unavailable('Credential storage backoff is active', expectedRevision);
    }
    const created = await createDesktopSession(accessToken, expectedRevision);
    if ('status' in created) {
      if (created.status === 'unavailable' && created.storageUnavailable) backoffStep(true);
      return created;
    }
    try {
      const revision = await persistCredentials({ ...created, expectedRevision, reason });
      resetBackoff();
      scheduleRefresh(created.accessToken, revision);
      return { status: 'recovered', accessToken: created.accessToken, credentialRevision: revision };
    } catch (error) {
      if (error instanceof AuthCredentialConflictError) {
        if (reason === 'login') return unavailable('Credentials changed in another window during login', error.revision);
        return adoptFresh('Credentials changed while installing the desktop session');
      }
      if (error instanceof AuthCredentialUnavailableError) {
        backoffStep(true);
        return unavailable(error.message, error.revision, true);
      }
      throw error;
    }
  }

  function installLoginSession(token: string, expectedRevision: number): Promise<SessionResult> {
    return installDesktopSession({ accessToken: token, expectedRevision, reason: 'login' });
  }

  async function ensureDesktopSession(token?: string): Promise<SessionResult> {
    const state = await readAuthState();
    if (state.status === 'unavailable') return vaultUnavailable(state);
    const candidate = token ?? (state.status === 'present' ? state.accessToken : undefined);
    if (!candidate) return { status: 'invalid', errorCode: 'INVALID_SESSION', credentialRevision: state.revision };
    if (state.status === 'present' && sessionIdOf(candidate) !== undefined && state.refreshToken) {
      scheduleRefresh(candidate, state.revision);
      return { status: 'recovered', accessToken: candidate, credentialRevision: state.revision };
    }
    return installDesktopSession({ accessToken: candidate, expectedRevision: state.revision, reason: 'refresh' });
  }

  // ---- refresh (Algorithm 6)
  let running: Promise<SessionResult> | undefined;

  function refreshDesktopSession(opts: RefreshOptions = {}): Promise<SessionResult> {
    if (opts.ignoreBackoff && now() >= storageBackoffUntil) refreshBackoffUntil = 0;
    if (!running) {
      running = refreshOnce(opts.force ?? false, opts.requiredRevision).finally(() => {
        running = undefined;
      });
    }
    return running;
  }

  function recovered(state: Extract<StoredAuthCredentials, { status: 'present' }>): SessionResult {
    scheduleRefresh(state.accessToken, state.revision);
    return { status: 'recovered', accessToken: state.accessToken, credentialRevision: state.revision };
  }

  async function refreshOnce(force: boolean, requiredRevision: number | undefined): Promise<SessionResult> {
    const state = await readAuthState();
    if (state.status === 'unavailable') return vaultUnavailable(state);
    if (state.status === 'missing') return { status: 'invalid', errorCode: 'INVALID_SESSION', credentialRevision: state.revision };
    if (requiredRevision !== undefined && requiredRevision !== state.revision) return recovered(state);
    const expiry = expiryMsOf(state.accessToken);
    if (!force && expiry !== undefined && expiry - now() > REFRESH_AHEAD_MS) return recovered(state);
    if (now() < refreshBackoffUntil) return unavailable('Refresh backoff is active', state.revision);
    if (!state.refreshToken) {
      if (expiry === undefined || expiry > now()) {
        return installDesktopSession({ accessToken: state.accessToken, expectedRevision: state.revision, reason: 'refresh' });
      }
      return { status: 'invalid', errorCode: 'INVALID_SESSION', credentialRevision: state.revision };
    }
    const lockManager = locks();
    if (!lockManager) return refreshWithToken(state);
    // Windows of one application share the lock; a window that waited for
    // it finds the other's new token in the vault and asks nothing more.
    return lockManager.request(REFRESH_LOCK, async () => {
      const fresh = await readAuthState({ fresh: true });
      if (fresh.status === 'present' && fresh.revision !== state.revision) return recovered(fresh);
      if (fresh.status === 'unavailable') return vaultUnavailable(fresh);
      if (fresh.status === 'missing') return { status: 'invalid', errorCode: 'INVALID_SESSION', credentialRevision: fresh.revision } as SessionResult;
      return refreshWithToken(state);
    });
  }

  async function refreshWithToken(state: Extract<StoredAuthCredentials, { status: 'present' }> & { refreshToken: string | null }): Promise<SessionResult> {
    const answer = await send(RefreshDesktopAuthSession.text, { refreshToken: state.refreshToken });
    if (answer.status === 'unavailable') {
      backoffStep();
      return unavailable(answer.error, state.revision);
    }
    if (answer.status === 'invalid') {
      backoffStep();
      return unavailable(answer.error || 'Refresh authentication could not be confirmed', state.revision);
    }
    const result = answer.data.refreshDesktopAuthSession as { success?: unknown; accessToken?: unknown; errorCode?: unknown } | null | undefined;
    if (result?.success !== true || typeof result.accessToken !== 'string' || result.accessToken === '') {
      const code = typeof result?.errorCode === 'string' && result.errorCode !== '' ? result.errorCode : 'UNKNOWN_REFRESH_FAILURE';
      if (isTerminalAuthCode(code)) return { status: 'invalid', errorCode: code, credentialRevision: state.revision };
      backoffStep();
      return unavailable('Unrecognized refresh failure (' + code + ')', state.revision);
    }
    const accessToken = result.accessToken;
    try {
      const revision = await persistCredentials({ accessToken, refreshToken: state.refreshToken, expectedRevision: state.revision, reason: 'refresh' });
      resetBackoff();
      scheduleRefresh(accessToken, revision);
      return { status: 'recovered', accessToken, credentialRevision: revision };
    } catch (error) {
      if (error instanceof AuthCredentialConflictError) return adoptFresh('Credentials changed while refresh was in flight');
      if (error instanceof AuthCredentialUnavailableError) {
        backoffStep(true);
        return unavailable(error.message, error.revision, true);
      }
      throw error;
    }
  }

  // ---- credentials for requests (Algorithm 9)
  async function getValidCredentials(): Promise<Extract<StoredAuthCredentials, { status: 'present' }> | undefined> {
    const state = await readAuthState();
    if (state.status === 'missing') return undefined;
    if (state.status === 'unavailable') throw new Error('Credential vault unavailable (' + state.errorCode + ')');
    const expiry = expiryMsOf(state.accessToken);
    if (expiry === undefined) return state;
    if (expiry - now() > REFRESH_AHEAD_MS) {
      if (scheduledToken !== state.accessToken) scheduleRefresh(state.accessToken, state.revision);
      return state;
    }
    const result = await refreshDesktopSession();
    if (result.status !== 'recovered') return state;
    const fresh = await readAuthState();
    return fresh.status === 'present' ? fresh : state;
  }

  async function getAccessToken(): Promise<string | null> {
    return (await getValidCredentials())?.accessToken ?? null;
  }

  async function getAuthContext(request: { operationName: string | undefined; operationKind: OperationKind }): Promise<AuthContext> {
    if (request.operationName === LOGIN_OPERATION) return { headers: {}, credentialRevision: null };
    const state = await getValidCredentials();
    if (!state) return { headers: {}, credentialRevision: null };
    return { headers: { Authorization: 'Bearer ' + state.accessToken }, credentialRevision: state.revision };
  }

  // ---- recovery (Algorithm 10)
  async function recoverAuthFailure(error: AuthFailure): Promise<AuthRecoveryOutcome> {
    const revision = error.authCredentialRevision;
    if (error.authWasSent !== true || typeof revision !== 'number') return 'unavailable';
    const fresh = await readAuthState({ fresh: true });
    if (fresh.status === 'unavailable') return 'unavailable';
    if (fresh.revision !== revision) return 'recovered';
    if (fresh.status !== 'present') return 'unavailable';
    const result = await refreshDesktopSession({ force: true, ignoreBackoff: true, requiredRevision: revision });
    if (result.status === 'invalid') {
      if (result.credentialRevision !== revision) return 'recovered';
      error.authInvalidationCode = result.errorCode;
    }
    return result.status;
  }

  // ---- revoking (Algorithm 11)
  async function revokeDesktopSession(input: { sessionId: string; accessToken: string }): Promise<void> {
    const answer = await send(RevokeDesktopAuthSession.text, { id: input.sessionId }, input.accessToken);
    if (answer.status !== 'success') throw new Error(answer.error || 'Desktop session revocation failed');
    if (answer.data.revokeDesktopAuthSession !== true) throw new Error('Desktop session revocation was declined');
  }

  // After a sign-out: the vault no longer holds these credentials, so
  // nothing here reads or writes it; a refreshed token lives only for the
  // revoke. Fails as the revoke fails.
  async function revokeSignedOutSession(old: SignedOutCredentials): Promise<void> {
    const plan = revokePlan(old, now());
    if (!plan) return;
    let token = old.accessToken;
    if (plan.refreshFirst) {
      const answer = await send(RefreshDesktopAuthSession.text, { refreshToken: old.refreshToken });
      const result = answer.status === 'success' ? (answer.data.refreshDesktopAuthSession as { success?: unknown; accessToken?: unknown } | null | undefined) : undefined;
      if (result?.success === true && typeof result.accessToken === 'string' && result.accessToken !== '') token = result.accessToken;
    }
    await revokeDesktopSession({ sessionId: plan.sessionId, accessToken: token });
  }

  async function revokeCurrentDesktopSession(opts: { expectedRevision?: number } = {}): Promise<number | null> {
    const state = await readAuthState();
    if (state.status !== 'present') return null;
    if (opts.expectedRevision !== undefined && opts.expectedRevision !== state.revision) return null;
    const sessionId = sessionIdOf(state.accessToken);
    let token = state.accessToken;
    let revision = state.revision;
    const result = await refreshDesktopSession({ force: true, ignoreBackoff: true, requiredRevision: state.revision });
    if (result.status === 'recovered') {
      if (sessionIdOf(result.accessToken) !== sessionId) return null;
      token = result.accessToken;
      revision = result.credentialRevision;
    }
    if (sessionId === undefined) return revision;
    try {
      await revokeDesktopSession({ sessionId, accessToken: token });
    } catch (error) {
      writeNativeLog('warn', '[Auth] Server logout unavailable: ' + describe(error));
    }
    return revision;
  }

  // ---- triggers (Algorithm 7)
  let triggersInstalled = false;

  async function triggeredRefresh(): Promise<void> {
    const state = await readAuthState({ fresh: true });
    if (state.status !== 'present') return;
    await reportInvalid(await refreshDesktopSession({ force: true, ignoreBackoff: true, requiredRevision: state.revision }));
  }

  function runTrigger(what: string): void {
    triggeredRefresh().catch((error: unknown) => writeNativeLog('warn', '[auth] Refresh on ' + what + ' failed: ' + describe(error)));
  }

  function installSessionTriggers(): void {
    if (triggersInstalled) return;
    triggersInstalled = true;
    subscribeCredentialChanges((kind) => {
      if (kind === 'cleared') {
        cancelRefresh();
        return;
      }
      readAuthState({ fresh: true }).then(
        (state) => {
          if (state.status === 'present') scheduleRefresh(state.accessToken, state.revision);
        },
        (error: unknown) => writeNativeLog('warn', '[auth] Failed to read changed credentials: ' + describe(error)),
      );
    });
    if (typeof window !== 'undefined') window.addEventListener('online', () => runTrigger('online'));
    if (typeof document !== 'undefined') {
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') runTrigger('visibility');
      });
    }
    listen('desktop-did-wake', () => runTrigger('wake')).catch((error: unknown) =>
      writeNativeLog('warn', '[Auth] Failed to register wake refresh: ' + describe(error)),
    );
  }

  return {
    getAccessToken,
    getAuthContext,
    refreshDesktopSession,
    ensureDesktopSession,
    installLoginSession,
    recoverAuthFailure,
    revokeCurrentDesktopSession,
    revokeDesktopSession,
    revokeSignedOutSession,
    addAuthFailureListener,
    notifyAuthFailure,
    isTerminalAuthCode,
    decodeTokenClaims,
    installSessionTriggers,
    // Not part of the manager's interface; tests look at the timer.
    cancelRefresh,
    hasScheduledRefresh: () => timer !== undefined,
  };
}

export type DesktopSessionManager = ReturnType<typeof createSessionManager>;

export const desktopSessionManager: DesktopSessionManager = createSessionManager();

let installed = false;

// Once per window: the transport takes its credentials from the session
// manager, and the refresh triggers start.
export function installDesktopAuth(): void {
  if (installed) return;
  installed = true;
  installDesktopSessionHooks({
    getAccessToken: desktopSessionManager.getAccessToken,
    getAuthContext: desktopSessionManager.getAuthContext,
    recoverAuthFailure: desktopSessionManager.recoverAuthFailure,
    onAuthFailure: desktopSessionManager.notifyAuthFailure,
    readStoredCredentials: () => readAuthState(),
  });
  desktopSessionManager.installSessionTriggers();
}
