// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { canPin, columnOf, columnsOf, deletedText, emptyText, holdingsText, groupNameProblem, groupNameProblems, movedOrder, neighbourKey, pinnedIds, rowOf, shownColumnKey, withoutDone } from './columns.ts';
import { dropMove, WORK_ITEM_TYPE } from './drag.ts';
import { board, group, itemRow, taskRow } from './fixtures.testkit.ts';

const NOW = Date.parse('2026-05-04T09:00:00Z');
const BOARD = board('s1', [
  group('wg_press', [itemRow('th_b', { unreadCount: 2 })], 2),
  group(null, [itemRow('th_a', { unreadCount: 1 }), itemRow('fi_a', { kind: 'FILE', unreadCount: 3 }), taskRow('tk_done', true)]),
  group('wg_launch', [], 1),
]);
const columns = columnsOf(BOARD, '/ws/tarvels/launch', NOW);

describe('the board columns', () => {
  it('puts the Inbox first and the groups in their stored order, with counts', () => {
    expect(columns.map((c) => [c.name, c.unreadCount, c.todoListId])).toEqual([
      ['Inbox', 4, 'tdl_inbox'],
      ['launch', 0, 'tdl_inbox'],
      ['press', 2, 'tdl_inbox'],
    ]);
  });

  it.each([
    [itemRow('th_x'), { itemType: 'thread', link: '/t/threads/msg_th_x', mark: null }],
    [itemRow('fi_x', { kind: 'FILE' }), { itemType: 'file', link: '/t/files/fi_x' }],
    [itemRow('ar_x', { kind: 'ARTIFACT', type: 'plan', action: 'decision' }), { itemType: 'plan', link: '/t/artifacts/ar_x', mark: 'decision' }],
    [itemRow('ar_y', { kind: 'ARTIFACT', action: 'question' }), { mark: 'decision' }],
    [itemRow('ar_z', { kind: 'ARTIFACT', action: null }), { mark: 'review' }],
    [taskRow('tk_later', false, '2026-05-05T00:00:00Z'), { kind: 'task', deferred: true, link: '/t/tasks/tk_later' }],
    [taskRow('tk_old', true, '2026-05-05T00:00:00Z'), { deferred: false, done: true }],
  ])('row %#', (raw, expected) => {
    expect(rowOf(raw, '/t', NOW)).toMatchObject(expected);
  });

  it.each([
    [{ workGroupId: null, typeFilter: null }, 'Nothing waiting. Work no group holds lands here.'],
    [{ workGroupId: 'wg', typeFilter: null }, 'Empty. Drag work here from another group, or ask your AI to file it here.'],
    [{ workGroupId: 'wg', typeFilter: 'file' }, 'Empty.'],
  ])('empty %j reads %s', (column, text) => {
    expect(emptyText(column)).toBe(text);
  });

  it('hides done tasks', () => {
    expect(withoutDone(columns[0]!).sections[0]!.rows.map((r) => r.id)).toEqual(['th_a', 'fi_a']);
  });

  it.each([
    ['inbox', 1, 'wg_launch'],
    ['wg_press', 1, 'inbox'],
    ['inbox', -1, 'wg_press'],
    [null, 1, 'wg_launch'],
  ] as const)('from %s a step of %s goes to %s', (from, step, to) => {
    expect(neighbourKey(columns, from, step)).toBe(to);
  });

  it.each([
    [['a', 'b', 'c'], 'a', 1, ['b', 'a', 'c']],
    [['a', 'b', 'c'], 'c', -1, ['a', 'c', 'b']],
    [['a', 'b', 'c'], 'c', 1, null],
  ])('moving in %j: %s by %s', (ids, id, step, order) => {
    expect(movedOrder(ids, id, step)).toEqual(order);
  });
});

describe('row icons', () => {
  const canvas = itemRow('ap_c', { kind: 'ARTIFACT', type: 'app' });
  canvas.item!.artifact = { type: 'app', appPresentation: 'canvas' };
  it.each([
    [itemRow('th_x'), 'thread'],
    [itemRow('fi_x', { kind: 'FILE' }), 'file'],
    [itemRow('ap_x', { kind: 'ARTIFACT', type: 'app' }), 'app'],
    [canvas, 'canvas'],
    [itemRow('ds_x', { kind: 'ARTIFACT', type: 'datatable' }), 'datatable'],
    [taskRow('tk_x'), 'todolist'],
  ])('row %# shows the %s icon', (raw, icon) => {
    expect(rowOf(raw, '/t', NOW)?.icon).toBe(icon);
  });
});

describe('the column an address shows', () => {
  const listed = columnsOf(
    board('s1', [group(null, []), { ...group('wg_site', [], 0), workGroup: { id: 'wg_site', name: 'site', todoListId: 'tdl_site', position: 0 } }, group('wg_press', [], 1)]),
    '/t',
    NOW,
  );
  it.each([
    [{ group: null, list: null }, 'inbox'],
    [{ group: 'wg_press', list: null }, 'wg_press'],
    [{ group: 'wg_gone', list: null }, 'inbox'],
    // The list wins over the group, and an unknown list leaves the group.
    [{ group: 'wg_press', list: 'tdl_site' }, 'wg_site'],
    [{ group: 'wg_press', list: 'tdl_elsewhere' }, 'wg_press'],
    [{ group: null, list: 'tdl_inbox' }, 'inbox'],
  ])('%j shows %s', (query, key) => {
    expect(shownColumnKey(listed, query)).toBe(key);
  });
  it('shows nothing on a board without columns', () => expect(shownColumnKey([], { group: 'wg_site', list: 'tdl_site' })).toBeNull());
});

describe('the selected item', () => {
  const ids = (raw: ReturnType<typeof group>) => columnOf(raw, null, '/t', NOW).sections.map((s) => s.rows.map((r) => r.id));
  it.each([
    ['beyond the first page, it follows the first section', { ...group('wg_a', [itemRow('th_1')]), selectedRow: itemRow('th_far') }, [['th_1', 'th_far']]],
    ['already shown, it is not repeated', { ...group('wg_a', [itemRow('th_1')]), selectedRow: itemRow('th_1') }, [['th_1']]],
    ['in a group with no rows shown, it has a section of its own', { ...group('wg_a', []), sections: [], selectedRow: itemRow('th_far') }, [['th_far']]],
    ['none selected', { ...group('wg_a', [itemRow('th_1')]), selectedRow: null }, [['th_1']]],
  ])('%s', (_case, raw, expected) => {
    expect(ids(raw)).toEqual(expected);
  });
});

describe('group names', () => {
  it.each([
    [['  '], ['Every group needs a name.']],
    [['inbox'], ['Inbox is already there; pick another name.']],
    [['Launch', 'launch ', 'Press'], ['Two groups are named “Launch”.', 'Two groups are named “launch”.', null]],
  ])('%j', (names, problems) => {
    expect(groupNameProblems(names)).toEqual(problems);
  });

  it('checks against the board, but not against the group being renamed', () => {
    expect(groupNameProblem('Press', columns)).toBe('Two groups are named “Press”.');
    expect(groupNameProblem('PRESS', columns, 'wg_press')).toBeNull();
  });
});

describe('pins', () => {
  it.each([
    [4, 'new', true],
    [5, 'new', false],
    [5, 'p0', true],
  ])('with %s pinned, %s can be pinned: %s', (count, id, allowed) => {
    const pinned = new Set(Array.from({ length: count }, (_, i) => 'p' + i));
    expect(canPin(pinned, id)).toBe(allowed);
  });

  it('reads the pins off the rows', () => {
    const pinnedBoard = columnsOf(board('s', [group(null, [itemRow('a', { pinned: true }), itemRow('b')])]), '/t', NOW);
    expect([...pinnedIds(pinnedBoard)]).toEqual(['a']);
  });
});

describe('dropping a row', () => {
  const payload = (fields: Record<string, unknown>) => JSON.stringify({ rowId: 'th_a', kind: 'THREAD', movable: true, fromWorkGroupId: null, ...fields });
  it('uses the drag data type the board writes', () => expect(WORK_ITEM_TYPE).toBe('application/x-tarvels-work-item'));
  it.each([
    ['a row of the Inbox onto a group', payload({}), 'wg_press', { item: { kind: 'THREAD', id: 'th_a' }, fromWorkGroupId: null, toWorkGroupId: 'wg_press' }],
    ['the group is read from the board, not the payload', payload({ fromWorkGroupId: 'wg_launch', kind: 'FILE' }), 'wg_press', { item: { kind: 'THREAD', id: 'th_a' }, fromWorkGroupId: null }],
    ['onto its own group', payload({}), null, null],
    ['an unknown row', payload({ rowId: 'th_nope' }), 'wg_press', null],
    ['a task row', payload({ rowId: 'tk_done' }), 'wg_press', null],
    ['an extra field', payload({ extra: 1 }), 'wg_press', null],
    ['not JSON', '{rowId', 'wg_press', null],
    ['an unknown group', payload({}), 'wg_gone', null],
  ])('%s', (_name, text, to, move) => {
    const got = dropMove(columns, text, to);
    if (move === null) expect(got).toBeNull();
    else expect(got).toMatchObject(move);
  });
});

describe('deleting a group', () => {
  it.each([
    [{ itemCount: 3, taskCount: 1 }, '3 items and 1 task'],
    [{ itemCount: 1, taskCount: 0 }, '1 item'],
    [{ itemCount: 0, taskCount: 2 }, '2 tasks'],
  ])('%j holds %s', (preview, text) => {
    expect(holdingsText(preview)).toBe(text);
  });

  it.each([
    [{ movedCount: 2, deletedCount: 0, keptInInboxCount: 0 }, 'Launch', 'Deleted Press. Moved 2 items to Launch.'],
    [{ movedCount: 0, deletedCount: 2, keptInInboxCount: 1 }, null, 'Deleted Press. Deleted 2 items. 1 item you can’t delete moved to Inbox. Restore them from Settings → Recovery.'],
  ])('%j reads as the toast', (answer, movedTo, text) => {
    expect(deletedText('Press', answer, movedTo)).toBe(text);
  });
});
