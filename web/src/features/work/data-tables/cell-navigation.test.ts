// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cellNavigationFlags } from './cell-flags.ts';
import { nextCell, type CellPosition } from './cell-navigation.ts';

// Three columns, the middle one not editable (a reference), two rows.
const EDITABLE = [true, false, true];

describe('Tab and Shift+Tab', () => {
  const cases: [string, CellPosition, boolean, CellPosition | null][] = [
    ['Tab skips a column that cannot be edited', { row: 0, column: 0 }, false, { row: 0, column: 2 }],
    ['Tab from the last column goes to the next row\'s first', { row: 0, column: 2 }, false, { row: 1, column: 0 }],
    ['Shift+Tab from the first column goes to the previous row\'s last', { row: 1, column: 0 }, true, { row: 0, column: 2 }],
    ['Shift+Tab skips back over a column that cannot be edited', { row: 1, column: 2 }, true, { row: 1, column: 0 }],
    ['Tab past the last cell goes nowhere', { row: 1, column: 2 }, false, null],
    ['Shift+Tab before the first cell goes nowhere', { row: 0, column: 0 }, true, null],
  ];
  it.each(cases)('%s', (_name, from, backwards, to) => expect(nextCell(from, backwards, 2, EDITABLE)).toEqual(to));

  it('goes nowhere in a grid without an editable column', () => expect(nextCell({ row: 0, column: 0 }, false, 5, [false, false])).toBeNull());
});

describe('the columns Tab stops at', () => {
  it('are every column but checkboxes and references', () => {
    expect(cellNavigationFlags([{ columnType: 'text' }, { columnType: 'BOOLEAN' }, { columnType: 'reference' }, { columnType: 'multiselect' }, { columnType: 'geo' }])).toEqual([true, false, false, true, true]);
  });
});
