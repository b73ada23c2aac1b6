// One identity's sidebar lane: the rows, histories and membership facts,
// kept current from a snapshot, pushed deltas and changes-since runs, and
// saved to the sync cache. Only the sync-host window runs these; the other
// windows see them through proxies.
import { errorText, isRecord, systemClock, type LaneClock } from '../lane-common/clock.ts';
import {
  boundKnownVersions,
  createSidebarLanePersistence,
  persistedSnapshotSchema,
  SIDEBAR_SCHEMA_VERSION,
  type PersistedHistory,
  type PersistedSnapshot,
  type SidebarLanePersistence,
  type SidebarLaneStorage,
} from './persistence.ts';
import {
  compareByRank,
  compareRevisions,
  historyScopeKey,
  isIsoTime,
  isRevisionText,
  retryDelayMs,
  rowBelongsToScope,
  rowKey,
  scopeInitialCount,
  scopePageSize,
  scopeRequest,
  validateMembershipFact,
  validateSidebarRow,
  type SidebarHistoryScope,
  type SidebarMembershipFact,
  type SidebarRow,
  type SidebarTarget,
} from './rows.ts';

export interface SidebarLaneSettings {
  maxHotRows: number;
  tarvelInitialCount: number;
  tarvelPageSize: number;
  flatInitialCount: number;
  flatPageSize: number;
  maxReconcilePages: number;
  suspicionIntervalMs: number;
  suspicionJitterRatio: number;
  triggerDelayMaxMs: number;
  saveDebounceMs: number;
  transportRetryBaseMs: number;
  transportRetryMaxMs: number;
  maxMembershipFacts: number;
  changesPageSize: number;
  targetBatchSize: number;
}

export const DEFAULT_SIDEBAR_LANE_SETTINGS: SidebarLaneSettings = {
  maxHotRows: 300,
  tarvelInitialCount: 5,
  tarvelPageSize: 10,
  flatInitialCount: 30,
  flatPageSize: 30,
  maxReconcilePages: 400,
  suspicionIntervalMs: 60_000,
  suspicionJitterRatio: 0.2,
  triggerDelayMaxMs: 5_000,
  saveDebounceMs: 1_000,
  transportRetryBaseMs: 2_000,
  transportRetryMaxMs: 30_000,
  maxMembershipFacts: 1_000,
  changesPageSize: 500,
  targetBatchSize: 200,
};

const WAKE_TICK_MS = 5_000;
const WAKE_GAP_MS = 20_000;
const MAX_RETRY_ENTRIES = 500;

export type SidebarReconcileReason = 'cold-start' | 'reconnect' | 'manual' | 'suspicion' | 'focus' | 'online' | 'wake';

// The service as the lane uses it: each call answers the operation's `data`.
export interface SidebarLaneService {
  initialSnapshot(variables: { perTarvelFirst: number; flatFirst: number }): Promise<unknown>;
  changesSince(variables: { afterRevision: string; cursor: string | null; limit: number }): Promise<unknown>;
  history(variables: { tarvelId: string | null; itemKinds: string[]; first: number; after: string | null; asOf: string | null }): Promise<unknown>;
  targets(variables: { targetIds: string[] }): Promise<unknown>;
  subscribe(variables: { userId: string }, observer: { next(data: unknown): void; error(error: unknown): void }): () => void;
  onHeartbeat?(listener: () => void): () => void;
  // The subscription client's reset event.
  onReset?(listener: () => void): () => void;
  onOnline?(listener: () => void): () => void;
}

// The lanes' clock; the sidebar lane draws no random numbers.
export type SidebarLaneClock = Omit<LaneClock, 'random'>;
export { errorText, systemClock };

export interface SidebarSyncLatencyObservation {
  lane: 'sidebar';
  deliveryMode: 'push';
  serverTime: string | null | undefined;
  sources: { id: string | null | undefined; sourceFreshnessAt: string | null | undefined }[];
}

export interface SidebarLaneHooks {
  onRowError?(error: string): void;
  onMembershipGrant?(tarvelId: string): void;
  onMembershipRevoke?(tarvelId: string): void;
  onTransportError?(error: unknown): void;
  onReconcileError?(error: unknown, reason: SidebarReconcileReason): void;
  onPersistenceError?(error: unknown): void;
  onInitialSnapshotError?(error: unknown): void;
  onHistoryError?(error: unknown, scope: SidebarHistoryScope): void;
  onHydrationError?(error: unknown): void;
}

export interface SidebarLaneLog {
  info(message: string): void;
  warn(message: string): void;
}

export interface SidebarLaneStoreOptions extends SidebarLaneHooks {
  accountId: string;
  userId: string;
  service: SidebarLaneService;
  storage?: SidebarLaneStorage | null;
  settings?: Partial<SidebarLaneSettings>;
  clock?: SidebarLaneClock;
  random?: () => number;
  reportSyncLatency?(observation: SidebarSyncLatencyObservation): void | Promise<void>;
  log?: SidebarLaneLog;
}

export interface SidebarRowItem {
  key: string;
  row: SidebarRow;
}

export interface SidebarHistoryView {
  scope: SidebarHistoryScope;
  asOf: string | null;
  rows: SidebarRowItem[];
  loadedCount: number;
  visibleCount: number;
  visibleLimit: number;
  canShowMore: boolean;
  canShowLess: boolean;
  hasMore: boolean;
  loading: boolean;
}

export interface SidebarLaneStatus {
  started: boolean;
  coldStartComplete: boolean;
  reconcileInFlight: boolean;
  revision: string;
  lastDeltaAt: number | null;
  materializedRowCount: number;
  hotRowCount: number;
  retainedRowCount: number;
  historyCacheCount: number;
}

export interface SidebarHydrateResult {
  authoritative: boolean;
  returned: SidebarTarget[];
  missing: SidebarTarget[];
}

// What the lane store and its proxies both offer a window.
export interface SidebarLane {
  start(): Promise<void>;
  stop(): Promise<void>;
  dispose(): Promise<void>;
  subscribe(listener: () => void): () => void;
  subscribeHistory(scope: SidebarHistoryScope, listener: () => void): () => void;
  getRows(): SidebarRowItem[];
  getRow(target: SidebarTarget): SidebarRow | undefined;
  getMemberships(): SidebarMembershipFact[];
  getHistory(scope: SidebarHistoryScope): SidebarHistoryView;
  loadMoreHistory(scope: SidebarHistoryScope): Promise<void>;
  showLessHistory(scope: SidebarHistoryScope): void | Promise<void>;
  clearHistory(scope?: SidebarHistoryScope): void | Promise<void>;
  setRetainedTargets(targets: SidebarTarget[]): void | Promise<void>;
  retainTarget(target: SidebarTarget): () => void;
  hydrateTargets(targets: SidebarTarget[], options?: { force?: boolean }): Promise<SidebarHydrateResult>;
  applyServerDelta(delta: unknown): void | Promise<void>;
  reconcileNow(reason: SidebarReconcileReason): Promise<void>;
  getStatus(): SidebarLaneStatus;
}

export interface SidebarLaneStore extends SidebarLane {
  // A scheduler trigger, as the focus of a workspace window fires one.
  trigger(reason: SidebarReconcileReason): void;
  // Histories with a watcher besides the caller's own (the host's publishing).
  getHistoryScopes(): SidebarHistoryScope[];
}

interface HistoryEntry {
  scope: SidebarHistoryScope;
  key: string;
  asOf: string | null;
  cursor: string | null;
  hasMore: boolean;
  rowKeys: string[];
  keySet: Set<string>;
  visibleLimit: number;
  loading: Promise<void> | null;
  view: SidebarHistoryView | null;
}

type DeltaSource = 'out-of-band' | 'reconcile-page';


export function createSidebarLaneStore(options: SidebarLaneStoreOptions): SidebarLaneStore {
  const settings: SidebarLaneSettings = { ...DEFAULT_SIDEBAR_LANE_SETTINGS, ...options.settings };
  const { accountId, userId, service } = options;
  const clock = options.clock ?? systemClock;
  const random = options.random ?? Math.random;
  const log: SidebarLaneLog = options.log ?? { info: (m) => console.info(m), warn: (m) => console.warn(m) };
  const persistence: SidebarLanePersistence | null = options.storage ? createSidebarLanePersistence(options.storage, accountId + ':' + userId) : null;

  const hook = {
    rowError: (error: string) => options.onRowError?.(error),
    reconcileError: (error: unknown, reason: SidebarReconcileReason) => {
      if (options.onReconcileError) options.onReconcileError(error, reason);
      else log.warn('[sidebar-sync] reconcile failed (' + reason + '): ' + errorText(error));
    },
    persistenceError: (error: unknown) => {
      if (options.onPersistenceError) options.onPersistenceError(error);
      else log.warn('[sidebar-sync] persistence failed: ' + errorText(error));
    },
  };

  // ---- state ----------------------------------------------------------------------
  let rows = new Map<string, SidebarRow>();
  // Insertion order is change order: a change moves its key to the end.
  let knownVersions = new Map<string, number>();
  let revision = '0';
  let histories = new Map<string, HistoryEntry>();
  let memberships = new Map<string, SidebarMembershipFact>();
  const retainedTargets = new Set<string>();
  const retainCounts = new Map<string, number>();
  const retryEntries = new Map<string, { attempts: number; retryAt: number }>();

  let started = false;
  let disposed = false;
  let startEpoch = 0;
  let starting: Promise<void> | null = null;
  let coldStartComplete = false;
  let lastDeltaAt: number | null = null;
  let reconcile: Promise<void> | null = null;
  let grantDuringReconcile = false;
  let compactionDone = false;

  const rowListeners = new Set<() => void>();
  const historyListeners = new Map<string, Set<() => void>>();
  let sortedRows: SidebarRowItem[] | null = null;

  // ---- notification ------------------------------------------------------------------
  function notifyRows(): void {
    sortedRows = null;
    for (const h of histories.values()) h.view = null;
    for (const listener of [...rowListeners]) listener();
    for (const set of historyListeners.values()) for (const listener of [...set]) listener();
  }

  function notifyHistory(key: string): void {
    const h = histories.get(key);
    if (h) h.view = null;
    for (const listener of [...(historyListeners.get(key) ?? [])]) listener();
  }

  // ---- rows ------------------------------------------------------------------------
  function revoked(tarvelId: string): boolean {
    return memberships.get(tarvelId)?.change === 'revoke';
  }

  function setKnown(key: string, version: number): void {
    knownVersions.delete(key);
    knownVersions.set(key, version);
  }

  function dropKeyFromHistories(key: string, keep?: (h: HistoryEntry) => boolean): boolean {
    let changed = false;
    for (const h of histories.values()) {
      if (keep?.(h) || !h.keySet.has(key)) continue;
      h.keySet.delete(key);
      h.rowKeys = h.rowKeys.filter((k) => k !== key);
      h.view = null;
      changed = true;
    }
    return changed;
  }

  // The user lost the tarvel: its rows, its history, and its keys elsewhere.
  function removeTarvel(tarvelId: string): boolean {
    let changed = histories.delete('tarvel:' + tarvelId);
    for (const [key, row] of [...rows]) {
      if (row.tarvelId !== tarvelId) continue;
      rows.delete(key);
      dropKeyFromHistories(key);
      changed = true;
    }
    return changed;
  }

  interface RowOutcome {
    row?: SidebarRow;
    changed: boolean;
  }

  function applyRow(raw: unknown, opts: { replaceEqual?: boolean; rehydrateEqual?: boolean } = {}): RowOutcome {
    const checked = validateSidebarRow(raw, accountId);
    if (!checked.ok) {
      hook.rowError(checked.error);
      return { changed: false };
    }
    const row = checked.value;
    if (!row.viewerIsMember) return { row, changed: removeTarvel(row.tarvelId) };
    if (revoked(row.tarvelId)) return { row, changed: false };
    const key = rowKey(row);
    const known = knownVersions.get(key);
    const comparison = known === undefined || row.rowVersion > known ? 'newer' : row.rowVersion < known ? 'stale' : 'equal';
    const present = rows.has(key);
    const apply =
      comparison === 'newer' || (comparison === 'equal' && row.deletedAt === null && (opts.replaceEqual === true || (opts.rehydrateEqual === true && !present)));
    if (!apply) return { row, changed: false };
    if (comparison === 'newer') setKnown(key, row.rowVersion);
    if (row.deletedAt !== null) {
      const had = rows.delete(key);
      const inHistory = dropKeyFromHistories(key);
      return { row, changed: had || inHistory };
    }
    dropKeyFromHistories(key, (h) => h.scope.kind !== 'tarvel' || h.scope.tarvelId === row.tarvelId);
    rows.set(key, row);
    return { row, changed: true };
  }

  // ---- memberships -------------------------------------------------------------------
  function applyMemberships(list: unknown): { revoked: string[]; granted: string[]; changed: boolean } {
    const out = { revoked: [] as string[], granted: [] as string[], changed: false };
    if (!Array.isArray(list)) return out;
    for (const raw of list) {
      const checked = validateMembershipFact(raw);
      if (!checked.ok) {
        hook.rowError(checked.error);
        continue;
      }
      const fact = checked.value;
      const known = memberships.get(fact.tarvelId);
      if (known) {
        const c = compareRevisions(known.revision, fact.revision);
        if (c > 0 || (c === 0 && (known.change === fact.change || known.change === 'revoke'))) continue;
      }
      memberships.set(fact.tarvelId, fact);
      out.changed = true;
      if (fact.change === 'revoke') {
        removeTarvel(fact.tarvelId);
        out.revoked.push(fact.tarvelId);
      } else out.granted.push(fact.tarvelId);
    }
    return out;
  }

  // ---- deltas ------------------------------------------------------------------------
  function applyDelta(delta: unknown, source: DeltaSource): void {
    if (!isRecord(delta)) {
      hook.rowError('delta: expected object');
      return;
    }
    const facts = applyMemberships(delta.membershipChanges);
    let changed = facts.changed;
    for (const raw of Array.isArray(delta.rows) ? delta.rows : []) if (applyRow(raw).changed) changed = true;
    if (source !== 'reconcile-page' && reconcile === null) {
      if (!isRevisionText(delta.revision)) hook.rowError('delta: revision is not a non-negative integer string');
      else if (compareRevisions(delta.revision, revision) >= 0) revision = delta.revision;
    }
    if (evict()) changed = true;
    lastDeltaAt = clock.now();
    noteActivity();
    markDirty();
    if (changed) notifyRows();
    for (const tarvelId of facts.revoked) {
      historyListeners.get('tarvel:' + tarvelId)?.forEach((l) => l());
      options.onMembershipRevoke?.(tarvelId);
    }
    for (const tarvelId of facts.granted) {
      options.onMembershipGrant?.(tarvelId);
      void refreshGranted(tarvelId);
      if (reconcile) grantDuringReconcile = true;
      else void reconcileNow('manual');
    }
    if (memberships.size > settings.maxMembershipFacts && !compactionDone) {
      compactionDone = true;
      void fullReset().catch((error) => hook.reconcileError(error, 'manual'));
    }
  }

  // ---- eviction ----------------------------------------------------------------------
  function isRetained(key: string): boolean {
    return retainedTargets.has(key) || (retainCounts.get(key) ?? 0) > 0;
  }

  function inAnyHistory(key: string): boolean {
    for (const h of histories.values()) if (h.keySet.has(key)) return true;
    return false;
  }

  function evict(): boolean {
    if (rows.size <= settings.maxHotRows) return false;
    const candidates: SidebarRowItem[] = [];
    for (const [key, row] of rows) if (row.kind === 'thread' && !isRetained(key) && !inAnyHistory(key)) candidates.push({ key, row });
    if (candidates.length <= settings.maxHotRows) return false;
    candidates.sort(compareByRank);
    for (const { key } of candidates.slice(settings.maxHotRows)) rows.delete(key);
    return true;
  }

  // ---- the service -------------------------------------------------------------------
  async function fetchSnapshot(): Promise<Record<string, unknown>> {
    const data = await service.initialSnapshot({ perTarvelFirst: settings.tarvelInitialCount, flatFirst: settings.flatInitialCount });
    const snapshot = isRecord(data) ? data.sidebarNavigationSnapshot : undefined;
    if (!isRecord(snapshot)) throw new Error('sidebarNavigationSnapshot returned no data');
    return snapshot;
  }

  function newHistory(scope: SidebarHistoryScope, key: string): HistoryEntry {
    return {
      scope,
      key,
      asOf: null,
      cursor: null,
      hasMore: true,
      rowKeys: [],
      keySet: new Set(),
      visibleLimit: scopeInitialCount(scope, settings),
      loading: null,
      view: null,
    };
  }

  function appendKeys(h: HistoryEntry, keys: string[]): void {
    for (const key of keys) {
      if (h.keySet.has(key)) continue;
      h.keySet.add(key);
      h.rowKeys.push(key);
    }
  }

  // Applies the rows and answers the keys of those present that the scope takes.
  function applyHistoryRows(list: unknown, scope: SidebarHistoryScope, opts: { rehydrateEqual?: boolean }): string[] {
    const keys: string[] = [];
    for (const raw of Array.isArray(list) ? list : []) {
      const { row } = applyRow(raw, opts);
      if (!row || row.deletedAt !== null || !rowBelongsToScope(row, scope)) continue;
      const key = rowKey(row);
      if (rows.has(key)) keys.push(key);
    }
    return keys;
  }

  function applySnapshot(snapshot: Record<string, unknown>): void {
    for (const raw of Array.isArray(snapshot.tarvels) ? snapshot.tarvels : []) applyRow(raw);
    const asOf = isIsoTime(snapshot.asOf) ? snapshot.asOf : null;
    const build = (scope: SidebarHistoryScope, list: unknown, hasMore: unknown, cursor: unknown) => {
      const keys = applyHistoryRows(list, scope, {});
      if (asOf === null) {
        options.onHistoryError?.(new Error('sidebar history: asOf must be an ISO timestamp'), scope);
        return;
      }
      if (scope.kind === 'tarvel' && revoked(scope.tarvelId)) return;
      const key = historyScopeKey(scope);
      const h = newHistory(scope, key);
      h.asOf = asOf;
      h.cursor = typeof cursor === 'string' ? cursor : null;
      h.hasMore = hasMore === true;
      appendKeys(h, keys);
      histories.set(key, h);
    };
    for (const group of Array.isArray(snapshot.threadGroups) ? snapshot.threadGroups : []) {
      if (!isRecord(group) || typeof group.tarvelId !== 'string' || group.tarvelId === '') {
        options.onHistoryError?.(new Error('sidebar history: invalid scope'), { kind: 'tarvel', tarvelId: String(isRecord(group) ? group.tarvelId : '') });
        continue;
      }
      build({ kind: 'tarvel', tarvelId: group.tarvelId }, group.rows, group.hasMore, group.cursor);
    }
    build({ kind: 'flat' }, snapshot.flatRows, snapshot.flatHasMore, snapshot.flatCursor);
    if (isRevisionText(snapshot.revision)) revision = snapshot.revision;
    else hook.rowError('delta: revision is not a non-negative integer string');
    evict();
    coldStartComplete = true;
    lastDeltaAt = clock.now();
    markDirty();
    notifyRows();
  }

  async function fullReset(): Promise<void> {
    const before = new Set([...rows.values()].map((r) => r.tarvelId));
    const epoch = startEpoch;
    const snapshot = await fetchSnapshot();
    if (epoch !== startEpoch) return;
    rows = new Map();
    knownVersions = new Map();
    histories = new Map();
    memberships = new Map();
    revision = '0';
    applySnapshot(snapshot);
    const after = new Set([...rows.values()].map((r) => r.tarvelId));
    for (const tarvelId of before) if (!after.has(tarvelId)) options.onMembershipRevoke?.(tarvelId);
  }

  // ---- reconciliation ----------------------------------------------------------------
  function reconcileNow(reason: SidebarReconcileReason): Promise<void> {
    if (!started) return Promise.resolve();
    if (reconcile) return reconcile;
    const run = runReconcile(reason).finally(() => {
      reconcile = null;
      noteActivity();
      if (grantDuringReconcile && started) {
        grantDuringReconcile = false;
        void reconcileNow('manual');
      }
    });
    reconcile = run;
    return run;
  }

  async function runReconcile(reason: SidebarReconcileReason): Promise<void> {
    const epoch = startEpoch;
    const from = revision;
    let cursor: string | null = null;
    try {
      for (let page = 0; page < settings.maxReconcilePages; page += 1) {
        const data = await service.changesSince({ afterRevision: from, cursor, limit: settings.changesPageSize });
        if (epoch !== startEpoch) return;
        const delta = isRecord(data) ? data.sidebarNavigationChangesSince : undefined;
        if (!isRecord(delta)) throw new Error('sidebarNavigationChangesSince returned no data');
        if (delta.resetRequired === true) {
          await fullReset();
          return;
        }
        applyDelta(delta, 'reconcile-page');
        if (delta.hasMore !== true) {
          if (isRevisionText(delta.revision)) {
            revision = delta.revision;
            markDirty();
          }
          break;
        }
        cursor = typeof delta.cursor === 'string' ? delta.cursor : null;
      }
      coldStartComplete = true;
    } catch (error) {
      hook.reconcileError(error, reason);
    }
  }

  // ---- scheduler and triggers --------------------------------------------------------
  let pendingReconnect: unknown = null;
  let suspicionTimer: unknown = null;
  let wakeTimer: unknown = null;
  let lastWakeTick = 0;
  const triggerCleanups: (() => void)[] = [];

  function trigger(reason: SidebarReconcileReason): void {
    if (!started) return;
    if (reason === 'reconnect') {
      if (pendingReconnect !== null) return;
      pendingReconnect = clock.setTimeout(() => {
        pendingReconnect = null;
        void reconcileNow('reconnect');
      }, random() * settings.triggerDelayMaxMs);
      return;
    }
    if (pendingReconnect !== null) {
      clock.clearTimeout(pendingReconnect);
      pendingReconnect = null;
    }
    void reconcileNow(reason);
  }

  function noteActivity(): void {
    if (suspicionTimer !== null) clock.clearTimeout(suspicionTimer);
    suspicionTimer = null;
    if (!started) return;
    const spread = (random() * 2 - 1) * settings.suspicionJitterRatio;
    suspicionTimer = clock.setTimeout(() => {
      suspicionTimer = null;
      trigger('suspicion');
    }, settings.suspicionIntervalMs * (1 + spread));
  }

  function installTriggers(): void {
    const reattachAnd = (reason: SidebarReconcileReason) => () => {
      reattachPushNow();
      trigger(reason);
    };
    if (service.onReset) triggerCleanups.push(service.onReset(reattachAnd('reconnect')));
    if (service.onOnline) triggerCleanups.push(service.onOnline(reattachAnd('online')));
    lastWakeTick = clock.now();
    const wake = reattachAnd('wake');
    wakeTimer = clock.setInterval(() => {
      const now = clock.now();
      const gap = now - lastWakeTick;
      lastWakeTick = now;
      if (gap > WAKE_GAP_MS) wake();
    }, WAKE_TICK_MS);
  }

  function removeTriggers(): void {
    for (const cleanup of triggerCleanups.splice(0)) cleanup();
    if (wakeTimer !== null) clock.clearInterval(wakeTimer);
    wakeTimer = null;
    if (pendingReconnect !== null) clock.clearTimeout(pendingReconnect);
    pendingReconnect = null;
    if (suspicionTimer !== null) clock.clearTimeout(suspicionTimer);
    suspicionTimer = null;
  }

  // ---- push ------------------------------------------------------------------------
  let pushStop: (() => void) | null = null;
  let heartbeatStop: (() => void) | null = null;
  let pushRetryTimer: unknown = null;
  let pushFailures = 0;

  function attachPush(): void {
    if (!started || pushStop) return;
    let live = true;
    const stopSubscription = service.subscribe(
      { userId },
      {
        next: (data) => {
          if (!live) return;
          const delta = isRecord(data) ? data.sidebarNavigationChanged : undefined;
          if (!isRecord(delta)) return;
          pushFailures = 0;
          applyDelta(delta, 'out-of-band');
          const sources = (Array.isArray(delta.rows) ? delta.rows : []).filter(isRecord).map((r) => ({
            id: typeof r.targetId === 'string' ? r.targetId : null,
            sourceFreshnessAt: typeof r.sourceFreshnessAt === 'string' ? r.sourceFreshnessAt : null,
          }));
          void Promise.resolve(
            options.reportSyncLatency?.({ lane: 'sidebar', deliveryMode: 'push', serverTime: typeof delta.serverTime === 'string' ? delta.serverTime : null, sources }),
          ).catch(() => {});
        },
        error: (error) => {
          if (!live) return;
          live = false;
          log.warn('[sidebar-sync] push subscription error; retrying: ' + errorText(error));
          options.onTransportError?.(error);
          scheduleReattach();
        },
      },
    );
    pushStop = () => {
      live = false;
      stopSubscription();
    };
    heartbeatStop =
      service.onHeartbeat?.(() => {
        pushFailures = 0;
        noteActivity();
      }) ?? null;
  }

  function detachPush(): void {
    pushStop?.();
    pushStop = null;
    heartbeatStop?.();
    heartbeatStop = null;
  }

  function scheduleReattach(): void {
    detachPush();
    if (pushRetryTimer !== null || !started) return;
    const delay = Math.min(settings.transportRetryMaxMs, settings.transportRetryBaseMs * 2 ** pushFailures);
    pushFailures += 1;
    pushRetryTimer = clock.setTimeout(() => {
      pushRetryTimer = null;
      if (!started) return;
      attachPush();
      void reconcileNow('reconnect');
    }, delay);
  }

  function reattachPushNow(): void {
    if (pushRetryTimer !== null) clock.clearTimeout(pushRetryTimer);
    pushRetryTimer = null;
    pushFailures = 0;
    detachPush();
    attachPush();
  }

  // ---- granted tarvels -----------------------------------------------------------------
  const refreshing = new Map<string, Promise<void>>();
  const refreshFailures = new Map<string, number>();
  const refreshTimers = new Map<string, unknown>();

  async function reloadFirstPage(scope: SidebarHistoryScope): Promise<void> {
    const key = historyScopeKey(scope);
    histories.set(key, newHistory(scope, key));
    await loadMoreHistory(scope);
  }

  function refreshGranted(tarvelId: string): Promise<void> {
    if (revoked(tarvelId)) return Promise.resolve();
    const running = refreshing.get(tarvelId);
    if (running) return running;
    const timer = refreshTimers.get(tarvelId);
    if (timer !== undefined) clock.clearTimeout(timer);
    refreshTimers.delete(tarvelId);
    const run = (async () => {
      try {
        const steps: Promise<unknown>[] = [
          hydrateTargets([{ kind: 'tarvel', targetId: tarvelId }], { force: true }),
          reloadFirstPage({ kind: 'tarvel', tarvelId }),
          reloadFirstPage({ kind: 'flat' }),
        ];
        const threads = histories.get('threads');
        if (threads) steps.push((async () => {
          await threads.loading?.catch(() => {});
          await reloadFirstPage({ kind: 'threads' });
        })());
        await Promise.all(steps);
        refreshFailures.delete(tarvelId);
      } catch (error) {
        hook.reconcileError(error, 'manual');
        const failures = (refreshFailures.get(tarvelId) ?? 0) + 1;
        refreshFailures.set(tarvelId, failures);
        if (!revoked(tarvelId) && started) {
          refreshTimers.set(
            tarvelId,
            clock.setTimeout(() => {
              refreshTimers.delete(tarvelId);
              void refreshGranted(tarvelId);
            }, retryDelayMs(failures)),
          );
        }
      } finally {
        refreshing.delete(tarvelId);
      }
    })();
    refreshing.set(tarvelId, run);
    return run;
  }

  // ---- targets ---------------------------------------------------------------------
  function noteRetry(key: string): void {
    const attempts = (retryEntries.get(key)?.attempts ?? 0) + 1;
    retryEntries.delete(key);
    retryEntries.set(key, { attempts, retryAt: clock.now() + retryDelayMs(attempts) });
    while (retryEntries.size > MAX_RETRY_ENTRIES) retryEntries.delete(retryEntries.keys().next().value as string);
  }

  async function hydrateTargets(targets: SidebarTarget[], opts: { force?: boolean } = {}): Promise<SidebarHydrateResult> {
    const force = opts.force === true;
    const wanted: SidebarTarget[] = [];
    const seen = new Set<string>();
    for (const t of Array.isArray(targets) ? targets : []) {
      if (!isRecord(t) || (t.kind !== 'tarvel' && t.kind !== 'thread') || typeof t.targetId !== 'string' || t.targetId === '') continue;
      const key = rowKey(t);
      if (seen.has(key)) continue;
      seen.add(key);
      wanted.push({ kind: t.kind, targetId: t.targetId });
    }
    const now = clock.now();
    const eligible = force ? wanted : wanted.filter((t) => !rows.has(rowKey(t)) && !((retryEntries.get(rowKey(t))?.retryAt ?? 0) > now));
    const authoritative = eligible.length === wanted.length;
    const ids = [...new Set(eligible.map((t) => t.targetId))];
    const came = new Set<string>();
    let changed = false;
    try {
      for (let i = 0; i < ids.length; i += settings.targetBatchSize) {
        const data = await service.targets({ targetIds: ids.slice(i, i + settings.targetBatchSize) });
        const list = isRecord(data) ? data.sidebarNavigationTargets : undefined;
        if (!Array.isArray(list)) throw new Error('sidebarNavigationTargets returned no data');
        for (const raw of list) {
          const outcome = applyRow(raw, { rehydrateEqual: true, replaceEqual: force });
          if (outcome.changed) changed = true;
          if (outcome.row) came.add(rowKey(outcome.row));
        }
      }
    } catch (error) {
      for (const t of eligible) noteRetry(rowKey(t));
      options.onHydrationError?.(error);
      throw error;
    }
    const returned: SidebarTarget[] = [];
    const missing: SidebarTarget[] = [];
    for (const t of eligible) {
      const key = rowKey(t);
      if (came.has(key)) {
        retryEntries.delete(key);
        returned.push(t);
      } else {
        noteRetry(key);
        missing.push(t);
      }
    }
    if (evict()) changed = true;
    markDirty();
    if (changed) notifyRows();
    return { authoritative, returned, missing };
  }

  // ---- histories -------------------------------------------------------------------
  function loadedRows(h: HistoryEntry): SidebarRowItem[] {
    const out: SidebarRowItem[] = [];
    for (const key of h.rowKeys) {
      const row = rows.get(key);
      if (row && rowBelongsToScope(row, h.scope)) out.push({ key, row });
    }
    return out;
  }

  function placeholderView(scope: SidebarHistoryScope, revokedScope: boolean): SidebarHistoryView {
    return {
      scope,
      asOf: null,
      rows: [],
      loadedCount: 0,
      visibleCount: 0,
      visibleLimit: scopeInitialCount(scope, settings),
      canShowMore: !revokedScope,
      canShowLess: false,
      hasMore: !revokedScope,
      loading: false,
    };
  }

  function getHistory(scope: SidebarHistoryScope): SidebarHistoryView {
    const key = historyScopeKey(scope);
    if (scope.kind === 'tarvel' && revoked(scope.tarvelId)) return placeholderView(scope, true);
    const h = histories.get(key);
    if (!h) return placeholderView(scope, false);
    if (h.view) return h.view;
    const loaded = loadedRows(h);
    const visible = loaded.slice(0, h.visibleLimit);
    h.view = {
      scope: h.scope,
      asOf: h.asOf,
      rows: visible,
      loadedCount: loaded.length,
      visibleCount: visible.length,
      visibleLimit: h.visibleLimit,
      canShowMore: h.visibleLimit < loaded.length || h.hasMore,
      canShowLess: h.visibleLimit > scopeInitialCount(h.scope, settings),
      hasMore: h.hasMore,
      loading: h.loading !== null,
    };
    return h.view;
  }

  function loadMoreHistory(scope: SidebarHistoryScope): Promise<void> {
    const key = historyScopeKey(scope);
    if (!started) return Promise.resolve();
    if (scope.kind === 'tarvel' && revoked(scope.tarvelId)) return Promise.resolve();
    let h = histories.get(key);
    if (!h) {
      h = newHistory(scope, key);
      histories.set(key, h);
    }
    if (h.loading) return h.loading;
    const entry = h;
    const first = entry.asOf === null;
    const previousLimit = entry.visibleLimit;
    if (!first) {
      entry.visibleLimit += scopePageSize(scope, settings);
      if (loadedRows(entry).length >= entry.visibleLimit || !entry.hasMore) {
        notifyHistory(key);
        return Promise.resolve();
      }
    }
    const epoch = startEpoch;
    const request = scopeRequest(scope);
    const run = (async () => {
      try {
        const data = await service.history({
          tarvelId: request.tarvelId,
          itemKinds: request.itemKinds,
          first: first ? scopeInitialCount(scope, settings) : scopePageSize(scope, settings),
          after: entry.cursor,
          asOf: entry.asOf,
        });
        if (!started || epoch !== startEpoch || histories.get(key) !== entry) return;
        const page = isRecord(data) ? data.sidebarNavigationHistory : undefined;
        if (!isRecord(page)) throw new Error('sidebarNavigationHistory returned no data');
        const pageAsOf = typeof page.asOf === 'string' ? page.asOf : null;
        if (entry.asOf !== null && pageAsOf !== entry.asOf) throw new Error('sidebar history: asOf changed from ' + entry.asOf + ' to ' + String(pageAsOf));
        appendKeys(entry, applyHistoryRows(page.rows, scope, { rehydrateEqual: true }));
        entry.asOf = pageAsOf;
        entry.cursor = typeof page.cursor === 'string' ? page.cursor : null;
        entry.hasMore = page.hasMore === true;
        evict();
        markDirty();
        notifyRows();
      } catch (error) {
        entry.visibleLimit = previousLimit;
        options.onHistoryError?.(error, scope);
        throw error;
      } finally {
        entry.loading = null;
        if (histories.get(key) === entry) notifyHistory(key);
      }
    })();
    entry.loading = run;
    notifyHistory(key);
    return run;
  }

  function showLessHistory(scope: SidebarHistoryScope): void {
    const key = historyScopeKey(scope);
    const h = histories.get(key);
    if (!h) return;
    h.visibleLimit = scopeInitialCount(scope, settings);
    notifyHistory(key);
  }

  function clearHistory(scope?: SidebarHistoryScope): void {
    if (scope) histories.delete(historyScopeKey(scope));
    else histories.clear();
    evict();
    markDirty();
    notifyRows();
  }

  // ---- persistence -------------------------------------------------------------------
  let dirty = false;
  let saveTimer: unknown = null;
  let saving: Promise<void> | null = null;

  function markDirty(): void {
    if (!persistence) return;
    dirty = true;
    if (saveTimer === null && saving === null) {
      saveTimer = clock.setTimeout(() => {
        saveTimer = null;
        void save();
      }, settings.saveDebounceMs);
    }
  }

  function persistedSnapshot(): PersistedSnapshot {
    const kept = boundKnownVersions(knownVersions, (key) => rows.has(key));
    if (kept.length < knownVersions.size) {
      const keep = new Set(kept.map(([key]) => key));
      knownVersions = new Map([...knownVersions].filter(([key]) => keep.has(key)));
    }
    const saved: PersistedHistory[] = [];
    for (const h of histories.values()) {
      if (h.asOf === null) continue;
      saved.push({ scope: h.scope, asOf: h.asOf, cursor: h.cursor, hasMore: h.hasMore, rowKeys: [...h.rowKeys] });
    }
    return {
      schemaVersion: SIDEBAR_SCHEMA_VERSION,
      accountId,
      revision,
      rows: [...rows.values()],
      knownVersions: [...knownVersions],
      histories: saved,
      memberships: [...memberships.values()],
    };
  }

  // One write at a time; changes made meanwhile go into the next one, which
  // always carries the newest state.
  function save(): Promise<void> {
    if (!persistence) return Promise.resolve();
    if (saving) return saving;
    dirty = false;
    const run = persistence
      .save(persistedSnapshot(), rows as Map<string, object>)
      .catch((error) => hook.persistenceError(error))
      .finally(() => {
        saving = null;
        if (dirty) {
          dirty = false;
          markDirty();
        }
      });
    saving = run;
    return run;
  }

  async function flush(): Promise<void> {
    if (!persistence) return;
    if (saveTimer !== null) clock.clearTimeout(saveTimer);
    saveTimer = null;
    if (saving) await saving;
    if (saveTimer !== null) clock.clearTimeout(saveTimer);
    saveTimer = null;
    if (dirty) await save();
  }

  function hydrateSnapshot(raw: unknown): boolean {
    const parsed = persistedSnapshotSchema.safeParse(raw);
    if (!parsed.success || parsed.data.accountId !== accountId) return false;
    const snapshot = parsed.data;
    applyMemberships(snapshot.memberships);
    for (const row of snapshot.rows) applyRow(row);
    if (rows.size === 0) {
      memberships = new Map();
      knownVersions = new Map();
      return false;
    }
    for (const [key, version] of snapshot.knownVersions) {
      const known = knownVersions.get(key);
      if (known === undefined || version > known) setKnown(key, version);
    }
    for (const saved of snapshot.histories) {
      let key: string;
      try {
        key = historyScopeKey(saved.scope as SidebarHistoryScope);
      } catch {
        continue;
      }
      const scope = saved.scope as SidebarHistoryScope;
      if ((scope.kind === 'tarvel' && revoked(scope.tarvelId)) || !isIsoTime(saved.asOf)) continue;
      const h = newHistory(scope, key);
      h.asOf = saved.asOf;
      h.cursor = saved.cursor;
      h.hasMore = saved.hasMore;
      appendKeys(
        h,
        saved.rowKeys.filter((k) => rows.has(k)),
      );
      histories.set(key, h);
    }
    revision = snapshot.revision;
    return true;
  }

  // ---- lifecycle ---------------------------------------------------------------------
  function start(): Promise<void> {
    if (disposed) return Promise.reject(new Error('sidebar-sync: store is disposed'));
    if (starting) return starting;
    if (started) return Promise.resolve();
    started = true;
    const epoch = ++startEpoch;
    let run: Promise<void> | null = null;
    run = (async () => {
      try {
        let hydrated = false;
        if (persistence) {
          try {
            const saved = await persistence.load();
            if (epoch !== startEpoch) return;
            if (saved !== undefined) {
              hydrated = hydrateSnapshot(saved);
              if (!hydrated) await persistence.remove();
            }
          } catch (error) {
            hook.persistenceError(error);
          }
        }
        if (epoch !== startEpoch) return;
        if (hydrated) {
          coldStartComplete = true;
          evict();
          notifyRows();
        } else {
          try {
            const snapshot = await fetchSnapshot();
            if (epoch !== startEpoch) return;
            applySnapshot(snapshot);
          } catch (error) {
            options.onInitialSnapshotError?.(error);
          }
        }
        if (epoch !== startEpoch) return;
        attachPush();
        installTriggers();
        noteActivity();
        void reconcileNow(revision === '0' ? 'cold-start' : 'reconnect');
      } catch (error) {
        if (epoch === startEpoch) await stop();
        throw error;
      } finally {
        if (starting === run) starting = null;
      }
    })();
    starting = run;
    return run;
  }

  async function stop(): Promise<void> {
    if (started) {
      started = false;
      startEpoch += 1;
      starting = null;
      removeTriggers();
      detachPush();
      if (pushRetryTimer !== null) clock.clearTimeout(pushRetryTimer);
      pushRetryTimer = null;
      for (const timer of refreshTimers.values()) clock.clearTimeout(timer);
      refreshTimers.clear();
    }
    await flush();
  }

  async function dispose(): Promise<void> {
    disposed = true;
    await stop();
    await persistence?.idle();
  }

  function getStatus(): SidebarLaneStatus {
    let hot = 0;
    let retained = 0;
    for (const [key, row] of rows) {
      const isHeld = isRetained(key);
      if (isHeld) retained += 1;
      if (row.kind === 'thread' && !isHeld && !inAnyHistory(key)) hot += 1;
    }
    return {
      started,
      coldStartComplete,
      reconcileInFlight: reconcile !== null,
      revision,
      lastDeltaAt,
      materializedRowCount: rows.size,
      hotRowCount: hot,
      retainedRowCount: retained,
      historyCacheCount: histories.size,
    };
  }

  return {
    start,
    stop,
    dispose,
    trigger,
    subscribe(listener) {
      rowListeners.add(listener);
      return () => rowListeners.delete(listener);
    },
    subscribeHistory(scope, listener) {
      const key = historyScopeKey(scope);
      let set = historyListeners.get(key);
      if (!set) historyListeners.set(key, (set = new Set()));
      set.add(listener);
      return () => {
        set.delete(listener);
        if (set.size === 0) historyListeners.delete(key);
      };
    },
    getRows() {
      sortedRows ??= [...rows].map(([key, row]) => ({ key, row })).sort(compareByRank);
      return sortedRows;
    },
    getRow: (target) => rows.get(rowKey(target)),
    getMemberships: () => [...memberships.values()],
    getHistory,
    getHistoryScopes: () => [...histories.values()].map((h) => h.scope),
    loadMoreHistory,
    showLessHistory,
    clearHistory,
    setRetainedTargets(targets) {
      retainedTargets.clear();
      for (const t of targets) retainedTargets.add(rowKey(t));
      if (evict()) notifyRows();
    },
    retainTarget(target) {
      const key = rowKey(target);
      retainCounts.set(key, (retainCounts.get(key) ?? 0) + 1);
      let released = false;
      return () => {
        if (released) return;
        released = true;
        const left = (retainCounts.get(key) ?? 1) - 1;
        if (left > 0) retainCounts.set(key, left);
        else retainCounts.delete(key);
        if (evict()) notifyRows();
      };
    },
    hydrateTargets,
    applyServerDelta: (delta) => applyDelta(delta, 'out-of-band'),
    reconcileNow,
    getStatus,
  };
}
