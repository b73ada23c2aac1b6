// A table and its rows as the table view holds them (the generated shapes
// carry readonly lists and optional nulls; the view reads plain ones).
export interface DatatableColumn {
  id: string;
  name: string;
  fieldKey: string | null;
  columnType: string;
  columnIndex: number;
  config: unknown;
  required: boolean | null;
  description: string | null;
}

export interface DatatableRow {
  id: string;
  data: Record<string, unknown>;
  createdAt: string | null;
  updatedAt: string | null;
}

export interface AppDependency {
  appId: string;
  appTitle: string | null;
  appUrl: string | null;
  publicationId: string | null;
  publicationNumber: number | null;
  modelKey: string | null;
  status: string;
  repairReason: string | null;
  requiredFields: readonly string[];
}

export interface RelatedTable {
  datatableId: string;
  datatableName: string | null;
  columnId: string;
  fieldKey: string | null;
  fieldName: string | null;
  onDelete: string | null;
}

export interface Datatable {
  id: string;
  name: string | null;
  description: string | null;
  entityKey: string | null;
  schemaRevision: number | null;
  schemaFingerprint: string | null;
  managedByFunction: { functionId: string; title: string | null; viewerCanRelease: boolean } | null;
  semanticConfig: unknown;
  rowCount: number | null;
  updatedAt: string | null;
  columns: DatatableColumn[];
  schemaDependencies: { apps: AppDependency[]; relatedTables: RelatedTable[] } | null;
}
