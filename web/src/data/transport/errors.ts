export interface GraphQLErrorRecord {
  message?: unknown;
  extensions?: { code?: unknown; [key: string]: unknown };
  [key: string]: unknown;
}

export interface GraphQLRequestErrorInit {
  response?: Response;
  operationName?: string;
  requestId?: string;
  errorId?: string;
  authWasSent?: boolean;
  authCredentialRevision?: number | null;
  graphQLErrors?: GraphQLErrorRecord[];
  isRateLimited?: boolean;
  retryAfterMs?: number;
  hasPartialData?: boolean;
}

export class GraphQLRequestError extends Error {
  response: Response | undefined;
  operationName: string | undefined;
  requestId: string | undefined;
  errorId: string | undefined;
  authWasSent: boolean;
  authCredentialRevision: number | null;
  graphQLErrors: GraphQLErrorRecord[] | undefined;
  confirmationUrl: string | undefined;
  enrollmentAction: string | undefined;
  isRateLimited: boolean;
  retryAfterMs: number | undefined;
  trustedAuthRejection = false;
  hasPartialData: boolean;
  authRecoverySucceeded = false;
  isAuthRecoveryUnavailable = false;

  constructor(message: string, init: GraphQLRequestErrorInit = {}) {
    super(message);
    this.name = 'GraphQLRequestError';
    this.response = init.response;
    this.operationName = init.operationName;
    this.requestId = init.requestId;
    this.errorId = init.errorId;
    this.authWasSent = init.authWasSent ?? false;
    this.authCredentialRevision = init.authCredentialRevision ?? null;
    this.graphQLErrors = init.graphQLErrors;
    this.isRateLimited = init.isRateLimited ?? false;
    this.retryAfterMs = init.retryAfterMs;
    this.hasPartialData = init.hasPartialData ?? false;
    const interactive = init.graphQLErrors?.find((e) => e.extensions?.code === 'INTERACTIVE_AUTHORIZATION_REQUIRED');
    if (interactive) {
      const { confirmationUrl, enrollmentAction } = interactive.extensions ?? {};
      if (typeof confirmationUrl === 'string') this.confirmationUrl = confirmationUrl;
      if (typeof enrollmentAction === 'string') this.enrollmentAction = enrollmentAction;
    }
  }
}

export class GraphQLNetworkError extends Error {
  cause: unknown;
  operationName: string | undefined;
  requestId: string | undefined;
  errorId: string | undefined;

  constructor(cause: unknown, init: { operationName?: string; requestId?: string; errorId?: string } = {}) {
    const subject = init.operationName ? 'GraphQL operation ' + init.operationName : 'GraphQL request';
    super(subject + ' failed before receiving a response: ' + describeCause(cause));
    this.name = 'GraphQLNetworkError';
    this.cause = cause;
    this.operationName = init.operationName;
    this.requestId = init.requestId;
    this.errorId = init.errorId;
  }
}

export class RateLimitedRequestError extends Error {
  readonly isRateLimited = true;
  readonly droppedByRateLimitGate = true;
  retryAfterMs: number;
  operationName: string | undefined;

  constructor(retryAfterMs: number, operationName?: string) {
    const subject = operationName ? 'GraphQL request ' + operationName : 'GraphQL request';
    super(subject + ' skipped: client is rate limited for ' + Math.ceil(retryAfterMs / 1000) + 's');
    this.name = 'RateLimitedRequestError';
    this.retryAfterMs = retryAfterMs;
    this.operationName = operationName;
  }
}

function describeCause(cause: unknown): string {
  if (cause instanceof Error) return cause.message;
  return String(cause);
}

export type ErrorCategory = 'client_abort' | 'stale' | 'network' | 'unknown';

const NETWORK_STATUSES = new Set([408, 425, 429, 500, 502, 503, 504]);
const NETWORK_MARKERS = [
  'err_quic_protocol_error',
  'err_quic_handshake_failed',
  'err_internet_disconnected',
  'err_network_changed',
  'err_network_io_suspended',
  'err_connection_reset',
  'err_connection_refused',
  'err_connection_closed',
  'err_connection_timed_out',
  'network error',
  'networkerror',
  'failed to fetch',
  'load failed',
  'aborterror',
  'the operation was aborted',
];

function textField(value: unknown, key: string): string {
  if (typeof value !== 'object' || value === null) return '';
  const field = (value as Record<string, unknown>)[key];
  return typeof field === 'string' ? field : '';
}

function responseStatus(value: unknown): number | undefined {
  if (typeof value !== 'object' || value === null || !('response' in value)) return undefined;
  const response = (value as { response?: unknown }).response;
  if (typeof response !== 'object' || response === null) return undefined;
  const status = (response as { status?: unknown }).status;
  return typeof status === 'number' ? status : undefined;
}

function isErrorEvent(value: unknown): boolean {
  return typeof Event !== 'undefined' && value instanceof Event && value.type === 'error';
}

export function errorCategory(error: unknown): ErrorCategory {
  const message = typeof error === 'string' ? error : textField(error, 'message');
  const name = textField(error, 'name');
  const lower = message.toLowerCase();
  if (lower.includes('connection aborted by the client') || lower.includes('the user aborted a request') || lower.includes('aborted')) {
    return 'client_abort';
  }
  const status = responseStatus(error);
  if (status === 400 || status === 409) return 'stale';
  if (['400', '409', 'Bad Request', 'Conflict', 'Unable to detect operation'].some((m) => message.includes(m))) return 'stale';
  if (isErrorEvent(error)) return 'network';
  if (status !== undefined) {
    if (NETWORK_STATUSES.has(status)) return 'network';
  } else {
    if (/HTTP\s*(408|425|429|500|502|503|504)\b/.test(message)) return 'network';
    const both = (message + '\n' + name).toLowerCase();
    if (NETWORK_MARKERS.some((m) => both.includes(m))) return 'network';
    if (typeof error === 'object' && error !== null && 'response' in error && (error as { response?: unknown }).response === undefined) {
      return 'network';
    }
  }
  return 'unknown';
}

export function isRecoverableError(error: unknown): boolean {
  const category = errorCategory(error);
  return category === 'stale' || category === 'network';
}

export function retryAfterMsOf(error: unknown): number | null {
  if (typeof error !== 'object' || error === null) return null;
  const value = (error as { retryAfterMs?: unknown }).retryAfterMs;
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : null;
}
