// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { emptySnapshot } from '@data/data/index.ts';
import type { AttentionRecord, CallToAction, WorkspaceSyncSnapshot } from '@data/data/index.ts';
import type { WorkspaceSyncSidebarRow as SidebarRow } from '@data/data/index.ts';
import { tarvelGroupsOf, visibleGroups } from './groups.ts';

const row = (kind: 'tarvel' | 'thread', targetId: string, tarvelId: string, rankAt: string, metadata: Record<string, unknown> = {}): SidebarRow => ({
  accountId: 'acct',
  kind,
  targetId,
  tarvelId,
  viewerCanManage: false,
  viewerIsMember: true,
  viewerCanManageSlack: false,
  title: targetId,
  metadata,
  rankAt,
  sourceFreshnessAt: rankAt,
  rowVersion: 1,
  revision: '1',
  updatedAt: rankAt,
  deletedAt: null,
});

const cta = (id: string, lastOccurredAt: string): CallToAction => ({
  id,
  targetKind: 'thread',
  targetId: 'x',
  tarvelId: null,
  kind: 'review',
  status: 'open',
  blocking: false,
  unread: true,
  actor: null,
  sourceMessageId: null,
  lastOccurredAt,
  sourceFreshnessAt: lastOccurredAt,
  payload: {},
});

const record = (targetKind: AttentionRecord['targetKind'], targetId: string, tarvelId: string, unreadCount: number, ctas: CallToAction[] = []): AttentionRecord => ({
  key: targetKind + ':' + targetId,
  targetKind,
  targetId,
  tarvelId,
  placedTarvelIds: [],
  unread: unreadCount > 0,
  unreadCount,
  unreadSources: unreadCount > 0 ? [{ sourceId: targetId, activityType: targetKind === 'tarvel' ? 'channel' : targetKind }] : [],
  lastRead: null,
  hasCta: ctas.length > 0,
  ctas,
  meaningfulActivityAt: null,
  sourceFreshnessAt: null,
  version: 1,
});

function snapshot(rows: SidebarRow[], records: AttentionRecord[] = [], ownership: { artifactId: string; artifactType: string; rootMessageId: string | null; tarvelId: string }[] = []): WorkspaceSyncSnapshot {
  return {
    ...emptySnapshot(),
    navigationRows: rows.map((r) => ({ key: r.kind + ':' + r.targetId, row: r })),
    attentionByTarget: new Map(records.map((r) => [r.key, r])),
    artifactOwnershipByKey: new Map(ownership.map((o) => [o.artifactType + ':' + o.artifactId, { ...o, sourceFreshnessAt: '2025-01-01T00:00:00Z', version: 1 }])),
  };
}

const T = (h: number) => `2025-03-01T${String(h).padStart(2, '0')}:00:00Z`;

describe('tarvel groups', () => {
  it('lists threads with replies or an artifact as rows; bare messages count toward the tarvel', () => {
    const [group] = tarvelGroupsOf(
      snapshot(
        [
          row('tarvel', 't1', 't1', T(1), { routeName: 'launch' }),
          row('thread', 'bare', 't1', T(5)),
          row('thread', 'replied', 't1', T(4), { replyCount: 2 }),
          row('thread', 'with-doc', 't1', T(3)),
          row('thread', 'doc-in-meta', 't1', T(2), { artifactId: 'doc_2' }),
        ],
        [record('thread', 'bare', 't1', 3), record('thread', 'replied', 't1', 1), record('tarvel', 't1', 't1', 2), record('artifact', 'doc_1', 't1', 4), record('artifact', 'skill_1', 't1', 1)],
        [
          { artifactId: 'doc_1', artifactType: 'document', rootMessageId: 'with-doc', tarvelId: 't1' },
          { artifactId: 'skill_1', artifactType: 'skill', rootMessageId: null, tarvelId: 't1' },
        ],
      ),
      { workspace: 'alpha' },
    );
    expect(group.threads.map((t) => [t.threadId, t.unreadCount, t.artifactId])).toEqual([
      ['replied', 1, null],
      ['with-doc', 0, 'doc_1'],
      ['doc-in-meta', 0, 'doc_2'],
    ]);
    expect(group.itemTypes.map((d) => [d.label, d.unreadCount, d.href])).toEqual([
      ['Memory', 4, '/alpha/tarvels/launch/types/artifact'],
      ['Skills', 1, '/alpha/tarvels/launch/types/skill'],
      ['Activity', 5, '/alpha/tarvels/launch/activity'],
    ]);
    expect(group.unreadCount).toBe(10);
    expect(group.tarvel.unreadCount).toBe(10);
    expect(group.threads[0].href).toBe('/alpha/tarvels/launch/threads/replied');
    expect(group.attentionTargets.map((a) => a.kind + ':' + a.id).sort()).toEqual(['artifact:doc_1', 'artifact:skill_1', 'tarvel:t1', 'thread:bare', 'thread:replied']);
  });

  it('orders tarvels by priority: attention from anything inside first, then the newest', () => {
    const groups = tarvelGroupsOf(
      snapshot(
        [row('tarvel', 'quiet', 'quiet', T(9)), row('tarvel', 'calls', 'calls', T(1)), row('tarvel', 'older', 'older', T(2)), row('thread', 'q1', 'calls', T(1), { replyCount: 1 })],
        [record('thread', 'q1', 'calls', 0, [cta('c2', T(3)), cta('c1', T(3))])],
      ),
      { workspace: 'alpha' },
    );
    expect(groups.map((g) => g.tarvel.tarvelId)).toEqual(['calls', 'quiet', 'older']);
    expect(groups[0].tarvel.primaryCta?.id).toBe('c1');
    expect(groups[0].tarvel.attentionRankAt).toBe(T(3));
  });

  it('limits threads to N plus every later unread or attention thread, and tells whether more or less can show', () => {
    const threads = Array.from({ length: 6 }, (_, i) => row('thread', 'm' + i, 't1', T(20 - i), { replyCount: 1 }));
    const rows = [row('tarvel', 't1', 't1', T(1)), ...threads];
    const records = [record('thread', 'm4', 't1', 1)];
    const base = tarvelGroupsOf(snapshot(rows, records), { workspace: 'alpha', threadLimit: 2 })[0];
    expect(base.threads.map((t) => t.threadId)).toEqual(['m0', 'm1', 'm4']);
    expect([base.canShowMoreThreads, base.canShowLessThreads]).toEqual([true, false]);
    const more = tarvelGroupsOf(snapshot(rows, records), { workspace: 'alpha', threadLimit: 2, threadLimits: new Map([['t1', 10]]) })[0];
    expect(more.threads).toHaveLength(6);
    expect([more.canShowMoreThreads, more.canShowLessThreads]).toEqual([false, true]);
  });

  it('drops tombstoned and archived tarvels with their threads out of sight', () => {
    const groups = tarvelGroupsOf(
      snapshot([row('tarvel', 'gone', 'gone', T(1), { isArchived: true }), row('tarvel', 'kept', 'kept', T(1)), row('thread', 'g1', 'gone', T(2), { replyCount: 1 })]),
      { workspace: 'alpha' },
    );
    expect(groups.map((g) => g.tarvel.tarvelId)).toEqual(['kept']);
  });

  it('a limited tarvel list keeps every later unread tarvel', () => {
    const rows = ['a', 'b', 'c', 'd'].map((id, i) => row('tarvel', id, id, T(10 - i)));
    const groups = tarvelGroupsOf(snapshot(rows, [record('tarvel', 'd', 'd', 1)]), { workspace: 'alpha' });
    expect(visibleGroups(groups, 2).map((g) => g.tarvel.tarvelId)).toEqual(['a', 'b', 'd']);
  });
});
