// A reply in a record's discussion.
import { graphql } from 'relay-runtime';

export const tarvelPagesReplyToRowMutation = graphql`
  mutation tarvelPagesReplyToRowMutation($rowId: ID!, $text: String!) {
    replyToDatatableRow(rowId: $rowId, text: $text) {
      id
      authorName
      text
      createdAt
    }
  }
`;
