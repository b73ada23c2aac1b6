// The record page's read: one table row as a record of its type.
import { graphql } from 'relay-runtime';

export const tarvelRecordQuery = graphql`
  query tarvelRecordQuery($id: ID!) {
    node(id: $id) {
      __typename
      ... on DatatableRow {
        id
        title
        webUrl
        tarvelName
        datatableId
        datatable {
          id
          name
        }
        recordType {
          id
          key
          singular
          plural
          keptBy
          freshness {
            state
            label
          }
        }
        fields {
          columnId
          name
          fieldKey
          columnType
          roles
          display
          readable
          targetUrl
        }
        discussionRootId
        discussionReplies {
          id
          authorName
          text
          createdAt
        }
        reverseRelations {
          rowId
          title
          datatableName
          fieldName
          targetUrl
        }
        recordViewRevisionId
        editForm {
          recordTypeId
          record {
            id
            title
            revision
          }
          fields {
            columnId
            name
            columnType
            required
            value
            options
          }
        }
      }
    }
  }
`;
