// The table and its rows, loaded together; only the newest load is applied.
import { useCallback, useEffect, useRef, useState } from 'react';
import { loadAllRows } from './row-pages.ts';
import type { DatatableService } from './services.ts';
import type { Datatable, DatatableRow } from './types.ts';

export type DatatableLoad =
  | { kind: 'loading' }
  | { kind: 'failed' }
  | { kind: 'missing' }
  | { kind: 'ready'; table: Datatable; rows: DatatableRow[] };

export const byColumnIndex = (table: Datatable) => [...table.columns].sort((a, b) => a.columnIndex - b.columnIndex);

export function useDatatableView(service: DatatableService, datatableId: string) {
  const [load, setLoad] = useState<DatatableLoad>({ kind: 'loading' });
  const generation = useRef(0);

  const reload = useCallback(() => {
    const mine = ++generation.current;
    Promise.all([service.getTable(datatableId), loadAllRows((first, after) => service.rowsPage(datatableId, first, after))]).then(
      ([table, rows]) => {
        if (mine !== generation.current) return;
        setLoad(table ? { kind: 'ready', table: { ...table, columns: byColumnIndex(table) }, rows } : { kind: 'missing' });
      },
      (error: unknown) => {
        if (mine !== generation.current) return;
        const missing = error instanceof Error && /not found/i.test(error.message);
        setLoad(missing ? { kind: 'missing' } : { kind: 'failed' });
      },
    );
  }, [service, datatableId]);

  // The table alone again, after a schema change: its rows stay.
  const refreshTable = useCallback(async () => {
    const mine = generation.current;
    const table = await service.getTable(datatableId);
    if (mine !== generation.current) return;
    setLoad((now) => (now.kind !== 'ready' ? now : table ? { ...now, table: { ...table, columns: byColumnIndex(table) } } : { kind: 'missing' }));
  }, [service, datatableId]);

  const setRows = useCallback((change: (rows: DatatableRow[]) => DatatableRow[]) => {
    setLoad((now) => (now.kind === 'ready' ? { ...now, rows: change(now.rows) } : now));
  }, []);

  const setTable = useCallback((change: (table: Datatable) => Datatable) => {
    setLoad((now) => (now.kind === 'ready' ? { ...now, table: change(now.table) } : now));
  }, []);

  useEffect(() => {
    setLoad({ kind: 'loading' });
    reload();
    return () => {
      generation.current++;
    };
  }, [reload]);

  return { load, reload, refreshTable, setRows, setTable };
}
