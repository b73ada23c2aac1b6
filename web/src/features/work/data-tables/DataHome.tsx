// A tarvel's data home: its tables (searched with `?q=`, more on demand),
// one table chosen with its rows by page and its schema, and under
// `?view=files` the files list the caller gives.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { useSearchParams } from 'react-router';
import { Button, Dialog, EmptyState, FormField, Input, Spinner, Tabs, TextArea, toast } from '@ground/kit/index.ts';
import { displayText, editorText, savedValue } from './cells.ts';
import { columnActions } from './column-actions.ts';
import { useConfirm } from './ConfirmDialog.tsx';
import { isEditableKind } from './kinds.ts';
import { SchemaTab } from './SchemaTab.tsx';
import { useDatatableService, type DataHomeTable, type DatatableService } from './services.ts';
import { rowsTotal, TEXT } from './texts.ts';
import type { Datatable, DatatableRow } from './types.ts';
import { byColumnIndex } from './useDatatableView.ts';
import './data-tables.css';

export interface DataHomeProps {
  tarvelId: string;
  filesView: ReactNode;
}

const HOME_PAGE = 24;
const ROWS_PAGE = 25;
const SEARCH_DELAY_MS = 250;

type List = { kind: 'loading' } | { kind: 'failed' } | { kind: 'ready'; tables: DataHomeTable[]; hasMore: boolean; endCursor: string | null };

export function DataHome({ tarvelId, filesView }: DataHomeProps) {
  const [params, setParams] = useSearchParams();
  const view = params.get('view') === 'files' ? 'files' : 'tables';
  const setQuery = (change: (query: URLSearchParams) => void) => {
    const query = new URLSearchParams(params);
    change(query);
    setParams(query, { replace: true });
  };
  return (
    <div className="dt-home">
      <Tabs
        label="Data"
        value={view}
        onValueChange={(next) => setQuery((q) => (next === 'files' ? q.set('view', 'files') : q.delete('view')))}
        tabs={[
          { value: 'tables', label: TEXT.tables, content: view === 'tables' ? <TablesHome tarvelId={tarvelId} /> : null },
          { value: 'files', label: TEXT.files, content: view === 'files' ? filesView : null },
        ]}
      />
    </div>
  );
}

function TablesHome({ tarvelId }: { tarvelId: string }) {
  const service = useDatatableService();
  const [params, setParams] = useSearchParams();
  const q = params.get('q') ?? '';
  const selected = params.get('table');
  const [search, setSearch] = useState(q);
  const [list, setList] = useState<List>({ kind: 'loading' });
  const [attempt, setAttempt] = useState(0);
  const generation = useRef(0);

  const setParam = useCallback(
    (key: string, value: string | null) => {
      setParams(
        (now) => {
          const query = new URLSearchParams(now);
          if (value === null || value === '') query.delete(key);
          else query.set(key, value);
          return query;
        },
        { replace: true },
      );
    },
    [setParams],
  );

  useEffect(() => {
    if (search === q) return;
    const timer = setTimeout(() => setParam('q', search.trim()), SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [search, q, setParam]);

  useEffect(() => {
    const mine = ++generation.current;
    setList({ kind: 'loading' });
    service.homeTables(tarvelId, q, HOME_PAGE, null).then(
      (page) => mine === generation.current && setList({ kind: 'ready', ...page }),
      () => mine === generation.current && setList({ kind: 'failed' }),
    );
  }, [service, tarvelId, q, attempt]);

  const loadMore = async () => {
    if (list.kind !== 'ready' || !list.endCursor) return;
    const mine = generation.current;
    try {
      const page = await service.homeTables(tarvelId, q, HOME_PAGE, list.endCursor);
      if (mine !== generation.current) return;
      setList((now) => (now.kind === 'ready' ? { kind: 'ready', tables: [...now.tables, ...page.tables], hasMore: page.hasMore, endCursor: page.endCursor } : now));
    } catch {
      toast.error('Couldn’t load more tables');
    }
  };

  return (
    <section className="dt-home-tables" aria-label={TEXT.tables}>
      <div className="dt-toolbar">
        <h2>{TEXT.tables}</h2>
        <Input type="search" aria-label={TEXT.searchTables} placeholder={TEXT.searchTables} value={search} onChange={(e) => setSearch(e.target.value)} />
        <NewTableDialog
          service={service}
          tarvelId={tarvelId}
          onCreated={(id) => {
            setParam('table', id);
            setAttempt((n) => n + 1);
          }}
        />
      </div>
      {list.kind === 'loading' ? (
        <Spinner label="Loading tables" />
      ) : list.kind === 'failed' ? (
        <p role="alert">Couldn’t load the tables.</p>
      ) : list.tables.length === 0 ? (
        <EmptyState title={q ? TEXT.noMatches : TEXT.noTables} message={q ? undefined : TEXT.newTableDetail} />
      ) : (
        <>
          <div className="dt-home-grid">
            {list.tables.map((table) => (
              <button key={table.id} type="button" className="dt-home-card" aria-current={table.id === selected ? 'true' : undefined} onClick={() => setParam('table', table.id)}>
                <h3>{table.name ?? 'Untitled table'}</h3>
                <p className="dt-hint">{table.description ?? TEXT.noDescription}</p>
                <p className="dt-hint">
                  {table.rowCount ?? 0} rows · {table.columnCount ?? table.columns.length} columns
                </p>
              </button>
            ))}
          </div>
          {list.hasMore ? (
            <Button variant="outline" size="sm" onClick={() => void loadMore()}>
              Load more
            </Button>
          ) : null}
        </>
      )}
      {selected ? <SelectedTable key={selected} service={service} datatableId={selected} onChanged={() => setAttempt((n) => n + 1)} /> : null}
    </section>
  );
}

function NewTableDialog({ service, tarvelId, onCreated }: { service: DatatableService; tarvelId: string; onCreated: (id: string) => void }) {
  const [open, setOpen] = useState(false);
  const [name, setName] = useState('');
  const create = async () => {
    const trimmed = name.trim();
    if (trimmed === '') return;
    try {
      const { id } = await service.createTable(tarvelId, trimmed);
      setOpen(false);
      setName('');
      onCreated(id);
    } catch (error) {
      toast.error('Couldn’t create the table', error instanceof Error ? error.message : undefined);
    }
  };
  return (
    <Dialog open={open} onOpenChange={setOpen} trigger={<Button size="sm">{TEXT.newTable}</Button>} title={TEXT.newTable} description={TEXT.newTableDetail}>
      <form
        className="dt-form"
        onSubmit={(event) => {
          event.preventDefault();
          void create();
        }}
      >
        <FormField label="Name">{(ids) => <Input {...ids} value={name} onChange={(e) => setName(e.target.value)} autoFocus />}</FormField>
        <Button type="submit" disabled={name.trim() === ''}>
          Create table
        </Button>
      </form>
    </Dialog>
  );
}

type Selected = { kind: 'loading' } | { kind: 'failed' } | { kind: 'missing' } | { kind: 'ready'; table: Datatable };

function SelectedTable({ service, datatableId, onChanged }: { service: DatatableService; datatableId: string; onChanged: () => void }) {
  const [state, setState] = useState<Selected>({ kind: 'loading' });
  const [tab, setTab] = useState('rows');
  const { ask, dialog } = useConfirm();
  const current = useRef(state);
  current.current = state;

  const refresh = useCallback(async () => {
    const table = await service.getTable(datatableId);
    setState(table ? { kind: 'ready', table: { ...table, columns: byColumnIndex(table) } } : { kind: 'missing' });
  }, [service, datatableId]);
  const reload = useCallback(() => void refresh().catch(() => setState({ kind: 'failed' })), [refresh]);
  useEffect(reload, [reload]);

  const actions = useMemo(
    () =>
      columnActions({
        writes: service.home,
        review: (id, change, revision) => service.reviewChange(id, change, revision),
        confirm: ask,
        table: () => {
          if (current.current.kind !== 'ready') throw new Error('The table is not loaded');
          return current.current.table;
        },
        values: () => [],
        refresh: async () => {
          await refresh();
          onChanged();
        },
        reload,
        fail: (title, detail) => toast.error(title, detail),
      }),
    [service, ask, refresh, reload, onChanged],
  );

  if (state.kind === 'loading') return <Spinner label="Loading table" />;
  if (state.kind === 'failed') return <p role="alert">{TEXT.loadFailed}</p>;
  if (state.kind === 'missing') return <EmptyState title={TEXT.notFound} />;
  const { table } = state;
  return (
    <section className="dt-home-selected" aria-label={table.name ?? 'Table'}>
      <h2>{table.name}</h2>
      <DescriptionInPlace
        table={table}
        save={async (description) => {
          await service.home.updateTable(table.id, { description });
          setState({ kind: 'ready', table: { ...table, description: description === '' ? null : description } });
          onChanged();
        }}
      />
      <Tabs
        label="Table"
        value={tab}
        onValueChange={setTab}
        tabs={[
          { value: 'rows', label: TEXT.rows, content: tab === 'rows' ? <HomeRows service={service} table={table} confirm={ask} /> : null },
          { value: 'schema', label: TEXT.schema, content: tab === 'schema' ? <SchemaTab table={table} actions={actions} showDependencies={false} /> : null },
        ]}
      />
      {dialog}
    </section>
  );
}

function DescriptionInPlace({ table, save }: { table: Datatable; save: (description: string) => Promise<void> }) {
  const [draft, setDraft] = useState<string | null>(null);
  if (draft === null) {
    return (
      <div className="dt-description">
        <p className="dt-hint">{table.description ?? TEXT.noDescription}</p>
        <Button size="xs" variant="ghost" onClick={() => setDraft(table.description ?? '')}>
          {table.description ? 'Edit description' : TEXT.addDescription}
        </Button>
      </div>
    );
  }
  return (
    <form
      className="dt-inline-form"
      onSubmit={(event) => {
        event.preventDefault();
        save(draft.trim()).then(
          () => setDraft(null),
          () => toast.error(TEXT.descriptionFailed),
        );
      }}
    >
      <TextArea aria-label="Description" placeholder={TEXT.addDescription} value={draft} onChange={(e) => setDraft(e.target.value)} autoFocus />
      <Button type="submit" size="sm">
        Save
      </Button>
      <Button type="button" size="sm" variant="ghost" onClick={() => setDraft(null)}>
        Cancel
      </Button>
    </form>
  );
}

type RowsState = { kind: 'loading' } | { kind: 'failed' } | { kind: 'ready'; rows: DatatableRow[]; total: number; hasNext: boolean; endCursor: string | null };

// The rows a page at a time, each edited as a draft saved whole.
function HomeRows({ service, table, confirm }: { service: DatatableService; table: Datatable; confirm: ReturnType<typeof useConfirm>['ask'] }) {
  const [cursors, setCursors] = useState<(string | null)[]>([null]);
  const [state, setState] = useState<RowsState>({ kind: 'loading' });
  const [drafts, setDrafts] = useState<Record<string, Record<string, string>>>({});
  const [attempt, setAttempt] = useState(0);
  const after = cursors[cursors.length - 1] ?? null;

  useEffect(() => {
    let live = true;
    service.rowsPage(table.id, ROWS_PAGE, after).then(
      (page) => live && setState({ kind: 'ready', rows: [...page.rows], total: page.totalCount ?? page.rows.length, hasNext: page.hasNextPage, endCursor: page.endCursor ?? null }),
      () => live && setState({ kind: 'failed' }),
    );
    return () => {
      live = false;
    };
  }, [service, table.id, after, attempt]);

  const columns = table.columns;
  const addRow = async () => {
    try {
      await service.home.createRow(table.id, {});
      setAttempt((n) => n + 1);
    } catch {
      toast.error(TEXT.addRowFailed);
    }
  };
  const deleteRow = async (row: DatatableRow) => {
    if (!(await confirm({ title: 'Delete row', description: 'This row will be deleted.', confirmLabel: 'Delete', destructive: true }))) return;
    try {
      await service.home.deleteRow(row.id);
      setAttempt((n) => n + 1);
    } catch {
      toast.error(TEXT.removeRowFailed);
    }
  };
  const saveRow = async (row: DatatableRow) => {
    const draft = drafts[row.id] ?? {};
    const changed: Record<string, unknown> = {};
    for (const column of columns) {
      if (!(column.id in draft)) continue;
      const value = savedValue(draft[column.id]!, column.columnType);
      if (JSON.stringify(value) !== JSON.stringify(row.data[column.id] ?? null)) changed[column.id] = value;
    }
    try {
      if (Object.keys(changed).length > 0) await service.home.updateRow(row.id, changed);
      setDrafts(({ [row.id]: _, ...rest }) => rest);
      setAttempt((n) => n + 1);
    } catch {
      // The draft stays, so that nothing typed is lost.
      toast.error(TEXT.rowCellFailed, TEXT.rowCellFailedDetail);
    }
  };

  return (
    <div className="dt-rows">
      <div className="dt-toolbar">
        <Button size="sm" onClick={() => void addRow()} disabled={columns.length === 0}>
          {TEXT.newRow}
        </Button>
        {columns.length === 0 ? <p className="dt-hint">{TEXT.needsColumn}</p> : null}
      </div>
      {state.kind === 'loading' ? (
        <Spinner label="Loading rows" />
      ) : state.kind === 'failed' ? (
        <p role="alert">Couldn’t load the rows.</p>
      ) : (
        <>
          <div className="dt-grid-scroll">
            <table className="dt-grid" aria-label={TEXT.rows}>
              <thead>
                <tr>
                  {columns.map((column) => (
                    <th key={column.id}>{column.name}</th>
                  ))}
                  <th aria-label="Row actions" />
                </tr>
              </thead>
              <tbody>
                {state.rows.map((row) => {
                  const draft = drafts[row.id];
                  return (
                    <tr key={row.id} data-row-id={row.id}>
                      {columns.map((column) => (
                        <td key={column.id} data-column-id={column.id}>
                          {draft && isEditableKind(column.columnType) ? (
                            <Input
                              aria-label={column.name}
                              value={draft[column.id] ?? editorText(row.data[column.id], column.columnType)}
                              onChange={(e) => setDrafts((now) => ({ ...now, [row.id]: { ...now[row.id], [column.id]: e.target.value } }))}
                            />
                          ) : (
                            displayText(row.data[column.id], column.columnType)
                          )}
                        </td>
                      ))}
                      <td>
                        {draft ? (
                          <>
                            <Button size="xs" onClick={() => void saveRow(row)}>
                              {TEXT.saveRow}
                            </Button>
                            <Button size="xs" variant="ghost" onClick={() => setDrafts(({ [row.id]: _, ...rest }) => rest)}>
                              {TEXT.discardRow}
                            </Button>
                          </>
                        ) : (
                          <>
                            <Button size="xs" variant="ghost" onClick={() => setDrafts((now) => ({ ...now, [row.id]: {} }))}>
                              Edit
                            </Button>
                            <Button size="xs" variant="ghost" onClick={() => void deleteRow(row)}>
                              Delete
                            </Button>
                          </>
                        )}
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
          <div className="dt-pager">
            <span>{rowsTotal(state.total)}</span>
            <Button variant="outline" size="sm" disabled={cursors.length <= 1} onClick={() => setCursors((now) => now.slice(0, -1))}>
              {TEXT.previous}
            </Button>
            <Button variant="outline" size="sm" disabled={!state.hasNext || !state.endCursor} onClick={() => setCursors((now) => [...now, state.endCursor])}>
              {TEXT.next}
            </Button>
          </div>
        </>
      )}
    </div>
  );
}
