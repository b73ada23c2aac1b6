// The todo list editor's reads and writes: a list with its sections and
// tasks, and every change of a task or a section.
import { graphql } from 'relay-runtime';

export const todoListEditorOperationsItemFields = graphql`
  fragment todoListEditorOperationsItemFields on TodoItem {
    id
    title
    description
    completionNote
    status
    completed
    completedAt
    priority
    dueAt
    deferredUntil
    itemIndex
    sectionId
    version
    assigneeActor {
      kind
      userId
      agentType
      displayName
    }
    customProperties {
      key
      type
      value
    }
    references {
      id
      role
      kind
      accessible
      targetId
      url
      label
      resolvedLabel
      webUrl
      excerpt
      referenceIndex
    }
    tags
    aiStatus
    aiTarget {
      kind
      tool
      ownerUserId
    }
    aiLaunchTool
    aiSessionWorkstreamId
    aiQuestion {
      text
      askedAt
    }
    metadata
    todoListId
    listTitle
    createdAt
    updatedAt
  }
`;

export const todoListEditorOperationsWriteFields = graphql`
  fragment todoListEditorOperationsWriteFields on TodoItemWriteResult {
    item {
      ...todoListEditorOperationsItemFields @relay(mask: false)
    }
    conflict {
      code
      message
      currentItem {
        ...todoListEditorOperationsItemFields @relay(mask: false)
      }
    }
  }
`;

export const todoListEditorOperationsQuery = graphql`
  query todoListEditorOperationsQuery($id: ID!) {
    todoList(id: $id) {
      id
      title
      description
      canEdit
      workGroupId
      assignableUsers {
        id
        displayName
        avatarUrl
      }
      sections {
        id
        title
        sectionIndex
      }
      items {
        ...todoListEditorOperationsItemFields @relay(mask: false)
      }
      discussion {
        rootMessageId
        newMessageCount
      }
    }
  }
`;

export const todoListEditorOperationsAddItemMutation = graphql`
  mutation todoListEditorOperationsAddItemMutation($input: AddTodoItemInput!) {
    addTodoItem(input: $input) {
      ...todoListEditorOperationsItemFields @relay(mask: false)
    }
  }
`;

export const todoListEditorOperationsUpdateItemMutation = graphql`
  mutation todoListEditorOperationsUpdateItemMutation($id: ID!, $input: UpdateTodoItemRichInput!) {
    updateTodoItemRich(id: $id, input: $input) {
      ...todoListEditorOperationsWriteFields @relay(mask: false)
    }
  }
`;

export const todoListEditorOperationsClaimItemMutation = graphql`
  mutation todoListEditorOperationsClaimItemMutation($id: ID!, $expectedVersion: Int!) {
    claimTodoItem(id: $id, expectedVersion: $expectedVersion) {
      ...todoListEditorOperationsWriteFields @relay(mask: false)
    }
  }
`;

export const todoListEditorOperationsReleaseItemMutation = graphql`
  mutation todoListEditorOperationsReleaseItemMutation($id: ID!, $expectedVersion: Int!) {
    releaseTodoItem(id: $id, expectedVersion: $expectedVersion) {
      ...todoListEditorOperationsWriteFields @relay(mask: false)
    }
  }
`;

export const todoListEditorOperationsMoveItemMutation = graphql`
  mutation todoListEditorOperationsMoveItemMutation($id: ID!, $input: MoveTodoItemInput!) {
    moveTodoItem(id: $id, input: $input) {
      ...todoListEditorOperationsWriteFields @relay(mask: false)
    }
  }
`;

export const todoListEditorOperationsRemoveItemMutation = graphql`
  mutation todoListEditorOperationsRemoveItemMutation($id: ID!) {
    removeTodoItem(id: $id)
  }
`;

export const todoListEditorOperationsCreateSectionMutation = graphql`
  mutation todoListEditorOperationsCreateSectionMutation($todoListId: ID!, $title: String!) {
    createTodoListSection(todoListId: $todoListId, title: $title) {
      id
      title
      sectionIndex
    }
  }
`;

export const todoListEditorOperationsUpdateSectionMutation = graphql`
  mutation todoListEditorOperationsUpdateSectionMutation($id: ID!, $title: String!) {
    updateTodoListSection(id: $id, title: $title) {
      id
      title
      sectionIndex
    }
  }
`;

export const todoListEditorOperationsDeleteSectionMutation = graphql`
  mutation todoListEditorOperationsDeleteSectionMutation($id: ID!) {
    deleteTodoListSection(id: $id)
  }
`;

export const todoListEditorOperationsReorderSectionsMutation = graphql`
  mutation todoListEditorOperationsReorderSectionsMutation($todoListId: ID!, $sectionIds: [ID!]!) {
    reorderTodoListSections(todoListId: $todoListId, sectionIds: $sectionIds) {
      id
      title
      sectionIndex
    }
  }
`;
