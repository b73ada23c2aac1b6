// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createFakeClock, createFakeStorage, flushPromises, type FakeStorage } from '../lane-common/testkit.ts';
import { computeUnread, computeUnreadIncremental, validateFeedEntry, validateMembershipChange, validateReadState, type FeedEntry } from './entries.ts';
import { activitySnapshotKey, writeWithEviction } from './snapshot.ts';
import { createActivityLaneStore, type ActivityLaneService, type ActivityPushHandlers } from './store.ts';

const NOW = Date.parse('2026-12-01T12:00:00.000Z');
const iso = (offsetMs: number) => new Date(NOW + offsetMs).toISOString();
const MIN = 60_000;

function entry(sourceId: string, overrides: Partial<Record<keyof FeedEntry, unknown>> = {}): FeedEntry {
  return {
    accountId: 'acct_1',
    sourceId,
    activityType: 'thread',
    tarvelId: 'tarvel_a',
    payload: { title: sourceId },
    lastSignalAt: iso(-10 * MIN),
    lastUpdatedAt: iso(-10 * MIN),
    rowVersion: 1,
    updatedAt: iso(-10 * MIN),
    deletedAt: null,
    ...overrides,
  } as FeedEntry;
}

const delta = (parts: { entries?: unknown[]; readStates?: unknown[]; membershipChanges?: unknown[]; resetRequired?: boolean; serverTime?: string | null; hasMore?: boolean; cursor?: string | null } = {}) => ({
  entries: [],
  readStates: [],
  membershipChanges: [],
  resetRequired: false,
  serverTime: iso(0),
  hasMore: false,
  cursor: null,
  ...parts,
});

function setup(storage: FakeStorage = createFakeStorage()) {
  const clock = createFakeClock(NOW);
  const pages: unknown[] = [];
  const calls: { since: string | null; cursor: string | null; limit: number }[] = [];
  const pushes: ActivityPushHandlers[] = [];
  let runs = 0;
  let disposedRuns = 0;
  const service: ActivityLaneService = {
    beginReconcile() {
      runs += 1;
      return {
        async changesSince(since, cursor, limit) {
          calls.push({ since, cursor, limit });
          const next = pages.shift();
          if (next instanceof Error) throw next;
          return next ?? delta();
        },
        dispose: () => void (disposedRuns += 1),
      };
    },
    subscribe(_userId, handlers) {
      pushes.push(handlers);
      return () => pushes.splice(pushes.indexOf(handlers), 1);
    },
  };
  const log = { info: vi.fn(), warn: vi.fn(), error: vi.fn() };
  const refetches: string[][] = [];
  const store = createActivityLaneStore({ userId: 'user_1', service, storage, clock, log, onBaselineRefetch: (keys) => refetches.push(keys) });
  return { clock, store, storage, pages, calls, pushes, log, refetches, runs: () => runs, disposedRuns: () => disposedRuns };
}

describe('validation texts', () => {
  const field = (overrides: Record<string, unknown>) => ({ ...entry('s1'), ...overrides });
  it.each<[string, unknown, string]>([
    ['not an object', null, 'feed entry: not an object'],
    ['account', field({ accountId: '' }), 'feed entry: "accountId" must be a non-empty string'],
    ['source', field({ sourceId: 7 }), 'feed entry: "sourceId" must be a non-empty string'],
    ['type', field({ activityType: undefined }), 'feed entry: "activityType" must be a non-empty string'],
    ['tarvel', field({ tarvelId: 3 }), 'feed entry: "tarvelId" must be null or a string'],
    ['payload', field({ payload: 'x' }), 'feed entry: "payload" must be an object'],
    ['last signal', field({ lastSignalAt: 'soon' }), 'feed entry: "lastSignalAt" must be null or an ISO timestamp'],
    ['ordering time', field({ lastUpdatedAt: null }), 'feed entry: "lastUpdatedAt" is not a valid ISO timestamp'],
    ['version', field({ rowVersion: NaN }), 'feed entry: "rowVersion" must be a finite number'],
    ['update time', field({ updatedAt: '2026-12-01' }), 'feed entry: "updatedAt" is not a valid ISO timestamp'],
    ['tombstone', field({ deletedAt: 5 }), 'feed entry: "deletedAt" must be null or an ISO timestamp'],
    ['signals', field({ recentSignals: ['x'] }), 'feed entry: "recentSignals" must be an array of ISO timestamps'],
    ['baseline', field({ unreadCountBaseline: -1 }), 'feed entry: "unreadCountBaseline" must be a non-negative number'],
  ])('feed entry: %s', (_name, input, error) => {
    expect(validateFeedEntry(input)).toEqual({ ok: false, error });
  });

  it.each<[string, unknown, string]>([
    ['not an object', [], 'read state: not an object'],
    ['source', { activityType: 'thread', lastRead: null, updatedAt: iso(0) }, 'read state: "sourceId" must be a non-empty string'],
    ['last read', { sourceId: 's', activityType: 'thread', lastRead: 'x', updatedAt: iso(0) }, 'read state: "lastRead" must be null or an ISO timestamp'],
    ['update time', { sourceId: 's', activityType: 'thread', lastRead: null }, 'read state: "updatedAt" is not a valid ISO timestamp'],
  ])('read state: %s', (_name, input, error) => {
    expect(validateReadState(input)).toEqual({ ok: false, error });
  });

  it.each<[string, unknown, string]>([
    ['not an object', 'grant', 'membership change: not an object'],
    ['change', { tarvelId: 't', change: 'remove', changedAt: iso(0) }, 'membership change: "change" must be "grant" or "revoke"'],
    ['tarvel', { tarvelId: '', change: 'grant', changedAt: iso(0) }, 'membership change: "tarvelId" must be a non-empty string'],
  ])('membership change: %s', (_name, input, error) => {
    expect(validateMembershipChange(input)).toEqual({ ok: false, error });
  });
});

describe('unread counts', () => {
  const L = iso(-30 * MIN);
  it.each<[string, Partial<FeedEntry>, string | null, boolean, number, boolean]>([
    ['no last signal', { lastSignalAt: null }, null, false, 0, false],
    ['signal before the read', { lastSignalAt: iso(-40 * MIN) }, L, false, 0, false],
    ['trusted baseline', { unreadCountBaseline: 7 }, L, true, 7, false],
    ['untrusted baseline ignored', { unreadCountBaseline: 7, recentSignals: [iso(-20 * MIN)] }, L, false, 1, true],
    ['no recent signals', {}, L, false, 1, true],
    ['signals after the read', { recentSignals: [iso(-25 * MIN), iso(-20 * MIN), iso(-15 * MIN)] }, L, false, 3, true],
    ['signals reaching back over the read', { recentSignals: [iso(-35 * MIN), iso(-20 * MIN)] }, L, false, 1, false],
    ['never read', { recentSignals: [iso(-25 * MIN), iso(-20 * MIN)] }, null, false, 2, true],
  ])('%s', (_name, overrides, lastRead, trusted, count, refetch) => {
    expect(computeUnread(entry('s', overrides), lastRead, trusted)).toEqual({ unreadCount: count, needsBaselineRefetch: refetch });
  });

  it('adds the signals after the previous last signal', () => {
    const previous = { row: entry('s', { lastSignalAt: iso(-20 * MIN) }), unreadCount: 2, needsBaselineRefetch: false };
    const next = entry('s', { lastSignalAt: iso(-5 * MIN), recentSignals: [iso(-25 * MIN), iso(-20 * MIN), iso(-10 * MIN), iso(-5 * MIN)] });
    expect(computeUnreadIncremental(previous, next, L)).toEqual({ unreadCount: 4, needsBaselineRefetch: false });
    const gap = entry('s', { lastSignalAt: iso(-5 * MIN), recentSignals: [iso(-5 * MIN)] });
    expect(computeUnreadIncremental(previous, gap, L)).toEqual({ unreadCount: 3, needsBaselineRefetch: true });
    const older = entry('s', { lastSignalAt: iso(-20 * MIN) });
    expect(computeUnreadIncremental(previous, older, L)).toEqual({ unreadCount: 2, needsBaselineRefetch: false });
  });
});

describe('read states and optimistic reads', () => {
  it('shows 3 unread, 0 after marking read, and keeps 0 when an older server read arrives', async () => {
    const t = setup();
    await t.store.start();
    const L = iso(-30 * MIN);
    t.store.applyServerDelta(
      delta({
        readStates: [{ sourceId: 's1', activityType: 'thread', lastRead: L, updatedAt: L }],
        entries: [entry('s1', { recentSignals: [iso(-25 * MIN), iso(-20 * MIN), iso(-15 * MIN)] })],
      }),
    );
    expect(t.store.getFeed()[0]).toMatchObject({ key: 'thread:s1', unread: true, unreadCount: 3 });
    t.store.markReadOptimistic('s1', 'thread');
    expect(t.store.getFeed()[0]).toMatchObject({ unread: false, unreadCount: 0 });
    t.store.applyServerDelta(delta({ readStates: [{ sourceId: 's1', activityType: 'thread', lastRead: iso(-12 * MIN), updatedAt: iso(-1000) }] }));
    expect(t.store.getFeed()[0]).toMatchObject({ unreadCount: 0 });
    expect(t.store.getStatus().pendingOptimisticCount).toBe(1);
  });

  it('a server read at the optimistic time confirms it and publishes the advance', async () => {
    const t = setup();
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('s1', { recentSignals: [iso(-15 * MIN)] })] }));
    const advances: unknown[] = [];
    t.store.subscribeReadStateAdvances((a) => advances.push(...a));
    t.store.markReadOptimistic('s1', 'thread');
    t.store.applyServerDelta(delta({ readStates: [{ sourceId: 's1', activityType: 'thread', lastRead: iso(0), updatedAt: iso(0) }] }));
    expect(t.store.getStatus().pendingOptimisticCount).toBe(0);
    expect(advances).toEqual([{ sourceId: 's1', activityType: 'thread', previousLastRead: null, lastRead: iso(0), updatedAt: iso(0) }]);
  });

  it('rollback restores the previous read state and the trusted baseline', async () => {
    const t = setup();
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('s1', { unreadCountBaseline: 5 })] }));
    const read = t.store.markReadOptimistic('s1', 'thread');
    expect(t.store.getFeed()[0].unreadCount).toBe(0);
    read.rollback();
    expect(t.store.getFeed()[0]).toMatchObject({ unreadCount: 5, lastRead: null });
  });

  it('ignores a server read state that is not newer than the stored one', async () => {
    const t = setup();
    await t.store.start();
    const state = (lastRead: string, updatedAt: string) => ({ sourceId: 's1', activityType: 'thread', lastRead, updatedAt });
    t.store.applyServerDelta(delta({ entries: [entry('s1')], readStates: [state(iso(-5 * MIN), iso(-5 * MIN))] }));
    t.store.applyServerDelta(delta({ readStates: [state(iso(-50 * MIN), iso(-6 * MIN))] }));
    expect(t.store.getFeed()[0].lastRead).toBe(iso(-5 * MIN));
  });
});

describe('entries', () => {
  it('hides a resolved call to action until rollback, updating the hidden copy', async () => {
    const t = setup();
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('r1', { activityType: 'cta', payload: { status: 'open' } })] }));
    const resolved = t.store.resolveCtaOptimistic('r1');
    expect(t.store.getFeed()).toEqual([]);
    t.store.applyServerDelta(delta({ entries: [entry('r1', { activityType: 'cta', rowVersion: 2, payload: { status: 'open', note: 'v2' } })] }));
    expect(t.store.getFeed()).toEqual([]);
    resolved.rollback();
    expect(t.store.getFeed()[0].row.payload).toEqual({ status: 'open', note: 'v2' });
  });

  it('lays newer card metadata over the stored entry and keeps it against an older one', async () => {
    const t = setup();
    await t.store.start();
    const card = (title: string, updatedAt: string) => ({ activityType: 'artifact', brief: { cardMetadata: { title, updatedAt } } });
    t.store.applyServerDelta(delta({ entries: [entry('a1', { activityType: 'artifact', payload: { ...card('one', iso(-5 * MIN)), body: 'b' } })] }));
    t.store.applyServerDelta(delta({ entries: [entry('a1', { activityType: 'artifact', payload: { ...card('two', iso(-1 * MIN)), __artifactCardMetadataOverlayOnly: true } })] }));
    expect(t.store.getFeed()[0].row.payload).toEqual({ ...card('two', iso(-1 * MIN)), body: 'b' });
    t.store.applyServerDelta(delta({ entries: [entry('a1', { activityType: 'artifact', rowVersion: 2, payload: { ...card('stale', iso(-9 * MIN)), body: 'c' } })] }));
    expect(t.store.getFeed()[0].row.payload).toEqual({ ...card('two', iso(-1 * MIN)), body: 'c' });
  });

  it('a revoke removes the tarvel and ignores its later entries until a grant', async () => {
    const t = setup();
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('s1'), entry('s2', { tarvelId: 'tarvel_b' })] }));
    t.store.applyServerDelta(delta({ membershipChanges: [{ tarvelId: 'tarvel_a', change: 'revoke', changedAt: iso(0) }] }));
    t.store.applyServerDelta(delta({ entries: [entry('s3')] }));
    expect(t.store.getFeed().map((i) => i.row.sourceId)).toEqual(['s2']);
    t.store.applyServerDelta(delta({ membershipChanges: [{ tarvelId: 'tarvel_a', change: 'grant', changedAt: iso(1) }] }));
    t.store.applyServerDelta(delta({ entries: [entry('s3')] }));
    expect(t.store.getFeed().map((i) => i.row.sourceId).sort()).toEqual(['s2', 's3']);
  });

  it('keeps 300 entries but never evicts unread, pinned or open requests', async () => {
    const t = setup();
    await t.store.start();
    const read = Array.from({ length: 305 }, (_, i) => entry('r' + i, { lastSignalAt: null, lastUpdatedAt: iso(-i * 1000) }));
    const old = [
      entry('unread', { lastUpdatedAt: iso(-999 * MIN) }),
      entry('cta', { activityType: 'cta', lastSignalAt: null, payload: { status: 'open' }, lastUpdatedAt: iso(-999 * MIN) }),
      entry('pinned', { lastSignalAt: null, lastUpdatedAt: iso(-999 * MIN) }),
    ];
    t.store.pin('pinned', 'thread');
    t.store.applyServerDelta(delta({ entries: [...read, ...old] }));
    const ids = new Set(t.store.getFeed().map((i) => i.row.sourceId));
    expect(ids.size).toBe(303);
    expect(['unread', 'cta', 'pinned', 'r0', 'r299'].every((id) => ids.has(id))).toBe(true);
    expect(ids.has('r300')).toBe(false);
  });

  it('asks for a baseline refetch once per entry', async () => {
    const t = setup();
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('s1')] }));
    t.store.applyServerDelta(delta({ entries: [entry('s1', { rowVersion: 2, lastSignalAt: iso(-1000), lastUpdatedAt: iso(-1000) })] }));
    expect(t.refetches).toEqual([['thread:s1']]);
  });

  it('a message bump shows at once, read, and rolls back unless newer data replaced it', async () => {
    const t = setup();
    await t.store.start();
    const bump = t.store.bumpMessageOptimistic({
      sourceId: 'ch1',
      activityType: 'channel',
      tarvel: { id: 'tarvel_a', name: 'Launch', visibility: 'PRIVATE', color: null, icon: null },
      actor: { userId: 'u1', displayName: '  ', handle: null, avatarUrl: null },
      message: { preview: 'hi', createdAt: iso(0) },
    });
    const item = t.store.getFeed()[0];
    expect(item).toMatchObject({ key: 'channel:ch1', unreadCount: 0, unread: false });
    expect(item.row.payload).toMatchObject({
      actors: [{ userId: 'u1', displayName: 'You' }],
      totalActorCount: 1,
      lastMessage: { id: 'optimistic:channel:ch1:' + iso(0), messageType: 'user_message' },
      payload: { tarvelVisibility: 'private', unreadCount: 0, mentionsCurrentUser: false },
    });
    expect(t.store.getStatus().pendingMessageOptimisticCount).toBe(1);
    bump.rollback();
    expect(t.store.getFeed()).toEqual([]);
  });
});

describe('reconciliation', () => {
  it('a reset during an incremental run clears the lane and runs one full sync', async () => {
    const storage = createFakeStorage({
      [activitySnapshotKey('user_1')]: JSON.stringify({ schemaVersion: 4, watermark: iso(-MIN), rows: [entry('old')], readStates: [] }),
    });
    const t = setup(storage);
    t.pages.push(delta({ resetRequired: true }), delta({ entries: [entry('new')], hasMore: true, cursor: 'c2', serverTime: iso(1) }), delta({ serverTime: iso(2) }));
    await t.store.start();
    await flushPromises();
    expect(t.calls).toEqual([
      { since: iso(-MIN), cursor: null, limit: 500 },
      { since: null, cursor: null, limit: 500 },
      { since: null, cursor: 'c2', limit: 500 },
    ]);
    expect(t.store.getFeed().map((i) => i.row.sourceId)).toEqual(['new']);
    expect(t.store.getStatus()).toMatchObject({ watermark: iso(2), coldStartComplete: true });
    expect(t.log.error).not.toHaveBeenCalled();
  });

  it('a second reset fails the run with "Activity sync reset loop"', async () => {
    const storage = createFakeStorage({
      [activitySnapshotKey('user_1')]: JSON.stringify({ schemaVersion: 4, watermark: iso(-MIN), rows: [entry('old')], readStates: [] }),
    });
    const t = setup(storage);
    t.pages.push(delta({ resetRequired: true }), delta({ resetRequired: true }));
    await t.store.start();
    await flushPromises();
    expect(t.calls).toHaveLength(2);
    expect(t.log.error).toHaveBeenCalledWith('[activity-sync] reconcile failed', { reason: 'reconnect', error: 'Activity sync reset loop' });
    expect(t.disposedRuns()).toBe(t.runs());
  });

  it('a full sync advances the watermark only with its last page and removes entries it did not see', async () => {
    const t = setup();
    t.pages.push(new Error('offline'));
    await t.store.start();
    await flushPromises();
    t.store.applyServerDelta(delta({ entries: [entry('gone')] }));
    expect(t.store.getStatus().watermark).toBeNull();
    let lastPage: (value: unknown) => void = () => {};
    t.pages.push(delta({ entries: [entry('kept')], hasMore: true, cursor: 'c', serverTime: iso(5) }), new Promise((resolve) => (lastPage = resolve)));
    const run = t.store.reconcileNow('manual');
    await flushPromises();
    expect(t.store.getFeed().map((i) => i.row.sourceId).sort()).toEqual(['gone', 'kept']);
    expect(t.store.getStatus().watermark).toBeNull();
    lastPage(delta());
    await run;
    expect(t.store.getStatus().watermark).toBe(iso(0));
    expect(t.store.getFeed().map((i) => i.row.sourceId)).toEqual(['kept']);
  });

  it('a pushed reset clears the lane and asks for a full sync', async () => {
    const storage = createFakeStorage({
      [activitySnapshotKey('user_1')]: JSON.stringify({ schemaVersion: 4, watermark: iso(-MIN), rows: [entry('old')], readStates: [] }),
    });
    const t = setup(storage);
    await t.store.start();
    await flushPromises();
    t.calls.length = 0;
    t.pushes[0].next(delta({ resetRequired: true }));
    expect(t.store.getFeed()).toEqual([]);
    expect(t.store.getStatus().watermark).toBeNull();
    await t.clock.advance(0);
    expect(t.calls).toEqual([{ since: null, cursor: null, limit: 500 }]);
  });
});

describe('lifecycle', () => {
  it('a start whose push subscription fails stops the store', async () => {
    const t = setup();
    const store = createActivityLaneStore({
      userId: 'user_1',
      storage: t.storage,
      clock: t.clock,
      log: t.log,
      service: {
        beginReconcile: () => ({ changesSince: async () => delta(), dispose: () => {} }),
        subscribe: () => {
          throw new Error('no socket');
        },
      },
    });
    await expect(store.start()).rejects.toThrow('no socket');
    expect(store.getStatus().started).toBe(false);
  });

  it('stop writes at once and dispose refuses a later start', async () => {
    const t = setup();
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('s1')] }));
    expect(t.storage.getItem(activitySnapshotKey('user_1'))).toBeNull();
    await t.store.dispose();
    expect(JSON.parse(t.storage.getItem(activitySnapshotKey('user_1'))!).rows).toHaveLength(1);
    await expect(t.store.start()).rejects.toThrow('activity-sync: store is disposed');
  });

  it('a push error re-attaches after 2,000 ms and reconciles', async () => {
    const t = setup();
    await t.store.start();
    await flushPromises();
    t.calls.length = 0;
    t.pushes[0].error(new Error('closed'));
    expect(t.log.warn).toHaveBeenCalledWith('[activity-sync] push subscription error; retrying', { error: 'closed' });
    expect(t.pushes).toHaveLength(0);
    await t.clock.advance(2_000);
    expect(t.pushes).toHaveLength(1);
    expect(t.calls).toEqual([{ since: iso(0), cursor: null, limit: 500 }]);
  });
});

describe('persistence', () => {
  it('logs a storage that stays full and keeps the lane running', async () => {
    const t = setup();
    t.storage.capacity = 10;
    await t.store.start();
    t.store.applyServerDelta(delta({ entries: [entry('s1')] }));
    await t.clock.advance(1_000);
    expect(t.log.warn).toHaveBeenCalledWith('[activity-sync] persistence failed', { error: 'The quota has been exceeded.' });
    expect(t.store.getFeed()).toHaveLength(1);
  });

  it('writes a 1 MB state truncated within 400,000 characters with a null watermark', async () => {
    const t = setup();
    await t.store.start();
    await flushPromises();
    const big = 'x'.repeat(3_500);
    const entries = Array.from({ length: 300 }, (_, i) => entry('s' + String(i).padStart(3, '0'), { lastUpdatedAt: iso(-i * 1000), payload: { body: big } }));
    t.store.applyServerDelta(delta({ entries, serverTime: iso(0) }));
    t.store.applyServerDelta(delta({ entries: [], serverTime: iso(1000) }));
    await t.clock.advance(1_000);
    const text = t.storage.getItem(activitySnapshotKey('user_1'))!;
    expect(text.length).toBeLessThanOrEqual(400_000);
    const saved = JSON.parse(text);
    expect(saved.schemaVersion).toBe(4);
    expect(saved.watermark).toBeNull();
    expect(saved.rows.length).toBeGreaterThan(100);
    expect(saved.rows[0].sourceId).toBe('s000');
    expect(saved.rows.length).toBeLessThan(300);
  });

  it.each([
    ['version 1', { schemaVersion: 1, watermark: iso(-MIN), entries: [entry('s1')] }],
    ['version 3', { schemaVersion: 3, watermark: iso(-MIN), rows: [entry('s1')], readStates: [] }],
  ])('upgrades a %s snapshot and forces a full sync', async (_name, snapshot) => {
    const t = setup(createFakeStorage({ [activitySnapshotKey('user_1')]: JSON.stringify(snapshot) }));
    t.pages.push(new Error('offline'));
    await t.store.start();
    await flushPromises();
    expect(t.store.getFeed().map((i) => i.row.sourceId)).toEqual(['s1']);
    expect(t.calls[0].since).toBeNull();
  });

  it('drops a watermark older than 25 days', async () => {
    const old = iso(-2_160_000_001);
    const t = setup(createFakeStorage({ [activitySnapshotKey('user_1')]: JSON.stringify({ schemaVersion: 4, watermark: old, rows: [entry('s1')], readStates: [] }) }));
    await t.store.start();
    expect(t.calls[0].since).toBeNull();
  });

  it('a full storage gives up this user\'s other lane copies, unreadable and oldest first', () => {
    const storage = createFakeStorage({
      'tarvels.chat-sync.user_1.t_new': JSON.stringify({ watermark: iso(-MIN), pad: 'a'.repeat(50) }),
      'tarvels.chat-sync.user_1.t_old': JSON.stringify({ watermark: iso(-99 * MIN), pad: 'a'.repeat(50) }),
      'tarvels.chat-sync.user_1.t_bad': '{' + 'a'.repeat(50),
      'tarvels.workspace-sync.acct.user_2': 'b'.repeat(400),
      'tarvels.chat-sync.user_2.t': 'c'.repeat(400),
    });
    const used = [...storage.data].reduce((n, [k, v]) => n + k.length + v.length, 0);
    storage.capacity = used + 150;
    writeWithEviction(storage, activitySnapshotKey('user_1'), 'z'.repeat(250), 'user_1');
    expect([...storage.data.keys()].sort()).toEqual([
      'tarvels.activity-sync.user_1',
      'tarvels.chat-sync.user_1.t_new',
      'tarvels.chat-sync.user_2.t',
      'tarvels.workspace-sync.acct.user_2',
    ]);
    expect(() => writeWithEviction(storage, activitySnapshotKey('user_1'), 'z'.repeat(5_000), 'user_1')).toThrow('The quota has been exceeded.');
    expect(storage.data.has('tarvels.workspace-sync.acct.user_2')).toBe(true);
  });

  it('raises other storage errors without deleting anything', () => {
    const storage = createFakeStorage({ 'tarvels.chat-sync.user_1.t': '{}' });
    storage.failWith = new TypeError('storage is broken');
    expect(() => writeWithEviction(storage, activitySnapshotKey('user_1'), '{}', 'user_1')).toThrow('storage is broken');
    expect(storage.data.size).toBe(1);
  });
});
