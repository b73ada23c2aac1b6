// The workspace sync store: one per signed-in identity per window. It merges
// the sidebar, activity and chat lanes and its own facts into one immutable
// snapshot, hydrates thread cards, purges tarvels the user lost, and keeps
// its own facts across restarts.
import { createCardHydrator, type CardRequest } from './card-hydration.ts';
import type {
  ActivityLaneInput,
  ChatLaneInput,
  ChatOptimisticSend,
  FetchThreadCards,
  JsonObject,
  SidebarHistoryScope,
  SidebarLaneInput,
  SidebarRow,
  SidebarTarget,
  WorkspaceSyncClock,
  WorkspaceSyncPersistence,
} from './inputs.ts';
import { SYSTEM_CLOCK } from './inputs.ts';
import { parsePersisted, persistedCards, PERSISTED_SCHEMA_VERSION } from './persistence.ts';
import { rebuildSnapshot, type ProjectionCache, type RebuildFacts } from './rebuild.ts';
import type { ArtifactOwnershipRecord, AttentionRecord, ProjectedMessage, ThreadCard, WorkspaceSyncSnapshot } from './types.ts';
import { emptySnapshot, ownershipKey } from './types.ts';
import { timeOf } from './values.ts';

export interface WorkspaceSyncConfig {
  saveDebounceMs: number;
  maxPersistedThreadCards: number;
  threadCardRetryDelayMs: number;
  onPersistenceError?: (error: unknown) => void;
  onPurgeError?: (error: unknown, tarvelId: string) => void;
  onThreadCardError?: (error: unknown, tarvelId: string) => void;
}

export const DEFAULT_WORKSPACE_SYNC_CONFIG: WorkspaceSyncConfig = {
  saveDebounceMs: 1_000,
  maxPersistedThreadCards: 200,
  threadCardRetryDelayMs: 2_000,
};

export interface WorkspaceSyncStoreOptions {
  accountId: string;
  userId: string;
  sidebarStore: SidebarLaneInput;
  activityStore: ActivityLaneInput;
  chatStore: ChatLaneInput;
  fetchThreadCards?: FetchThreadCards;
  persistence?: WorkspaceSyncPersistence;
  config?: Partial<WorkspaceSyncConfig>;
  clock?: WorkspaceSyncClock;
}

export const STOPPED_STORE_ERROR = 'A stopped workspace sync store cannot restart';
const READ_ADVANCE_LIMIT = 1_000;

export function revokedTarvelError(tarvelId: string): Error {
  return new Error('workspace-sync: tarvel "' + tarvelId + '" is revoked');
}

// Everything of one tarvel in a snapshot, by part, so that a change in one
// tarvel is told to that tarvel's listeners only.
function tarvelParts(snapshot: WorkspaceSyncSnapshot): Map<string, Map<string, unknown>> {
  const out = new Map<string, Map<string, unknown>>();
  const put = (tarvelId: string | null | undefined, part: string, value: unknown) => {
    if (!tarvelId) return;
    let parts = out.get(tarvelId);
    if (!parts) {
      parts = new Map();
      out.set(tarvelId, parts);
    }
    parts.set(part, value);
  };
  for (const [id, t] of snapshot.tarvelsById) put(id, 'tarvel', t);
  for (const [id, m] of snapshot.membershipsByTarvelId) put(id, 'membership', m);
  for (const [id, list] of snapshot.messagesByTarvelId) put(id, 'messages', list);
  for (const [id, t] of snapshot.threadsById) put(t.tarvelId, 'thread:' + id, t);
  for (const [id, c] of snapshot.threadCardsByRootId) put(c.tarvelId, 'card:' + id, c);
  for (const [key, a] of snapshot.attentionByTarget) put(a.tarvelId, 'attention:' + key, a);
  for (const [key, o] of snapshot.artifactOwnershipByKey) put(o.tarvelId, 'ownership:' + key, o);
  for (const [id, groups] of snapshot.workGroupsByTarvelId) put(id, 'workGroups', groups);
  for (const item of snapshot.navigationRows) put(item.row.tarvelId, 'row:' + item.key, item);
  return out;
}

function changedTarvels(previous: WorkspaceSyncSnapshot, next: WorkspaceSyncSnapshot): Set<string> {
  const before = tarvelParts(previous);
  const after = tarvelParts(next);
  const changed = new Set<string>();
  for (const id of new Set([...before.keys(), ...after.keys()])) {
    const a = before.get(id);
    const b = after.get(id);
    if (!a || !b || a.size !== b.size) {
      changed.add(id);
      continue;
    }
    for (const [part, value] of a) {
      if (b.get(part) !== value) {
        changed.add(id);
        break;
      }
    }
  }
  return changed;
}

function report(error: unknown): void {
  console.error('[workspace-sync] listener failed:', error);
}

export function createWorkspaceSyncStore(options: WorkspaceSyncStoreOptions) {
  const { accountId, userId, sidebarStore: sidebar, activityStore: activity, chatStore: chat } = options;
  const config: WorkspaceSyncConfig = { ...DEFAULT_WORKSPACE_SYNC_CONFIG, ...options.config };
  const clock = options.clock ?? SYSTEM_CLOCK;
  const persistence = options.persistence;

  let snapshot = emptySnapshot();
  let facts: RebuildFacts = { signatures: new Map(), revoked: new Set(), rootLoaded: new Set() };
  const cache: ProjectionCache = new Map();
  let rowLookup = new Map<string, SidebarRow>();

  // own facts
  let ownership = new Map<string, ArtifactOwnershipRecord>();
  let tarvelOrder: string[] = [];
  let tarvelOrderReady = false;
  const ownedCards = new Map<string, ThreadCard>();
  let ownGeneration = 0;

  // listeners
  const listeners = new Set<(snapshot: WorkspaceSyncSnapshot) => void>();
  const messageListeners = new Map<string, Set<(messages: readonly ProjectedMessage[]) => void>>();
  const allListeners = new Set<(tarvelId: string, messages: readonly ProjectedMessage[]) => void>();
  const contentListeners = new Map<string, Set<() => void>>();

  // lifecycle
  let startPromise: Promise<void> | null = null;
  let started = false;
  let stopped = false;
  let stopPromise: Promise<void> | null = null;
  let rebuildQueued = false;
  const unsubscribers: (() => void)[] = [];
  const historySubscriptions = new Map<string, () => void>();

  // purges
  const purged = new Set<string>();
  const purging = new Map<string, Promise<void>>();
  const purgeFailures = new Map<string, number>();
  const purgeTimers = new Map<string, unknown>();

  // read advances of threads not yet placed
  const readAdvances = new Map<string, string>();
  const advancesAwaitingTarvel = new Set<string>();

  // persistence
  let saveTimer: unknown;
  let saveDirty = false;
  let pendingWrite: unknown = null;
  let writing: Promise<void> | null = null;

  const hydrator = options.fetchThreadCards
    ? createCardHydrator({
        fetchThreadCards: options.fetchThreadCards,
        clock,
        retryDelayMs: config.threadCardRetryDelayMs,
        current: () => ({ snapshot, facts, openTopics: new Set(chat.getOpenTopics()) }),
        storeCards(_tarvelId, cards) {
          for (const card of cards) {
            ownedCards.delete(card.rootMessageId);
            ownedCards.set(card.rootMessageId, card);
          }
          ownFactsChanged();
        },
        onError: (error, tarvelId) => config.onThreadCardError?.(error, tarvelId),
      })
    : null;

  // ---- rebuilding ---------------------------------------------------------------

  function queueRebuild(): void {
    if (rebuildQueued || stopped) return;
    rebuildQueued = true;
    queueMicrotask(() => {
      rebuildQueued = false;
      rebuild();
    });
  }

  function compute(previous: WorkspaceSyncSnapshot) {
    return rebuildSnapshot(
      previous,
      {
        accountId,
        sidebarRows: sidebar.getRows(),
        memberships: sidebar.getMemberships(),
        sidebarStatus: sidebar.getStatus(),
        flatHistory: sidebar.getHistory({ kind: 'flat' }),
        threadsHistory: sidebar.getHistory({ kind: 'threads' }),
        tarvelHistory: (tarvelId) => sidebar.getHistory({ kind: 'tarvel', tarvelId }),
        feed: activity.getFeed(),
        activityStatus: activity.getStatus(),
        openTopics: chat.getOpenTopics(),
        messagesOf: (tarvelId) => chat.getMessages(tarvelId),
        topicStatusOf: (tarvelId) => chat.getTopicStatus(tarvelId),
        ownership,
        tarvelOrder,
        tarvelOrderReady,
        ownedCards,
      },
      cache,
    );
  }

  function rebuild(): void {
    if (stopped) return;
    const previous = snapshot;
    const previousRevoked = facts.revoked;
    let next = compute(previous);
    const newlyRevoked = [...next.facts.revoked].filter((t) => !previousRevoked.has(t));
    if (newlyRevoked.length > 0) {
      for (const tarvelId of newlyRevoked) purgeOwnFacts(tarvelId);
      next = compute(previous);
    }
    facts = next.facts;
    syncHistorySubscriptions(next.snapshot);
    if (next.snapshot === previous) return;
    snapshot = next.snapshot;
    publish(previous, snapshot);
  }

  function syncHistorySubscriptions(next: WorkspaceSyncSnapshot): void {
    const wanted = new Map<string, SidebarHistoryScope>([
      ['flat', { kind: 'flat' }],
      ['threads', { kind: 'threads' }],
    ]);
    for (const tarvelId of next.tarvelsById.keys()) wanted.set('tarvel:' + tarvelId, { kind: 'tarvel', tarvelId });
    for (const [key, off] of historySubscriptions) {
      if (wanted.has(key)) continue;
      off();
      historySubscriptions.delete(key);
    }
    for (const [key, scope] of wanted) {
      if (!historySubscriptions.has(key)) historySubscriptions.set(key, sidebar.subscribeHistory(scope, queueRebuild));
    }
  }

  function publish(previous: WorkspaceSyncSnapshot, next: WorkspaceSyncSnapshot): void {
    for (const tarvelId of facts.revoked) startPurge(tarvelId);
    for (const tarvelId of [...purged, ...purgeTimers.keys()]) {
      if (facts.revoked.has(tarvelId)) continue;
      purged.delete(tarvelId);
      purgeFailures.delete(tarvelId);
      const timer = purgeTimers.get(tarvelId);
      if (timer !== undefined) clock.clearTimeout(timer);
      purgeTimers.delete(tarvelId);
    }
    rowLookup = new Map(next.navigationRows.map((item) => [item.key, item.row]));
    checkReadAdvances(previous, next);

    for (const listener of [...listeners]) {
      try {
        listener(next);
      } catch (error) {
        report(error);
      }
    }
    for (const tarvelId of changedTarvels(previous, next)) {
      for (const listener of [...(contentListeners.get(tarvelId) ?? [])]) {
        try {
          listener();
        } catch (error) {
          report(error);
        }
      }
    }
    const tarvels = new Set([...previous.messagesByTarvelId.keys(), ...next.messagesByTarvelId.keys()]);
    for (const tarvelId of tarvels) {
      const before = previous.messagesByTarvelId.get(tarvelId);
      const after = next.messagesByTarvelId.get(tarvelId);
      if (before === after) continue;
      const messages = after ?? [];
      for (const listener of [...(messageListeners.get(tarvelId) ?? [])]) {
        try {
          listener(messages);
        } catch (error) {
          report(error);
        }
      }
      for (const listener of [...allListeners]) {
        try {
          listener(tarvelId, messages);
        } catch (error) {
          report(error);
        }
      }
    }
    if (hydrator) for (const tarvelId of next.messagesByTarvelId.keys()) hydrator.request(tarvelId);
  }

  // ---- read advances ----------------------------------------------------------

  function rememberAdvance(rootId: string, lastRead: string): boolean {
    const known = readAdvances.get(rootId);
    if (known !== undefined && timeOf(known) >= timeOf(lastRead)) return false;
    readAdvances.delete(rootId);
    readAdvances.set(rootId, lastRead);
    while (readAdvances.size > READ_ADVANCE_LIMIT) {
      const oldest = readAdvances.keys().next().value as string;
      readAdvances.delete(oldest);
      advancesAwaitingTarvel.delete(oldest);
    }
    return true;
  }

  function refreshCards(byTarvel: Map<string, string[]>): void {
    if (!hydrator) return;
    for (const [tarvelId, rootIds] of byTarvel) hydrator.request(tarvelId, { rootIds, refresh: true });
  }

  function onReadAdvance(advance: { sourceId: string; activityType: string; lastRead: string | null }): void {
    if (advance.activityType !== 'thread' || advance.lastRead === null || stopped) return;
    if (!rememberAdvance(advance.sourceId, advance.lastRead)) return;
    const thread = snapshot.threadsById.get(advance.sourceId);
    if (thread) refreshCards(new Map([[thread.tarvelId, [thread.id]]]));
    else advancesAwaitingTarvel.add(advance.sourceId);
  }

  function checkReadAdvances(previous: WorkspaceSyncSnapshot, next: WorkspaceSyncSnapshot): void {
    const byTarvel = new Map<string, string[]>();
    const add = (tarvelId: string, rootId: string) => {
      const list = byTarvel.get(tarvelId) ?? [];
      if (!list.includes(rootId)) list.push(rootId);
      byTarvel.set(tarvelId, list);
    };
    for (const rootId of [...advancesAwaitingTarvel]) {
      const thread = next.threadsById.get(rootId);
      if (!thread) continue;
      advancesAwaitingTarvel.delete(rootId);
      add(thread.tarvelId, rootId);
    }
    for (const record of next.attentionByTarget.values()) {
      if (record.targetKind !== 'thread' || record.lastRead === null) continue;
      // A target seen for the first time has not moved; its card is fetched anyway.
      const known = previous.attentionByTarget.get(record.key);
      if (!known) continue;
      if (known.lastRead !== null && timeOf(record.lastRead) <= timeOf(known.lastRead)) continue;
      if (!rememberAdvance(record.targetId, record.lastRead)) continue;
      const tarvelId = next.threadsById.get(record.targetId)?.tarvelId ?? record.tarvelId;
      if (tarvelId) add(tarvelId, record.targetId);
    }
    refreshCards(byTarvel);
  }

  // ---- purging --------------------------------------------------------------------

  function purgeOwnFacts(tarvelId: string): void {
    let changed = false;
    for (const [key, record] of [...ownership]) {
      if (record.tarvelId !== tarvelId) continue;
      ownership.delete(key);
      changed = true;
    }
    if (tarvelOrder.includes(tarvelId)) {
      tarvelOrder = tarvelOrder.filter((t) => t !== tarvelId);
      changed = true;
    }
    hydrator?.purge(tarvelId);
    for (const [rootId, card] of [...ownedCards]) {
      if (card.tarvelId !== tarvelId) continue;
      ownedCards.delete(rootId);
      changed = true;
    }
    if (changed) {
      ownGeneration += 1;
      scheduleSave();
    }
  }

  function startPurge(tarvelId: string): void {
    if (stopped || purged.has(tarvelId) || purging.has(tarvelId) || purgeTimers.has(tarvelId)) return;
    const run = (async () => {
      try {
        await chat.purgeTopic(tarvelId);
        purged.add(tarvelId);
        purgeFailures.delete(tarvelId);
      } catch (error) {
        const n = (purgeFailures.get(tarvelId) ?? 0) + 1;
        purgeFailures.set(tarvelId, n);
        config.onPurgeError?.(error, tarvelId);
        if (!stopped && facts.revoked.has(tarvelId)) {
          const delay = Math.min(250 * 2 ** Math.min(n - 1, 8), 30_000);
          purgeTimers.set(
            tarvelId,
            clock.setTimeout(() => {
              purgeTimers.delete(tarvelId);
              if (facts.revoked.has(tarvelId)) startPurge(tarvelId);
            }, delay),
          );
        }
      } finally {
        purging.delete(tarvelId);
      }
    })();
    purging.set(tarvelId, run);
  }

  // ---- own facts and persistence -----------------------------------------------

  function ownFactsChanged(): void {
    ownGeneration += 1;
    scheduleSave();
    queueRebuild();
  }

  function persistedState() {
    return {
      schemaVersion: PERSISTED_SCHEMA_VERSION,
      accountId,
      userId,
      artifactOwnership: [...ownership.values()],
      tarvelOrder,
      tarvelOrderReady,
      threadCards: persistedCards(ownedCards.values(), config.maxPersistedThreadCards),
    };
  }

  function scheduleSave(): void {
    if (!persistence || !accountId) return;
    saveDirty = true;
    if (saveTimer !== undefined) clock.clearTimeout(saveTimer);
    saveTimer = clock.setTimeout(() => {
      saveTimer = undefined;
      flushSave();
    }, config.saveDebounceMs);
  }

  function flushSave(): Promise<void> {
    if (saveTimer !== undefined) {
      clock.clearTimeout(saveTimer);
      saveTimer = undefined;
    }
    if (!persistence || !saveDirty) return writing ?? Promise.resolve();
    saveDirty = false;
    pendingWrite = persistedState();
    if (!writing) {
      writing = (async () => {
        while (pendingWrite !== null) {
          const state = pendingWrite;
          pendingWrite = null;
          try {
            await persistence.save(accountId, userId, state);
          } catch (error) {
            config.onPersistenceError?.(error);
          }
        }
      })().finally(() => {
        writing = null;
      });
    }
    return writing;
  }

  async function loadPersisted(): Promise<void> {
    if (!persistence || !accountId) return;
    const generation = ownGeneration;
    let raw: unknown;
    try {
      raw = await persistence.load(accountId, userId);
    } catch (error) {
      config.onPersistenceError?.(error);
      return;
    }
    if (raw === null || raw === undefined) return;
    const state = parsePersisted(raw, accountId, userId);
    if (!state) {
      try {
        await persistence.remove(accountId, userId);
      } catch (error) {
        config.onPersistenceError?.(error);
      }
      return;
    }
    if (ownGeneration !== generation || stopped) return;
    ownership = new Map(state.ownership.map((r) => [ownershipKey(r.artifactType, r.artifactId), r]));
    tarvelOrder = state.tarvelOrder;
    tarvelOrderReady = state.tarvelOrderReady;
    ownedCards.clear();
    for (const card of state.threadCards) {
      ownedCards.set(card.rootMessageId, card);
      hydrator?.remember(card);
    }
  }

  function setArtifactOwnership(records: readonly ArtifactOwnershipRecord[]): void {
    const next = new Map<string, ArtifactOwnershipRecord>();
    for (const record of records) {
      if (!record.artifactId || !record.artifactType || !record.tarvelId) continue;
      const key = ownershipKey(record.artifactType, record.artifactId);
      const other = next.get(key);
      if (other && other.tarvelId !== record.tarvelId) throw new Error('Artifact ' + key + ' cannot belong to two tarvels');
      next.set(key, record);
    }
    const lookUp = new Set<string>();
    for (const [key, record] of [...next]) {
      if (!record.rootMessageId) continue;
      const thread = snapshot.threadsById.get(record.rootMessageId);
      if (!thread || thread.tarvelId === record.tarvelId) continue;
      // The thread says the artifact lives elsewhere: keep what was known to
      // match it, and ask the sidebar where the thread really is.
      const previous = ownership.get(key);
      if (previous && previous.tarvelId === thread.tarvelId && previous.rootMessageId === record.rootMessageId) next.set(key, previous);
      else next.delete(key);
      lookUp.add(record.rootMessageId);
    }
    if (lookUp.size > 0) {
      const targets: SidebarTarget[] = [...lookUp].map((targetId) => ({ kind: 'thread', targetId }));
      sidebar.hydrateTargets(targets, { force: true }).catch(() => {
        // The lane reports its own lookup failures.
      });
    }
    ownership = next;
    ownFactsChanged();
  }

  // ---- lifecycle ----------------------------------------------------------------

  function subscribeLanes(): void {
    unsubscribers.push(
      sidebar.subscribe(queueRebuild),
      activity.subscribe(queueRebuild),
      activity.subscribeReadStateAdvances((advances) => advances.forEach(onReadAdvance)),
      chat.subscribeAll(queueRebuild),
    );
  }

  function start(): Promise<void> {
    if (stopped) return Promise.reject(new Error(STOPPED_STORE_ERROR));
    if (startPromise) return startPromise;
    startPromise = (async () => {
      subscribeLanes();
      await loadPersisted();
      if (stopped) return;
      await Promise.all([sidebar.start(), activity.start()]);
      if (stopped) return;
      started = true;
      rebuild();
    })();
    return startPromise;
  }

  function stop(): Promise<void> {
    if (stopPromise) return stopPromise;
    stopped = true;
    for (const off of unsubscribers.splice(0)) off();
    for (const off of historySubscriptions.values()) off();
    historySubscriptions.clear();
    for (const timer of purgeTimers.values()) clock.clearTimeout(timer);
    purgeTimers.clear();
    const cardWork = hydrator?.stop() ?? Promise.resolve();
    const lastWrite = flushSave();
    listeners.clear();
    messageListeners.clear();
    allListeners.clear();
    contentListeners.clear();
    stopPromise = (async () => {
      await Promise.allSettled([
        Promise.resolve().then(() => sidebar.dispose()),
        Promise.resolve().then(() => activity.dispose()),
        Promise.resolve().then(() => chat.dispose()),
      ]);
      await Promise.allSettled([...purging.values(), lastWrite, cardWork]);
    })();
    return stopPromise;
  }

  function addTo<K, V>(map: Map<K, Set<V>>, key: K, value: V): () => void {
    let set = map.get(key);
    if (!set) {
      set = new Set();
      map.set(key, set);
    }
    set.add(value);
    return () => {
      set.delete(value);
      if (set.size === 0 && map.get(key) === set) map.delete(key);
    };
  }

  const revoked = (tarvelId: string) => facts.revoked.has(tarvelId);
  const afterwards = <T>(value: T): T => {
    queueRebuild();
    return value;
  };

  function subscribe(listener: (snapshot: WorkspaceSyncSnapshot) => void): () => void;
  function subscribe(tarvelId: string, listener: (messages: readonly ProjectedMessage[]) => void): () => void;
  function subscribe(a: string | ((snapshot: WorkspaceSyncSnapshot) => void), b?: (messages: readonly ProjectedMessage[]) => void): () => void {
    if (typeof a === 'function') {
      listeners.add(a);
      return () => void listeners.delete(a);
    }
    return addTo(messageListeners, a, b!);
  }

  return {
    // snapshot
    subscribe,
    subscribeAll(listener: (tarvelId: string, messages: readonly ProjectedMessage[]) => void): () => void {
      allListeners.add(listener);
      return () => void allListeners.delete(listener);
    },
    subscribeTarvelContent(tarvelId: string, listener: () => void): () => void {
      return addTo(contentListeners, tarvelId, listener);
    },
    getSnapshot: (): WorkspaceSyncSnapshot => snapshot,
    getStatus: () => ({ started, stopped, revision: snapshot.revision, openTopicCount: chat.getOpenTopics().length }),
    getRows: () => snapshot.navigationRows,
    getRow: (target: SidebarTarget): SidebarRow | null => rowLookup.get(target.kind + ':' + target.targetId) ?? null,
    getMessages: (tarvelId: string): readonly ProjectedMessage[] => snapshot.messagesByTarvelId.get(tarvelId) ?? [],
    getAttention: (kind: string, id: string): AttentionRecord | null => snapshot.attentionByTarget.get(kind + ':' + id) ?? null,

    // lifecycle
    start,
    stop,
    dispose: stop,

    // thread cards
    prioritizeThreadCard(tarvelId: string, rootMessageId: string | null): void {
      hydrator?.prioritize(tarvelId, rootMessageId);
    },
    hydrateThreadCards(tarvelId: string, rootMessageIds?: readonly string[] | null, opts: { refresh?: boolean; allowUnloaded?: boolean } = {}): void {
      const request: CardRequest = { refresh: opts.refresh, allowUnloaded: opts.allowUnloaded };
      if (rootMessageIds) request.rootIds = rootMessageIds;
      hydrator?.request(tarvelId, request);
    },

    // chat, refused or ignored for revoked tarvels
    openTopic(tarvelId: string): Promise<void> {
      if (revoked(tarvelId)) return Promise.reject(revokedTarvelError(tarvelId));
      return chat.openTopic(tarvelId).finally(queueRebuild);
    },
    closeTopic: (tarvelId: string) => afterwards(chat.closeTopic(tarvelId)),
    retainTopic(tarvelId: string): () => void {
      if (revoked(tarvelId)) throw revokedTarvelError(tarvelId);
      const release = chat.retainTopic(tarvelId);
      queueRebuild();
      return () => {
        release();
        queueRebuild();
      };
    },
    purgeTopic: (tarvelId: string) => afterwards(chat.purgeTopic(tarvelId)),
    appendOptimistic(tarvelId: string, send: ChatOptimisticSend) {
      if (revoked(tarvelId)) throw revokedTarvelError(tarvelId);
      return chat.appendOptimistic(tarvelId, send);
    },
    failOptimistic: (tarvelId: string, clientMessageId: string) => chat.failOptimistic(tarvelId, clientMessageId),
    removeOptimistic: (tarvelId: string, clientMessageId: string) => chat.removeOptimistic(tarvelId, clientMessageId),
    updateOptimistic(tarvelId: string, messageId: string, patch: JsonObject) {
      if (revoked(tarvelId)) throw revokedTarvelError(tarvelId);
      return chat.updateOptimistic(tarvelId, messageId, patch);
    },
    applyServerDelta(tarvelId: string, delta: unknown): void | Promise<void> {
      if (revoked(tarvelId)) return;
      return chat.applyServerDelta(tarvelId, delta);
    },
    reconcileTopic(tarvelId: string, reason: string): Promise<void> {
      if (revoked(tarvelId)) return Promise.resolve();
      return chat.reconcileTopic(tarvelId, reason);
    },
    getTopicStatus: (tarvelId: string) => chat.getTopicStatus(tarvelId),
    isTopicPurged: (tarvelId: string) => chat.isTopicPurged(tarvelId),
    getOpenTopics: () => chat.getOpenTopics(),

    // activity
    getFeed: (filter?: unknown) => activity.getFeed(filter),
    getActivityStatus: () => activity.getStatus(),
    markReadOptimistic: (sourceId: string, activityType: string) => activity.markReadOptimistic(sourceId, activityType),
    resolveCtaOptimistic: (sourceId: string) => activity.resolveCtaOptimistic(sourceId),
    bumpMessageOptimistic: (input: unknown) => activity.bumpMessageOptimistic(input),
    applyActivityDelta: (delta: unknown) => activity.applyServerDelta(delta),
    reconcileActivity: (reason: string) => activity.reconcileNow(reason),
    pinActivityTarget: (sourceId: string, activityType: string) => activity.pin(sourceId, activityType),

    // sidebar
    getSidebarStatus: () => sidebar.getStatus(),
    getSidebarMemberships: () => sidebar.getMemberships(),
    subscribeHistory: (scope: SidebarHistoryScope, listener: () => void) => sidebar.subscribeHistory(scope, listener),
    getHistory: (scope: SidebarHistoryScope) => sidebar.getHistory(scope),
    loadMoreHistory: (scope: SidebarHistoryScope) => sidebar.loadMoreHistory(scope),
    showLessHistory: (scope: SidebarHistoryScope) => sidebar.showLessHistory(scope),
    clearHistory: (scope?: SidebarHistoryScope) => sidebar.clearHistory(scope),
    setRetainedTargets: (targets: readonly SidebarTarget[]) => sidebar.setRetainedTargets(targets),
    retainTarget: (target: SidebarTarget) => sidebar.retainTarget(target),
    hydrateTargets: (targets: readonly SidebarTarget[], opts?: { force?: boolean }) => sidebar.hydrateTargets(targets, opts),
    applySidebarDelta: (delta: unknown) => sidebar.applyServerDelta(delta),
    reconcileSidebar: (reason: string) => sidebar.reconcileNow(reason),

    // own facts
    setArtifactOwnership,
    upsertArtifactOwnership(record: ArtifactOwnershipRecord): void {
      const key = ownershipKey(record.artifactType, record.artifactId);
      setArtifactOwnership([...[...ownership].filter(([k]) => k !== key).map(([, r]) => r), record]);
    },
    setTarvelOrder(ids: readonly string[]): void {
      const seen = new Set<string>();
      for (const id of ids) if (typeof id === 'string' && id !== '' && !revoked(id)) seen.add(id);
      tarvelOrder = [...seen];
      tarvelOrderReady = true;
      ownFactsChanged();
    },
  };
}

export type WorkspaceSyncStore = ReturnType<typeof createWorkspaceSyncStore>;
