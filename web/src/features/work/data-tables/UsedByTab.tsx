// The "Used by" tab: the record type the table stores, who writes it, and
// the pages, record views, Apps and tables that read it.
import { useEffect, useState } from 'react';
import { ContentLink } from '@features/conversation/message-content/index.ts';
import { Spinner } from '@ground/kit/index.ts';
import { recordTypeLine } from './texts.ts';
import { TEXT } from './texts.ts';
import type { DatatableService, RecordUsage, UsagePage } from './services.ts';
import type { Datatable } from './types.ts';
import { appNeedsLine, linkLine, usesNothing, writerLabel } from './used-by.ts';

type Usage = { kind: 'loading' } | { kind: 'failed' } | { kind: 'ready'; usage: RecordUsage | null; pages: UsagePage[] };

export function UsedByTab({ table, tarvelId, service }: { table: Datatable; tarvelId: string; service: DatatableService }) {
  const [state, setState] = useState<Usage>({ kind: 'loading' });
  useEffect(() => {
    let live = true;
    setState({ kind: 'loading' });
    Promise.all([service.recordUsage(table.id), service.usagePages(tarvelId)]).then(
      ([usage, pages]) => live && setState({ kind: 'ready', usage, pages: pages.filter((p) => p.datatableId === table.id) }),
      () => live && setState({ kind: 'failed' }),
    );
    return () => {
      live = false;
    };
  }, [service, table.id, tarvelId]);

  if (state.kind === 'loading') return <Spinner label="Loading what uses this table" />;
  if (state.kind === 'failed') return <p role="alert">Couldn’t load what uses this table.</p>;
  const { usage, pages } = state;
  if (usesNothing(table, usage, pages)) return <p className="dt-empty">{TEXT.nothingUses}</p>;
  const type = usage?.recordType ?? null;
  const columnName = (id: string) => table.columns.find((c) => c.id === id)?.name ?? id;
  const apps = table.schemaDependencies?.apps ?? [];
  const links = table.schemaDependencies?.relatedTables ?? [];
  return (
    <div className="dt-used-by">
      {type ? (
        <section aria-label="Record type">
          <p>{recordTypeLine(type.plural ?? 'records')}</p>
          <h4>Written by</h4>
          <p>
            {/* The address comes from the workspace: it is a link only past the link rule. */}
            {type.keptBy === 'function' && type.functionOwned?.url ? <ContentLink href={type.functionOwned.url}>{writerLabel(type)}</ContentLink> : writerLabel(type)}
            {type.freshness?.label ? <span> · {type.freshness.label}</span> : null}
          </p>
        </section>
      ) : null}
      {pages.length > 0 ? (
        <section aria-label="Pages">
          <h4>Pages</h4>
          <ul>
            {pages.map((page) => (
              <li key={page.pageId}>
                {page.title ?? page.pageId}
                {page.inBar ? <span className="dt-tag"> · In the bar</span> : null}
                {page.columnIds.length > 0 ? <span className="dt-hint"> · {page.columnIds.map(columnName).join(', ')}</span> : null}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {usage && usage.recordViews.length > 0 ? (
        <section aria-label="Record views">
          <h4>Record views</h4>
          <ul>
            {usage.recordViews.map((view) => (
              <li key={view.pageId}>
                {view.title ?? view.pageId} · {view.inUse ? `Every ${type?.singular ?? 'record'} opens as this` : 'Not in use'}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {apps.length > 0 ? (
        <section aria-label="Apps">
          <h4>Apps</h4>
          <ul>
            {apps.map((app) => (
              <li key={app.appId + (app.publicationId ?? '')}>
                {app.appTitle ?? app.appId} · {appNeedsLine(app.publicationNumber, app.requiredFields)}
                {app.status === 'repair_required' ? <p className="dt-hint">Needs repair after a schema change</p> : null}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {links.length > 0 ? (
        <section aria-label="Tables that link here">
          <h4>Tables that link here</h4>
          <ul>
            {links.map((link) => (
              <li key={link.datatableId + link.columnId}>
                {link.datatableName ?? link.datatableId} · {linkLine(link.fieldName ?? link.fieldKey ?? link.columnId, link.onDelete)}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
    </div>
  );
}
