// The Memory board's reads and writes: the view and its snapshot reads, one
// group under a type filter, more rows of a section, the groups and moves.
import { graphql } from 'relay-runtime';

export const tarvelWorkRowFields = graphql`
  fragment tarvelWorkRowFields on TarvelWorkRow {
    id
    sourceId
    typeKey
    item {
      id
      kind
      title
      rootMessageId
      workGroupId
      contentChangedAt
      rankAt
      closedAt
      replyCount
      pinned
      attention {
        hasOpenAction
        unread
        unreadCount
        primaryAction {
          kind
        }
      }
      artifact {
        type
        appPresentation
      }
      file {
        displayName
        filename
        contentType
        sizeBytes
      }
    }
    task {
      id
      todoListId
      title
      completed
      deferredUntil
      tags
      dueAt
      assigneeName
      assigneeAvatarUrl
    }
  }
`;

export const tarvelWorkGroupFields = graphql`
  fragment tarvelWorkGroupFields on TarvelWorkBoardGroup {
    workGroup {
      id
      name
      todoListId
      position
    }
    todoListId
    typeFilter
    isEmpty
    totalCount
    hasMore
    selectedRow {
      ...tarvelWorkRowFields @relay(mask: false)
    }
    sections {
      key
      totalCount
      completedTaskCount
      types {
        typeKey
        totalCount
        hasNextPage
        endCursor
      }
      rows {
        ...tarvelWorkRowFields @relay(mask: false)
      }
      doneRows {
        ...tarvelWorkRowFields @relay(mask: false)
      }
    }
  }
`;

export const tarvelWorkBoardFields = graphql`
  fragment tarvelWorkBoardFields on TarvelWorkBoard {
    tarvelId
    inboxTodoListId
    snapshotToken
    groups {
      ...tarvelWorkGroupFields @relay(mask: false)
    }
  }
`;

export const tarvelWorkOpenViewMutation = graphql`
  mutation tarvelWorkOpenViewMutation($tarvelId: ID!, $requestId: ID!, $perGroupFirst: Int!, $filters: [TarvelWorkFilterInput!], $selectedItemId: ID) {
    openTarvelWorkView(tarvelId: $tarvelId, requestId: $requestId, perGroupFirst: $perGroupFirst, filters: $filters, selectedItemId: $selectedItemId) {
      ...tarvelWorkBoardFields @relay(mask: false)
    }
  }
`;

export const tarvelWorkBoardQuery = graphql`
  query tarvelWorkBoardQuery($tarvelId: ID!, $snapshotToken: String!, $perGroupFirst: Int!, $filters: [TarvelWorkFilterInput!], $selectedItemId: ID) {
    tarvelWorkBoard(tarvelId: $tarvelId, snapshotToken: $snapshotToken, perGroupFirst: $perGroupFirst, filters: $filters, selectedItemId: $selectedItemId) {
      ...tarvelWorkBoardFields @relay(mask: false)
    }
  }
`;

export const tarvelWorkFilteredGroupQuery = graphql`
  query tarvelWorkFilteredGroupQuery($tarvelId: ID!, $snapshotToken: String!, $workGroupId: ID, $typeKey: String, $first: Int!) {
    tarvelWorkGroup(tarvelId: $tarvelId, snapshotToken: $snapshotToken, workGroupId: $workGroupId, typeKey: $typeKey, first: $first) {
      ...tarvelWorkGroupFields @relay(mask: false)
    }
  }
`;

export const tarvelWorkSectionPageQuery = graphql`
  query tarvelWorkSectionPageQuery(
    $tarvelId: ID!
    $snapshotToken: String!
    $workGroupId: ID
    $section: String!
    $typeKey: String
    $completed: Boolean!
    $first: Int!
    $after: String
  ) {
    tarvelWorkSection(tarvelId: $tarvelId, snapshotToken: $snapshotToken, workGroupId: $workGroupId, section: $section, typeKey: $typeKey, completed: $completed, first: $first, after: $after) {
      rows {
        ...tarvelWorkRowFields @relay(mask: false)
      }
      hasNextPage
      endCursor
    }
  }
`;

export const tarvelWorkCreateGroupMutation = graphql`
  mutation tarvelWorkCreateGroupMutation($tarvelId: ID!, $name: String!) {
    createTarvelWorkGroup(tarvelId: $tarvelId, name: $name) {
      id
      name
      todoListId
      position
    }
  }
`;

export const tarvelWorkRenameGroupMutation = graphql`
  mutation tarvelWorkRenameGroupMutation($id: ID!, $name: String!) {
    renameTarvelWorkGroup(id: $id, name: $name) {
      id
      name
    }
  }
`;

export const tarvelWorkReorderGroupsMutation = graphql`
  mutation tarvelWorkReorderGroupsMutation($tarvelId: ID!, $workGroupIds: [ID!]!) {
    reorderTarvelWorkGroups(tarvelId: $tarvelId, workGroupIds: $workGroupIds) {
      id
      position
    }
  }
`;

export const tarvelWorkDeleteEmptyGroupMutation = graphql`
  mutation tarvelWorkDeleteEmptyGroupMutation($id: ID!) {
    deleteEmptyTarvelWorkGroup(id: $id) {
      deleted
    }
  }
`;

export const tarvelWorkGroupDeletePreviewQuery = graphql`
  query tarvelWorkGroupDeletePreviewQuery($id: ID!) {
    tarvelWorkGroupDeletePreview(id: $id) {
      itemCount
      deletableCount
      keptInInboxCount
      taskCount
    }
  }
`;

export const tarvelWorkDeleteGroupMutation = graphql`
  mutation tarvelWorkDeleteGroupMutation($id: ID!, $moveToWorkGroupId: ID, $deleteContents: Boolean!) {
    deleteTarvelWorkGroup(id: $id, moveToWorkGroupId: $moveToWorkGroupId, deleteContents: $deleteContents) {
      movedCount
      deletedCount
      keptInInboxCount
    }
  }
`;

export const tarvelWorkMoveItemsFromMutation = graphql`
  mutation tarvelWorkMoveItemsFromMutation($tarvelId: ID!, $fromWorkGroupId: ID, $toWorkGroupId: ID, $items: [TarvelWorkItemRefInput!]!) {
    moveTarvelItemsFrom(tarvelId: $tarvelId, fromWorkGroupId: $fromWorkGroupId, toWorkGroupId: $toWorkGroupId, items: $items) {
      movedItems {
        kind
        id
      }
      skippedCount
    }
  }
`;

export const tarvelWorkSetItemsGroupMutation = graphql`
  mutation tarvelWorkSetItemsGroupMutation($tarvelId: ID!, $items: [TarvelWorkItemRefInput!]!, $workGroupId: ID) {
    setTarvelItemsWorkGroup(tarvelId: $tarvelId, items: $items, workGroupId: $workGroupId) {
      movedItems {
        kind
        id
      }
      skippedCount
    }
  }
`;

export const tarvelWorkMoveGroupContentsMutation = graphql`
  mutation tarvelWorkMoveGroupContentsMutation($id: ID!, $toWorkGroupId: ID) {
    moveTarvelWorkGroupContents(id: $id, toWorkGroupId: $toWorkGroupId) {
      movedCount
    }
  }
`;

// The Inbox has no task list until its first task; this makes it (or answers
// the one already there).
export const tarvelWorkEnsureInboxListMutation = graphql`
  mutation tarvelWorkEnsureInboxListMutation($tarvelId: ID!) {
    ensureTarvelInboxTodoList(tarvelId: $tarvelId) {
      tarvelId
      todoListId
    }
  }
`;
