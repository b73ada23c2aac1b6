// The activity lane: one per user, the local copy of the activity feed with
// read states and unread counts. It starts from its saved copy (or a full
// sync), follows pushed deltas, catches up by the changes since its
// watermark, and shows the user's reads, resolved requests and sent
// messages at once.
import { errorText, isIsoTime, SNAPSHOT_MAX_AGE_MS, systemClock, timeOf, type LaneClock } from '../lane-common/clock.ts';
import {
  createReconcileScheduler,
  createRetryDelay,
  installTriggers,
  noTriggers,
  type ReconcileReason,
  type TriggerSources,
} from '../lane-common/scheduler.ts';
import type { LaneStorage } from '../lane-common/storage.ts';
import {
  activityKey,
  computeUnread,
  computeUnreadIncremental,
  keepNewerCardMetadata,
  overlayCardMetadata,
  OVERLAY_ONLY_MARK,
  readActivityDelta,
  validateFeedEntry,
  validateMembershipChange,
  validateReadState,
  type FeedEntry,
  type ReadState,
} from './entries.ts';
import { activitySnapshotKey, readActivitySnapshot, snapshotText, writeWithEviction } from './snapshot.ts';

export const ACTIVITY_LANE_SETTINGS = {
  maxMaterializedRows: 300,
  maxReconcilePages: 100,
  maxReconcilePagesFullSync: 400,
  saveDebounceMs: 1_000,
  triggerDelayMaxMs: 5_000,
  suspicionIntervalMs: 60_000,
  suspicionJitterRatio: 0.2,
  transportRetryBaseMs: 2_000,
  transportRetryMaxMs: 30_000,
  pageSize: 500,
} as const;

export type ActivityLaneSettings = { -readonly [K in keyof typeof ACTIVITY_LANE_SETTINGS]: number };

export interface ActivityPushHandlers {
  next(delta: unknown): void;
  error(error: unknown): void;
}

// One reconcile run's pages, fetched on a record store of their own that is
// dropped with the run, so the feed never grows the window's main store.
export interface ActivityReconcileRun {
  changesSince(since: string | null, cursor: string | null, limit: number): Promise<unknown>;
  dispose(): void;
}

export interface ActivityLaneService {
  beginReconcile(): ActivityReconcileRun;
  subscribe(userId: string, handlers: ActivityPushHandlers): () => void;
}

export interface ActivityLaneLog {
  info(message: string, detail?: unknown): void;
  warn(message: string, detail?: unknown): void;
  error(message: string, detail?: unknown): void;
}

export interface ReadStateAdvance {
  sourceId: string;
  activityType: string;
  previousLastRead: string | null;
  lastRead: string | null;
  updatedAt: string;
}

export interface ActivityFeedItem {
  key: string;
  row: FeedEntry;
  unread: boolean;
  unreadCount: number;
  needsBaselineRefetch: boolean;
  lastRead: string | null;
}

export interface ActivityStatus {
  started: boolean;
  coldStartComplete: boolean;
  reconcileInFlight: boolean;
  watermark: string | null;
  lastDeltaAt: number | null;
  pendingOptimisticCount: number;
  pendingMessageOptimisticCount: number;
  materializedRowCount: number;
}

export interface BumpMessageInput {
  sourceId: string;
  activityType: 'channel' | 'thread';
  tarvel: { id: string; name: string; visibility: string; color: string | null; icon: string | null };
  actor: { userId: string; displayName: string; handle: string | null; avatarUrl: string | null };
  message: { id?: string | null; preview: string; createdAt: string; messageType?: string | null; attachmentIds?: string[] | null };
}

export interface ActivityLatencyReport {
  lane: 'activity';
  deliveryMode: 'push';
  serverTime: string | null;
  sources: { id: string; sourceFreshnessAt: string | null }[];
}

export interface ActivityLaneOptions {
  userId: string;
  // The account of entries composed here for sources the lane has not seen.
  accountId?: string | null;
  service: ActivityLaneService;
  storage?: LaneStorage | null;
  clock?: LaneClock;
  triggers?: TriggerSources;
  log?: ActivityLaneLog;
  settings?: Partial<ActivityLaneSettings>;
  onRowError?: (error: string) => void;
  // Entries whose unread count the service should state again.
  onBaselineRefetch?: (keys: string[]) => void;
  reportLatency?: (report: ActivityLatencyReport) => void;
}

export type FeedFilter = ((item: ActivityFeedItem) => boolean) | { activityTypes: readonly string[] };

export interface ActivityLaneStore {
  start(): Promise<void>;
  stop(): Promise<void>;
  dispose(): Promise<void>;
  subscribe(listener: () => void): () => void;
  subscribeReadStateAdvances(listener: (advances: ReadStateAdvance[]) => void): () => void;
  getFeed(filter?: FeedFilter): readonly ActivityFeedItem[];
  getStatus(): ActivityStatus;
  markReadOptimistic(sourceId: string, activityType: string): { rollback(): void };
  resolveCtaOptimistic(sourceId: string): { rollback(): void };
  bumpMessageOptimistic(input: BumpMessageInput): { rollback(): void };
  reconcileNow(reason: ReconcileReason): Promise<void>;
  applyServerDelta(delta: unknown): void;
  pin(sourceId: string, activityType: string): () => void;
}

interface RowState {
  row: FeedEntry;
  unreadCount: number;
  needsBaselineRefetch: boolean;
}

interface PendingRead {
  previous: ReadState | null;
  optimistic: ReadState;
}

type DeltaSource = 'out-of-band' | 'reconcile-page' | 'full-sync-page';

export const ACTIVITY_RESET_LOOP = 'Activity sync reset loop';

const consoleLog: ActivityLaneLog = {
  info: (m, d) => console.info(m, d),
  warn: (m, d) => console.warn(m, d),
  error: (m, d) => console.error(m, d),
};

const keyOf = (row: FeedEntry) => activityKey(row.activityType, row.sourceId);

function compareFeed(a: FeedEntry, b: FeedEntry): number {
  const diff = timeOf(b.lastUpdatedAt) - timeOf(a.lastUpdatedAt);
  if (diff !== 0 && Number.isFinite(diff)) return diff;
  return a.sourceId < b.sourceId ? -1 : a.sourceId > b.sourceId ? 1 : 0;
}

function isOpenCta(row: FeedEntry): boolean {
  return row.activityType === 'cta' && row.payload.status === 'open';
}

class ResetLoop extends Error {}

export function createActivityLaneStore(options: ActivityLaneOptions): ActivityLaneStore {
  const settings: ActivityLaneSettings = { ...ACTIVITY_LANE_SETTINGS, ...options.settings };
  const clock = options.clock ?? systemClock;
  const log = options.log ?? consoleLog;
  const storage = options.storage ?? null;
  const userId = options.userId;
  const storageKey = activitySnapshotKey(userId);

  const rows = new Map<string, RowState>();
  const knownVersions = new Map<string, number>();
  const readStates = new Map<string, ReadState>();
  const pendingReads = new Map<string, PendingRead>();
  const pendingCtas = new Map<string, RowState>();
  const pendingMessages = new Map<string, { previous: RowState | undefined; composed: FeedEntry }>();
  const revokedTarvels = new Set<string>();
  const processedMembership = new Set<string>();
  const refetchRequested = new Set<string>();
  const pins = new Map<string, number>();
  let watermark: string | null = null;

  let started = false;
  let disposed = false;
  let startInFlight: Promise<void> | null = null;
  let coldStartComplete = false;
  let reconcileInFlight: Promise<void> | null = null;
  let fullSyncRunning = false;
  let lastDeltaAt: number | null = null;
  let unsubscribe: (() => void) | null = null;
  let retryTimer: unknown;
  const retry = createRetryDelay(settings.transportRetryBaseMs, settings.transportRetryMaxMs);
  let uninstallTriggers: (() => void) | null = null;
  let saveTimer: unknown;
  let dirty = false;
  let view: readonly ActivityFeedItem[] | null = null;
  const listeners = new Set<() => void>();
  const advanceListeners = new Set<(advances: ReadStateAdvance[]) => void>();
  let queuedAdvances: ReadStateAdvance[] = [];

  const rowError = options.onRowError ?? ((error: string) => log.warn('[activity-sync] malformed row isolated', { error }));

  const scheduler = createReconcileScheduler((reason) => void reconcileNow(reason), clock, settings);

  // ---- views -----------------------------------------------------------------------

  function changed(): void {
    view = null;
    for (const listener of [...listeners]) {
      try {
        listener();
      } catch (error) {
        log.error('[activity-sync] listener failed', { error });
      }
    }
  }

  function deliverAdvances(): void {
    if (queuedAdvances.length === 0) return;
    const advances = queuedAdvances;
    queuedAdvances = [];
    for (const listener of [...advanceListeners]) {
      try {
        listener(advances);
      } catch (error) {
        log.error('[activity-sync] listener failed', { error });
      }
    }
  }

  function feed(): readonly ActivityFeedItem[] {
    if (view) return view;
    const items = [...rows.entries()].map(([key, state]): ActivityFeedItem => {
      const lastRead = readStates.get(key)?.lastRead ?? null;
      const signal = timeOf(state.row.lastSignalAt);
      const readAt = timeOf(lastRead);
      return {
        key,
        row: state.row,
        unread: Number.isFinite(signal) && (!Number.isFinite(readAt) || signal > readAt),
        unreadCount: state.unreadCount,
        needsBaselineRefetch: state.needsBaselineRefetch,
        lastRead,
      };
    });
    items.sort((a, b) => compareFeed(a.row, b.row));
    view = Object.freeze(items);
    return view;
  }

  // ---- persistence -----------------------------------------------------------------

  function write(): void {
    if (saveTimer !== undefined) clock.clearTimeout(saveTimer);
    saveTimer = undefined;
    if (!storage || !dirty) return;
    dirty = false;
    const text = snapshotText(watermark, [...rows.values()].map((s) => s.row), readStates, keyOf);
    try {
      writeWithEviction(storage, storageKey, text, userId);
    } catch (error) {
      log.warn('[activity-sync] persistence failed', { error: errorText(error) });
    }
  }

  function markDirty(): void {
    if (!storage || disposed) return;
    dirty = true;
    if (saveTimer !== undefined) return;
    saveTimer = clock.setTimeout(() => {
      saveTimer = undefined;
      write();
    }, settings.saveDebounceMs);
  }

  function hydrate(): void {
    if (!storage) return;
    let text: string | null;
    try {
      text = storage.getItem(storageKey);
      if (text === null) return;
      const snapshot = readActivitySnapshot(text);
      for (const raw of snapshot.readStates) {
        const checked = validateReadState(raw);
        if (checked.ok) readStates.set(activityKey(checked.value.activityType, checked.value.sourceId), checked.value);
      }
      for (const raw of snapshot.rows) {
        const checked = validateFeedEntry(raw);
        if (!checked.ok || checked.value.deletedAt !== null) continue;
        const row = checked.value;
        const key = keyOf(row);
        rows.set(key, { row, ...computeUnread(row, readStates.get(key)?.lastRead, true) });
        knownVersions.set(key, Math.max(knownVersions.get(key) ?? -Infinity, row.rowVersion));
      }
      let mark = snapshot.watermark;
      if (mark !== null && (!isIsoTime(mark) || clock.now() - timeOf(mark) > SNAPSHOT_MAX_AGE_MS)) mark = null;
      watermark = rows.size === 0 ? null : mark;
      view = null;
    } catch (error) {
      log.warn('[activity-sync] persistence failed', { error: errorText(error) });
    }
  }

  // ---- applying ----------------------------------------------------------------------

  function lastReadOf(key: string): string | null {
    return readStates.get(key)?.lastRead ?? null;
  }

  function recompute(key: string, trusted: boolean): void {
    const state = rows.get(key);
    if (state) Object.assign(state, computeUnread(state.row, lastReadOf(key), trusted));
    const hidden = pendingCtas.get(key);
    if (hidden) Object.assign(hidden, computeUnread(hidden.row, lastReadOf(key), trusted));
  }

  function removeEntry(key: string): void {
    rows.delete(key);
    pendingCtas.delete(key);
    refetchRequested.delete(key);
    pendingMessages.delete(key);
  }

  function applyEntry(raw: unknown): boolean {
    const checked = validateFeedEntry(raw);
    if (!checked.ok) {
      rowError(checked.error);
      return false;
    }
    const row = checked.value;
    if (row.tarvelId !== null && revokedTarvels.has(row.tarvelId)) return false;
    const key = keyOf(row);
    const overlay = (): boolean => {
      let touched = false;
      for (const state of [rows.get(key), pendingCtas.get(key)]) {
        if (!state) continue;
        const payload = overlayCardMetadata(state.row.payload, row.payload);
        if (payload !== state.row.payload) {
          state.row = { ...state.row, payload };
          touched = true;
        }
      }
      return touched;
    };
    if (row.payload[OVERLAY_ONLY_MARK] === true) return overlay();
    const known = knownVersions.get(key);
    if (known !== undefined && row.rowVersion < known) return overlay();
    if (known !== undefined && row.rowVersion === known) {
      const touched = overlay();
      if (row.deletedAt !== null) {
        const had = rows.has(key) || pendingCtas.has(key);
        removeEntry(key);
        return had || touched;
      }
      if (typeof row.unreadCountBaseline !== 'number') return touched;
      const target = pendingCtas.get(key) ?? rows.get(key);
      const payload = keepNewerCardMetadata(row.payload, target?.row.payload);
      const next: RowState = { row: { ...row, payload }, ...computeUnread(row, lastReadOf(key), true) };
      if (pendingCtas.has(key)) pendingCtas.set(key, next);
      else rows.set(key, next);
      return true;
    }
    knownVersions.set(key, row.rowVersion);
    pendingMessages.delete(key);
    if (row.deletedAt !== null) {
      removeEntry(key);
      return true;
    }
    const hidden = pendingCtas.get(key);
    if (hidden) {
      pendingCtas.set(key, { row, ...computeUnreadIncremental(hidden, row, lastReadOf(key)) });
      return true;
    }
    const previous = rows.get(key);
    const payload = keepNewerCardMetadata(row.payload, previous?.row.payload);
    const stored = payload === row.payload ? row : { ...row, payload };
    rows.set(key, { row: stored, ...computeUnreadIncremental(previous, stored, lastReadOf(key)) });
    return true;
  }

  function applyReadState(raw: unknown): boolean {
    const checked = validateReadState(raw);
    if (!checked.ok) {
      rowError(checked.error);
      return false;
    }
    const state = checked.value;
    const key = activityKey(state.activityType, state.sourceId);
    const pending = pendingReads.get(key);
    if (pending) {
      const serverRead = timeOf(state.lastRead);
      if (Number.isFinite(serverRead) && serverRead >= timeOf(pending.optimistic.lastRead)) {
        pendingReads.delete(key);
        readStates.set(key, state);
        queuedAdvances.push({
          sourceId: state.sourceId,
          activityType: state.activityType,
          previousLastRead: pending.previous?.lastRead ?? null,
          lastRead: state.lastRead,
          updatedAt: state.updatedAt,
        });
        recompute(key, false);
        return true;
      }
      if (!pending.previous || timeOf(state.updatedAt) > timeOf(pending.previous.updatedAt)) pending.previous = state;
      return false;
    }
    const stored = readStates.get(key);
    if (stored && !(timeOf(state.updatedAt) > timeOf(stored.updatedAt))) return false;
    readStates.set(key, state);
    if (stored && stored.lastRead === state.lastRead) return true;
    const before = timeOf(stored?.lastRead ?? null);
    const after = timeOf(state.lastRead);
    if (Number.isFinite(after) && (!Number.isFinite(before) || after > before)) {
      queuedAdvances.push({
        sourceId: state.sourceId,
        activityType: state.activityType,
        previousLastRead: stored?.lastRead ?? null,
        lastRead: state.lastRead,
        updatedAt: state.updatedAt,
      });
    }
    recompute(key, false);
    return true;
  }

  function applyMembership(raw: unknown): boolean {
    const checked = validateMembershipChange(raw);
    if (!checked.ok) {
      rowError(checked.error);
      return false;
    }
    const fact = checked.value;
    const id = fact.tarvelId + '|' + fact.change + '|' + fact.changedAt;
    if (processedMembership.has(id)) return false;
    processedMembership.add(id);
    if (fact.change === 'grant') {
      revokedTarvels.delete(fact.tarvelId);
      return false;
    }
    revokedTarvels.add(fact.tarvelId);
    let touched = false;
    for (const [key, state] of [...rows.entries(), ...pendingCtas.entries()]) {
      if (state.row.tarvelId === fact.tarvelId) {
        removeEntry(key);
        touched = true;
      }
    }
    return touched;
  }

  function evict(): boolean {
    if (rows.size <= settings.maxMaterializedRows) return false;
    const ordered = [...rows.entries()].sort((a, b) => compareFeed(a[1].row, b[1].row));
    let removed = false;
    for (const [key, state] of ordered.slice(settings.maxMaterializedRows)) {
      if ((pins.get(key) ?? 0) > 0 || isOpenCta(state.row) || state.unreadCount > 0) continue;
      rows.delete(key);
      refetchRequested.delete(key);
      removed = true;
    }
    return removed;
  }

  function clearLane(): void {
    rows.clear();
    knownVersions.clear();
    pendingCtas.clear();
    refetchRequested.clear();
    pendingMessages.clear();
    watermark = null;
  }

  function applyDelta(value: unknown, source: DeltaSource, lastPage = false, seen?: Set<string>): void {
    const delta = readActivityDelta(value);
    if (source === 'out-of-band' && delta.resetRequired) {
      clearLane();
      changed();
      markDirty();
      scheduler.trigger('manual');
      return;
    }
    let touched = false;
    for (const raw of delta.membershipChanges) if (applyMembership(raw)) touched = true;
    for (const raw of delta.readStates) if (applyReadState(raw)) touched = true;
    for (const raw of delta.entries) {
      if (applyEntry(raw)) touched = true;
      if (seen) {
        const checked = validateFeedEntry(raw);
        if (checked.ok) seen.add(keyOf(checked.value));
      }
    }
    const advance =
      source === 'reconcile-page' ||
      (source === 'full-sync-page' && lastPage) ||
      (source === 'out-of-band' && reconcileInFlight === null && !fullSyncRunning && watermark !== null);
    if (advance && delta.serverTime !== null && isIsoTime(delta.serverTime) && (watermark === null || timeOf(delta.serverTime) > timeOf(watermark))) {
      watermark = delta.serverTime;
      touched = true;
    }
    const refetch: string[] = [];
    for (const [key, state] of rows) {
      if (state.needsBaselineRefetch && !refetchRequested.has(key)) {
        refetchRequested.add(key);
        refetch.push(key);
      }
    }
    if (refetch.length > 0) options.onBaselineRefetch?.(refetch);
    if (evict()) touched = true;
    scheduler.noteActivity();
    lastDeltaAt = clock.now();
    if (touched) {
      markDirty();
      changed();
    }
    deliverAdvances();
  }

  // ---- reconciliation -----------------------------------------------------------------

  async function runReconcile(reason: ReconcileReason): Promise<void> {
    const run = options.service.beginReconcile();
    try {
      let resets = 0;
      for (;;) {
        const full = watermark === null;
        fullSyncRunning = full;
        const since = watermark;
        const maxPages = full ? settings.maxReconcilePagesFullSync : settings.maxReconcilePages;
        const seen = new Set<string>();
        let cursor: string | null = null;
        let completed = false;
        let restarted = false;
        for (let page = 0; page < maxPages; page += 1) {
          const answer = await run.changesSince(since, cursor, settings.pageSize);
          if (disposed || !started) return;
          const delta = readActivityDelta(answer);
          if (delta.resetRequired) {
            if (full || resets > 0) throw new ResetLoop(ACTIVITY_RESET_LOOP);
            resets += 1;
            clearLane();
            changed();
            markDirty();
            restarted = true;
            break;
          }
          applyDelta(answer, full ? 'full-sync-page' : 'reconcile-page', !delta.hasMore, full ? seen : undefined);
          if (!delta.hasMore) {
            completed = true;
            break;
          }
          cursor = delta.cursor;
        }
        if (restarted) continue;
        if (completed && full) {
          let removed = false;
          for (const key of [...rows.keys()]) {
            if (!seen.has(key)) {
              removeEntry(key);
              removed = true;
            }
          }
          if (removed) {
            markDirty();
            changed();
          }
        }
        break;
      }
      if (!coldStartComplete) {
        coldStartComplete = true;
        changed();
      }
    } catch (error) {
      log.error('[activity-sync] reconcile failed', { reason, error: errorText(error) });
    } finally {
      fullSyncRunning = false;
      run.dispose();
    }
  }

  function reconcileNow(reason: ReconcileReason): Promise<void> {
    if (!started || disposed) return Promise.resolve();
    if (reconcileInFlight) return reconcileInFlight;
    const running = runReconcile(reason).finally(() => {
      reconcileInFlight = null;
      scheduler.noteActivity();
    });
    reconcileInFlight = running;
    return running;
  }

  // ---- push ------------------------------------------------------------------------------

  function detach(): void {
    const stop = unsubscribe;
    unsubscribe = null;
    try {
      stop?.();
    } catch {
      // already gone
    }
  }

  function cancelRetry(): void {
    if (retryTimer !== undefined) clock.clearTimeout(retryTimer);
    retryTimer = undefined;
  }

  function attach(): void {
    detach();
    let failed = false;
    let mine: (() => void) | null = null;
    mine = options.service.subscribe(userId, {
      next(value) {
        if (!started || unsubscribe !== mine) return;
        retry.reset();
        applyDelta(value, 'out-of-band');
        const delta = readActivityDelta(value);
        options.reportLatency?.({
          lane: 'activity',
          deliveryMode: 'push',
          serverTime: delta.serverTime,
          sources: delta.entries.map((entry) => {
            const e = (entry ?? {}) as { sourceId?: unknown; sourceFreshnessAt?: unknown };
            return { id: String(e.sourceId ?? ''), sourceFreshnessAt: typeof e.sourceFreshnessAt === 'string' ? e.sourceFreshnessAt : null };
          }),
        });
      },
      error(error) {
        if (failed) return;
        failed = true;
        if (!started) return;
        log.warn('[activity-sync] push subscription error; retrying', { error: errorText(error) });
        scheduleRetry();
      },
    });
    if (failed) {
      mine();
      return;
    }
    unsubscribe = mine;
  }

  function scheduleRetry(): void {
    detach();
    cancelRetry();
    retryTimer = clock.setTimeout(() => {
      retryTimer = undefined;
      if (!started) return;
      attach();
      void reconcileNow('reconnect');
    }, retry.take());
  }

  // ---- optimistic operations ----------------------------------------------------------------

  function nowIso(): string {
    return new Date(clock.now()).toISOString();
  }

  function markRead(sourceId: string, activityType: string): { rollback(): void } {
    const key = activityKey(activityType, sourceId);
    const state = rows.get(key);
    const signal = timeOf(state?.row.lastSignalAt ?? null);
    const now = clock.now();
    const lastRead = Number.isFinite(signal) && signal > now ? state!.row.lastSignalAt! : nowIso();
    const optimistic: ReadState = { sourceId, activityType, lastRead, updatedAt: nowIso() };
    const pending = pendingReads.get(key);
    const previous = pending ? pending.previous : (readStates.get(key) ?? null);
    const entry: PendingRead = { previous, optimistic };
    pendingReads.set(key, entry);
    readStates.set(key, optimistic);
    if (state) Object.assign(state, { unreadCount: 0, needsBaselineRefetch: false });
    markDirty();
    changed();
    return {
      rollback() {
        if (pendingReads.get(key) !== entry) return;
        pendingReads.delete(key);
        if (entry.previous) readStates.set(key, entry.previous);
        else readStates.delete(key);
        recompute(key, true);
        markDirty();
        changed();
      },
    };
  }

  function bumpMessage(input: BumpMessageInput): { rollback(): void } {
    const none = { rollback() {} };
    if (revokedTarvels.has(input.tarvel.id)) return none;
    const key = activityKey(input.activityType, input.sourceId);
    const stored = rows.get(key);
    const storedPayload = stored?.row.payload;
    const inner = storedPayload?.payload;
    if (input.activityType === 'thread' && stored && (typeof inner !== 'object' || inner === null)) return none;
    const now = nowIso();
    const displayName = input.actor.displayName.trim() || 'You';
    const actor = { ...input.actor, displayName };
    const others = Array.isArray(storedPayload?.actors) ? (storedPayload.actors as { userId?: unknown }[]) : [];
    const actors = [actor, ...others.filter((a) => a?.userId !== actor.userId)];
    const total = typeof storedPayload?.totalActorCount === 'number' ? storedPayload.totalActorCount : 0;
    const lastMessage: Record<string, unknown> = {
      id: input.message.id || 'optimistic:' + input.activityType + ':' + input.sourceId + ':' + now,
      preview: input.message.preview,
      createdAt: input.message.createdAt,
      actor,
      messageType: input.message.messageType || 'user_message',
    };
    if (input.message.attachmentIds && input.message.attachmentIds.length > 0) lastMessage.attachmentIds = input.message.attachmentIds;
    const innerBase = (typeof inner === 'object' && inner !== null ? inner : {}) as Record<string, unknown>;
    const visibility = input.tarvel.visibility === 'PRIVATE' || input.tarvel.visibility === 'private' ? 'private' : 'account';
    const nextInner: Record<string, unknown> = {
      ...innerBase,
      activityType: input.activityType,
      tarvelId: input.tarvel.id,
      tarvelName: input.tarvel.name,
      tarvelVisibility: visibility,
      tarvelColor: input.tarvel.color,
      tarvelIcon: input.tarvel.icon,
      lastMessage,
      unreadCount: 0,
      mentionsCurrentUser: false,
    };
    if (input.activityType === 'thread') {
      nextInner.replyCount = (typeof innerBase.replyCount === 'number' ? innerBase.replyCount : 0) + 1;
      nextInner.humanReplyCount = (typeof innerBase.humanReplyCount === 'number' ? innerBase.humanReplyCount : 0) + 1;
    }
    const composed: FeedEntry = {
      accountId: stored?.row.accountId ?? options.accountId ?? '',
      sourceId: input.sourceId,
      activityType: input.activityType,
      tarvelId: stored?.row.tarvelId ?? input.tarvel.id,
      payload: { ...(storedPayload ?? {}), actors, totalActorCount: Math.max(total, actors.length), lastMessage, payload: nextInner },
      lastSignalAt: now,
      lastUpdatedAt: now,
      rowVersion: stored?.row.rowVersion ?? 0,
      updatedAt: now,
      deletedAt: null,
      recentSignals: [...(stored?.row.recentSignals ?? []), now].slice(-50),
    };
    if (stored?.row.unreadCountBaseline !== undefined) composed.unreadCountBaseline = stored.row.unreadCountBaseline;
    rows.set(key, { row: composed, unreadCount: 0, needsBaselineRefetch: false });
    pendingMessages.set(key, { previous: stored, composed });
    const read = markRead(input.sourceId, input.activityType);
    return {
      rollback() {
        const pending = pendingMessages.get(key);
        if (pending?.composed === composed && rows.get(key)?.row === composed) {
          pendingMessages.delete(key);
          if (pending.previous) rows.set(key, pending.previous);
          else rows.delete(key);
        }
        read.rollback();
        markDirty();
        changed();
      },
    };
  }

  // ---- lifecycle ------------------------------------------------------------------------------

  async function doStart(): Promise<void> {
    started = true;
    try {
      hydrate();
      if (rows.size > 0) changed();
      attach();
      uninstallTriggers = installTriggers(
        options.triggers ?? noTriggers,
        clock,
        (reason) => {
          if (reason === 'reconnect' || reason === 'online' || reason === 'wake') {
            cancelRetry();
            retry.reset();
            attach();
          }
          scheduler.trigger(reason);
        },
        () => {
          retry.reset();
          scheduler.noteActivity();
        },
      );
      scheduler.start();
    } catch (error) {
      await stop();
      throw error;
    }
    void reconcileNow(watermark === null ? 'cold-start' : 'reconnect');
  }

  async function stop(): Promise<void> {
    started = false;
    scheduler.stop();
    uninstallTriggers?.();
    uninstallTriggers = null;
    cancelRetry();
    detach();
    const running = reconcileInFlight;
    write();
    if (running) await running.catch(() => undefined);
  }

  const store: ActivityLaneStore = {
    start() {
      if (disposed) return Promise.reject(new Error('activity-sync: store is disposed'));
      if (startInFlight) return startInFlight;
      if (started) return Promise.resolve();
      const run = doStart().finally(() => {
        if (startInFlight === run) startInFlight = null;
      });
      startInFlight = run;
      return run;
    },
    stop,
    async dispose() {
      if (disposed) return;
      await stop();
      disposed = true;
      listeners.clear();
      advanceListeners.clear();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    subscribeReadStateAdvances(listener) {
      advanceListeners.add(listener);
      return () => advanceListeners.delete(listener);
    },
    getFeed(filter) {
      const items = feed();
      if (!filter) return items;
      if (typeof filter === 'function') return items.filter(filter);
      return items.filter((item) => filter.activityTypes.includes(item.row.activityType));
    },
    getStatus: () => ({
      started,
      coldStartComplete,
      reconcileInFlight: reconcileInFlight !== null,
      watermark,
      lastDeltaAt,
      pendingOptimisticCount: pendingReads.size + pendingCtas.size,
      pendingMessageOptimisticCount: pendingMessages.size,
      materializedRowCount: rows.size,
    }),
    markReadOptimistic: markRead,
    resolveCtaOptimistic(sourceId) {
      const key = activityKey('cta', sourceId);
      const state = rows.get(key);
      if (!state) return { rollback() {} };
      rows.delete(key);
      pendingCtas.set(key, state);
      changed();
      return {
        rollback() {
          const hidden = pendingCtas.get(key);
          if (!hidden) return;
          pendingCtas.delete(key);
          rows.set(key, hidden);
          changed();
        },
      };
    },
    bumpMessageOptimistic: bumpMessage,
    reconcileNow,
    applyServerDelta(delta) {
      if (disposed) return;
      applyDelta(delta, 'out-of-band');
    },
    pin(sourceId, activityType) {
      const key = activityKey(activityType, sourceId);
      pins.set(key, (pins.get(key) ?? 0) + 1);
      let released = false;
      return () => {
        if (released) return;
        released = true;
        const left = (pins.get(key) ?? 1) - 1;
        if (left > 0) pins.set(key, left);
        else pins.delete(key);
      };
    },
  };
  return store;
}
