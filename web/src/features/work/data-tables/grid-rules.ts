// The grid's local filters and sort order.
import { dateOf, isMissing, textForm } from './cells.ts';
import { isNumberKind, kindOf } from './kinds.ts';

export const FILTER_OPERATORS = ['eq', 'neq', 'contains', 'gt', 'gte', 'lt', 'lte'] as const;
export type FilterOperator = (typeof FILTER_OPERATORS)[number];

export interface RowFilter {
  columnId: string;
  operator: FilterOperator;
  value: string;
}

export const PAGE_SIZES = [25, 50, 100] as const;
export const DEFAULT_PAGE_SIZE = 50;

// A missing cell passes only `neq`: it is not equal to anything.
export function cellPasses(cell: unknown, operator: FilterOperator, value: string): boolean {
  if (isMissing(cell)) return operator === 'neq';
  const text = textForm(cell).toLowerCase();
  const wanted = value.toLowerCase();
  switch (operator) {
    case 'eq':
      return text === wanted;
    case 'neq':
      return text !== wanted;
    case 'contains':
      return text.includes(wanted);
    default: {
      const a = Number(textForm(cell));
      const b = Number(value);
      if (textForm(cell).trim() === '' || value.trim() === '' || Number.isNaN(a) || Number.isNaN(b)) return false;
      if (operator === 'gt') return a > b;
      if (operator === 'gte') return a >= b;
      if (operator === 'lt') return a < b;
      return a <= b;
    }
  }
}

export function rowPasses(data: Record<string, unknown>, filters: readonly RowFilter[]): boolean {
  return filters.every((filter) => cellPasses(data[filter.columnId], filter.operator, filter.value));
}

// The value a column sorts by; undefined for a missing one (or one its kind
// cannot order), so that it goes last whichever way the column is sorted.
export function sortValue(cell: unknown, columnType: string): unknown {
  if (isMissing(cell)) return undefined;
  const kind = kindOf(columnType);
  if (isNumberKind(kind)) {
    const number = typeof cell === 'number' ? cell : typeof cell === 'string' && cell.trim() !== '' ? Number(cell) : NaN;
    return Number.isFinite(number) ? number : undefined;
  }
  if (kind === 'date') return dateOf(cell)?.getTime();
  if (kind === 'boolean') return cell === true;
  return textForm(cell);
}

// Ascending order of two present sort values of one column.
export function compareSortValues(a: unknown, b: unknown, columnType: string): number {
  const kind = kindOf(columnType);
  if (isNumberKind(kind) || kind === 'date') return (a as number) - (b as number);
  if (kind === 'boolean') return Number(a) - Number(b);
  return String(a).localeCompare(String(b));
}

// The same order as a plain function over cells (missing last both ways).
export function compareCells(a: unknown, b: unknown, columnType: string, desc: boolean): number {
  const x = sortValue(a, columnType);
  const y = sortValue(b, columnType);
  if (x === undefined || y === undefined) return x === y ? 0 : x === undefined ? 1 : -1;
  const order = compareSortValues(x, y, columnType);
  return desc ? -order : order;
}
