// The chat lane: per tarvel ("topic"), a local copy of its chat messages
// that a view opens while it shows the tarvel. A topic starts from its saved
// copy or the recent window, follows pushed rows, catches up by the changes
// since its watermark, and shows the user's own sends and edits at once.
import { errorText, isIsoTime, systemClock, timeOf, type LaneClock, type TimerHandle } from '../lane-common/clock.ts';
import {
  createReconcileScheduler,
  createRetryDelay,
  installTriggers,
  noTriggers,
  type ReconcileReason,
  type ReconcileScheduler,
  type TriggerSources,
} from '../lane-common/scheduler.ts';
import type { LaneStorage } from '../lane-common/storage.ts';
import { chatSnapshotKey, CHAT_SNAPSHOT_VERSION, readChatSnapshot, type ChatSnapshot } from './snapshot.ts';
import { clientMessageIdOf, compareItems, readChatDelta, validateChatRow, type ChatMessageItem, type ChatRow } from './rows.ts';

export const CHAT_LANE_SETTINGS = {
  maxMaterializedRowsPerTopic: 500,
  detachedTopicCap: 8,
  recentWindowLimit: 200,
  maxReconcilePages: 100,
  pendingDelayedAfterMs: 5_000,
  suspicionIntervalMs: 60_000,
  suspicionJitterRatio: 0.2,
  triggerDelayMaxMs: 5_000,
  saveDebounceMs: 1_000,
  transportRetryBaseMs: 2_000,
  transportRetryMaxMs: 30_000,
} as const;

export type ChatLaneSettings = { -readonly [K in keyof typeof CHAT_LANE_SETTINGS]: number };

export interface ChatPushHandlers {
  next(delta: unknown): void;
  error(error: unknown): void;
}

// What the lane asks of the service; answers are raw deltas, checked here.
export interface ChatLaneService {
  recentWindow(tarvelId: string, limit: number, threadRootId: string | null): Promise<unknown>;
  changesSince(tarvelId: string, since: string | null, cursor: string | null, threadRootId: string | null): Promise<unknown>;
  subscribe(tarvelId: string, threadRootId: string | null, handlers: ChatPushHandlers): () => void;
}

export interface ChatLaneLog {
  info(message: string, detail?: unknown): void;
  warn(message: string, detail?: unknown): void;
  error(message: string, detail?: unknown): void;
}

export interface ChatLatencyReport {
  lane: 'chat';
  deliveryMode: 'push';
  serverTime: string | null;
  sources: { id: string; sourceFreshnessAt: string | null }[];
}

export interface ChatLaneOptions {
  service: ChatLaneService;
  // The per-user store persists; a thread-scoped one has no storage.
  userId?: string | null;
  storage?: LaneStorage | null;
  threadRootId?: string | null;
  clock?: LaneClock;
  triggers?: TriggerSources;
  log?: ChatLaneLog;
  settings?: Partial<ChatLaneSettings>;
  onRowError?: (error: string, tarvelId: string) => void;
  reportLatency?: (report: ChatLatencyReport) => void;
}

export type PendingSendStatus = 'pending' | 'delayed' | 'failed';

interface PendingSend {
  clientMessageId: string;
  tarvelId: string;
  createdAt: string;
  parentMessageId: string | null;
  envelope: Record<string, unknown>;
  status: PendingSendStatus;
  acked: boolean;
  timer: TimerHandle | undefined;
}

interface PendingEdit {
  patch: Record<string, unknown>;
  baseRowVersion: number;
}

interface Topic {
  tarvelId: string;
  rows: Map<string, ChatRow>;
  knownVersions: Map<string, number>;
  watermark: string | null;
  pendingSends: Map<string, PendingSend>;
  pendingEdits: Map<string, PendingEdit>;
  open: boolean;
  openEpoch: number;
  openInFlight: Promise<void> | null;
  coldStartComplete: boolean;
  reconcileInFlight: Promise<void> | null;
  unsubscribe: (() => void) | null;
  retryTimer: TimerHandle | undefined;
  retry: ReturnType<typeof createRetryDelay>;
  scheduler: ReconcileScheduler;
  saveTimer: TimerHandle | undefined;
  dirty: boolean;
  ended: boolean;
  view: readonly ChatMessageItem[] | null;
}

export interface ChatTopicStatus {
  known: boolean;
  open: boolean;
  coldStartComplete: boolean;
  reconcileInFlight: boolean;
  watermark: string | null;
  pendingSendCount: number;
  materializedRowCount: number;
}

export interface AppendOptimisticInput {
  clientMessageId: string;
  envelope: Record<string, unknown>;
  parentMessageId?: string | null;
  createdAt?: string;
}

export interface OptimisticSendHandle {
  confirm(): void;
  fail(): void;
  remove(): void;
}

export type ChatDeltaSource = 'out-of-band' | 'reconcile-page';

export interface ChatLaneStore {
  openTopic(tarvelId: string): Promise<void>;
  closeTopic(tarvelId: string): void;
  retainTopic(tarvelId: string): () => void;
  purgeTopic(tarvelId: string): void;
  getMessages(tarvelId: string): readonly ChatMessageItem[];
  subscribe(tarvelId: string, listener: (items: readonly ChatMessageItem[]) => void): () => void;
  subscribeAll(listener: (tarvelId: string, items: readonly ChatMessageItem[]) => void): () => void;
  appendOptimistic(tarvelId: string, input: AppendOptimisticInput): OptimisticSendHandle;
  failOptimistic(tarvelId: string, clientMessageId: string): void;
  removeOptimistic(tarvelId: string, clientMessageId: string): void;
  updateOptimistic(tarvelId: string, messageId: string, patch: Record<string, unknown>): { rollback(): void };
  applyServerDelta(tarvelId: string, delta: unknown, source?: ChatDeltaSource): void;
  reconcileTopic(tarvelId: string, reason: ReconcileReason): Promise<void>;
  getTopicStatus(tarvelId: string): ChatTopicStatus;
  isTopicPurged(tarvelId: string): boolean;
  getOpenTopics(): string[];
  stop(): Promise<void>;
  dispose(): Promise<void>;
}

const EMPTY: readonly ChatMessageItem[] = Object.freeze([]);

const consoleLog: ChatLaneLog = {
  info: (m, d) => console.info(m, d),
  warn: (m, d) => console.warn(m, d),
  error: (m, d) => console.error(m, d),
};

export function createChatLaneStore(options: ChatLaneOptions): ChatLaneStore {
  const settings: ChatLaneSettings = { ...CHAT_LANE_SETTINGS, ...options.settings };
  const clock = options.clock ?? systemClock;
  const log = options.log ?? consoleLog;
  const service = options.service;
  const threadRootId = options.threadRootId ?? null;
  const storage = options.userId ? (options.storage ?? null) : null;
  const userId = options.userId ?? null;

  const topics = new Map<string, Topic>();
  const detached: string[] = [];
  const retains = new Map<string, number>();
  const purged = new Set<string>();
  const purgeRemovalFailed = new Set<string>();
  const listeners = new Map<string, Set<(items: readonly ChatMessageItem[]) => void>>();
  const allListeners = new Set<(tarvelId: string, items: readonly ChatMessageItem[]) => void>();
  let disposed = false;
  let uninstallTriggers: (() => void) | null = null;

  const rowError =
    options.onRowError ??
    ((error: string, tarvelId: string) => log.warn('[chat-sync] malformed row isolated', { tarvelId, error }));

  // ---- views and listeners ----------------------------------------------------

  function buildView(topic: Topic): readonly ChatMessageItem[] {
    const items: ChatMessageItem[] = [];
    for (const row of topic.rows.values()) {
      const edit = topic.pendingEdits.get(row.messageId);
      items.push({
        messageId: row.messageId,
        tarvelId: row.tarvelId,
        createdAt: row.createdAt,
        parentMessageId: row.parentMessageId,
        payload: edit ? { ...row.payload, ...edit.patch } : row.payload,
        rowVersion: row.rowVersion,
        optimistic: edit !== undefined,
        status: 'confirmed',
        clientMessageId: clientMessageIdOf(row),
      });
    }
    for (const send of topic.pendingSends.values()) {
      items.push({
        messageId: send.clientMessageId,
        tarvelId: send.tarvelId,
        createdAt: send.createdAt,
        parentMessageId: send.parentMessageId,
        payload: send.envelope,
        rowVersion: 0,
        optimistic: true,
        status: send.status,
        clientMessageId: send.clientMessageId,
      });
    }
    items.sort(compareItems);
    return Object.freeze(items);
  }

  function messagesOf(tarvelId: string): readonly ChatMessageItem[] {
    if (purged.has(tarvelId)) return EMPTY;
    const topic = topics.get(tarvelId);
    if (!topic) return EMPTY;
    topic.view ??= buildView(topic);
    return topic.view;
  }

  function publish(tarvelId: string, items: readonly ChatMessageItem[]): void {
    for (const listener of [...(listeners.get(tarvelId) ?? [])]) {
      try {
        listener(items);
      } catch (error) {
        log.error('[chat-sync] listener failed', { tarvelId, error });
      }
    }
    for (const listener of [...allListeners]) {
      try {
        listener(tarvelId, items);
      } catch (error) {
        log.error('[chat-sync] listener failed', { tarvelId, error });
      }
    }
  }

  function notify(topic: Topic): void {
    topic.view = null;
    if (topic.ended) return;
    publish(topic.tarvelId, messagesOf(topic.tarvelId));
  }

  // ---- persistence ------------------------------------------------------------

  function writeSnapshot(topic: Topic): void {
    if (topic.saveTimer !== undefined) clock.clearTimeout(topic.saveTimer);
    topic.saveTimer = undefined;
    if (!storage || !userId || !topic.dirty) return;
    topic.dirty = false;
    const snapshot: ChatSnapshot = {
      schemaVersion: CHAT_SNAPSHOT_VERSION,
      tarvelId: topic.tarvelId,
      watermark: topic.watermark,
      rows: [...topic.rows.values()],
    };
    try {
      storage.setItem(chatSnapshotKey(userId, topic.tarvelId), JSON.stringify(snapshot));
    } catch (error) {
      log.warn('[chat-sync] persistence failed', { tarvelId: topic.tarvelId, error: errorText(error) });
    }
  }

  function markDirty(topic: Topic): void {
    if (!storage || topic.ended) return;
    topic.dirty = true;
    if (topic.saveTimer !== undefined) return;
    topic.saveTimer = clock.setTimeout(() => {
      topic.saveTimer = undefined;
      writeSnapshot(topic);
    }, settings.saveDebounceMs);
  }

  function removeSnapshot(tarvelId: string): boolean {
    if (!storage || !userId) return true;
    try {
      storage.removeItem(chatSnapshotKey(userId, tarvelId));
      return true;
    } catch (error) {
      log.warn('[chat-sync] persistence failed', { tarvelId, error: errorText(error) });
      return false;
    }
  }

  function hydrate(topic: Topic): void {
    if (!storage || !userId) return;
    const key = chatSnapshotKey(userId, topic.tarvelId);
    let text: string | null;
    try {
      text = storage.getItem(key);
    } catch (error) {
      log.warn('[chat-sync] persistence failed', { tarvelId: topic.tarvelId, error: errorText(error) });
      return;
    }
    if (text === null) return;
    const read = readChatSnapshot(text, topic.tarvelId, clock.now());
    if (!read.ok) {
      log.info('[chat-sync] saved snapshot refused', { tarvelId: topic.tarvelId, reason: read.reason });
      removeSnapshot(topic.tarvelId);
      return;
    }
    let adopted = 0;
    for (const raw of read.rows) {
      const checked = validateChatRow(raw, topic.tarvelId);
      if (!checked.ok || checked.value.deletedAt !== null) continue;
      const row = checked.value;
      const known = topic.knownVersions.get(row.messageId);
      if (known !== undefined && row.rowVersion <= known) continue;
      topic.knownVersions.set(row.messageId, row.rowVersion);
      topic.rows.set(row.messageId, row);
      adopted += 1;
    }
    if (topic.watermark === null && adopted > 0) topic.watermark = read.watermark;
    topic.view = null;
  }

  // ---- applying rows and deltas -------------------------------------------------

  function removePendingSend(topic: Topic, clientMessageId: string): boolean {
    const send = topic.pendingSends.get(clientMessageId);
    if (!send) return false;
    if (send.timer !== undefined) clock.clearTimeout(send.timer);
    topic.pendingSends.delete(clientMessageId);
    return true;
  }

  function applyRow(topic: Topic, raw: unknown): boolean {
    const checked = validateChatRow(raw, topic.tarvelId);
    if (!checked.ok) {
      rowError(checked.error, topic.tarvelId);
      return false;
    }
    const row = checked.value;
    let changed = false;
    const clientId = clientMessageIdOf(row);
    if (clientId !== null && removePendingSend(topic, clientId)) changed = true;
    const known = topic.knownVersions.get(row.messageId);
    if (known !== undefined && row.rowVersion <= known) return changed;
    topic.knownVersions.set(row.messageId, row.rowVersion);
    const edit = topic.pendingEdits.get(row.messageId);
    if (edit && edit.baseRowVersion < row.rowVersion) topic.pendingEdits.delete(row.messageId);
    if (row.deletedAt !== null) {
      topic.rows.delete(row.messageId);
      topic.pendingEdits.delete(row.messageId);
    } else {
      topic.rows.set(row.messageId, row);
    }
    return true;
  }

  function evict(topic: Topic): boolean {
    const excess = topic.rows.size - settings.maxMaterializedRowsPerTopic;
    if (excess <= 0) return false;
    const oldest = [...topic.rows.values()].sort(compareItems).slice(0, excess);
    for (const row of oldest) {
      topic.rows.delete(row.messageId);
      topic.pendingEdits.delete(row.messageId);
    }
    return true;
  }

  function applyDelta(topic: Topic, value: unknown, source: ChatDeltaSource, quiet = false): void {
    const delta = readChatDelta(value);
    let changed = false;
    for (const raw of delta.rows) if (applyRow(topic, raw)) changed = true;
    if (source === 'reconcile-page' || topic.reconcileInFlight === null) {
      if (delta.serverTime !== null && isIsoTime(delta.serverTime)) {
        if (topic.watermark === null || timeOf(delta.serverTime) > timeOf(topic.watermark)) {
          topic.watermark = delta.serverTime;
          changed = true;
        }
      } else {
        rowError('delta: serverTime is not a valid ISO timestamp', topic.tarvelId);
      }
    }
    if (evict(topic)) changed = true;
    topic.scheduler.noteActivity();
    if (!changed) return;
    markDirty(topic);
    topic.view = null;
    if (!quiet) notify(topic);
  }

  // ---- push subscription ------------------------------------------------------------

  function detach(topic: Topic): void {
    const unsubscribe = topic.unsubscribe;
    topic.unsubscribe = null;
    if (unsubscribe) {
      try {
        unsubscribe();
      } catch (error) {
        log.warn('[chat-sync] push subscription error; retrying', { tarvelId: topic.tarvelId, error: errorText(error) });
      }
    }
  }

  function cancelRetry(topic: Topic): void {
    if (topic.retryTimer !== undefined) clock.clearTimeout(topic.retryTimer);
    topic.retryTimer = undefined;
  }

  function attach(topic: Topic): void {
    detach(topic);
    const epoch = topic.openEpoch;
    const live = () => !topic.ended && topic.open && topic.openEpoch === epoch && !purged.has(topic.tarvelId);
    let unsubscribe: (() => void) | null = null;
    let failed = false;
    unsubscribe = service.subscribe(topic.tarvelId, threadRootId, {
      next(value) {
        if (!live() || topic.unsubscribe !== unsubscribe) return;
        topic.retry.reset();
        applyDelta(topic, value, 'out-of-band');
        const delta = readChatDelta(value);
        options.reportLatency?.({
          lane: 'chat',
          deliveryMode: 'push',
          serverTime: delta.serverTime,
          sources: delta.rows.map((row) => {
            const r = (row ?? {}) as { messageId?: unknown; sourceFreshnessAt?: unknown };
            return { id: String(r.messageId ?? ''), sourceFreshnessAt: typeof r.sourceFreshnessAt === 'string' ? r.sourceFreshnessAt : null };
          }),
        });
      },
      error(error) {
        if (failed) return;
        failed = true;
        if (!live()) return;
        log.warn('[chat-sync] push subscription error; retrying', { tarvelId: topic.tarvelId, error: errorText(error) });
        scheduleRetry(topic);
      },
    });
    if (failed) {
      // The error came while subscribing; its retry is already scheduled.
      try {
        unsubscribe();
      } catch {
        // nothing to release
      }
      return;
    }
    topic.unsubscribe = unsubscribe;
  }

  function scheduleRetry(topic: Topic): void {
    detach(topic);
    cancelRetry(topic);
    const epoch = topic.openEpoch;
    topic.retryTimer = clock.setTimeout(() => {
      topic.retryTimer = undefined;
      if (topic.ended || !topic.open || topic.openEpoch !== epoch) return;
      try {
        attach(topic);
      } catch (error) {
        log.warn('[chat-sync] push subscription error; retrying', { tarvelId: topic.tarvelId, error: errorText(error) });
        scheduleRetry(topic);
        return;
      }
      void runReconcile(topic, 'reconnect');
    }, topic.retry.take());
  }

  // ---- reconciliation -------------------------------------------------------------

  function runReconcile(topic: Topic, reason: ReconcileReason): Promise<void> {
    if (topic.reconcileInFlight) return topic.reconcileInFlight;
    if (topic.ended || purged.has(topic.tarvelId)) return Promise.resolve();
    const run = (async () => {
      try {
        // The watermark and cursor of one run belong together.
        const since = topic.watermark;
        let cursor: string | null = null;
        for (let page = 0; page < settings.maxReconcilePages; page += 1) {
          const answer = await service.changesSince(topic.tarvelId, since, cursor, threadRootId);
          if (topic.ended || purged.has(topic.tarvelId)) return;
          applyDelta(topic, answer, 'reconcile-page');
          const delta = readChatDelta(answer);
          if (!delta.hasMore) break;
          cursor = delta.cursor;
        }
        if (!topic.coldStartComplete) {
          topic.coldStartComplete = true;
          notify(topic);
        }
      } catch (error) {
        log.error('[chat-sync] reconcile failed', { tarvelId: topic.tarvelId, reason, error: errorText(error) });
      } finally {
        topic.reconcileInFlight = null;
        topic.scheduler.noteActivity();
      }
    })();
    topic.reconcileInFlight = run;
    return run;
  }

  async function coldWindow(topic: Topic): Promise<boolean> {
    try {
      const answer = await service.recentWindow(topic.tarvelId, settings.recentWindowLimit, threadRootId);
      if (topic.ended) return false;
      applyDelta(topic, answer, 'reconcile-page', true);
      topic.coldStartComplete = true;
      notify(topic);
      return true;
    } catch (error) {
      log.error('[chat-sync] reconcile failed', { tarvelId: topic.tarvelId, reason: 'cold-start', error: errorText(error) });
      return false;
    }
  }

  // Without a watermark the recent window comes first: changes since nothing
  // would be the whole history.
  async function catchUp(topic: Topic): Promise<void> {
    if (topic.watermark === null && !topic.coldStartComplete) {
      if (!(await coldWindow(topic))) return;
      await runReconcile(topic, 'cold-start');
      return;
    }
    await runReconcile(topic, topic.watermark === null ? 'cold-start' : 'reconnect');
  }

  // ---- topic lifetime --------------------------------------------------------------

  function newTopic(tarvelId: string): Topic {
    const topic: Topic = {
      tarvelId,
      rows: new Map(),
      knownVersions: new Map(),
      watermark: null,
      pendingSends: new Map(),
      pendingEdits: new Map(),
      open: false,
      openEpoch: 0,
      openInFlight: null,
      coldStartComplete: false,
      reconcileInFlight: null,
      unsubscribe: null,
      retryTimer: undefined,
      retry: createRetryDelay(settings.transportRetryBaseMs, settings.transportRetryMaxMs),
      scheduler: undefined as unknown as ReconcileScheduler,
      saveTimer: undefined,
      dirty: false,
      ended: false,
      view: null,
    };
    topic.scheduler = createReconcileScheduler((reason) => void triggeredReconcile(topic, reason), clock, settings);
    return topic;
  }

  function triggeredReconcile(topic: Topic, reason: ReconcileReason): Promise<void> {
    if (!topic.open || topic.ended) return Promise.resolve();
    if (topic.watermark === null && !topic.coldStartComplete) return catchUp(topic);
    return runReconcile(topic, reason);
  }

  function ensureTriggers(): void {
    if (uninstallTriggers) return;
    uninstallTriggers = installTriggers(
      options.triggers ?? noTriggers,
      clock,
      (reason) => {
        for (const topic of topics.values()) {
          if (!topic.open || topic.ended) continue;
          if (reason === 'reconnect' || reason === 'online' || reason === 'wake') {
            cancelRetry(topic);
            topic.retry.reset();
            try {
              attach(topic);
            } catch (error) {
              log.warn('[chat-sync] push subscription error; retrying', { tarvelId: topic.tarvelId, error: errorText(error) });
              scheduleRetry(topic);
            }
          }
          topic.scheduler.trigger(reason);
        }
      },
      () => {
        for (const topic of topics.values()) {
          if (!topic.open || topic.ended) continue;
          topic.retry.reset();
          topic.scheduler.noteActivity();
        }
      },
    );
  }

  function endOpenState(topic: Topic): void {
    topic.open = false;
    topic.openEpoch += 1;
    topic.scheduler.stop();
    cancelRetry(topic);
    detach(topic);
  }

  function endRuntime(topic: Topic, write: boolean): void {
    endOpenState(topic);
    if (write) writeSnapshot(topic);
    if (topic.saveTimer !== undefined) clock.clearTimeout(topic.saveTimer);
    topic.saveTimer = undefined;
    for (const send of topic.pendingSends.values()) if (send.timer !== undefined) clock.clearTimeout(send.timer);
    topic.ended = true;
  }

  function markOpen(topic: Topic): void {
    topic.open = true;
    topic.openEpoch += 1;
    const at = detached.indexOf(topic.tarvelId);
    if (at >= 0) detached.splice(at, 1);
    ensureTriggers();
    try {
      attach(topic);
    } catch (error) {
      endOpenState(topic);
      throw error;
    }
    topic.scheduler.start();
  }

  async function doOpen(tarvelId: string): Promise<void> {
    if (purgeRemovalFailed.has(tarvelId) && removeSnapshot(tarvelId)) purgeRemovalFailed.delete(tarvelId);
    if (purged.has(tarvelId)) {
      // Opening a revoked tarvel again: only a successful recent window
      // proves that access came back.
      const topic = newTopic(tarvelId);
      topics.set(tarvelId, topic);
      if (!(await coldWindow(topic)) || disposed) {
        endRuntime(topic, false);
        if (topics.get(tarvelId) === topic) topics.delete(tarvelId);
        throw new Error('chat-sync: authorization cold start failed for "' + tarvelId + '"');
      }
      purged.delete(tarvelId);
      markOpen(topic);
      notify(topic);
      await runReconcile(topic, 'cold-start');
      return;
    }
    let topic = topics.get(tarvelId);
    if (!topic) {
      // A new topic would make one runtime more than the detached cache
      // holds once it closes; the oldest closed one goes now.
      trimDetached(settings.detachedTopicCap - 1);
      topic = newTopic(tarvelId);
      topics.set(tarvelId, topic);
      hydrate(topic);
      markOpen(topic);
      if (topic.rows.size > 0) notify(topic);
      await catchUp(topic);
      return;
    }
    if (!topic.open) {
      markOpen(topic);
      await catchUp(topic);
      return;
    }
    if (!topic.coldStartComplete && topic.watermark === null && topic.reconcileInFlight === null) {
      await catchUp(topic);
      return;
    }
    if (topic.reconcileInFlight) await topic.reconcileInFlight;
  }

  function openTopic(tarvelId: string): Promise<void> {
    if (disposed) return Promise.reject(new Error('chat-sync: store is disposed'));
    const existing = topics.get(tarvelId);
    if (existing?.openInFlight) return existing.openInFlight;
    const run = doOpen(tarvelId);
    const holder = topics.get(tarvelId);
    if (holder) {
      holder.openInFlight = run;
      const clear = () => {
        if (holder.openInFlight === run) holder.openInFlight = null;
      };
      run.then(clear, clear);
    }
    return run;
  }

  function closeTopic(tarvelId: string): void {
    if ((retains.get(tarvelId) ?? 0) > 0) return;
    const topic = topics.get(tarvelId);
    if (!topic || !topic.open) return;
    endOpenState(topic);
    writeSnapshot(topic);
    const at = detached.indexOf(tarvelId);
    if (at >= 0) detached.splice(at, 1);
    detached.push(tarvelId);
    trimDetached(settings.detachedTopicCap);
  }

  function trimDetached(keep: number): void {
    while (detached.length > Math.max(0, keep)) {
      const oldest = detached.shift()!;
      const victim = topics.get(oldest);
      if (!victim || victim.open) continue;
      endRuntime(victim, true);
      topics.delete(oldest);
    }
  }

  function requireTopic(tarvelId: string): Topic {
    const topic = topics.get(tarvelId);
    if (!topic || purged.has(tarvelId)) throw new Error('chat-sync: unknown topic "' + tarvelId + '" — openTopic() first');
    return topic;
  }

  const store: ChatLaneStore = {
    openTopic,
    closeTopic,
    retainTopic(tarvelId) {
      retains.set(tarvelId, (retains.get(tarvelId) ?? 0) + 1);
      openTopic(tarvelId).catch((error: unknown) => log.warn('[chat-sync] open failed', { tarvelId, error: errorText(error) }));
      let released = false;
      return () => {
        if (released) return;
        released = true;
        const left = (retains.get(tarvelId) ?? 1) - 1;
        if (left > 0) {
          retains.set(tarvelId, left);
          return;
        }
        retains.delete(tarvelId);
        closeTopic(tarvelId);
      };
    },
    purgeTopic(tarvelId) {
      purged.add(tarvelId);
      retains.delete(tarvelId);
      const topic = topics.get(tarvelId);
      if (topic) {
        endRuntime(topic, false);
        topics.delete(tarvelId);
      }
      const at = detached.indexOf(tarvelId);
      if (at >= 0) detached.splice(at, 1);
      publish(tarvelId, EMPTY);
      if (removeSnapshot(tarvelId)) purgeRemovalFailed.delete(tarvelId);
      else purgeRemovalFailed.add(tarvelId);
    },
    getMessages: messagesOf,
    subscribe(tarvelId, listener) {
      let set = listeners.get(tarvelId);
      if (!set) listeners.set(tarvelId, (set = new Set()));
      set.add(listener);
      return () => {
        set.delete(listener);
        if (set.size === 0 && listeners.get(tarvelId) === set) listeners.delete(tarvelId);
      };
    },
    subscribeAll(listener) {
      allListeners.add(listener);
      return () => allListeners.delete(listener);
    },
    appendOptimistic(tarvelId, input) {
      const topic = requireTopic(tarvelId);
      removePendingSend(topic, input.clientMessageId);
      const send: PendingSend = {
        clientMessageId: input.clientMessageId,
        tarvelId,
        createdAt: input.createdAt ?? new Date(clock.now()).toISOString(),
        parentMessageId: input.parentMessageId ?? null,
        envelope: input.envelope,
        status: 'pending',
        acked: false,
        timer: undefined,
      };
      send.timer = clock.setTimeout(() => {
        send.timer = undefined;
        if (topic.pendingSends.get(send.clientMessageId) !== send) return;
        if (send.status !== 'pending' || send.acked) return;
        send.status = 'delayed';
        notify(topic);
      }, settings.pendingDelayedAfterMs);
      topic.pendingSends.set(send.clientMessageId, send);
      notify(topic);
      const current = () => topic.pendingSends.get(send.clientMessageId) === send;
      return {
        confirm() {
          if (!current()) return;
          send.acked = true;
          send.status = 'pending';
          notify(topic);
        },
        fail() {
          if (!current()) return;
          send.status = 'failed';
          notify(topic);
        },
        remove() {
          if (!current()) return;
          removePendingSend(topic, send.clientMessageId);
          notify(topic);
        },
      };
    },
    failOptimistic(tarvelId, clientMessageId) {
      const topic = topics.get(tarvelId);
      const send = topic?.pendingSends.get(clientMessageId);
      if (!topic || !send) return;
      send.status = 'failed';
      notify(topic);
    },
    removeOptimistic(tarvelId, clientMessageId) {
      const topic = topics.get(tarvelId);
      if (topic && removePendingSend(topic, clientMessageId)) notify(topic);
    },
    updateOptimistic(tarvelId, messageId, patch) {
      const topic = topics.get(tarvelId);
      const row = topic?.rows.get(messageId);
      if (!topic || !row) return { rollback() {} };
      const edit: PendingEdit = { patch, baseRowVersion: row.rowVersion };
      topic.pendingEdits.set(messageId, edit);
      notify(topic);
      return {
        rollback() {
          if (topic.pendingEdits.get(messageId) !== edit) return;
          topic.pendingEdits.delete(messageId);
          notify(topic);
        },
      };
    },
    applyServerDelta(tarvelId, delta, source = 'out-of-band') {
      if (purged.has(tarvelId)) return;
      const topic = topics.get(tarvelId);
      if (!topic || topic.ended) return;
      applyDelta(topic, delta, source);
    },
    reconcileTopic(tarvelId, reason) {
      const topic = topics.get(tarvelId);
      if (!topic || purged.has(tarvelId)) return Promise.resolve();
      if (topic.watermark === null && !topic.coldStartComplete) return catchUp(topic);
      return runReconcile(topic, reason);
    },
    getTopicStatus(tarvelId) {
      const topic = purged.has(tarvelId) ? undefined : topics.get(tarvelId);
      return {
        known: topic !== undefined,
        open: topic?.open ?? false,
        coldStartComplete: topic?.coldStartComplete ?? false,
        reconcileInFlight: topic?.reconcileInFlight != null,
        watermark: topic?.watermark ?? null,
        pendingSendCount: topic?.pendingSends.size ?? 0,
        materializedRowCount: topic?.rows.size ?? 0,
      };
    },
    isTopicPurged: (tarvelId) => purged.has(tarvelId),
    getOpenTopics: () => [...topics.values()].filter((t) => t.open).map((t) => t.tarvelId),
    async stop() {
      uninstallTriggers?.();
      uninstallTriggers = null;
      const running: Promise<void>[] = [];
      for (const topic of topics.values()) {
        if (topic.reconcileInFlight) running.push(topic.reconcileInFlight);
        if (topic.open) {
          endOpenState(topic);
          if (!detached.includes(topic.tarvelId)) detached.push(topic.tarvelId);
        }
        writeSnapshot(topic);
      }
      await Promise.allSettled(running);
    },
    async dispose() {
      if (disposed) return;
      await store.stop();
      disposed = true;
      for (const topic of topics.values()) endRuntime(topic, true);
      topics.clear();
      detached.length = 0;
      listeners.clear();
      allListeners.clear();
    },
  };
  return store;
}
