// Saving a record against the revision its form was made from, and undoing
// a saved action by its receipt.
import { graphql } from 'relay-runtime';

export const tarvelPageActionsSaveRecordMutation = graphql`
  mutation tarvelPageActionsSaveRecordMutation($input: SaveTarvelRecordInput!) {
    saveTarvelRecord(input: $input) {
      status
      record {
        id
        title
        revision
      }
      undoReceiptId
      targetId
      webUrl
      message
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
