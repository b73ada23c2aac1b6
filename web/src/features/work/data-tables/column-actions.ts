// Column changes, each reviewed against the table's schema revision where
// the service asks for it, with the failure text of its kind.
import { optionsForKindChange, optionsOf } from './cells.ts';
import { isChoiceKind } from './kinds.ts';
import { runReviewedChange, type SchemaChange, type SchemaReview } from './schema-review.ts';
import type { ColumnInput, DatatableWrites } from './services.ts';
import { TEXT } from './texts.ts';
import type { Datatable, DatatableColumn } from './types.ts';

export interface ColumnActionDeps {
  writes: DatatableWrites;
  review(datatableId: string, change: SchemaChange, expectedSchemaRevision: number | null): Promise<SchemaReview>;
  confirm(question: { title: string; description?: string; confirmLabel: string; destructive?: boolean }): Promise<boolean>;
  table(): Datatable;
  // the values a column's cells hold now
  values(columnId: string): unknown[];
  // after a change: the table read again (rows stay)
  refresh(): Promise<void>;
  // after some failures: everything read again
  reload(): void;
  fail(title: string, detail?: string): void;
}

const detailOf = (error: unknown) => (error instanceof Error && error.message ? error.message : undefined);

export function columnActions(deps: ColumnActionDeps) {
  async function reviewed(change: SchemaChange, send: (receipt: string | null) => Promise<void>, failure: string, reloadOnFailure = false): Promise<boolean> {
    const table = deps.table();
    try {
      const sent = await runReviewedChange(change, table.schemaRevision, {
        review: (c) => deps.review(table.id, c, table.schemaRevision),
        confirm: (question) => deps.confirm({ title: question, confirmLabel: 'Apply anyway', destructive: true }),
        apply: send,
      });
      if (sent) await deps.refresh();
      return sent;
    } catch (error) {
      deps.fail(failure, detailOf(error));
      if (reloadOnFailure) deps.reload();
      return false;
    }
  }

  const update = (column: DatatableColumn, input: ColumnInput, failure: string, reloadOnFailure = false) =>
    reviewed({ kind: 'UPDATE_FIELD', columnId: column.id, update: { ...input } }, (receipt) => deps.writes.updateColumn(column.id, input, receipt), failure, reloadOnFailure);

  return {
    async add(input: ColumnInput): Promise<boolean> {
      try {
        await deps.writes.addColumn(deps.table().id, input);
        await deps.refresh();
        return true;
      } catch (error) {
        deps.fail(TEXT.addColumnFailed, detailOf(error));
        return false;
      }
    },
    rename: (column: DatatableColumn, name: string) => update(column, { name: name.trim() }, TEXT.renameColumnFailed),
    changeKind(column: DatatableColumn, columnType: string) {
      const options = optionsForKindChange(column.columnType, columnType, column.config, deps.values(column.id));
      const input: ColumnInput = options === null ? { columnType } : { columnType, config: { ...(isChoiceKind(column.columnType) ? (column.config as object) : {}), options } };
      return update(column, input, TEXT.kindFailed);
    },
    setOptions: (column: DatatableColumn, options: string[]) =>
      update(column, { config: { ...((column.config as object | null) ?? {}), options } }, TEXT.optionsFailed, true),
    // Requiredness and descriptions change no App's reading of the table.
    async setDetails(column: DatatableColumn, input: Pick<ColumnInput, 'required' | 'description'>): Promise<boolean> {
      try {
        await deps.writes.updateColumn(column.id, input, null);
        await deps.refresh();
        return true;
      } catch (error) {
        deps.fail('Failed to update column', detailOf(error));
        return false;
      }
    },
    async remove(column: DatatableColumn): Promise<boolean> {
      const sure = await deps.confirm({ title: TEXT.deleteColumn, description: TEXT.deleteColumnDetail, confirmLabel: 'Delete', destructive: true });
      if (!sure) return false;
      return reviewed({ kind: 'DELETE_FIELD', columnId: column.id }, (receipt) => deps.writes.deleteColumn(column.id, receipt), TEXT.deleteColumnFailed);
    },
    async reorder(columnIds: string[]): Promise<boolean> {
      try {
        await deps.writes.reorderColumns(deps.table().id, columnIds);
        await deps.refresh();
        return true;
      } catch (error) {
        deps.fail('Failed to reorder columns', detailOf(error));
        deps.reload();
        return false;
      }
    },
    currentOptions: (column: DatatableColumn) => optionsOf(column.config),
  };
}

export type ColumnActions = ReturnType<typeof columnActions>;
