// The stand-in's sign-in mode: seeded accounts sign in with their password,
// sign-in tokens become desktop sessions, sessions refresh and are revoked.
// Tokens are shaped like JWTs (the interface reads their payload) but signed
// with nothing: they are only ever checked against the tables here.
import { randomBytes } from 'node:crypto';
import { GraphQLError } from 'graphql';

export interface SeededAccount {
  email: string;
  password: string;
  workspace: string;
  user: { id: string; displayName?: string | null; [field: string]: unknown };
  account: { id: string; kind?: string | null; [field: string]: unknown };
}

export interface DesktopSession {
  id: string;
  userId: string;
  email: string;
  workspace: string;
  deviceInstanceId: string;
  refreshToken: string;
  revoked: boolean;
  refreshCount: number;
  createdAt: number;
  deviceName?: string;
  platform?: string;
  appVersion?: string;
}

interface IssuedToken {
  kind: 'signin' | 'access';
  account: SeededAccount;
  sessionId?: string;
  exp: number;
}

export const SIGN_IN_FIELDS = new Set([
  'beginPasswordLogin',
  'login',
  'completeAccountSelection',
  'authenticationAttemptOutcome',
  'createDesktopAuthSession',
  'refreshDesktopAuthSession',
  'revokeDesktopAuthSession',
  'me',
]);

const INVALID_CREDENTIALS = 'Invalid email or password';
const SIGN_IN_TOKEN_SECONDS = 600;

const base64url = (value: unknown) => Buffer.from(JSON.stringify(value)).toString('base64url');
const random = (bytes = 12) => randomBytes(bytes).toString('hex');

function unauthenticated(message = 'Not authenticated'): GraphQLError {
  return new GraphQLError(message, { extensions: { code: 'UNAUTHENTICATED' } });
}

export class SignInMode {
  private accounts: SeededAccount[] = [];
  private tokens = new Map<string, IssuedToken>();
  private attempts = new Map<string, SeededAccount[]>();
  private sessions = new Map<string, DesktopSession>();
  private refreshFailures: { errorCode: string; times: number }[] = [];
  private discovery = new Map<string, unknown>();
  private nextSession = 1;
  accessTokenSeconds = 3600;

  constructor(private readonly now: () => number = () => Date.now()) {}

  reset(): void {
    this.accounts = [];
    this.tokens.clear();
    this.attempts.clear();
    this.sessions.clear();
    this.refreshFailures = [];
    this.discovery.clear();
    this.nextSession = 1;
    this.accessTokenSeconds = 3600;
  }

  // What a test scripts about sign-in (failures, discovery, token lifetime),
  // without the accounts and the sessions they hold: a page that stays
  // signed in across a data reset keeps its tokens.
  resetScripts(): void {
    this.attempts.clear();
    this.refreshFailures = [];
    this.discovery.clear();
    this.accessTokenSeconds = 3600;
  }

  // Without a seeded account the stand-in answers only what was seeded, as
  // it always did.
  active(): boolean {
    return this.accounts.length > 0;
  }

  // ---- control

  seedAccount(body: Record<string, unknown>): string | undefined {
    const { email, password, workspace, user, account } = body as Partial<SeededAccount>;
    if (typeof email !== 'string' || typeof password !== 'string' || typeof workspace !== 'string') {
      return 'email, password and workspace must be texts';
    }
    if (typeof user?.id !== 'string' || typeof account?.id !== 'string') return 'user.id and account.id must be texts';
    this.accounts.push({ email: email.trim().toLowerCase(), password, workspace, user, account: { kind: 'team', ...account, workspace } });
    return undefined;
  }

  setTokenTtl(seconds: unknown): string | undefined {
    if (typeof seconds !== 'number' || !Number.isFinite(seconds)) return 'seconds must be a number';
    this.accessTokenSeconds = seconds;
    return undefined;
  }

  scriptRefreshFailure(body: Record<string, unknown>): string | undefined {
    if (typeof body.errorCode !== 'string' || body.errorCode === '') return 'errorCode must be a text';
    const times = typeof body.times === 'number' && body.times > 0 ? body.times : 1;
    this.refreshFailures.push({ errorCode: body.errorCode, times });
    return undefined;
  }

  seedDiscovery(body: Record<string, unknown>): string | undefined {
    if (typeof body.answer !== 'object' || body.answer === null) return 'answer must be an object';
    this.discovery.set(typeof body.email === 'string' ? body.email.trim().toLowerCase() : '*', body.answer);
    return undefined;
  }

  discover(email: string | null): unknown {
    const key = (email ?? '').trim().toLowerCase();
    return this.discovery.get(key) ?? this.discovery.get('*') ?? { method: 'password' };
  }

  listSessions(): DesktopSession[] {
    return [...this.sessions.values()].map((s) => ({ ...s }));
  }

  // The member's own settings end any of their sessions, not only the caller's.
  revokeSession(id: string): boolean {
    const session = this.sessions.get(id);
    if (!session || session.revoked) return false;
    session.revoked = true;
    return true;
  }

  // Whether the member signs in with a password here, and whether it is this one.
  passwordOf(userId: string): string | undefined {
    return this.accounts.find((a) => a.user.id === userId)?.password;
  }

  accountOfUser(userId: string): SeededAccount['account'] | undefined {
    return this.accounts.find((a) => a.user.id === userId)?.account;
  }

  setPassword(userId: string, password: string): void {
    for (const account of this.accounts) if (account.user.id === userId) account.password = password;
  }

  // ---- tokens

  private issue(kind: IssuedToken['kind'], account: SeededAccount, seconds: number, sessionId?: string): { token: string; exp: number } {
    const iat = Math.floor(this.now() / 1000);
    const exp = iat + seconds;
    const claims: Record<string, unknown> = { sub: account.user.id, iat, exp, jti: random(8) };
    if (sessionId) claims.desktopSessionId = sessionId;
    const token = base64url({ alg: 'HS256', typ: 'JWT' }) + '.' + base64url(claims) + '.' + randomBytes(16).toString('base64url');
    this.tokens.set(token, { kind, account, sessionId, exp });
    return { token, exp };
  }

  // The account a live bearer token speaks for.
  accountOf(bearer: string | undefined): SeededAccount | undefined {
    return this.live(bearer)?.account;
  }

  // A sign-in token for an account made while the stand-in runs (a team
  // made from a personal space, one joined by invitation); the account then
  // signs in and refreshes like a seeded one.
  signInTokenFor(account: SeededAccount): string {
    const known = this.accounts.find((a) => a.email === account.email && a.workspace === account.workspace);
    if (!known) this.accounts.push(account);
    return this.issue('signin', known ?? account, SIGN_IN_TOKEN_SECONDS).token;
  }

  // The token of a request, when it is one the stand-in issued and it still holds.
  // Whether a bearer token of this mode still holds (for the socket's connection_init).
  isLiveBearer(bearer: string | undefined): boolean {
    return this.live(bearer) !== undefined;
  }

  private live(bearer: string | undefined): IssuedToken | undefined {
    const issued = bearer ? this.tokens.get(bearer) : undefined;
    if (!issued || issued.exp * 1000 <= this.now()) return undefined;
    if (issued.sessionId && this.sessions.get(issued.sessionId)?.revoked !== false) return undefined;
    return issued;
  }

  private outcome(account: SeededAccount) {
    return {
      status: 'authenticated',
      success: true,
      token: this.issue('signin', account, SIGN_IN_TOKEN_SECONDS).token,
      error: null,
      authenticationAttemptToken: null,
      accounts: null,
      profile: null,
      user: { ...account.user, account: account.account },
    };
  }

  private failed(error: string) {
    return { status: 'failed', success: false, token: null, error, authenticationAttemptToken: null, accounts: null, profile: null, user: null };
  }

  private passwordSignIn(input: { email?: unknown; password?: unknown; workspace?: unknown }) {
    const email = typeof input.email === 'string' ? input.email.trim().toLowerCase() : '';
    let matching = this.accounts.filter((a) => a.email === email && a.password === input.password);
    if (typeof input.workspace === 'string' && input.workspace !== '') matching = matching.filter((a) => a.workspace === input.workspace);
    if (matching.length === 0) return this.failed(INVALID_CREDENTIALS);
    if (matching.length === 1) return this.outcome(matching[0]);
    const attempt = 'attempt_' + random();
    this.attempts.set(attempt, matching);
    return {
      ...this.failed(''),
      status: 'account_selection_required',
      error: null,
      authenticationAttemptToken: attempt,
      accounts: matching.map((a) => ({ id: a.account.id, kind: a.account.kind ?? 'team', workspace: a.workspace, businessName: a.account.businessName ?? null, logoUrl: null })),
    };
  }

  // Root values for graphql-js: each sign-in field as a resolver.
  resolvers(bearer: string | undefined): Record<string, unknown> {
    return {
      beginPasswordLogin: ({ input }: { input: Record<string, unknown> }) => this.passwordSignIn(input),
      login: ({ input }: { input: Record<string, unknown> }) => {
        const o = this.passwordSignIn(input);
        return o.status === 'authenticated' ? { success: true, token: o.token, error: null } : { success: false, token: null, error: o.error ?? INVALID_CREDENTIALS };
      },
      authenticationAttemptOutcome: ({ authenticationAttemptToken }: { authenticationAttemptToken: string }) => {
        const accounts = this.attempts.get(authenticationAttemptToken);
        if (!accounts) return this.failed('Login attempt expired');
        return this.passwordSignIn({ email: accounts[0].email, password: accounts[0].password });
      },
      completeAccountSelection: ({ input }: { input: { authenticationAttemptToken: string; selectedAccountId: string } }) => {
        const account = this.attempts.get(input.authenticationAttemptToken)?.find((a) => a.account.id === input.selectedAccountId);
        if (!account) return this.failed('Login attempt expired');
        this.attempts.delete(input.authenticationAttemptToken);
        return this.outcome(account);
      },
      createDesktopAuthSession: ({ input }: { input: { deviceInstanceId: string; deviceName?: string; platform?: string; appVersion?: string } }) => {
        const issued = this.live(bearer);
        if (!issued) throw unauthenticated();
        const id = 'dsess_' + this.nextSession++;
        const refreshToken = 'drt_' + random(24);
        const { account } = issued;
        this.sessions.set(id, {
          id,
          userId: account.user.id,
          email: account.email,
          workspace: account.workspace,
          deviceInstanceId: input.deviceInstanceId,
          refreshToken,
          revoked: false,
          refreshCount: 0,
          createdAt: this.now(),
          deviceName: input.deviceName,
          platform: input.platform,
          appVersion: input.appVersion,
        });
        const access = this.issue('access', account, this.accessTokenSeconds, id);
        return { accessToken: access.token, accessTokenExpiresAt: new Date(access.exp * 1000).toISOString(), refreshToken, session: { id } };
      },
      refreshDesktopAuthSession: ({ refreshToken }: { refreshToken: string }) => {
        const session = [...this.sessions.values()].find((s) => s.refreshToken === refreshToken);
        const refused = (errorCode: string) => ({ success: false, accessToken: null, accessTokenExpiresAt: null, errorCode });
        if (!session) return refused('INVALID_SESSION');
        if (session.revoked) return refused('REVOKED');
        const scripted = this.refreshFailures[0];
        if (scripted) {
          scripted.times -= 1;
          if (scripted.times <= 0) this.refreshFailures.shift();
          return refused(scripted.errorCode);
        }
        const account = this.accounts.find((a) => a.user.id === session.userId && a.workspace === session.workspace);
        if (!account) return refused('USER_DISABLED');
        session.refreshCount += 1;
        const access = this.issue('access', account, this.accessTokenSeconds, session.id);
        return { success: true, accessToken: access.token, accessTokenExpiresAt: new Date(access.exp * 1000).toISOString(), errorCode: null };
      },
      revokeDesktopAuthSession: ({ id }: { id: string }) => {
        const session = this.sessions.get(id);
        const caller = bearer ? this.tokens.get(bearer) : undefined;
        if (!session || caller?.sessionId !== id) return false;
        session.revoked = true;
        return true;
      },
      me: () => {
        const issued = this.live(bearer);
        if (!issued) throw unauthenticated();
        return { ...issued.account.user, account: issued.account.account };
      },
    };
  }
}
