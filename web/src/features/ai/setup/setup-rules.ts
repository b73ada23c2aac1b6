// The rules of connecting an AI app: the states a set-up answers, the
// session that counts as this client's connection, the hosted commands, the
// checklist's lines and the verification check's prompt and outcome.
import type { AiClient } from '@data/navigation/index.ts';

export type SetupState = 'ready' | 'working' | 'configured' | 'authorized' | 'cancelled' | 'failed' | 'unavailable' | 'hosted' | 'conflict';

const STATES: ReadonlySet<string> = new Set(['ready', 'working', 'configured', 'authorized', 'cancelled', 'failed', 'unavailable', 'hosted', 'conflict']);

export interface SetupResult {
  state: SetupState;
  message: string;
  connectionId: string | null;
  sessionId: string | null;
  transport: string | null;
  clientSurface: string | null;
}

export const SETUP_TEXTS = {
  initial: 'Set up the Tarvels server on this computer.',
  checking: 'Checking this app’s connection…',
  unavailable: 'Automatic setup is unavailable. Use the instructions below.',
  authorizing: 'Complete authorization in your browser. You can cancel here.',
  configuring: 'Configuring your assistant…',
  failed: 'Setup did not finish. Use the manual instructions or try again.',
  restartFailed: 'Save your work, then quit and reopen Claude Desktop to load Tarvels.',
} as const;

// The states whose outcome the set-up telemetry counts.
export const REPORTED_STATES: ReadonlySet<SetupState> = new Set(['configured', 'authorized', 'cancelled', 'failed']);

const textOrNull = (value: unknown): string | null => (typeof value === 'string' ? value : null);

// A native answer as the page keeps it; a state it does not know is no
// usable state.
export function readSetupResult(value: unknown): SetupResult {
  const record = (typeof value === 'object' && value !== null ? value : {}) as Record<string, unknown>;
  const state = typeof record.state === 'string' && STATES.has(record.state) ? (record.state as SetupState) : 'unavailable';
  return {
    state,
    message: textOrNull(record.message) ?? (state === 'unavailable' ? SETUP_TEXTS.unavailable : ''),
    connectionId: textOrNull(record.connectionId),
    sessionId: textOrNull(record.sessionId),
    transport: textOrNull(record.transport),
    clientSurface: textOrNull(record.clientSurface),
  };
}

export function localResult(state: SetupState, message: string): SetupResult {
  return { state, message, connectionId: null, sessionId: null, transport: null, clientSurface: null };
}

// One of the member's MCP sessions, as the settings data lists them.
export interface McpSessionView {
  id: string;
  tool: string | null;
  surface: string | null;
  transport: string | null;
  usable: boolean;
  hostName?: string | null;
  hostVersion?: string | null;
  lastUsedAt?: string | null;
  verifiedAt?: string | null;
}

export function matchingSession(sessions: readonly McpSessionView[], client: AiClient, local: SetupResult | null): McpSessionView | null {
  return (
    sessions.find(
      (s) =>
        s.usable &&
        (client.client === 'other' || s.tool === client.tool) &&
        s.surface !== null &&
        client.surfaces.includes(s.surface) &&
        (local?.state !== 'hosted' || s.transport === 'streamable_http'),
    ) ?? null
  );
}

export function isAuthorised(local: SetupResult | null, session: McpSessionView | null): boolean {
  return local?.state === 'authorized' || session !== null;
}

// A shell word in single quotes: a quote inside closes, escapes and reopens.
export function shellQuoted(text: string): string {
  return "'" + text.replace(/'/g, "'\\''") + "'";
}

export function hostedCommand(tool: string, address: string): string {
  if (tool === 'codex') return 'codex mcp add tarvels --url ' + shellQuoted(address);
  if (tool === 'claude_code') return 'claude mcp add --transport http --scope user tarvels ' + shellQuoted(address);
  return address;
}

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

// "3:07 PM on Dec 17", in the computer's own time.
export function connectedAtText(at: Date): string {
  const hours = at.getHours();
  const minutes = String(at.getMinutes()).padStart(2, '0');
  return `${hours % 12 || 12}:${minutes} ${hours < 12 ? 'AM' : 'PM'} on ${MONTHS[at.getMonth()]} ${at.getDate()}`;
}

// The checklist's second line; the time only once the page has rendered, so
// the first paint never shows a time it may have to take back.
export function connectedLine(client: AiClient, session: McpSessionView | null, rendered: boolean): string {
  if (!session) return 'Not connected yet. Restart ' + client.name + ' so it loads Tarvels. This updates when you come back here.';
  const host = [session.hostName, session.hostVersion].filter((p): p is string => typeof p === 'string' && p !== '').join(' ') || 'the AI app';
  const at = session.lastUsedAt ? new Date(session.lastUsedAt) : null;
  const when = rendered && at && !Number.isNaN(at.getTime()) ? ' at ' + connectedAtText(at) : '';
  return 'Connected from ' + host + when;
}

// ---- verification ---------------------------------------------------------------

export type CheckState = 'waiting' | 'connected' | 'mismatch' | 'timeout' | 'unavailable';

export const CHECK_TEXTS: Record<CheckState, string> = {
  waiting: 'Waiting for a check from the AI client.',
  connected: 'Verified in this client · Tarvel selection happens when you start a task',
  mismatch: 'A different connection answered. Choose the intended app and start a new check.',
  timeout: 'No client check arrived. Enable Tarvels in your conversation and start a new check.',
  unavailable: 'Verification could not be checked. Confirm your network connection and retry.',
};

export const CHECK_TIMEOUT_MS = 10 * 60 * 1000;
export const CHECK_FAILURE_LIMIT = 3;

export function checkPrompt(checkId: string | null): string {
  if (!checkId) return 'Preparing a connection check…';
  return (
    'Use the Tarvels MCP tool check_connection with checkId ' +
    JSON.stringify(checkId) +
    '. If that MCP tool is unavailable, say Tarvels MCP is not loaded. Confirm the account connection without creating an AI session.'
  );
}

export interface CheckAnswer {
  tool: string;
  sessionId: string | null;
}

export function answeredState(answer: CheckAnswer, client: AiClient, expectedSessionId: string | null): 'connected' | 'mismatch' {
  const tool = client.client === 'other' || answer.tool === client.tool;
  const session = expectedSessionId === null || answer.sessionId === expectedSessionId;
  return tool && session ? 'connected' : 'mismatch';
}

// What a check is made anew for: a change of any part starts a new check.
export function checkIdentity(parts: {
  workspace: string;
  userId: string;
  client: AiClient;
  expectedSessionId: string | null;
  session: McpSessionView | null;
  local: SetupResult | null;
}): string {
  return JSON.stringify([parts.workspace, parts.userId, parts.client.client, parts.expectedSessionId ?? parts.session?.id ?? 'unavailable', parts.local?.state ?? 'hosted']);
}
