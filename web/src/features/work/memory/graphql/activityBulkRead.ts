// Marking one group (or the Inbox) of a tarvel's board read.
import { graphql } from 'relay-runtime';

export const activityBulkReadMarkTarvelItemsReadMutation = graphql`
  mutation activityBulkReadMarkTarvelItemsReadMutation($tarvelId: ID!, $filter: TarvelItemsReadFilterInput!) {
    markTarvelItemsRead(tarvelId: $tarvelId, filter: $filter) {
      updatedCount
    }
  }
`;
