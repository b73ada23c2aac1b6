// Deleting artifacts from the Library, one document per kind the service
// deletes by id.
import { graphql } from 'relay-runtime';

export const tarvelTypeHomeOperationsDeleteDocumentMutation = graphql`
  mutation tarvelTypeHomeOperationsDeleteDocumentMutation($id: ID!) {
    deleteTarvelDocument(id: $id) {
      id
      kind
    }
  }
`;

export const tarvelTypeHomeOperationsDeleteDatatableMutation = graphql`
  mutation tarvelTypeHomeOperationsDeleteDatatableMutation($id: ID!) {
    deleteTarvelDatatable(id: $id) {
      id
      kind
    }
  }
`;

export const tarvelTypeHomeOperationsDeleteWebSearchMutation = graphql`
  mutation tarvelTypeHomeOperationsDeleteWebSearchMutation($id: ID!) {
    deleteTarvelWebSearch(id: $id) {
      id
      kind
    }
  }
`;

export const tarvelTypeHomeOperationsDeleteCalendarEventMutation = graphql`
  mutation tarvelTypeHomeOperationsDeleteCalendarEventMutation($id: ID!) {
    deleteTarvelCalendarEvent(id: $id) {
      id
      kind
    }
  }
`;

export const tarvelTypeHomeOperationsDeleteFileMutation = graphql`
  mutation tarvelTypeHomeOperationsDeleteFileMutation($fileId: ID!) {
    deleteTarvelFile(fileId: $fileId) {
      fileId
    }
  }
`;
