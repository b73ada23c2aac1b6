// The words and choices of the member's sign-in, connected accounts and
// agents pages, apart from the screens that show them.
import { aiToolKey } from '@features/ai/agent-guidance/index.ts';
import { relativeTime } from '@ground/kit/index.ts';

// ---- password ---------------------------------------------------------------

export const MIN_PASSWORD_LENGTH = 8;
export const PASSWORDS_DIFFER = 'New passwords do not match.';
export const PASSWORD_TOO_SHORT = 'Use at least 8 characters.';

// A mismatch is told first: a short pair that also differs would otherwise
// be shortened, only to be refused again for the mismatch.
export function passwordProblem(newPassword: string, confirmation: string): string | null {
  if (newPassword !== confirmation) return PASSWORDS_DIFFER;
  if ([...newPassword].length < MIN_PASSWORD_LENGTH) return PASSWORD_TOO_SHORT;
  return null;
}

// ---- linked sign-in methods ---------------------------------------------------

export interface SignInMethod {
  readonly provider: string;
  readonly email?: string | null;
  readonly linkedAt?: string | null;
  readonly lastUsedAt?: string | null;
}

const METHOD_LABELS: Readonly<Record<string, string>> = { basic: 'Email and password', google: 'Google', slack: 'Slack' };

export interface MethodRow {
  key: string;
  label: string;
  email: string | null;
  linked: string | null;
  used: string;
}

export function signInMethodRows(methods: readonly SignInMethod[] | null | undefined, now: number): MethodRow[] {
  return (methods ?? [])
    .filter((m) => Object.hasOwn(METHOD_LABELS, m.provider))
    .map((m, i) => {
      const linked = relativeTime(m.linkedAt, now);
      const used = relativeTime(m.lastUsedAt, now);
      return {
        key: m.provider + ':' + i,
        label: METHOD_LABELS[m.provider],
        email: m.email ?? null,
        linked: linked === null ? null : 'Linked ' + linked,
        used: used === null ? 'Not used yet' : 'Last used ' + used,
      };
    });
}

// ---- AI connections and CLI logins ------------------------------------------

export interface McpSession {
  readonly id: string;
  readonly clientName?: string | null;
  readonly clientToolKey?: string | null;
  readonly hostName?: string | null;
  readonly origin?: string | null;
  readonly transport?: string | null;
  readonly inactive: boolean;
  readonly usable: boolean;
  readonly accessUpgradeAvailable: boolean;
  readonly activeNow: boolean;
  readonly lastUsedAt?: string | null;
  readonly createdAt?: string | null;
}

export function splitSessions<S extends McpSession>(sessions: readonly S[] | null | undefined): { ai: S[]; cli: S[] } {
  const live = (sessions ?? []).filter((s) => !s.inactive);
  return { ai: live.filter((s) => s.origin !== 'device_cli'), cli: live.filter((s) => s.origin === 'device_cli') };
}

export interface AiFamily {
  id: 'chatgpt' | 'claude' | 'muse' | 'mcp';
  provider: 'chatgpt' | 'claude' | 'mcp';
  title: string;
  detail: string;
  keys: readonly string[];
}

export const AI_FAMILIES: readonly AiFamily[] = [
  { id: 'chatgpt', provider: 'chatgpt', title: 'ChatGPT', detail: 'ChatGPT web and desktop, and Codex', keys: ['chatgpt', 'codex'] },
  { id: 'claude', provider: 'claude', title: 'Claude', detail: 'Claude web and desktop, and Claude Code', keys: ['claude_ai', 'claude_code'] },
  { id: 'muse', provider: 'mcp', title: 'Muse', detail: 'Meta AI app and Muse Code', keys: ['muse'] },
  { id: 'mcp', provider: 'mcp', title: 'Other MCP clients', detail: 'Any client that speaks MCP', keys: [] },
];

// The last family takes every tool the others do not name.
export function familyOf(toolKey: string | null | undefined): AiFamily {
  const key = aiToolKey(toolKey);
  return AI_FAMILIES.find((f) => f.keys.includes(key)) ?? AI_FAMILIES[AI_FAMILIES.length - 1];
}

export function groupByFamily<S extends McpSession>(sessions: readonly S[]): { family: AiFamily; sessions: S[] }[] {
  return AI_FAMILIES.map((family) => ({ family, sessions: sessions.filter((s) => familyOf(s.clientToolKey) === family) }));
}

export interface ConnectionLines {
  name: string;
  detail: string;
  note: string | null;
}

export function connectionLines(session: McpSession, now: number, fallbackName = 'AI app'): ConnectionLines {
  const name = session.clientName?.trim() || fallbackName;
  const host = session.hostName?.trim() ?? '';
  const used = relativeTime(session.lastUsedAt, now);
  const added = relativeTime(session.createdAt, now);
  const parts = [
    host !== '' && host.toLowerCase() !== name.toLowerCase() ? 'via ' + host : null,
    session.activeNow ? 'Active now' : 'Last used ' + (used ?? 'a while ago'),
    session.transport === 'stdio' ? 'Local' : 'Hosted',
    added === null ? null : 'added ' + added,
  ].filter((p): p is string => p !== null);
  const note = !session.usable ? 'Access needs attention. Reconnect it.' : session.accessUpgradeAvailable ? 'Reconnect to review and approve updated access.' : null;
  return { name, detail: parts.join(' · '), note };
}

export const revokeAccessDescription = (clientName: string | null | undefined) =>
  (clientName?.trim() || 'This app') + ' will need to be authorized again to work in Tarvels.';

export const revokeAllDescription = (count: number) => `All ${count} AI connections and CLI logins will need to be authorized again.`;

// ---- desktop devices ----------------------------------------------------------

export interface DesktopSession {
  readonly id: string;
  readonly deviceName?: string | null;
  readonly platform?: string | null;
  readonly appVersion?: string | null;
  readonly inactive?: boolean | null;
  readonly lastActiveAt?: string | null;
}

const PLATFORMS: Readonly<Record<string, string>> = { darwin: 'macOS', macos: 'macOS', linux: 'Linux', windows: 'Windows', win32: 'Windows' };

export const deviceName = (session: DesktopSession) => session.deviceName?.trim() || 'Desktop device';

export function deviceDetail(session: DesktopSession, now: number): string {
  const platform = session.platform ? (PLATFORMS[session.platform.toLowerCase()] ?? session.platform) : null;
  const active = relativeTime(session.lastActiveAt, now);
  return [platform, session.appVersion ? 'Tarvels ' + session.appVersion : null, active === null ? null : 'Last active ' + active]
    .filter((p): p is string => p !== null)
    .join(' · ');
}

export const revokeDeviceDescription = (session: DesktopSession, current: boolean) =>
  current ? 'This is the device you are using. Revoking it signs this app out now.' : deviceName(session) + ' will need to sign in again.';

export const signOutOthersTitle = (count: number) => `Sign out ${count} desktop ${count === 1 ? 'device' : 'devices'}?`;

// ---- failures ---------------------------------------------------------------

// What a confirmed action that failed says, with the service's reason when
// it gave one.
export function actionFailure(confirmLabel: string, message: string | null | undefined): string {
  const reason = (message ?? '').trim();
  if (reason === '') return 'Nothing changed. Try again.';
  return `Couldn’t ${confirmLabel.toLowerCase()}. ${/[.!?]$/.test(reason) ? reason : reason + '.'} Try again.`;
}

export function messageOf(error: unknown): string | null {
  return error instanceof Error && error.message.trim() !== '' ? error.message : null;
}

// ---- Slack ------------------------------------------------------------------

export interface SlackToken {
  readonly isConnected: boolean;
  readonly needsReauth?: boolean | null;
  readonly slackName?: string | null;
  readonly email?: string | null;
  readonly workspaces?: readonly SlackWorkspace[] | null;
}

export interface SlackWorkspace {
  readonly slackTeamId: string;
  readonly name?: string | null;
  readonly slackName?: string | null;
  readonly email?: string | null;
  readonly needsReauth: boolean;
  readonly connectedToTarvels: boolean;
}

export type SlackView =
  | { kind: 'unavailable'; admin: boolean }
  | { kind: 'workspaces'; rows: SlackWorkspaceRow[] }
  | { kind: 'account'; state: 'not-connected' | 'reconnect' | 'connected'; detail: string; action: string | null };

export interface SlackWorkspaceRow {
  teamId: string;
  name: string;
  detail: string;
  action: 'reconnect' | 'attention' | null;
}

export function slackView(input: { workspaceHasSlack: boolean; admin: boolean; token: SlackToken | null | undefined }): SlackView {
  if (!input.workspaceHasSlack) return { kind: 'unavailable', admin: input.admin };
  const token = input.token;
  const linked = token !== null && token !== undefined && (token.isConnected || token.needsReauth === true);
  const workspaces = token?.workspaces ?? [];
  if (linked && workspaces.length > 0) {
    return {
      kind: 'workspaces',
      rows: workspaces.map((w) => {
        const name = w.name?.trim() || 'Removed Slack workspace';
        if (!w.connectedToTarvels) return { teamId: w.slackTeamId, name, detail: 'This Slack workspace is no longer connected to Tarvels.', action: 'attention' };
        if (w.needsReauth || token!.needsReauth === true) return { teamId: w.slackTeamId, name, detail: 'Reconnect to use this workspace’s channels.', action: 'reconnect' };
        const who = w.slackName?.trim() || w.email?.trim();
        return { teamId: w.slackTeamId, name, detail: who ? 'Connected as ' + who : 'Connected', action: null };
      }),
    };
  }
  if (token?.needsReauth) return { kind: 'account', state: 'reconnect', detail: 'Reconnect Slack before adding or changing channels.', action: 'Reconnect Slack' };
  if (token?.isConnected) {
    const who = token.slackName?.trim() || token.email?.trim();
    return { kind: 'account', state: 'connected', detail: who ? 'Connected as ' + who : 'Connected', action: null };
  }
  return { kind: 'account', state: 'not-connected', detail: 'Not connected.', action: 'Connect Slack' };
}

// Slack's sign-in for the member's own token starts on the web origin and
// comes back to the page it was started from. The path is set on the
// origin, never resolved against it, so that it cannot name another host.
export function slackConnectUrl(webOrigin: string, returnUrl: string, slackTeamId?: string | null): string {
  const url = new URL(webOrigin);
  url.pathname = '/auth/slack/user-token';
  url.search = '';
  url.hash = '';
  url.searchParams.set('source', 'desktop');
  url.searchParams.set('returnUrl', returnUrl);
  if (slackTeamId) url.searchParams.set('slackTeamId', slackTeamId);
  return url.toString();
}

// ---- Google -----------------------------------------------------------------

export type GoogleProductKey = 'drive' | 'calendar' | 'gmail';

export interface GoogleGrant {
  readonly id: string;
  readonly connectionId?: string | null;
  readonly product: string;
  readonly email?: string | null;
  readonly state?: string | null;
  readonly authHealthy?: boolean | null;
  readonly health?: { readonly needsReauth?: boolean | null } | null;
  readonly tarvelCount: number;
  readonly isOwn: boolean;
}

const PRODUCT_OF: Readonly<Record<string, GoogleProductKey>> = { google_drive: 'drive', google_calendar: 'calendar', google_gmail: 'gmail', drive: 'drive', calendar: 'calendar', gmail: 'gmail' };
export const GOOGLE_LABELS: Readonly<Record<GoogleProductKey, string>> = { drive: 'Google Drive', calendar: 'Google Calendar', gmail: 'Gmail' };
const GONE = new Set(['revoked', 'disconnected']);

export const GOOGLE_INTRO = 'What Google shares with Tarvels, product by product. New Google connections start in a Tarvel’s Settings → Google.';
export const GOOGLE_MIXED_ACCOUNTS = 'These products use different Google accounts. Disconnect the one that doesn’t match, then connect it again with the same account.';

export const googleNeedsReauth = (grant: GoogleGrant) =>
  (grant.state ?? '').toLowerCase() === 'needs_reauth' || grant.health?.needsReauth === true || grant.authHealthy === false;

export interface GoogleRow {
  product: GoogleProductKey;
  label: string;
  grant: GoogleGrant | null;
  detail: string;
  note: string | null;
  reconnect: boolean;
}

export const tarvelUse = (count: number) => (count <= 0 ? 'In no Tarvel yet' : count === 1 ? '1 Tarvel' : `${count} Tarvels`);

export function googleRows(grants: readonly GoogleGrant[] | null | undefined): { intro: string; rows: GoogleRow[] } {
  const own = (grants ?? []).filter((g) => g.isOwn && !GONE.has((g.state ?? '').toLowerCase()) && PRODUCT_OF[g.product] !== undefined);
  const first = (product: GoogleProductKey) => own.find((g) => PRODUCT_OF[g.product] === product) ?? null;
  const products: GoogleProductKey[] = first('gmail') ? ['drive', 'calendar', 'gmail'] : ['drive', 'calendar'];
  const rows = products.map((product): GoogleRow => {
    const grant = first(product);
    const label = GOOGLE_LABELS[product];
    if (grant === null) return { product, label, grant, detail: 'Not connected', note: null, reconnect: false };
    const expired = googleNeedsReauth(grant);
    const detail = (grant.email?.trim() || 'Google account') + ' · ' + tarvelUse(grant.tarvelCount);
    if (product === 'gmail') return { product, label, grant, detail: 'Gmail is retired. Disconnect it to revoke its access.', note: null, reconnect: false };
    return { product, label, grant, detail, note: expired ? 'Google access expired. Reconnect it.' : null, reconnect: expired };
  });
  const emails = new Set(own.map((g) => (g.email ?? '').trim().toLowerCase()).filter((e) => e !== ''));
  return { intro: emails.size > 1 ? GOOGLE_MIXED_ACCOUNTS : GOOGLE_INTRO, rows };
}

// ---- updates ------------------------------------------------------------------

export type UpdateCheck = { state: 'off' } | { state: 'checking' } | { state: 'available'; version: string | null } | { state: 'current' } | { state: 'failed' };

export function updateText(check: UpdateCheck): string {
  switch (check.state) {
    case 'off':
      return 'Updates off';
    case 'checking':
      return 'Checking…';
    case 'available':
      return check.version ? `Update available (${check.version})` : 'Update available';
    case 'current':
      return 'Up to date';
    case 'failed':
      return 'Unavailable';
  }
}
