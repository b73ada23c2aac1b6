// What keeps a tarvel's tables current and what its bots, Apps and pages
// can use: the table syncs and the tarvel's own tools.
import { graphql } from 'relay-runtime';

export const tarvelAppsDataOperationsQuery = graphql`
  query tarvelAppsDataOperationsQuery($tarvelId: ID!) {
    tarvelTableSyncs(tarvelId: $tarvelId) {
      id
      tarvelId
      status
      pauseReason
      healthy
      adapterId
      adapterName
      operationName
      tableId
      tableName
      intervalMinutes
      lastSyncedAt
      lastFailedAt
      nextSyncAt
    }
    tarvelTools(tarvelId: $tarvelId) {
      id
      title
      kind
      description
    }
  }
`;
