// The todo lists' type home: the tarvel's lists in their order, and
// deleting one with all its tasks.
import { graphql } from 'relay-runtime';

export const tarvelTypeHomeOperationsQuery = graphql`
  query tarvelTypeHomeOperationsQuery($tarvelId: ID!) {
    tarvelTodoLists(tarvelId: $tarvelId) {
      id
      title
      canEdit
    }
  }
`;

export const tarvelTypeHomeOperationsDeleteTodoListMutation = graphql`
  mutation tarvelTypeHomeOperationsDeleteTodoListMutation($id: ID!) {
    deleteTarvelTodoList(id: $id) {
      id
      kind
    }
  }
`;
