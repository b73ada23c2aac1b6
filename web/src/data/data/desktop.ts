// The live connection and the saved records of one desktop window: the
// subscription client and orchestrator behind the record store, and the
// record cache that seeds the store at start and saves it from the main
// window. Installed by the boot once the preload has run.
import { createOperationDescriptor, fetchQuery, getRequest, type GraphQLTaggedNode } from 'relay-runtime';
import { subscribeCredentialChanges, getStoredWorkspace } from '@data/auth/index.ts';
import { SCHEMA_HASH } from '@data/graphql/index.ts';
import { AuthContextMeQuery } from '@data/session-hooks/index.ts';
import { registerSessionDataHooks } from '@data/session-hooks/index.ts';
import { appVersion, currentWindowLabel, deleteStoreValue, invoke, setStoreValue, storeValue } from '@ground/platform/index.ts';
import {
  getDesktopAccessToken,
  getGraphQLEnvironment,
  getGraphQLStreamUrl,
  installDesktopRecordCacheHooks,
  installDesktopSubscriptionHooks,
  isRecoverableError,
} from '@data/transport/index.ts';
import { DESKTOP_BACKOFF } from './backoff.ts';
import {
  CACHE_VERSION,
  createRecordCachePersister,
  createRecordCacheStore,
  preloadSnapshot,
  RECORD_CACHE_FILE,
  type CacheIdentity,
  type Hydrated,
  type RecordMap,
} from './record-cache.ts';
import { createSubscriptionClientManager, getSubscriptionConnectionId, type ConnectionState } from './subscription-client.ts';
import { createSubscriptionOrchestrator, resolveSubscriptionScope, type OrchestratorStats, type ScopeHandle } from './subscription-orchestrator.ts';

export const SUBSCRIPTION_CLIENT_RESET_EVENT = 'tarvels:desktop:subscription-client-reset';
const RESET_EVENT_SPACING_MS = 2_000;
const CACHE_TAG = '[relay-cache]';

// ---- the reset event, at most once per 2 s --------------------------------------

let lastResetEventAt = Number.NEGATIVE_INFINITY;
let resetEventTimer: ReturnType<typeof setTimeout> | undefined;

function raiseResetEvent(): void {
  if (typeof window === 'undefined') return;
  const since = Date.now() - lastResetEventAt;
  if (since >= RESET_EVENT_SPACING_MS) {
    lastResetEventAt = Date.now();
    window.dispatchEvent(new Event(SUBSCRIPTION_CLIENT_RESET_EVENT));
    return;
  }
  if (resetEventTimer !== undefined) return;
  resetEventTimer = setTimeout(() => {
    resetEventTimer = undefined;
    lastResetEventAt = Date.now();
    window.dispatchEvent(new Event(SUBSCRIPTION_CLIENT_RESET_EVENT));
  }, RESET_EVENT_SPACING_MS - since);
}

// ---- the subscription client and orchestrator -----------------------------------

const manager = createSubscriptionClientManager({
  globalStateKey: 'tarvels:desktop:sse-client',
  getStreamUrl: () => getGraphQLStreamUrl(),
  getAuthHeaders: async () => {
    const token = await getDesktopAccessToken();
    if (!token) {
      console.warn('[sse-client] No auth token available for subscriptions');
      return undefined;
    }
    return { Authorization: 'Bearer ' + token };
  },
  includeCredentials: false,
  backoffConfig: DESKTOP_BACKOFF,
  reconnectOnVisibilityChange: true,
  reconnectOnOnline: true,
  visibilityDebounceMs: 2_000,
  onError: (error) => {
    const level = error.category === 'network' || error.category === 'stale' ? 'warn' : 'error';
    console[level]('[sse-client] Error (' + error.category + '):', error);
  },
  onReconnected: raiseResetEvent,
  onReset: raiseResetEvent,
});

const orchestrator = createSubscriptionOrchestrator({
  globalStateKey: 'tarvels:desktop:sse-orchestrator',
  // Operations always take the client asynchronously, so typing, heartbeat
  // and presence mutations go over HTTPS.
  getClient: () => null,
  getClientAsync: () => manager.getClientAsync(),
  resetClient: (reason) => manager.reset(reason),
  isClientClosed: () => manager.isClosed(),
  isRecoverableError,
  backoffConfig: DESKTOP_BACKOFF,
  recoverableFailuresBeforeCooldown: 3,
  cooldownMs: 5_000,
});

// A new connection, for when the old one may have died unseen (a long time
// without focus, the computer waking).
export function resetSubscriptionClient(reason: string): void {
  manager.reset(reason);
}

export function disposeSubscriptionClient(): void {
  manager.dispose();
}

export function getSubscriptionConnectionState(): ConnectionState {
  return manager.getConnectionState();
}

export function subscribeToSubscriptionHeartbeat(listener: () => void): () => void {
  return manager.subscribeToHeartbeat(listener);
}

export function openSubscriptionScope(scopeId: string, options?: { maxOps?: number; paused?: boolean }): ScopeHandle {
  return orchestrator.openScope(scopeId, options);
}

export function getSubscriptionStats(): OrchestratorStats {
  return orchestrator.getStats();
}

export function onSubscriptionClientReset(listener: () => void): () => void {
  if (typeof window === 'undefined') return () => {};
  window.addEventListener(SUBSCRIPTION_CLIENT_RESET_EVENT, listener);
  return () => window.removeEventListener(SUBSCRIPTION_CLIENT_RESET_EVENT, listener);
}

// ---- the record cache ---------------------------------------------------------

const cacheStore = createRecordCacheStore({
  get: (key) => storeValue(RECORD_CACHE_FILE, key),
  set: (key, value) => setStoreValue(RECORD_CACHE_FILE, key, value),
  delete: (key) => deleteStoreValue(RECORD_CACHE_FILE, key),
  reset: async () => {
    const rid = await invoke<number>('plugin:store|load', { path: RECORD_CACHE_FILE });
    await invoke('plugin:store|reset', { rid });
    await invoke('plugin:store|save', { rid });
  },
});

let hydrated: Hydrated | null = null;
let seedTaken = false;
let identity: CacheIdentity = { workspace: null, accountId: null, userId: null };
let buildVersion = '';
let preloaded: Promise<void> | undefined;

export function preloadRecordCache(): Promise<void> {
  preloaded ??= (async () => {
    buildVersion = await appVersion().catch(() => '');
    hydrated = await preloadSnapshot({
      adapter: cacheStore,
      getStoredWorkspace,
      appVersion: async () => buildVersion,
      schemaHash: SCHEMA_HASH,
      onInfo: (message) => console.info(CACHE_TAG + ' ' + message),
      onWarn: (message, error) => console.warn(CACHE_TAG + ' ' + message, error),
    });
  })().catch(() => undefined);
  return preloaded;
}

export function getHydratedRecords(): RecordMap | null {
  return hydrated?.records ?? null;
}

export function getHydratedIdentity(): CacheIdentity | null {
  return hydrated?.identity ?? null;
}

const persister = createRecordCachePersister({
  adapter: cacheStore,
  buildMeta: () =>
    identity.workspace && identity.userId
      ? {
          cacheVersion: CACHE_VERSION,
          appVersion: buildVersion,
          schemaHash: SCHEMA_HASH,
          workspace: identity.workspace,
          accountId: identity.accountId,
          userId: identity.userId,
        }
      : null,
  shouldPersist: () => {
    try {
      return currentWindowLabel() === 'main';
    } catch {
      return false;
    }
  },
  onWarn: (message, error) => (error === undefined ? console.warn(CACHE_TAG + ' ' + message) : console.warn(CACHE_TAG + ' ' + message, error)),
});

export function setRecordCacheIdentity(next: { workspace: string; accountId: string | null; userId: string }): void {
  identity = { workspace: next.workspace, accountId: next.accountId, userId: next.userId };
  const owner = hydrated?.identity.userId;
  if (next.userId && owner && owner !== next.userId) {
    console.warn(CACHE_TAG + ' hydrated snapshot belongs to a different user; purging');
    hydrated = null;
    const kept = identity;
    void purgeRecordCache().then(() => {
      identity = kept;
      persister.enable();
    });
  }
}

export async function purgeRecordCache(): Promise<void> {
  persister.disable();
  identity = { workspace: null, accountId: null, userId: null };
  const environment = getGraphQLEnvironment().environment;
  const store = environment.getStore();
  const source = store.getSource() as unknown as { clear?: () => void };
  source.clear?.();
  store.notify(undefined, true);
  await persister.purge();
}

export function enableRecordCache(): void {
  persister.enable();
}

export function getEnvironment() {
  return getGraphQLEnvironment().environment;
}

// The session's `me` goes through the store, so the snapshot holds it and
// the next start can show the user at once.
export async function requestThroughStore(query: GraphQLTaggedNode, variables: Record<string, unknown> = {}): Promise<{ data: unknown }> {
  const environment = getEnvironment();
  const request = getRequest(query);
  environment.retain(createOperationDescriptor(request, variables));
  const data = await fetchQuery(environment, query, variables, { fetchPolicy: 'network-only' }).toPromise();
  return { data };
}

function cachedMe(): unknown {
  try {
    const operation = createOperationDescriptor(getRequest(AuthContextMeQuery), {});
    const snapshot = getEnvironment().lookup(operation.fragment);
    if (snapshot.isMissingData) return null;
    return (snapshot.data as { me?: unknown } | null)?.me ?? null;
  } catch {
    return null;
  }
}

let installed = false;

// Once per window, after the preload and before the store's first use.
export function installDesktopData(): void {
  if (installed) return;
  installed = true;
  installDesktopSubscriptionHooks({
    getClient: () => null,
    getOrchestrator: () => orchestrator,
    getConnectionId: getSubscriptionConnectionId,
    resetClient: (reason) => manager.reset(reason),
    resolveScope: resolveSubscriptionScope,
  });
  installDesktopRecordCacheHooks({
    getInitialRecords: () => {
      if (seedTaken) return null;
      seedTaken = true;
      return (hydrated?.records ?? null) as never;
    },
    log: (event) => persister.log(event),
  });
  persister.attach(getEnvironment());
  if (typeof window !== 'undefined') {
    window.addEventListener('blur', () => void persister.flushNow());
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') void persister.flushNow();
    });
  }
  // Signed out in any window: no socket and no reconnecting in this one. A
  // sign-in or a refresh connects anew with the new token; what waited while
  // signed out starts then.
  subscribeCredentialChanges((kind) => {
    if (kind === 'cleared') {
      manager.close();
      return;
    }
    const reopened = manager.open();
    manager.reset('credentials_changed');
    if (reopened) orchestrator.reconcile();
  });
  registerSessionDataHooks({
    disposeSubscriptionClient,
    purgeRecordCache,
    enableRecordCacheWriter: enableRecordCache,
    setRecordCacheIdentity,
    cachedMe,
  });
}
