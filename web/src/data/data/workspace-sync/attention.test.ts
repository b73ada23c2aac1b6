// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { buildAttention, type AttentionContext } from './attention.ts';
import type { ThreadRecord } from './types.ts';
import { feedItem } from './workspace-sync.testkit.ts';

const thread = { id: 'm1', tarvelId: 't1' } as ThreadRecord;
const context: AttentionContext = {
  threadsById: new Map([['m1', thread]]),
  ownershipByArtifactId: new Map([
    ['doc_1', { artifactId: 'doc_1', artifactType: 'document', tarvelId: 't2', rootMessageId: null, sourceFreshnessAt: '2026-12-01T09:00:00.000Z', version: 1 }],
  ]),
  revoked: new Set(['t9']),
};

describe('attention targets', () => {
  it.each([
    { name: 'a channel targets its tarvel', item: feedItem('channel', 'c1', { tarvelId: 't1' }), key: 'tarvel:t1', tarvelId: 't1' },
    { name: 'a thread targets its root, placed by the thread', item: feedItem('thread', 'x', { payload: { targetRootMessageId: 'm1' } }), key: 'thread:m1', tarvelId: 't1' },
    { name: 'an artifact takes its owner tarvel', item: feedItem('document', 'src', { payload: { payload: { entity: { artifactId: 'doc_1' } } } }), key: 'artifact:doc_1', tarvelId: 't2' },
    { name: 'a given target kind wins over the type', item: feedItem('artifact', 'w1', { tarvelId: 't1', payload: { targetKind: 'workstream' } }), key: 'workstream:w1', tarvelId: 't1' },
    { name: 'a cta without a target kind has none', item: feedItem('cta', 'q1', { tarvelId: 't1', unread: true }), key: null, tarvelId: null },
    { name: 'an unknown kind has none', item: feedItem('meeting', 'x1', { tarvelId: 't1' }), key: null, tarvelId: null },
    { name: 'an artifact brief activity has none', item: feedItem('artifact', 'a1', { tarvelId: 't1', payload: { type: 'artifact_brief_activity' } }), key: null, tarvelId: null },
    { name: 'a revoked tarvel without placements is skipped', item: feedItem('thread', 'm7', { tarvelId: 't9' }), key: null, tarvelId: null },
    {
      name: 'a revoked tarvel placed elsewhere stays',
      item: feedItem('thread', 'm7', { tarvelId: 't9', payload: { placedTarvelIds: ['t3', 't9', 't1'] } }),
      key: 'thread:m7',
      tarvelId: 't9',
    },
  ])('$name', ({ item, key, tarvelId }) => {
    const records = buildAttention([item], context);
    expect([...records.keys()]).toEqual(key === null ? [] : [key]);
    if (key !== null) expect(records.get(key)?.tarvelId).toBe(tarvelId);
  });

  it('combines the entries of one target', () => {
    const records = buildAttention(
      [
        feedItem('thread', 'm1', { unread: true, unreadCount: 2, lastRead: '2026-12-01T08:00:00.000Z', rowVersion: 3, payload: { placedTarvelIds: ['t4'] } }),
        feedItem('cta', 'q1', { unread: true, payload: { targetKind: 'thread', targetId: 'm1', kind: 'question', blocking: true, actor: { userId: 'u2', displayName: 'Bea' } }, lastSignalAt: '2026-12-01T10:00:00.000Z' }),
        feedItem('cta', 'q2', { payload: { targetKind: 'thread', targetId: 'm1', kind: 'review', status: 'resolved', blocking: true }, lastSignalAt: '2026-12-01T11:00:00.000Z' }),
        feedItem('cta', 'q3', { payload: { targetKind: 'thread', targetId: 'm1' } }),
        feedItem('cta', 'q4', { unread: true, payload: { targetKind: 'thread', targetId: 'm1', kind: 'fyi' } }),
        feedItem('workstream', 'ws', { unread: true, unreadCount: 5, payload: { targetKind: 'thread', targetId: 'm1' }, rowVersion: 7 }),
      ],
      context,
    );
    const record = records.get('thread:m1')!;
    expect(record).toMatchObject({
      tarvelId: 't1',
      placedTarvelIds: ['t4'],
      unread: true,
      unreadCount: 7,
      lastRead: '2026-12-01T08:00:00.000Z',
      hasCta: true,
      version: 7,
      unreadSources: [
        { sourceId: 'q1', activityType: 'cta' },
        { sourceId: 'm1', activityType: 'thread' },
        { sourceId: 'ws', activityType: 'workstream' },
      ],
    });
    expect(record.ctas.map((c) => [c.id, c.kind, c.status])).toEqual([
      ['q2', 'review', 'resolved'],
      ['q1', 'decision', 'open'],
    ]);
    expect(record.ctas[1].actor).toEqual({ id: 'u2', displayName: 'Bea', handle: null, avatarUrl: null });
  });

  it('counts nothing unread for a target read to the end', () => {
    const record = buildAttention([feedItem('thread', 'm1', { unread: false, unreadCount: 4 })], context).get('thread:m1')!;
    expect(record).toMatchObject({ unread: false, unreadCount: 0, unreadSources: [], hasCta: false });
  });
});
