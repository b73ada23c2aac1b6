// The transport as every desktop window uses it: one environment and one
// rate-limit gate per window. The sign-in session and the subscription
// client plug their functions in when they start; until then requests go
// out without credentials and subscriptions use a client of their own.
import type { Client } from 'graphql-ws';
import type { RecordMap } from 'relay-runtime/lib/store/RelayStoreTypes';
import type { LogFunction } from 'relay-runtime';
import { createDesktopFetch } from './desktopFetch.ts';
import { getGraphQLApiUrl, getGraphQLStreamUrl, getGraphQLUrl } from './endpoints.ts';
import { createLazyGraphQLEnvironment, type GraphQLEnvironment, type SubscriptionOrchestrator, type SubscriptionScope } from './environment.ts';
import type { GraphQLRequestError } from './errors.ts';
import { createIdentityCheck, type StoredCredentials } from './identity.ts';
import { writeNativeLog } from './nativeLog.ts';
import type { OperationKind, OperationSource, Variables } from './operation.ts';
import type { ReceiptProvider } from './receipts.ts';
import type { AuthContext, AuthRecoveryOutcome, GraphQLAnswer } from './request.ts';
import { createPushFocusReporter, createSyncLatencyReporter, type SyncLatencyObservation } from './rest.ts';

export interface DesktopSessionHooks {
  getAccessToken(): string | null | Promise<string | null>;
  getAuthContext?(request: { operationName: string | undefined; operationKind: OperationKind }): AuthContext | Promise<AuthContext>;
  recoverAuthFailure?(error: GraphQLRequestError): AuthRecoveryOutcome | Promise<AuthRecoveryOutcome>;
  onAuthFailure?(error: GraphQLRequestError): void | Promise<void>;
  readStoredCredentials?(): Promise<StoredCredentials>;
}

export interface DesktopSubscriptionHooks {
  getClient?(): Client | null | undefined;
  getOrchestrator?(): SubscriptionOrchestrator | null | undefined;
  getConnectionId?(): string | null | undefined;
  resetClient?(reason: string): void;
  resolveScope?(operationName: string): SubscriptionScope;
}

export interface DesktopRecordCacheHooks {
  getInitialRecords?(): RecordMap | null | undefined;
  log?: LogFunction;
}

let session: DesktopSessionHooks | undefined;
let subscriptions: DesktopSubscriptionHooks = {};
let recordCache: DesktopRecordCacheHooks = {};

export function installDesktopSessionHooks(hooks: DesktopSessionHooks): void {
  session = hooks;
}

export function installDesktopSubscriptionHooks(hooks: DesktopSubscriptionHooks): void {
  subscriptions = hooks;
}

// Read when the environment is made, so install these before its first use.
export function installDesktopRecordCacheHooks(hooks: DesktopRecordCacheHooks): void {
  recordCache = hooks;
}

const LOGIN_OPERATION = 'AuthContextLoginMutation';

export async function getDesktopAccessToken(): Promise<string | null> {
  return accessToken();
}

async function accessToken(): Promise<string | null> {
  return (await session?.getAccessToken()) ?? null;
}

async function authHeaders(): Promise<Record<string, string> | undefined> {
  const token = await accessToken();
  return token ? { Authorization: 'Bearer ' + token } : undefined;
}

const identityCheck = createIdentityCheck(async () => {
  const read = session?.readStoredCredentials;
  return read ? read() : { status: 'missing', revision: 0 };
});

const makeGraphQLEnvironment: () => GraphQLEnvironment = createLazyGraphQLEnvironment(() => ({
  graphqlUrl: () => getGraphQLUrl(),
  subscriptionUrl: () => getGraphQLStreamUrl(),
  includeCredentials: false,
  getAuthHeaders: authHeaders,
  getAuthContext: async (request) => {
    if (session?.getAuthContext) return session.getAuthContext(request);
    if (request.operationName === LOGIN_OPERATION) return { headers: {}, credentialRevision: null };
    return { headers: (await authHeaders()) ?? {}, credentialRevision: null };
  },
  isResponseCurrent: (authContext) => (session?.readStoredCredentials ? identityCheck(authContext) : true),
  customFetch: createDesktopFetch(),
  onAuthFailure: (error) => session?.onAuthFailure?.(error),
  // Without a recovery step a trusted failure goes straight to the failure
  // hook, which is what answering "invalid" does.
  recoverAuthFailure: async (error) => (session?.recoverAuthFailure ? session.recoverAuthFailure(error) : 'invalid'),
  getExternalSubscriptionClient: () => subscriptions.getClient?.(),
  getExternalSubscriptionOrchestrator: () => subscriptions.getOrchestrator?.(),
  resolveSubscriptionScope: (name) => subscriptions.resolveScope?.(name) ?? { scopeId: 'tarvels-feed', maxOps: 3, priority: 'normal' },
  onSubscriptionReset: () => {
    writeNativeLog('warn', '[sse-client] Resetting subscription client due to stale connection');
    subscriptions.resetClient?.('stale');
  },
  getInitialRecords: () => recordCache.getInitialRecords?.(),
  log: (event) => recordCache.log?.(event),
}));

// Named receipts may be registered before anything has made the environment
// (their provider wraps the whole window). Making it then would start it
// before the record cache has hydrated and before the window's subscription
// client exists, so a registration waits for the environment instead.
let environmentMade = false;
let pending: { provider: ReceiptProvider; handedOver?: () => void } | undefined;

export function getGraphQLEnvironment(): GraphQLEnvironment {
  const environment = makeGraphQLEnvironment();
  if (!environmentMade) {
    environmentMade = true;
    if (pending) pending.handedOver = environment.registerReceiptProvider(pending.provider);
  }
  return environment;
}

export function registerReceiptProvider(provider: ReceiptProvider): () => void {
  if (environmentMade) return makeGraphQLEnvironment().registerReceiptProvider(provider);
  const entry: { provider: ReceiptProvider; handedOver?: () => void } = { provider };
  pending = entry;
  return () => {
    if (pending === entry) pending = undefined;
    entry.handedOver?.();
  };
}

export function executeGraphQLRequest(operation: OperationSource, variables?: Variables): Promise<GraphQLAnswer> {
  return getGraphQLEnvironment().executeGraphQLRequest(operation, variables);
}

export const reportPushFocus = createPushFocusReporter({
  apiBase: () => getGraphQLApiUrl(),
  getAccessToken: accessToken,
  getConnectionId: () => subscriptions.getConnectionId?.(),
});

const syncLatencyReporter = createSyncLatencyReporter({ apiBase: () => getGraphQLApiUrl(), getAccessToken: accessToken });

export function reportSyncLatency(observation: SyncLatencyObservation): Promise<void> {
  return syncLatencyReporter(observation);
}
