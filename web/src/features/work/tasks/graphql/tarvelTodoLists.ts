// A tarvel's todo lists: creating, renaming and ordering them.
import { graphql } from 'relay-runtime';

export const tarvelTodoListsCreateMutation = graphql`
  mutation tarvelTodoListsCreateMutation($tarvelId: ID!, $title: String!) {
    createTarvelTodoList(tarvelId: $tarvelId, title: $title) {
      id
      title
      canEdit
    }
  }
`;

export const tarvelTodoListsRenameMutation = graphql`
  mutation tarvelTodoListsRenameMutation($id: ID!, $title: String!) {
    renameTarvelTodoList(id: $id, title: $title) {
      id
      title
    }
  }
`;

export const tarvelTodoListsReorderMutation = graphql`
  mutation tarvelTodoListsReorderMutation($tarvelId: ID!, $todoListIds: [ID!]!) {
    reorderTarvelTodoLists(tarvelId: $tarvelId, todoListIds: $todoListIds)
  }
`;
