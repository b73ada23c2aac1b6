// @vitest-environment node
// The small rules behind the snapshot: structural sharing, hover cards,
// card mapping and work groups.
import { describe, expect, it } from 'vitest';
import { mapServiceCard, threadSourceSignature } from './cards.ts';
import { looksLocal, parseHoverCard } from './hover.ts';
import { persistedCards } from './persistence.ts';
import { workGroupOf } from './queries.ts';
import { rebuildSnapshot } from './rebuild.ts';
import { share } from './share.ts';
import type { ThreadRecord } from './types.ts';
import { emptySnapshot } from './types.ts';
import { ACCOUNT, FakeActivity, FakeChat, FakeSidebar, tarvelRow, threadRow } from './workspace-sync.testkit.ts';

describe('structural sharing', () => {
  it('keeps every equal part and the whole when nothing differs', () => {
    const previous = { a: { x: 1 }, list: [{ key: 'k1', v: 1 }, { key: 'k2', v: 2 }], map: new Map([['m', { y: 2 }]]) };
    const same = share(previous, { a: { x: 1 }, list: [{ key: 'k1', v: 1 }, { key: 'k2', v: 2 }], map: new Map([['m', { y: 2 }]]) });
    expect(same).toBe(previous);

    const next = share(previous, { a: { x: 2 }, list: [{ key: 'k2', v: 2 }, { key: 'k1', v: 1 }], map: new Map([['m', { y: 2 }]]) });
    expect(next).not.toBe(previous);
    expect(next.a).toEqual({ x: 2 });
    expect(next.list[0]).toBe(previous.list[1]);
    expect(next.list[1]).toBe(previous.list[0]);
    expect(next.map).toBe(previous.map);
  });
});

describe('hover cards', () => {
  it('drops the invalid parts and keeps the sound ones', () => {
    const hover = parseHoverCard({
      hover: {
        schemaVersion: 0,
        summary: 'Spring release',
        itemCounts: [{ type: 'Document', count: 3 }, { type: 'document', count: 9 }, { type: '9lives', count: 1 }, { type: 'app', count: -1 }],
        recentActivity: [1, -2, 'x', 4.5, ...Array(40).fill(1)],
        participantCount: 1,
        participants: [{ userId: 'u1', name: 'Ada' }, { id: 'u1', displayName: 'Ada again' }, { id: 'u2' }, { label: 'No id' }, { id: 'u3', label: 'Cy' }],
        codeSource: { displayName: 'harbor/launch', provider: 'github', repositorySubpath: 'web/app' },
      },
    })!;
    expect(hover.schemaVersion).toBe(1);
    expect(hover.itemCounts).toEqual([{ type: 'document', count: 3 }]);
    expect(hover.recentActivity).toHaveLength(31);
    expect(hover.recentActivity.slice(0, 4)).toEqual([1, 0, 0, 0]);
    expect(hover.participants.map((p) => [p.id, p.displayName])).toEqual([
      ['u1', 'Ada'],
      ['u3', 'Cy'],
    ]);
    expect(hover.participantCount).toBe(2);
    expect(hover.codeSource).toEqual({ displayName: 'harbor/launch', provider: 'github', repositorySubpath: 'web/app', connectedUserCount: null });
    expect(parseHoverCard({})).toBeNull();
  });

  it.each([
    ['/Users/ada/launch', true],
    ['~/code/launch', true],
    ['file:///tmp/x', true],
    ['C:\\work\\launch', true],
    ['https://git.example.com/launch', true],
    ['git@example.com:harbor/launch.git', true],
    ['harbor/launch', false],
    ['Launch site', false],
  ])('%s looks local: %s', (name, local) => {
    expect(looksLocal(name)).toBe(local);
  });

  it.each([['a//b'], ['../up'], ['a/../b']])('drops a code source with the subpath %s', (subpath) => {
    expect(parseHoverCard({ hover: { codeSource: { displayName: 'harbor/launch', repositorySubpath: subpath } } })?.codeSource).toBeNull();
  });
});

describe('card mapping', () => {
  it('keeps known presence, workstream marks with an id, sound reactions, and the tarvel as container', () => {
    const card = mapServiceCard(
      {
        rootMessageId: 'm1',
        cardMetadata: {
          unreadCount: 5,
          primaryActor: { userId: 'u1', presenceStatus: 'online' },
          participantMarks: [
            { kind: 'WORKSTREAM', workstreamId: 'ws_1', workstreamAvatar: { liveness: 'live' }, workstreamOwner: { userId: 'u2' } },
            { kind: 'WORKSTREAM', user: { userId: 'u3' } },
            { kind: 'USER' },
          ],
          container: { id: 'other', iconReaction: { kind: 'unicode', emojiNative: '' } },
        },
      },
      't1',
      'sig',
      '2026-12-01T12:00:00.000Z',
    );
    expect(card.cardMetadata.unreadCount).toBe(0);
    expect(card.cardMetadata.primaryActor?.presenceStatus).toBe('online');
    expect(card.cardMetadata.participantMarks.map((m) => m.kind)).toEqual(['workstream', 'user']);
    expect(card.cardMetadata.container).toMatchObject({ id: 't1', iconReaction: null });
    expect(card.cardMetadata.hasRetro).toBe(false);
  });

  it('changes the signature with anything that makes a card stale', () => {
    const thread = { id: 'm1', tarvelId: 't1', rowVersion: 1, sourceFreshnessAt: 'a', meaningfulActivityAt: 'b', title: 'T', replyCount: 1, latestReplyId: 'r1', metadata: { attachedWorkstreamCount: 2 } } as unknown as ThreadRecord;
    const base = threadSourceSignature(thread, { rootRowVersion: 1, latestReply: { messageId: 'r1', rowVersion: 1 } });
    expect(JSON.parse(base)).toEqual(['m1', 't1', 1, 'a', 'b', 'T', 1, 'r1', 1, 2, ['r1', 1]]);
    expect(threadSourceSignature(thread, { rootRowVersion: 1, latestReply: { messageId: 'r1', rowVersion: 2 } })).not.toBe(base);
    expect(threadSourceSignature({ ...thread, title: 'U' }, { rootRowVersion: 1, latestReply: null })).not.toBe(base);
  });
});

describe('persisted cards', () => {
  it('keeps the most recently hydrated ones, ties by root id, without unread counts', () => {
    const card = (root: string, at: string) => mapServiceCard({ rootMessageId: root, cardMetadata: { unreadChatMessageCount: 4 } }, 't1', 'sig', at);
    const kept = persistedCards([card('m1', '2026-12-01T10:00:00.000Z'), card('m3', '2026-12-01T12:00:00.000Z'), card('m2', '2026-12-01T12:00:00.000Z')], 2);
    expect(kept.map((c) => c.rootMessageId)).toEqual(['m2', 'm3']);
    expect(Object.keys(kept[0].cardMetadata)).not.toContain('unreadChatMessageCount');
  });
});

describe('work groups', () => {
  function snapshotWith(metadata: Record<string, unknown>) {
    const sidebar = new FakeSidebar();
    const activity = new FakeActivity();
    const chat = new FakeChat();
    sidebar.rows = [tarvelRow('t1', { metadata }), threadRow('t1', 'm1', { metadata: { workGroupId: 'g2' } }), threadRow('t1', 'm2', { metadata: { workGroupId: null } }), threadRow('t1', 'm3')];
    return rebuildSnapshot(
      emptySnapshot(),
      {
        accountId: ACCOUNT,
        sidebarRows: sidebar.rows,
        memberships: [],
        sidebarStatus: sidebar.status,
        flatHistory: sidebar.getHistory({ kind: 'flat' }),
        threadsHistory: sidebar.getHistory({ kind: 'threads' }),
        tarvelHistory: (tarvelId) => sidebar.getHistory({ kind: 'tarvel', tarvelId }),
        feed: [],
        activityStatus: activity.status,
        openTopics: [],
        messagesOf: () => [],
        topicStatusOf: (t) => chat.getTopicStatus(t),
        ownership: new Map(),
        tarvelOrder: [],
        tarvelOrderReady: false,
        ownedCards: new Map(),
      },
      new Map(),
    ).snapshot;
  }

  it('reads the sound groups in order and answers an item’s group', () => {
    const snapshot = snapshotWith({
      workGroups: [
        { id: 'g1', name: 'Design', todoListId: 'tdl_1', position: 2 },
        { id: 'g2', name: 'Build', todoListId: 'tdl_2', position: 1 },
        { id: 'g1', name: 'Again', todoListId: 'tdl_3' },
        { id: 'g3', name: 'No list', todoListId: '' },
        { id: 'g4', name: 'Last', todoListId: 'tdl_4' },
      ],
    });
    expect(snapshot.workGroupsByTarvelId.get('t1')?.map((g) => [g.id, g.position])).toEqual([
      ['g2', 1],
      ['g1', 2],
      ['g4', 4],
    ]);
    expect(workGroupOf(snapshot, { kind: 'thread', id: 'm1' })).toEqual({ workGroupId: 'g2', name: 'Build' });
    expect(workGroupOf(snapshot, { kind: 'thread', id: 'm2' })).toEqual({ workGroupId: null, name: null });
    expect(workGroupOf(snapshot, { kind: 'thread', id: 'm3' })).toBeNull();
    expect(snapshotWith({}).workGroupsByTarvelId.has('t1')).toBe(false);
  });
});
