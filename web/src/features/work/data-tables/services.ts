// The table view's and the data home's reads and writes over the window's
// record store. Screens take the service from context, so that their tests
// can hand in a fake.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment, GraphQLTaggedNode, MutationParameters } from 'relay-runtime';
import { relayBuildPaneService } from '@features/tarvel/build-pane/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import type { RowPage } from './row-pages.ts';
import type { SchemaChange, SchemaReview } from './schema-review.ts';
import type { AppDependency, Datatable, DatatableColumn, DatatableRow } from './types.ts';
import * as calls from './graphql/useDatatableCallbacks.ts';
import * as home from './graphql/tarvelDataTableActions.ts';
import { datatableRecordUsagePagesQuery, datatableRecordUsageTypeQuery, datatableRowsPageQuery } from './graphql/datatable.ts';
import { useReleaseDatatableFromFunctionMutation } from './graphql/useReleaseDatatableFromFunction.ts';
import { tarvelTypeHomeOperationsDataPreviewQuery } from './graphql/tarvelTypeHomeOperations.ts';
import type { useDatatableCallbacksGetQuery as GetQuery } from './graphql/__generated__/useDatatableCallbacksGetQuery.graphql.ts';
import type { datatableRowsPageQuery as RowsQuery } from './graphql/__generated__/datatableRowsPageQuery.graphql.ts';
import type { datatableRecordUsagePagesQuery as PagesQuery } from './graphql/__generated__/datatableRecordUsagePagesQuery.graphql.ts';
import type { datatableRecordUsageTypeQuery as TypeQuery } from './graphql/__generated__/datatableRecordUsageTypeQuery.graphql.ts';
import type { tarvelTypeHomeOperationsDataPreviewQuery as HomeQuery } from './graphql/__generated__/tarvelTypeHomeOperationsDataPreviewQuery.graphql.ts';
import type { useDatatableCallbacksReviewSchemaChangeMutation as ReviewMutation } from './graphql/__generated__/useDatatableCallbacksReviewSchemaChangeMutation.graphql.ts';
import type { useDatatableCallbacksCreateRowMutation as CreateRowMutation } from './graphql/__generated__/useDatatableCallbacksCreateRowMutation.graphql.ts';
import type { useDatatableCallbacksAddColumnMutation as AddColumnMutation } from './graphql/__generated__/useDatatableCallbacksAddColumnMutation.graphql.ts';
import type { useDatatableCallbacksUpdateTableMutation as UpdateTableMutation } from './graphql/__generated__/useDatatableCallbacksUpdateTableMutation.graphql.ts';

export interface ColumnInput {
  name?: string;
  columnType?: string;
  config?: unknown;
  required?: boolean;
  description?: string;
}

export interface UsagePage {
  pageId: string;
  title: string | null;
  inBar: boolean;
  datatableId: string;
  columnIds: readonly string[];
}

export interface RecordUsage {
  recordType: {
    id: string;
    singular: string | null;
    plural: string | null;
    keptBy: string | null;
    functionOwned: { functionId: string; title: string | null; url: string | null } | null;
    sync: { adapterId: string; operationName: string | null; status: string | null } | null;
    freshness: { state: string | null; label: string | null } | null;
  } | null;
  recordViews: readonly { pageId: string; title: string | null; inUse: boolean }[];
}

export interface DataHomeTable {
  id: string;
  name: string | null;
  description: string | null;
  rowCount: number | null;
  columnCount: number | null;
  updatedAt: string | null;
  schemaRevision: number | null;
  columns: DatatableColumn[];
}

export interface DataHomePage {
  tables: DataHomeTable[];
  hasMore: boolean;
  endCursor: string | null;
}

// The writes both screens make; the data home sends them under its own names.
export interface DatatableWrites {
  createRow(datatableId: string, data: Record<string, unknown>): Promise<DatatableRow>;
  updateRow(id: string, data: Record<string, unknown>): Promise<void>;
  deleteRow(id: string): Promise<void>;
  addColumn(datatableId: string, input: ColumnInput): Promise<DatatableColumn>;
  updateColumn(id: string, input: ColumnInput, impactReceiptId: string | null): Promise<void>;
  deleteColumn(id: string, impactReceiptId: string | null): Promise<void>;
  reorderColumns(datatableId: string, columnIds: string[]): Promise<void>;
  updateTable(id: string, input: { name?: string; description?: string }): Promise<{ updatedAt: string | null }>;
}

export interface DatatableService extends DatatableWrites {
  getTable(datatableId: string): Promise<Datatable | null>;
  rowsPage(datatableId: string, first: number, after: string | null): Promise<RowPage<DatatableRow> & { totalCount: number | null }>;
  reviewChange(datatableId: string, change: SchemaChange, expectedSchemaRevision: number | null): Promise<SchemaReview>;
  deleteTable(id: string, expectedRevision: string): Promise<void>;
  release(datatableId: string): Promise<void>;
  usagePages(tarvelId: string): Promise<UsagePage[]>;
  recordUsage(datatableId: string): Promise<RecordUsage | null>;
  // the data home
  homeTables(tarvelId: string, query: string, first: number, after: string | null): Promise<DataHomePage>;
  createTable(tarvelId: string, name: string): Promise<{ id: string }>;
  home: DatatableWrites;
}

const plain = <T,>(value: unknown) => value as T;
const rowOf = (raw: { id: string; data?: unknown; createdAt?: string | null; updatedAt?: string | null }): DatatableRow => ({
  id: raw.id,
  data: raw.data && typeof raw.data === 'object' && !Array.isArray(raw.data) ? (raw.data as Record<string, unknown>) : {},
  createdAt: raw.createdAt ?? null,
  updatedAt: raw.updatedAt ?? null,
});
const columnOf = (raw: unknown): DatatableColumn => {
  const c = raw as Partial<DatatableColumn> & { id: string; name: string; columnType: string; columnIndex: number };
  return { id: c.id, name: c.name, fieldKey: c.fieldKey ?? null, columnType: c.columnType, columnIndex: c.columnIndex, config: c.config ?? null, required: c.required ?? null, description: c.description ?? null };
};
const tableOf = (raw: GetQuery['response']['datatable']): Datatable | null =>
  raw
    ? {
        ...plain<Datatable>(raw),
        columns: (raw.columns ?? []).map(columnOf),
        schemaDependencies: raw.schemaDependencies
          ? { apps: plain<AppDependency[]>(raw.schemaDependencies.apps), relatedTables: plain<Datatable['schemaDependencies'] & object>(raw.schemaDependencies).relatedTables }
          : null,
      }
    : null;

function writesOf(environment: Environment, docs: Record<keyof DatatableWrites, GraphQLTaggedNode>): DatatableWrites {
  const send = <M extends MutationParameters>(doc: GraphQLTaggedNode, variables: M['variables']) => commitMutationAsync<M>(environment, doc, variables);
  return {
    async createRow(datatableId, data) {
      return rowOf((await send<CreateRowMutation>(docs.createRow, { datatableId, data })).createDatatableRow);
    },
    async updateRow(id, data) {
      await send(docs.updateRow, { id, data });
    },
    async deleteRow(id) {
      await send(docs.deleteRow, { id });
    },
    async addColumn(datatableId, input) {
      return columnOf((await send<AddColumnMutation>(docs.addColumn, { datatableId, input })).addDatatableColumn);
    },
    async updateColumn(id, input, impactReceiptId) {
      await send(docs.updateColumn, { id, input, impactReceiptId });
    },
    async deleteColumn(id, impactReceiptId) {
      await send(docs.deleteColumn, { id, impactReceiptId });
    },
    async reorderColumns(datatableId, columnIds) {
      await send(docs.reorderColumns, { datatableId, columnIds });
    },
    async updateTable(id, input) {
      const answer = await send<UpdateTableMutation>(docs.updateTable, { id, input });
      return { updatedAt: answer.updateDatatable.updatedAt ?? null };
    },
  };
}

export function relayDatatableService(environment: Environment): DatatableService {
  const tableWrites = writesOf(environment, {
    createRow: calls.useDatatableCallbacksCreateRowMutation,
    updateRow: calls.useDatatableCallbacksUpdateRowMutation,
    deleteRow: calls.useDatatableCallbacksDeleteRowMutation,
    addColumn: calls.useDatatableCallbacksAddColumnMutation,
    updateColumn: calls.useDatatableCallbacksUpdateColumnMutation,
    deleteColumn: calls.useDatatableCallbacksDeleteColumnMutation,
    reorderColumns: calls.useDatatableCallbacksReorderColumnsMutation,
    updateTable: calls.useDatatableCallbacksUpdateTableMutation,
  });
  const homeWrites = writesOf(environment, {
    createRow: home.tarvelDataTableActionsCreateRowMutation,
    updateRow: home.tarvelDataTableActionsUpdateRowMutation,
    deleteRow: home.tarvelDataTableActionsDeleteRowMutation,
    addColumn: home.tarvelDataTableActionsAddColumnMutation,
    updateColumn: home.tarvelDataTableActionsUpdateColumnMutation,
    deleteColumn: home.tarvelDataTableActionsDeleteColumnMutation,
    reorderColumns: home.tarvelDataTableActionsReorderColumnsMutation,
    updateTable: home.tarvelDataTableActionsUpdateMutation,
  });
  return {
    ...tableWrites,
    home: homeWrites,
    async getTable(datatableId) {
      return tableOf((await fetchQueryAsync<GetQuery>(environment, calls.useDatatableCallbacksGetQuery, { datatableId })).datatable);
    },
    async rowsPage(datatableId, first, after) {
      const page = (await fetchQueryAsync<RowsQuery>(environment, datatableRowsPageQuery, { datatableId, first, after })).datatableRowsConnection;
      return { rows: page.rows.map(rowOf), hasNextPage: page.pageInfo.hasNextPage, endCursor: page.pageInfo.endCursor ?? null, totalCount: page.totalCount ?? null };
    },
    async reviewChange(datatableId, change, expectedSchemaRevision) {
      const answer = await commitMutationAsync<ReviewMutation>(environment, calls.useDatatableCallbacksReviewSchemaChangeMutation, { datatableId, change, expectedSchemaRevision });
      return plain<SchemaReview>(answer.reviewDatatableSchemaChange);
    },
    async deleteTable(id, expectedRevision) {
      await commitMutationAsync(environment, calls.useDatatableCallbacksDeleteTableMutation, { id, expectedRevision });
    },
    async release(datatableId) {
      await commitMutationAsync(environment, useReleaseDatatableFromFunctionMutation, { datatableId });
    },
    async usagePages(tarvelId) {
      return plain<UsagePage[]>((await fetchQueryAsync<PagesQuery>(environment, datatableRecordUsagePagesQuery, { tarvelId })).datatableRecordUsagePages);
    },
    async recordUsage(datatableId) {
      return plain<RecordUsage | null>((await fetchQueryAsync<TypeQuery>(environment, datatableRecordUsageTypeQuery, { datatableId })).datatableRecordUsage ?? null);
    },
    async homeTables(tarvelId, query, first, after) {
      const page = (await fetchQueryAsync<HomeQuery>(environment, tarvelTypeHomeOperationsDataPreviewQuery, { tarvelId, query: query === '' ? null : query, first, after })).tarvelDataTables;
      return { tables: page.tables.map((t) => ({ ...plain<DataHomeTable>(t), columns: (t.columns ?? []).map(columnOf) })), hasMore: page.hasMore, endCursor: page.endCursor ?? null };
    },
    createTable: (tarvelId, name) => relayBuildPaneService(environment).createTable(tarvelId, name),
  };
}

export const DatatableServiceContext = createContext<DatatableService | null>(null);

export function useDatatableService(): DatatableService {
  const given = useContext(DatatableServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => {
    if (given) return given;
    if (!relay) throw new Error('No record store for the data tables');
    return relayDatatableService(relay.environment as Environment);
  }, [given, relay]);
}
