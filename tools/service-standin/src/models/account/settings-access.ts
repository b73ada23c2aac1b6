// The member's own access as the service keeps it: their password and the
// sign-in methods they linked, the workspace's password policy, their MCP
// sessions (AI connections and CLI logins), desktop devices, Slack token with
// the Slack workspaces it reaches, and their Google product grants.
//
// Desktop devices are the seeded ones plus the desktop sessions the sign-in
// mode made for the member; revoking one of those ends it there too, so the
// window holding it is signed out. A password change is checked against the
// signed-in account's password and becomes that account's password.
//
// Times in the seed may be written relative to when it is seeded: "now",
// "now-90m", "now-3h", "now-2d".
//
// Control routes: `POST settings-access/seed` ({password: {email,
// emailVerified, linkedAt, lastUsedAt} or null, currentPassword,
// signInMethods, basicAllowed, aiToolConnectionsEnabled, mcpSessions,
// desktopSessions, slackToken, googleGrants, account: {id, workspace,
// slackConnections}}), `POST settings-access/fail` ({operationName, times,
// message}) and `GET settings-access/state` ({calls, password}).
//
// REST: POST `/api/google-productivity/{product}/oauth/initiate` without a
// `tarvelId` and with a `returnPath` reconnects one of the member's grants
// by its `reconnectConnectionId` (a Google address; 404 for no such grant).
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord, withRelativeTimes } from '../../records.ts';
import type { DesktopSession, SeededAccount } from './signin.ts';

type Json = Record<string, unknown>;

export interface SettingsAccessSeed {
  password?: Json | null;
  currentPassword?: string;
  signInMethods?: Json[];
  basicAllowed?: boolean;
  aiToolConnectionsEnabled?: boolean;
  mcpSessions?: Json[];
  desktopSessions?: Json[];
  slackToken?: Json | null;
  googleGrants?: Json[];
  account?: Json;
}

// What the model needs of the sign-in mode.
export interface SignInAccess {
  listSessions(): DesktopSession[];
  revokeSession(id: string): boolean;
  passwordOf(userId: string): string | undefined;
  setPassword(userId: string, password: string): void;
  accountOfUser(userId: string): SeededAccount['account'] | undefined;
}

const OPERATIONS = new Set([
  'settingsGoogleProductGrantsQuery',
  'settingsAddPasswordMutation',
  'settingsChangePasswordMutation',
  'settingsRevokeDesktopAuthSessionMutation',
  'settingsRevokeOtherDesktopAuthSessionsMutation',
  'settingsRevokeMCPSessionMutation',
  'settingsRevokeAllMCPSessionsMutation',
  'settingsDisconnectSlackTokenMutation',
  'settingsDisconnectGoogleProductMutation',
]);

const MIN_PASSWORD = 8;
const TIME_FIELDS = new Set(['linkedAt', 'lastUsedAt', 'lastActiveAt', 'createdAt']);

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? (value.filter(isRecord) as Json[]) : []);
const refuse = (message: string, code = 'BAD_USER_INPUT') => new GraphQLError(message, { extensions: { code } });

const withTimes = (value: unknown, now: number): unknown => withRelativeTimes(value, now, TIME_FIELDS);

const method = (m: Json): Json => ({ provider: 'basic', email: null, emailVerified: false, linkedAt: null, lastUsedAt: null, ...m });
const mcpSession = (s: Json): Json => ({
  clientName: null,
  clientSurface: null,
  clientToolKey: null,
  hostName: null,
  hostVersion: null,
  origin: 'oauth',
  transport: 'streamable_http',
  inactive: false,
  usable: true,
  accessUpgradeAvailable: false,
  activeNow: false,
  lastUsedAt: null,
  createdAt: null,
  ...s,
});
const desktopSession = (s: Json): Json => ({ deviceName: null, platform: null, appVersion: null, inactive: false, lastActiveAt: null, createdAt: null, ...s });
const slackWorkspace = (w: Json): Json => ({ name: null, slackName: null, email: null, needsReauth: false, connectedToTarvels: true, ...w });
const slackToken = (t: Json): Json => ({ isConnected: false, needsReauth: false, slackUserId: null, slackName: null, email: null, ...t, workspaces: list(t.workspaces).map(slackWorkspace) });
const googleGrant = (g: Json): Json => ({ connectionId: null, email: null, state: 'active', authHealthy: true, health: null, tarvelCount: 0, isOwn: true, ...g });

function problemsOf(seed: SettingsAccessSeed): string[] {
  const problems: string[] = [];
  for (const key of ['signInMethods', 'mcpSessions', 'desktopSessions', 'googleGrants'] as const) {
    if (seed[key] !== undefined && !Array.isArray(seed[key])) problems.push(`${key}: expected a list`);
  }
  for (const [i, s] of list(seed.mcpSessions).entries()) if (!text(s.id)) problems.push(`mcpSessions[${i}] needs an id`);
  for (const [i, s] of list(seed.desktopSessions).entries()) if (!text(s.id)) problems.push(`desktopSessions[${i}] needs an id`);
  for (const [i, g] of list(seed.googleGrants).entries()) if (!text(g.id) || !text(g.product)) problems.push(`googleGrants[${i}] needs an id and a product`);
  if (seed.currentPassword !== undefined && typeof seed.currentPassword !== 'string') problems.push('currentPassword: expected a text');
  return problems;
}

export function settingsAccessSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'settingsAccess', expected: 'an object', message: 'settingsAccess: expected {mcpSessions, desktopSessions, googleGrants, …}' }];
  const seed = section as SettingsAccessSeed;
  const problems: FixtureProblem[] = problemsOf(seed).map((message) => ({ path: 'settingsAccess', expected: 'a settings access seed', message: 'settingsAccess: ' + message }));
  const now = Date.now();
  const check = (type: string, values: unknown, shape: (v: Json) => Json, path: string) => {
    for (const [i, v] of list(values).entries()) problems.push(...checker.checkRecord(type, withTimes(shape(v), now), `settingsAccess.${path}[${i}]`));
  };
  check('UserSignInMethod', seed.signInMethods, method, 'signInMethods');
  check('UserMcpSession', seed.mcpSessions, mcpSession, 'mcpSessions');
  check('DesktopAuthSession', seed.desktopSessions, desktopSession, 'desktopSessions');
  check('ViewerGoogleProductGrant', seed.googleGrants, googleGrant, 'googleGrants');
  if (isRecord(seed.password)) check('UserSignInMethod', [seed.password], method, 'password');
  if (isRecord(seed.slackToken)) check('SlackTokenConnection', [seed.slackToken], slackToken, 'slackToken');
  return problems;
}

export class SettingsAccessModel implements StandinModel {
  private password: Json | null = null;
  private ownPassword: string | undefined;
  private methods: Json[] = [];
  private basicAllowed = true;
  private aiEnabled = true;
  private mcp: Json[] = [];
  private devices: Json[] = [];
  private revokedDevices = new Set<string>();
  private slack: Json | null = null;
  private grants: Json[] = [];
  private account: Json | null = null;
  private member: string | undefined;
  private failures = new Map<string, { times: number; message: string }>();
  private calls: Json[] = [];
  private seeded = false;

  constructor(
    private readonly signIn: SignInAccess,
    private readonly clock: () => number = Date.now,
  ) {}

  reset(): void {
    this.seeded = false;
    this.password = null;
    this.ownPassword = undefined;
    this.methods = [];
    this.basicAllowed = true;
    this.aiEnabled = true;
    this.mcp = [];
    this.devices = [];
    this.revokedDevices.clear();
    this.slack = null;
    this.grants = [];
    this.account = null;
    this.member = undefined;
    this.failures.clear();
    this.calls = [];
  }

  seed(seed: SettingsAccessSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems = problemsOf(seed);
    if (problems.length > 0) return problems;
    this.seeded = true;
    const now = this.clock();
    const timed = <T>(value: T) => withTimes(value, now) as T;
    if (seed.password !== undefined) this.password = isRecord(seed.password) ? timed(method({ ...seed.password, provider: 'basic' })) : null;
    if (seed.currentPassword !== undefined) this.ownPassword = seed.currentPassword;
    if (seed.signInMethods) this.methods = timed(seed.signInMethods.map(method));
    if (seed.basicAllowed !== undefined) this.basicAllowed = seed.basicAllowed !== false;
    if (seed.aiToolConnectionsEnabled !== undefined) this.aiEnabled = seed.aiToolConnectionsEnabled === true;
    if (seed.mcpSessions) this.mcp = timed(seed.mcpSessions.map(mcpSession));
    if (seed.desktopSessions) this.devices = timed(seed.desktopSessions.map(desktopSession));
    if (seed.slackToken !== undefined) this.slack = isRecord(seed.slackToken) ? slackToken(seed.slackToken) : null;
    if (seed.googleGrants) this.grants = seed.googleGrants.map(googleGrant);
    if (seed.account !== undefined) this.account = isRecord(seed.account) ? copy(seed.account) : null;
    return [];
  }

  // The member's record as the settings page query reads it; the profile's
  // model answers that query and asks here for these fields.
  pageUser(userId: string): Json | null {
    // Someone neither seeded here nor able to sign in has no record.
    if (!this.seeded && !this.signIn.accountOfUser(userId)) return null;
    this.failing('settingsPageQuery');
    this.member = userId;
    return this.settingsUser(userId);
  }

  // The fields of the member's record that the access pages read.
  settingsUser(userId: string): Json {
    const signedIn = this.signIn.accountOfUser(userId);
    const account = this.account ?? (signedIn ? { id: signedIn.id, workspace: signedIn.workspace ?? null } : null);
    return {
      id: userId,
      passwordSignInMethod: copy(this.password),
      signInMethods: copy(this.methods),
      signInPolicy: { basicAllowed: this.basicAllowed },
      mcpSessions: copy(this.mcp),
      desktopAuthSessions: this.desktopSessions(userId),
      slackTokenConnection: this.slack ? copy(this.slack) : { isConnected: false, needsReauth: false, slackUserId: null, slackName: null, email: null, workspaces: [] },
      aiToolConnections: { enabled: this.aiEnabled },
      account: account ? { slackConnections: [], ...copy(account) } : null,
    };
  }

  private desktopSessions(userId: string): Json[] {
    const live = this.signIn
      .listSessions()
      .filter((s) => s.userId === userId && !s.revoked)
      .map((s) =>
        desktopSession({
          id: s.id,
          deviceName: s.deviceName ?? null,
          platform: s.platform ?? null,
          appVersion: s.appVersion ?? null,
          lastActiveAt: new Date(this.clock()).toISOString(),
          createdAt: new Date(s.createdAt).toISOString(),
        }),
      );
    return [...live, ...copy(this.devices).filter((d) => !this.revokedDevices.has(text(d.id)))];
  }

  private failing(operationName: string): void {
    const failure = this.failures.get(operationName);
    if (!failure) return;
    failure.times -= 1;
    if (failure.times <= 0) this.failures.delete(operationName);
    throw refuse(failure.message, 'INTERNAL');
  }

  private record(operationName: string, args: Json): void {
    this.calls.push({ operationName, ...copy(args) });
    this.failing(operationName);
  }

  private currentPassword(userId: string): string | undefined {
    return this.signIn.passwordOf(userId) ?? this.ownPassword;
  }

  private setPassword(userId: string, password: string): void {
    this.ownPassword = password;
    this.signIn.setPassword(userId, password);
  }

  // The member a change is for: the one whose record was read last, as
  // every page reads it before it changes anything.
  private viewer(): string {
    return this.member ?? this.signIn.listSessions().at(-1)?.userId ?? 'user_me';
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const op = operationName;
    return {
      viewerGoogleProductGrants: ({ accountId }: { accountId: string }) => {
        this.record(op, { accountId });
        return copy(this.grants);
      },
      addPassword: ({ input }: { input: { newPassword: string } }) => {
        this.record(op, {});
        if (this.password) throw refuse('A password is already set.');
        if ([...input.newPassword].length < MIN_PASSWORD) throw refuse('Use at least 8 characters.');
        const userId = this.viewer();
        this.setPassword(userId, input.newPassword);
        this.password = method({ provider: 'basic', email: this.methods[0]?.email ?? null, linkedAt: new Date(this.clock()).toISOString() });
        return true;
      },
      changePassword: ({ input }: { input: { currentPassword: string; newPassword: string } }) => {
        this.record(op, {});
        if (!this.password) throw refuse('No password is set.');
        const userId = this.viewer();
        const current = this.currentPassword(userId);
        if (current !== undefined && current !== input.currentPassword) throw refuse('Current password is incorrect.');
        if ([...input.newPassword].length < MIN_PASSWORD) throw refuse('Use at least 8 characters.');
        this.setPassword(userId, input.newPassword);
        return true;
      },
      revokeDesktopAuthSession: ({ id }: { id: string }) => {
        this.record(op, { id });
        if (this.signIn.revokeSession(id)) return true;
        if (this.devices.some((d) => d.id === id) && !this.revokedDevices.has(id)) {
          this.revokedDevices.add(id);
          return true;
        }
        throw refuse('This desktop device is no longer signed in.', 'NOT_FOUND');
      },
      revokeOtherDesktopAuthSessions: ({ currentSessionId }: { currentSessionId: string }) => {
        this.record(op, { currentSessionId });
        let count = 0;
        for (const s of this.signIn.listSessions()) if (s.id !== currentSessionId && !s.revoked && this.signIn.revokeSession(s.id)) count += 1;
        for (const d of this.devices) {
          const id = text(d.id);
          if (id !== currentSessionId && !this.revokedDevices.has(id)) {
            this.revokedDevices.add(id);
            count += 1;
          }
        }
        return count;
      },
      revokeMcpSession: ({ id }: { id: string }) => {
        this.record(op, { id });
        const session = this.mcp.find((s) => s.id === id && s.inactive !== true);
        if (!session) throw refuse('This connection is already revoked.', 'NOT_FOUND');
        session.inactive = true;
        return true;
      },
      revokeAllMcpSessions: () => {
        this.record(op, {});
        const live = this.mcp.filter((s) => s.inactive !== true);
        for (const s of live) s.inactive = true;
        return live.length;
      },
      disconnectSlackToken: () => {
        this.record(op, {});
        this.slack = slackToken({ isConnected: false });
        return true;
      },
      disconnectViewerGoogleProductGrant: ({ grantId }: { grantId: string }) => {
        this.record(op, { grantId });
        const grant = this.grants.find((g) => g.id === grantId);
        if (!grant || grant.state === 'disconnected') throw refuse('This Google grant is no longer available.', 'NOT_FOUND');
        grant.state = 'disconnected';
        return true;
      },
    };
  }

  // A member's own grant signed in again from the settings window names no
  // tarvel, only where Google comes back to; tarvels' sign-ins pass by.
  rest(method: string, path: string, body: unknown): { status: number; body?: unknown } | undefined {
    const match = /^\/api\/google-productivity\/([a-z]+)\/oauth\/initiate$/.exec(path);
    if (method !== 'POST' || !match || !isRecord(body) || body.tarvelId !== undefined || typeof body.returnPath !== 'string') return undefined;
    this.calls.push({ operationName: 'googleReconnect', product: match[1], ...copy(body) });
    const target = text(body.reconnectConnectionId);
    if (body.action !== 'reconnect' || !this.grants.some((g) => g.connectionId === target && g.state !== 'disconnected')) return { status: 404, body: { error: 'connection_not_found' } };
    return { status: 200, body: { authorizationUrl: 'https://accounts.google.com/o/oauth2/v2/auth?client_id=standin&scope=' + encodeURIComponent(text(body.capabilities)) } };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST settings-access/seed': {
        const problems = this.seed(body as SettingsAccessSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST settings-access/fail': {
        const operationName = text(body.operationName);
        if (!OPERATIONS.has(operationName)) return { ok: false, error: 'no such operation here: ' + JSON.stringify(body.operationName) };
        const times = typeof body.times === 'number' && body.times > 0 ? body.times : 1;
        this.failures.set(operationName, { times, message: text(body.message) || 'The service could not do that.' });
        return { ok: true, value: null };
      }
      case 'GET settings-access/state':
        return { ok: true, value: { calls: copy(this.calls), password: this.password !== null } };
      default:
        return undefined;
    }
  }
}
