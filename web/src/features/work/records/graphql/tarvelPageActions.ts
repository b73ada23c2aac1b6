// Saving a record against the revision its form was made from (undoing it
// by its receipt is the page actions' undo).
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
