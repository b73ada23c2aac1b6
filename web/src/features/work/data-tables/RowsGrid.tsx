// The rows tab: local filters, sort and pages over every row of the table,
// and cells edited in place.
import { useMemo, useState } from 'react';
import { useTable, type PaginationState, type SortingState } from '@tanstack/react-table';
import { Trash2, X } from 'lucide-react';
import { Button, Checkbox, Input, Select, toast } from '@ground/kit/index.ts';
import { cellNavigationFlags } from './cell-flags.ts';
import { nextCell } from './cell-navigation.ts';
import { displayText, isMissing, optionsOf, optionsWith, savedValue } from './cells.ts';
import { CellEditor, type EditorInput, type EditorMove } from './CellEditor.tsx';
import type { ColumnActions } from './column-actions.ts';
import { columnFiltersOf, gridColumns, gridFeatures } from './grid-table.ts';
import { DEFAULT_PAGE_SIZE, FILTER_OPERATORS, PAGE_SIZES, type FilterOperator, type RowFilter } from './grid-rules.ts';
import { isEditableKind, kindOf } from './kinds.ts';
import type { DatatableWrites } from './services.ts';
import { TEXT } from './texts.ts';
import type { Datatable, DatatableColumn, DatatableRow } from './types.ts';

export interface RowsGridProps {
  table: Datatable;
  rows: DatatableRow[];
  writes: DatatableWrites;
  actions: ColumnActions;
  setRows: (change: (rows: DatatableRow[]) => DatatableRow[]) => void;
  reload: () => void;
  confirm: (question: { title: string; description?: string; confirmLabel: string; destructive?: boolean }) => Promise<boolean>;
}

interface Editing {
  rowId: string;
  columnId: string;
}

const same = (a: unknown, b: unknown) => JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

export function RowsGrid({ table, rows, writes, actions, setRows, reload, confirm }: RowsGridProps) {
  const columns = table.columns;
  const [sorting, setSorting] = useState<SortingState>([]);
  const [filters, setFilters] = useState<RowFilter[]>([]);
  const [pagination, setPagination] = useState<PaginationState>({ pageIndex: 0, pageSize: DEFAULT_PAGE_SIZE });
  const [editing, setEditing] = useState<Editing | null>(null);
  const columnDefs = useMemo(() => gridColumns(columns), [columns]);
  const columnFilters = useMemo(() => columnFiltersOf(filters), [filters]);

  const grid = useTable({
    features: gridFeatures,
    data: rows,
    columns: columnDefs,
    getRowId: (row: DatatableRow) => row.id,
    state: { sorting, columnFilters, pagination },
    onSortingChange: setSorting,
    onPaginationChange: setPagination,
    autoResetPageIndex: false,
  });
  const pageRows = grid.getRowModel().rows.map((row) => row.original);
  const matching = grid.getFilteredRowModel().rows.length;
  const pageCount = Math.max(1, Math.ceil(matching / pagination.pageSize));

  // Changing the filters returns to the first page.
  const changeFilters = (next: RowFilter[]) => {
    setFilters(next);
    setPagination((now) => ({ ...now, pageIndex: 0 }));
  };

  const toggleSort = (columnId: string) => {
    const now = sorting[0]?.id === columnId ? sorting[0] : null;
    setSorting(now === null ? [{ id: columnId, desc: false }] : now.desc ? [] : [{ id: columnId, desc: true }]);
  };

  async function saveCell(row: DatatableRow, column: DatatableColumn, input: EditorInput) {
    const kind = kindOf(column.columnType);
    const value = savedValue(input, kind);
    // A choice the column does not offer yet joins its options first.
    if ((kind === 'select' && typeof value === 'string') || (kind === 'multiselect' && Array.isArray(value))) {
      const next = optionsWith(optionsOf(column.config), typeof value === 'string' ? [value] : (value as string[]));
      if (next && !(await actions.setOptions(column, next))) return;
    }
    if (same(row.data[column.id], value)) return;
    setRows((now) => now.map((r) => (r.id === row.id ? { ...r, data: withCell(r.data, column.id, value) } : r)));
    try {
      await writes.updateRow(row.id, { [column.id]: value });
    } catch {
      toast.error(TEXT.cellFailed, TEXT.cellFailedDetail);
      reload();
    }
  }

  const editable = cellNavigationFlags(columns);
  function commit(row: DatatableRow, column: DatatableColumn, input: EditorInput, move: EditorMove) {
    if (move === null) setEditing(null);
    else {
      const at = { row: pageRows.findIndex((r) => r.id === row.id), column: columns.findIndex((c) => c.id === column.id) };
      const to = nextCell(at, move === 'prev', pageRows.length, editable);
      setEditing(to ? { rowId: pageRows[to.row]!.id, columnId: columns[to.column]!.id } : null);
    }
    void saveCell(row, column, input);
  }

  async function newRow() {
    try {
      const row = await writes.createRow(table.id, {});
      setRows((now) => [...now, row]);
    } catch {
      toast.error(TEXT.addRowFailed);
      reload();
    }
  }

  async function deleteRow(row: DatatableRow) {
    if (!(await confirm({ title: 'Delete row', description: 'This row will be deleted.', confirmLabel: 'Delete', destructive: true }))) return;
    setRows((now) => now.filter((r) => r.id !== row.id));
    try {
      await writes.deleteRow(row.id);
    } catch {
      toast.error(TEXT.deleteRowFailed);
      reload();
    }
  }

  return (
    <div className="dt-rows">
      <div className="dt-toolbar">
        <Button size="sm" onClick={() => void newRow()} disabled={columns.length === 0}>
          {TEXT.newRow}
        </Button>
        {columns.length === 0 ? <p className="dt-hint">{TEXT.needsColumn}</p> : null}
        <FilterBuilder columns={columns} onAdd={(filter) => changeFilters([...filters, filter])} />
      </div>
      {filters.length > 0 ? (
        <ul className="dt-filters" aria-label="Filters">
          {filters.map((filter, i) => (
            <li key={i}>
              <span>
                {columns.find((c) => c.id === filter.columnId)?.name ?? filter.columnId} {filter.operator} “{filter.value}”
              </span>
              <Button variant="ghost" size="icon-xs" aria-label="Remove filter" onClick={() => changeFilters(filters.filter((_, j) => j !== i))}>
                <X aria-hidden="true" />
              </Button>
            </li>
          ))}
        </ul>
      ) : null}
      <div className="dt-grid-scroll">
        <table className="dt-grid" aria-label={table.name ?? 'Rows'}>
          <thead>
            <tr>
              {columns.map((column) => {
                const sort = sorting[0]?.id === column.id ? (sorting[0].desc ? 'descending' : 'ascending') : 'none';
                return (
                  <th key={column.id} aria-sort={sort} data-column-id={column.id}>
                    <button type="button" className="dt-sort" onClick={() => toggleSort(column.id)}>
                      {column.name}
                      <span aria-hidden="true">{sort === 'ascending' ? ' ↑' : sort === 'descending' ? ' ↓' : ''}</span>
                    </button>
                  </th>
                );
              })}
              <th aria-label="Row actions" />
            </tr>
          </thead>
          <tbody>
            {pageRows.map((row) => (
              <tr key={row.id} data-row-id={row.id}>
                {columns.map((column) => {
                  const value = row.data[column.id];
                  const kind = kindOf(column.columnType);
                  const isEditing = editing?.rowId === row.id && editing.columnId === column.id;
                  if (kind === 'boolean') {
                    return (
                      <td key={column.id} data-column-id={column.id}>
                        <Checkbox checked={value === true} label={column.name} onCheckedChange={(on) => void saveCell(row, column, on ? 'true' : 'false')} />
                      </td>
                    );
                  }
                  if (isEditing) {
                    return (
                      <td key={column.id} data-column-id={column.id} data-editing="true">
                        <CellEditor column={column} value={value} onCommit={(input, move) => commit(row, column, input, move)} onCancel={() => setEditing(null)} />
                      </td>
                    );
                  }
                  const locked = !isEditableKind(kind);
                  return (
                    <td
                      key={column.id}
                      data-column-id={column.id}
                      data-missing={isMissing(value) ? 'true' : undefined}
                      title={locked ? TEXT.referenceLocked : undefined}
                      onClick={locked ? undefined : () => setEditing({ rowId: row.id, columnId: column.id })}
                    >
                      {displayText(value, kind)}
                    </td>
                  );
                })}
                <td>
                  <Button variant="ghost" size="icon-xs" aria-label="Delete row" onClick={() => void deleteRow(row)}>
                    <Trash2 aria-hidden="true" />
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div className="dt-pager">
        <span>{matching === rows.length ? `${rows.length} rows` : `${matching} of ${rows.length} rows`}</span>
        <Select
          label="Rows per page"
          value={String(pagination.pageSize)}
          onValueChange={(size) => setPagination({ pageIndex: 0, pageSize: Number(size) })}
          options={PAGE_SIZES.map((size) => ({ value: String(size), label: `${size} per page` }))}
        />
        <Button variant="outline" size="sm" disabled={pagination.pageIndex === 0} onClick={() => setPagination((now) => ({ ...now, pageIndex: now.pageIndex - 1 }))}>
          {TEXT.previous}
        </Button>
        <span>
          Page {pagination.pageIndex + 1} of {pageCount}
        </span>
        <Button variant="outline" size="sm" disabled={pagination.pageIndex + 1 >= pageCount} onClick={() => setPagination((now) => ({ ...now, pageIndex: now.pageIndex + 1 }))}>
          {TEXT.next}
        </Button>
      </div>
    </div>
  );
}

function withCell(data: Record<string, unknown>, columnId: string, value: unknown): Record<string, unknown> {
  const next = { ...data };
  if (value === null) delete next[columnId];
  else next[columnId] = value;
  return next;
}

function FilterBuilder({ columns, onAdd }: { columns: DatatableColumn[]; onAdd: (filter: RowFilter) => void }) {
  const [columnId, setColumnId] = useState<string | undefined>(undefined);
  const [operator, setOperator] = useState<FilterOperator>('eq');
  const [value, setValue] = useState('');
  const chosen = columnId ?? columns[0]?.id;
  if (!chosen) return null;
  return (
    <form
      className="dt-filter-builder"
      aria-label="Add a filter"
      onSubmit={(event) => {
        event.preventDefault();
        onAdd({ columnId: chosen, operator, value });
        setValue('');
      }}
    >
      <Select label="Filter column" value={chosen} onValueChange={setColumnId} options={columns.map((c) => ({ value: c.id, label: c.name }))} />
      <Select label="Filter operator" value={operator} onValueChange={(o) => setOperator(o as FilterOperator)} options={FILTER_OPERATORS.map((o) => ({ value: o, label: o }))} />
      <Input aria-label="Filter value" value={value} onChange={(e) => setValue(e.target.value)} placeholder="Value" />
      <Button type="submit" size="sm" variant="outline">
        Add filter
      </Button>
    </form>
  );
}
