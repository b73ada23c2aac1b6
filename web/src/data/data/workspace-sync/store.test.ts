// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { FetchThreadCards, ServiceThreadCard } from './inputs.ts';
import { createLocalStoragePersistence, persistedKey } from './persistence.ts';
import { attentionForThreadCard } from './queries.ts';
import { createWorkspaceSyncStore, STOPPED_STORE_ERROR } from './store.ts';
import {
  ACCOUNT,
  FakeActivity,
  FakeChat,
  FakeClock,
  FakeSidebar,
  feedItem,
  MemoryStorage,
  message,
  settle,
  tarvelRow,
  threadRow,
  USER,
} from './workspace-sync.testkit.ts';

function setup(options: { fetch?: FetchThreadCards; storage?: MemoryStorage } = {}) {
  const sidebar = new FakeSidebar();
  const activity = new FakeActivity();
  const chat = new FakeChat();
  const clock = new FakeClock();
  const storage = options.storage ?? new MemoryStorage();
  const errors = { persistence: [] as unknown[], purge: [] as unknown[], cards: [] as unknown[] };
  const store = createWorkspaceSyncStore({
    accountId: ACCOUNT,
    userId: USER,
    sidebarStore: sidebar,
    activityStore: activity,
    chatStore: chat,
    fetchThreadCards: options.fetch,
    persistence: createLocalStoragePersistence(() => storage),
    clock,
    config: {
      onPersistenceError: (e) => errors.persistence.push(e),
      onPurgeError: (e) => errors.purge.push(e),
      onThreadCardError: (e) => errors.cards.push(e),
    },
  });
  return { store, sidebar, activity, chat, clock, storage, errors };
}

function cardFor(rootMessageId: string, title = 'Card ' + rootMessageId): ServiceThreadCard {
  return { rootMessageId, cardMetadata: { title, activityCount: 4, unreadCount: 9, participants: [{ userId: 'u2', displayName: 'Bea', presenceStatus: 'busy' }] } };
}

describe('rebuilding with structural sharing', () => {
  it('keeps the same snapshot for an unchanged input and tells only the changed tarvel', async () => {
    const { store, sidebar, chat } = setup();
    sidebar.set([tarvelRow('t1'), tarvelRow('t2'), threadRow('t1', 'm1'), threadRow('t2', 'm2')]);
    chat.set('t1', [message('t1', 'm1')]);
    chat.set('t2', [message('t2', 'm2')]);
    await store.start();
    await settle();
    const first = store.getSnapshot();
    expect(first.revision).toBeGreaterThan(0);

    const content = { t1: vi.fn(), t2: vi.fn() };
    const messages = { t1: vi.fn(), t2: vi.fn() };
    store.subscribeTarvelContent('t1', content.t1);
    store.subscribeTarvelContent('t2', content.t2);
    store.subscribe('t1', messages.t1);
    store.subscribe('t2', messages.t2);
    const global = vi.fn();
    store.subscribe(global);

    // The same data again, as new objects: nothing changes.
    sidebar.set(sidebar.rows.map((item) => ({ key: item.key, row: { ...item.row } })));
    chat.set('t1', [message('t1', 'm1')]);
    await settle();
    expect(store.getSnapshot()).toBe(first);
    expect(global).not.toHaveBeenCalled();

    chat.set('t2', [message('t2', 'm2'), message('t2', 'r1', { parentMessageId: 'm2', createdAt: '2026-12-01T10:05:00.000Z' })]);
    await settle();
    const second = store.getSnapshot();
    expect(second).not.toBe(first);
    expect(second.revision).toBe(first.revision + 1);
    expect(global).toHaveBeenCalledTimes(1);
    expect(content.t1).not.toHaveBeenCalled();
    expect(content.t2).toHaveBeenCalledTimes(1);
    expect(messages.t1).not.toHaveBeenCalled();
    expect(messages.t2).toHaveBeenCalledWith(second.messagesByTarvelId.get('t2'));
    // What belongs to the other tarvel keeps its identity.
    expect(second.tarvelsById.get('t1')).toBe(first.tarvelsById.get('t1'));
    expect(second.threadsById.get('m1')).toBe(first.threadsById.get('m1'));
    expect(second.messagesByTarvelId.get('t1')).toBe(first.messagesByTarvelId.get('t1'));
    expect(second.threadsById.get('m2')?.replyCount).toBe(1);
  });
});

describe('threads known only from chat', () => {
  const root = message('t1', 'm9', { createdAt: '2026-12-01T08:00:00.000Z', payload: { type: 'user_message', text: '  Plan   the\nlaunch ' } });
  const reply = (id: string, at: string, over: Parameters<typeof message>[2] = {}) =>
    message('t1', id, { parentMessageId: 'm9', createdAt: at, ...over });

  it.each([
    {
      name: 'a reply ranks the thread by its time',
      messages: [root, reply('r1', '2026-12-01T09:30:00.000Z')],
      rankAt: '2026-12-01T09:30:00.000Z',
      replyCount: 1,
      latestReplyId: 'r1',
    },
    {
      name: 'a rename does not move it up',
      messages: [
        root,
        reply('r1', '2026-12-01T09:30:00.000Z'),
        reply('r2', '2026-12-01T11:00:00.000Z', { payload: { type: 'thread_renamed', title: 'New name' } }),
      ],
      rankAt: '2026-12-01T09:30:00.000Z',
      replyCount: 1,
      latestReplyId: 'r1',
    },
    {
      name: 'a failed message is no reply',
      messages: [root, reply('r1', '2026-12-01T09:30:00.000Z'), reply('r3', '2026-12-01T11:30:00.000Z', { status: 'failed' })],
      rankAt: '2026-12-01T09:30:00.000Z',
      replyCount: 1,
      latestReplyId: 'r1',
    },
  ])('$name', async ({ messages, rankAt, replyCount, latestReplyId }) => {
    const { store, sidebar, chat } = setup();
    sidebar.set([tarvelRow('t1', { rankAt: '2026-12-01T07:00:00.000Z' }), threadRow('t1', 'm1', { rankAt: '2026-12-01T09:00:00.000Z' })]);
    chat.set('t1', messages);
    await store.start();
    await settle();
    const thread = store.getSnapshot().threadsById.get('m9')!;
    expect(thread).toMatchObject({ structural: false, title: 'Plan the launch', meaningfulActivityAt: rankAt, replyCount, latestReplyId, structuralRankAt: '2026-12-01T08:00:00.000Z' });
    const row = store.getRow({ kind: 'thread', targetId: 'm9' });
    expect(row).toMatchObject({ kind: 'thread', revision: '0', rankAt, updatedAt: '2026-12-01T08:00:00.000Z' });
    // Ranked among the sidebar's rows by that time.
    expect(store.getRows().map((r) => r.key)).toEqual(['thread:m9', 'thread:m1', 'tarvel:t1']);
  });

  it('lists no thread for a root message that has no replies', async () => {
    const { store, sidebar, chat } = setup();
    sidebar.set([tarvelRow('t1')]);
    chat.set('t1', [root]);
    await store.start();
    await settle();
    expect(store.getSnapshot().threadsById.size).toBe(0);
  });
});

describe('a revoked tarvel', () => {
  async function revokedSetup() {
    const fetch = vi.fn<FetchThreadCards>(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    const ctx = setup({ fetch });
    const { store, sidebar, chat, activity } = ctx;
    sidebar.set([tarvelRow('t1'), threadRow('t1', 'm1'), tarvelRow('t2')]);
    chat.set('t1', [message('t1', 'm1'), message('t1', 'r1', { parentMessageId: 'm1' })]);
    activity.set([feedItem('thread', 'm1', { tarvelId: 't1', unread: true, unreadCount: 2 })]);
    await store.start();
    await settle();
    store.setArtifactOwnership([
      { artifactId: 'doc_1', artifactType: 'document', tarvelId: 't1', rootMessageId: 'm1', sourceFreshnessAt: '2026-12-01T09:00:00.000Z', version: 1 },
    ]);
    store.setTarvelOrder(['t2', 't1']);
    await settle();
    return { ...ctx, fetch };
  }

  it('loses its threads, cards, messages, attention and ownership, and its chat snapshot', async () => {
    const { store, sidebar, chat } = await revokedSetup();
    const before = store.getSnapshot();
    expect(before.threadCardsByRootId.get('m1')?.cardMetadata.unreadCount).toBe(2);
    expect(before.artifactOwnershipByKey.size).toBe(1);

    sidebar.set([tarvelRow('t2')], [{ tarvelId: 't1', change: 'revoke', changedAt: '2026-12-01T13:00:00.000Z', revision: '5' }]);
    await settle();
    const after = store.getSnapshot();
    expect(after.membershipsByTarvelId.get('t1')).toEqual({ tarvelId: 't1', status: 'revoked', changedAt: '2026-12-01T13:00:00.000Z', source: 'sidebar' });
    expect(after.tarvelsById.has('t1')).toBe(false);
    expect(after.threadsById.size).toBe(0);
    expect(after.threadCardsByRootId.size).toBe(0);
    expect(after.messagesByTarvelId.has('t1')).toBe(false);
    expect(after.messagesById.size).toBe(0);
    expect(after.attentionByTarget.size).toBe(0);
    expect(after.artifactOwnershipByKey.size).toBe(0);
    expect(after.tarvelOrder).toEqual(['t2']);
    expect(chat.purgeCalls).toEqual(['t1']);
    await expect(store.openTopic('t1')).rejects.toThrow('workspace-sync: tarvel "t1" is revoked');

    // A later grant shows it again.
    chat.purged.delete('t1');
    sidebar.set(
      [tarvelRow('t1'), threadRow('t1', 'm1'), tarvelRow('t2')],
      [{ tarvelId: 't1', change: 'grant', changedAt: '2026-12-01T14:00:00.000Z', revision: '6' }],
    );
    chat.set('t1', [message('t1', 'm1'), message('t1', 'r1', { parentMessageId: 'm1' })]);
    await settle();
    expect(store.getSnapshot().threadsById.get('m1')?.tarvelId).toBe('t1');
    expect(store.getSnapshot().membershipsByTarvelId.get('t1')?.status).toBe('granted');
  });

  it('retries a failed chat purge while it stays revoked, 250 ms and then 500 ms later', async () => {
    const { store, sidebar, chat, clock, errors } = await revokedSetup();
    chat.purgeFailuresLeft = 2;
    sidebar.set([tarvelRow('t2')], [{ tarvelId: 't1', change: 'revoke', changedAt: '2026-12-01T13:00:00.000Z', revision: '5' }]);
    await settle();
    expect(chat.purgeCalls).toEqual(['t1']);
    expect(errors.purge).toHaveLength(1);
    await clock.advance(249);
    expect(chat.purgeCalls).toHaveLength(1);
    await clock.advance(1);
    expect(chat.purgeCalls).toHaveLength(2);
    await clock.advance(499);
    expect(chat.purgeCalls).toHaveLength(2);
    await clock.advance(1);
    expect(chat.purgeCalls).toHaveLength(3);
    expect(chat.purged.has('t1')).toBe(true);
    await store.stop();
  });
});

describe('thread cards', () => {
  async function manyThreads(count: number, fetch: FetchThreadCards) {
    const ctx = setup({ fetch });
    const rows = [tarvelRow('t1')];
    const messages = [];
    for (let i = 0; i < count; i += 1) {
      const id = 'm' + String(i).padStart(3, '0');
      const at = new Date(Date.parse('2026-12-01T00:00:00.000Z') + i * 60_000).toISOString();
      rows.push(threadRow('t1', id, { rankAt: at }));
      messages.push(message('t1', id, { createdAt: at }));
    }
    ctx.sidebar.set(rows);
    ctx.chat.set('t1', messages);
    await ctx.store.start();
    await settle();
    return ctx;
  }

  it('fetches 50 at a time, newest first, and shows the cards with the attention count', async () => {
    const fetch = vi.fn<FetchThreadCards>(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    const { store, activity } = await manyThreads(120, fetch);
    expect(fetch.mock.calls.map(([r]) => r.rootMessageIds.length)).toEqual([50, 50, 20]);
    expect(fetch.mock.calls[0][0].rootMessageIds[0]).toBe('m119');
    expect(fetch.mock.calls[2][0].rootMessageIds.at(-1)).toBe('m000');
    const card = store.getSnapshot().threadCardsByRootId.get('m005')!;
    expect(card.cardMetadata).toMatchObject({ title: 'Card m005', unreadCount: 0, chatMessageCount: 4, hasRetro: false });
    expect(card.cardMetadata.participants[0].presenceStatus).toBeNull();
    const root = store.getSnapshot().messagesById.get('t1:m005')!;
    expect(root.payload).toMatchObject({ threadTopic: 'Card m005', threadParticipants: [{ id: 'u2', displayName: 'Bea' }] });
    expect(root.sourcePayload).not.toHaveProperty('threadTopic');

    activity.set([feedItem('thread', 'm005', { tarvelId: 't1', unread: true, unreadCount: 3 })]);
    await settle();
    expect(store.getSnapshot().threadCardsByRootId.get('m005')?.cardMetadata.unreadCount).toBe(3);
    // Nothing changed for the threads, so nothing is fetched again.
    expect(fetch).toHaveBeenCalledTimes(3);
  });

  it('tries a failed batch twice, 2,000 ms apart, then backs the threads off', async () => {
    const fetch = vi.fn<FetchThreadCards>(async () => {
      throw new Error('Service unavailable');
    });
    const { store, clock, errors } = await manyThreads(3, fetch);
    expect(fetch).toHaveBeenCalledTimes(1);
    await clock.advance(1_999);
    expect(fetch).toHaveBeenCalledTimes(1);
    await clock.advance(1);
    expect(fetch).toHaveBeenCalledTimes(2);
    expect(errors.cards).toEqual([new Error('Service unavailable')]);
    expect(store.getSnapshot().threadCardsByRootId.size).toBe(0);
    // The tarvel is asked again once the first retry time comes; failing
    // again doubles the wait.
    expect(clock.pending()).toEqual([2_000]);
    await clock.advance(2_000);
    expect(fetch).toHaveBeenCalledTimes(3);
    await clock.advance(2_000);
    expect(fetch).toHaveBeenCalledTimes(4);
    expect(clock.pending()).toEqual([4_000]);
    fetch.mockImplementation(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    await clock.advance(4_000);
    expect(fetch).toHaveBeenCalledTimes(5);
    expect(store.getSnapshot().threadCardsByRootId.size).toBe(3);
    // No retry is left; only the save of the new cards waits.
    expect(clock.pending()).toEqual([1_000]);
  });

  it('fetches only loaded roots, except the one a view puts first', async () => {
    const fetch = vi.fn<FetchThreadCards>(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    const { store, sidebar, chat } = setup({ fetch });
    sidebar.set([tarvelRow('t1'), threadRow('t1', 'm1', { rankAt: '2026-12-01T09:00:00.000Z' }), threadRow('t1', 'm2'), threadRow('t1', 'm3', { rankAt: '2026-12-01T11:00:00.000Z' })]);
    chat.set('t1', [message('t1', 'm1'), message('t1', 'm3')]);
    await store.start();
    await settle();
    expect(fetch.mock.calls.map(([r]) => r.rootMessageIds)).toEqual([['m3', 'm1']]);
    store.prioritizeThreadCard('t1', 'm2');
    await settle();
    expect(fetch.mock.calls.map(([r]) => r.rootMessageIds)).toEqual([['m3', 'm1'], ['m2']]);
  });

  it('refetches a card with refresh when the thread is read', async () => {
    const fetch = vi.fn<FetchThreadCards>(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    const { store, activity } = await manyThreads(2, fetch);
    expect(fetch).toHaveBeenCalledTimes(1);
    activity.advance({ sourceId: 'm001', activityType: 'thread', previousLastRead: null, lastRead: '2026-12-01T12:30:00.000Z', updatedAt: '2026-12-01T12:30:00.000Z' });
    await settle();
    expect(fetch).toHaveBeenCalledTimes(2);
    expect(fetch.mock.calls[1][0]).toEqual({ tarvelId: 't1', rootMessageIds: ['m001'] });
    // The same read arriving through the feed asks for nothing more.
    activity.set([feedItem('thread', 'm001', { tarvelId: 't1', lastRead: '2026-12-01T12:30:00.000Z' })]);
    await settle();
    expect(fetch).toHaveBeenCalledTimes(2);
    // A read that moves on in the feed alone refetches too.
    activity.set([feedItem('thread', 'm001', { tarvelId: 't1', lastRead: '2026-12-01T13:00:00.000Z' })]);
    await settle();
    expect(fetch).toHaveBeenCalledTimes(3);
    expect(fetch.mock.calls[2][0].rootMessageIds).toEqual(['m001']);
    await store.stop();
  });
});

describe('own facts', () => {
  const owned = (artifactId: string, tarvelId: string, rootMessageId: string | null = null) => ({
    artifactId,
    artifactType: 'document',
    tarvelId,
    rootMessageId,
    sourceFreshnessAt: '2026-12-01T09:00:00.000Z',
    version: 1,
  });

  it('refuses one artifact in two tarvels', async () => {
    const { store } = setup();
    await store.start();
    expect(() => store.setArtifactOwnership([owned('doc_1', 't1'), owned('doc_1', 't2')])).toThrow('Artifact document:doc_1 cannot belong to two tarvels');
  });

  it('drops a record whose thread lives in another tarvel and looks that thread up again', async () => {
    const { store, sidebar } = setup();
    sidebar.set([tarvelRow('t1'), tarvelRow('t2'), threadRow('t2', 'm5')]);
    await store.start();
    await settle();
    store.setArtifactOwnership([owned('doc_1', 't1', 'm5'), owned('doc_2', 't2', 'm5')]);
    await settle();
    expect([...store.getSnapshot().artifactOwnershipByKey.keys()]).toEqual(['document:doc_2']);
    expect(sidebar.calls.find((c) => c.op === 'hydrateTargets')?.args).toEqual([[{ kind: 'thread', targetId: 'm5' }], { force: true }]);
  });

  it('orders tarvels by first occurrence, without revoked ones', async () => {
    const { store, sidebar } = setup();
    sidebar.set([tarvelRow('t1')], [{ tarvelId: 't9', change: 'revoke', changedAt: '2026-12-01T09:00:00.000Z', revision: '2' }]);
    await store.start();
    await settle();
    store.setTarvelOrder(['t2', '', 't1', 't9', 't2']);
    await settle();
    expect(store.getSnapshot()).toMatchObject({ tarvelOrder: ['t2', 't1'], tarvelOrderReady: true });
  });

  it('counts an unread artifact of a thread card only through the card query', async () => {
    const { store, sidebar, activity } = setup();
    sidebar.set([tarvelRow('t1'), threadRow('t1', 'm1')]);
    activity.set([
      feedItem('thread', 'm1', { tarvelId: 't1', unread: true, unreadCount: 1 }),
      feedItem('artifact', 'doc_1', { unread: true, unreadCount: 2 }),
    ]);
    await store.start();
    store.setArtifactOwnership([owned('doc_1', 't1', 'm1')]);
    await settle();
    const snapshot = store.getSnapshot();
    expect(snapshot.attentionByTarget.get('artifact:doc_1')?.tarvelId).toBe('t1');
    expect(snapshot.attentionByTarget.get('thread:m1')?.unreadCount).toBe(1);
    expect(attentionForThreadCard(snapshot, { rootMessageId: 'm1', artifactId: 'doc_1' })).toMatchObject({
      authoritative: true,
      unread: true,
      unreadCount: 3,
      unreadSources: [
        { sourceId: 'doc_1', activityType: 'artifact' },
        { sourceId: 'm1', activityType: 'thread' },
      ],
    });
  });
});

describe('persistence', () => {
  it('writes version 6 a second after the last change and removes the version 2 key', async () => {
    const storage = new MemoryStorage();
    storage.setItem(
      persistedKey(2, ACCOUNT, USER),
      JSON.stringify({
        schemaVersion: 2,
        accountId: ACCOUNT,
        userId: USER,
        artifactOwnership: [{ artifactId: 'doc_1', artifactType: 'document', tarvelId: 't1', rootMessageId: null, sourceFreshnessAt: '2026-12-01T09:00:00.000Z', version: 3 }],
      }),
    );
    const fetch = vi.fn<FetchThreadCards>(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    const { store, sidebar, chat, clock } = setup({ storage, fetch });
    sidebar.set([tarvelRow('t1'), threadRow('t1', 'm1')]);
    chat.set('t1', [message('t1', 'm1')]);
    await store.start();
    await settle();
    // The older form is read.
    expect(store.getSnapshot().artifactOwnershipByKey.get('document:doc_1')?.version).toBe(3);

    store.setTarvelOrder(['t1']);
    await clock.advance(999);
    expect(storage.getItem(persistedKey(6, ACCOUNT, USER))).toBeNull();
    store.setTarvelOrder(['t1']);
    await clock.advance(999);
    expect(storage.getItem(persistedKey(6, ACCOUNT, USER))).toBeNull();
    await clock.advance(1);
    const saved = JSON.parse(storage.getItem(persistedKey(6, ACCOUNT, USER))!);
    expect(saved).toMatchObject({ schemaVersion: 6, accountId: ACCOUNT, userId: USER, tarvelOrder: ['t1'], tarvelOrderReady: true });
    expect(saved.artifactOwnership).toHaveLength(1);
    expect(saved.threadCards).toHaveLength(1);
    expect(saved.threadCards[0].cardMetadata).not.toHaveProperty('unreadCount');
    expect(saved.threadCards[0].cardMetadata).not.toHaveProperty('unreadChatMessageCount');
    expect(storage.getItem(persistedKey(2, ACCOUNT, USER))).toBeNull();
    await store.stop();
  });

  it('brings back its cards at the next start, shown while their threads are unchanged', async () => {
    const storage = new MemoryStorage();
    const fetch = vi.fn<FetchThreadCards>(async ({ rootMessageIds }) => rootMessageIds.map((id) => cardFor(id)));
    const first = setup({ storage, fetch });
    first.sidebar.set([tarvelRow('t1'), threadRow('t1', 'm1')]);
    first.chat.set('t1', [message('t1', 'm1')]);
    await first.store.start();
    await settle();
    await first.store.stop(); // writes the pending state at once

    const offline = vi.fn<FetchThreadCards>(async () => {
      throw new Error('offline');
    });
    const second = setup({ storage, fetch: offline });
    second.sidebar.set([tarvelRow('t1'), threadRow('t1', 'm1')]);
    second.chat.set('t1', [message('t1', 'm1')]);
    await second.store.start();
    await settle();
    expect(second.store.getSnapshot().threadCardsByRootId.get('m1')?.cardMetadata.title).toBe('Card m1');
    // Its thread is unchanged, so nothing is fetched for it.
    expect(offline).not.toHaveBeenCalled();
    second.chat.set('t1', [message('t1', 'm1'), message('t1', 'r1', { parentMessageId: 'm1' })]);
    await settle();
    expect(offline).toHaveBeenCalledTimes(1);
    expect(second.store.getSnapshot().threadCardsByRootId.has('m1')).toBe(false);
  });

  it.each([
    { name: 'another user', state: { schemaVersion: 6, accountId: ACCOUNT, userId: 'user_2', artifactOwnership: [], tarvelOrder: [], tarvelOrderReady: false, threadCards: [] } },
    { name: 'a repeated tarvel', state: { schemaVersion: 6, accountId: ACCOUNT, userId: USER, artifactOwnership: [], tarvelOrder: ['t1', 't1'], tarvelOrderReady: true, threadCards: [] } },
    { name: 'a fractional version', state: { schemaVersion: 6, accountId: ACCOUNT, userId: USER, artifactOwnership: [{ artifactId: 'a', artifactType: 'app', tarvelId: 't1', sourceFreshnessAt: 'x', version: 1.5 }], tarvelOrder: [], tarvelOrderReady: false, threadCards: [] } },
    { name: 'an unknown version', state: { schemaVersion: 5, accountId: ACCOUNT, userId: USER } },
    { name: 'unreadable text', state: '{"schemaVersion":' },
  ])('removes a stored state with $name', async ({ state }) => {
    const storage = new MemoryStorage();
    storage.setItem(persistedKey(6, ACCOUNT, USER), typeof state === 'string' ? state : JSON.stringify(state));
    const { store } = setup({ storage });
    await store.start();
    expect(storage.getItem(persistedKey(6, ACCOUNT, USER))).toBeNull();
    expect(store.getSnapshot().tarvelOrderReady).toBe(false);
  });

  it('reports a failed write and keeps going', async () => {
    const storage = new MemoryStorage();
    const { store, clock, errors } = setup({ storage });
    await store.start();
    storage.failWrites = true;
    store.setTarvelOrder(['t1']);
    await clock.advance(1_000);
    expect(errors.persistence).toHaveLength(1);
    expect(store.getSnapshot().tarvelOrder).toEqual(['t1']);
  });
});

describe('lifecycle', () => {
  it('joins a start in progress, refuses to restart after stop and disposes the lanes', async () => {
    const { store, sidebar, activity, chat } = setup();
    const a = store.start();
    expect(store.start()).toBe(a);
    await a;
    expect(sidebar.calls.filter((c) => c.op === 'start')).toHaveLength(1);
    expect(store.getStatus()).toMatchObject({ started: true, stopped: false });
    await store.stop();
    expect(store.getStatus().stopped).toBe(true);
    expect(sidebar.calls.some((c) => c.op === 'dispose')).toBe(true);
    expect(activity.disposed).toBe(1);
    expect(chat.disposed).toBe(1);
    await expect(store.start()).rejects.toThrow(STOPPED_STORE_ERROR);
  });
});
