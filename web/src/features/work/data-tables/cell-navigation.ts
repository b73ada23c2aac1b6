// Where Tab (and Shift+Tab) goes from an edited cell: the next (previous)
// editable cell of the row, else the first (last) one of the next
// (previous) row; nowhere past the grid's ends.
export interface CellPosition {
  row: number;
  column: number;
}

export function nextCell(from: CellPosition, backwards: boolean, rowCount: number, editable: readonly boolean[]): CellPosition | null {
  const columns = editable.length;
  if (columns === 0 || !editable.some(Boolean)) return null;
  let { row, column } = from;
  for (;;) {
    column += backwards ? -1 : 1;
    if (column >= columns) {
      row += 1;
      column = 0;
    } else if (column < 0) {
      row -= 1;
      column = columns - 1;
    }
    if (row < 0 || row >= rowCount) return null;
    if (editable[column]) return { row, column };
  }
}
