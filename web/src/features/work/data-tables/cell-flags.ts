// Which columns Tab stops at: booleans are checkboxes saved at once and
// references are kept by what they link to, so neither opens an editor.
import { isEditableKind, kindOf } from './kinds.ts';
import type { DatatableColumn } from './types.ts';

export const opensEditor = (column: Pick<DatatableColumn, 'columnType'>): boolean => isEditableKind(column.columnType) && kindOf(column.columnType) !== 'boolean';

export const cellNavigationFlags = (columns: readonly Pick<DatatableColumn, 'columnType'>[]): boolean[] => columns.map(opensEditor);
