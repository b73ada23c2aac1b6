// Changing the tarvel's bar and which page a record type opens as.
import { graphql } from 'relay-runtime';

export const tarvelPagesSetBarMutation = graphql`
  mutation tarvelPagesSetBarMutation($tarvelId: ID!, $entries: [String!]!) {
    setTarvelPagesBar(tarvelId: $tarvelId, entries: $entries) {
      ...tarvelBuildDataFields @relay(mask: false)
    }
  }
`;

export const tarvelPagesSetRecordTypeViewMutation = graphql`
  mutation tarvelPagesSetRecordTypeViewMutation($tarvelId: ID!, $recordTypeId: ID!, $pageId: ID) {
    setTarvelRecordTypeView(tarvelId: $tarvelId, recordTypeId: $recordTypeId, pageId: $pageId) {
      ...tarvelBuildDataRecordTypeFields @relay(mask: false)
    }
  }
`;
