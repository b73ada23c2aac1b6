// Running a module's action, the choices of its form's reference fields, and
// undoing a saved action by its receipt.
import { graphql } from 'relay-runtime';

export const tarvelPageActionsRunMutation = graphql`
  mutation tarvelPageActionsRunMutation($input: TarvelPageActionInput!) {
    runTarvelPageAction(input: $input) {
      status
      record {
        id
        title
        revision
      }
      undoReceiptId
      message
    }
  }
`;

export const tarvelPageActionsRefOptionsQuery = graphql`
  query tarvelPageActionsRefOptionsQuery($revisionId: ID!, $moduleId: String!, $actionId: String!) {
    queryDatatableRecords(revisionId: $revisionId, moduleId: $moduleId, actionId: $actionId) {
      field
      choices {
        id
        title
      }
    }
  }
`;

export const tarvelPageActionsUndoMutation = graphql`
  mutation tarvelPageActionsUndoMutation($receiptId: ID!) {
    undoTarvelPageAction(receiptId: $receiptId) {
      undone
      message
    }
  }
`;
