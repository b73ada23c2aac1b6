// The shapes of the tasks' documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as ai from './graphql/useAiTaskMutations.ts';
import * as home from './graphql/tarvelTypeHomeOperations.ts';
import * as lists from './graphql/tarvelTodoLists.ts';
import * as task from './graphql/tarvelWorkTask.ts';
import * as editor from './graphql/todoListEditorOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;

// A task's fields, as every document selects them.
const ITEM =
  'id title description completionNote status completed completedAt priority dueAt deferredUntil itemIndex sectionId version assigneeActor { kind userId agentType displayName } customProperties { key type value } references { id role kind accessible targetId url label resolvedLabel webUrl excerpt referenceIndex } tags aiStatus aiTarget { kind tool ownerUserId } aiLaunchTool aiSessionWorkstreamId aiQuestion { text askedAt } metadata todoListId listTitle createdAt updatedAt';

export const TASK_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(lists.tarvelTodoListsCreateMutation), `($tarvelId: ID!, $title: String!) createTarvelTodoList(tarvelId, title) { id title canEdit }`],
  [node(lists.tarvelTodoListsRenameMutation), `($id: ID!, $title: String!) renameTarvelTodoList(id, title) { id title }`],
  [node(lists.tarvelTodoListsReorderMutation), `($tarvelId: ID!, $todoListIds: [ID!]!) reorderTarvelTodoLists(tarvelId, todoListIds)`],
  [node(home.tarvelTypeHomeOperationsDeleteTodoListMutation), `($id: ID!) deleteTarvelTodoList(id) { id kind }`],
  [node(home.tarvelTypeHomeOperationsQuery), `($tarvelId: ID!, $withTodoLists: Boolean, $withArtifacts: Boolean) tarvelTodoLists(tarvelId) { id title canEdit } tarvelTypeHome(tarvelId, itemType: "artifact") { artifacts { id type title slug updatedAt ownerName activityCount details tags } } tarvelWorkGroups(tarvelId) { id name position }`],
  [node(task.tarvelWorkTaskListQuery), `($id: ID!) todoList(id) { id title canEdit workGroupId assignableUsers { id displayName avatarUrl } sections { id title sectionIndex } discussion { rootMessageId newMessageCount } }`],
  [node(task.tarvelWorkTaskQuery), `($id: ID!, $tarvelId: ID!) node(id) { __typename ${ITEM} id } tarvelWorkGroups(tarvelId) { id name todoListId position }`],
  [node(editor.todoListEditorOperationsAddItemMutation), `($input: AddTodoItemInput!) addTodoItem(input) { ${ITEM} }`],
  [node(editor.todoListEditorOperationsClaimItemMutation), `($id: ID!, $expectedVersion: Int!) claimTodoItem(id, expectedVersion) { item { ${ITEM} } conflict { code message currentItem { ${ITEM} } } }`],
  [node(editor.todoListEditorOperationsCreateSectionMutation), `($todoListId: ID!, $title: String!) createTodoListSection(todoListId, title) { id title sectionIndex }`],
  [node(editor.todoListEditorOperationsDeleteSectionMutation), `($id: ID!) deleteTodoListSection(id)`],
  [node(editor.todoListEditorOperationsMoveItemMutation), `($id: ID!, $input: MoveTodoItemInput!) moveTodoItem(id, input) { item { ${ITEM} } conflict { code message currentItem { ${ITEM} } } }`],
  [node(editor.todoListEditorOperationsQuery), `($id: ID!) todoList(id) { id title description canEdit workGroupId assignableUsers { id displayName avatarUrl } sections { id title sectionIndex } items { ${ITEM} } discussion { rootMessageId newMessageCount } }`],
  [node(editor.todoListEditorOperationsReleaseItemMutation), `($id: ID!, $expectedVersion: Int!) releaseTodoItem(id, expectedVersion) { item { ${ITEM} } conflict { code message currentItem { ${ITEM} } } }`],
  [node(editor.todoListEditorOperationsRemoveItemMutation), `($id: ID!) removeTodoItem(id)`],
  [node(editor.todoListEditorOperationsReorderSectionsMutation), `($todoListId: ID!, $sectionIds: [ID!]!) reorderTodoListSections(todoListId, sectionIds) { id title sectionIndex }`],
  [node(editor.todoListEditorOperationsUpdateItemMutation), `($id: ID!, $input: UpdateTodoItemRichInput!) updateTodoItemRich(id, input) { item { ${ITEM} } conflict { code message currentItem { ${ITEM} } } }`],
  [node(editor.todoListEditorOperationsUpdateSectionMutation), `($id: ID!, $title: String!) updateTodoListSection(id, title) { id title sectionIndex }`],
  [node(ai.useAiTaskMutationsCreateMutation), `($input: CreateAiTaskInput!) createAiTask(input) { ${ITEM} }`],
  [node(ai.useAiTaskMutationsMarkLaunchedMutation), `($itemId: ID!, $tool: String!) markTodoItemAiLaunched(itemId, tool) { ${ITEM} }`],
  [node(ai.useAiTaskMutationsSendMutation), `($item: ID!, $target: TodoAiTargetInput!) sendTodoItemToAi(item, target) { ${ITEM} }`],
];
