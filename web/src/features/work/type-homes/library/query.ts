// The Library's address: `type` narrows to one kind, `tag` to one tag,
// `q` to what the words match, `sort` orders the rows and `view=files`
// shows the files section. Unknown values read as their defaults.
export const LIBRARY_SORTS = ['updated', 'title', 'activity', 'owner', 'type'] as const;
export type LibrarySort = (typeof LIBRARY_SORTS)[number];
export type LibraryView = 'artifacts' | 'files';

export const LIBRARY_SORT_LABELS: Readonly<Record<LibrarySort, string>> = {
  updated: 'Recently updated',
  title: 'Title',
  activity: 'Most activity',
  owner: 'Owner',
  type: 'Type',
};

export interface LibraryQuery {
  type: string | null;
  tag: string | null;
  q: string;
  sort: LibrarySort;
  view: LibraryView;
}

// Kinds that carry no tags: choosing one drops the tag filter.
const UNTAGGED_TYPES: readonly string[] = ['web_search', 'datatable', 'file'];

const present = (value: string | null) => (value === null || value.trim() === '' ? null : value.trim());

export function readLibraryQuery(search: URLSearchParams): LibraryQuery {
  const sort = search.get('sort');
  return {
    type: present(search.get('type')),
    tag: present(search.get('tag')),
    q: search.get('q') ?? '',
    sort: (LIBRARY_SORTS as readonly (string | null)[]).includes(sort) ? (sort as LibrarySort) : 'updated',
    view: search.get('view') === 'files' ? 'files' : 'artifacts',
  };
}

// The address after one key changes; other keys (and ones the Library does
// not own) stay. A default value leaves its key out.
export function withLibraryKey(search: URLSearchParams, key: keyof LibraryQuery, value: string | null): URLSearchParams {
  const next = new URLSearchParams(search);
  const blank = value === null || value === '' || (key === 'sort' && value === 'updated') || (key === 'view' && value === 'artifacts');
  if (blank) next.delete(key);
  else next.set(key, value);
  if (key === 'type' && value !== null && UNTAGGED_TYPES.includes(value)) next.delete('tag');
  return next;
}

export interface LibraryRow {
  id: string;
  type: string;
  title: string;
  updatedAt: string;
  ownerName?: string | null;
  activityCount: number;
  details?: string | null;
  tags?: readonly string[] | null;
}

const fold = (text: string | null | undefined) => (text ?? '').toLocaleLowerCase();

const COMPARE: Readonly<Record<LibrarySort, (a: LibraryRow, b: LibraryRow) => number>> = {
  updated: (a, b) => Date.parse(b.updatedAt) - Date.parse(a.updatedAt),
  title: (a, b) => a.title.localeCompare(b.title, undefined, { sensitivity: 'base' }),
  activity: (a, b) => b.activityCount - a.activityCount,
  // Rows without an owner go last.
  owner: (a, b) => (a.ownerName ? (b.ownerName ? a.ownerName.localeCompare(b.ownerName, undefined, { sensitivity: 'base' }) : -1) : b.ownerName ? 1 : 0),
  type: (a, b) => a.type.localeCompare(b.type),
};

// The rows the address shows, in its order; ties keep the service's order.
export function libraryRows<T extends LibraryRow>(rows: readonly T[], query: LibraryQuery): T[] {
  const words = fold(query.q).split(/\s+/).filter(Boolean);
  const tag = query.tag ? fold(query.tag) : null;
  // Files live in their own section, which `type=file` also opens.
  const files = query.view === 'files' || query.type === 'file';
  return rows
    .map((row, index) => ({ row, index }))
    .filter(({ row }) => (files ? row.type === 'file' : row.type !== 'file'))
    .filter(({ row }) => !query.type || row.type === query.type)
    .filter(({ row }) => !tag || (row.tags ?? []).some((t) => fold(t) === tag))
    .filter(({ row }) => words.every((w) => [row.title, row.details, row.ownerName].some((field) => fold(field).includes(w))))
    .sort((a, b) => COMPARE[query.sort](a.row, b.row) || a.index - b.index)
    .map(({ row }) => row);
}

// The tags the rows carry, once each (first spelling kept), by name.
export function libraryTags(rows: readonly LibraryRow[]): string[] {
  const seen = new Map<string, string>();
  for (const row of rows) for (const tag of row.tags ?? []) if (!seen.has(fold(tag))) seen.set(fold(tag), tag);
  return [...seen.values()].sort((a, b) => a.localeCompare(b, undefined, { sensitivity: 'base' }));
}
