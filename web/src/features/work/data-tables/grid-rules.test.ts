// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { constructTable } from '@tanstack/react-table';
// The toolkit's own bindings for a table outside React.
import { storeReactivityBindings } from '@tanstack/table-core/store-reactivity-bindings';
import { cellPasses, compareCells, type FilterOperator, type RowFilter } from './grid-rules.ts';
import { columnFiltersOf, gridColumns, gridFeatures } from './grid-table.ts';
import type { DatatableColumn, DatatableRow } from './types.ts';

describe('filters', () => {
  const cases: [FilterOperator, unknown, string, boolean][] = [
    ['neq', undefined, 'x', true],
    ['neq', null, 'x', true],
    ['eq', undefined, '', false],
    ['contains', null, '', false],
    ['gt', undefined, '0', false],
    ['lte', null, '0', false],
    ['eq', 'Done', 'done', true],
    ['neq', 'Done', 'DONE', false],
    ['contains', 'In progress', 'PROG', true],
    ['eq', ['Design', 'Copy'], 'design, copy', true],
    ['eq', true, 'TRUE', true],
    ['gt', 10, '9', true],
    ['gt', '10', '10', false],
    ['gte', '10', '10', true],
    ['lt', 2, '10', true],
    ['lte', 'abc', '10', false],
    ['gt', 5, 'many', false],
    ['gt', 5, '', false],
  ];
  it.each(cases)('%s %j against %j is %s', (operator, cell, value, passes) => expect(cellPasses(cell, operator, value)).toBe(passes));
});

describe('sort order', () => {
  const order = (cells: unknown[], kind: string, desc: boolean) => [...cells].sort((a, b) => compareCells(a, b, kind, desc));
  const cases: [string, unknown[], string, boolean, unknown[]][] = [
    ['numbers, missing last', [3, null, 10, undefined, 2], 'number', false, [2, 3, 10, null, undefined]],
    ['numbers descending, missing still last', [3, null, 10, 2], 'number', true, [10, 3, 2, null]],
    ['numbers stored as text', ['10', '9', 'x'], 'currency', false, ['9', '10', 'x']],
    ['dates by time', ['2027-02-01', '2026-12-31T23:00:00Z', null], 'date', false, ['2026-12-31T23:00:00Z', '2027-02-01', null]],
    ['false before true', [true, false, null, true], 'boolean', false, [false, true, true, null]],
    ['text by locale', ['b', 'A', 'a', null], 'text', false, ['a', 'A', 'b', null]],
    ['text descending', ['b', null, 'c'], 'select', true, ['c', 'b', null]],
  ];
  it.each(cases)('%s', (_name, cells, kind, desc, sorted) => expect(order(cells, kind, desc)).toEqual(sorted));
});

describe('through the table toolkit', () => {
  const columns: DatatableColumn[] = [
    { id: 'n', name: 'N', fieldKey: 'n', columnType: 'number', columnIndex: 0, config: null, required: false, description: null },
    { id: 's', name: 'S', fieldKey: 's', columnType: 'text', columnIndex: 1, config: null, required: false, description: null },
  ];
  const data: DatatableRow[] = [
    { id: 'a', data: { n: 5, s: 'x' }, createdAt: null, updatedAt: null },
    { id: 'b', data: { s: 'y' }, createdAt: null, updatedAt: null },
    { id: 'c', data: { n: 1 }, createdAt: null, updatedAt: null },
    { id: 'd', data: { n: 9, s: 'x' }, createdAt: null, updatedAt: null },
  ];
  const ids = (state: { sorting?: { id: string; desc: boolean }[]; filters?: RowFilter[]; pageSize?: number }) => {
    const table = constructTable({
      features: { ...gridFeatures, ...{ coreReactivityFeature: storeReactivityBindings() } },
      columns: gridColumns(columns),
      data,
      getRowId: (row: DatatableRow) => row.id,
      state: { sorting: state.sorting ?? [], columnFilters: columnFiltersOf(state.filters ?? []), pagination: { pageIndex: 0, pageSize: state.pageSize ?? 50 } },
    });
    return table.getRowModel().rows.map((row) => row.id);
  };

  it.each([
    ['ascending', false, ['c', 'a', 'd', 'b']],
    ['descending', true, ['d', 'a', 'c', 'b']],
  ] as [string, boolean, string[]][])('puts a missing number last %s', (_name, desc, order) => expect(ids({ sorting: [{ id: 'n', desc }] })).toEqual(order));

  it('keeps the empty cells under neq, and needs every filter to pass', () => {
    expect(ids({ filters: [{ columnId: 's', operator: 'neq', value: 'x' }] })).toEqual(['b', 'c']);
    expect(ids({ filters: [{ columnId: 's', operator: 'eq', value: 'x' }, { columnId: 'n', operator: 'gt', value: '6' }] })).toEqual(['d']);
  });

  it('shows one page of the sorted rows', () => expect(ids({ sorting: [{ id: 'n', desc: false }], pageSize: 2 })).toEqual(['c', 'a']));
});
