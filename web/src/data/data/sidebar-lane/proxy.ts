// A workspace window's view of one identity's lane: a mirror of the host's
// state messages, with requests forwarded to the host.
import type { SyncHostClient } from '@data/boot/index.ts';
import {
  identityKey,
  type PublishedHistory,
  type SidebarCommand,
  type SidebarCommandOp,
  type SidebarMessage,
  type SidebarStateMessage,
} from './protocol.ts';
import {
  compareByRank,
  historyScopeKey,
  rowKey,
  type SidebarHistoryScope,
  type SidebarMembershipFact,
  type SidebarRow,
  type SidebarTarget,
} from './rows.ts';
import {
  DEFAULT_SIDEBAR_LANE_SETTINGS,
  errorText,
  systemClock,
  type SidebarHistoryView,
  type SidebarHydrateResult,
  type SidebarLane,
  type SidebarLaneClock,
  type SidebarLaneStatus,
  type SidebarReconcileReason,
  type SidebarRowItem,
} from './store.ts';

const ATTACH_EVERY_MS = 1_000;
const REQUEST_TIMEOUT_MS = 120_000;
const STATE_WAIT_MS = 2_000;
const DETACH_WAIT_MS = 1_000;

export interface SidebarLaneProxy extends SidebarLane {
  notifyFocus(): void;
  readonly attached: boolean;
  readonly epoch: string | null;
}

export interface SidebarLaneProxyOptions {
  accountId: string;
  userId: string;
  channel: SyncHostClient<SidebarCommand, SidebarMessage>;
  clock?: SidebarLaneClock;
  nextRequestId?: () => string;
  log?: (message: string) => void;
}

let windowRequestCounter = 0;

export function windowRequestId(now = Date.now()): string {
  windowRequestCounter += 1;
  return now.toString(36) + '-' + windowRequestCounter;
}

interface Pending {
  command: SidebarCommand;
  resolve(value: unknown): void;
  reject(error: Error): void;
  timer: unknown;
}

const EMPTY_STATUS: SidebarLaneStatus = {
  started: false,
  coldStartComplete: false,
  reconcileInFlight: false,
  revision: '0',
  lastDeltaAt: null,
  materializedRowCount: 0,
  hotRowCount: 0,
  retainedRowCount: 0,
  historyCacheCount: 0,
};

export function createSidebarLaneProxy(options: SidebarLaneProxyOptions): SidebarLaneProxy {
  const { accountId, userId, channel } = options;
  const clock = options.clock ?? systemClock;
  const nextRequestId = options.nextRequestId ?? (() => windowRequestId(clock.now()));
  const label = channel.label ?? '';
  const identity = identityKey(accountId, userId);

  let rows = new Map<string, SidebarRow>();
  let order: string[] = [];
  let items: SidebarRowItem[] = [];
  let memberships: SidebarMembershipFact[] = [];
  let status: SidebarLaneStatus = EMPTY_STATUS;
  const histories = new Map<string, PublishedHistory>();
  const views = new Map<string, SidebarHistoryView>();
  const asked = new Map<string, SidebarHistoryScope>();
  let retained: SidebarTarget[] | null = null;
  const retains = new Map<string, SidebarTarget>();
  let retainCounter = 0;

  let epoch: string | null = null;
  let seq = 0;
  let attached = false;
  let resyncing = false;
  let started = false;
  let disposed = false;
  let attachTimer: unknown = null;
  const attachIds = new Set<string>();
  const pending = new Map<string, Pending>();
  const queued: Pending[] = [];
  const seqWaiters: { seq: number; resolve(): void }[] = [];
  const rowListeners = new Set<() => void>();
  const historyListeners = new Map<string, Set<() => void>>();

  const command = (op: SidebarCommandOp, extra: Partial<SidebarCommand> = {}): SidebarCommand => ({
    op,
    requestId: nextRequestId(),
    from: label,
    accountId,
    userId,
    ...extra,
  });

  function send(c: SidebarCommand): void {
    void channel.send(c).catch(() => {});
  }

  function request<T = unknown>(op: SidebarCommandOp, extra: Partial<SidebarCommand> = {}): Promise<T> {
    if (disposed) return Promise.reject(new Error('sidebar proxy is disposed'));
    return new Promise<T>((resolve, reject) => {
      const entry: Pending = { command: command(op, extra), resolve: resolve as (v: unknown) => void, reject, timer: null };
      entry.timer = clock.setTimeout(() => {
        pending.delete(entry.command.requestId);
        const at = queued.indexOf(entry);
        if (at >= 0) queued.splice(at, 1);
        reject(new Error('sync host did not answer ' + op));
      }, REQUEST_TIMEOUT_MS);
      pending.set(entry.command.requestId, entry);
      if (attached || op === 'attach') send(entry.command);
      else queued.push(entry);
    });
  }

  // Fire and forget: the host's state messages carry the effect.
  function tell(op: SidebarCommandOp, extra: Partial<SidebarCommand> = {}): void {
    request(op, extra).catch((error) => options.log?.('[sidebar-sync] ' + op + ' failed: ' + errorText(error)));
  }

  function waitForSeq(target: number): Promise<void> {
    if (seq >= target) return Promise.resolve();
    return new Promise((resolve) => {
      const waiter = { seq: target, resolve };
      seqWaiters.push(waiter);
      clock.setTimeout(() => {
        const at = seqWaiters.indexOf(waiter);
        if (at >= 0) seqWaiters.splice(at, 1);
        resolve();
      }, STATE_WAIT_MS);
    });
  }

  function releaseSeqWaiters(): void {
    for (const w of [...seqWaiters]) {
      if (w.seq > seq) continue;
      seqWaiters.splice(seqWaiters.indexOf(w), 1);
      w.resolve();
    }
  }

  function beginAttach(): void {
    attached = false;
    if (attachTimer !== null) clock.clearInterval(attachTimer);
    const attempt = () => {
      if (disposed || attached) return;
      const c = command('attach');
      attachIds.add(c.requestId);
      send(c);
    };
    attempt();
    attachTimer = clock.setInterval(attempt, ATTACH_EVERY_MS);
  }

  function onAttached(): void {
    if (attached) return;
    attached = true;
    attachIds.clear();
    if (attachTimer !== null) clock.clearInterval(attachTimer);
    attachTimer = null;
    for (const entry of queued.splice(0)) send(entry.command);
  }

  // The host came back with new stores: tell it again what this window wants.
  function reattach(): void {
    beginAttach();
    for (const scope of asked.values()) queued.push(fireAndForget('watchHistory', { scope }));
    if (retained) queued.push(fireAndForget('setRetainedTargets', { targets: retained }));
    for (const [retainId, target] of retains) queued.push(fireAndForget('retainTarget', { retainId, target }));
    if (started) queued.push(fireAndForget('start', {}));
    for (const entry of pending.values()) if (entry.command.op !== 'attach' && !queued.includes(entry)) queued.push(entry);
  }

  function fireAndForget(op: SidebarCommandOp, extra: Partial<SidebarCommand>): Pending {
    const c = command(op, extra);
    return { command: c, resolve: () => {}, reject: () => {}, timer: null };
  }

  function rebuildRows(): void {
    items = order.flatMap((key) => {
      const row = rows.get(key);
      return row ? [{ key, row }] : [];
    });
    if (items.length !== rows.size) items = [...rows].map(([key, row]) => ({ key, row })).sort(compareByRank);
  }

  function applyState(message: SidebarStateMessage): void {
    let rowsChanged = false;
    if (message.full) {
      rows = new Map(message.upserts.map((u) => [u.key, u.row]));
      order = message.order ?? [];
      histories.clear();
      rowsChanged = true;
    } else {
      for (const u of message.upserts) rows.set(u.key, u.row);
      for (const key of message.removed) rows.delete(key);
      if (message.order) order = message.order;
      rowsChanged = message.upserts.length > 0 || message.removed.length > 0 || message.order !== null;
    }
    if (rowsChanged) rebuildRows();
    memberships = message.memberships;
    status = message.status;
    const rebuilt = new Set<string>();
    for (const h of message.histories) {
      histories.set(h.scopeKey, h);
      rebuilt.add(h.scopeKey);
    }
    for (const key of message.removedHistories) {
      histories.delete(key);
      rebuilt.add(key);
    }
    if (rowsChanged) for (const key of [...views.keys(), ...histories.keys()]) rebuilt.add(key);
    for (const key of rebuilt) views.delete(key);
    if (message.full) views.clear();
    if (rowsChanged) for (const l of [...rowListeners]) l();
    for (const key of rebuilt) for (const l of [...(historyListeners.get(key) ?? [])]) l();
  }

  function onState(message: SidebarStateMessage): void {
    if (message.identity !== identity) return;
    if (message.to !== undefined && message.to !== label) return;
    if (message.full) {
      epoch = message.epoch;
      seq = message.seq;
      resyncing = false;
      applyState(message);
      releaseSeqWaiters();
      return;
    }
    if (message.epoch === epoch && message.seq === seq + 1 && !resyncing) {
      seq = message.seq;
      applyState(message);
      releaseSeqWaiters();
      return;
    }
    if (message.epoch === epoch && message.seq <= seq) return;
    if (!resyncing && attached) {
      resyncing = true;
      tell('resync');
    }
  }

  const stopMessages = channel.onMessage((message) => {
    if (disposed || typeof message !== 'object' || message === null) return;
    if (message.type === 'state') return onState(message);
    if (message.type === 'ready') {
      if (epoch !== null && message.epoch !== epoch) {
        epoch = message.epoch;
        seq = 0;
        reattach();
      }
      return;
    }
    if (message.type === 'reply') {
      if (message.to !== label) return;
      const entry = pending.get(message.requestId);
      if (attachIds.delete(message.requestId) && message.ok) {
        if (epoch === null || epoch !== message.epoch) epoch = message.epoch;
        onAttached();
      }
      if (!entry) return;
      pending.delete(message.requestId);
      clock.clearTimeout(entry.timer);
      if (!message.ok) entry.reject(new Error(message.error ?? 'sidebar request failed'));
      else void waitForSeq(message.seq).then(() => entry.resolve(message.result));
    }
  });

  beginAttach();

  function placeholder(scope: SidebarHistoryScope): SidebarHistoryView {
    const initial = scope.kind === 'tarvel' ? DEFAULT_SIDEBAR_LANE_SETTINGS.tarvelInitialCount : DEFAULT_SIDEBAR_LANE_SETTINGS.flatInitialCount;
    return { scope, asOf: null, rows: [], loadedCount: 0, visibleCount: 0, visibleLimit: initial, canShowMore: true, canShowLess: false, hasMore: true, loading: false };
  }

  function getHistory(scope: SidebarHistoryScope): SidebarHistoryView {
    const key = historyScopeKey(scope);
    const cached = views.get(key);
    if (cached) return cached;
    const h = histories.get(key);
    if (!h) {
      if (!asked.has(key)) {
        asked.set(key, scope);
        tell('watchHistory', { scope });
      }
      return placeholder(scope);
    }
    const view: SidebarHistoryView = {
      scope: h.scope,
      asOf: h.asOf,
      rows: h.rowKeys.flatMap((k) => {
        const row = rows.get(k);
        return row ? [{ key: k, row }] : [];
      }),
      loadedCount: h.loadedCount,
      visibleCount: h.visibleCount,
      visibleLimit: h.visibleLimit,
      canShowMore: h.canShowMore,
      canShowLess: h.canShowLess,
      hasMore: h.hasMore,
      loading: h.loading,
    };
    views.set(key, view);
    return view;
  }

  function watch(scope: SidebarHistoryScope): void {
    const key = historyScopeKey(scope);
    if (asked.has(key)) return;
    asked.set(key, scope);
    tell('watchHistory', { scope });
  }

  return {
    get attached() {
      return attached;
    },
    get epoch() {
      return epoch;
    },
    async start() {
      if (disposed) throw new Error('sidebar proxy is disposed');
      started = true;
      await request('start');
    },
    async stop() {
      started = false;
    },
    async dispose() {
      if (disposed) return;
      const wasAttached = attached;
      const detach = wasAttached ? request('detach') : Promise.resolve();
      disposed = true;
      stopMessages();
      if (attachTimer !== null) clock.clearInterval(attachTimer);
      attachTimer = null;
      if (wasAttached) {
        await Promise.race([detach.catch(() => {}), new Promise<void>((resolve) => clock.setTimeout(resolve, DETACH_WAIT_MS))]);
      }
      for (const entry of pending.values()) {
        clock.clearTimeout(entry.timer);
        entry.reject(new Error('sidebar proxy is disposed'));
      }
      pending.clear();
      queued.length = 0;
    },
    notifyFocus() {
      if (!disposed) tell('focus');
    },
    subscribe(listener) {
      rowListeners.add(listener);
      return () => rowListeners.delete(listener);
    },
    subscribeHistory(scope, listener) {
      const key = historyScopeKey(scope);
      watch(scope);
      let set = historyListeners.get(key);
      if (!set) historyListeners.set(key, (set = new Set()));
      set.add(listener);
      return () => set.delete(listener);
    },
    getRows: () => items,
    getRow: (target) => rows.get(rowKey(target)),
    getMemberships: () => memberships,
    getHistory,
    loadMoreHistory: async (scope) => {
      watch(scope);
      await request('loadMoreHistory', { scope });
    },
    showLessHistory: async (scope) => {
      await request('showLessHistory', { scope });
    },
    clearHistory: async (scope) => {
      await request('clearHistory', scope ? { scope } : {});
    },
    setRetainedTargets: async (targets) => {
      retained = [...targets];
      await request('setRetainedTargets', { targets: retained });
    },
    retainTarget(target) {
      retainCounter += 1;
      const retainId = 'r' + retainCounter;
      retains.set(retainId, target);
      tell('retainTarget', { retainId, target });
      let released = false;
      return () => {
        if (released) return;
        released = true;
        retains.delete(retainId);
        if (!disposed) tell('releaseTarget', { retainId });
      };
    },
    hydrateTargets: (targets, opts) => request<SidebarHydrateResult>('hydrateTargets', { targets, force: opts?.force === true }),
    applyServerDelta: async (delta) => {
      await request('applyServerDelta', { delta });
    },
    reconcileNow: async (reason: SidebarReconcileReason) => {
      await request('reconcileNow', { reason });
    },
    getStatus: () => status,
  };
}
