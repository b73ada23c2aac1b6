// The lanes' model: server times on every change, changes-since paging,
// thread scoping, the reset floor, and pushes only to the matching topic.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ChatActivityLanes } from '../src/models/conversation/chat-activity-lanes.ts';

function model(start = Date.parse('2026-12-01T12:00:00.000Z')) {
  let now = start;
  const pushes: { operationName: string; data: unknown; reached: string[] }[] = [];
  const subscribers = [{ tarvelId: 'tarvel_a' }, { tarvelId: 'tarvel_b' }, { userId: 'user_1' }];
  const lanes = new ChatActivityLanes(
    (operationName, data, accept) => {
      const reached = subscribers.filter((v) => accept(v)).map((v) => JSON.stringify(v));
      pushes.push({ operationName, data, reached });
      return reached.length;
    },
    () => now,
  );
  return { lanes, pushes, tick: (ms: number) => (now += ms) };
}

type Root = Record<string, (args: Record<string, unknown>) => Record<string, unknown>>;
const call = (lanes: ChatActivityLanes, op: string, field: string, args: Record<string, unknown>) => (lanes.rootFor(op) as Root)[field](args);

test('chat changes since a server time page in order and versions grow per message', () => {
  const { lanes, tick } = model();
  const first = lanes.seedChatRows([{ tarvelId: 'tarvel_a', messageId: 'm1' }]);
  assert.ok(first.ok);
  const since = (first.value as { serverTime: string }).serverTime;
  tick(10);
  const rows = Array.from({ length: 150 }, (_, i) => ({ tarvelId: 'tarvel_a', messageId: 'n' + i }));
  lanes.seedChatRows([...rows, { tarvelId: 'tarvel_a', messageId: 'm1' }]);
  const page1 = call(lanes, 'chatSyncAdapterChangesSinceQuery', 'tarvelChatChangesSince', { tarvelId: 'tarvel_a', since, cursor: null });
  assert.equal((page1.rows as unknown[]).length, 100);
  assert.equal(page1.hasMore, true);
  const page2 = call(lanes, 'chatSyncAdapterChangesSinceQuery', 'tarvelChatChangesSince', { tarvelId: 'tarvel_a', since, cursor: page1.cursor });
  const last = (page2.rows as { messageId: string; rowVersion: string }[]).at(-1)!;
  assert.deepEqual([(page2.rows as unknown[]).length, page2.hasMore, last.messageId, last.rowVersion], [51, false, 'm1', '2']);
});

test('the recent window and thread scope', () => {
  const { lanes } = model();
  lanes.seedChatRows([
    { tarvelId: 'tarvel_a', messageId: 'root', createdAt: '2026-12-01T10:00:00.000Z' },
    { tarvelId: 'tarvel_a', messageId: 'reply', parentMessageId: 'root', createdAt: '2026-12-01T10:01:00.000Z' },
    { tarvelId: 'tarvel_a', messageId: 'other', createdAt: '2026-12-01T10:02:00.000Z' },
    { tarvelId: 'tarvel_a', messageId: 'gone', createdAt: '2026-12-01T10:03:00.000Z', deletedAt: '2026-12-01T10:04:00.000Z' },
  ]);
  const ids = (answer: Record<string, unknown>) => (answer.rows as { messageId: string }[]).map((r) => r.messageId);
  assert.deepEqual(ids(call(lanes, 'chatSyncAdapterRecentWindowQuery', 'tarvelChatRecentWindow', { tarvelId: 'tarvel_a', limit: 2 })), ['reply', 'other']);
  assert.deepEqual(ids(call(lanes, 'chatSyncAdapterRecentWindowQuery', 'tarvelChatRecentWindow', { tarvelId: 'tarvel_a', threadRootId: 'root' })), ['root', 'reply']);
  // Rows of one instant (two sends within a millisecond) keep the order they came in.
  const same = '2026-12-01T10:05:00.000Z';
  lanes.seedChatRows(['first', 'second', 'third'].map((messageId) => ({ tarvelId: 'tarvel_a', messageId, createdAt: same })));
  assert.deepEqual(ids(call(lanes, 'chatSyncAdapterRecentWindowQuery', 'tarvelChatRecentWindow', { tarvelId: 'tarvel_a', limit: 3 })), ['first', 'second', 'third']);
  assert.deepEqual(ids(call(lanes, 'chatSyncAdapterRecentWindowQuery', 'tarvelChatRecentWindow', { tarvelId: 'tarvel_a', limit: 2 })), ['second', 'third']);
});

test('a seeded row is pushed to its own topic only', () => {
  const { lanes, pushes } = model();
  const answer = lanes.seedChatRows([{ tarvelId: 'tarvel_b', messageId: 'm1' }]);
  assert.deepEqual(answer, { ok: true, value: { serverTime: '2026-12-01T12:00:00.000Z', delivered: 1 } });
  assert.deepEqual(pushes[0].reached, ['{"tarvelId":"tarvel_b"}']);
  assert.deepEqual(lanes.control('POST chat-rows', { rows: [{ tarvelId: '' }] }), { ok: false, error: 'rows[0]: tarvelId and messageId must be texts' });
  assert.equal(lanes.control('POST unknown', {}), undefined);
});

test('activity changes since a time below the reset floor answer resetRequired', () => {
  const { lanes, tick } = model();
  lanes.seedActivity({ entries: [{ sourceId: 's1', activityType: 'thread' }], readStates: [{ sourceId: 's1', activityType: 'thread' }] });
  tick(1000);
  assert.ok(lanes.setResetFloor({ floor: '2026-12-01T12:00:00.500Z' }).ok);
  const below = call(lanes, 'activitySyncAdapterChangesSinceQuery', 'activityFeedChangesSince', { since: '2026-12-01T12:00:00.000Z' });
  assert.equal(below.resetRequired, true);
  const full = call(lanes, 'activitySyncAdapterChangesSinceQuery', 'activityFeedChangesSince', { since: null });
  assert.deepEqual([full.resetRequired, (full.entries as unknown[]).length, (full.readStates as unknown[]).length], [false, 1, 1]);
  assert.deepEqual(lanes.setResetFloor({ floor: 'soon' }), { ok: false, error: 'floor must be an ISO time or null' });
});

test('a seed section seeds both lanes and names its problems', () => {
  const { lanes } = model();
  assert.deepEqual(lanes.seed({ chatRows: [{ tarvelId: 'tarvel_a', messageId: 'm' }], activity: { entries: [] } }), []);
  assert.deepEqual(lanes.seed({ chatRows: 'x', activity: 3 }), ['lanes.chatRows: rows must be a list', 'lanes.activity: expected an object']);
});
