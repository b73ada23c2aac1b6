// The shapes of the data tables' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as calls from './graphql/useDatatableCallbacks.ts';
import * as rows from './graphql/datatable.ts';
import * as release from './graphql/useReleaseDatatableFromFunction.ts';
import * as preview from './graphql/tarvelTypeHomeOperations.ts';
import * as home from './graphql/tarvelDataTableActions.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const DATA_TABLE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(calls.useDatatableCallbacksGetQuery), `($datatableId: ID!) datatable(id: $datatableId) { id name description entityKey schemaRevision schemaFingerprint managedByFunction { functionId title viewerCanRelease } semanticConfig rowCount updatedAt columns { id name fieldKey columnType columnIndex config required description } schemaDependencies { apps { appId appTitle appUrl publicationId publicationNumber modelKey status repairReason requiredFields } relatedTables { datatableId datatableName columnId fieldKey fieldName onDelete } } }`],
  [node(calls.useDatatableCallbacksCreateRowMutation), `($datatableId: ID!, $data: JSON!) createDatatableRow(datatableId, data) { id data createdAt updatedAt }`],
  [node(calls.useDatatableCallbacksUpdateRowMutation), `($id: ID!, $data: JSON!) updateDatatableRow(id, data) { id data updatedAt }`],
  [node(calls.useDatatableCallbacksDeleteRowMutation), `($id: ID!) deleteDatatableRow(id) { id }`],
  [node(calls.useDatatableCallbacksAddColumnMutation), `($datatableId: ID!, $input: DatatableColumnInput!) addDatatableColumn(datatableId, input) { id name fieldKey columnType columnIndex config required description }`],
  [node(calls.useDatatableCallbacksReviewSchemaChangeMutation), `($datatableId: ID!, $change: DatatableSchemaChangeInput!, $expectedSchemaRevision: Int) reviewDatatableSchemaChange(datatableId, change, expectedSchemaRevision) { receiptId classification expectedSchemaRevision expiresAt affectedApps { appId appTitle publicationNumber status } }`],
  [node(calls.useDatatableCallbacksUpdateColumnMutation), `($id: ID!, $input: DatatableColumnInput!, $impactReceiptId: ID) updateDatatableColumn(id, input, impactReceiptId) { id name fieldKey columnType columnIndex config required description }`],
  [node(calls.useDatatableCallbacksDeleteColumnMutation), `($id: ID!, $impactReceiptId: ID) deleteDatatableColumn(id, impactReceiptId) { id schemaRevision }`],
  [node(calls.useDatatableCallbacksReorderColumnsMutation), `($datatableId: ID!, $columnIds: [ID!]!) reorderDatatableColumns(datatableId, columnIds) { id schemaRevision }`],
  [node(calls.useDatatableCallbacksUpdateTableMutation), `($id: ID!, $input: DatatableUpdateInput!) updateDatatable(id, input) { id name description updatedAt }`],
  [node(calls.useDatatableCallbacksDeleteTableMutation), `($id: ID!, $expectedRevision: DateTime!) deleteDatatable(id, expectedRevision) { id }`],
  [node(rows.datatableRowsPageQuery), `($datatableId: ID!, $first: Int!, $after: String) datatableRowsConnection(datatableId, first, after) { rows { id data createdAt updatedAt } totalCount pageInfo { hasNextPage endCursor } }`],
  [node(rows.datatableRecordUsagePagesQuery), `($tarvelId: ID!) datatableRecordUsagePages(tarvelId) { pageId title inBar datatableId columnIds }`],
  [node(rows.datatableRecordUsageTypeQuery), `($datatableId: ID!) datatableRecordUsage(datatableId) { recordType { id key singular plural tarvelId tarvelName keptBy functionOwned { functionId title url } roles { role columnId } roleProblems { role reason } sync { adapterId operationName status } freshness { state label } } recordViews { pageId title inUse } }`],
  [node(release.useReleaseDatatableFromFunctionMutation), `($datatableId: ID!) releaseDatatableFromFunction(datatableId) { id managedByFunction { functionId title viewerCanRelease } }`],
  [node(preview.tarvelTypeHomeOperationsDataPreviewQuery), `($tarvelId: ID!, $query: String, $first: Int!, $after: String) tarvelDataTables(tarvelId, query, first, after) { tables { id name description rowCount columnCount updatedAt schemaRevision columns { id name fieldKey columnType columnIndex config required description } } hasMore endCursor }`],
  [node(home.tarvelDataTableActionsUpdateMutation), `($id: ID!, $input: DatatableUpdateInput!) updateDatatable(id, input) { id name description updatedAt }`],
  [node(home.tarvelDataTableActionsAddColumnMutation), `($datatableId: ID!, $input: DatatableColumnInput!) addDatatableColumn(datatableId, input) { id name columnType columnIndex config required }`],
  [node(home.tarvelDataTableActionsUpdateColumnMutation), `($id: ID!, $input: DatatableColumnInput!, $impactReceiptId: ID) updateDatatableColumn(id, input, impactReceiptId) { id name columnType columnIndex config required }`],
  [node(home.tarvelDataTableActionsDeleteColumnMutation), `($id: ID!, $impactReceiptId: ID) deleteDatatableColumn(id, impactReceiptId) { id schemaRevision }`],
  [node(home.tarvelDataTableActionsReorderColumnsMutation), `($datatableId: ID!, $columnIds: [ID!]!) reorderDatatableColumns(datatableId, columnIds) { id schemaRevision }`],
  [node(home.tarvelDataTableActionsCreateRowMutation), `($datatableId: ID!, $data: JSON!) createDatatableRow(datatableId, data) { id data createdAt updatedAt }`],
  [node(home.tarvelDataTableActionsUpdateRowMutation), `($id: ID!, $data: JSON!) updateDatatableRow(id, data) { id data updatedAt }`],
  [node(home.tarvelDataTableActionsDeleteRowMutation), `($id: ID!) deleteDatatableRow(id) { id }`],
];
