// A record shown through the page its tarvel registered as the record view
// of its type, reading the page's data for that record. Until that page is
// known (or when there is none, or the pages cannot be read) the caller's
// fallback shows.
import './pages.css';
import type { ReactNode } from 'react';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { PageView } from './PageView.tsx';
import { usePagesService } from './service.ts';
import { usePagesLoad } from './TarvelPageRouteDesktop.tsx';
import type { TarvelPage, TarvelPages } from './types.ts';

export interface RecordViewPageProps {
  recordId: string;
  recordType: { id: string; key: string } | null;
  fallback: ReactNode;
}

export function registeredRecordView(pages: Pick<TarvelPages, 'recordViews'>, recordType: { id: string; key: string } | null): TarvelPage | null {
  if (!recordType) return null;
  return pages.recordViews.find((p) => p.isRecordView && p.appliedRevision && (p.recordType?.id === recordType.id || p.recordType?.key === recordType.key)) ?? null;
}

export function RecordViewPage({ recordId, recordType, fallback }: RecordViewPageProps) {
  const route = useTarvelRoute();
  const { load } = usePagesLoad(usePagesService(), route.tarvel.id);
  const page = load.state === 'ready' ? registeredRecordView(load.pages, recordType) : null;
  if (!page || load.state !== 'ready') return <>{fallback}</>;
  return (
    <PageView
      tarvel={{ id: route.tarvel.id, slug: route.tarvel.routeName, workspace: route.workspace }}
      page={page}
      slug={page.slug ?? page.id}
      title={page.title}
      definition={page.appliedRevision!.definition}
      revisionId={page.appliedRevision!.id}
      draftId={null}
      recordId={recordId}
      viewerCanEdit={load.pages.viewerCanEdit}
    />
  );
}
