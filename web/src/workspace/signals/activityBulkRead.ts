// Marking every joined tarvel read in one request.
import { graphql } from 'relay-runtime';

export const activityBulkReadMarkAllJoinedTarvelActivityReadMutation = graphql`
  mutation activityBulkReadMarkAllJoinedTarvelActivityReadMutation {
    markAllJoinedTarvelActivityRead {
      updatedCount
    }
  }
`;
