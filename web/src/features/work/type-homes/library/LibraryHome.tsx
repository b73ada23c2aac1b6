// The Library: the tarvel's artifacts as a table, with the columns the
// viewer chose and a selection of rows, narrowed, searched and sorted by
// the address; its files in a section of their own.
import { columnVisibilityFeature, createColumnHelper, flexRender, rowSelectionFeature, tableFeatures, useTable, type RowSelectionState } from '@tanstack/react-table';
import { format } from 'date-fns';
import { useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link, useSearchParams } from 'react-router';
import { Alert, AlertDialog, Button, Checkbox, DropdownMenu, EmptyState, Input, Select, Spinner, Table, toast, type MenuEntry } from '@ground/kit/index.ts';
import { DocumentGlyph, kindLabel } from '@ground/item-types/index.ts';
import { tarvelPath, useTarvelRoute } from '@workspace/tarvel/index.ts';
import { relayMemoryService } from '../memory-board.ts';
import { DELETE_CONFIRMATION, DELETE_FAILED, deleteArtifacts, deletionOf } from './delete.ts';
import { MOVE_FAILED, movableOf, movedText } from './move.ts';
import { LIBRARY_SORT_LABELS, LIBRARY_SORTS, libraryRows, libraryTags, readLibraryQuery, withLibraryKey, type LibraryQuery } from './query.ts';
import { readLibrary, type LibraryArtifact, type LibraryRead } from './read.ts';
import './library.css';
import { LIBRARY_COLUMN_LABELS, LIBRARY_COLUMNS, readVisibleColumns, toggledColumn, writeVisibleColumns, type LibraryColumn } from './columns.ts';

type Artifact = LibraryArtifact;
type Load = { kind: 'loading' } | { kind: 'failed' } | ({ kind: 'ready' } & LibraryRead);

const ALL_TYPES = 'all';
const NO_ARTIFACTS: readonly Artifact[] = [];
const NO_TAGS: readonly string[] = ['web_search', 'datatable', 'file'];

const storage = () => {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
};

const features = tableFeatures({ rowSelectionFeature, columnVisibilityFeature });
const helper = createColumnHelper<typeof features, Artifact>();

export function LibraryHome() {
  const route = useTarvelRoute();
  const environment = useRelayEnvironment();
  const [load, setLoad] = useState<Load>({ kind: 'loading' });
  const [attempt, setAttempt] = useState(0);
  const [visible, setVisible] = useState<LibraryColumn[]>(() => readVisibleColumns(storage()));
  const [selection, setSelection] = useState<RowSelectionState>({});
  const tarvelId = route.tarvel.id;
  const [search, setSearch] = useSearchParams();
  const query = readLibraryQuery(search);
  // The router hands an updater the address of the last render, so two keys
  // set before it renders again (the section, then the search box) would
  // lose the first; each write builds on the one before it instead.
  const written = useRef(search);
  useEffect(() => {
    written.current = search;
  }, [search]);
  const setKey = (key: keyof LibraryQuery, value: string | null) => {
    written.current = withLibraryKey(written.current, key, value);
    setSearch(written.current, { replace: key === 'q' });
  };
  const base = tarvelPath(route.workspace, route.tarvel.routeName);

  useEffect(() => {
    let live = true;
    setLoad({ kind: 'loading' });
    readLibrary(environment, tarvelId).then(
      (read) => live && setLoad({ kind: 'ready', ...read }),
      () => live && setLoad({ kind: 'failed' }),
    );
    return () => {
      live = false;
    };
  }, [environment, tarvelId, attempt]);

  const columns = useMemo(
    () =>
      helper.columns([
      helper.display({
        id: 'select',
        header: ({ table }) => <Checkbox label="Select all artifacts" checked={table.getIsAllRowsSelected()} onCheckedChange={(on) => table.toggleAllRowsSelected(on)} />,
        cell: ({ row }) => <Checkbox label={'Select ' + row.original.title} checked={row.getIsSelected()} onCheckedChange={(on) => row.toggleSelected(on)} />,
      }),
      helper.accessor('title', {
        header: 'Title',
        cell: ({ row }) => (
          <Link to={base + '/artifacts/' + encodeURIComponent(row.original.id)}>
            {row.original.type === 'document' ? <DocumentGlyph title={row.original.title} size={16} /> : null}
              {row.original.title}
          </Link>
        ),
      }),
      helper.accessor('activityCount', { id: 'activity', header: LIBRARY_COLUMN_LABELS.activity }),
      helper.accessor('ownerName', { id: 'owner', header: LIBRARY_COLUMN_LABELS.owner, cell: (c) => c.getValue() ?? '' }),
      helper.accessor('updatedAt', { id: 'updated', header: LIBRARY_COLUMN_LABELS.updated, cell: (c) => format(new Date(String(c.getValue())), 'PP') }),
      helper.accessor('type', { id: 'type', header: LIBRARY_COLUMN_LABELS.type, cell: (c) => kindLabel(c.getValue()) }),
      helper.accessor('details', { id: 'details', header: LIBRARY_COLUMN_LABELS.details, cell: (c) => c.getValue() ?? '' }),
      ]),
    [base],
  );
  const all = load.kind === 'ready' ? load.artifacts : NO_ARTIFACTS;
  const address = search.toString();
  const shownRows = useMemo(() => libraryRows(all, readLibraryQuery(new URLSearchParams(address))), [all, address]);
  const kinds = useMemo(() => [...new Set(all.filter((a) => a.type !== 'file').map((a) => a.type))], [all]);
  // Kinds without tags offer none; the rest offer the tags of the section's rows.
  const tags = query.type && NO_TAGS.includes(query.type) ? [] : libraryTags(all.filter((a) => (query.view === 'files' ? a.type === 'file' : a.type !== 'file') && (!query.type || a.type === query.type)));
  const columnVisibility = useMemo(() => Object.fromEntries(LIBRARY_COLUMNS.map((c) => [c, visible.includes(c)])), [visible]);
  const table = useTable({
    features,
    data: shownRows,
    columns,
    state: { columnVisibility, rowSelection: selection },
    getRowId: (row) => row.id,
    onRowSelectionChange: setSelection,
  });

  const chooser: MenuEntry[] = LIBRARY_COLUMNS.map((column) => ({
    kind: 'check',
    id: column,
    label: LIBRARY_COLUMN_LABELS[column],
    checked: visible.includes(column),
    onSelect: () => {
      const next = toggledColumn(visible, column);
      setVisible(next);
      writeVisibleColumns(storage(), next);
    },
  }));
  // Only rows the address shows count as selected, so nothing hidden is moved or deleted.
  const chosen = shownRows.filter((a) => selection[a.id]);
  const selected = chosen.length;
  const deletable = deletionOf(chosen);
  const movable = movableOf(chosen);
  const [confirming, setConfirming] = useState(false);
  const runMove = async (workGroupId: string | null, name: string) => {
    try {
      const answer = await relayMemoryService(environment).setItemsGroup(tarvelId, movable, workGroupId);
      toast.success(movedText(answer.moved.length, answer.skipped, name));
      setSelection({});
    } catch {
      toast.error(MOVE_FAILED);
    }
  };
  const moveTo: MenuEntry[] =
    load.kind === 'ready'
      ? [{ id: null, name: 'Inbox' }, ...load.groups].map((g) => ({ kind: 'item', id: 'move-' + (g.id ?? 'inbox'), label: g.name, onSelect: () => void runMove(g.id, g.name) }))
      : [];
  const runDelete = async () => {
    const { deleted, failed } = await deleteArtifacts(environment, deletable);
    if (failed) toast.error(DELETE_FAILED);
    setSelection((now) => Object.fromEntries(Object.entries(now).filter(([id]) => !deleted.includes(id))));
    if (deleted.length > 0) setAttempt((n) => n + 1);
  };

  if (load.kind === 'loading') return <Spinner label="Loading the Library" />;
  if (load.kind === 'failed') {
    return (
      <Alert variant="destructive" title="Couldn’t load the Library">
        <Button variant="outline" onClick={() => setAttempt((n) => n + 1)}>
          Retry
        </Button>
      </Alert>
    );
  }
  return (
    <section className="type-home-library" aria-label="Library">
      <header className="type-home-library-bar">
        <h2>Library</h2>
        {selected > 0 ? (
          <>
            <Button variant="ghost" onClick={() => setSelection({})}>
              Clear selection
            </Button>
            <DropdownMenu
              label="Move"
              entries={moveTo}
              trigger={
                <Button variant="outline" disabled={movable.length === 0} title={movable.length === 0 ? 'Files can’t be moved' : undefined}>
                  Move
                </Button>
              }
            />
            <Button variant="destructive" disabled={deletable.length === 0} onClick={() => setConfirming(true)}>
              Delete
            </Button>
          </>
        ) : null}
        <AlertDialog
          open={confirming}
          onOpenChange={setConfirming}
          title="Delete the selected artifacts?"
          description={DELETE_CONFIRMATION}
          confirmLabel="Delete"
          destructive
          onConfirm={() => void runDelete()}
        />
        <DropdownMenu label="Choose artifact columns" trigger={<Button variant="outline">Choose artifact columns</Button>} entries={chooser} />
      </header>
      <div className="type-home-library-filters">
        <div role="group" aria-label="Section">
          <Button size="sm" variant={query.view === 'artifacts' ? 'secondary' : 'ghost'} aria-pressed={query.view === 'artifacts'} onClick={() => setKey('view', null)}>
            Artifacts
          </Button>
          <Button size="sm" variant={query.view === 'files' ? 'secondary' : 'ghost'} aria-pressed={query.view === 'files'} onClick={() => setKey('view', 'files')}>
            Files
          </Button>
        </div>
        <Input aria-label="Search the Library" placeholder="Search" value={query.q} onChange={(e) => setKey('q', e.target.value)} />
        {query.view === 'artifacts' ? (
          <Select
            label="Type"
            value={query.type ?? ALL_TYPES}
            onValueChange={(v) => setKey('type', v === ALL_TYPES ? null : v)}
            options={[{ value: ALL_TYPES, label: 'All types' }, ...kinds.map((k) => ({ value: k, label: kindLabel(k) }))]}
          />
        ) : null}
        <Select label="Sort by" value={query.sort} onValueChange={(v) => setKey('sort', v)} options={LIBRARY_SORTS.map((s) => ({ value: s, label: LIBRARY_SORT_LABELS[s] }))} />
        {tags.length > 0 ? (
          <div role="group" aria-label="Tags">
            {tags.map((tag) => (
              <Button key={tag} size="xs" variant={query.tag?.toLocaleLowerCase() === tag.toLocaleLowerCase() ? 'secondary' : 'ghost'} aria-pressed={query.tag?.toLocaleLowerCase() === tag.toLocaleLowerCase()} onClick={() => setKey('tag', query.tag?.toLocaleLowerCase() === tag.toLocaleLowerCase() ? null : tag)}>
                {tag}
              </Button>
            ))}
          </div>
        ) : null}
      </div>
      {load.artifacts.length === 0 ? (
        <EmptyState title="Nothing in the Library yet" />
      ) : shownRows.length === 0 ? (
        <EmptyState title={query.view === 'files' ? 'No files here yet' : 'Nothing matches'} />
      ) : (
        <Table>
          <thead>
            {table.getHeaderGroups().map((group) => (
              <tr key={group.id}>
                {group.headers.map((header) => (
                  <th key={header.id}>{flexRender(header.column.columnDef.header, header.getContext())}</th>
                ))}
              </tr>
            ))}
          </thead>
          <tbody>
            {table.getRowModel().rows.map((row) => (
              <tr key={row.id} data-selected={row.getIsSelected() || undefined}>
                {row.getVisibleCells().map((cell) => (
                  <td key={cell.id}>{flexRender(cell.column.columnDef.cell, cell.getContext())}</td>
                ))}
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </section>
  );
}
