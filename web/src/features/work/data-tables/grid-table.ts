// The grid's rows through the table toolkit: our own filter and sort
// functions on every column, then pages.
import {
  columnFilteringFeature,
  createColumnHelper,
  createFilteredRowModel,
  createPaginatedRowModel,
  createSortedRowModel,
  rowPaginationFeature,
  rowSortingFeature,
  tableFeatures,
  type ColumnFiltersState,
  type Row,
} from '@tanstack/react-table';
import { compareSortValues, rowPasses, sortValue, type RowFilter } from './grid-rules.ts';
import type { DatatableColumn, DatatableRow } from './types.ts';

export const gridFeatures = tableFeatures({
  columnFilteringFeature,
  rowSortingFeature,
  rowPaginationFeature,
  filteredRowModel: createFilteredRowModel(),
  sortedRowModel: createSortedRowModel(),
  paginatedRowModel: createPaginatedRowModel(),
});
export type GridFeatures = typeof gridFeatures;

const helper = createColumnHelper<GridFeatures, DatatableRow>();

// One accessor column per table column: it reads the cell's sort value, so
// that a missing cell is undefined and goes last both ways.
export function gridColumns(columns: readonly DatatableColumn[]) {
  return columns.map((column) =>
    helper.accessor((row) => sortValue(row.data[column.id], column.columnType), {
      id: column.id,
      header: column.name,
      sortUndefined: 'last',
      sortFn: (a: Row<GridFeatures, DatatableRow>, b: Row<GridFeatures, DatatableRow>, id: string) => compareSortValues(a.getValue(id), b.getValue(id), column.columnType),
      filterFn: (row: Row<GridFeatures, DatatableRow>, id: string, filters: RowFilter[]) => rowPasses(row.original.data, filters.filter((f) => f.columnId === id)),
    }),
  );
}

// The toolkit keeps one filter value per column: the filters naming it.
export function columnFiltersOf(filters: readonly RowFilter[]): ColumnFiltersState {
  const byColumn = new Map<string, RowFilter[]>();
  for (const filter of filters) byColumn.set(filter.columnId, [...(byColumn.get(filter.columnId) ?? []), filter]);
  return [...byColumn].map(([id, value]) => ({ id, value }));
}
