// Plain stand-ins for the three lanes, a clock the test moves, and a storage
// in memory, so the store's rules run without a window or a service.
import type {
  ActivityFeedItem,
  ActivityLaneInput,
  ActivityLaneStatus,
  ChatLaneInput,
  ChatMessageItem,
  ChatTopicStatus,
  JsonObject,
  ReadStateAdvance,
  SidebarHistoryScope,
  SidebarHistoryView,
  SidebarLaneInput,
  SidebarLaneStatus,
  SidebarMembershipFact,
  SidebarRow,
  SidebarRowItem,
  WorkspaceSyncClock,
} from './inputs.ts';

export const ACCOUNT = 'acct_1';
export const USER = 'user_1';

export function tarvelRow(id: string, over: Partial<SidebarRow> = {}): SidebarRowItem {
  const row: SidebarRow = {
    accountId: ACCOUNT,
    kind: 'tarvel',
    targetId: id,
    tarvelId: id,
    viewerCanManage: true,
    viewerIsMember: true,
    viewerCanManageSlack: false,
    title: 'Tarvel ' + id,
    metadata: {},
    rankAt: '2026-12-01T09:00:00.000Z',
    sourceFreshnessAt: '2026-12-01T09:00:00.000Z',
    rowVersion: 1,
    revision: '1',
    updatedAt: '2026-12-01T09:00:00.000Z',
    deletedAt: null,
    ...over,
  };
  return { key: 'tarvel:' + id, row };
}

export function threadRow(tarvelId: string, rootId: string, over: Partial<SidebarRow> = {}): SidebarRowItem {
  const item = tarvelRow(tarvelId, { kind: 'thread', targetId: rootId, title: 'Thread ' + rootId, ...over });
  return { key: 'thread:' + rootId, row: item.row };
}

export function message(tarvelId: string, id: string, over: Partial<ChatMessageItem> = {}): ChatMessageItem {
  return {
    messageId: id,
    tarvelId,
    createdAt: '2026-12-01T10:00:00.000Z',
    parentMessageId: null,
    payload: { type: 'user_message', text: 'Message ' + id },
    rowVersion: 1,
    optimistic: false,
    status: 'confirmed',
    clientMessageId: null,
    ...over,
  };
}

export function feedItem(
  activityType: string,
  sourceId: string,
  over: { tarvelId?: string | null; payload?: JsonObject; unread?: boolean; unreadCount?: number; lastRead?: string | null; lastSignalAt?: string | null; rowVersion?: number } = {},
): ActivityFeedItem {
  const unread = over.unread ?? false;
  return {
    key: activityType + ':' + sourceId,
    row: {
      accountId: ACCOUNT,
      sourceId,
      activityType,
      tarvelId: over.tarvelId === undefined ? null : over.tarvelId,
      payload: over.payload ?? {},
      lastSignalAt: over.lastSignalAt ?? '2026-12-01T11:00:00.000Z',
      lastUpdatedAt: '2026-12-01T11:00:00.000Z',
      rowVersion: over.rowVersion ?? 1,
      updatedAt: '2026-12-01T11:00:00.000Z',
      deletedAt: null,
    },
    unread,
    unreadCount: over.unreadCount ?? (unread ? 1 : 0),
    needsBaselineRefetch: false,
    lastRead: over.lastRead ?? null,
  };
}

function scopeKey(scope: SidebarHistoryScope): string {
  return scope.kind === 'tarvel' ? 'tarvel:' + scope.tarvelId : scope.kind;
}

export function historyView(scope: SidebarHistoryScope, rows: SidebarRowItem[] = []): SidebarHistoryView {
  return {
    scope,
    asOf: rows.length > 0 ? '2026-12-01T12:00:00.000Z' : null,
    rows,
    loadedCount: rows.length,
    visibleCount: rows.length,
    visibleLimit: scope.kind === 'tarvel' ? 5 : 30,
    canShowMore: rows.length === 0,
    canShowLess: false,
    hasMore: rows.length === 0,
    loading: false,
  };
}

export class FakeSidebar implements SidebarLaneInput {
  rows: SidebarRowItem[] = [];
  memberships: SidebarMembershipFact[] = [];
  status: SidebarLaneStatus = { started: false, coldStartComplete: false, reconcileInFlight: false, revision: '0', lastDeltaAt: null, materializedRowCount: 0 };
  histories = new Map<string, SidebarHistoryView>();
  listeners = new Set<() => void>();
  historyListeners = new Map<string, Set<() => void>>();
  calls: { op: string; args: unknown[] }[] = [];

  set(rows: SidebarRowItem[], memberships: SidebarMembershipFact[] = this.memberships): void {
    this.rows = rows;
    this.memberships = memberships;
    for (const l of [...this.listeners]) l();
  }
  setHistory(scope: SidebarHistoryScope, view: SidebarHistoryView): void {
    this.histories.set(scopeKey(scope), view);
    for (const l of [...(this.historyListeners.get(scopeKey(scope)) ?? [])]) l();
  }
  async start() {
    this.calls.push({ op: 'start', args: [] });
    this.status = { ...this.status, started: true, coldStartComplete: true };
  }
  stop() {}
  dispose() {
    this.calls.push({ op: 'dispose', args: [] });
  }
  subscribe(listener: () => void) {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }
  subscribeHistory(scope: SidebarHistoryScope, listener: () => void) {
    const key = scopeKey(scope);
    const set = this.historyListeners.get(key) ?? new Set();
    set.add(listener);
    this.historyListeners.set(key, set);
    return () => void set.delete(listener);
  }
  getRows() {
    return this.rows;
  }
  getRow(target: { kind: string; targetId: string }) {
    return this.rows.find((r) => r.key === target.kind + ':' + target.targetId)?.row ?? null;
  }
  getMemberships() {
    return this.memberships;
  }
  getHistory(scope: SidebarHistoryScope) {
    const key = scopeKey(scope);
    let view = this.histories.get(key);
    if (!view) {
      view = historyView(scope);
      this.histories.set(key, view);
    }
    return view;
  }
  async loadMoreHistory() {}
  showLessHistory() {}
  clearHistory() {}
  setRetainedTargets() {}
  retainTarget() {
    return () => {};
  }
  async hydrateTargets(targets: readonly { kind: 'tarvel' | 'thread'; targetId: string }[], options?: { force?: boolean }) {
    this.calls.push({ op: 'hydrateTargets', args: [targets, options] });
    return { authoritative: true, returned: [], missing: [] };
  }
  applyServerDelta() {}
  async reconcileNow() {}
  getStatus() {
    return this.status;
  }
}

export class FakeActivity implements ActivityLaneInput {
  feed: ActivityFeedItem[] = [];
  status: ActivityLaneStatus = { started: false, coldStartComplete: false, reconcileInFlight: false, watermark: null, materializedRowCount: 0 };
  listeners = new Set<() => void>();
  advanceListeners = new Set<(advances: readonly ReadStateAdvance[]) => void>();
  disposed = 0;

  set(feed: ActivityFeedItem[]): void {
    this.feed = feed;
    for (const l of [...this.listeners]) l();
  }
  advance(advance: ReadStateAdvance): void {
    for (const l of [...this.advanceListeners]) l([advance]);
  }
  async start() {
    this.status = { ...this.status, started: true, coldStartComplete: true, watermark: '2026-12-01T12:00:00.000Z' };
  }
  stop() {}
  dispose() {
    this.disposed += 1;
  }
  subscribe(listener: () => void) {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }
  subscribeReadStateAdvances(listener: (advances: readonly ReadStateAdvance[]) => void) {
    this.advanceListeners.add(listener);
    return () => void this.advanceListeners.delete(listener);
  }
  getFeed() {
    return this.feed;
  }
  getStatus() {
    return this.status;
  }
  markReadOptimistic() {
    return { rollback() {} };
  }
  resolveCtaOptimistic() {
    return { rollback() {} };
  }
  bumpMessageOptimistic() {
    return { rollback() {} };
  }
  async reconcileNow() {}
  applyServerDelta() {}
  pin() {
    return () => {};
  }
}

export class FakeChat implements ChatLaneInput {
  topics = new Map<string, ChatMessageItem[]>();
  open = new Set<string>();
  purged = new Set<string>();
  purgeCalls: string[] = [];
  purgeFailuresLeft = 0;
  listeners = new Set<(tarvelId: string, items: readonly ChatMessageItem[]) => void>();
  disposed = 0;

  set(tarvelId: string, items: ChatMessageItem[]): void {
    this.open.add(tarvelId);
    this.topics.set(tarvelId, items);
    for (const l of [...this.listeners]) l(tarvelId, items);
  }
  async openTopic(tarvelId: string) {
    this.open.add(tarvelId);
    if (!this.topics.has(tarvelId)) this.topics.set(tarvelId, []);
  }
  closeTopic(tarvelId: string) {
    this.open.delete(tarvelId);
  }
  retainTopic(tarvelId: string) {
    this.open.add(tarvelId);
    return () => {};
  }
  async purgeTopic(tarvelId: string) {
    this.purgeCalls.push(tarvelId);
    if (this.purgeFailuresLeft > 0) {
      this.purgeFailuresLeft -= 1;
      throw new Error('storage unavailable');
    }
    this.purged.add(tarvelId);
    this.open.delete(tarvelId);
    this.topics.delete(tarvelId);
    for (const l of [...this.listeners]) l(tarvelId, []);
  }
  getMessages(tarvelId: string) {
    return this.purged.has(tarvelId) ? [] : (this.topics.get(tarvelId) ?? []);
  }
  subscribe() {
    return () => {};
  }
  subscribeAll(listener: (tarvelId: string, items: readonly ChatMessageItem[]) => void) {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }
  appendOptimistic() {
    return { confirm() {}, fail() {}, remove() {} };
  }
  failOptimistic() {}
  removeOptimistic() {}
  updateOptimistic() {
    return { rollback() {} };
  }
  applyServerDelta() {}
  async reconcileTopic() {}
  getTopicStatus(tarvelId: string): ChatTopicStatus {
    return {
      known: this.topics.has(tarvelId),
      open: this.open.has(tarvelId),
      coldStartComplete: true,
      reconcileInFlight: false,
      watermark: null,
      pendingSendCount: 0,
      materializedRowCount: this.topics.get(tarvelId)?.length ?? 0,
    };
  }
  isTopicPurged(tarvelId: string) {
    return this.purged.has(tarvelId);
  }
  getOpenTopics() {
    return [...this.open];
  }
  stop() {}
  dispose() {
    this.disposed += 1;
  }
}

export class FakeClock implements WorkspaceSyncClock {
  time = Date.parse('2026-12-01T12:00:00.000Z');
  private timers: { at: number; seq: number; callback: () => void }[] = [];
  private seq = 0;

  now() {
    return this.time;
  }
  setTimeout(callback: () => void, ms: number) {
    const timer = { at: this.time + ms, seq: this.seq++, callback };
    this.timers.push(timer);
    return timer;
  }
  clearTimeout(handle: unknown) {
    this.timers = this.timers.filter((t) => t !== handle);
  }
  pending(): number[] {
    return this.timers.map((t) => t.at - this.time).sort((a, b) => a - b);
  }
  // Moves time on, running each timer that falls due, with the promises it
  // starts settled before the next one.
  async advance(ms: number): Promise<void> {
    const end = this.time + ms;
    for (;;) {
      await settle();
      const due = this.timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at || a.seq - b.seq)[0];
      if (!due) break;
      this.timers = this.timers.filter((t) => t !== due);
      this.time = due.at;
      due.callback();
    }
    this.time = end;
    await settle();
  }
}

export async function settle(): Promise<void> {
  for (let i = 0; i < 20; i += 1) await Promise.resolve();
  await new Promise((resolve) => setTimeout(resolve, 0));
  for (let i = 0; i < 20; i += 1) await Promise.resolve();
}

export class MemoryStorage implements Storage {
  private items = new Map<string, string>();
  failWrites = false;
  get length() {
    return this.items.size;
  }
  clear() {
    this.items.clear();
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  key(index: number) {
    return [...this.items.keys()][index] ?? null;
  }
  removeItem(key: string) {
    this.items.delete(key);
  }
  setItem(key: string, value: string) {
    if (this.failWrites) throw new DOMException('full', 'QuotaExceededError');
    this.items.set(key, value);
  }
  keys(): string[] {
    return [...this.items.keys()].sort();
  }
}
