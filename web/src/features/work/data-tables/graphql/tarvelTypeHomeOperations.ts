// The data home's list of a tarvel's tables, searched and paged.
import { graphql } from 'relay-runtime';

export const tarvelTypeHomeOperationsDataPreviewQuery = graphql`
  query tarvelTypeHomeOperationsDataPreviewQuery($tarvelId: ID!, $query: String, $first: Int!, $after: String) {
    tarvelDataTables(tarvelId: $tarvelId, query: $query, first: $first, after: $after) {
      tables {
        id
        name
        description
        rowCount
        columnCount
        updatedAt
        schemaRevision
        columns {
          id
          name
          fieldKey
          columnType
          columnIndex
          config
          required
          description
        }
      }
      hasMore
      endCursor
    }
  }
`;
