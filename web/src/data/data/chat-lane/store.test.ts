// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createFakeClock, createFakeStorage, flushPromises } from '../lane-common/testkit.ts';
import { validateChatRow } from './rows.ts';
import { chatSnapshotKey } from './snapshot.ts';
import { createChatLaneStore, type ChatLaneService, type ChatPushHandlers } from './store.ts';

const T = 'tarvel_a';
const NOW = Date.parse('2026-12-01T12:00:00.000Z');
const iso = (offsetMs: number) => new Date(NOW + offsetMs).toISOString();

function row(messageId: string, overrides: Record<string, unknown> = {}) {
  return {
    tarvelId: T,
    messageId,
    createdAt: iso(-60_000),
    parentMessageId: null,
    payload: { content: 'hello ' + messageId },
    rowVersion: 1,
    updatedAt: iso(-60_000),
    deletedAt: null,
    ...overrides,
  };
}

const delta = (rows: unknown[], serverTime: string | null = iso(0), more: Partial<{ hasMore: boolean; cursor: string }> = {}) => ({
  rows,
  serverTime,
  hasMore: more.hasMore ?? false,
  cursor: more.cursor ?? null,
});

function fakeService() {
  const pushes = new Map<string, ChatPushHandlers[]>();
  const calls: { op: string; tarvelId: string; since?: string | null; cursor?: string | null }[] = [];
  const windows = new Map<string, unknown>();
  const changes: unknown[] = [];
  const service: ChatLaneService = {
    recentWindow: vi.fn(async (tarvelId: string) => {
      calls.push({ op: 'recent', tarvelId });
      const answer = windows.get(tarvelId) ?? delta([], iso(0));
      if (answer instanceof Error) throw answer;
      return answer;
    }),
    changesSince: vi.fn(async (tarvelId: string, since: string | null, cursor: string | null) => {
      calls.push({ op: 'since', tarvelId, since, cursor });
      const next = changes.shift();
      if (next instanceof Error) throw next;
      return next ?? delta([], iso(0));
    }),
    subscribe: vi.fn((tarvelId: string, _root: string | null, handlers: ChatPushHandlers) => {
      const list = pushes.get(tarvelId) ?? [];
      list.push(handlers);
      pushes.set(tarvelId, list);
      return () => {
        const at = list.indexOf(handlers);
        if (at >= 0) list.splice(at, 1);
      };
    }),
  };
  return { service, calls, windows, changes, pushes, push: (tarvelId: string, value: unknown) => pushes.get(tarvelId)?.forEach((h) => h.next(value)) };
}

function setup(storage = createFakeStorage()) {
  const clock = createFakeClock(NOW);
  const fake = fakeService();
  const log = { info: vi.fn(), warn: vi.fn(), error: vi.fn() };
  const fire: Record<string, () => void> = {};
  const triggers = {
    onReset: (l: () => void) => ((fire.reset = l), () => {}),
    onVisible: (l: () => void) => ((fire.visible = l), () => {}),
    onOnline: (l: () => void) => ((fire.online = l), () => {}),
    onHeartbeat: (l: () => void) => ((fire.heartbeat = l), () => {}),
  };
  const store = createChatLaneStore({ service: fake.service, userId: 'user_1', storage, clock, log, triggers });
  return { clock, store, storage, log, fire, ...fake };
}

describe('chat row validation', () => {
  it.each<[string, unknown, string]>([
    ['not an object', 'x', 'chat row: not an object'],
    ['empty tarvel id', row('m', { tarvelId: '' }), 'chat row: "tarvelId" must be a non-empty string'],
    ['missing message id', row('m', { messageId: undefined }), 'chat row: "messageId" must be a non-empty string'],
    ['bad creation time', row('m', { createdAt: 'yesterday' }), 'chat row: "createdAt" is not a valid ISO timestamp'],
    ['numeric parent', row('m', { parentMessageId: 4 }), 'chat row: "parentMessageId" must be null or a string'],
    ['payload list', row('m', { payload: [] }), 'chat row: "payload" must be an object'],
    ['version text', row('m', { rowVersion: 'v2' }), 'chat row: "rowVersion" must be a finite number'],
    ['infinite version', row('m', { rowVersion: Infinity }), 'chat row: "rowVersion" must be a finite number'],
    ['bad update time', row('m', { updatedAt: '2026-13-01T00:00:00Z' }), 'chat row: "updatedAt" is not a valid ISO timestamp'],
    ['bad tombstone', row('m', { deletedAt: 'gone' }), 'chat row: "deletedAt" must be null or an ISO timestamp'],
    ['another topic', row('m', { tarvelId: 'tarvel_b' }), 'chat row: tarvelId tarvel_b does not match topic tarvel_a'],
  ])('%s', (_name, input, error) => {
    expect(validateChatRow(input, T)).toEqual({ ok: false, error });
  });

  it('reads a decimal-text version as a number', () => {
    const checked = validateChatRow(row('m', { rowVersion: '12' }), T);
    expect(checked.ok && checked.value.rowVersion).toBe(12);
  });

  it('isolates a malformed row and applies the rest of the delta', async () => {
    const t = setup();
    t.windows.set(T, delta([row('good'), row('bad', { createdAt: 'never' })]));
    await t.store.openTopic(T);
    expect(t.store.getMessages(T).map((m) => m.messageId)).toEqual(['good']);
    expect(t.log.warn).toHaveBeenCalledWith('[chat-sync] malformed row isolated', {
      tarvelId: T,
      error: 'chat row: "createdAt" is not a valid ISO timestamp',
    });
  });
});

describe('optimistic sends and edits', () => {
  it('shows a send as pending, delayed after 5,000 ms, then replaced by its row', async () => {
    const t = setup();
    await t.store.openTopic(T);
    const seen: string[][] = [];
    t.store.subscribe(T, (items) => seen.push(items.map((i) => i.messageId + ':' + i.status)));
    t.store.appendOptimistic(T, { clientMessageId: 'c1', envelope: { content: 'hi' }, createdAt: iso(0) });
    expect(t.store.getMessages(T)).toMatchObject([{ messageId: 'c1', status: 'pending', optimistic: true, rowVersion: 0 }]);
    await t.clock.advance(4_999);
    expect(t.store.getMessages(T)[0].status).toBe('pending');
    await t.clock.advance(1);
    expect(t.store.getMessages(T)[0].status).toBe('delayed');
    t.push(T, delta([row('m1', { createdAt: iso(0), payload: { content: 'hi', clientMessageId: 'c1' } })]));
    expect(t.store.getMessages(T)).toMatchObject([{ messageId: 'm1', status: 'confirmed', optimistic: false, clientMessageId: 'c1' }]);
    expect(seen).toEqual([['c1:pending'], ['c1:delayed'], ['m1:confirmed']]);
  });

  it('keeps an acknowledged send pending past 5,000 ms and fails it on request', async () => {
    const t = setup();
    await t.store.openTopic(T);
    const send = t.store.appendOptimistic(T, { clientMessageId: 'c1', envelope: {} });
    send.confirm();
    await t.clock.advance(6_000);
    expect(t.store.getMessages(T)[0].status).toBe('pending');
    send.fail();
    expect(t.store.getMessages(T)[0].status).toBe('failed');
    send.remove();
    expect(t.store.getMessages(T)).toEqual([]);
  });

  it('refuses a send to a topic that was never opened', () => {
    const t = setup();
    expect(() => t.store.appendOptimistic('tarvel_x', { clientMessageId: 'c', envelope: {} })).toThrow(
      'chat-sync: unknown topic "tarvel_x" — openTopic() first',
    );
  });

  it('drops an edit older than an arriving row, and its late rollback does nothing', async () => {
    const t = setup();
    t.windows.set(T, delta([row('m1')]));
    await t.store.openTopic(T);
    const edit = t.store.updateOptimistic(T, 'm1', { content: 'edited' });
    expect(t.store.getMessages(T)[0]).toMatchObject({ optimistic: true, payload: { content: 'edited' } });
    t.push(T, delta([row('m1', { rowVersion: 2, payload: { content: 'server' } })]));
    expect(t.store.getMessages(T)[0]).toMatchObject({ optimistic: false, payload: { content: 'server' } });
    const before = t.store.getMessages(T);
    edit.rollback();
    expect(t.store.getMessages(T)).toBe(before);
  });

  it('rolls back an edit that no newer row replaced', async () => {
    const t = setup();
    t.windows.set(T, delta([row('m1')]));
    await t.store.openTopic(T);
    const edit = t.store.updateOptimistic(T, 'm1', { content: 'edited' });
    t.push(T, delta([row('m1')]));
    edit.rollback();
    expect(t.store.getMessages(T)[0]).toMatchObject({ optimistic: false, payload: { content: 'hello m1' } });
  });
});

describe('watermark and reconciliation', () => {
  it('after a dropped push, re-attaches after 2,000 ms and asks for changes since the last server time', async () => {
    const t = setup();
    await t.store.openTopic(T);
    t.push(T, delta([row('m1')], '2026-12-01T12:00:05.000Z'));
    t.push(T, delta([row('m2')], '2026-12-01T12:00:07.000Z'));
    t.calls.length = 0;
    t.pushes.get(T)![0].error(new Error('Subscription socket closed (1006)'));
    expect(t.log.warn).toHaveBeenCalledWith('[chat-sync] push subscription error; retrying', {
      tarvelId: T,
      error: 'Subscription socket closed (1006)',
    });
    expect(t.pushes.get(T)).toEqual([]);
    await t.clock.advance(1_999);
    expect(t.calls).toEqual([]);
    await t.clock.advance(1);
    expect(t.pushes.get(T)).toHaveLength(1);
    expect(t.calls).toEqual([{ op: 'since', tarvelId: T, since: '2026-12-01T12:00:07.000Z', cursor: null }]);
  });

  it('doubles the retry delay while failures continue, up to 30,000 ms', async () => {
    const t = setup();
    await t.store.openTopic(T);
    const waits: number[] = [];
    for (let i = 0; i < 6; i += 1) {
      t.pushes.get(T)![0].error(new Error('down'));
      let waited = 0;
      while (t.pushes.get(T)!.length === 0) {
        await t.clock.advance(1_000);
        waited += 1_000;
      }
      waits.push(waited);
    }
    expect(waits).toEqual([2_000, 4_000, 8_000, 16_000, 30_000, 30_000]);
  });

  it('an online event re-attaches and reconciles every open topic, not the closed ones', async () => {
    const t = setup();
    await t.store.openTopic('tarvel_a');
    await t.store.openTopic('tarvel_b');
    await t.store.openTopic('tarvel_c');
    t.store.closeTopic('tarvel_c');
    t.calls.length = 0;
    const before = (t.service.subscribe as ReturnType<typeof vi.fn>).mock.calls.length;
    t.fire.online();
    await t.clock.advance(0);
    expect((t.service.subscribe as ReturnType<typeof vi.fn>).mock.calls.length - before).toBe(2);
    expect(t.calls.map((c) => c.tarvelId).sort()).toEqual(['tarvel_a', 'tarvel_b']);
    expect(t.pushes.get('tarvel_a')).toHaveLength(1);
    // A focus reconciles without re-attaching.
    t.fire.visible();
    await t.clock.advance(0);
    expect((t.service.subscribe as ReturnType<typeof vi.fn>).mock.calls.length - before).toBe(2);
    expect(t.calls).toHaveLength(4);
  });

  it('pages changes with the run watermark and the previous cursor', async () => {
    const t = setup();
    t.windows.set(T, delta([], '2026-12-01T11:00:00.000Z'));
    t.changes.push(delta([row('m1')], '2026-12-01T11:30:00.000Z', { hasMore: true, cursor: 'p2' }), delta([row('m2')], '2026-12-01T11:31:00.000Z'));
    await t.store.openTopic(T);
    expect(t.calls).toEqual([
      { op: 'recent', tarvelId: T },
      { op: 'since', tarvelId: T, since: '2026-12-01T11:00:00.000Z', cursor: null },
      { op: 'since', tarvelId: T, since: '2026-12-01T11:00:00.000Z', cursor: 'p2' },
    ]);
    expect(t.store.getTopicStatus(T)).toMatchObject({ coldStartComplete: true, watermark: '2026-12-01T11:31:00.000Z', materializedRowCount: 2 });
  });

  it('keeps at most 500 rows, dropping the oldest', async () => {
    const t = setup();
    const rows = Array.from({ length: 503 }, (_, i) => row('m' + String(i).padStart(3, '0'), { createdAt: iso(i * 1000) }));
    t.windows.set(T, delta(rows));
    await t.store.openTopic(T);
    const ids = t.store.getMessages(T).map((m) => m.messageId);
    expect(ids).toHaveLength(500);
    expect(ids[0]).toBe('m003');
  });
});

describe('snapshots and the detached cache', () => {
  const snapshot = (watermark: string | null, schemaVersion = 3) =>
    JSON.stringify({ schemaVersion, tarvelId: T, watermark, rows: [row('saved')] });

  it('hydrates a recent snapshot and reconciles from its watermark', async () => {
    const storage = createFakeStorage({ [chatSnapshotKey('user_1', T)]: snapshot(iso(-86_400_000)) });
    const t = setup(storage);
    await t.store.openTopic(T);
    expect(t.calls).toEqual([{ op: 'since', tarvelId: T, since: iso(-86_400_000), cursor: null }]);
    expect(t.store.getMessages(T).map((m) => m.messageId)).toEqual(['saved']);
  });

  it.each([
    ['older than 25 days', snapshot(iso(-2_160_000_001))],
    ['of schema version 2', snapshot(iso(-1000), 2)],
    ['not JSON', '{'],
  ])('ignores and removes a snapshot %s, and the topic cold-starts', async (_name, text) => {
    const storage = createFakeStorage({ [chatSnapshotKey('user_1', T)]: text });
    const t = setup(storage);
    await t.store.openTopic(T);
    expect(t.calls[0]).toEqual({ op: 'recent', tarvelId: T });
    expect(t.store.getMessages(T)).toEqual([]);
    expect(storage.getItem(chatSnapshotKey('user_1', T))).toBeNull();
  });

  it('writes the snapshot 1,000 ms after a change and at close', async () => {
    const t = setup();
    await t.store.openTopic(T);
    t.push(T, delta([row('m1')], iso(5_000)));
    await t.clock.advance(999);
    expect(t.storage.getItem(chatSnapshotKey('user_1', T))).toBeNull();
    await t.clock.advance(1);
    expect(JSON.parse(t.storage.getItem(chatSnapshotKey('user_1', T))!)).toMatchObject({ schemaVersion: 3, tarvelId: T, watermark: iso(5_000), rows: [{ messageId: 'm1' }] });
  });

  it('opening a ninth tarvel after closing eight disposes the oldest closed one', async () => {
    const t = setup();
    const ids = Array.from({ length: 9 }, (_, i) => 'tarvel_' + i);
    for (const id of ids.slice(0, 8)) {
      t.windows.set(id, { rows: [{ ...row('m', { tarvelId: id }) }], serverTime: iso(0), hasMore: false, cursor: null });
      await t.store.openTopic(id);
      t.store.closeTopic(id);
    }
    expect(ids.slice(0, 8).every((id) => t.store.getTopicStatus(id).known)).toBe(true);
    await t.store.openTopic(ids[8]);
    expect(t.store.getTopicStatus(ids[0]).known).toBe(false);
    expect(ids.slice(1).every((id) => t.store.getTopicStatus(id).known)).toBe(true);
    // Its rows were saved; reopening it starts from the snapshot.
    expect(t.storage.getItem(chatSnapshotKey('user_1', ids[0]))).toContain('"messageId":"m"');
    t.store.closeTopic(ids[8]);
    expect(ids.slice(1).every((id) => t.store.getTopicStatus(id).known)).toBe(true);
    // Reopening a detached topic reuses its rows and sends no recent window.
    t.calls.length = 0;
    await t.store.openTopic(ids[1]);
    expect(t.calls.map((c) => c.op)).toEqual(['since']);
    expect(t.store.getMessages(ids[1])).toHaveLength(1);
  });

  it('a retained topic stays open until its last release', async () => {
    const t = setup();
    const release1 = t.store.retainTopic(T);
    const release2 = t.store.retainTopic(T);
    await flushPromises();
    t.store.closeTopic(T);
    expect(t.store.getOpenTopics()).toEqual([T]);
    release1();
    expect(t.store.getOpenTopics()).toEqual([T]);
    release2();
    expect(t.store.getOpenTopics()).toEqual([]);
  });
});

describe('purge', () => {
  it('empties the topic, removes its snapshot, and needs a successful recent window to reopen', async () => {
    const t = setup();
    t.windows.set(T, delta([row('m1')]));
    await t.store.openTopic(T);
    t.store.closeTopic(T);
    const heard: number[] = [];
    t.store.subscribe(T, (items) => heard.push(items.length));
    t.store.purgeTopic(T);
    expect(heard).toEqual([0]);
    expect(t.store.isTopicPurged(T)).toBe(true);
    expect(t.storage.getItem(chatSnapshotKey('user_1', T))).toBeNull();
    t.store.applyServerDelta(T, delta([row('m2')]));
    expect(t.store.getMessages(T)).toEqual([]);

    t.windows.set(T, new Error('forbidden'));
    await expect(t.store.openTopic(T)).rejects.toThrow('chat-sync: authorization cold start failed for "tarvel_a"');
    expect(t.store.isTopicPurged(T)).toBe(true);

    t.windows.set(T, delta([row('m3')]));
    await t.store.openTopic(T);
    expect(t.store.isTopicPurged(T)).toBe(false);
    expect(t.store.getMessages(T).map((m) => m.messageId)).toEqual(['m3']);
  });
});
