// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { collapseEvents } from './entries.ts';
import type { FeedEvent } from './events.ts';
import { feedContext, feedEvent } from './feed.testkit.ts';
import { nextScheduledRun, scheduleLoadState, whenText } from './schedule.ts';
import { accessibleName, changedLine, foldBotRuns, isActiveLink, mergeRows, sectionOf, sectionRows } from './shaping.ts';
import { phraseOf, rowOf, verbMarkOf, type FeedContext, type FeedRow } from './wording.ts';

const rowsOf = (events: FeedEvent[], context: FeedContext = feedContext()): FeedRow[] => collapseEvents(events).map((e) => rowOf(e, context));
const shaped = (events: FeedEvent[]) => mergeRows(foldBotRuns(rowsOf(events)));
const at = (minute: number) => new Date(Date.UTC(2026, 6, 14, 10, 59 - minute)).toISOString();

describe('collapsing events into entries', () => {
  it('folds back-to-back edits of one item by one actor, and not across another actor', () => {
    const entries = collapseEvents([
      feedEvent({ id: 'e1', at: at(0) }),
      feedEvent({ id: 'e2', at: at(1), object: { kind: 'document', id: 'doc_plan', title: null } }),
      feedEvent({ id: 'e3', at: at(2) }),
      feedEvent({ id: 'e4', at: at(3), actor: { kind: 'user', userId: 'user_bob' } }),
      feedEvent({ id: 'e5', at: at(4) }),
      feedEvent({ id: 'e6', at: at(5), verb: 'created' }),
    ]);
    expect(entries.map((e) => [e.key, e.count, e.firstOccurredAt])).toEqual([
      ['e1', 3, at(2)],
      ['e4', 1, at(3)],
      ['e5', 1, at(4)],
      ['e6', 1, at(5)],
    ]);
  });

  it('folds sharing changes of one title, summary word and actor, turning an update into a share and filling gaps', () => {
    const sharing = (id: string, adminAction: string, summary: string | null, title: string | null = 'Launch') =>
      feedEvent({ id, adminAction, summary, verb: 'updated', childId: id === 's2' ? 'child_1' : null, object: { kind: 'tarvel_admin', id: 'tarvel_launch', title } });
    const entries = collapseEvents([
      sharing('s1', 'tarvel_sharing_updated', null, null),
      sharing('s2', 'tarvel_shared', 'editor access'),
      sharing('s3', 'tarvel_unshared', 'viewer access'),
      sharing('s4', 'tarvel_shared', 'viewer'),
      feedEvent({ id: 'm1', adminAction: 'member_added', verb: 'updated' }),
      feedEvent({ id: 'm2', adminAction: 'member_added', verb: 'updated' }),
    ]);
    expect(entries.map((e) => [e.key, e.count, e.event.adminAction])).toEqual([
      ['s1', 2, 'tarvel_shared'],
      ['s3', 2, 'tarvel_unshared'],
      ['m1', 1, 'member_added'],
      ['m2', 1, 'member_added'],
    ]);
    expect(entries[0].event).toMatchObject({ summary: 'editor access', childId: 'child_1', object: { title: 'Launch' } });
  });
});

describe('the wording of a row', () => {
  it.each<[string, Partial<FeedEvent>, string, string]>([
    ['a thread started', { verb: 'created', object: { kind: 'thread', id: 'tmsg_1' } }, 'started a thread', 'Thread'],
    ['a thread reply', { verb: 'edited', object: { kind: 'thread', id: 'tmsg_1', title: 'Pricing' } }, 'received a reply', 'Pricing'],
    ['a retro', { verb: 'created', object: { kind: 'retro', id: 'rt_1' } }, 'wrote a retro on', 'an AI task'],
    ['a bot run', { verb: 'ran', object: { kind: 'trigger_run', id: 'trun_1' } }, 'bot ran', 'Bot'],
    ['a failed bot run', { verb: 'failed', object: { kind: 'trigger_run', id: 'trun_1' } }, 'bot failed', 'Bot'],
    ['a move in', { verb: 'moved_in', object: { kind: 'plan', id: 'plan_1' } }, 'moved in', 'Plan'],
    ['a move out', { verb: 'moved_out' }, 'moved out', 'Launch plan'],
    ['an end', { verb: 'ended', object: { kind: 'workstream', id: 'ws_1', title: 'Fix login' } }, 'finished', 'Fix login'],
    ['another verb', { verb: 'archived', object: { kind: 'calendar_event', id: 'cev_1' } }, 'archived', 'Calendar event'],
    ['an admin change', { verb: 'updated', adminAction: 'purpose_updated', object: { kind: 'tarvel_admin', id: 't' } }, 'updated', 'Tarvel administration'],
    ['an unknown kind', { verb: 'created', object: { kind: 'gizmo', id: 'gz_1' } }, 'created', 'Artifact'],
  ])('reads %s', (_, patch, verb, title) => {
    const [row] = rowsOf([feedEvent(patch)]);
    expect([row.verb, row.title]).toEqual([verb, title]);
  });

  it.each<[string, Partial<FeedEvent>, string | null]>([
    ['a document', {}, '/acme/tarvels/launch/artifacts/doc_plan'],
    ['a deleted item', { verb: 'deleted' }, null],
    ['a moved-out item', { verb: 'moved_out' }, null],
    ['a thread', { object: { kind: 'thread', id: 'tmsg_1' } }, '/acme/tarvels/launch/threads/tmsg_1'],
    ['an AI task', { object: { kind: 'workstream', id: 'ws_1' } }, '/acme/tarvels/launch/ws_1'],
    ['a bot run', { object: { kind: 'trigger_run', id: 'trun_1' } }, '/acme/tarvels/launch/automation'],
    ['a file', { object: { kind: 'file', id: 'file_1' } }, '/acme/tarvels/launch/files/file_1'],
    ['a task of a list', { childId: 'tdi_9', object: { kind: 'todo_list', id: 'tdl_1' } }, '/acme/tarvels/launch/tasks/tdi_9'],
    ['a list', { object: { kind: 'todo_list', id: 'tdl_1' } }, '/acme/tarvels/launch/types/work?list=tdl_1'],
    ['a calendar event', { object: { kind: 'calendar_event', id: 'cev/1' } }, '/acme/tarvels/launch/events/cev%2F1'],
    ['an adapter', { object: { kind: 'adapter', id: 'adp_1' } }, '/acme/tarvels/launch/types/integration/adp_1'],
    ['a sharing change', { adminAction: 'tarvel_shared' }, '/acme/tarvels/launch/build/sharing'],
    ['a member change', { adminAction: 'member_removed' }, '/acme/tarvels/launch/build/general'],
  ])('links %s', (_, patch, href) => {
    expect(rowsOf([feedEvent(patch)])[0].href).toBe(href);
  });

  it('marks deleted items (not admin events) and gives a plain summary as the change', () => {
    const [deleted, admin, edit] = rowsOf([
      feedEvent({ verb: 'deleted', at: at(0) }),
      feedEvent({ verb: 'deleted', adminAction: 'settings_updated', summary: 'Visibility', at: at(1) }),
      feedEvent({ summary: 'Fixed a typo', object: { kind: 'plan', id: 'plan_1' }, at: at(2) }),
    ]);
    expect([deleted.deleted, admin.deleted, admin.summary, admin.change]).toEqual([true, false, 'Visibility', null]);
    expect([edit.summary, edit.change]).toEqual([null, 'Fixed a typo']);
  });

  it.each<[string, FeedEvent['actor'], string, string | null]>([
    ['a member', { kind: 'user', userId: 'user_ada' }, 'Ada Lovelace', '/acme/account-portal/members?openUser=user_ada'],
    ['an unknown person by label', { kind: 'user', userId: 'user_x', label: 'Guest Gil' }, 'Guest Gil', '/acme/account-portal/members?openUser=user_x'],
    ['nobody known', { kind: 'user' }, 'Someone', null],
    ['the viewer', { kind: 'user', userId: 'user_me' }, 'You', '/acme/account-portal/members?openUser=user_me'],
    ['a labelled AI on a task', { kind: 'ai', label: 'Planner', workstreamId: 'ws_1' }, 'Planner', '/acme/tarvels/launch/ws_1'],
    ['a member’s AI', { kind: 'ai', userId: 'user_ada' }, 'Ada Lovelace’s AI', null],
    ['the viewer’s AI', { kind: 'ai', userId: 'user_me' }, 'Your AI', null],
    ['an AI by the viewer’s AI name', { kind: 'ai', label: 'Mia Chen’s AI' }, 'Your AI', null],
    ['a trigger AI', { kind: 'ai', label: 'trigger' }, 'AI', '/acme/tarvels/launch/automation'],
    ['an automation', { kind: 'webhook', label: 'Nightly sync' }, 'Nightly sync', '/acme/tarvels/launch/automation?section=functions'],
    ['an unnamed automation', { kind: 'schedule' }, 'Automation', '/acme/tarvels/launch/automation?section=functions'],
    ['the tarvel on a task', { kind: 'tarvel', workstreamId: 'ws_2' }, 'Launch', '/acme/tarvels/launch/ws_2'],
    ['the tarvel', { kind: 'tarvel' }, 'Launch', '/acme/tarvels/launch'],
  ])('names %s', (_, actor, name, href) => {
    const [row] = rowsOf([feedEvent({ actor })]);
    expect([row.actor.name, row.actor.href]).toEqual([name, href]);
  });

  it('replaces e-mail addresses in the actor of administrative events only', () => {
    const actor = { kind: 'user', label: 'ops@example.test' };
    const [admin, plain] = rowsOf([feedEvent({ actor, adminAction: 'settings_updated', at: at(0) }), feedEvent({ actor, at: at(1) })]);
    expect([admin.actor.name, plain.actor.name]).toEqual(['a member', 'ops@example.test']);
  });

  it.each<[string, Partial<FeedEvent>, string, string, boolean, string | null, string]>([
    [
      'a member who joined',
      { adminAction: 'member_added', subjectUserId: 'user_ada', summary: 'editor' },
      'Ada Lovelace',
      'joined the Tarvel',
      true,
      'as editor',
      'Ada Lovelace joined the Tarvel as editor',
    ],
    [
      'a member added by another',
      { adminAction: 'member_added', subjectUserId: 'user_bob', summary: 'viewer' },
      'Bob Stone',
      'was added by',
      false,
      'as viewer',
      'Bob Stone was added by Ada Lovelace as viewer',
    ],
    [
      'a member found by the title',
      { adminAction: 'member_removed', object: { kind: 'tarvel_admin', id: 't', title: 'Bob Stone' } },
      'Bob Stone',
      'was removed by',
      false,
      null,
      'Bob Stone was removed by Ada Lovelace',
    ],
    ['an unknown member', { adminAction: 'member_role_changed', summary: 'admin', object: { kind: 'tarvel_admin', id: 't' } }, 'A member', 'had their role changed by', false, null, 'A member had their role changed by Ada Lovelace, admin'],
  ])('reads %s', (_, patch, title, action, hidden, suffix, name) => {
    const [row] = rowsOf([feedEvent({ verb: 'updated', ...patch })]);
    expect([row.title, row.action, row.actorHidden, row.actionSuffix]).toEqual([title, action, hidden, suffix]);
    expect(accessibleName(row)).toBe(name);
  });

  it.each([
    ['todo_list', null, 'todolist'],
    ['app', 'canvas', 'canvas'],
    ['app', null, 'app'],
    ['ai_session', null, 'workstream'],
    ['trigger_run', null, 'tarvel_ai_trigger'],
    ['document', null, 'document'],
  ])('draws a %s (%s) with the %s glyph', (kind, appPresentation, glyph) => {
    expect(rowsOf([feedEvent({ object: { kind, id: 'x_1', appPresentation } })])[0].glyphType).toBe(glyph);
  });
});

describe('shaping rows', () => {
  it('shows three edits by one member as one row ×3, and an edit by another in between as history and +1', () => {
    const [alone] = shaped([feedEvent({ at: at(0) }), feedEvent({ at: at(1) }), feedEvent({ at: at(2) })]);
    expect([alone.count, alone.otherActorCount, accessibleName(alone)]).toEqual([3, 0, 'Launch plan edited by Ada Lovelace ×3']);
    const between = shaped([feedEvent({ at: at(0) }), feedEvent({ at: at(1), actor: { kind: 'user', userId: 'user_bob' } }), feedEvent({ at: at(2) })]);
    expect(between).toHaveLength(1);
    expect([between[0].count, between[0].otherActorCount, between[0].history.length]).toEqual([3, 1, 2]);
    expect(accessibleName(between[0])).toBe('Launch plan edited by Ada Lovelace and 1 more ×3');
  });

  it('reads mixed verbs as changes with the latest', () => {
    const [row] = shaped([feedEvent({ at: at(0) }), feedEvent({ at: at(1), verb: 'created' })]);
    expect(verbMarkOf(row)).toBe('mixed');
    expect(accessibleName(row)).toBe('Launch plan, 2 changes, latest edited by Ada Lovelace ×2');
  });

  it('merges consecutive plain rows that read alike, and not stand-in titles or another actor', () => {
    const doc = (id: string, minute: number, patch: Partial<FeedEvent> = {}) =>
      feedEvent({ id, at: at(minute), verb: 'created', object: { kind: 'document', id, title: 'Notes' }, ...patch });
    const untitled = (id: string, minute: number) => doc(id, minute, { object: { kind: 'document', id } });
    const rows = shaped([
      doc('doc_1', 0),
      doc('doc_2', 1),
      doc('doc_3', 2, { summary: 'From a template' }),
      doc('doc_4', 3, { actor: { kind: 'user', userId: 'user_bob' } }),
      untitled('doc_5', 4),
      untitled('doc_6', 5),
    ]);
    expect(rows.map((r) => [r.key, r.title, r.count])).toEqual([
      ['doc_1', 'Notes', 3],
      ['doc_4', 'Notes', 1],
      ['doc_5', 'Document', 1],
      ['doc_6', 'Document', 1],
    ]);
  });

  it('folds what an automation changed during a bot run into that run, once per item', () => {
    const bot = { kind: 'automation', label: 'Nightly', triggerRunId: 'trun_1' };
    const rows = shaped([
      feedEvent({ id: 'run', at: at(0), verb: 'ran', actor: bot, object: { kind: 'trigger_run', id: 'trun_1' } }),
      feedEvent({ at: at(1), actor: bot, object: { kind: 'document', id: 'doc_a', title: 'Alpha' } }),
      feedEvent({ at: at(2), actor: bot, verb: 'created', object: { kind: 'document', id: 'doc_b', title: 'Beta' } }),
      feedEvent({ at: at(3), actor: bot, object: { kind: 'document', id: 'doc_a', title: 'Alpha' } }),
      feedEvent({ at: at(4), actor: { ...bot, triggerRunId: 'trun_other' }, object: { kind: 'document', id: 'doc_c', title: 'Gamma' } }),
      feedEvent({ at: at(5) }),
    ]);
    expect(rows.map((r) => r.title)).toEqual(['Bot', 'Gamma', 'Launch plan']);
    expect(rows[0].changed.map((c) => c.title)).toEqual(['Alpha', 'Beta']);
    expect(accessibleName(rows[0])).toBe('Bot run by Nightly, Updated Alpha, Beta');
  });

  it.each([
    [[], null],
    [['A'], 'Updated A'],
    [['A', 'B'], 'Updated A, B'],
    [['A', 'B', 'C', 'D'], 'Updated A, B and 2 more'],
  ])('writes the changed items %j as %s', (titles, line) => {
    expect(changedLine(titles.map((title, i) => ({ kind: 'document', id: 'd' + i, title, glyph: 'document', href: null })))).toBe(line);
  });
});

describe('time sections', () => {
  const now = new Date(2026, 6, 14, 15, 0, 0).getTime();
  const local = (d: number, h: number, m: number) => new Date(2026, 6, d, h, m).toISOString();
  it.each([
    [new Date(now + 60_000).toISOString(), 'Last 5 minutes'],
    [local(14, 14, 56), 'Last 5 minutes'],
    [local(14, 14, 54), 'Last 30 minutes'],
    [local(14, 14, 29), 'Last hour'],
    [local(14, 13, 59), 'Earlier today'],
    [local(14, 0, 0), 'Earlier today'],
    [local(13, 23, 59), 'Yesterday'],
    [local(13, 0, 0), 'Yesterday'],
    [local(12, 23, 59), 'Last 7 days'],
    [local(8, 0, 0), 'Last 7 days'],
    [local(7, 23, 59), 'Last 30 days'],
    [new Date(2026, 5, 15, 0, 0).toISOString(), 'Last 30 days'],
    [new Date(2026, 5, 14, 23, 59).toISOString(), 'Older'],
    ['not a time', 'Older'],
  ])('puts %s under %s', (time, label) => {
    expect(sectionOf(time, now)).toBe(label);
  });

  it('cuts rows into sections and, with known work groups, into labelled runs; an unknown group after a run is spaced', () => {
    const rows = shaped([
      feedEvent({ at: new Date(now - 60_000).toISOString(), object: { kind: 'document', id: 'doc_a', title: 'A' } }),
      feedEvent({ at: new Date(now - 120_000).toISOString(), object: { kind: 'document', id: 'doc_b', title: 'B' } }),
      feedEvent({ at: new Date(now - 180_000).toISOString(), object: { kind: 'document', id: 'doc_c', title: 'C' } }),
      feedEvent({ at: new Date(now - 200_000).toISOString(), verb: 'ran', object: { kind: 'trigger_run', id: 'trun_1' } }),
      feedEvent({ at: new Date(now - 240_000).toISOString(), object: { kind: 'document', id: 'doc_d', title: 'D' } }),
      feedEvent({ at: new Date(now - 10 * 60_000).toISOString(), object: { kind: 'document', id: 'doc_e', title: 'E' } }),
    ]);
    const groups: Record<string, string | null> = { doc_a: 'Launch', doc_b: 'Launch', doc_c: null, doc_e: 'Launch' };
    const sections = sectionRows(rows, now, (row) => groups[row.objectId ?? '']);
    expect(sections.map((s) => [s.label, s.runs.map((r) => [r.label, r.spaced, r.rows.map((x) => x.row.title)])])).toEqual([
      [
        'Last 5 minutes',
        [
          ['Launch', false, ['A', 'B']],
          ['Inbox', false, ['C']],
          ['Automation', false, ['Bot']],
          [null, true, ['D']],
        ],
      ],
      ['Last 30 minutes', [['Launch', false, ['E']]]],
    ]);
    expect(sections[0].runs[0].rows.map((r) => r.avatarHidden)).toEqual([false, true]);
    expect(sectionRows(rows, now).map((s) => s.runs.map((r) => r.label))).toEqual([[null], [null]]);
    expect(accessibleName(sections[0].runs[0].rows[0].row, 'Launch')).toBe('A edited by Ada Lovelace, in Launch');
  });
});

describe('row phrases and links', () => {
  it.each([
    ['created', 'document', 'created by'],
    ['moved_in', 'document', 'added by'],
    ['moved_out', 'document', 'removed by'],
    ['replied', 'thread', 'received a reply from'],
    ['created', 'thread', 'started by'],
    ['ended', 'workstream', 'finished by'],
    ['ran', 'trigger_run', 'run by'],
    ['failed', 'trigger_run', 'failed for'],
    ['retro', 'retro', 'received a retro from'],
    ['archived', 'document', 'archived by'],
  ])('says %s of a %s as "%s"', (verbKey, objectKind, phrase) => {
    expect(phraseOf({ action: null, verbKey, verb: verbKey, objectKind })).toBe(phrase);
  });

  it.each([
    ['/acme/tarvels/launch/artifacts/doc_1', '/acme/tarvels/launch/artifacts/doc_1', '', true],
    ['/acme/tarvels/launch/artifacts/doc_1', '/acme/tarvels/launch/artifacts/doc_1/history', '', true],
    ['/acme/tarvels/launch/artifacts/doc_1', '/acme/tarvels/launch/artifacts/doc_10', '', false],
    ['/acme/tarvels/launch/types/work?list=tdl_1', '/acme/tarvels/launch/types/work', '?list=tdl_1&view=board', true],
    ['/acme/tarvels/launch/types/work?list=tdl_1', '/acme/tarvels/launch/types/work', '?list=tdl_2', false],
    ['/acme/tarvels/launch/types/work?list=tdl_1', '/acme/tarvels/launch/types/work/more', '?list=tdl_1', false],
    [null, '/acme', '', false],
  ])('holds %s active at %s%s: %s', (href, path, search, active) => {
    expect(isActiveLink(href, path, search)).toBe(active);
  });
});

describe('the next scheduled run', () => {
  const now = Date.UTC(2026, 6, 14, 10, 0);
  const inMs = (ms: number) => new Date(now + ms).toISOString();
  it.each([
    [-5_000, 'now'],
    [0, 'now'],
    [1, 'in 1m'],
    [59 * 60_000 + 1, 'in 60m'],
    [60 * 60_000, 'in 1h'],
    [90 * 60_000 + 1, 'in 1h 31m'],
    [23 * 3_600_000 + 59 * 60_000, 'in 23h 59m'],
    [24 * 3_600_000, 'in 1d'],
    [25 * 3_600_000, 'in 2d'],
  ])('reads a run %i ms away as "%s"', (ms, text) => {
    expect(whenText(now + ms, now)).toBe(text);
  });

  it('names the earliest active trigger', () => {
    const triggers = [
      { name: 'Paused', active: false, nextRunAt: inMs(60_000) },
      { name: 'Later', active: true, nextRunAt: inMs(3 * 3_600_000) },
      { name: 'Digest', active: true, nextRunAt: inMs(30 * 60_000) },
      { name: 'Unscheduled', active: true, nextRunAt: null },
    ];
    expect(nextScheduledRun(triggers, now)).toBe('Digest in 30m');
    expect(nextScheduledRun(triggers.slice(0, 1), now)).toBeNull();
  });

  it.each([
    ['ready', 'ready', 'ready'],
    ['loading', 'ready', 'loading'],
    ['ready', 'error', 'error'],
    ['loading', 'error', 'error'],
  ] as const)('with integrations %s and triggers %s is %s', (a, b, state) => {
    expect(scheduleLoadState(a, b)).toBe(state);
  });
});
