// A table's rows by page, and what reads the table.
import { graphql } from 'relay-runtime';

export const datatableRowsPageQuery = graphql`
  query datatableRowsPageQuery($datatableId: ID!, $first: Int!, $after: String) {
    datatableRowsConnection(datatableId: $datatableId, first: $first, after: $after) {
      rows {
        id
        data
        createdAt
        updatedAt
      }
      totalCount
      pageInfo {
        hasNextPage
        endCursor
      }
    }
  }
`;

export const datatableRecordUsagePagesQuery = graphql`
  query datatableRecordUsagePagesQuery($tarvelId: ID!) {
    datatableRecordUsagePages(tarvelId: $tarvelId) {
      pageId
      title
      inBar
      datatableId
      columnIds
    }
  }
`;

export const datatableRecordUsageTypeQuery = graphql`
  query datatableRecordUsageTypeQuery($datatableId: ID!) {
    datatableRecordUsage(datatableId: $datatableId) {
      recordType {
        id
        key
        singular
        plural
        tarvelId
        tarvelName
        keptBy
        functionOwned {
          functionId
          title
          url
        }
        roles {
          role
          columnId
        }
        roleProblems {
          role
          reason
        }
        sync {
          adapterId
          operationName
          status
        }
        freshness {
          state
          label
        }
      }
      recordViews {
        pageId
        title
        inUse
      }
    }
  }
`;
