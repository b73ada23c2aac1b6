// The task page: one task with the tarvel's work groups, and its list.
import { graphql } from 'relay-runtime';

export const tarvelWorkTaskQuery = graphql`
  query tarvelWorkTaskQuery($id: ID!, $tarvelId: ID!) {
    node(id: $id) {
      __typename
      ...todoListEditorOperationsItemFields @relay(mask: false) @alias(as: "task")
    }
    tarvelWorkGroups(tarvelId: $tarvelId) {
      id
      name
      todoListId
      position
    }
  }
`;

export const tarvelWorkTaskListQuery = graphql`
  query tarvelWorkTaskListQuery($id: ID!) {
    todoList(id: $id) {
      id
      title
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
      discussion {
        rootMessageId
        newMessageCount
      }
    }
  }
`;
