// The table view's reads and writes of one data table.
import { graphql } from 'relay-runtime';

export const useDatatableCallbacksGetQuery = graphql`
  query useDatatableCallbacksGetQuery($datatableId: ID!) {
    datatable(id: $datatableId) {
      id
      name
      description
      entityKey
      schemaRevision
      schemaFingerprint
      managedByFunction {
        functionId
        title
        viewerCanRelease
      }
      semanticConfig
      rowCount
      updatedAt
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
      schemaDependencies {
        apps {
          appId
          appTitle
          appUrl
          publicationId
          publicationNumber
          modelKey
          status
          repairReason
          requiredFields
        }
        relatedTables {
          datatableId
          datatableName
          columnId
          fieldKey
          fieldName
          onDelete
        }
      }
    }
  }
`;

export const useDatatableCallbacksCreateRowMutation = graphql`
  mutation useDatatableCallbacksCreateRowMutation($datatableId: ID!, $data: JSON!) {
    createDatatableRow(datatableId: $datatableId, data: $data) {
      id
      data
      createdAt
      updatedAt
    }
  }
`;

export const useDatatableCallbacksUpdateRowMutation = graphql`
  mutation useDatatableCallbacksUpdateRowMutation($id: ID!, $data: JSON!) {
    updateDatatableRow(id: $id, data: $data) {
      id
      data
      updatedAt
    }
  }
`;

export const useDatatableCallbacksDeleteRowMutation = graphql`
  mutation useDatatableCallbacksDeleteRowMutation($id: ID!) {
    deleteDatatableRow(id: $id) {
      id
    }
  }
`;

export const useDatatableCallbacksAddColumnMutation = graphql`
  mutation useDatatableCallbacksAddColumnMutation($datatableId: ID!, $input: DatatableColumnInput!) {
    addDatatableColumn(datatableId: $datatableId, input: $input) {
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
`;

export const useDatatableCallbacksReviewSchemaChangeMutation = graphql`
  mutation useDatatableCallbacksReviewSchemaChangeMutation($datatableId: ID!, $change: DatatableSchemaChangeInput!, $expectedSchemaRevision: Int) {
    reviewDatatableSchemaChange(datatableId: $datatableId, change: $change, expectedSchemaRevision: $expectedSchemaRevision) {
      receiptId
      classification
      expectedSchemaRevision
      expiresAt
      affectedApps {
        appId
        appTitle
        publicationNumber
        status
      }
    }
  }
`;

export const useDatatableCallbacksUpdateColumnMutation = graphql`
  mutation useDatatableCallbacksUpdateColumnMutation($id: ID!, $input: DatatableColumnInput!, $impactReceiptId: ID) {
    updateDatatableColumn(id: $id, input: $input, impactReceiptId: $impactReceiptId) {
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
`;

export const useDatatableCallbacksDeleteColumnMutation = graphql`
  mutation useDatatableCallbacksDeleteColumnMutation($id: ID!, $impactReceiptId: ID) {
    deleteDatatableColumn(id: $id, impactReceiptId: $impactReceiptId) {
      id
      schemaRevision
    }
  }
`;

export const useDatatableCallbacksReorderColumnsMutation = graphql`
  mutation useDatatableCallbacksReorderColumnsMutation($datatableId: ID!, $columnIds: [ID!]!) {
    reorderDatatableColumns(datatableId: $datatableId, columnIds: $columnIds) {
      id
      schemaRevision
    }
  }
`;

export const useDatatableCallbacksUpdateTableMutation = graphql`
  mutation useDatatableCallbacksUpdateTableMutation($id: ID!, $input: DatatableUpdateInput!) {
    updateDatatable(id: $id, input: $input) {
      id
      name
      description
      updatedAt
    }
  }
`;

export const useDatatableCallbacksDeleteTableMutation = graphql`
  mutation useDatatableCallbacksDeleteTableMutation($id: ID!, $expectedRevision: DateTime!) {
    deleteDatatable(id: $id, expectedRevision: $expectedRevision) {
      id
    }
  }
`;
