// What the workspace sync store reads from the three lanes. These are the
// lanes' own shapes, narrowed to what the store uses, so the store runs on
// plain objects in tests and on the real lane stores in a window.

export type JsonObject = { readonly [key: string]: unknown };

// ---- sidebar lane (the window's proxy of the sync host's store) ----------------

export type SidebarRowKind = 'tarvel' | 'thread';

export interface SidebarRow {
  readonly accountId: string;
  readonly kind: SidebarRowKind;
  readonly targetId: string;
  readonly tarvelId: string;
  readonly viewerCanManage: boolean;
  readonly viewerIsMember: boolean;
  readonly viewerCanManageSlack: boolean;
  readonly title: string;
  readonly metadata: JsonObject;
  readonly rankAt: string;
  readonly sourceFreshnessAt: string;
  readonly rowVersion: number;
  readonly revision: string;
  readonly updatedAt: string;
  readonly deletedAt: string | null;
}

export interface SidebarRowItem {
  readonly key: string;
  readonly row: SidebarRow;
}

export interface SidebarTarget {
  readonly kind: SidebarRowKind;
  readonly targetId: string;
}

export interface SidebarMembershipFact {
  readonly tarvelId: string;
  readonly change: 'grant' | 'revoke';
  readonly changedAt: string;
  readonly revision: string;
}

export type SidebarHistoryScope = { readonly kind: 'flat' } | { readonly kind: 'threads' } | { readonly kind: 'tarvel'; readonly tarvelId: string };

export interface SidebarHistoryView {
  readonly scope: SidebarHistoryScope;
  readonly asOf: string | null;
  readonly rows: readonly SidebarRowItem[];
  readonly loadedCount: number;
  readonly visibleCount: number;
  readonly visibleLimit: number;
  readonly canShowMore: boolean;
  readonly canShowLess: boolean;
  readonly hasMore: boolean;
  readonly loading: boolean;
}

export interface SidebarLaneStatus {
  readonly started: boolean;
  readonly coldStartComplete: boolean;
  readonly reconcileInFlight: boolean;
  readonly revision: string;
  readonly lastDeltaAt: string | number | null;
  readonly materializedRowCount: number;
  readonly hotRowCount?: number;
  readonly retainedRowCount?: number;
  readonly historyCacheCount?: number;
}

export interface SidebarHydrateResult {
  readonly authoritative: boolean;
  readonly returned: readonly SidebarTarget[];
  readonly missing: readonly SidebarTarget[];
}

export interface SidebarLaneInput {
  start(): Promise<void>;
  stop(): void | Promise<void>;
  dispose(): void | Promise<void>;
  subscribe(listener: () => void): () => void;
  subscribeHistory(scope: SidebarHistoryScope, listener: () => void): () => void;
  getRows(): readonly SidebarRowItem[];
  getRow(target: SidebarTarget): SidebarRow | null | undefined;
  getMemberships(): readonly SidebarMembershipFact[];
  getHistory(scope: SidebarHistoryScope): SidebarHistoryView;
  loadMoreHistory(scope: SidebarHistoryScope): Promise<void>;
  showLessHistory(scope: SidebarHistoryScope): void | Promise<void>;
  clearHistory(scope?: SidebarHistoryScope): void | Promise<void>;
  setRetainedTargets(targets: readonly SidebarTarget[]): void | Promise<void>;
  retainTarget(target: SidebarTarget): () => void;
  hydrateTargets(targets: readonly SidebarTarget[], options?: { force?: boolean }): Promise<SidebarHydrateResult>;
  applyServerDelta(delta: unknown): void | Promise<void>;
  reconcileNow(reason: string): Promise<void>;
  getStatus(): SidebarLaneStatus;
}

// ---- activity lane ---------------------------------------------------------------

export interface ActivityEntry {
  readonly accountId: string;
  readonly sourceId: string;
  readonly activityType: string;
  readonly tarvelId: string | null;
  readonly payload: JsonObject;
  readonly lastSignalAt: string | null;
  readonly lastUpdatedAt: string;
  readonly rowVersion: number;
  readonly updatedAt: string;
  readonly deletedAt: string | null;
  readonly recentSignals?: readonly string[];
  readonly unreadCountBaseline?: number;
}

export interface ActivityFeedItem {
  readonly key: string;
  readonly row: ActivityEntry;
  readonly unread: boolean;
  readonly unreadCount: number;
  readonly needsBaselineRefetch: boolean;
  readonly lastRead: string | null;
}

export interface ActivityLaneStatus {
  readonly started: boolean;
  readonly coldStartComplete: boolean;
  readonly reconcileInFlight: boolean;
  readonly watermark: string | null;
  readonly lastDeltaAt?: string | number | null;
  readonly pendingOptimisticCount?: number;
  readonly pendingMessageOptimisticCount?: number;
  readonly materializedRowCount: number;
}

export interface ReadStateAdvance {
  readonly sourceId: string;
  readonly activityType: string;
  readonly previousLastRead: string | null;
  readonly lastRead: string | null;
  readonly updatedAt: string;
}

export interface Rollback {
  rollback(): void;
}

export interface ActivityLaneInput {
  start(): Promise<void>;
  stop(): void | Promise<void>;
  dispose(): void | Promise<void>;
  subscribe(listener: () => void): () => void;
  // The lane reports the advances of one change together.
  subscribeReadStateAdvances(listener: (advances: readonly ReadStateAdvance[]) => void): () => void;
  getFeed(filter?: unknown): readonly ActivityFeedItem[];
  getStatus(): ActivityLaneStatus;
  markReadOptimistic(sourceId: string, activityType: string): Rollback;
  resolveCtaOptimistic(sourceId: string): Rollback;
  bumpMessageOptimistic(input: unknown): Rollback;
  reconcileNow(reason: string): Promise<void>;
  applyServerDelta(delta: unknown): void | Promise<void>;
  pin(sourceId: string, activityType: string): () => void;
}

// ---- chat lane (the user's store) ------------------------------------------------

export type ChatMessageStatus = 'confirmed' | 'pending' | 'delayed' | 'failed';

export interface ChatMessageItem {
  readonly messageId: string;
  readonly tarvelId: string;
  readonly createdAt: string;
  readonly parentMessageId: string | null;
  readonly payload: JsonObject;
  readonly rowVersion: number;
  readonly optimistic: boolean;
  readonly status: ChatMessageStatus;
  readonly clientMessageId: string | null;
}

export interface ChatTopicStatus {
  readonly known: boolean;
  readonly open: boolean;
  readonly coldStartComplete: boolean;
  readonly reconcileInFlight: boolean;
  readonly watermark: string | null;
  readonly pendingSendCount: number;
  readonly materializedRowCount: number;
}

export interface ChatOptimisticSend {
  clientMessageId: string;
  envelope: JsonObject;
  parentMessageId?: string | null;
  createdAt?: string;
}

export interface ChatOptimisticHandle {
  confirm(): void;
  fail(): void;
  remove(): void;
}

export interface ChatLaneInput {
  openTopic(tarvelId: string): Promise<void>;
  closeTopic(tarvelId: string): void | Promise<void>;
  retainTopic(tarvelId: string): () => void;
  purgeTopic(tarvelId: string): void | Promise<void>;
  getMessages(tarvelId: string): readonly ChatMessageItem[];
  subscribe(tarvelId: string, listener: (items: readonly ChatMessageItem[]) => void): () => void;
  subscribeAll(listener: (tarvelId: string, items: readonly ChatMessageItem[]) => void): () => void;
  appendOptimistic(tarvelId: string, send: ChatOptimisticSend): ChatOptimisticHandle;
  failOptimistic(tarvelId: string, clientMessageId: string): void;
  removeOptimistic(tarvelId: string, clientMessageId: string): void;
  updateOptimistic(tarvelId: string, messageId: string, patch: JsonObject): Rollback;
  applyServerDelta(tarvelId: string, delta: unknown): void | Promise<void>;
  reconcileTopic(tarvelId: string, reason: string): Promise<void>;
  getTopicStatus(tarvelId: string): ChatTopicStatus;
  isTopicPurged(tarvelId: string): boolean;
  getOpenTopics(): readonly string[];
  stop(): void | Promise<void>;
  dispose(): void | Promise<void>;
}

// ---- the store's other collaborators ----------------------------------------------

// One answer of `workspaceSyncAdapterThreadCardsQuery`, as the service sends it.
export interface ServiceThreadCard {
  readonly rootMessageId: string;
  readonly cardMetadata?: JsonObject | null;
}

export type FetchThreadCards = (request: { tarvelId: string; rootMessageIds: readonly string[] }) => Promise<readonly ServiceThreadCard[]>;

export interface WorkspaceSyncPersistence {
  // The stored state in its newest form (an older form already brought up to
  // it), or null when nothing is stored.
  load(accountId: string, userId: string): Promise<unknown>;
  save(accountId: string, userId: string, state: unknown): Promise<void>;
  remove(accountId: string, userId: string): Promise<void>;
}

export interface WorkspaceSyncClock {
  now(): number;
  setTimeout(callback: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export const SYSTEM_CLOCK: WorkspaceSyncClock = {
  now: () => Date.now(),
  setTimeout: (callback, ms) => setTimeout(callback, ms),
  clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};
