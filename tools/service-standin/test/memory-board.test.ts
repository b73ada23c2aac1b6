// The Memory board in the stand-in: reads under a snapshot until it
// expires, paging a section, the group rules, deleting with its preview,
// moves that skip what moved meanwhile, scripted sort answers, the pin limit.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const GROUP = 'workGroup { id name } typeFilter isEmpty totalCount hasMore sections { key types { typeKey totalCount hasNextPage endCursor } rows { id typeKey item { id pinned } task { id } } }';
const OPEN = `mutation tarvelWorkOpenViewMutation($tarvelId: ID!, $requestId: ID!, $perGroupFirst: Int!, $filters: [TarvelWorkFilterInput!]) {
  openTarvelWorkView(tarvelId: $tarvelId, requestId: $requestId, perGroupFirst: $perGroupFirst, filters: $filters) { snapshotToken groups { ${GROUP} } }
}`;
const READ = `query tarvelWorkBoardQuery($tarvelId: ID!, $snapshotToken: String!, $perGroupFirst: Int!) {
  tarvelWorkBoard(tarvelId: $tarvelId, snapshotToken: $snapshotToken, perGroupFirst: $perGroupFirst) { snapshotToken groups { ${GROUP} } }
}`;
const SECTION = `query tarvelWorkSectionPageQuery($tarvelId: ID!, $snapshotToken: String!, $section: String!, $typeKey: String, $first: Int!, $after: String) {
  tarvelWorkSection(tarvelId: $tarvelId, snapshotToken: $snapshotToken, section: $section, typeKey: $typeKey, completed: false, first: $first, after: $after) { rows { id } hasNextPage endCursor }
}`;
const CREATE = `mutation tarvelWorkCreateGroupMutation($tarvelId: ID!, $name: String!) { createTarvelWorkGroup(tarvelId: $tarvelId, name: $name) { id name position } }`;
const PREVIEW = `query tarvelWorkGroupDeletePreviewQuery($id: ID!) { tarvelWorkGroupDeletePreview(id: $id) { itemCount deletableCount keptInInboxCount taskCount } }`;
const DELETE = `mutation tarvelWorkDeleteGroupMutation($id: ID!, $deleteContents: Boolean!) { deleteTarvelWorkGroup(id: $id, deleteContents: $deleteContents) { movedCount deletedCount keptInInboxCount } }`;
const MOVE = `mutation tarvelWorkMoveItemsFromMutation($tarvelId: ID!, $from: ID, $to: ID, $items: [TarvelWorkItemRefInput!]!) {
  moveTarvelItemsFrom(tarvelId: $tarvelId, fromWorkGroupId: $from, toWorkGroupId: $to, items: $items) { movedItems { kind id } skippedCount }
}`;
const MOVE_ALL = `mutation tarvelWorkMoveGroupContentsMutation($id: ID!, $to: ID) { moveTarvelWorkGroupContents(id: $id, toWorkGroupId: $to) { movedCount } }`;
const SORT = `mutation workOrganizeSortMutation($tarvelId: ID!, $groups: [TarvelOrganizeGroupInput!]!, $itemIds: [ID!]!) {
  sortTarvelInboxOrganization(tarvelId: $tarvelId, groups: $groups, itemIds: $itemIds) { groups { key } placements { id groupKey } unanswered }
}`;
const PIN = `mutation useTarvelPaneDataPinMutation($tarvelId: ID!, $artifactId: ID!) { pinTarvelArtifact(tarvelId: $tarvelId, artifactId: $artifactId) { pinnedArtifactIds } }`;
const READ_ALL = `mutation activityBulkReadMarkTarvelItemsReadMutation($tarvelId: ID!, $filter: TarvelItemsReadFilterInput!) { markTarvelItemsRead(tarvelId: $tarvelId, filter: $filter) { updatedCount } }`;

const T = 'tarvel_launch';
const thread = (id: string, title: string, workGroupId: string | null = null) => ({ id, kind: 'THREAD', title, workGroupId, pinned: false, replyCount: 0, attention: { hasOpenAction: false, unread: true, unreadCount: 1 } });
const doc = (id: string, workGroupId: string | null = null) => ({ id, kind: 'ARTIFACT', title: 'Doc ' + id, workGroupId, pinned: false, replyCount: 0, artifact: { type: 'document' } });

async function seed(items: Record<string, unknown>[], extra: Record<string, unknown> = {}) {
  const answer = await control('POST', 'memory-board/seed', {
    tarvels: [{ tarvelId: T, inboxTodoListId: 'tdl_inbox', groups: [{ id: 'wg_press', name: 'Press', todoListId: null, position: 0 }], items, ...extra }],
  });
  assert.ok(answer.ok, answer.error);
}

test('reads under the snapshot until it expires, and pages a section by type', async () => {
  await seed(Array.from({ length: 25 }, (_, i) => thread('th_' + i, 'Thread ' + i)));
  const opened = await run(OPEN, { tarvelId: T, requestId: 'r1', perGroupFirst: 20 });
  const token = opened.data?.openTarvelWorkView.snapshotToken;
  const inbox = opened.data?.openTarvelWorkView.groups[0];
  assert.equal(inbox.workGroup, null);
  assert.equal(inbox.sections[0].rows.length, 20);
  assert.deepEqual(inbox.sections[0].types, [{ typeKey: 'thread', totalCount: 25, hasNextPage: true, endCursor: '20' }]);
  const page = await run(SECTION, { tarvelId: T, snapshotToken: token, section: 'discussion', typeKey: 'thread', first: 30, after: '20' });
  assert.deepEqual([page.data?.tarvelWorkSection.rows.length, page.data?.tarvelWorkSection.hasNextPage], [5, false]);
  assert.equal((await run(READ, { tarvelId: T, snapshotToken: token, perGroupFirst: 20 })).errors, undefined);
  await control('POST', 'memory-board/expire');
  const expired = await run(READ, { tarvelId: T, snapshotToken: token, perGroupFirst: 20 });
  assert.match(expired.errors?.[0]?.message ?? '', /expired/);
});

test('group names are required, Inbox is reserved and names differ without regard to case', async () => {
  await seed([]);
  for (const [name, message] of [
    [' ', 'Every group needs a name.'],
    ['inbox', 'Inbox is already there; pick another name.'],
    ['PRESS', 'Two groups are named “PRESS”.'],
  ]) {
    const answer = await run(CREATE, { tarvelId: T, name });
    assert.equal(answer.errors?.[0]?.message, message);
  }
  assert.equal((await run(CREATE, { tarvelId: T, name: ' Launch ' })).data?.createTarvelWorkGroup.name, 'Launch');
});

test('deleting everything keeps threads in the Inbox, as the preview said', async () => {
  await seed([thread('th_a', 'A', 'wg_press'), doc('ar_a', 'wg_press')]);
  assert.deepEqual((await run(PREVIEW, { id: 'wg_press' })).data?.tarvelWorkGroupDeletePreview, { itemCount: 2, deletableCount: 1, keptInInboxCount: 1, taskCount: 0 });
  assert.deepEqual((await run(DELETE, { id: 'wg_press', deleteContents: true })).data?.deleteTarvelWorkGroup, { movedCount: 0, deletedCount: 1, keptInInboxCount: 1 });
  const state = await control<Record<string, { items: { id: string; workGroupId: string | null }[]; groups: unknown[] }>>('GET', 'memory-board/state');
  assert.deepEqual(state.value?.[T], { groups: [], items: [{ id: 'th_a', workGroupId: null }], pins: [] });
});

test('a move skips items no longer in the group they are moved from', async () => {
  await seed([thread('th_a', 'A'), thread('th_b', 'B', 'wg_press')]);
  const moved = await run(MOVE, { tarvelId: T, from: null, to: 'wg_press', items: [{ kind: 'THREAD', id: 'th_a' }, { kind: 'THREAD', id: 'th_b' }, { kind: 'FILE', id: 'th_a' }] });
  assert.deepEqual(moved.data?.moveTarvelItemsFrom, { movedItems: [{ kind: 'THREAD', id: 'th_a' }], skippedCount: 2 });
  // Everything of the group goes back to the Inbox; a group cannot move into itself.
  assert.equal((await run(MOVE_ALL, { id: 'wg_press', to: null })).data?.moveTarvelWorkGroupContents.movedCount, 2);
  assert.equal((await run(MOVE_ALL, { id: 'wg_press', to: 'wg_press' })).errors?.[0]?.message, 'No such group');
});

test('sort answers follow the titles, and the scripted faults come in turn', async () => {
  await seed([thread('th_a', 'Press release'), thread('th_b', 'Launch party')]);
  const groups = [
    { key: 'press', name: 'Press' },
    { key: 'launch', name: 'Launch' },
  ];
  await control('POST', 'memory-board/sort-answers', { answers: ['fewer-groups', 'fail', 'drop-one'] });
  const ask = () => run(SORT, { tarvelId: T, groups, itemIds: ['th_a', 'th_b'] });
  assert.equal((await ask()).data?.sortTarvelInboxOrganization.groups.length, 1);
  assert.ok((await ask()).errors);
  assert.deepEqual((await ask()).data?.sortTarvelInboxOrganization.unanswered, ['th_a']);
  assert.deepEqual((await ask()).data?.sortTarvelInboxOrganization.placements, [
    { id: 'th_a', groupKey: 'press' },
    { id: 'th_b', groupKey: 'launch' },
  ]);
});

test('a sixth pin is refused, and marking a group read counts what it changed', async () => {
  await seed([thread('th_a', 'A'), thread('th_b', 'B', 'wg_press')], { pinnedArtifactIds: ['p1', 'p2', 'p3', 'p4', 'p5'] });
  assert.equal((await run(PIN, { tarvelId: T, artifactId: 'p1' })).data?.pinTarvelArtifact.pinnedArtifactIds.length, 5);
  assert.equal((await run(PIN, { tarvelId: T, artifactId: 'p6' })).errors?.[0]?.message, 'Unpin one first');
  assert.equal((await run(READ_ALL, { tarvelId: T, filter: { unfiled: true, unread: true } })).data?.markTarvelItemsRead.updatedCount, 1);
  assert.equal((await run(READ_ALL, { tarvelId: T, filter: { unfiled: true, unread: true } })).data?.markTarvelItemsRead.updatedCount, 0);
});

const ENSURE = `mutation tarvelWorkEnsureInboxListMutation($tarvelId: ID!) { ensureTarvelInboxTodoList(tarvelId: $tarvelId) { tarvelId todoListId } }`;
const ADD_TASK = `mutation todoListEditorOperationsAddItemMutation($input: AddTodoItemInput!) { addTodoItem(input: $input) { id title } }`;
const TASK_ROWS = `mutation tarvelWorkOpenViewMutation($tarvelId: ID!, $requestId: ID!, $perGroupFirst: Int!) {
  openTarvelWorkView(tarvelId: $tarvelId, requestId: $requestId, perGroupFirst: $perGroupFirst) { inboxTodoListId groups { workGroup { id } todoListId sections { rows { task { id title todoListId } } } } }
}`;

test('the Inbox gets its task list once, and tasks added to a list show in the group that holds it', async () => {
  const lists = await control('POST', 'tasks/seed', { tarvels: [{ tarvelId: T, lists: [{ id: 'tdl_press', title: 'Press', items: [] }] }] });
  assert.ok(lists.ok, lists.error);
  await seed([], { inboxTodoListId: undefined, groups: [{ id: 'wg_press', name: 'Press', todoListId: 'tdl_press', position: 0 }] });
  const made = (await run(ENSURE, { tarvelId: T })).data?.ensureTarvelInboxTodoList.todoListId;
  assert.match(made, /^tdl_/);
  assert.equal((await run(ENSURE, { tarvelId: T })).data?.ensureTarvelInboxTodoList.todoListId, made);
  for (const [todoListId, title] of [
    [made, 'Book the room'],
    ['tdl_press', 'Call the printer'],
  ])
    assert.equal((await run(ADD_TASK, { input: { todoListId, title } })).data?.addTodoItem.title, title);
  const board = (await run(TASK_ROWS, { tarvelId: T, requestId: 'r1', perGroupFirst: 20 })).data?.openTarvelWorkView;
  assert.equal(board.inboxTodoListId, made);
  const titles = board.groups.map((g: { workGroup: { id: string } | null; sections: { rows: { task: { title: string } | null }[] }[] }) => [
    g.workGroup?.id ?? 'inbox',
    g.sections.flatMap((s) => s.rows.map((r) => r.task?.title)),
  ]);
  assert.deepEqual(titles, [
    ['inbox', ['Book the room']],
    ['wg_press', ['Call the printer']],
  ]);
});

test('a selected item beyond the first page comes as the group’s selected row, and only then', async () => {
  await seed(Array.from({ length: 3 }, (_, i) => thread('th_' + i, 'Thread ' + i)));
  const SELECTED = `mutation tarvelWorkOpenViewMutation($tarvelId: ID!, $requestId: ID!, $perGroupFirst: Int!, $selectedItemId: ID) {
    openTarvelWorkView(tarvelId: $tarvelId, requestId: $requestId, perGroupFirst: $perGroupFirst, selectedItemId: $selectedItemId) { groups { selectedRow { sourceId } } }
  }`;
  const selected = async (selectedItemId: string | null) =>
    (await run(SELECTED, { tarvelId: T, requestId: 'r', perGroupFirst: 1, selectedItemId })).data?.openTarvelWorkView.groups.map((g: { selectedRow: { sourceId: string } | null }) => g.selectedRow?.sourceId ?? null);
  assert.deepEqual(await selected('th_2'), ['th_2', null]);
  assert.deepEqual(await selected('th_0'), [null, null]);
  assert.deepEqual(await selected(null), [null, null]);
});
