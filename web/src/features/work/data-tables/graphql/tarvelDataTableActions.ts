// The data home's writes: the same actions as the table view's (a new
// table goes through the build pane's, which makes tables for "New" too).
import { graphql } from 'relay-runtime';

export const tarvelDataTableActionsUpdateMutation = graphql`
  mutation tarvelDataTableActionsUpdateMutation($id: ID!, $input: DatatableUpdateInput!) {
    updateDatatable(id: $id, input: $input) {
      id
      name
      description
      updatedAt
    }
  }
`;

export const tarvelDataTableActionsAddColumnMutation = graphql`
  mutation tarvelDataTableActionsAddColumnMutation($datatableId: ID!, $input: DatatableColumnInput!) {
    addDatatableColumn(datatableId: $datatableId, input: $input) {
      id
      name
      columnType
      columnIndex
      config
      required
    }
  }
`;

export const tarvelDataTableActionsUpdateColumnMutation = graphql`
  mutation tarvelDataTableActionsUpdateColumnMutation($id: ID!, $input: DatatableColumnInput!, $impactReceiptId: ID) {
    updateDatatableColumn(id: $id, input: $input, impactReceiptId: $impactReceiptId) {
      id
      name
      columnType
      columnIndex
      config
      required
    }
  }
`;

export const tarvelDataTableActionsDeleteColumnMutation = graphql`
  mutation tarvelDataTableActionsDeleteColumnMutation($id: ID!, $impactReceiptId: ID) {
    deleteDatatableColumn(id: $id, impactReceiptId: $impactReceiptId) {
      id
      schemaRevision
    }
  }
`;

export const tarvelDataTableActionsReorderColumnsMutation = graphql`
  mutation tarvelDataTableActionsReorderColumnsMutation($datatableId: ID!, $columnIds: [ID!]!) {
    reorderDatatableColumns(datatableId: $datatableId, columnIds: $columnIds) {
      id
      schemaRevision
    }
  }
`;

export const tarvelDataTableActionsCreateRowMutation = graphql`
  mutation tarvelDataTableActionsCreateRowMutation($datatableId: ID!, $data: JSON!) {
    createDatatableRow(datatableId: $datatableId, data: $data) {
      id
      data
      createdAt
      updatedAt
    }
  }
`;

export const tarvelDataTableActionsUpdateRowMutation = graphql`
  mutation tarvelDataTableActionsUpdateRowMutation($id: ID!, $data: JSON!) {
    updateDatatableRow(id: $id, data: $data) {
      id
      data
      updatedAt
    }
  }
`;

export const tarvelDataTableActionsDeleteRowMutation = graphql`
  mutation tarvelDataTableActionsDeleteRowMutation($id: ID!) {
    deleteDatatableRow(id: $id) {
      id
    }
  }
`;
