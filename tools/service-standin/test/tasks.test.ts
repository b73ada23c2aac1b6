// Todo lists in the stand-in: a stale write answers the conflict with the
// task as it is, a move renumbers both sections, and the AI hand-off marks.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const ITEM = 'id title status completed version itemIndex sectionId assigneeActor { kind userId } aiStatus aiTarget { kind tool } aiLaunchTool';
const UPDATE = `mutation todoListEditorOperationsUpdateItemMutation($id: ID!, $input: UpdateTodoItemRichInput!) {
  updateTodoItemRich(id: $id, input: $input) { item { ${ITEM} } conflict { code message currentItem { ${ITEM} } } }
}`;
const MOVE = `mutation todoListEditorOperationsMoveItemMutation($id: ID!, $input: MoveTodoItemInput!) {
  moveTodoItem(id: $id, input: $input) { item { ${ITEM} } conflict { code } }
}`;
const LIST = `query todoListEditorOperationsQuery($id: ID!) { todoList(id: $id) { id sections { id title sectionIndex } items { ${ITEM} } } }`;
const SEND = `mutation useAiTaskMutationsSendMutation($item: ID!, $target: TodoAiTargetInput!) { sendTodoItemToAi(item: $item, target: $target) { ${ITEM} } }`;
const LAUNCHED = `mutation useAiTaskMutationsMarkLaunchedMutation($itemId: ID!, $tool: String!) { markTodoItemAiLaunched(itemId: $itemId, tool: $tool) { ${ITEM} } }`;

const { control, graphql: run } = useStandin();

async function seed() {
  const answer = await control('POST', 'tasks/seed', {
    tarvels: [
      {
        tarvelId: 'tarvel_launch',
        lists: [
          {
            id: 'tdl_1',
            title: 'Launch',
            sections: [{ id: 'tdls_a', title: 'Later', sectionIndex: 0 }],
            items: [
              { id: 'tdi_a', title: 'A', itemIndex: 0 },
              { id: 'tdi_b', title: 'B', itemIndex: 1 },
              { id: 'tdi_x', title: 'X', itemIndex: 0, sectionId: 'tdls_a' },
            ],
          },
        ],
      },
    ],
  });
  assert.ok(answer.ok, answer.error);
}

test('a write against an old version is answered with the conflict and the task as it is', async () => {
  await seed();
  const saved = await run(UPDATE, { id: 'tdi_a', input: { expectedVersion: 1, title: 'A2', status: 'completed' } });
  assert.deepEqual(saved.errors, undefined);
  assert.equal(saved.data?.updateTodoItemRich.item.version, 2);
  assert.equal(saved.data?.updateTodoItemRich.item.completed, true);
  const stale = await run(UPDATE, { id: 'tdi_a', input: { expectedVersion: 1, title: 'A3' } });
  assert.equal(stale.data?.updateTodoItemRich.item, null);
  assert.equal(stale.data?.updateTodoItemRich.conflict.currentItem.title, 'A2');
});

test('a move into another section renumbers both from 0', async () => {
  await seed();
  const moved = await run(MOVE, { id: 'tdi_a', input: { sectionId: 'tdls_a', itemIndex: 0, expectedVersion: 1 } });
  assert.equal(moved.data?.moveTodoItem.item.sectionId, 'tdls_a');
  const list = await run(LIST, { id: 'tdl_1' });
  const at = (list.data?.todoList.items as { id: string; itemIndex: number; sectionId: string | null }[]).map((i) => [i.id, i.sectionId, i.itemIndex]).sort();
  assert.deepEqual(at, [
    ['tdi_a', 'tdls_a', 0],
    ['tdi_b', null, 0],
    ['tdi_x', 'tdls_a', 1],
  ]);
});

test('sending to a tool and marking the draft launched', async () => {
  await seed();
  const sent = await run(SEND, { item: 'tdi_b', target: { kind: 'tool', tool: 'claude-code' } });
  assert.deepEqual(sent.data?.sendTodoItemToAi.aiTarget, { kind: 'tool', tool: 'claude-code' });
  const launched = await run(LAUNCHED, { itemId: 'tdi_b', tool: 'claude-code' });
  assert.equal(launched.data?.markTodoItemAiLaunched.aiStatus, 'launched');
  assert.equal(launched.data?.markTodoItemAiLaunched.aiLaunchTool, 'claude-code');
});
