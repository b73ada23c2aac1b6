// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { ObjectAction } from '@ground/kit/index.ts';
import type { WorkspaceSyncFeedItem as ActivityFeedItem } from '@data/data/index.ts';
import { attentionMenuEntries, attentionStatusesOf, attentionTooltip, resolveAttentionStatus, withAttentionEntries, type AttentionStatus } from './rules';

const cta = (sourceId: string, payload: Record<string, unknown>, unread = true, extra: Record<string, unknown> = {}): ActivityFeedItem => ({
  key: 'cta:' + sourceId,
  unread,
  unreadCount: unread ? 1 : 0,
  needsBaselineRefetch: false,
  lastRead: null,
  row: {
    accountId: 'acct', sourceId, activityType: 'cta', tarvelId: 't1', payload, lastSignalAt: null,
    lastUpdatedAt: '2026-01-01T00:00:00Z', rowVersion: 1, updatedAt: '2026-01-01T00:00:00Z', deletedAt: null, ...extra,
  },
});

describe('statuses from the activity lane', () => {
  it.each<[string, ActivityFeedItem[], Record<string, AttentionStatus>]>([
    ['a decision, unread', [cta('c1', { kind: 'decision' })], { c1: 'decision' }],
    ['a question is a decision', [cta('c1', { kind: 'question' })], { c1: 'decision' }],
    ['review and waiting are reviews', [cta('c1', { kind: 'review' }), cta('c2', { kind: 'waiting' })], { c1: 'review', c2: 'review' }],
    ['read but blocking still counts', [cta('c1', { kind: 'review', blocking: true }, false)], { c1: 'review' }],
    ['read and not blocking does not', [cta('c1', { kind: 'review' }, false)], {}],
    ['resolved ones do not', [cta('c1', { kind: 'decision', status: 'resolved' }), cta('c2', { kind: 'decision', status: 'acknowledged' })], {}],
    ['an FYI or unknown kind does not', [cta('c1', { kind: 'fyi' }), cta('c2', { kind: 'other' })], {}],
    ['deleted rows do not', [cta('c1', { kind: 'decision' }, true, { deletedAt: '2026-01-02T00:00:00Z' })], {}],
    ['the entity artifact names the item', [cta('c1', { kind: 'decision', entity: { artifactId: 'doc_1' } })], { doc_1: 'decision' }],
    ['else the brief artifact', [cta('c1', { kind: 'review', brief: { artifactId: 'plan_1' } })], { plan_1: 'review' }],
    ['the inner payload counts as well', [cta('c1', { payload: { kind: 'decision', entity: { artifactId: 'doc_2' } } })], { doc_2: 'decision' }],
    ['a decision outranks a review on one item', [cta('c1', { kind: 'decision', entity: { artifactId: 'd' } }), cta('c2', { kind: 'review', entity: { artifactId: 'd' } })], { d: 'decision' }],
    ['in either order', [cta('c2', { kind: 'review', entity: { artifactId: 'd' } }), cta('c1', { kind: 'decision', entity: { artifactId: 'd' } })], { d: 'decision' }],
  ])('%s', (_what, feed, expected) => {
    expect(Object.fromEntries(attentionStatusesOf(feed))).toEqual(expected);
  });

  it('ignores rows that are not calls to action', () => {
    const thread = { ...cta('m1', { kind: 'decision' }), row: { ...cta('m1', { kind: 'decision' }).row, activityType: 'thread' } };
    expect(attentionStatusesOf([thread]).size).toBe(0);
  });
});

describe('which status shows', () => {
  it.each<[AttentionStatus | null | undefined, boolean, AttentionStatus | null | undefined, AttentionStatus | null]>([
    ['decision', true, undefined, 'decision'],
    ['decision', true, 'review', 'review'],
    ['decision', true, null, null],
    [undefined, true, 'review', 'review'],
    [undefined, false, 'review', 'review'],
    [undefined, false, undefined, null],
  ])('lane %j (reported %j), host %j → %j', (lane, laneReported, host, shown) => {
    expect(resolveAttentionStatus({ lane, laneReported, host })).toBe(shown);
  });
});

describe('menu entries', () => {
  const feedback = { success: vi.fn(), error: vi.fn() };
  const labels = (entries: ObjectAction[]) => entries.map((e) => ('separator' in e ? '—' : e.label));

  it.each<[AttentionStatus | null, string[]]>([
    [null, ['—', 'Mark as Decision needed', 'Mark for Review']],
    ['decision', ['—', 'Change to Decision needed', 'Change to Review', 'Clear attention']],
    ['review', ['—', 'Change to Decision needed', 'Change to Review', 'Clear attention']],
  ])('with status %j', (status, expected) => {
    expect(labels(attentionMenuEntries('Document', status, async () => {}, feedback))).toEqual(expected);
  });

  it.each(['Document', 'Skill', 'Plan', 'WebSearch', 'Datatable', 'App', 'Adapter', 'Function', 'TodoList', 'CalendarEvent', 'MeetingTranscript', 'ArtifactThread', 'SharedObject', 'TarvelCodeSource', 'TarvelAiTrigger', 'TarvelMessage'])(
    '%s menus get them',
    (type) => expect(attentionMenuEntries(type, null, async () => {}, feedback)).toHaveLength(3),
  );

  it.each(['Workstream', 'Tarvel', 'User', 'document'])('%s menus do not', (type) => {
    expect(attentionMenuEntries(type, null, async () => {}, feedback)).toEqual([]);
  });

  it('places them before the first separator, or at the end', () => {
    const item = (id: string): ObjectAction => ({ id, label: id, onSelect: () => {} });
    const attention = attentionMenuEntries('Document', null, async () => {}, feedback);
    const menu = [item('Open'), item('Rename'), { separator: true as const, id: 's1' }, item('Delete'), { separator: true as const, id: 's2' }, item('Info')];
    expect(labels(withAttentionEntries(menu, attention))).toEqual(['Open', 'Rename', '—', 'Mark as Decision needed', 'Mark for Review', '—', 'Delete', '—', 'Info']);
    expect(labels(withAttentionEntries([item('Open')], attention))).toEqual(['Open', '—', 'Mark as Decision needed', 'Mark for Review']);
  });

  it.each<[string, AttentionStatus | null, string]>([
    ['attention-decision', null, 'Marked as Decision needed'],
    ['attention-review', 'decision', 'Marked for Review'],
    ['attention-clear', 'review', 'Attention cleared'],
  ])('%s writes and toasts', async (id, status, toast) => {
    const write = vi.fn(async () => {});
    const fb = { success: vi.fn(), error: vi.fn() };
    const entry = attentionMenuEntries('Plan', status, write, fb).find((e) => e.id === id) as { onSelect: () => void };
    entry.onSelect();
    await vi.waitFor(() => expect(fb.success).toHaveBeenCalledWith(toast));
    expect(write).toHaveBeenCalledWith(id === 'attention-clear' ? null : id.slice('attention-'.length));
  });

  it.each([
    [new Error('No access to this plan'), 'No access to this plan'],
    ['refused', 'Couldn’t update attention'],
  ])('a failed write shows %s', async (failure, shown) => {
    const fb = { success: vi.fn(), error: vi.fn() };
    const entry = attentionMenuEntries('Plan', null, async () => Promise.reject(failure), fb)[1] as { onSelect: () => void };
    entry.onSelect();
    await vi.waitFor(() => expect(fb.error).toHaveBeenCalledWith(shown));
    expect(fb.success).not.toHaveBeenCalled();
  });
});

it.each<[AttentionStatus | null, string]>([
  [null, 'Set attention · flag this item as FYI, a question, or waiting'],
  ['decision', 'Attention: Decision needed · change or clear'],
  ['review', 'Attention: Review · change or clear'],
])('the selector tooltip for %j', (status, text) => {
  expect(attentionTooltip(status)).toBe(text);
});
