// The board's reads and writes over the window's record store. The board
// takes the service from context, so its tests can hand in a fake.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { relayTasksService } from '@features/work/tasks/index.ts';
import type { TaskWrites } from './add-task.ts';
import type { BoardReads } from './board-load.ts';
import type { ItemRef, Organization, OrganizeGroup } from './organize.ts';
import type { RawBoard, RawGroup, WorkGroupRecord } from './types.ts';
import { activityBulkReadMarkTarvelItemsReadMutation } from './graphql/activityBulkRead.ts';
import {
  tarvelWorkBoardQuery,
  tarvelWorkCreateGroupMutation,
  tarvelWorkDeleteEmptyGroupMutation,
  tarvelWorkDeleteGroupMutation,
  tarvelWorkEnsureInboxListMutation,
  tarvelWorkFilteredGroupQuery,
  tarvelWorkGroupDeletePreviewQuery,
  tarvelWorkMoveGroupContentsMutation,
  tarvelWorkMoveItemsFromMutation,
  tarvelWorkOpenViewMutation,
  tarvelWorkRenameGroupMutation,
  tarvelWorkReorderGroupsMutation,
  tarvelWorkSectionPageQuery,
  tarvelWorkSetItemsGroupMutation,
} from './graphql/tarvelWork.ts';
import { useTarvelPaneDataPinMutation, useTarvelPaneDataUnpinMutation } from './graphql/useTarvelPaneData.ts';
import { workOrganizeProposeMutation, workOrganizeSortMutation } from './graphql/workOrganize.ts';
import type { tarvelWorkBoardQuery as BoardQuery } from './graphql/__generated__/tarvelWorkBoardQuery.graphql.ts';
import type { tarvelWorkOpenViewMutation as OpenMutation } from './graphql/__generated__/tarvelWorkOpenViewMutation.graphql.ts';
import type { tarvelWorkFilteredGroupQuery as GroupQuery } from './graphql/__generated__/tarvelWorkFilteredGroupQuery.graphql.ts';
import type { tarvelWorkSectionPageQuery as SectionQuery } from './graphql/__generated__/tarvelWorkSectionPageQuery.graphql.ts';
import type { tarvelWorkCreateGroupMutation as CreateMutation } from './graphql/__generated__/tarvelWorkCreateGroupMutation.graphql.ts';
import type { tarvelWorkRenameGroupMutation as RenameMutation } from './graphql/__generated__/tarvelWorkRenameGroupMutation.graphql.ts';
import type { tarvelWorkReorderGroupsMutation as ReorderMutation } from './graphql/__generated__/tarvelWorkReorderGroupsMutation.graphql.ts';
import type { tarvelWorkDeleteEmptyGroupMutation as DeleteEmptyMutation } from './graphql/__generated__/tarvelWorkDeleteEmptyGroupMutation.graphql.ts';
import type { tarvelWorkGroupDeletePreviewQuery as PreviewQuery } from './graphql/__generated__/tarvelWorkGroupDeletePreviewQuery.graphql.ts';
import type { tarvelWorkDeleteGroupMutation as DeleteMutation } from './graphql/__generated__/tarvelWorkDeleteGroupMutation.graphql.ts';
import type { tarvelWorkMoveGroupContentsMutation as MoveContentsMutation } from './graphql/__generated__/tarvelWorkMoveGroupContentsMutation.graphql.ts';
import type { tarvelWorkMoveItemsFromMutation as MoveMutation } from './graphql/__generated__/tarvelWorkMoveItemsFromMutation.graphql.ts';
import type { tarvelWorkSetItemsGroupMutation as SetGroupMutation } from './graphql/__generated__/tarvelWorkSetItemsGroupMutation.graphql.ts';
import type { workOrganizeProposeMutation as ProposeMutation } from './graphql/__generated__/workOrganizeProposeMutation.graphql.ts';
import type { workOrganizeSortMutation as SortMutation } from './graphql/__generated__/workOrganizeSortMutation.graphql.ts';
import type { activityBulkReadMarkTarvelItemsReadMutation as ReadMutation } from './graphql/__generated__/activityBulkReadMarkTarvelItemsReadMutation.graphql.ts';
import type { useTarvelPaneDataPinMutation as PinMutation } from './graphql/__generated__/useTarvelPaneDataPinMutation.graphql.ts';
import type { tarvelWorkEnsureInboxListMutation as EnsureInboxMutation } from './graphql/__generated__/tarvelWorkEnsureInboxListMutation.graphql.ts';
import type { useTarvelPaneDataUnpinMutation as UnpinMutation } from './graphql/__generated__/useTarvelPaneDataUnpinMutation.graphql.ts';

export interface DeletePreview {
  itemCount: number;
  deletableCount: number;
  keptInInboxCount: number;
  taskCount: number;
}

export interface MoveAnswer {
  moved: ItemRef[];
  skipped: number;
}

// A task list the board shows on its own: one no column holds.
export interface TaskListView {
  title: string;
  tasks: { id: string; title: string; done: boolean }[];
}

export interface MemoryService extends BoardReads, TaskWrites {
  // Null when there is no such list (or the viewer cannot see it).
  loadTaskList(todoListId: string): Promise<TaskListView | null>;
  createGroup(tarvelId: string, name: string): Promise<WorkGroupRecord>;
  renameGroup(id: string, name: string): Promise<void>;
  reorderGroups(tarvelId: string, ids: string[]): Promise<void>;
  deleteEmptyGroup(id: string): Promise<boolean>;
  deletePreview(id: string): Promise<DeletePreview>;
  deleteGroup(id: string, choice: { moveToWorkGroupId: string | null } | { deleteContents: true }): Promise<{ movedCount: number; deletedCount: number; keptInInboxCount: number }>;
  moveGroupContents(id: string, toWorkGroupId: string | null): Promise<number>;
  moveItemsFrom(tarvelId: string, from: string | null, to: string | null, items: ItemRef[]): Promise<MoveAnswer>;
  setItemsGroup(tarvelId: string, items: ItemRef[], workGroupId: string | null): Promise<MoveAnswer>;
  propose(tarvelId: string): Promise<Organization>;
  sort(tarvelId: string, groups: readonly OrganizeGroup[], itemIds: string[]): Promise<Organization>;
  markRead(tarvelId: string, workGroupId: string | null): Promise<number>;
  pin(tarvelId: string, artifactId: string): Promise<void>;
  unpin(tarvelId: string, artifactId: string): Promise<void>;
}

// The generated shapes carry readonly lists and optional nulls; the board
// reads them through its own plain types.
const boardOf = (raw: unknown) => raw as RawBoard;
const groupOf = (raw: unknown) => raw as RawGroup;
const organizationOf = (raw: unknown) => raw as Organization;
const KINDS: readonly string[] = ['THREAD', 'FILE', 'ARTIFACT'];
const moveOf = (raw: { movedItems: readonly { kind: string; id: string }[]; skippedCount: number }): MoveAnswer => ({
  moved: raw.movedItems.filter((m): m is ItemRef => KINDS.includes(m.kind)).map((m) => ({ kind: m.kind, id: m.id })),
  skipped: raw.skippedCount,
});
const groupInput = (g: OrganizeGroup) => ({ key: g.key, name: g.name, rule: g.rule, existingGroupId: g.existingGroupId });

export function relayMemoryService(environment: Environment): MemoryService {
  const mutate = commitMutationAsync;
  // Tasks are written and read where the todo lists are.
  const tasks = relayTasksService(environment);
  return {
    async ensureInboxList(tarvelId) {
      return (await mutate<EnsureInboxMutation>(environment, tarvelWorkEnsureInboxListMutation, { tarvelId })).ensureTarvelInboxTodoList.todoListId;
    },
    async addTask(todoListId, title) {
      const item = await tasks.addItem(todoListId, title, null);
      return item ? { id: item.id } : null;
    },
    async loadTaskList(todoListId) {
      const list = await tasks.loadList(todoListId);
      return list ? { title: list.title, tasks: list.items.map((i) => ({ id: i.id, title: i.title, done: i.completed })) } : null;
    },
    async open(input) {
      return boardOf((await mutate<OpenMutation>(environment, tarvelWorkOpenViewMutation, input)).openTarvelWorkView);
    },
    async read(input) {
      return boardOf((await fetchQueryAsync<BoardQuery>(environment, tarvelWorkBoardQuery, input)).tarvelWorkBoard);
    },
    async group(input) {
      return groupOf((await fetchQueryAsync<GroupQuery>(environment, tarvelWorkFilteredGroupQuery, input)).tarvelWorkGroup);
    },
    async section(input) {
      const page = (await fetchQueryAsync<SectionQuery>(environment, tarvelWorkSectionPageQuery, input)).tarvelWorkSection;
      return { rows: [...page.rows] as never, hasNextPage: page.hasNextPage, endCursor: page.endCursor ?? null };
    },
    async createGroup(tarvelId, name) {
      const g = (await mutate<CreateMutation>(environment, tarvelWorkCreateGroupMutation, { tarvelId, name })).createTarvelWorkGroup;
      return { id: g.id, name: g.name, todoListId: g.todoListId ?? null, position: g.position };
    },
    async renameGroup(id, name) {
      await mutate<RenameMutation>(environment, tarvelWorkRenameGroupMutation, { id, name });
    },
    async reorderGroups(tarvelId, workGroupIds) {
      await mutate<ReorderMutation>(environment, tarvelWorkReorderGroupsMutation, { tarvelId, workGroupIds });
    },
    async deleteEmptyGroup(id) {
      return (await mutate<DeleteEmptyMutation>(environment, tarvelWorkDeleteEmptyGroupMutation, { id })).deleteEmptyTarvelWorkGroup.deleted;
    },
    async deletePreview(id) {
      return { ...(await fetchQueryAsync<PreviewQuery>(environment, tarvelWorkGroupDeletePreviewQuery, { id })).tarvelWorkGroupDeletePreview };
    },
    async deleteGroup(id, choice) {
      const variables = 'deleteContents' in choice ? { id, deleteContents: true, moveToWorkGroupId: null } : { id, deleteContents: false, moveToWorkGroupId: choice.moveToWorkGroupId };
      return { ...(await mutate<DeleteMutation>(environment, tarvelWorkDeleteGroupMutation, variables)).deleteTarvelWorkGroup };
    },
    async moveGroupContents(id, toWorkGroupId) {
      return (await mutate<MoveContentsMutation>(environment, tarvelWorkMoveGroupContentsMutation, { id, toWorkGroupId })).moveTarvelWorkGroupContents.movedCount;
    },
    async moveItemsFrom(tarvelId, fromWorkGroupId, toWorkGroupId, items) {
      return moveOf((await mutate<MoveMutation>(environment, tarvelWorkMoveItemsFromMutation, { tarvelId, fromWorkGroupId, toWorkGroupId, items })).moveTarvelItemsFrom);
    },
    async setItemsGroup(tarvelId, items, workGroupId) {
      return moveOf((await mutate<SetGroupMutation>(environment, tarvelWorkSetItemsGroupMutation, { tarvelId, items, workGroupId })).setTarvelItemsWorkGroup);
    },
    async propose(tarvelId) {
      return organizationOf((await mutate<ProposeMutation>(environment, workOrganizeProposeMutation, { tarvelId })).proposeTarvelInboxOrganization);
    },
    async sort(tarvelId, groups, itemIds) {
      return organizationOf((await mutate<SortMutation>(environment, workOrganizeSortMutation, { tarvelId, groups: groups.map(groupInput), itemIds })).sortTarvelInboxOrganization);
    },
    async markRead(tarvelId, workGroupId) {
      const filter = workGroupId === null ? { unfiled: true, unread: true } : { workGroupId, unread: true };
      return (await mutate<ReadMutation>(environment, activityBulkReadMarkTarvelItemsReadMutation, { tarvelId, filter })).markTarvelItemsRead.updatedCount;
    },
    async pin(tarvelId, artifactId) {
      await mutate<PinMutation>(environment, useTarvelPaneDataPinMutation, { tarvelId, artifactId });
    },
    async unpin(tarvelId, artifactId) {
      await mutate<UnpinMutation>(environment, useTarvelPaneDataUnpinMutation, { tarvelId, artifactId });
    },
  };
}

export const MemoryServiceContext = createContext<MemoryService | null>(null);

export function useMemoryService(): MemoryService {
  const injected = useContext(MemoryServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => {
    if (injected) return injected;
    if (!relay) throw new Error('The Memory board needs a record store or a service.');
    return relayMemoryService(relay.environment as Environment);
  }, [injected, relay]);
}
