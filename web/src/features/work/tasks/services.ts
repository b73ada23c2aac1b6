// The tasks' reads and writes over the window's record store. Screens take
// the service from context, so their tests hand in a fake.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import {
  todoListEditorOperationsAddItemMutation,
  todoListEditorOperationsClaimItemMutation,
  todoListEditorOperationsCreateSectionMutation,
  todoListEditorOperationsDeleteSectionMutation,
  todoListEditorOperationsMoveItemMutation,
  todoListEditorOperationsQuery,
  todoListEditorOperationsReleaseItemMutation,
  todoListEditorOperationsRemoveItemMutation,
  todoListEditorOperationsReorderSectionsMutation,
  todoListEditorOperationsUpdateItemMutation,
  todoListEditorOperationsUpdateSectionMutation,
} from './graphql/todoListEditorOperations.ts';
import { tarvelTodoListsCreateMutation, tarvelTodoListsRenameMutation, tarvelTodoListsReorderMutation } from './graphql/tarvelTodoLists.ts';
import { tarvelTypeHomeOperationsDeleteTodoListMutation, tarvelTypeHomeOperationsQuery } from './graphql/tarvelTypeHomeOperations.ts';
import { tarvelWorkTaskListQuery, tarvelWorkTaskQuery } from './graphql/tarvelWorkTask.ts';
import { useAiTaskMutationsMarkLaunchedMutation, useAiTaskMutationsSendMutation } from './graphql/useAiTaskMutations.ts';
import type { todoListEditorOperationsQuery as ListQuery } from './graphql/__generated__/todoListEditorOperationsQuery.graphql.ts';
import type { todoListEditorOperationsAddItemMutation as AddMutation } from './graphql/__generated__/todoListEditorOperationsAddItemMutation.graphql.ts';
import type { todoListEditorOperationsUpdateItemMutation as UpdateMutation } from './graphql/__generated__/todoListEditorOperationsUpdateItemMutation.graphql.ts';
import type { todoListEditorOperationsClaimItemMutation as ClaimMutation } from './graphql/__generated__/todoListEditorOperationsClaimItemMutation.graphql.ts';
import type { todoListEditorOperationsReleaseItemMutation as ReleaseMutation } from './graphql/__generated__/todoListEditorOperationsReleaseItemMutation.graphql.ts';
import type { todoListEditorOperationsMoveItemMutation as MoveMutation } from './graphql/__generated__/todoListEditorOperationsMoveItemMutation.graphql.ts';
import type { todoListEditorOperationsRemoveItemMutation as RemoveMutation } from './graphql/__generated__/todoListEditorOperationsRemoveItemMutation.graphql.ts';
import type { todoListEditorOperationsCreateSectionMutation as CreateSectionMutation } from './graphql/__generated__/todoListEditorOperationsCreateSectionMutation.graphql.ts';
import type { todoListEditorOperationsUpdateSectionMutation as UpdateSectionMutation } from './graphql/__generated__/todoListEditorOperationsUpdateSectionMutation.graphql.ts';
import type { todoListEditorOperationsDeleteSectionMutation as DeleteSectionMutation } from './graphql/__generated__/todoListEditorOperationsDeleteSectionMutation.graphql.ts';
import type { todoListEditorOperationsReorderSectionsMutation as ReorderSectionsMutation } from './graphql/__generated__/todoListEditorOperationsReorderSectionsMutation.graphql.ts';
import type { tarvelTodoListsCreateMutation as CreateListMutation } from './graphql/__generated__/tarvelTodoListsCreateMutation.graphql.ts';
import type { tarvelTodoListsRenameMutation as RenameListMutation } from './graphql/__generated__/tarvelTodoListsRenameMutation.graphql.ts';
import type { tarvelTodoListsReorderMutation as ReorderListsMutation } from './graphql/__generated__/tarvelTodoListsReorderMutation.graphql.ts';
import type { tarvelTypeHomeOperationsQuery as ListsQuery } from './graphql/__generated__/tarvelTypeHomeOperationsQuery.graphql.ts';
import type { tarvelTypeHomeOperationsDeleteTodoListMutation as DeleteListMutation } from './graphql/__generated__/tarvelTypeHomeOperationsDeleteTodoListMutation.graphql.ts';
import type { tarvelWorkTaskQuery as TaskQuery } from './graphql/__generated__/tarvelWorkTaskQuery.graphql.ts';
import type { tarvelWorkTaskListQuery as TaskListQuery } from './graphql/__generated__/tarvelWorkTaskListQuery.graphql.ts';
import type { useAiTaskMutationsSendMutation as SendMutation } from './graphql/__generated__/useAiTaskMutationsSendMutation.graphql.ts';
import type { useAiTaskMutationsMarkLaunchedMutation as MarkLaunchedMutation } from './graphql/__generated__/useAiTaskMutationsMarkLaunchedMutation.graphql.ts';
import type { UpdateInput } from './draft.ts';
import type { SendTarget } from './send.ts';
import type { PropertyType, TaskReference, TaskWriteAnswer, TodoItem, TodoList, TodoListSection, TodoPriority, TodoStatus, TaskUser } from './types.ts';

export interface TodoListSummary {
  id: string;
  title: string;
  canEdit: boolean;
}

export interface WorkGroup {
  id: string;
  name: string;
  todoListId: string | null;
  position: number;
}

export interface TaskListInfo extends Omit<TodoList, 'items' | 'description'> {
  discussion: ListDiscussion | null;
}

export interface ListDiscussion {
  rootMessageId: string;
  newMessageCount: number;
}

export interface TodoListWithDiscussion extends TodoList {
  discussion: ListDiscussion | null;
}

export interface TasksService {
  loadList(id: string): Promise<TodoListWithDiscussion | null>;
  loadLists(tarvelId: string): Promise<TodoListSummary[]>;
  loadTask(id: string, tarvelId: string): Promise<{ item: TodoItem | null; workGroups: WorkGroup[] }>;
  loadTaskList(id: string): Promise<TaskListInfo | null>;
  addItem(todoListId: string, title: string, sectionId: string | null): Promise<TodoItem | null>;
  updateItem(id: string, input: Partial<UpdateInput> & { expectedVersion: number; tags?: string[] }): Promise<TaskWriteAnswer>;
  claimItem(id: string, expectedVersion: number): Promise<TaskWriteAnswer>;
  releaseItem(id: string, expectedVersion: number): Promise<TaskWriteAnswer>;
  moveItem(id: string, input: { sectionId: string | null; itemIndex: number; expectedVersion: number; todoListId?: string | null }): Promise<TaskWriteAnswer>;
  removeItem(id: string): Promise<void>;
  createSection(todoListId: string, title: string): Promise<TodoListSection | null>;
  renameSection(id: string, title: string): Promise<TodoListSection | null>;
  deleteSection(id: string): Promise<void>;
  reorderSections(todoListId: string, sectionIds: string[]): Promise<TodoListSection[]>;
  createList(tarvelId: string, title: string): Promise<TodoListSummary | null>;
  renameList(id: string, title: string): Promise<void>;
  reorderLists(tarvelId: string, ids: string[]): Promise<void>;
  deleteList(id: string): Promise<void>;
  sendToAi(itemId: string, target: SendTarget): Promise<TodoItem | null>;
  markLaunched(itemId: string, tool: string): Promise<TodoItem | null>;
}

type RawItem = NonNullable<ListQuery['response']['todoList']>['items'][number];
type RawWrite = UpdateMutation['response']['updateTodoItemRich'];
type RawList = NonNullable<ListQuery['response']['todoList']>;

const STATUSES: readonly TodoStatus[] = ['pending', 'in_progress', 'blocked', 'completed'];
const PRIORITIES: readonly TodoPriority[] = ['low', 'medium', 'high'];
const PROPERTY_TYPES: readonly PropertyType[] = ['text', 'number', 'boolean', 'date', 'url', 'json'];
const oneOf = <T extends string>(list: readonly T[], value: string | null | undefined, fallback: T | null): T | null => (list.includes(value as T) ? (value as T) : fallback);

export function itemOf(raw: RawItem): TodoItem {
  return {
    id: raw.id,
    title: raw.title,
    description: raw.description ?? null,
    completionNote: raw.completionNote ?? null,
    status: oneOf(STATUSES, raw.status, 'pending')!,
    completed: raw.completed,
    completedAt: raw.completedAt ?? null,
    priority: oneOf(PRIORITIES, raw.priority, null),
    dueAt: raw.dueAt ?? null,
    deferredUntil: raw.deferredUntil ?? null,
    itemIndex: raw.itemIndex,
    sectionId: raw.sectionId ?? null,
    version: raw.version,
    assigneeActor: raw.assigneeActor
      ? { kind: raw.assigneeActor.kind, userId: raw.assigneeActor.userId ?? null, agentType: raw.assigneeActor.agentType ?? null, displayName: raw.assigneeActor.displayName ?? null }
      : null,
    customProperties: raw.customProperties.map((p) => ({ key: p.key, type: oneOf(PROPERTY_TYPES, p.type, 'text')!, value: p.value ?? null })),
    references: raw.references.map((r) => ({
      id: r.id,
      role: r.role === 'result' ? 'result' : 'source',
      kind: r.kind as TaskReference['kind'],
      accessible: r.accessible,
      targetId: r.targetId ?? null,
      url: r.url ?? null,
      label: r.label ?? null,
      resolvedLabel: r.resolvedLabel ?? null,
      webUrl: r.webUrl ?? null,
      excerpt: r.excerpt ?? null,
      referenceIndex: r.referenceIndex,
    })),
    tags: [...raw.tags],
    aiStatus: raw.aiStatus ?? null,
    aiTarget: raw.aiTarget ? { kind: raw.aiTarget.kind ?? null, tool: raw.aiTarget.tool ?? null, ownerUserId: raw.aiTarget.ownerUserId ?? null } : null,
    aiLaunchTool: raw.aiLaunchTool ?? null,
    aiSessionWorkstreamId: raw.aiSessionWorkstreamId ?? null,
    aiQuestion: raw.aiQuestion ? { text: raw.aiQuestion.text, askedAt: raw.aiQuestion.askedAt ?? null } : null,
    todoListId: raw.todoListId,
    listTitle: raw.listTitle ?? null,
    metadata: raw.metadata ?? null,
    createdAt: raw.createdAt ?? null,
    updatedAt: raw.updatedAt ?? null,
  };
}

function writeOf(raw: RawWrite): TaskWriteAnswer {
  if (raw.item) return { item: itemOf(raw.item) };
  const conflict = raw.conflict;
  if (!conflict) throw new Error('The service answered neither the task nor a conflict.');
  return { conflict: { code: conflict.code, message: conflict.message ?? null, currentItem: conflict.currentItem ? itemOf(conflict.currentItem) : null } };
}

const userOf = (u: { id: string; displayName?: string | null; avatarUrl?: string | null }): TaskUser => ({ id: u.id, displayName: u.displayName ?? null, avatarUrl: u.avatarUrl ?? null });
const sectionOf = (s: { id: string; title: string; sectionIndex: number }): TodoListSection => ({ id: s.id, title: s.title, sectionIndex: s.sectionIndex });
const discussionOf = (d: RawList['discussion']): ListDiscussion | null => (d ? { rootMessageId: d.rootMessageId, newMessageCount: d.newMessageCount } : null);

export function relayTasksService(environment: Environment): TasksService {
  const mutate = commitMutationAsync;
  return {
    async loadList(id) {
      const list = (await fetchQueryAsync<ListQuery>(environment, todoListEditorOperationsQuery, { id })).todoList;
      if (!list) return null;
      return {
        id: list.id,
        title: list.title,
        description: list.description ?? null,
        canEdit: list.canEdit,
        workGroupId: list.workGroupId ?? null,
        assignableUsers: list.assignableUsers.map(userOf),
        sections: list.sections.map(sectionOf),
        items: list.items.map(itemOf),
        discussion: discussionOf(list.discussion),
      };
    },
    async loadLists(tarvelId) {
      return ((await fetchQueryAsync<ListsQuery>(environment, tarvelTypeHomeOperationsQuery, { tarvelId })).tarvelTodoLists ?? []).map((l) => ({ id: l.id, title: l.title, canEdit: l.canEdit }));
    },
    async loadTask(id, tarvelId) {
      const answer = await fetchQueryAsync<TaskQuery>(environment, tarvelWorkTaskQuery, { id, tarvelId });
      const task = answer.node?.task ?? null;
      return {
        item: task ? itemOf(task) : null,
        workGroups: answer.tarvelWorkGroups.map((g) => ({ id: g.id, name: g.name, todoListId: g.todoListId ?? null, position: g.position })),
      };
    },
    async loadTaskList(id) {
      const list = (await fetchQueryAsync<TaskListQuery>(environment, tarvelWorkTaskListQuery, { id })).todoList;
      if (!list) return null;
      return {
        id: list.id,
        title: list.title,
        canEdit: list.canEdit,
        workGroupId: list.workGroupId ?? null,
        assignableUsers: list.assignableUsers.map(userOf),
        sections: list.sections.map(sectionOf),
        discussion: discussionOf(list.discussion),
      };
    },
    async addItem(todoListId, title, sectionId) {
      const item = (await mutate<AddMutation>(environment, todoListEditorOperationsAddItemMutation, { input: { todoListId, title, sectionId } })).addTodoItem;
      return item ? itemOf(item) : null;
    },
    async updateItem(id, input) {
      return writeOf((await mutate<UpdateMutation>(environment, todoListEditorOperationsUpdateItemMutation, { id, input })).updateTodoItemRich);
    },
    async claimItem(id, expectedVersion) {
      return writeOf((await mutate<ClaimMutation>(environment, todoListEditorOperationsClaimItemMutation, { id, expectedVersion })).claimTodoItem);
    },
    async releaseItem(id, expectedVersion) {
      return writeOf((await mutate<ReleaseMutation>(environment, todoListEditorOperationsReleaseItemMutation, { id, expectedVersion })).releaseTodoItem);
    },
    async moveItem(id, input) {
      return writeOf((await mutate<MoveMutation>(environment, todoListEditorOperationsMoveItemMutation, { id, input })).moveTodoItem);
    },
    async removeItem(id) {
      await mutate<RemoveMutation>(environment, todoListEditorOperationsRemoveItemMutation, { id });
    },
    async createSection(todoListId, title) {
      const s = (await mutate<CreateSectionMutation>(environment, todoListEditorOperationsCreateSectionMutation, { todoListId, title })).createTodoListSection;
      return s ? sectionOf(s) : null;
    },
    async renameSection(id, title) {
      const s = (await mutate<UpdateSectionMutation>(environment, todoListEditorOperationsUpdateSectionMutation, { id, title })).updateTodoListSection;
      return s ? sectionOf(s) : null;
    },
    async deleteSection(id) {
      await mutate<DeleteSectionMutation>(environment, todoListEditorOperationsDeleteSectionMutation, { id });
    },
    async reorderSections(todoListId, sectionIds) {
      return (await mutate<ReorderSectionsMutation>(environment, todoListEditorOperationsReorderSectionsMutation, { todoListId, sectionIds })).reorderTodoListSections.map(sectionOf);
    },
    async createList(tarvelId, title) {
      const l = (await mutate<CreateListMutation>(environment, tarvelTodoListsCreateMutation, { tarvelId, title })).createTarvelTodoList;
      return l ? { id: l.id, title: l.title, canEdit: l.canEdit } : null;
    },
    async renameList(id, title) {
      const l = (await mutate<RenameListMutation>(environment, tarvelTodoListsRenameMutation, { id, title })).renameTarvelTodoList;
      if (!l) throw new Error('Not renamed');
    },
    async reorderLists(tarvelId, todoListIds) {
      await mutate<ReorderListsMutation>(environment, tarvelTodoListsReorderMutation, { tarvelId, todoListIds });
    },
    async deleteList(id) {
      const d = (await mutate<DeleteListMutation>(environment, tarvelTypeHomeOperationsDeleteTodoListMutation, { id })).deleteTarvelTodoList;
      if (!d) throw new Error('Not deleted');
    },
    async sendToAi(item, target) {
      const sent = (await mutate<SendMutation>(environment, useAiTaskMutationsSendMutation, { item, target })).sendTodoItemToAi;
      if (!sent) throw new Error('Not sent');
      return itemOf(sent);
    },
    async markLaunched(itemId, tool) {
      const marked = (await mutate<MarkLaunchedMutation>(environment, useAiTaskMutationsMarkLaunchedMutation, { itemId, tool })).markTodoItemAiLaunched;
      return marked ? itemOf(marked) : null;
    },
  };
}

export const TasksServiceContext = createContext<TasksService | null>(null);

// The service in context, else one over the window's record store.
export function useTasksService(): TasksService {
  const given = useContext(TasksServiceContext);
  const environment = useContext(ReactRelayContext)?.environment;
  return useMemo(() => {
    if (given) return given;
    if (!environment) throw new Error('The tasks need a record store or a service in context');
    return relayTasksService(environment as Environment);
  }, [given, environment]);
}
