// The type homes' read (the todo lists' home reads the tarvel's lists in
// their order, the Library the tarvel's artifacts), and deleting a list with
// all its tasks.
import { graphql } from 'relay-runtime';

export const tarvelTypeHomeOperationsQuery = graphql`
  query tarvelTypeHomeOperationsQuery($tarvelId: ID!, $withTodoLists: Boolean = true, $withArtifacts: Boolean = false) {
    tarvelTodoLists(tarvelId: $tarvelId) @include(if: $withTodoLists) {
      id
      title
      canEdit
    }
    tarvelTypeHome(tarvelId: $tarvelId, itemType: "artifact") @include(if: $withArtifacts) {
      artifacts {
        id
        type
        title
        slug
        updatedAt
        ownerName
        activityCount
        details
        tags
      }
    }
    # The Library moves a selection into one of these.
    tarvelWorkGroups(tarvelId: $tarvelId) @include(if: $withArtifacts) {
      id
      name
      position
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
