// Data tables as the service keeps them: typed columns whose schema revision
// grows with every schema change, rows read by cursor, and the review a
// schema change passes first. A change is BREAKING when a published App
// reads the column; its receipt holds only for the revision it was given and
// until it expires. Beside them: the data home's list of a tarvel's tables
// (with the tables the "New" menu made) and what reads a table.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord, withRelativeTimes } from '../../records.ts';

type Json = Record<string, unknown>;

export interface DatatableColumnRecord {
  id: string;
  name: string;
  fieldKey: string | null;
  columnType: string;
  columnIndex: number;
  config: Json | null;
  required: boolean;
  description: string | null;
}

export interface DatatableRowRecord {
  id: string;
  data: Json;
  createdAt: string;
  updatedAt: string;
}

export interface DatatableAppRecord {
  appId: string;
  appTitle: string | null;
  appUrl: string | null;
  publicationId: string | null;
  publicationNumber: number | null;
  modelKey: string | null;
  status: string;
  repairReason: string | null;
  // the field keys of the columns the App reads
  requiredFields: string[];
}

export interface DatatableRecord {
  id: string;
  tarvelId: string;
  name: string;
  description: string | null;
  entityKey: string | null;
  schemaRevision: number;
  schemaFingerprint: string | null;
  managedByFunction: { functionId: string; title: string | null; viewerCanRelease: boolean } | null;
  semanticConfig: unknown;
  updatedAt: string;
  tags: string[];
  columns: DatatableColumnRecord[];
  rows: DatatableRowRecord[];
  apps: DatatableAppRecord[];
}

export interface DatatablesSeed {
  tables?: Partial<DatatableRecord>[];
  // pages that read tables, by tarvel: {tarvelId, pages}
  pages?: { tarvelId: string; pages: Json[] }[];
  // the record type and views of a table: {datatableId, recordType, recordViews}
  usage?: { datatableId: string; recordType: Json | null; recordViews: Json[] }[];
}

interface Receipt {
  receiptId: string;
  datatableId: string;
  columnId: string;
  kind: string;
  schemaRevision: number;
  expiresAt: number;
  classification: string;
}

const RECEIPT_LIFETIME_MS = 10 * 60 * 1000;
const PAGE_LIMIT = 500;
const OPERATIONS = new Set([
  'useDatatableCallbacksGetQuery',
  'artifactGraphqlDetailQuery',
  'datatableRowsPageQuery',
  'useDatatableCallbacksCreateRowMutation',
  'useDatatableCallbacksUpdateRowMutation',
  'useDatatableCallbacksDeleteRowMutation',
  'useDatatableCallbacksAddColumnMutation',
  'useDatatableCallbacksReviewSchemaChangeMutation',
  'useDatatableCallbacksUpdateColumnMutation',
  'useDatatableCallbacksDeleteColumnMutation',
  'useDatatableCallbacksReorderColumnsMutation',
  'useDatatableCallbacksUpdateTableMutation',
  'useDatatableCallbacksDeleteTableMutation',
  'useReleaseDatatableFromFunctionMutation',
  'tarvelTypeHomeOperationsDataPreviewQuery',
  'tarvelDataTableActionsUpdateMutation',
  'tarvelDataTableActionsAddColumnMutation',
  'tarvelDataTableActionsUpdateColumnMutation',
  'tarvelDataTableActionsDeleteColumnMutation',
  'tarvelDataTableActionsReorderColumnsMutation',
  'tarvelDataTableActionsCreateRowMutation',
  'tarvelDataTableActionsUpdateRowMutation',
  'tarvelDataTableActionsDeleteRowMutation',
  'datatableRecordUsagePagesQuery',
  'datatableRecordUsageTypeQuery',
]);
const COLUMN_KINDS = new Set(['text', 'number', 'boolean', 'date', 'select', 'multiselect', 'url', 'email', 'currency', 'percent', 'duration', 'user', 'reference']);
const CHOICE_KINDS = new Set(['select', 'multiselect']);

const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });
const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const fieldKeyOf = (name: string) => name.trim().toLowerCase().replace(/[^a-z0-9]+/g, '_').replace(/^_+|_+$/g, '') || 'field';

function normaliseTable(raw: Partial<DatatableRecord>, at: string): DatatableRecord {
  const columns = (raw.columns ?? []).map((c, i) => ({
    id: c.id,
    name: c.name,
    fieldKey: c.fieldKey ?? fieldKeyOf(c.name),
    columnType: c.columnType,
    columnIndex: c.columnIndex ?? i,
    config: c.config ?? null,
    required: c.required ?? false,
    description: c.description ?? null,
  }));
  return {
    id: text(raw.id),
    tarvelId: text(raw.tarvelId),
    name: text(raw.name) || 'Untitled table',
    description: raw.description ?? null,
    entityKey: raw.entityKey ?? null,
    schemaRevision: raw.schemaRevision ?? 1,
    schemaFingerprint: raw.schemaFingerprint ?? null,
    managedByFunction: raw.managedByFunction ?? null,
    semanticConfig: raw.semanticConfig ?? null,
    updatedAt: raw.updatedAt ?? at,
    tags: raw.tags ?? [],
    columns,
    rows: (raw.rows ?? []).map((r) => ({ id: r.id, data: r.data ?? {}, createdAt: r.createdAt ?? at, updatedAt: r.updatedAt ?? r.createdAt ?? at })),
    apps: (raw.apps ?? []).map((a) => ({ ...a, requiredFields: a.requiredFields ?? [], status: a.status ?? 'compatible', repairReason: a.repairReason ?? null })),
  };
}

export class DatatablesModel implements StandinModel {
  private seeded: DatatablesSeed = {};
  private tables = new Map<string, DatatableRecord>();
  private pages = new Map<string, Json[]>();
  private usage = new Map<string, { recordType: Json | null; recordViews: Json[] }>();
  private receipts = new Map<string, Receipt>();
  private repeatCursor = new Set<string>();
  private refusals = new Map<string, string>();
  private adopted = new Set<string>();
  private nextId = 1;
  private lastStamp = 0;

  // `madeElsewhere` lists the tables the "New" menu made, which the data
  // home lists beside the seeded ones; `clock` gives the time in ms.
  constructor(
    private madeElsewhere: () => readonly { id: string; tarvelId: string; name: string }[] = () => [],
    private clock: () => number = Date.now,
  ) {}

  reset(): void {
    this.receipts.clear();
    this.repeatCursor.clear();
    this.refusals.clear();
    this.adopted.clear();
    this.nextId = 1;
    this.load(this.seeded);
  }

  // A seed file's `datatables` section; answers its problems.
  seed(section: DatatablesSeed | undefined): string[] {
    if (section === undefined) return [];
    const problems = seedProblems(section);
    if (problems.length > 0) return problems;
    this.seeded = copy(section);
    this.load(this.seeded);
    return [];
  }

  table(id: string): DatatableRecord | undefined {
    this.adopt();
    return this.tables.get(id);
  }

  private load(section: DatatablesSeed): void {
    const at = new Date(this.clock()).toISOString();
    this.tables = new Map((section.tables ?? []).map((raw) => [text(raw.id), normaliseTable(copy(raw), at)]));
    this.pages = new Map((section.pages ?? []).map((entry) => [entry.tarvelId, copy(entry.pages)]));
    this.usage = new Map((section.usage ?? []).map((entry) => [entry.datatableId, { recordType: copy(entry.recordType), recordViews: copy(entry.recordViews) }]));
  }

  // Every answer's time is later than the one before, so that a table's
  // `updatedAt` works as its revision.
  private stamp(): string {
    this.lastStamp = Math.max(this.clock(), this.lastStamp + 1);
    return new Date(this.lastStamp).toISOString();
  }

  private adopt(): void {
    for (const made of this.madeElsewhere()) {
      if (this.adopted.has(made.id) || this.tables.has(made.id)) continue;
      this.adopted.add(made.id);
      this.tables.set(made.id, normaliseTable({ id: made.id, tarvelId: made.tarvelId, name: made.name }, this.stamp()));
    }
  }

  private need(id: string): DatatableRecord {
    const table = this.table(id);
    if (!table) throw refusal('Datatable not found', 'NOT_FOUND');
    return table;
  }

  private columnOf(columnId: string): { table: DatatableRecord; column: DatatableColumnRecord } {
    this.adopt();
    for (const table of this.tables.values()) {
      const column = table.columns.find((c) => c.id === columnId);
      if (column) return { table, column };
    }
    throw refusal('Column not found', 'NOT_FOUND');
  }

  private rowOf(rowId: string): { table: DatatableRecord; row: DatatableRowRecord } {
    for (const table of this.tables.values()) {
      const row = table.rows.find((r) => r.id === rowId);
      if (row) return { table, row };
    }
    throw refusal('Row not found', 'NOT_FOUND');
  }

  private refuseIfScripted(field: string): void {
    const message = this.refusals.get(field);
    if (message === undefined) return;
    this.refusals.delete(field);
    throw refusal(message, 'SCRIPTED');
  }

  private schemaChanged(table: DatatableRecord): void {
    table.schemaRevision += 1;
    table.schemaFingerprint = 'sf_' + table.id + '_' + table.schemaRevision;
    table.updatedAt = this.stamp();
  }

  private view(table: DatatableRecord): Json {
    const relatedTables: Json[] = [];
    for (const other of this.tables.values()) {
      for (const column of other.columns) {
        if (column.columnType !== 'reference' || column.config?.targetDatatableId !== table.id) continue;
        relatedTables.push({ datatableId: other.id, datatableName: other.name, columnId: column.id, fieldKey: column.fieldKey, fieldName: column.name, onDelete: text(column.config?.onDelete) || null });
      }
    }
    return {
      ...copy(table),
      columnCount: table.columns.length,
      rowCount: table.rows.length,
      schemaDependencies: { apps: copy(table.apps), relatedTables },
    };
  }

  // The Apps that read a column: a change to it needs their repair.
  private affected(table: DatatableRecord, column: DatatableColumnRecord): DatatableAppRecord[] {
    return table.apps.filter((app) => column.fieldKey !== null && app.requiredFields.includes(column.fieldKey));
  }

  private review(args: Json): unknown {
    const table = this.need(text(args.datatableId));
    const change = isRecord(args.change) ? args.change : {};
    const kind = text(change.kind);
    if (kind !== 'UPDATE_FIELD' && kind !== 'DELETE_FIELD') throw refusal('Unknown schema change ' + kind, 'BAD_REQUEST');
    const column = table.columns.find((c) => c.id === text(change.columnId));
    if (!column) throw refusal('Column not found', 'NOT_FOUND');
    if (typeof args.expectedSchemaRevision === 'number' && args.expectedSchemaRevision !== table.schemaRevision) {
      throw refusal('The schema changed since this table was opened', 'STALE_SCHEMA_REVISION');
    }
    const update = isRecord(change.update) ? change.update : {};
    // Only what an App reads can break it (see `changesShape`), or the
    // column gone.
    const touchesShape = kind === 'DELETE_FIELD' || changesShape(column, update);
    const apps = touchesShape ? this.affected(table, column) : [];
    const receipt: Receipt = {
      receiptId: 'dtr_' + this.nextId++,
      datatableId: table.id,
      columnId: column.id,
      kind,
      schemaRevision: table.schemaRevision,
      expiresAt: this.clock() + RECEIPT_LIFETIME_MS,
      classification: apps.length > 0 ? 'BREAKING' : 'COMPATIBLE',
    };
    this.receipts.set(receipt.receiptId, receipt);
    return {
      receiptId: receipt.receiptId,
      classification: receipt.classification,
      expectedSchemaRevision: receipt.schemaRevision,
      expiresAt: new Date(receipt.expiresAt).toISOString(),
      affectedApps: copy(apps),
    };
  }

  // A reviewed change carries its receipt; a breaking one must.
  private checkReceipt(table: DatatableRecord, column: DatatableColumnRecord, kind: string, receiptId: unknown, breaking: boolean): void {
    if (receiptId === undefined || receiptId === null) {
      if (breaking) throw refusal('This change needs a schema review first', 'SCHEMA_REVIEW_REQUIRED');
      return;
    }
    const receipt = this.receipts.get(text(receiptId));
    if (!receipt || receipt.datatableId !== table.id || receipt.columnId !== column.id || receipt.kind !== kind) throw refusal('Unknown schema review receipt', 'UNKNOWN_RECEIPT');
    if (receipt.schemaRevision !== table.schemaRevision) throw refusal('The schema changed since it was reviewed', 'STALE_SCHEMA_REVISION');
    if (receipt.expiresAt <= this.clock()) throw refusal('The schema review has expired', 'RECEIPT_EXPIRED');
    this.receipts.delete(receipt.receiptId);
  }

  private markRepair(table: DatatableRecord, column: DatatableColumnRecord, reason: string): void {
    for (const app of this.affected(table, column)) {
      app.status = 'repair_required';
      app.repairReason = reason;
    }
  }

  private addColumn(args: Json): unknown {
    const table = this.need(text(args.datatableId));
    const input = isRecord(args.input) ? args.input : {};
    const name = text(input.name).trim();
    if (name === '') throw refusal('A column needs a name', 'BAD_REQUEST');
    const columnType = text(input.columnType).toLowerCase() || 'text';
    if (!COLUMN_KINDS.has(columnType)) throw refusal('Unknown column type ' + columnType, 'BAD_REQUEST');
    const column: DatatableColumnRecord = {
      id: 'dtc_' + this.nextId++,
      name,
      fieldKey: fieldKeyOf(name),
      columnType,
      columnIndex: table.columns.length,
      config: CHOICE_KINDS.has(columnType) ? { options: optionsOf(input.config) } : isRecord(input.config) ? copy(input.config) : null,
      required: input.required === true,
      description: text(input.description) || null,
    };
    table.columns.push(column);
    this.schemaChanged(table);
    return copy(column);
  }

  private updateColumn(args: Json): unknown {
    const { table, column } = this.columnOf(text(args.id));
    const input = isRecord(args.input) ? args.input : {};
    const breaking = changesShape(column, input) && this.affected(table, column).length > 0;
    this.checkReceipt(table, column, 'UPDATE_FIELD', args.impactReceiptId, breaking);
    if (typeof input.name === 'string') {
      const name = input.name.trim();
      if (name === '') throw refusal('A column needs a name', 'BAD_REQUEST');
      column.name = name;
    }
    if (typeof input.columnType === 'string') {
      const kind = input.columnType.toLowerCase();
      if (!COLUMN_KINDS.has(kind)) throw refusal('Unknown column type ' + kind, 'BAD_REQUEST');
      column.columnType = kind;
    }
    if (input.config !== undefined && input.config !== null) {
      column.config = CHOICE_KINDS.has(column.columnType) ? { ...(isRecord(input.config) ? input.config : {}), options: optionsOf(input.config) } : isRecord(input.config) ? copy(input.config) : null;
    }
    if (typeof input.required === 'boolean') column.required = input.required;
    if (typeof input.description === 'string') column.description = input.description.trim() || null;
    if (breaking) this.markRepair(table, column, 'Column "' + column.name + '" changed');
    this.schemaChanged(table);
    return copy(column);
  }

  private deleteColumn(args: Json): unknown {
    const { table, column } = this.columnOf(text(args.id));
    const breaking = this.affected(table, column).length > 0;
    this.checkReceipt(table, column, 'DELETE_FIELD', args.impactReceiptId, breaking);
    if (breaking) this.markRepair(table, column, 'Column "' + column.name + '" was deleted');
    table.columns = table.columns.filter((c) => c !== column).map((c, i) => ({ ...c, columnIndex: i }));
    for (const row of table.rows) delete row.data[column.id];
    this.schemaChanged(table);
    return this.view(table);
  }

  private reorder(args: Json): unknown {
    const table = this.need(text(args.datatableId));
    const ids = Array.isArray(args.columnIds) ? args.columnIds.map(text) : [];
    const known = new Set(table.columns.map((c) => c.id));
    if (ids.length !== known.size || new Set(ids).size !== ids.length || ids.some((id) => !known.has(id))) throw refusal('The order must name every column once', 'BAD_REQUEST');
    for (const column of table.columns) column.columnIndex = ids.indexOf(column.id);
    table.columns.sort((a, b) => a.columnIndex - b.columnIndex);
    this.schemaChanged(table);
    return this.view(table);
  }

  private rowsPage(args: Json): unknown {
    const table = this.need(text(args.datatableId));
    const first = typeof args.first === 'number' ? args.first : 0;
    if (first < 1 || first > PAGE_LIMIT) throw refusal('first must be between 1 and ' + PAGE_LIMIT, 'BAD_REQUEST');
    let start = 0;
    if (typeof args.after === 'string') {
      const index = table.rows.findIndex((r) => 'cur_' + r.id === args.after);
      if (index < 0) throw refusal('Unknown cursor', 'BAD_REQUEST');
      start = index + 1;
    }
    const rows = table.rows.slice(start, start + first);
    const hasNextPage = start + rows.length < table.rows.length;
    // A scripted fault: the service answers the cursor it was given again.
    const endCursor = this.repeatCursor.has(table.id) && typeof args.after === 'string' ? args.after : rows.length > 0 ? 'cur_' + rows[rows.length - 1]!.id : null;
    return { rows: copy(rows), totalCount: table.rows.length, pageInfo: { hasNextPage, endCursor } };
  }

  private checkData(table: DatatableRecord, data: unknown): Json {
    if (!isRecord(data)) throw refusal('Row data must be an object', 'BAD_REQUEST');
    const known = new Set(table.columns.map((c) => c.id));
    for (const key of Object.keys(data)) if (!known.has(key)) throw refusal('Unknown column ' + key, 'BAD_REQUEST');
    return data;
  }

  private createRow(args: Json): unknown {
    this.refuseIfScripted('createDatatableRow');
    const table = this.need(text(args.datatableId));
    const data = this.checkData(table, args.data);
    const at = this.stamp();
    const row: DatatableRowRecord = { id: 'dtrow_' + this.nextId++, data: Object.fromEntries(Object.entries(data).filter(([, v]) => v !== null)), createdAt: at, updatedAt: at };
    table.rows.push(row);
    return copy(row);
  }

  private updateRow(args: Json): unknown {
    this.refuseIfScripted('updateDatatableRow');
    const { table, row } = this.rowOf(text(args.id));
    const data = this.checkData(table, args.data);
    for (const [key, value] of Object.entries(data)) {
      if (value === null) delete row.data[key];
      else row.data[key] = copy(value);
    }
    row.updatedAt = this.stamp();
    return copy(row);
  }

  private deleteRow(args: Json): unknown {
    this.refuseIfScripted('deleteDatatableRow');
    const { table, row } = this.rowOf(text(args.id));
    table.rows = table.rows.filter((r) => r !== row);
    return { id: row.id };
  }

  private updateTable(args: Json): unknown {
    this.refuseIfScripted('updateDatatable');
    const table = this.need(text(args.id));
    const input = isRecord(args.input) ? args.input : {};
    if (typeof input.name === 'string') {
      const name = input.name.trim();
      if (name === '') throw refusal('A table needs a name', 'BAD_REQUEST');
      table.name = name;
    }
    if (typeof input.description === 'string') table.description = input.description.trim() || null;
    table.updatedAt = this.stamp();
    return this.view(table);
  }

  private deleteTable(args: Json): unknown {
    const table = this.need(text(args.id));
    if (text(args.expectedRevision) !== table.updatedAt) throw refusal('This table changed since you opened it', 'CONFLICT');
    this.tables.delete(table.id);
    return { id: table.id };
  }

  private release(args: Json): unknown {
    const table = this.need(text(args.datatableId));
    if (!table.managedByFunction) throw refusal('No Tool keeps this table', 'BAD_REQUEST');
    if (!table.managedByFunction.viewerCanRelease) throw refusal('You can’t release this table from its Tool', 'FORBIDDEN');
    table.managedByFunction = null;
    table.updatedAt = this.stamp();
    return this.view(table);
  }

  private home(args: Json): unknown {
    this.adopt();
    const query = text(args.query).trim().toLowerCase();
    const first = typeof args.first === 'number' ? args.first : 0;
    if (first < 1 || first > PAGE_LIMIT) throw refusal('first must be between 1 and ' + PAGE_LIMIT, 'BAD_REQUEST');
    const all = [...this.tables.values()]
      .filter((t) => t.tarvelId === text(args.tarvelId))
      .filter((t) => query === '' || t.name.toLowerCase().includes(query) || (t.description ?? '').toLowerCase().includes(query))
      .sort((a, b) => b.updatedAt.localeCompare(a.updatedAt) || a.id.localeCompare(b.id));
    const start = typeof args.after === 'string' ? Number(args.after.replace(/^off_/, '')) : 0;
    if (!Number.isInteger(start) || start < 0) throw refusal('Unknown cursor', 'BAD_REQUEST');
    const tables = all.slice(start, start + first);
    const end = start + tables.length;
    return { tables: tables.map((t) => this.view(t)), hasMore: end < all.length, endCursor: end < all.length ? 'off_' + end : null };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      datatable: ({ id }: { id: string }) => {
        const table = this.table(id);
        return table ? this.view(table) : null;
      },
      datatableRowsConnection: (args: Json) => this.rowsPage(args),
      createDatatableRow: (args: Json) => this.createRow(args),
      updateDatatableRow: (args: Json) => this.updateRow(args),
      deleteDatatableRow: (args: Json) => this.deleteRow(args),
      addDatatableColumn: (args: Json) => this.addColumn(args),
      reviewDatatableSchemaChange: (args: Json) => this.review(args),
      updateDatatableColumn: (args: Json) => this.updateColumn(args),
      deleteDatatableColumn: (args: Json) => this.deleteColumn(args),
      reorderDatatableColumns: (args: Json) => this.reorder(args),
      updateDatatable: (args: Json) => this.updateTable(args),
      deleteDatatable: (args: Json) => this.deleteTable(args),
      releaseDatatableFromFunction: (args: Json) => this.release(args),
      tarvelDataTables: (args: Json) => this.home(args),
      datatableRecordUsagePages: ({ tarvelId }: { tarvelId: string }) => copy(this.pages.get(tarvelId) ?? []),
      datatableRecordUsage: ({ datatableId }: { datatableId: string }) => {
        this.need(datatableId);
        return copy(this.usage.get(datatableId) ?? { recordType: null, recordViews: [] });
      },
    };
  }

  // `POST datatables/seed`: seeds like the demo's section, its relative
  // times ("now-2d", "today+3") counted from now in UTC.
  // `GET datatables/table?id=`: one table as stored.
  // `POST datatables/repeat-cursor {datatableId}`: row pages after the
  // first answer the cursor they were given.
  // `POST datatables/refuse {field, message}`: the next call of that field fails.
  // `POST datatables/expire-receipts`: every review receipt has expired.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST datatables/seed': {
        const problems = this.seed(withRelativeTimes(body, this.clock()) as DatatablesSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST datatables/table': {
        const table = this.table(text(body.id));
        return table ? { ok: true, value: copy(table) } : { ok: false, error: 'No table ' + text(body.id) };
      }
      case 'POST datatables/repeat-cursor':
        this.repeatCursor.add(text(body.datatableId));
        return { ok: true, value: null };
      case 'POST datatables/refuse':
        if (text(body.field) === '' || text(body.message) === '') return { ok: false, error: 'expected a field and a message' };
        this.refusals.set(text(body.field), text(body.message));
        return { ok: true, value: null };
      case 'POST datatables/expire-receipts':
        for (const receipt of this.receipts.values()) receipt.expiresAt = this.clock();
        return { ok: true, value: null };
      default:
        return undefined;
    }
  }
}

// What an App reads of a column: its name, its kind and the options it can
// meet. New options, a description or requiredness break nothing.
function changesShape(column: DatatableColumnRecord, update: Json): boolean {
  if (typeof update.name === 'string' && update.name.trim() !== column.name) return true;
  if (typeof update.columnType === 'string' && update.columnType.toLowerCase() !== column.columnType) return true;
  if (update.config === undefined || update.config === null) return false;
  if (!CHOICE_KINDS.has(column.columnType)) return JSON.stringify(update.config) !== JSON.stringify(column.config);
  const kept = new Set(optionsOf(update.config));
  return optionsOf(column.config).some((option) => !kept.has(option));
}

// A choice column's options: distinct trimmed non-empty texts, in order.
function optionsOf(config: unknown): string[] {
  const raw = isRecord(config) && Array.isArray(config.options) ? config.options : [];
  return [...new Set(raw.filter((o): o is string => typeof o === 'string').map((o) => o.trim()).filter((o) => o !== ''))];
}

function seedProblems(section: unknown): string[] {
  if (!isRecord(section)) return ['datatables: expected an object with tables'];
  const problems: string[] = [];
  const tables = section.tables ?? [];
  if (!Array.isArray(tables)) return ['datatables.tables: expected a list'];
  const ids = new Set<string>();
  tables.forEach((table, i) => {
    const path = `datatables.tables[${i}]`;
    if (!isRecord(table) || typeof table.id !== 'string' || typeof table.tarvelId !== 'string') return void problems.push(`${path}: expected a table with an id and a tarvelId`);
    if (ids.has(table.id)) problems.push(`${path}.id: ${table.id} is seeded twice`);
    ids.add(table.id);
    const columns = Array.isArray(table.columns) ? table.columns : [];
    const columnIds = new Set<string>();
    columns.forEach((column, j) => {
      if (!isRecord(column) || typeof column.id !== 'string' || typeof column.name !== 'string' || !COLUMN_KINDS.has(text(column.columnType))) {
        return void problems.push(`${path}.columns[${j}]: expected a column with an id, a name and a known columnType`);
      }
      columnIds.add(column.id);
    });
    (Array.isArray(table.rows) ? table.rows : []).forEach((row, j) => {
      if (!isRecord(row) || typeof row.id !== 'string' || !isRecord(row.data)) return void problems.push(`${path}.rows[${j}]: expected a row with an id and data`);
      for (const key of Object.keys(row.data)) if (!columnIds.has(key)) problems.push(`${path}.rows[${j}].data.${key}: not a column of the table`);
    });
  });
  return problems;
}

// The seed section held to the schema: its columns, rows and App
// dependencies are records of the schema's types.
export function datatablesSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  const own = seedProblems(section);
  if (own.length > 0) return own.map((message) => ({ path: 'datatables', expected: 'a datatables section', message }));
  const problems: FixtureProblem[] = [];
  ((section as DatatablesSeed).tables ?? []).forEach((table, i) => {
    const path = `datatables.tables[${i}]`;
    (table.columns ?? []).forEach((column, j) => problems.push(...checker.checkRecord('DatatableColumn', { ...column, columnIndex: column.columnIndex ?? j }, `${path}.columns[${j}]`)));
    (table.rows ?? []).forEach((row, j) => problems.push(...checker.checkRecord('DatatableRow', row, `${path}.rows[${j}]`)));
    (table.apps ?? []).forEach((app, j) => problems.push(...checker.checkRecord('DatatableAppDependency', app, `${path}.apps[${j}]`)));
  });
  return problems;
}
