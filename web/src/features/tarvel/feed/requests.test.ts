import { describe, expect, it } from 'vitest';
import type { WorkspaceSyncSnapshot } from '@data/data/index.ts';
import { collapseEvents } from './entries.ts';
import { touchedBy } from './details.ts';
import { feedContext, feedEvent, problemRequest, requestRow } from './feed.testkit.ts';
import { workGroupsFor } from './inputs.ts';
import { requestRowOf, withRequests } from './requests.ts';
import { accessibleName, mergeRows } from './shaping.ts';
import { rowOf, verbMarkOf, type FeedRow } from './wording.ts';

const context = feedContext();

describe('requests as feed rows', () => {
  it.each([
    ['an unread decision', requestRow({ id: 'cta_1' }), { kind: 'decision', mark: 'decision', read: 'unread', object: ['thread', 'msg_logo'], name: 'Unread: Pick a logo Needs your decision' }],
    ['a read review', requestRow({ id: 'cta_2', kind: 'review', unread: false, queueDecision: undefined, attentionEntityId: 'doc_brand', title: 'Brand guide', detail: 'Needs your review' }), { kind: 'review', mark: 'review', read: 'read', object: ['request', 'doc_brand'], name: 'Brand guide Needs your review' }],
    ['an app\'s errors', requestRow({ id: 'app-errors:app_1', kind: 'review', severity: 'error', queueDecision: undefined, title: 'Planner', detail: '2 occurrences · Runtime error' }), { kind: 'review', mark: 'failed', read: 'unread', object: ['app', 'app_1'], name: 'Unread: Planner 2 occurrences · Runtime error' }],
    ['an error problem', problemRequest(), { kind: 'problem', mark: 'failed', read: null, object: ['problem', null], name: 'Slack Disconnected · Reverify' }],
    ['a warning problem', problemRequest({ severity: 'warning' }), { kind: 'problem', mark: null, read: null, object: ['problem', null], name: 'Slack Disconnected · Reverify' }],
  ])('%s', (_what, source, want) => {
    const row = requestRowOf(source, context)!;
    expect(row.request?.kind).toBe(want.kind);
    expect(verbMarkOf(row)).toBe(want.mark);
    expect(row.readState).toBe(want.read);
    expect([row.objectKind, row.objectId]).toEqual(want.object);
    expect(accessibleName(row)).toBe(want.name);
    expect(row.href).toBe(source.href);
    expect(row.needsYou).toBe(source);
  });

  it('leaves out set-up requests and other tarvels\' rows', () => {
    const setup = requestRow({ id: 'cta_setup', kind: 'setup' });
    const elsewhere = requestRow({ id: 'cta_x', tarvel: { id: 'tarvel_other', name: 'Other', href: '/acme/tarvels/other' } });
    expect(requestRowOf(setup, context)).toBeNull();
    expect(withRequests([], [setup, elsewhere], context)).toEqual([]);
  });

  it('sits among the events by time and keeps a row of its own beside edits of its object', () => {
    const events = [
      feedEvent({ id: 'e1', at: '2026-07-14T10:05:00.000Z', object: { kind: 'thread', id: 'msg_logo', title: 'Pick a logo' } }),
      feedEvent({ id: 'e2', at: '2026-07-14T09:00:00.000Z', object: { kind: 'thread', id: 'msg_logo', title: 'Pick a logo' } }),
    ];
    const rows = collapseEvents(events).map((e) => rowOf(e, context));
    const merged = mergeRows(withRequests(rows, [requestRow({ id: 'cta_1', occurredAt: '2026-07-14T10:00:00.000Z' })], context));
    expect(merged.map((r: FeedRow) => [r.key, r.count])).toEqual([
      ['e1', 2],
      ['request:cta_1', 1],
    ]);
  });
});

describe('who touched a request\'s object', () => {
  it('names each once at its newest entry, newest first, "Someone" without a name', () => {
    expect(
      touchedBy([
        { id: 'a1', occurredAt: '2026-07-14T09:00:00.000Z', actorName: 'Ada', summary: 'edited' },
        { id: 'b1', occurredAt: '2026-07-14T10:00:00.000Z', actorName: 'Bob', summary: 'replied' },
        { id: 'a2', occurredAt: '2026-07-14T11:00:00.000Z', actorName: 'Ada ', summary: 'answered' },
        { id: 'n1', occurredAt: 'not a time', actorName: null, summary: 'asked' },
      ]).map((t) => [t.name, t.summary]),
    ).toEqual([
      ['Ada', 'answered'],
      ['Bob', 'replied'],
      ['Someone', 'asked'],
    ]);
  });
});

describe('work groups from the sidebar lane', () => {
  const snapshot = (groups: boolean) =>
    ({
      workGroupsByTarvelId: new Map(groups ? [['tarvel_launch', [{ id: 'g1', tarvelId: 'tarvel_launch', name: 'Design', todoListId: 'tdl_1', position: 1 }]]] : []),
      threadsById: new Map([
        ['msg_a', { tarvelId: 'tarvel_launch', metadata: { workGroupId: 'g1' } }],
        ['msg_b', { tarvelId: 'tarvel_launch', metadata: { workGroupId: null } }],
        ['msg_c', { tarvelId: 'tarvel_launch', metadata: {} }],
      ]),
      artifactOwnershipByKey: new Map([['document:doc_plan', { tarvelId: 'tarvel_launch', metadata: { workGroupId: 'g1' } }]]),
    }) as unknown as WorkspaceSyncSnapshot;
  const row = (objectKind: string, objectId: string | null) => ({ objectKind, objectId }) as FeedRow;

  it('knows no groups before the lane has the tarvel\'s', () => {
    expect(workGroupsFor(snapshot(false), 'tarvel_launch')).toBeUndefined();
    expect(workGroupsFor(null, 'tarvel_launch')).toBeUndefined();
  });

  it.each([
    ['a thread in a group', row('thread', 'msg_a'), 'Design'],
    ['a thread in none (the Inbox)', row('thread', 'msg_b'), null],
    ['a thread the lane has not placed', row('thread', 'msg_c'), undefined],
    ['a document by its ownership', row('document', 'doc_plan'), 'Design'],
    ['an unknown item', row('document', 'doc_other'), undefined],
    ['a row without an item', row('problem', null), undefined],
  ])('%s', (_what, r, group) => {
    expect(workGroupsFor(snapshot(true), 'tarvel_launch')!(r)).toBe(group);
  });
});
