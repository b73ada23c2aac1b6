// The shapes of the Memory board's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as read from './graphql/activityBulkRead.ts';
import * as work from './graphql/tarvelWork.ts';
import * as organize from './graphql/workOrganize.ts';
import * as pins from './graphql/useTarvelPaneData.ts';

const node = (n: unknown) => n as ConcreteRequest;

// A row, as every board read selects it.
const ROW = 'id sourceId typeKey item { id kind title rootMessageId workGroupId contentChangedAt rankAt closedAt replyCount pinned attention { hasOpenAction unread unreadCount primaryAction { kind } } artifact { type appPresentation } file { displayName filename contentType sizeBytes } } task { id todoListId title completed deferredUntil tags dueAt assigneeName assigneeAvatarUrl }';
const GROUP = `workGroup { id name todoListId position } todoListId typeFilter isEmpty totalCount hasMore selectedRow { ${ROW} } sections { key totalCount completedTaskCount types { typeKey totalCount hasNextPage endCursor } rows { ${ROW} } doneRows { ${ROW} } }`;
const ORGANIZATION = 'groups { key name rule existingGroupId } placements { kind id title groupKey } inboxCount truncated proposeFailed unanswered sortIds';

export const MEMORY_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(read.activityBulkReadMarkTarvelItemsReadMutation), `($tarvelId: ID!, $filter: TarvelItemsReadFilterInput!) markTarvelItemsRead(tarvelId, filter) { updatedCount }`],
  [node(work.tarvelWorkBoardQuery), `($tarvelId: ID!, $snapshotToken: String!, $perGroupFirst: Int!, $filters: [TarvelWorkFilterInput!], $selectedItemId: ID) tarvelWorkBoard(tarvelId, snapshotToken, perGroupFirst, filters, selectedItemId) { tarvelId inboxTodoListId snapshotToken groups { ${GROUP} } }`],
  [node(work.tarvelWorkCreateGroupMutation), `($tarvelId: ID!, $name: String!) createTarvelWorkGroup(tarvelId, name) { id name todoListId position }`],
  [node(work.tarvelWorkDeleteEmptyGroupMutation), `($id: ID!) deleteEmptyTarvelWorkGroup(id) { deleted }`],
  [node(work.tarvelWorkDeleteGroupMutation), `($id: ID!, $moveToWorkGroupId: ID, $deleteContents: Boolean!) deleteTarvelWorkGroup(id, moveToWorkGroupId, deleteContents) { movedCount deletedCount keptInInboxCount }`],
  [node(work.tarvelWorkFilteredGroupQuery), `($tarvelId: ID!, $snapshotToken: String!, $workGroupId: ID, $typeKey: String, $first: Int!) tarvelWorkGroup(tarvelId, snapshotToken, workGroupId, typeKey, first) { ${GROUP} }`],
  [node(work.tarvelWorkGroupDeletePreviewQuery), `($id: ID!) tarvelWorkGroupDeletePreview(id) { itemCount deletableCount keptInInboxCount taskCount }`],
  [node(work.tarvelWorkMoveGroupContentsMutation), `($id: ID!, $toWorkGroupId: ID) moveTarvelWorkGroupContents(id, toWorkGroupId) { movedCount }`],
  [node(work.tarvelWorkMoveItemsFromMutation), `($tarvelId: ID!, $fromWorkGroupId: ID, $toWorkGroupId: ID, $items: [TarvelWorkItemRefInput!]!) moveTarvelItemsFrom(tarvelId, fromWorkGroupId, toWorkGroupId, items) { movedItems { kind id } skippedCount }`],
  [node(work.tarvelWorkOpenViewMutation), `($tarvelId: ID!, $requestId: ID!, $perGroupFirst: Int!, $filters: [TarvelWorkFilterInput!], $selectedItemId: ID) openTarvelWorkView(tarvelId, requestId, perGroupFirst, filters, selectedItemId) { tarvelId inboxTodoListId snapshotToken groups { ${GROUP} } }`],
  [node(work.tarvelWorkRenameGroupMutation), `($id: ID!, $name: String!) renameTarvelWorkGroup(id, name) { id name }`],
  [node(work.tarvelWorkReorderGroupsMutation), `($tarvelId: ID!, $workGroupIds: [ID!]!) reorderTarvelWorkGroups(tarvelId, workGroupIds) { id position }`],
  [node(work.tarvelWorkSectionPageQuery), `($tarvelId: ID!, $snapshotToken: String!, $workGroupId: ID, $section: String!, $typeKey: String, $completed: Boolean!, $first: Int!, $after: String) tarvelWorkSection(tarvelId, snapshotToken, workGroupId, section, typeKey, completed, first, after) { rows { ${ROW} } hasNextPage endCursor }`],
  [node(work.tarvelWorkEnsureInboxListMutation), `($tarvelId: ID!) ensureTarvelInboxTodoList(tarvelId) { tarvelId todoListId }`],
  [node(work.tarvelWorkSetItemsGroupMutation), `($tarvelId: ID!, $items: [TarvelWorkItemRefInput!]!, $workGroupId: ID) setTarvelItemsWorkGroup(tarvelId, items, workGroupId) { movedItems { kind id } skippedCount }`],
  [node(pins.useTarvelPaneDataPinMutation), `($tarvelId: ID!, $artifactId: ID!) pinTarvelArtifact(tarvelId, artifactId) { pinnedArtifactIds }`],
  [node(pins.useTarvelPaneDataUnpinMutation), `($tarvelId: ID!, $artifactId: ID!) unpinTarvelArtifact(tarvelId, artifactId) { pinnedArtifactIds }`],
  [node(organize.workOrganizeProposeMutation), `($tarvelId: ID!) proposeTarvelInboxOrganization(tarvelId) { ${ORGANIZATION} }`],
  [node(organize.workOrganizeSortMutation), `($tarvelId: ID!, $groups: [TarvelOrganizeGroupInput!]!, $itemIds: [ID!]!) sortTarvelInboxOrganization(tarvelId, groups, itemIds) { ${ORGANIZATION} }`],
];
