// Running a module's action, and the choices of its form's reference fields.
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
