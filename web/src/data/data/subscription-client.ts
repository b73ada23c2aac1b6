// One graphql-transport-ws client per window, made lazily with fresh
// credentials, dropped when credentials change and reconnected with jittered
// backoff when the network or the service lets it down. A signed-out window
// has no credentials to connect with: the client is closed then (no socket,
// no reconnect, no reset event) until a sign-in opens it again.
import { createClient, type Client, type ClientOptions, type Sink, type SubscribePayload } from 'graphql-ws';
import { errorCategory, type ErrorCategory } from '@data/transport/index.ts';
import { createBackoff, DEFAULT_BACKOFF, type Backoff, type BackoffConfig } from './backoff.ts';

export const LAZY_CLOSE_TIMEOUT_MS = 10_000;
export const PROTOCOL_RETRY_ATTEMPTS = 5;
export const PROTOCOL_MAX_RETRY_DELAY_MS = 4_000;

// The protocol client's own wait before its retry number `retries` (from 0).
export function protocolRetryDelayMs(retries: number, maxRetryDelay = PROTOCOL_MAX_RETRY_DELAY_MS, random: () => number = Math.random): number {
  return Math.min(1_000 * 2 ** retries, maxRetryDelay) + Math.floor(random() * 3_000);
}

// Closes the protocol client retries itself; every other code in the
// protocol's range ends it.
const RETRIED_PROTOCOL_CLOSES = new Set([1000, 1001, 1005, 1006, 1012, 1013, 1014]);
const FATAL_SERVICE_CLOSES = new Set([4500, 4005, 4400, 4004, 4401, 4406, 4409, 4429]);

export function isFatalCloseCode(code: number): boolean {
  if (code >= 1000 && code <= 1999) return !RETRIED_PROTOCOL_CLOSES.has(code);
  return FATAL_SERVICE_CLOSES.has(code);
}

// Fatal closes after which the manager itself reconnects (an expired token,
// a service restart), as it would after a network failure.
export function isNetworkCloseCode(code: number): boolean {
  return code === 1002 || code === 1011 || (code >= 4400 && code <= 4599);
}

export function closeCodeOf(value: unknown): number | undefined {
  if (typeof value !== 'object' || value === null || !('code' in value) || !('reason' in value)) return undefined;
  const code = (value as { code: unknown }).code;
  return typeof code === 'number' ? code : undefined;
}

const ABNORMAL_CLOSES = new Set([1001, 1005, 1006, 1012, 1013, 1014]);

function categoryOf(error: unknown): ErrorCategory {
  const code = closeCodeOf(error);
  if (code !== undefined && (isNetworkCloseCode(code) || ABNORMAL_CLOSES.has(code))) return 'network';
  return errorCategory(error);
}

const TRANSPORT_MESSAGES: Record<ErrorCategory, string> = {
  stale: 'Subscription connection is stale (409 Conflict)',
  network: 'Subscription network error',
  client_abort: 'Subscription request was aborted',
  unknown: 'Subscription transport error',
};

// Every error that leaves the client manager; its message classifies the
// same way as the error it stands for.
export class SubscriptionTransportError extends Error {
  readonly category: ErrorCategory;
  readonly cause: unknown;

  constructor(category: ErrorCategory, cause?: unknown) {
    super(TRANSPORT_MESSAGES[category]);
    this.name = 'SubscriptionTransportError';
    this.category = category;
    this.cause = cause;
  }
}

export function toTransportError(error: unknown): SubscriptionTransportError {
  return error instanceof SubscriptionTransportError ? error : new SubscriptionTransportError(categoryOf(error), error);
}

function pageRegistry<T>(name: string): Map<string, T> {
  const holder = globalThis as unknown as Record<string, Map<string, T> | undefined>;
  return (holder[name] ??= new Map<string, T>());
}

function randomUuid(): string {
  const c = globalThis.crypto;
  if (c?.randomUUID) return c.randomUUID();
  const bytes = new Uint8Array(16);
  if (c?.getRandomValues) c.getRandomValues(bytes);
  else for (let i = 0; i < 16; i += 1) bytes[i] = Math.floor(Math.random() * 256);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

// One per page load; the service matches push focus reports to the socket by it.
export function getSubscriptionConnectionId(): string {
  const holder = globalThis as unknown as { __tarvelsSubscriptionConnectionId?: string };
  return (holder.__tarvelsSubscriptionConnectionId ??= randomUuid());
}

export function connectionParamsFor(authHeaders: Record<string, string> | null | undefined, connectionId: string): Record<string, string> {
  return {
    ...(authHeaders ?? {}),
    'X-Tarvels-Platform': 'desktop',
    'X-Tarvels-Connection-Id': connectionId,
    platform: 'desktop',
    connectionId,
  };
}

// ---- connection watcher -------------------------------------------------------

export type ConnectionStateName = 'disconnected' | 'connected' | 'reconnecting';

export interface ConnectionState {
  getState(): ConnectionStateName;
  getReason(): string;
  isOnline(): boolean;
  isVisible(): boolean;
}

interface Watcher extends ConnectionState {
  set(state: ConnectionStateName, reason: string): void;
  stop(): void;
}

function createWatcher(options: {
  debounceMs: number;
  onRequest(kind: 'online' | 'visibility', reason: string): void;
}): Watcher {
  let state: ConnectionStateName = 'disconnected';
  let reason = 'initial';
  let checkOnVisible = false;
  let visibleTimer: ReturnType<typeof setTimeout> | undefined;
  const win = typeof window === 'undefined' ? undefined : window;
  const doc = typeof document === 'undefined' ? undefined : document;
  const isOnline = () => (typeof navigator === 'undefined' ? true : navigator.onLine !== false);
  const isVisible = () => doc?.visibilityState !== 'hidden';

  const onOnline = () => {
    if (state === 'disconnected') options.onRequest('online', 'browser_online');
  };
  const onOffline = () => set('disconnected', 'browser_offline');
  const onVisibility = () => {
    if (!isVisible()) {
      if (state === 'connected') checkOnVisible = true;
      return;
    }
    if (!checkOnVisible) return;
    checkOnVisible = false;
    clearTimeout(visibleTimer);
    visibleTimer = setTimeout(() => {
      if (state === 'disconnected') options.onRequest('visibility', 'tab_visible');
    }, options.debounceMs);
  };
  function set(next: ConnectionStateName, why: string): void {
    if (state === 'connected' && next === 'disconnected' && !isVisible()) checkOnVisible = true;
    state = next;
    reason = why;
  }
  win?.addEventListener('online', onOnline);
  win?.addEventListener('offline', onOffline);
  doc?.addEventListener('visibilitychange', onVisibility);
  if (!isOnline()) set('disconnected', 'initial_offline');
  return {
    getState: () => state,
    getReason: () => reason,
    isOnline,
    isVisible,
    set,
    stop() {
      clearTimeout(visibleTimer);
      win?.removeEventListener('online', onOnline);
      win?.removeEventListener('offline', onOffline);
      doc?.removeEventListener('visibilitychange', onVisibility);
    },
  };
}

// ---- manager ------------------------------------------------------------------

export interface SubscriptionClientManagerOptions {
  globalStateKey: string;
  getStreamUrl: () => string;
  getAuthHeaders?: () => Record<string, string> | null | undefined | Promise<Record<string, string> | null | undefined>;
  includeCredentials?: boolean;
  onConnected?: () => void;
  onReconnected?: () => void;
  onError?: (error: SubscriptionTransportError) => void;
  onReset?: (reason: string) => void;
  retryAttempts?: number;
  maxRetryDelay?: number;
  backoffConfig?: Partial<BackoffConfig>;
  reconnectOnVisibilityChange?: boolean;
  reconnectOnOnline?: boolean;
  visibilityDebounceMs?: number;
  shouldDeferReconnect?: (request: { reason: string }) => boolean;
  // Seams for tests.
  createProtocolClient?: (options: ClientOptions) => Client;
  random?: () => number;
  lazyCloseTimeoutMs?: number;
  getConnectionId?: () => string;
  log?: (level: 'warn' | 'error', message: string, detail?: unknown) => void;
}

export interface SubscriptionClientManager {
  getClient(): Client | null;
  getClientAsync(): Promise<Client | null>;
  reset(reason?: string): void;
  dispose(): void;
  // Signed out: drops the client and makes none until `open`.
  close(): void;
  // Signed in again; answers whether the client was closed.
  open(): boolean;
  isClosed(): boolean;
  subscribeToHeartbeat(listener: () => void): () => void;
  getConnectionState(): ConnectionState;
}

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T | Promise<T>): void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T | Promise<T>) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

interface ManagerState {
  client: Client | null;
  rawClient: Client | null;
  clientGeneration: number;
  initPromise: Promise<Client | null> | null;
  connectionState: Watcher | null;
  backoff: Backoff | null;
  reconnectTimer: ReturnType<typeof setTimeout> | undefined;
  // Callers that asked for a client while a reconnect was pending get the
  // client it makes, so one dropped socket costs one reconnect.
  reconnectJoin: Deferred<Client | null> | undefined;
  isReconnecting: boolean;
  resetInProgress: boolean;
  heartbeatListeners: Set<() => void>;
  awaitingSilentReconnect: boolean;
  hasConnectedClient: boolean;
  // Closed while signed out; every close and open moves the gate's epoch, so
  // a client made for an older epoch cannot close a newer one.
  closed: boolean;
  gateEpoch: number;
}

export const CLIENT_REGISTRY = '__tarvelsSubscriptionSingletonRegistry';

function defaultLog(level: 'warn' | 'error', message: string, detail?: unknown): void {
  if (detail === undefined) console[level](message);
  else console[level](message, detail);
}

export function createSubscriptionClientManager(options: SubscriptionClientManagerOptions): SubscriptionClientManager {
  const registry = pageRegistry<ManagerState>(CLIENT_REGISTRY);
  let state = registry.get(options.globalStateKey);
  if (!state) {
    state = {
      client: null,
      rawClient: null,
      clientGeneration: 0,
      initPromise: null,
      connectionState: null,
      backoff: null,
      reconnectTimer: undefined,
      reconnectJoin: undefined,
      isReconnecting: false,
      resetInProgress: false,
      heartbeatListeners: new Set(),
      awaitingSilentReconnect: false,
      hasConnectedClient: false,
      closed: false,
      gateEpoch: 0,
    };
    registry.set(options.globalStateKey, state);
  }
  const s = state;
  const log = options.log ?? defaultLog;
  const random = options.random ?? Math.random;
  const connectionId = options.getConnectionId ?? getSubscriptionConnectionId;
  const make = options.createProtocolClient ?? createClient;

  function safely(name: string, call: (() => void) | undefined): void {
    if (!call) return;
    try {
      call();
    } catch (error) {
      log('warn', '[subscription] ' + name + ' callback failed', error);
    }
  }

  function heartbeat(): void {
    for (const listener of [...s.heartbeatListeners]) {
      try {
        listener();
      } catch (error) {
        log('warn', '[subscription] Heartbeat listener failed', error);
      }
    }
  }

  function watcher(): Watcher {
    s.connectionState ??= createWatcher({
      debounceMs: options.visibilityDebounceMs ?? 1_000,
      onRequest: (kind, reason) => {
        const enabled = kind === 'online' ? options.reconnectOnOnline !== false : options.reconnectOnVisibilityChange !== false;
        const current = s.connectionState?.getState();
        if (!enabled || current === 'connected' || current === 'reconnecting' || s.isReconnecting) return;
        s.backoff?.reset();
        scheduleReconnect(reason);
      },
    });
    return s.connectionState;
  }

  function startWatching(): void {
    s.backoff ??= createBackoff({ ...DEFAULT_BACKOFF, ...options.backoffConfig }, random);
    watcher();
  }

  function reportError(error: SubscriptionTransportError): void {
    safely('onError', options.onError && (() => options.onError!(error)));
  }

  function onClientConnected(): void {
    const awaited = s.awaitingSilentReconnect;
    s.awaitingSilentReconnect = false;
    s.hasConnectedClient = true;
    s.backoff?.reset();
    s.connectionState?.set('connected', 'subscription_connected');
    safely('onConnected', options.onConnected);
    heartbeat();
    if (awaited) safely('onReconnected', options.onReconnected);
  }

  function onClientClosed(event: unknown): void {
    s.connectionState?.set('disconnected', 'closed');
    const code = closeCodeOf(event);
    if (code !== undefined && isNetworkCloseCode(code)) {
      s.backoff?.recordFailure();
      if (s.backoff?.shouldRetry()) scheduleReconnect('socket_closed');
      else reportError(toTransportError(event));
      return;
    }
    if (code !== 1000 && s.hasConnectedClient) s.awaitingSilentReconnect = true;
  }

  function onClientError(error: unknown): void {
    const transport = toTransportError(error);
    const category = transport.category;
    if (category === 'client_abort') return;
    const recoverable = category === 'network' || category === 'stale';
    log(recoverable ? 'warn' : 'error', '[subscription] Non-lazy error (' + category + '):', error);
    reportError(transport);
    s.connectionState?.set('disconnected', 'error_' + category);
    if (recoverable) {
      s.backoff?.recordFailure();
      scheduleReconnect('error_' + category);
    }
  }

  function wrap(raw: Client): Client {
    return {
      subscribe(payload: SubscribePayload, sink: Sink) {
        return raw.subscribe(payload, {
          next: (value) => sink.next(value),
          error: (error) => sink.error(toTransportError(error)),
          complete: () => sink.complete(),
        });
      },
      iterate: ((payload: SubscribePayload) => {
        const inner = raw.iterate(payload);
        const outer = {
          next: () => inner.next().catch((error: unknown) => Promise.reject(toTransportError(error))),
          return: (value?: unknown) => (inner.return ? inner.return(value) : Promise.resolve({ done: true, value })),
          throw: (error?: unknown) => (inner.throw ? inner.throw(error) : Promise.reject(error)),
          [Symbol.asyncIterator]() {
            return outer;
          },
        };
        return outer;
      }) as unknown as Client['iterate'],
      on: ((event: string, listener: (...args: unknown[]) => void) =>
        event === 'error'
          ? raw.on('error', (error: unknown) => listener(toTransportError(error)))
          : (raw.on as (e: string, l: (...a: unknown[]) => void) => () => void)(event, listener)) as Client['on'],
      dispose: () => raw.dispose(),
      terminate: () => raw.terminate(),
    };
  }

  async function authHeaders(): Promise<Record<string, string> | null | undefined> {
    return options.getAuthHeaders ? options.getAuthHeaders() : undefined;
  }

  function protocolClient(generation: number): Client {
    const current = () => generation === s.clientGeneration;
    const maxRetryDelay = options.maxRetryDelay ?? PROTOCOL_MAX_RETRY_DELAY_MS;
    return make({
      url: () => options.getStreamUrl(),
      lazy: true,
      lazyCloseTimeout: options.lazyCloseTimeoutMs ?? LAZY_CLOSE_TIMEOUT_MS,
      connectionParams: async () => connectionParamsFor(await authHeaders(), connectionId()),
      retryAttempts: options.retryAttempts ?? PROTOCOL_RETRY_ATTEMPTS,
      retryWait: (retries) =>
        new Promise<void>((resolve) => setTimeout(resolve, protocolRetryDelayMs(retries, maxRetryDelay, random))),
      shouldRetry: (errOrClose) => {
        const code = closeCodeOf(errOrClose);
        return code === undefined || !isFatalCloseCode(code);
      },
      on: {
        connected: () => current() && onClientConnected(),
        ping: () => current() && heartbeat(),
        pong: () => current() && heartbeat(),
        closed: (event) => current() && onClientClosed(event),
        error: (error) => current() && onClientError(error),
      },
    });
  }

  async function create(): Promise<Client | null> {
    s.clientGeneration += 1;
    const generation = s.clientGeneration;
    const gate = s.gateEpoch;
    startWatching();
    if (options.getAuthHeaders && !options.includeCredentials) {
      const headers = await authHeaders();
      if (!headers || Object.keys(headers).length === 0) {
        // Nobody is signed in: wait for a sign-in instead of trying again.
        if (gate === s.gateEpoch && !s.closed) {
          log('warn', '[subscription] No auth headers available, skipping client creation');
          close();
        }
        return null;
      }
    }
    const raw = protocolClient(generation);
    if (generation !== s.clientGeneration || s.client) {
      try {
        raw.dispose();
      } catch {
        // A client that never connected has nothing to close.
      }
      return s.client;
    }
    s.rawClient = raw;
    s.client = wrap(raw);
    return s.client;
  }

  function getClientAsync(): Promise<Client | null> {
    if (s.closed) return Promise.resolve(null);
    if (s.reconnectJoin) return s.reconnectJoin.promise;
    if (s.client) return Promise.resolve(s.client);
    if (s.initPromise) return s.initPromise;
    const creating = create();
    s.initPromise = creating;
    const clear = () => {
      if (s.initPromise === creating) s.initPromise = null;
    };
    creating.then(clear, clear);
    return creating;
  }

  function drop(): void {
    s.clientGeneration += 1;
    clearTimeout(s.reconnectTimer);
    s.reconnectTimer = undefined;
    const join = s.reconnectJoin;
    s.reconnectJoin = undefined;
    const raw = s.rawClient;
    s.client = null;
    s.rawClient = null;
    try {
      raw?.dispose();
    } catch {
      // Closing a dead socket may throw; the client is gone either way.
    }
    s.initPromise = null;
    s.awaitingSilentReconnect = false;
    s.hasConnectedClient = false;
    join?.resolve(Promise.resolve().then(getClientAsync));
  }

  function reset(reason = 'manual'): void {
    // A closed client has nothing to reset, and nobody to tell.
    if (s.closed) {
      drop();
      return;
    }
    if (s.resetInProgress) return;
    s.resetInProgress = true;
    setTimeout(() => (s.resetInProgress = false), 100);
    drop();
    safely('onReset', options.onReset && (() => options.onReset!(reason)));
  }

  function scheduleReconnect(reason: string): void {
    if (s.closed || !s.backoff || s.isReconnecting || !watcher().isOnline()) return;
    if (options.shouldDeferReconnect?.({ reason }) === true) return;
    const delay = s.backoff.nextDelay();
    clearTimeout(s.reconnectTimer);
    s.reconnectJoin ??= deferred();
    s.reconnectTimer = setTimeout(() => void runReconnect(reason), delay);
  }

  async function runReconnect(reason: string): Promise<void> {
    s.reconnectTimer = undefined;
    const join = s.reconnectJoin;
    s.reconnectJoin = undefined;
    if (s.closed) {
      join?.resolve(null);
      return;
    }
    if (s.isReconnecting || !watcher().isOnline()) {
      join?.resolve(Promise.resolve().then(getClientAsync));
      return;
    }
    s.isReconnecting = true;
    s.connectionState?.set('reconnecting', 'reconnect_attempt');
    try {
      reset(reason);
      const client = await getClientAsync();
      if (!client) throw new Error('Failed to create new subscription client');
      join?.resolve(client);
    } catch (error) {
      join?.resolve(null);
      // Signed out meanwhile: there is nothing to reconnect with.
      if (s.closed) return;
      log('warn', '[subscription] Reconnection failed:', error instanceof Error ? error.message : String(error));
      s.backoff?.recordFailure();
      s.connectionState?.set('disconnected', 'reconnect_failed');
      s.isReconnecting = false;
      if (s.backoff?.shouldRetry()) scheduleReconnect('retry_after_failure');
      else {
        log('error', '[subscription] Max reconnection attempts exceeded');
        reportError(toTransportError(error));
      }
    } finally {
      s.isReconnecting = false;
    }
  }

  function close(): void {
    s.gateEpoch += 1;
    s.closed = true;
    drop();
    s.isReconnecting = false;
    s.backoff?.reset();
    s.connectionState?.set('disconnected', 'signed_out');
    s.connectionState?.stop();
    s.connectionState = null;
  }

  return {
    getClient() {
      if (s.closed) return null;
      if (!s.client && !options.getAuthHeaders && !s.initPromise) {
        s.clientGeneration += 1;
        startWatching();
        s.rawClient = protocolClient(s.clientGeneration);
        s.client = wrap(s.rawClient);
      }
      return s.client;
    },
    getClientAsync,
    reset,
    dispose() {
      drop();
      s.connectionState?.stop();
      s.connectionState = null;
    },
    close,
    open() {
      if (!s.closed) return false;
      s.gateEpoch += 1;
      s.closed = false;
      s.backoff?.reset();
      return true;
    },
    isClosed: () => s.closed,
    subscribeToHeartbeat(listener) {
      s.heartbeatListeners.add(listener);
      return () => {
        s.heartbeatListeners.delete(listener);
      };
    },
    getConnectionState() {
      return watcher();
    },
  };
}
