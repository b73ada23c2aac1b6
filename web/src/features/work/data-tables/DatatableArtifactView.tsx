// A data table's own view inside its artifact page: rows, schema and what
// uses it, in tabs kept in the address (`?tab=`).
import { useMemo, useRef, useState } from 'react';
import { useSearchParams } from 'react-router';
import { Alert, Badge, Button, Dialog, DropdownMenu, EmptyState, Input, Spinner, Tabs, TextArea, toast, type MenuEntry } from '@ground/kit/index.ts';
import { columnActions } from './column-actions.ts';
import { useConfirm } from './ConfirmDialog.tsx';
import { RowsGrid } from './RowsGrid.tsx';
import { SchemaTab } from './SchemaTab.tsx';
import { useDatatableService, type DatatableService } from './services.ts';
import { tableTab, TABLE_TABS, type TableTab } from './tabs.ts';
import { TEXT } from './texts.ts';
import type { Datatable } from './types.ts';
import { UsedByTab } from './UsedByTab.tsx';
import { useDatatableView } from './useDatatableView.ts';
import './data-tables.css';

export interface DatatableArtifactViewProps {
  datatableId: string;
  tarvelId: string;
  // After the table was deleted (the page around it leaves).
  onDeleted?: () => void;
}

const TAB_LABELS: Record<TableTab, string> = { rows: 'Rows', schema: 'Schema', 'used-by': 'Used by' };

export function DatatableArtifactView({ datatableId, tarvelId, onDeleted }: DatatableArtifactViewProps) {
  const service = useDatatableService();
  const view = useDatatableView(service, datatableId);
  const { load, reload, refreshTable, setRows, setTable } = view;
  const [params, setParams] = useSearchParams();
  const tab = tableTab(params.get('tab'));
  const { ask, dialog } = useConfirm();

  // The actions read the table as it is when they run, not as it was.
  const current = useRef(load);
  current.current = load;
  const shown = () => {
    if (current.current.kind !== 'ready') throw new Error('The table is not loaded');
    return current.current;
  };
  const actions = useMemo(
    () =>
      columnActions({
        writes: service,
        review: (id, change, revision) => service.reviewChange(id, change, revision),
        confirm: ask,
        table: () => shown().table,
        values: (columnId) => shown().rows.map((row) => row.data[columnId]),
        refresh: refreshTable,
        reload,
        fail: (title, detail) => toast.error(title, detail),
      }),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [service, ask, refreshTable, reload],
  );

  if (load.kind === 'loading') return <Spinner label="Loading table" />;
  if (load.kind === 'failed') {
    return (
      <Alert variant="destructive" title={TEXT.loadFailed}>
        {TEXT.loadFailedDetail}
      </Alert>
    );
  }
  if (load.kind === 'missing') return <EmptyState title={TEXT.notFound} />;
  const { table, rows } = load;

  const chooseTab = (next: string) => {
    const query = new URLSearchParams(params);
    if (next === 'rows') query.delete('tab');
    else query.set('tab', next);
    setParams(query, { replace: true });
  };

  return (
    <div className="dt-view" data-datatable-id={table.id}>
      <TableBar table={table} service={service} confirm={ask} setTable={setTable} onDeleted={onDeleted} />
      <Tabs
        label="Table views"
        value={tab}
        onValueChange={chooseTab}
        tabs={TABLE_TABS.map((value) => ({
          value,
          label: TAB_LABELS[value],
          content:
            value !== tab ? null : value === 'rows' ? (
              <RowsGrid table={table} rows={rows} writes={service} actions={actions} setRows={setRows} reload={reload} confirm={ask} />
            ) : value === 'schema' ? (
              <SchemaTab table={table} actions={actions} />
            ) : (
              <UsedByTab table={table} tarvelId={tarvelId} service={service} />
            ),
        }))}
      />
      {dialog}
    </div>
  );
}

// The table's own actions: rename, describe, delete, and a Tool's release.
function TableBar({ table, service, confirm, setTable, onDeleted }: {
  table: Datatable;
  service: DatatableService;
  confirm: ReturnType<typeof useConfirm>['ask'];
  setTable: (change: (table: Datatable) => Datatable) => void;
  onDeleted?: () => void;
}) {
  const [editing, setEditing] = useState<'name' | 'description' | null>(null);
  const [draft, setDraft] = useState('');
  const [deleted, setDeleted] = useState(false);

  const save = async () => {
    const field = editing;
    if (!field) return;
    const text = draft.trim();
    if (field === 'name' && text === '') return;
    try {
      const { updatedAt } = await service.updateTable(table.id, { [field]: text });
      setTable((now) => ({ ...now, [field]: text === '' ? null : text, updatedAt: updatedAt ?? now.updatedAt }));
      setEditing(null);
    } catch (error) {
      toast.error(field === 'name' ? 'Couldn’t rename the table' : TEXT.descriptionFailed, error instanceof Error ? error.message : undefined);
    }
  };

  const remove = async () => {
    const sure = await confirm({ title: 'Delete table', description: 'This table and all its rows will be deleted.', confirmLabel: 'Delete', destructive: true });
    if (!sure || table.updatedAt === null) return;
    try {
      await service.deleteTable(table.id, table.updatedAt);
      setDeleted(true);
      onDeleted?.();
    } catch (error) {
      toast.error('Couldn’t delete the table', error instanceof Error ? error.message : undefined);
    }
  };

  const release = async () => {
    try {
      await service.release(table.id);
      setTable((now) => ({ ...now, managedByFunction: null }));
    } catch (error) {
      toast.error('Couldn’t release the table', error instanceof Error ? error.message : undefined);
    }
  };

  const entries: MenuEntry[] = [
    { kind: 'item', id: 'rename', label: 'Rename table', onSelect: () => (setDraft(table.name ?? ''), setEditing('name')) },
    { kind: 'item', id: 'describe', label: 'Edit description', onSelect: () => (setDraft(table.description ?? ''), setEditing('description')) },
    { kind: 'separator', id: 'sep' },
    { kind: 'item', id: 'delete', label: 'Delete table', destructive: true, onSelect: () => void remove() },
  ];
  if (deleted) return <p className="dt-hint">This table was deleted.</p>;
  return (
    <div className="dt-table-bar">
      {table.managedByFunction ? (
        <span className="dt-kept">
          <Badge variant="secondary">{TEXT.keptByTool}</Badge>
          {table.managedByFunction.title ? <span> {table.managedByFunction.title}</span> : null}
          {table.managedByFunction.viewerCanRelease ? (
            <Button size="xs" variant="outline" onClick={() => void release()}>
              Release from Tool
            </Button>
          ) : null}
        </span>
      ) : null}
      <DropdownMenu label="Table actions" entries={entries} trigger={<Button size="sm" variant="ghost">Table actions</Button>} />
      <Dialog open={editing !== null} onOpenChange={(open) => !open && setEditing(null)} title={editing === 'name' ? 'Rename table' : 'Table description'}>
        <form
          className="dt-form"
          onSubmit={(event) => {
            event.preventDefault();
            void save();
          }}
        >
          {editing === 'name' ? (
            <Input aria-label="Table name" value={draft} onChange={(e) => setDraft(e.target.value)} autoFocus />
          ) : (
            <TextArea aria-label="Table description" placeholder={TEXT.addDescription} value={draft} onChange={(e) => setDraft(e.target.value)} />
          )}
          <Button type="submit" disabled={editing === 'name' && draft.trim() === ''}>
            Save
          </Button>
        </form>
      </Dialog>
    </div>
  );
}
