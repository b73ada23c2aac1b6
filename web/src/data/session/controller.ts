// Who is signed in to this window, and every operation that changes it. The
// provider renders this state; the screens call these operations. Nothing
// here holds a token longer than one call: tokens stay in the native vault.
import type { SessionResult, SignedOutCredentials, StoredAuthCredentials, TokenClaims } from '@data/auth/index.ts';
import type { ClearReason } from '@data/auth/index.ts';
import type { CredentialChangeListener } from '@data/auth/index.ts';
import {
  AuthContextAuthenticationAttemptOutcomeQuery,
  AuthContextBeginPasswordLoginMutation,
  AuthContextCompleteAccountSelectionMutation,
  AuthContextCreateAccountFromAuthenticationAttemptMutation,
  AuthContextLoginMutation,
  AuthContextMeQuery,
  AuthContextRedeemNativeAuthenticationCodeMutation,
} from '@data/session-hooks/index.ts';
import { errorCategory, GraphQLNetworkError, type GraphQLAnswer, type OperationSource, type Variables } from '@data/transport/index.ts';
import { createDeepLinkHandler, type RedeemAnswer, type RedeemInput } from './deep-links.ts';
import { removeSignedInData, type CachedIdentity, type SessionDataHooks } from '@data/session-hooks/index.ts';
import type { NativeSignInStore } from './native-sign-in.ts';
import { CLEAR_ATTEMPTS, clearMayRetry } from './sign-out.ts';

export const SIGNED_IN_BEFORE_KEY = 'tarvels-desktop-signed-in-before';
export const SESSION_ENDED_PATH = '/login?reason=session-ended';

export type AuthResolution = 'loading' | 'authenticated' | 'unauthenticated' | 'offline';

export interface MeAccount {
  id: string;
  kind?: string | null;
  workspace?: string | null;
  businessName?: string | null;
  logoUrl?: string | null;
  [field: string]: unknown;
}

export interface MeUser {
  id: string;
  displayName?: string | null;
  isAdmin?: boolean | null;
  account?: MeAccount | null;
  [field: string]: unknown;
}

export interface OfflineAuth {
  mode: 'session-restore' | 'login-attempt';
  workspace: string | null;
  email?: string | null;
  redirectTo: string | null;
}

export interface SessionSnapshot {
  authResolution: AuthResolution;
  user: MeUser | null;
  workspace: string | null;
  offlineAuth: OfflineAuth | null;
  cliSignInCode: string | null;
}

export interface LoginAccount {
  id: string;
  kind: 'personal' | 'team';
  workspace: string | null;
  businessName: string | null;
  logoUrl: string | null;
}

export interface LoginProfile {
  email: string | null;
  displayName: string | null;
}

export type AuthOperationResult =
  | { status: 'success'; workspace?: string }
  | { status: 'offline'; error: string; installed?: boolean }
  | { status: 'invalid'; error: string; installed?: boolean }
  | { status: 'account_selection_required'; authenticationAttemptToken: string; accounts: LoginAccount[] }
  | { status: 'account_creation_required'; authenticationAttemptToken: string; profile: LoginProfile };

export type ResolveAnswer =
  | { status: 'authenticated' }
  | { status: 'unauthenticated' }
  | { status: 'offline'; error?: string }
  | { status: 'invalid'; error: string };

export interface CreateAccountInput {
  authenticationAttemptToken: string;
  businessName: string;
  workspace: string;
  role?: string | null;
}

export interface SessionDeps {
  readAuthState(options?: { fresh?: boolean }): Promise<StoredAuthCredentials>;
  forgetCredentials(input: { expectedRevision?: number; reason?: ClearReason }): Promise<number>;
  subscribeCredentialChanges(listener: CredentialChangeListener): () => void;
  getStoredWorkspace(): Promise<string | null>;
  setStoredWorkspace(slug: string): Promise<void>;
  dropCachedAuthState(): void;
  manager: {
    refreshDesktopSession(options: { force?: boolean; ignoreBackoff?: boolean; requiredRevision?: number }): Promise<SessionResult>;
    ensureDesktopSession(token?: string): Promise<SessionResult>;
    installLoginSession(token: string, expectedRevision: number): Promise<SessionResult>;
    revokeDesktopSession(input: { sessionId: string; accessToken: string }): Promise<void>;
    // The revoke after a sign-out, with the credentials that were cleared.
    revokeSignedOutSession(old: SignedOutCredentials): Promise<void>;
    addAuthFailureListener(listener: (error: Error) => void | Promise<void>): () => void;
    isTerminalAuthCode(code: string | null | undefined): boolean;
    decodeTokenClaims(token: string): TokenClaims | null;
  };
  request(operation: OperationSource, variables?: Variables): Promise<GraphQLAnswer>;
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  navigate(path: string, options?: { replace?: boolean }): void;
  currentPath(): string;
  hooks: SessionDataHooks;
  storage(): Storage | undefined;
  now(): number;
  nativeSignIn: NativeSignInStore;
  log?: Pick<Console, 'info' | 'warn' | 'error'>;
}

interface KeptAttempt {
  workspace: string;
  email: string;
  password: string;
  expectedRevision: number;
}

interface AuthFailure extends Error {
  authWasSent?: boolean;
  authCredentialRevision?: number | null;
  authInvalidationCode?: string;
  trustedAuthRejection?: boolean;
}

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === 'string' ? error : String(error);
}

// The first error's own message when the service answered errors.
function firstErrorMessage(error: unknown): string {
  const errors = (error as { graphQLErrors?: { message?: unknown }[] } | null)?.graphQLErrors;
  const first = Array.isArray(errors) ? errors[0]?.message : undefined;
  return typeof first === 'string' && first !== '' ? first : messageOf(error);
}

export function isNetworkError(error: unknown): boolean {
  return error instanceof GraphQLNetworkError || errorCategory(error) === 'network';
}

function isTrustedAuthRejection(error: unknown): boolean {
  return typeof error === 'object' && error !== null && (error as AuthFailure).trustedAuthRejection === true;
}

function authFailure(code: string, revision: number): AuthFailure {
  const error: AuthFailure = new Error(code);
  error.authWasSent = true;
  error.authCredentialRevision = revision;
  error.authInvalidationCode = code;
  return error;
}

function restorePath(path: string): string | null {
  const bare = path.split(/[?#]/)[0];
  return bare === '/' || bare === '/login' || bare === '/offline' ? null : path;
}

function fieldOf<T>(answer: GraphQLAnswer, field: string): T | null {
  const data = answer.data as Record<string, unknown> | null | undefined;
  const value = data?.[field];
  return value === undefined || value === null ? null : (value as T);
}

function completeMe(value: unknown): MeUser | null {
  const me = value as MeUser | null;
  return me && typeof me.id === 'string' && me.id !== '' && me.account && typeof me.account.workspace === 'string' && me.account.workspace !== ''
    ? me
    : null;
}

interface LoginOutcome {
  status?: string | null;
  success?: boolean | null;
  token?: string | null;
  error?: string | null;
  authenticationAttemptToken?: string | null;
  accounts?: { id: string; kind?: string | null; workspace?: string | null; businessName?: string | null; logoUrl?: string | null }[] | null;
  profile?: { email?: string | null; displayName?: string | null } | null;
  user?: { account?: { workspace?: string | null } | null } | null;
}

const INITIAL: SessionSnapshot = {
  authResolution: 'loading',
  user: null,
  workspace: null,
  offlineAuth: null,
  cliSignInCode: null,
};

export class SessionController {
  private state: SessionSnapshot = INITIAL;
  private readonly listeners = new Set<() => void>();
  private epoch = 0;
  private firstResolution = true;
  private keptAttempt: KeptAttempt | null = null;
  private forcedSignOut: Promise<void> = Promise.resolve();
  private remoteClears: Promise<void> = Promise.resolve();
  private readonly log: Pick<Console, 'info' | 'warn' | 'error'>;
  private deepLinkHandled = false;
  private readonly deepLinkListeners = new Set<() => void>();
  readonly handleDeepLink: (link: string) => Promise<void>;

  constructor(private readonly deps: SessionDeps) {
    this.log = deps.log ?? console;
    this.handleDeepLink = createDeepLinkHandler({
      signedIn: () => this.isAuthenticated(),
      workspace: () => this.state.workspace,
      isAdmin: () => this.state.user?.isAdmin === true,
      nativeSignIn: deps.nativeSignIn,
      redeem: (input) => this.redeem(input),
      install: (token, workspace) => this.installAuthentication(token, workspace),
      setCliSignInCode: (code) => this.setCliSignInCode(code),
      navigate: (path) => deps.navigate(path),
      openExternal: (url) => deps.invoke('plugin:opener|open_url', { url }).then(() => {}),
      markDeepLinkHandled: () => {
        this.deepLinkHandled = true;
        for (const listener of [...this.deepLinkListeners]) listener();
      },
      warn: (message) => this.log.warn(message),
    });
  }

  // ---- state ------------------------------------------------------------------

  getSnapshot = (): SessionSnapshot => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  wasDeepLinkHandled(): boolean {
    return this.deepLinkHandled;
  }

  subscribeDeepLinkHandled(listener: () => void): () => void {
    this.deepLinkListeners.add(listener);
    return () => this.deepLinkListeners.delete(listener);
  }

  isAuthenticated(): boolean {
    return this.state.authResolution === 'authenticated' && this.state.user !== null;
  }

  private apply(change: Partial<SessionSnapshot>): void {
    const before = this.state;
    const next = { ...before, ...change };
    if (before.authResolution === 'authenticated' && next.authResolution !== 'authenticated') next.cliSignInCode = null;
    this.state = next;
    if (next.authResolution === 'authenticated' && next.user && (before.authResolution !== 'authenticated' || before.workspace !== next.workspace)) {
      this.log.info('[Auth] Signed in to workspace ' + (next.workspace ?? ''));
    }
    if (next.authResolution === 'unauthenticated' && before.authResolution !== 'unauthenticated') {
      this.log.info('[Auth] Not signed in');
    }
    for (const listener of [...this.listeners]) listener();
  }

  private becomeAuthenticated(user: MeUser): void {
    const workspace = user.account?.workspace ?? this.state.workspace;
    this.apply({ authResolution: 'authenticated', user, workspace, offlineAuth: null });
    this.deps.hooks.enableRecordCacheWriter();
    if (workspace && user.account) {
      const identity = { workspace, accountId: user.account.id, userId: user.id };
      this.deps.hooks.setRecordCacheIdentity(identity);
      for (const listener of this.deps.hooks.signedInListeners ?? []) {
        try {
          listener(identity);
        } catch (error) {
          this.log.warn('[Auth] A signed-in listener failed: ' + String(error));
        }
      }
    }
    try {
      this.deps.storage()?.setItem(SIGNED_IN_BEFORE_KEY, '1');
    } catch {
      // A full or unavailable storage only costs the sign-in screen its hint.
    }
  }

  private becomeSessionRestoreOffline(workspace: string | null): void {
    this.apply({
      authResolution: 'offline',
      offlineAuth: { mode: 'session-restore', workspace, redirectTo: restorePath(this.deps.currentPath()) },
    });
  }

  // An unchanged code keeps the snapshot, so that no subscriber renders again.
  setCliSignInCode = (code: string | null): void => {
    if (this.state.cliSignInCode === code) return;
    this.apply({ cliSignInCode: code });
  };

  // ---- start ------------------------------------------------------------------

  private started = false;

  // Subscribes to other windows' changes and forced sign-outs; resolves the
  // stored session once per page. Answers the function that unsubscribes.
  start(pageOrigin: string, platform: string, webOrigin: string): () => void {
    const offChanges = this.deps.subscribeCredentialChanges((kind, origin, revision, reason) => {
      if (origin !== 'remote') return;
      if (kind === 'cleared') void this.applyRemoteClear(revision);
      else if (reason === 'login' || reason === 'legacyMigration') void this.applyRemoteChange();
    });
    const offFailures = this.deps.manager.addAuthFailureListener((error) => this.forceSignOut(error));
    if (!this.started) {
      this.started = true;
      this.log.info('[Auth] Initializing. API: ' + webOrigin + ', origin: ' + pageOrigin + ', platform: ' + platform);
      void (async () => {
        const workspace = await this.deps.getStoredWorkspace().catch(() => null);
        if (this.state.authResolution === 'loading' && this.state.workspace === null) this.apply({ workspace });
        await this.resolveSession();
      })();
    }
    return () => {
      offChanges();
      offFailures();
    };
  }

  // ---- resolution -------------------------------------------------------------

  refetchUser = (): Promise<ResolveAnswer> => this.resolveSession();

  async resolveSession(workspaceOverride?: string): Promise<ResolveAnswer> {
    const epoch = this.epoch;
    const moved = () => this.epoch !== epoch;
    const superseded: ResolveAnswer = { status: 'unauthenticated' };
    const first = this.firstResolution;
    this.firstResolution = false;
    let storedWorkspace: string | null = this.state.workspace;
    try {
      const state = await this.deps.readAuthState();
      if (moved()) return superseded;
      if (state.status === 'unavailable') throw new Error('Credential vault unavailable (' + state.errorCode + ')');
      if (state.status === 'missing') {
        this.apply({ authResolution: 'unauthenticated', user: null });
        return { status: 'unauthenticated' };
      }
      const claims = this.deps.manager.decodeTokenClaims(state.accessToken);
      const expired = typeof claims?.exp === 'number' && claims.exp * 1000 <= this.deps.now();
      const session = expired
        ? await this.deps.manager.refreshDesktopSession({ force: true, ignoreBackoff: true, requiredRevision: state.revision })
        : await this.deps.manager.ensureDesktopSession(state.accessToken);
      if (moved()) return superseded;
      storedWorkspace = await this.deps.getStoredWorkspace().catch(() => null);
      if (moved()) return superseded;
      if (session.status === 'invalid') {
        await this.forceSignOut(authFailure(session.errorCode, session.credentialRevision));
        return this.invalidSession(epoch);
      }
      if (session.status === 'unavailable') {
        this.becomeSessionRestoreOffline(storedWorkspace);
        return { status: 'offline', error: session.error };
      }
      const workspace = workspaceOverride ?? storedWorkspace;
      this.apply({ workspace });

      const cached = first ? completeMe(this.deps.hooks.cachedMe()) : null;
      if (cached) {
        this.becomeAuthenticated(cached);
        void this.confirmCachedUser(epoch);
        return { status: 'authenticated' };
      }
      const me = fieldOf<MeUser>(await this.deps.request(AuthContextMeQuery), 'me');
      if (moved()) return superseded;
      if (me && typeof me.id === 'string') {
        this.becomeAuthenticated(me);
        return { status: 'authenticated' };
      }
      this.becomeSessionRestoreOffline(workspace);
      return { status: 'offline', error: 'The server could not confirm the stored session.' };
    } catch (error) {
      if (moved()) return superseded;
      if (isTrustedAuthRejection(error)) {
        await this.forceSignOut(error as AuthFailure);
        return this.invalidSession(epoch);
      }
      this.log.warn('[Auth] Session restore unavailable; preserving credentials: ' + String(error));
      this.becomeSessionRestoreOffline(storedWorkspace);
      return { status: 'offline', error: messageOf(error) };
    }
  }

  // A window never stays loading: when the forced sign-out could not end the
  // session, the user is still shown the sign-in screen.
  private invalidSession(epoch: number): ResolveAnswer {
    if (this.epoch === epoch && this.state.authResolution === 'loading') this.apply({ authResolution: 'unauthenticated', user: null });
    return { status: 'invalid', error: 'Stored session is no longer valid. Sign in again.' };
  }

  private async confirmCachedUser(epoch: number): Promise<void> {
    try {
      const me = fieldOf<MeUser>(await this.deps.request(AuthContextMeQuery), 'me');
      if (this.epoch !== epoch) return;
      if (me && typeof me.id === 'string') this.becomeAuthenticated(me);
      else this.log.warn('[Auth] The server did not confirm the cached session; keeping it');
    } catch (error) {
      if (this.epoch !== epoch) return;
      if (isTrustedAuthRejection(error)) await this.forceSignOut(error as AuthFailure);
      else this.log.warn('[Auth] Could not confirm the cached session: ' + String(error));
    }
  }

  // ---- endings ----------------------------------------------------------------

  private async stopLaneStores(): Promise<void> {
    for (const store of this.deps.hooks.laneStores) {
      try {
        await store.stop();
      } catch (error) {
        this.log.warn('[Auth] Failed to stop the ' + store.name + ' store: ' + String(error));
      }
    }
  }

  // The identity this window shows, noted before a sign-out forgets it.
  private signedInIdentity(): CachedIdentity | null {
    const user = this.state.user;
    const accountId = user?.account?.id;
    if (!user || typeof accountId !== 'string' || accountId === '') return null;
    return { workspace: user.account?.workspace ?? this.state.workspace ?? '', accountId, userId: user.id };
  }

  // What the lanes keep of the signed-out identity on disk goes (the sync
  // cache's rows through the sync host); each listener's failure only warns.
  private async forgetSignedOutData(identity: CachedIdentity | null): Promise<void> {
    await Promise.all(
      (this.deps.hooks.signedOutListeners ?? []).map((listener) =>
        Promise.resolve()
          .then(() => listener(identity))
          .catch((error) => this.log.warn('[Auth] A signed-out listener failed: ' + String(error))),
      ),
    );
  }

  private async releaseSignedInData(): Promise<void> {
    await this.stopLaneStores();
    try {
      await this.deps.hooks.disposeSubscriptionClient();
    } catch (error) {
      this.log.warn('[Auth] Failed to dispose the subscription client: ' + String(error));
    }
    try {
      await this.deps.hooks.purgeRecordCache();
    } catch (error) {
      this.log.warn('[Auth] Failed to purge the record cache: ' + String(error));
    }
  }

  forceSignOut = (error: AuthFailure): Promise<void> => {
    const code = error.authInvalidationCode;
    if (!this.deps.manager.isTerminalAuthCode(code)) {
      this.log.warn('[Auth] Ignoring auth failure without an allowlisted invalidation code (' + String(code) + ')');
      return Promise.resolve();
    }
    const revision = error.authCredentialRevision;
    if (typeof revision !== 'number') {
      this.log.warn('[Auth] Ignoring unbound auth failure without a credential revision');
      return Promise.resolve();
    }
    const run = this.forcedSignOut.then(async () => {
      const state = await this.deps.readAuthState({ fresh: true });
      if (state.status !== 'present' || state.revision !== revision) {
        this.log.warn('[Auth] Ignoring stale auth failure for revision ' + revision + '; current revision is ' + state.revision);
        return;
      }
      try {
        await this.deps.forgetCredentials({ expectedRevision: revision, reason: 'trustedInvalidation' });
      } catch (failure) {
        this.log.warn('[Auth] Preserving credentials after auth clear could not be confirmed: ' + String(failure));
        return;
      }
      const identity = this.signedInIdentity();
      this.epoch += 1;
      this.log.warn('[Auth] Forced sign-out after trusted auth failure at revision ' + revision);
      this.apply({ authResolution: 'unauthenticated', user: null, offlineAuth: null });
      await this.releaseSignedInData();
      await this.forgetSignedOutData(identity);
      this.deps.navigate(SESSION_ENDED_PATH, { replace: true });
    });
    this.forcedSignOut = run.catch(() => {});
    return run;
  };

  private lastRemoteClear: number | null = null;

  applyRemoteClear(revision: number): Promise<void> {
    const run = Promise.all([this.forcedSignOut, this.remoteClears]).then(async () => {
      if (this.lastRemoteClear === revision) return;
      this.lastRemoteClear = revision;
      this.epoch += 1;
      const epoch = this.epoch;
      this.log.warn('[Auth] Applying credential clear from another window');
      this.apply({ authResolution: 'loading' });
      await this.releaseSignedInData();
      const state = await this.deps.readAuthState({ fresh: true });
      if (state.status !== 'missing' || this.epoch !== epoch) {
        this.log.warn(
          '[Auth] Credential clear revision ' + revision + ' was superseded by ' + state.status + ' revision ' + state.revision + '; resolving latest auth state',
        );
        await this.resolveSession();
        return;
      }
      this.apply({ authResolution: 'unauthenticated', user: null, offlineAuth: null });
      this.deps.navigate(SESSION_ENDED_PATH, { replace: true });
    });
    this.remoteClears = run.catch(() => {});
    return run;
  }

  async applyRemoteChange(): Promise<void> {
    this.epoch += 1;
    this.log.warn('[Auth] Applying credential change from another window');
    this.apply({ authResolution: 'loading' });
    await this.releaseSignedInData();
    await this.resolveSession();
  }

  // ---- installing a sign-in -----------------------------------------------------

  installAuthentication = (token: string, workspace: string): Promise<AuthOperationResult> => this.install(token, workspace);

  private async install(token: string, workspace: string, keptRevision?: number): Promise<AuthOperationResult> {
    let revision = keptRevision;
    if (revision === undefined) {
      const state = await this.deps.readAuthState({ fresh: true });
      if (state.status === 'unavailable') return { status: 'offline', error: 'Credential vault unavailable (' + state.errorCode + ')' };
      revision = state.revision;
    }
    const session = await this.deps.manager.installLoginSession(token, revision);
    if (session.status === 'invalid') return { status: 'invalid', error: 'The server rejected the new desktop session.' };
    if (session.status === 'unavailable') return { status: 'offline', error: session.error || 'Could not persist the desktop session.' };

    this.epoch += 1;
    const epoch = this.epoch;
    this.apply({ authResolution: 'loading', workspace });
    await this.releaseSignedInData();
    await Promise.all([
      this.deps.setStoredWorkspace(workspace).catch((error) => this.log.warn('[Auth] Failed to store the workspace: ' + String(error))),
      Promise.resolve()
        .then(() => this.deps.hooks.purgeRecordCache())
        .catch((error) => this.log.warn('[Auth] Failed to purge the record cache: ' + String(error))),
    ]);
    if (this.epoch !== epoch) return { status: 'invalid', installed: true, error: 'Login failed' };
    const resolved = await this.resolveSession(workspace);
    if (resolved.status === 'authenticated') return { status: 'success', workspace };
    if (resolved.status === 'offline') return { status: 'offline', installed: true, error: resolved.error ?? 'Login failed' };
    return { status: 'invalid', installed: true, error: ('error' in resolved && resolved.error) || 'Login failed' };
  }

  // ---- sign-in operations -------------------------------------------------------

  private async handleOutcome(outcome: LoginOutcome | null): Promise<AuthOperationResult> {
    const status = outcome?.status;
    if (status === 'authenticated') {
      const workspace = outcome?.user?.account?.workspace;
      if (!outcome?.token || !workspace) return { status: 'invalid', error: 'Incomplete login response.' };
      const installed = await this.install(outcome.token, workspace);
      return installed.status === 'success' ? { status: 'success', workspace } : installed;
    }
    if (status === 'account_selection_required') {
      if (!outcome?.authenticationAttemptToken) return { status: 'invalid', error: 'Login attempt expired.' };
      return {
        status,
        authenticationAttemptToken: outcome.authenticationAttemptToken,
        accounts: (outcome.accounts ?? []).map((a) => ({
          id: a.id,
          kind: a.kind === 'personal' ? 'personal' : 'team',
          workspace: a.workspace ?? null,
          businessName: a.businessName ?? null,
          logoUrl: a.logoUrl ?? null,
        })),
      };
    }
    if (status === 'account_creation_required') {
      if (!outcome?.authenticationAttemptToken || !outcome.profile) return { status: 'invalid', error: 'Login attempt expired.' };
      return {
        status,
        authenticationAttemptToken: outcome.authenticationAttemptToken,
        profile: { email: outcome.profile.email ?? null, displayName: outcome.profile.displayName ?? null },
      };
    }
    return { status: 'invalid', error: outcome?.error || 'Login failed' };
  }

  login = (...args: [email: string, password: string] | [workspace: string, email: string, password: string]): Promise<AuthOperationResult> =>
    args.length === 2 ? this.beginPasswordLogin(args[0], args[1]) : this.workspaceLogin(args[0], args[1], args[2]);

  private async beginPasswordLogin(email: string, password: string): Promise<AuthOperationResult> {
    let answer: GraphQLAnswer;
    try {
      answer = await this.deps.request(AuthContextBeginPasswordLoginMutation, { input: { email: email.trim(), password, source: 'desktop' } });
    } catch (error) {
      return { status: isNetworkError(error) ? 'offline' : 'invalid', error: firstErrorMessage(error) };
    }
    return this.handleOutcome(fieldOf<LoginOutcome>(answer, 'beginPasswordLogin'));
  }

  private async workspaceLogin(workspace: string, email: string, password: string, keptRevision?: number): Promise<AuthOperationResult> {
    let expectedRevision = keptRevision;
    if (expectedRevision === undefined) {
      const state = await this.deps.readAuthState({ fresh: true });
      if (state.status === 'unavailable') return { status: 'offline', error: 'Credential vault unavailable (' + state.errorCode + ')' };
      expectedRevision = state.revision;
    }
    let answer: GraphQLAnswer;
    try {
      answer = await this.deps.request(AuthContextLoginMutation, {
        input: { workspace: workspace.trim(), email: email.trim(), password, authMethod: 'basic' },
      });
    } catch (error) {
      const network = isNetworkError(error);
      this.log.error('[Auth] Login mutation error: ' + String(error) + ' (isNetworkError: ' + network + ')');
      if (!network) return { status: 'invalid', error: firstErrorMessage(error) || 'Login failed' };
      this.keptAttempt = { workspace: workspace.trim(), email: email.trim(), password, expectedRevision };
      if (!this.isAuthenticated()) {
        this.apply({
          authResolution: 'offline',
          offlineAuth: { mode: 'login-attempt', workspace: workspace.trim(), email: email.trim(), redirectTo: null },
        });
      }
      return { status: 'offline', error: messageOf(error) || 'Failed to connect' };
    }
    const result = fieldOf<{ success?: boolean; token?: string | null; error?: string | null }>(answer, 'login');
    if (result?.success && result.token) return this.install(result.token, workspace.trim(), keptRevision);
    return { status: 'invalid', error: result?.error || 'Login failed' };
  }

  inspectAuthenticationAttempt = async (attemptToken: string): Promise<AuthOperationResult> => {
    const proof = this.deps.nativeSignIn.proofForAttempt(attemptToken);
    let answer: GraphQLAnswer;
    try {
      answer = await this.deps.request(AuthContextAuthenticationAttemptOutcomeQuery, {
        authenticationAttemptToken: attemptToken,
        nativeSignInProof: proof,
      });
    } catch (error) {
      return { status: isNetworkError(error) ? 'offline' : 'invalid', error: firstErrorMessage(error) || 'Login failed' };
    }
    const outcome = fieldOf<LoginOutcome>(answer, 'authenticationAttemptOutcome');
    if (!outcome || (proof && this.deps.nativeSignIn.isExpired(proof))) return { status: 'invalid', error: 'Login attempt expired.' };
    return this.handleOutcome(outcome);
  };

  private async withAttemptProof(
    attemptToken: string,
    send: (proof: unknown) => Promise<GraphQLAnswer>,
    field: string,
  ): Promise<AuthOperationResult> {
    if (this.deps.nativeSignIn.hasExpiredAttempt(attemptToken)) return { status: 'invalid', error: 'Login attempt expired.' };
    const proof = this.deps.nativeSignIn.proofForAttempt(attemptToken);
    let answer: GraphQLAnswer;
    try {
      answer = await send(proof);
    } catch (error) {
      return { status: 'invalid', error: firstErrorMessage(error) || 'Login failed' };
    }
    if (proof) this.deps.nativeSignIn.end();
    return this.handleOutcome(fieldOf<LoginOutcome>(answer, field));
  }

  completeAccountSelection = (attemptToken: string, accountId: string): Promise<AuthOperationResult> =>
    this.withAttemptProof(
      attemptToken,
      (proof) =>
        this.deps.request(AuthContextCompleteAccountSelectionMutation, {
          input: { authenticationAttemptToken: attemptToken, selectedAccountId: accountId, nativeSignInProof: proof },
        }),
      'completeAccountSelection',
    );

  createAccountFromAuthenticationAttempt = (input: CreateAccountInput): Promise<AuthOperationResult> =>
    this.withAttemptProof(
      input.authenticationAttemptToken,
      (proof) =>
        this.deps.request(AuthContextCreateAccountFromAuthenticationAttemptMutation, {
          input: { ...input, nativeSignInProof: proof },
        }),
      'createAccountFromAuthenticationAttempt',
    );

  private redeem(input: RedeemInput): Promise<RedeemAnswer | null> {
    return this.deps
      .request(AuthContextRedeemNativeAuthenticationCodeMutation, { input })
      .then((answer) => fieldOf<RedeemAnswer>(answer, 'redeemNativeAuthenticationCode'));
  }

  switchWorkspace = async (token: string, workspace: string, expectedSessionId: string | null): Promise<AuthOperationResult> => {
    const state = await this.deps.readAuthState({ fresh: true });
    if (state.status === 'unavailable') return { status: 'offline', error: 'Credential vault is unavailable' };
    const changed: AuthOperationResult = { status: 'invalid', error: 'Your session changed while switching workspaces.' };
    if (state.status !== 'present' || !expectedSessionId) return changed;
    if (this.deps.manager.decodeTokenClaims(state.accessToken)?.desktopSessionId !== expectedSessionId) return changed;
    const installed = await this.install(token, workspace, state.revision);
    if (installed.status !== 'success' && !('installed' in installed && installed.installed)) return installed;
    try {
      await this.deps.manager.revokeDesktopSession({ sessionId: expectedSessionId, accessToken: state.accessToken });
    } catch (error) {
      this.log.warn('[Auth] Could not revoke the previous desktop session: ' + String(error));
    }
    return { status: 'success', workspace };
  };

  retryOfflineAuth = async (): Promise<AuthOperationResult> => {
    const offline = this.state.offlineAuth;
    if (!offline) return { status: 'invalid', error: 'No offline auth attempt to retry.' };
    if (offline.mode === 'session-restore') {
      const resolved = await this.resolveSession();
      if (resolved.status === 'authenticated') return { status: 'success' };
      if (resolved.status === 'offline') return { status: 'offline', error: resolved.error ?? 'Failed to connect' };
      return { status: 'invalid', error: ('error' in resolved && resolved.error) || 'Stored session is no longer valid.' };
    }
    const kept = this.keptAttempt;
    if (!kept) {
      this.apply({ authResolution: 'unauthenticated', user: null, offlineAuth: null });
      return { status: 'invalid', error: 'Sign in again to continue.' };
    }
    const result = await this.workspaceLogin(kept.workspace, kept.email, kept.password, kept.expectedRevision);
    if (result.status === 'offline' && !result.installed) return result;
    if (result.status === 'invalid') {
      this.keptAttempt = null;
      if (!result.installed) this.apply({ authResolution: 'unauthenticated', user: null, offlineAuth: null });
      return result;
    }
    this.keptAttempt = null;
    return result;
  };

  cancelOfflineAuth = async (): Promise<void> => {
    if (this.state.offlineAuth?.mode === 'session-restore') {
      const state = await this.deps.readAuthState({ fresh: true });
      if (state.status === 'unavailable') {
        this.log.warn('[Auth] Cannot cancel session restore while the vault is unavailable (' + state.errorCode + ')');
        return;
      }
      this.epoch += 1;
      try {
        await this.signOutLocally({ expectedRevision: state.revision, reason: 'userReset' }, () => {}, { identity: this.signedInIdentity() });
      } catch (error) {
        this.log.warn('[Auth] Cancel session restore lost a credential race; preserving the newer session: ' + String(error));
        await this.resolveSession();
        return;
      }
    }
    this.keptAttempt = null;
    this.apply({ authResolution: 'unauthenticated', user: null, offlineAuth: null });
  };

  // Clears this computer's credentials first; the person sees the sign-in
  // screen as soon as the clear is done. The service's revoke follows in the
  // background with the cleared token: one that never answers keeps nobody
  // signed in. A clear that loses to a refresh of the same sign-in (here or
  // in another window) is made again at the refreshed revision; one that
  // loses to a new sign-in keeps it.
  logout = async (): Promise<void> => {
    this.deps.nativeSignIn.end();
    let state = await this.deps.readAuthState({ fresh: true });
    if (state.status === 'unavailable') {
      this.log.warn('[Auth] Cannot confirm logout while the vault is unavailable (' + state.errorCode + ')');
      return;
    }
    const identity = this.signedInIdentity();
    this.epoch += 1;
    for (let attempt = 1; ; attempt += 1) {
      const cleared = state;
      try {
        await this.signOutLocally(
          { expectedRevision: cleared.revision, reason: 'explicitLogout' },
          () => this.apply({ authResolution: 'unauthenticated', user: null, offlineAuth: null }),
          { identity, credentials: cleared.status === 'present' ? { accessToken: cleared.accessToken, refreshToken: cleared.refreshToken } : null },
        );
        return;
      } catch (error) {
        const now = await this.deps.readAuthState({ fresh: true }).catch(() => null);
        if (now && attempt < CLEAR_ATTEMPTS && clearMayRetry(cleared, now, (token) => this.sessionIdOf(token))) {
          state = now;
          continue;
        }
        if (now?.status === 'present' && cleared.status === 'present') this.log.warn('[Auth] Logout was superseded by a newer credential revision');
        else this.log.warn('[Auth] Logout lost a credential race; preserving the newer session: ' + String(error));
        await this.resolveSession();
        return;
      }
    }
  };

  private sessionIdOf(token: string): string | undefined {
    const id = this.deps.manager.decodeTokenClaims(token)?.desktopSessionId;
    return typeof id === 'string' && id !== '' ? id : undefined;
  }

  // The revoke of a signed-out session, never awaited by the sign-out.
  private revokeInBackground(credentials: SignedOutCredentials): void {
    void Promise.resolve()
      .then(() => this.deps.manager.revokeSignedOutSession(credentials))
      .catch((error) => this.log.warn('[Auth] Server logout unavailable: ' + String(error)));
  }

  private async signOutLocally(
    input: { expectedRevision: number; reason: ClearReason },
    onCleared: () => void,
    ending: { identity: CachedIdentity | null; credentials?: SignedOutCredentials | null },
  ): Promise<void> {
    try {
      await this.deps.forgetCredentials(input);
    } catch (error) {
      this.deps.dropCachedAuthState();
      this.log.error('[auth] Failed to clear auth credentials: ' + String(error));
      throw error;
    }
    if (ending.credentials) this.revokeInBackground(ending.credentials);
    onCleared();
    try {
      await this.deps.hooks.disposeSubscriptionClient();
    } catch {
      // A client that fails to close holds no credentials any more.
    }
    const storage = this.deps.storage();
    removeSignedInData(storage);
    await this.stopLaneStores();
    await Promise.allSettled([
      Promise.resolve().then(() => this.deps.hooks.disposeWorkspaceSyncStores()),
      Promise.resolve().then(() => this.deps.hooks.purgeRecordCache()),
      this.deps.invoke('desktop_window_session_clear'),
    ]);
    await this.forgetSignedOutData(ending.identity);
    removeSignedInData(storage);
  }
}
