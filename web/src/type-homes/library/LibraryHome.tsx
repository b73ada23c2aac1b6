// The Library: the tarvel's artifacts as a table, with the columns the
// viewer chose and a selection of rows.
import { columnVisibilityFeature, createColumnHelper, flexRender, rowSelectionFeature, tableFeatures, useTable, type RowSelectionState } from '@tanstack/react-table';
import { format } from 'date-fns';
import { useEffect, useMemo, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link, useLocation } from 'react-router';
import { Alert, AlertDialog, Button, Checkbox, DropdownMenu, EmptyState, Spinner, Table, toast, type MenuEntry } from '../../kit/index.ts';
import { DocumentGlyph, kindLabel } from '../../item-types/index.ts';
import { tarvelPath, useTarvelRoute } from '../../tarvel-page/index.ts';
import { DELETE_CONFIRMATION, DELETE_FAILED, deleteArtifacts, deletionOf } from './delete.ts';
import { readLibrary, type LibraryArtifact } from './read.ts';
import { LIBRARY_COLUMN_LABELS, LIBRARY_COLUMNS, readVisibleColumns, toggledColumn, writeVisibleColumns, type LibraryColumn } from './columns.ts';

type Artifact = LibraryArtifact;
type Load = { kind: 'loading' } | { kind: 'failed' } | { kind: 'ready'; artifacts: readonly Artifact[] };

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
  // `?type=<key>` narrows the Library to one kind.
  const typeFilter = new URLSearchParams(useLocation().search).get('type');
  const base = tarvelPath(route.workspace, route.tarvel.routeName);

  useEffect(() => {
    let live = true;
    setLoad({ kind: 'loading' });
    readLibrary(environment, tarvelId).then(
      (artifacts) => live && setLoad({ kind: 'ready', artifacts }),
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
  const columnVisibility = useMemo(() => Object.fromEntries(LIBRARY_COLUMNS.map((c) => [c, visible.includes(c)])), [visible]);
  const table = useTable({
    features,
    data: load.kind === 'ready' ? load.artifacts.filter((a) => !typeFilter || a.type === typeFilter) : [],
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
  const selected = Object.values(selection).filter(Boolean).length;
  const deletable = load.kind === 'ready' ? deletionOf(load.artifacts.filter((a) => selection[a.id])) : [];
  const [confirming, setConfirming] = useState(false);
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
      {load.artifacts.length === 0 ? (
        <EmptyState title="Nothing in the Library yet" />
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
