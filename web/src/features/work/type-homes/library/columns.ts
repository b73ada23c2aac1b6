// The Library table's optional columns and the viewer's choice of them,
// kept in local storage; a stored value that is not a list of known
// columns reads as the default.
export const LIBRARY_COLUMNS = ['activity', 'owner', 'updated', 'type', 'details'] as const;
export type LibraryColumn = (typeof LIBRARY_COLUMNS)[number];

export const LIBRARY_COLUMN_LABELS: Readonly<Record<LibraryColumn, string>> = {
  activity: 'Activity',
  owner: 'Owner',
  updated: 'Updated',
  type: 'Type',
  details: 'Details',
};

export const VISIBLE_COLUMNS_KEY = 'tarvels:artifact-table:visible-columns:v2';
export const DEFAULT_COLUMNS: readonly LibraryColumn[] = LIBRARY_COLUMNS;

export function readVisibleColumns(storage: Pick<Storage, 'getItem'> | null): LibraryColumn[] {
  let parsed: unknown;
  try {
    parsed = JSON.parse(storage?.getItem(VISIBLE_COLUMNS_KEY) ?? 'null');
  } catch {
    return [...DEFAULT_COLUMNS];
  }
  if (!Array.isArray(parsed)) return [...DEFAULT_COLUMNS];
  const chosen = new Set(parsed.filter((c): c is LibraryColumn => (LIBRARY_COLUMNS as readonly unknown[]).includes(c)));
  // Kept in the table's own order, whatever order they were stored in.
  return LIBRARY_COLUMNS.filter((c) => chosen.has(c));
}

export function writeVisibleColumns(storage: Pick<Storage, 'setItem'> | null, columns: readonly LibraryColumn[]): void {
  try {
    storage?.setItem(VISIBLE_COLUMNS_KEY, JSON.stringify(LIBRARY_COLUMNS.filter((c) => columns.includes(c))));
  } catch {
    // A full or blocked storage keeps the choice for this page only.
  }
}

export function toggledColumn(columns: readonly LibraryColumn[], column: LibraryColumn): LibraryColumn[] {
  return columns.includes(column) ? columns.filter((c) => c !== column) : LIBRARY_COLUMNS.filter((c) => c === column || columns.includes(c));
}
