// Groups a window's subscriptions into scopes with budgets and priorities,
// retries single operations, and restarts the whole client after repeated
// recoverable failures, with a cooldown so a failing service is not hammered.
import type { Client } from 'graphql-ws';
import { errorCategory, isRecoverableError as defaultIsRecoverable } from '@data/transport/index.ts';
import { createBackoff, DEFAULT_BACKOFF, type Backoff, type BackoffConfig } from './backoff.ts';

export type SubscriptionPriority = 'critical' | 'normal' | 'background';

const RANK: Record<SubscriptionPriority, number> = { critical: 0, normal: 1, background: 2 };

export const SCOPE_BUDGETS: Readonly<Record<string, number>> = {
  'tarvels-feed': 3,
  'tarvel-ai-sessions': 1,
  'tarvel-feed': 2,
  'chat-sync': 8,
  'activity-sync': 1,
  'sidebar-sync': 1,
  'tarvel-chat': 5,
  'guest-meeting': 6,
  'meeting-waiting-room': 2,
  'thread-panel': 4,
  'route-revalidation': 8,
  'global-notifications': 1,
  'workspace-notifications': 1,
  'member-tarvel-chat-cache': 1,
};

type Rule = [matches: (name: string) => boolean, scopeId: string, priority: SubscriptionPriority];
const has = (...parts: string[]) => (name: string) => parts.some((p) => name.includes(p));

// First match wins, on the operation name in lower case.
const SCOPE_RULES: readonly Rule[] = [
  [has('tarvelaisessionschanged'), 'tarvel-ai-sessions', 'critical'],
  [has('tarvelfeedevent'), 'tarvel-feed', 'critical'],
  [has('guestmeetingfeeds'), 'guest-meeting', 'critical'],
  [has('membertarvelchatevent'), 'member-tarvel-chat-cache', 'critical'],
  [has('chatsyncadapterrowchanged'), 'chat-sync', 'critical'],
  [has('activitysyncadapterentrychanged'), 'activity-sync', 'critical'],
  [has('sidebarsyncadapternavigationchanged'), 'sidebar-sync', 'critical'],
  [has('tarvelmessageadded', 'tarvelmessageupdated'), 'tarvel-chat', 'critical'],
  [has('tarvelthreadmembershipchanged'), 'tarvel-chat', 'normal'],
  [has('tarveltypingchanged', 'meetingtranscriptupdated'), 'tarvel-chat', 'normal'],
  [has('tarvelautoresearch', 'tarveloverlaychanged', 'meetingtopicupdated'), 'route-revalidation', 'normal'],
  [has('meetingjoinrequested'), 'meeting-waiting-room', 'critical'],
  [(n) => (n.includes('workstream') && n.includes('feeditemappended')) || n.includes('workstreamupdated'), 'route-revalidation', 'normal'],
  [has('artifactupdated'), 'route-revalidation', 'normal'],
  [has('notification'), 'global-notifications', 'critical'],
  [has('presence'), 'global-notifications', 'background'],
];

export interface ResolvedScope {
  scopeId: string;
  maxOps: number;
  priority: SubscriptionPriority;
}

export function resolveSubscriptionScope(operationName: string): ResolvedScope {
  const name = operationName.toLowerCase();
  const rule = SCOPE_RULES.find(([matches]) => matches(name));
  const scopeId = rule?.[1] ?? 'tarvels-feed';
  return { scopeId, maxOps: SCOPE_BUDGETS[scopeId], priority: rule?.[2] ?? 'normal' };
}

// Not finite: unlimited; negative: none; fractions round down.
export function normalizeBudget(value: number): number {
  if (!Number.isFinite(value)) return Number.POSITIVE_INFINITY;
  if (value < 0) return 0;
  return Math.floor(value);
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function stableStringify(value: unknown): string {
  return (
    JSON.stringify(value, (_key, v: unknown) =>
      isPlainObject(v) ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, v[k]])) : v,
    ) ?? 'null'
  );
}

export function operationSignature(query: string, variables: unknown): string {
  return query + '::' + stableStringify(variables ?? {});
}

export const REALTIME_UNCONFIRMED = 'The realtime request could not be confirmed.';
export const EXECUTE_ONCE_TIMEOUT_MS = 8_000;

type StopReason = 'scope_paused' | 'scope_budget' | 'replaced' | 'removed' | 'restart' | 'scope_disposed' | 'disposed';
type OperationStatus = 'paused' | 'running' | 'starting' | 'suppressed' | 'idle';

interface Operation {
  scopeId: string;
  key: string;
  fullKey: string;
  signature: string;
  query: string;
  variables: Record<string, unknown>;
  operationName: string | undefined;
  priority: SubscriptionPriority;
  desired: boolean;
  suppressed: boolean;
  running: boolean;
  starting: boolean;
  runVersion: number;
  consecutiveFailures: number;
  updatedAt: number;
  order: number;
  lastStartedAt: number | null;
  lastEventAt: number | null;
  lastErrorAt: number | null;
  lastErrorCategory: string | null;
  stopRun: (() => void) | undefined;
  onData: (result: unknown) => void;
  onError: (error: unknown) => void;
}

interface Scope {
  scopeId: string;
  maxOps: number;
  paused: boolean;
  disposed: boolean;
  operations: Map<string, Operation>;
}

interface Metrics {
  recoverableFailures: number;
  fatalFailures: number;
  restartCycles: number;
  restartJoinCount: number;
  unexpectedCompletions: number;
  startedOperations: number;
  stoppedOperations: number;
  clientResets: number;
  operationRetries: number;
}

interface OrchestratorState {
  scopes: Map<string, Scope>;
  backoff: Backoff;
  recoverableFailureStreak: number;
  cooldownUntil: number;
  restartInFlight: Promise<void> | null;
  pendingSocketOperations: Set<() => void>;
  timers: Set<ReturnType<typeof setTimeout>>;
  metrics: Metrics;
  disposed: boolean;
  counter: number;
}

export interface UpsertRequest {
  key: string;
  query: string;
  variables?: Record<string, unknown>;
  operationName?: string;
  priority?: SubscriptionPriority;
  onData?: (result: unknown) => void;
  onError?: (error: unknown) => void;
}

export interface ScopeHandle {
  readonly scopeId: string;
  upsert(request: UpsertRequest): void;
  remove(key: string): void;
  pause(): void;
  resume(): void;
  dispose(): void;
}

export interface SubscriptionOrchestratorOptions {
  globalStateKey: string;
  getClient?: () => Client | null | undefined;
  getClientAsync?: () => Promise<Client | null | undefined>;
  resetClient?: (reason: string) => void;
  // True while the client is closed for good (signed out): operations then
  // wait, with no restart cycle, until `reconcile` after it opens again.
  isClientClosed?: () => boolean;
  isRecoverableError?: (error: unknown) => boolean;
  backoffConfig?: Partial<BackoffConfig>;
  recoverableFailuresBeforeCooldown?: number;
  cooldownMs?: number;
  opRetryBaseDelayMs?: number;
  opRetryMaxDelayMs?: number;
  scopeDefaults?: Record<string, number>;
  now?: () => number;
  random?: () => number;
  log?: (message: string, detail?: unknown) => void;
}

export interface OrchestratorStats {
  restartInFlight: boolean;
  recoverableFailureStreak: number;
  cooldownUntil: number;
  metrics: Metrics;
  totals: { scopeCount: number; operationCount: number; activeOperations: number; suppressedOperations: number };
  scopes: {
    scopeId: string;
    maxOps: number;
    paused: boolean;
    operationCount: number;
    activeOperations: number;
    suppressedOperations: number;
    operations: {
      key: string;
      signature: string;
      priority: SubscriptionPriority;
      status: OperationStatus;
      desired: boolean;
      lastStartedAt: number | null;
      lastEventAt: number | null;
      lastErrorAt: number | null;
      lastErrorCategory: string | null;
    }[];
  }[];
}

export interface SubscriptionOrchestrator {
  openScope(scopeId: string, options?: { maxOps?: number; paused?: boolean }): ScopeHandle;
  reconcile(): void;
  executeOnce(request: { query: string; variables?: Record<string, unknown>; operationName?: string }): Promise<unknown | null>;
  getStats(): OrchestratorStats;
  dispose(): void;
}

export const ORCHESTRATOR_REGISTRY = '__tarvelsSubscriptionOrchestratorRegistry';

function registry(): Map<string, OrchestratorState> {
  const holder = globalThis as unknown as Record<string, Map<string, OrchestratorState> | undefined>;
  return (holder[ORCHESTRATOR_REGISTRY] ??= new Map());
}

function emptyMetrics(): Metrics {
  return {
    recoverableFailures: 0,
    fatalFailures: 0,
    restartCycles: 0,
    restartJoinCount: 0,
    unexpectedCompletions: 0,
    startedOperations: 0,
    stoppedOperations: 0,
    clientResets: 0,
    operationRetries: 0,
  };
}

export function createSubscriptionOrchestrator(options: SubscriptionOrchestratorOptions): SubscriptionOrchestrator {
  const now = options.now ?? Date.now;
  const isRecoverable = options.isRecoverableError ?? defaultIsRecoverable;
  const threshold = options.recoverableFailuresBeforeCooldown ?? 3;
  const cooldownMs = options.cooldownMs ?? 5_000;
  const retryBase = options.opRetryBaseDelayMs ?? 1_000;
  const retryMax = options.opRetryMaxDelayMs ?? 15_000;
  const defaults = { ...SCOPE_BUDGETS, ...options.scopeDefaults };
  const log = options.log ?? ((message: string, detail?: unknown) => console.warn(message, detail));

  const states = registry();
  let existing = states.get(options.globalStateKey);
  if (!existing || existing.disposed) {
    existing = {
      scopes: new Map(),
      backoff: createBackoff({ ...DEFAULT_BACKOFF, ...options.backoffConfig }, options.random),
      recoverableFailureStreak: 0,
      cooldownUntil: 0,
      restartInFlight: null,
      pendingSocketOperations: new Set(),
      timers: new Set(),
      metrics: emptyMetrics(),
      disposed: false,
      counter: 0,
    };
    states.set(options.globalStateKey, existing);
  }
  const st = existing;

  function later(ms: number, run: () => void): void {
    const timer = setTimeout(() => {
      st.timers.delete(timer);
      run();
    }, ms);
    st.timers.add(timer);
  }

  function sleep(ms: number): Promise<void> {
    return new Promise((resolve) => later(ms, resolve));
  }

  function stop(op: Operation, reason: StopReason): void {
    op.runVersion += 1;
    if (op.running) st.metrics.stoppedOperations += 1;
    op.running = false;
    op.starting = false;
    op.suppressed = reason === 'scope_budget';
    const end = op.stopRun;
    op.stopRun = undefined;
    try {
      end?.();
    } catch {
      // An ended subscription may refuse to end twice.
    }
  }

  function reconcileScope(scope: Scope): void {
    if (scope.disposed) return;
    const desired = [...scope.operations.values()]
      .filter((op) => op.desired)
      .sort((a, b) => RANK[a.priority] - RANK[b.priority] || b.updatedAt - a.updatedAt || b.order - a.order);
    const limit = scope.paused ? 0 : scope.maxOps;
    desired.forEach((op, index) => {
      if (index < limit) {
        op.suppressed = false;
        start(scope, op);
      } else if (op.running || op.starting || !op.suppressed || scope.paused) {
        stop(op, scope.paused ? 'scope_paused' : 'scope_budget');
      }
    });
  }

  function reconcileAll(): void {
    for (const scope of [...st.scopes.values()]) reconcileScope(scope);
  }

  function retry(scope: Scope, op: Operation): void {
    op.consecutiveFailures += 1;
    if (op.consecutiveFailures >= 3) {
      void restartCycle('operation:' + op.fullKey);
      return;
    }
    st.metrics.operationRetries += 1;
    const version = op.runVersion;
    later(Math.min(retryBase * 2 ** (op.consecutiveFailures - 1), retryMax), () => {
      if (st.disposed || scope.disposed || !op.desired || scope.paused || op.suppressed) return;
      if (op.running || op.starting || op.runVersion !== version) return;
      start(scope, op);
    });
  }

  function start(scope: Scope, op: Operation): void {
    if (st.disposed || scope.disposed || !op.desired || op.suppressed || op.running || op.starting || scope.paused) return;
    op.starting = true;
    op.lastStartedAt = now();
    op.runVersion += 1;
    const run = op.runVersion;
    const current = () => run === op.runVersion;
    const end = () => {
      if (!current()) return;
      op.starting = false;
      op.running = false;
      op.stopRun = undefined;
    };
    void (async () => {
      let client: Client | null | undefined = options.getClient?.() ?? null;
      if (!client) {
        try {
          client = (await options.getClientAsync?.()) ?? null;
        } catch {
          client = null;
        }
      }
      if (!current()) return;
      if (!client) {
        end();
        op.lastErrorAt = now();
        if (options.isClientClosed?.() === true) {
          op.lastErrorCategory = 'client_closed';
          return;
        }
        op.lastErrorCategory = 'client_unavailable';
        void restartCycle('client_unavailable:' + op.fullKey);
        return;
      }
      op.starting = false;
      op.running = true;
      st.metrics.startedOperations += 1;
      const unsubscribe = client.subscribe(
        { query: op.query, variables: op.variables, ...(op.operationName ? { operationName: op.operationName } : {}) },
        {
          next: (result) => {
            if (!current()) return;
            op.lastEventAt = now();
            op.consecutiveFailures = 0;
            st.recoverableFailureStreak = 0;
            st.cooldownUntil = 0;
            st.backoff.reset();
            op.onData(result);
          },
          error: (error) => {
            if (!current()) return;
            end();
            const category = errorCategory(error);
            op.lastErrorAt = now();
            op.lastErrorCategory = category;
            if (category === 'client_abort') return;
            if (isRecoverable(error)) {
              st.metrics.recoverableFailures += 1;
              retry(scope, op);
            } else {
              st.metrics.fatalFailures += 1;
              op.onError(error);
            }
          },
          complete: () => {
            if (!current()) return;
            end();
            if (!op.desired) return;
            st.metrics.unexpectedCompletions += 1;
            op.lastErrorAt = now();
            op.lastErrorCategory = 'unexpected_complete';
            retry(scope, op);
          },
        },
      );
      if (current() && op.running) op.stopRun = unsubscribe;
    })();
  }

  function restartCycle(label: string): Promise<void> {
    if (st.restartInFlight) {
      st.metrics.restartJoinCount += 1;
      return st.restartInFlight;
    }
    const cycle = (async () => {
      st.recoverableFailureStreak += 1;
      st.backoff.recordFailure();
      let delay = st.backoff.nextDelay();
      if (st.recoverableFailureStreak >= threshold) st.cooldownUntil = Math.max(st.cooldownUntil, now() + cooldownMs);
      const untilCooldown = st.cooldownUntil - now();
      if (untilCooldown > delay) delay = untilCooldown;
      await sleep(delay);
      if (st.disposed) return;
      // Signed out meanwhile: nothing restarts until the client opens again.
      if (options.isClientClosed?.() === true) {
        st.restartInFlight = null;
        return;
      }
      options.resetClient?.('orchestrator_restart:' + label);
      st.metrics.clientResets += 1;
      for (const scope of st.scopes.values()) {
        for (const op of scope.operations.values()) if (op.running || op.starting) stop(op, 'restart');
      }
      st.restartInFlight = null;
      reconcileAll();
      st.metrics.restartCycles += 1;
    })()
      .catch((error: unknown) => log('[subscription-orchestrator] restart failed:', error instanceof Error ? error.message : String(error)))
      .finally(() => {
        if (st.restartInFlight === cycle) st.restartInFlight = null;
      });
    st.restartInFlight = cycle;
    return cycle;
  }

  function handle(scopeId: string): ScopeHandle {
    const live = () => {
      const scope = st.scopes.get(scopeId);
      return scope && !scope.disposed && !st.disposed ? scope : undefined;
    };
    return {
      scopeId,
      upsert(request) {
        const scope = live();
        if (!scope) return;
        const signature = operationSignature(request.query, request.variables);
        const priority = request.priority ?? 'normal';
        const onData = request.onData ?? (() => {});
        const onError = request.onError ?? (() => {});
        const present = scope.operations.get(request.key);
        st.counter += 1;
        if (present && present.signature === signature) {
          Object.assign(present, { priority, onData, onError, desired: true, updatedAt: now(), order: st.counter });
          reconcileScope(scope);
          return;
        }
        if (present) stop(present, 'replaced');
        scope.operations.set(request.key, {
          scopeId,
          key: request.key,
          fullKey: scopeId + ':' + request.key,
          signature,
          query: request.query,
          variables: request.variables ?? {},
          operationName: request.operationName,
          priority,
          desired: true,
          suppressed: false,
          running: false,
          starting: false,
          runVersion: present?.runVersion ?? 0,
          consecutiveFailures: 0,
          updatedAt: now(),
          order: st.counter,
          lastStartedAt: null,
          lastEventAt: null,
          lastErrorAt: null,
          lastErrorCategory: null,
          stopRun: undefined,
          onData,
          onError,
        });
        reconcileScope(scope);
      },
      remove(key) {
        const scope = live();
        const op = scope?.operations.get(key);
        if (!scope || !op) return;
        op.desired = false;
        stop(op, 'removed');
        scope.operations.delete(key);
        reconcileScope(scope);
      },
      pause() {
        const scope = live();
        if (!scope) return;
        scope.paused = true;
        reconcileScope(scope);
      },
      resume() {
        const scope = live();
        if (!scope) return;
        scope.paused = false;
        reconcileScope(scope);
      },
      dispose() {
        const scope = live();
        if (!scope) return;
        for (const op of scope.operations.values()) {
          op.desired = false;
          stop(op, 'scope_disposed');
        }
        scope.operations.clear();
        scope.disposed = true;
        st.scopes.delete(scopeId);
      },
    };
  }

  function statusOf(scope: Scope, op: Operation): OperationStatus {
    if (scope.paused) return 'paused';
    if (op.running) return 'running';
    if (op.starting) return 'starting';
    if (op.suppressed) return 'suppressed';
    return 'idle';
  }

  return {
    openScope(scopeId, scopeOptions = {}) {
      if (st.disposed) throw new Error('Subscription orchestrator is disposed');
      const budget = normalizeBudget(scopeOptions.maxOps ?? defaults[scopeId] ?? Number.POSITIVE_INFINITY);
      const scope = st.scopes.get(scopeId);
      if (scope && !scope.disposed) {
        const changed = scope.maxOps !== budget || (scopeOptions.paused !== undefined && scope.paused !== scopeOptions.paused);
        if (scopeOptions.maxOps !== undefined) scope.maxOps = budget;
        if (scopeOptions.paused !== undefined) scope.paused = scopeOptions.paused;
        if (changed) reconcileScope(scope);
      } else {
        st.scopes.set(scopeId, { scopeId, maxOps: budget, paused: scopeOptions.paused ?? false, disposed: false, operations: new Map() });
      }
      return handle(scopeId);
    },
    reconcile: reconcileAll,
    executeOnce(request) {
      const client = options.getClient?.();
      if (!client || st.disposed) return Promise.resolve(null);
      return new Promise((resolve, reject) => {
        let settled = false;
        const offs: (() => void)[] = [];
        const finish = (outcome: () => void) => {
          if (settled) return;
          settled = true;
          clearTimeout(timer);
          st.pendingSocketOperations.delete(cancel);
          for (const off of offs) off();
          outcome();
        };
        const fail = () => finish(() => reject(new Error(REALTIME_UNCONFIRMED)));
        const cancel = fail;
        const timer = setTimeout(fail, EXECUTE_ONCE_TIMEOUT_MS);
        st.pendingSocketOperations.add(cancel);
        offs.push(client.on('closed', fail), client.on('error', fail));
        const unsubscribe = client.subscribe(
          { query: request.query, variables: request.variables ?? {}, ...(request.operationName ? { operationName: request.operationName } : {}) },
          {
            next: (result) => finish(() => resolve(result)),
            error: fail,
            complete: fail,
          },
        );
        offs.push(unsubscribe);
      });
    },
    getStats() {
      const scopes = [...st.scopes.values()]
        .sort((a, b) => (a.scopeId < b.scopeId ? -1 : a.scopeId > b.scopeId ? 1 : 0))
        .map((scope) => {
          const all = [...scope.operations.values()];
          const desired = all.filter((op) => op.desired).sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
          return {
            scopeId: scope.scopeId,
            maxOps: scope.maxOps,
            paused: scope.paused,
            operationCount: all.length,
            activeOperations: all.filter((op) => op.running || op.starting).length,
            suppressedOperations: all.filter((op) => op.suppressed).length,
            operations: desired.map((op) => ({
              key: op.key,
              signature: op.signature,
              priority: op.priority,
              status: statusOf(scope, op),
              desired: op.desired,
              lastStartedAt: op.lastStartedAt,
              lastEventAt: op.lastEventAt,
              lastErrorAt: op.lastErrorAt,
              lastErrorCategory: op.lastErrorCategory,
            })),
          };
        });
      return {
        restartInFlight: st.restartInFlight !== null,
        recoverableFailureStreak: st.recoverableFailureStreak,
        cooldownUntil: st.cooldownUntil,
        metrics: { ...st.metrics },
        totals: {
          scopeCount: scopes.length,
          operationCount: scopes.reduce((n, s) => n + s.operationCount, 0),
          activeOperations: scopes.reduce((n, s) => n + s.activeOperations, 0),
          suppressedOperations: scopes.reduce((n, s) => n + s.suppressedOperations, 0),
        },
        scopes,
      };
    },
    dispose() {
      for (const cancel of [...st.pendingSocketOperations]) cancel();
      for (const scope of [...st.scopes.keys()]) handle(scope).dispose();
      for (const timer of st.timers) clearTimeout(timer);
      st.timers.clear();
      st.restartInFlight = null;
      st.disposed = true;
    },
  };
}
