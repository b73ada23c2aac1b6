import { GraphQLNetworkError, GraphQLRequestError, type GraphQLErrorRecord } from './errors.ts';
import { makeErrorId, makeRequestId } from './ids.ts';
import { operationKindOf, operationNameOf, operationOf, type OperationKind, type OperationSource, type Variables } from './operation.ts';
import { createRateLimitGate, isEphemeralOperation, rateLimitRetryDelayMs, sleep, type RateLimitGate } from './rateLimitGate.ts';
import { receiptFor, type ReceiptProvider } from './receipts.ts';

export interface AuthContext {
  headers: Record<string, string>;
  credentialRevision: number | null;
}

export type AuthRecoveryOutcome = 'recovered' | 'invalid' | 'unavailable';

export interface ExecuteOnceClient {
  executeOnce(request: { query: string; variables: Variables; operationName?: string }): Promise<unknown | null>;
}

export interface GraphQLRequestOptions {
  graphqlUrl: string | (() => string);
  getAuthHeaders?: () => Record<string, string> | null | undefined | Promise<Record<string, string> | null | undefined>;
  getAuthContext?: (request: { operationName: string | undefined; operationKind: OperationKind }) => AuthContext | Promise<AuthContext>;
  isResponseCurrent?: (authContext: AuthContext) => boolean | Promise<boolean>;
  includeCredentials?: boolean;
  customFetch?: typeof fetch;
  rateLimitGate?: RateLimitGate;
  onAuthFailure?: (error: GraphQLRequestError) => void | Promise<void>;
  recoverAuthFailure?: (error: GraphQLRequestError) => AuthRecoveryOutcome | Promise<AuthRecoveryOutcome>;
  getOrchestrator?: () => ExecuteOnceClient | null | undefined;
  getReceiptProvider?: () => ReceiptProvider | undefined;
  sleep?: (ms: number) => Promise<void>;
  warn?: (message: string, error: unknown) => void;
  pageOrigin?: () => string | undefined;
}

export type ExecuteGraphQLRequest = (operation: OperationSource, variables?: Variables) => Promise<GraphQLAnswer>;

export interface GraphQLAnswer {
  data?: unknown;
  errors?: GraphQLErrorRecord[];
  [key: string]: unknown;
}

const ADMISSION_CODE = 'AUTH_ADMISSION_UNAVAILABLE';

function errorsOf(json: unknown): GraphQLErrorRecord[] | undefined {
  if (typeof json !== 'object' || json === null) return undefined;
  const errors = (json as { errors?: unknown }).errors;
  return Array.isArray(errors) && errors.length > 0 ? (errors as GraphQLErrorRecord[]) : undefined;
}

function hasData(json: unknown): boolean {
  if (typeof json !== 'object' || json === null) return false;
  const data = (json as { data?: unknown }).data;
  return data !== undefined && data !== null;
}

function hasErrorCode(errors: GraphQLErrorRecord[] | undefined, code: string): boolean {
  return errors?.some((e) => typeof e === 'object' && e !== null && e.extensions?.code === code) ?? false;
}

function isAdmissionFailure(status: number, json: unknown): boolean {
  if (status !== 503 || typeof json !== 'object' || json === null) return false;
  return (json as { error?: unknown }).error === ADMISSION_CODE || hasErrorCode(errorsOf(json), ADMISSION_CODE);
}

function admissionDelayMs(retryAfterHeader: string | null): number {
  const seconds = retryAfterHeader === null || retryAfterHeader.trim() === '' ? NaN : Number(retryAfterHeader.trim());
  const asked = Number.isFinite(seconds) ? seconds * 1000 : 1000;
  return Math.min(2000, Math.max(1000, asked));
}

function errorMessages(errors: GraphQLErrorRecord[] | undefined): string | undefined {
  const texts = (errors ?? []).map((e) => (typeof e?.message === 'string' ? e.message : '')).filter((m) => m !== '');
  return texts.length > 0 ? texts.join('\n') : undefined;
}

function authWasSentWith(headers: Record<string, string>, includeCredentials: boolean): boolean {
  if (includeCredentials) return true;
  return Object.entries(headers).some(([name, value]) => name.toLowerCase() === 'authorization' && value.trim() !== '');
}

function defaultPageOrigin(): string | undefined {
  return typeof location === 'undefined' ? undefined : location.origin;
}

// Only an answer that provably comes from our endpoint, for this very
// request, may end a session; a proxy page or captive portal never does.
export function isTrustedAuthRejection(
  response: Response,
  endpoint: string,
  requestId: string,
  errors: GraphQLErrorRecord[] | undefined,
  pageOrigin: string | undefined,
): boolean {
  if (response.redirected || !response.url) return false;
  let expected: URL;
  let actual: URL;
  try {
    expected = new URL(endpoint, pageOrigin);
    actual = new URL(response.url);
  } catch {
    return false;
  }
  if (expected.origin !== actual.origin || expected.pathname !== actual.pathname) return false;
  if (response.headers.get('x-tarvels-request-id') !== requestId) return false;
  return hasErrorCode(errors, 'UNAUTHENTICATED');
}

export function createGraphQLRequestFunction(options: GraphQLRequestOptions): ExecuteGraphQLRequest {
  const gate = options.rateLimitGate ?? createRateLimitGate();
  const wait = options.sleep ?? sleep;
  const warn = options.warn ?? ((message: string, error: unknown) => console.warn(message, error));
  const pageOrigin = options.pageOrigin ?? defaultPageOrigin;
  const includeCredentials = options.includeCredentials ?? false;

  async function authContextFor(operationName: string | undefined, operationKind: OperationKind): Promise<AuthContext> {
    if (options.getAuthContext) return options.getAuthContext({ operationName, operationKind });
    const headers = (await options.getAuthHeaders?.()) ?? {};
    return { headers, credentialRevision: null };
  }

  async function notifyAuthFailure(error: GraphQLRequestError): Promise<void> {
    try {
      await options.onAuthFailure?.(error);
    } catch (failure) {
      warn('[graphql] Auth failure handler failed', failure);
    }
  }

  async function recoverFrom(error: GraphQLRequestError): Promise<AuthRecoveryOutcome | undefined> {
    const trusted =
      error.trustedAuthRejection && error.authWasSent && !error.authRecoverySucceeded && !error.isAuthRecoveryUnavailable;
    if (!trusted) return undefined;
    if (!options.recoverAuthFailure) {
      await notifyAuthFailure(error);
      return undefined;
    }
    let outcome: AuthRecoveryOutcome;
    try {
      outcome = await options.recoverAuthFailure(error);
    } catch (failure) {
      warn('[graphql] Auth recovery failed', failure);
      outcome = 'unavailable';
    }
    if (outcome === 'recovered') error.authRecoverySucceeded = true;
    else if (outcome === 'invalid') await notifyAuthFailure(error);
    else error.isAuthRecoveryUnavailable = true;
    return outcome;
  }

  return async function executeGraphQLRequest(source, variables = {}) {
    const operation = operationOf(source);
    const endpoint = typeof options.graphqlUrl === 'function' ? options.graphqlUrl() : options.graphqlUrl;
    const operationName = operationNameOf(operation);
    const operationKind = operationKindOf(operation);
    const query = operation.text ?? '';
    const requestId = makeRequestId();
    const errorId = makeErrorId();
    const ids = { operationName, requestId, errorId };
    const doFetch = options.customFetch ?? fetch;

    if (operationKind === 'mutation' && isEphemeralOperation(operationName)) {
      const overSocket = await options.getOrchestrator?.()?.executeOnce({ query, variables, operationName });
      if (overSocket !== null && overSocket !== undefined) return overSocket as GraphQLAnswer;
    }

    let attempt = 0;
    let admissionRetried = false;
    let authRetried = false;
    for (;;) {
      await gate.waitForClearance(operationName);
      const authContext = await authContextFor(operationName, operationKind);
      const evidence = {
        authWasSent: authWasSentWith(authContext.headers, includeCredentials),
        authCredentialRevision: authContext.credentialRevision,
      };
      const headers: Record<string, string> = {
        'Content-Type': 'application/json',
        'X-Tarvels-Request-Id': requestId,
        'X-Tarvels-Error-Id': errorId,
        ...authContext.headers,
      };
      if (operationKind === 'mutation') {
        const receipt = await receiptFor(options.getReceiptProvider?.(), query, variables);
        if (receipt !== undefined) headers['X-Tarvels-Named-Basic-Receipt'] = receipt;
      }

      let response: Response;
      let text: string;
      try {
        response = await doFetch(endpoint, {
          method: 'POST',
          headers,
          body: JSON.stringify({ operationName, query, variables }),
          credentials: includeCredentials ? 'include' : 'omit',
        });
        text = await response.text();
      } catch (cause) {
        throw new GraphQLNetworkError(cause, ids);
      }
      let json: unknown;
      let isJson = false;
      if (text.trim() !== '') {
        try {
          json = JSON.parse(text);
          isJson = true;
        } catch {
          isJson = false;
        }
      }
      const base = { response, ...ids, ...evidence };
      const errors = isJson ? errorsOf(json) : undefined;
      const admission = isJson && isAdmissionFailure(response.status, json);
      const admissionDelay = admission ? admissionDelayMs(response.headers.get('retry-after')) : undefined;

      if (admission && !hasData(json) && operationKind === 'query' && !admissionRetried) {
        admissionRetried = true;
        attempt += 1;
        await wait(admissionDelay!);
        continue;
      }

      if (response.status === 429) {
        const delay = rateLimitRetryDelayMs(isJson ? json : undefined, response.headers.get('retry-after'));
        gate.notifyRateLimited(delay);
        if (operationKind !== 'mutation' && attempt === 0) {
          attempt += 1;
          continue;
        }
        throw new GraphQLRequestError(
          'GraphQL request rate limited (HTTP 429); retry after ' + Math.ceil(delay / 1000) + 's',
          { ...base, graphQLErrors: errors, isRateLimited: true, retryAfterMs: delay },
        );
      }

      if (text.trim() === '') {
        const error = new GraphQLRequestError(
          'GraphQL request returned empty body (HTTP ' + response.status + ' ' + response.statusText + ')',
          base,
        );
        await recoverFrom(error);
        throw error;
      }
      if (!isJson) {
        const error = new GraphQLRequestError(
          'GraphQL request returned non-JSON body (HTTP ' + response.status + '): ' + text.slice(0, 200),
          base,
        );
        await recoverFrom(error);
        throw error;
      }

      if (!response.ok || errors) {
        const message =
          errorMessages(errors) ?? 'GraphQL request failed (HTTP ' + response.status + ' ' + response.statusText + ')';
        const error = new GraphQLRequestError(message, {
          ...base,
          graphQLErrors: errors,
          retryAfterMs: admissionDelay,
          hasPartialData: hasData(json),
        });
        error.trustedAuthRejection = isTrustedAuthRejection(response, endpoint, requestId, errors, pageOrigin());
        const outcome = await recoverFrom(error);
        if (outcome === 'recovered' && !hasData(json) && !authRetried) {
          authRetried = true;
          attempt += 1;
          continue;
        }
        throw error;
      }

      if (options.isResponseCurrent && !(await options.isResponseCurrent(authContext))) {
        throw new GraphQLRequestError('Discarded GraphQL response for a previous identity', base);
      }
      return json as GraphQLAnswer;
    }
  };
}
