// "Files in this Tarvel": the tarvel's files a page of 50 at a time, read
// again whenever the window comes back into focus or a file lands here.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link } from 'react-router';
import { Alert, Button, EmptyState, Spinner } from '@ground/kit/index.ts';
import { tarvelPath, useOptionalTarvelRoute } from '@workspace/tarvel/index.ts';
import { announceTarvelUpload, TARVEL_UPLOAD_EVENT, UploadDialog, type TarvelUploadDetail, type TarvelUploadServices } from '@features/common/upload/index.ts';
import { fileDate, filePagePath, fileTitle, mergePages, sourceLabel, uploaderName, type FileLink } from './file-facts.ts';
import { relayFilesServices, type TarvelFilesServices } from './services.ts';
import './files.css';

export const FILES_PAGE_SIZE = 50;
export const FILES_LOAD_FAILED = 'Couldn’t load files for this Tarvel.';

export interface TarvelFilesViewProps {
  tarvelId: string;
  // The tarvel's own address; read from the tarvel's page when not given.
  tarvelHref?: string;
  // Replace the service calls (tests).
  services?: TarvelFilesServices;
  uploadServices?: TarvelUploadServices;
}

interface Listed {
  links: FileLink[];
  hasMore: boolean;
  cursor: string | null;
}

type View = { status: 'loading' } | { status: 'failed' } | ({ status: 'ready' } & Listed);

export function TarvelFilesView({ tarvelId, tarvelHref, services, uploadServices }: TarvelFilesViewProps) {
  const environment = useRelayEnvironment();
  const calls = useMemo(() => services ?? relayFilesServices(environment), [services, environment]);
  const route = useOptionalTarvelRoute();
  const base = tarvelHref ?? (route ? tarvelPath(route.workspace, route.tarvel.routeName) : '');
  const [view, setView] = useState<View>({ status: 'loading' });
  const [loadingMore, setLoadingMore] = useState(false);
  const [moreFailed, setMoreFailed] = useState(false);
  const [uploading, setUploading] = useState(false);
  // Only the newest read is shown: a reload that answers after a later one
  // (or after "Load more") would put an older list back.
  const generation = useRef(0);
  const shown = useRef(0);

  const reload = useCallback(() => {
    const mine = ++generation.current;
    // A reload keeps the files already shown in view: it reads as many again.
    const first = Math.max(FILES_PAGE_SIZE, Math.ceil(shown.current / FILES_PAGE_SIZE) * FILES_PAGE_SIZE);
    calls.list(tarvelId, first, null).then(
      (page) => {
        if (mine !== generation.current) return;
        shown.current = page.links.length;
        setMoreFailed(false);
        setView({ status: 'ready', ...page });
      },
      () => {
        if (mine !== generation.current) return;
        setView((current) => (current.status === 'ready' ? current : { status: 'failed' }));
      },
    );
  }, [calls, tarvelId]);

  useEffect(() => {
    shown.current = 0;
    setView({ status: 'loading' });
    reload();
    const onFocus = () => reload();
    const onUpload = (event: Event) => {
      if ((event as CustomEvent<TarvelUploadDetail>).detail?.tarvelId === tarvelId) reload();
    };
    window.addEventListener('focus', onFocus);
    window.addEventListener(TARVEL_UPLOAD_EVENT, onUpload);
    return () => {
      generation.current++;
      window.removeEventListener('focus', onFocus);
      window.removeEventListener(TARVEL_UPLOAD_EVENT, onUpload);
    };
  }, [reload, tarvelId]);

  const loadMore = () => {
    if (view.status !== 'ready' || !view.hasMore || loadingMore) return;
    const mine = ++generation.current;
    setLoadingMore(true);
    calls.list(tarvelId, FILES_PAGE_SIZE, view.cursor).then(
      (page) => {
        setLoadingMore(false);
        if (mine !== generation.current) return;
        setView((current) => {
          if (current.status !== 'ready') return current;
          const links = mergePages(current.links, page.links);
          shown.current = links.length;
          return { status: 'ready', links, hasMore: page.hasMore, cursor: page.cursor };
        });
      },
      () => {
        setLoadingMore(false);
        if (mine === generation.current) setMoreFailed(true);
      },
    );
  };

  const upload = (
    <Button variant="outline" onClick={() => setUploading(true)}>
      Upload file
    </Button>
  );

  return (
    <section className="tarvel-files" data-slot="tarvel-files" aria-labelledby={'tarvel-files-' + tarvelId}>
      <header className="tarvel-files-header">
        <h2 id={'tarvel-files-' + tarvelId}>Files in this Tarvel</h2>
        {upload}
      </header>
      {view.status === 'loading' ? <Spinner label="Loading files" /> : null}
      {view.status === 'failed' ? (
        <div className="tarvel-files-failed">
          <Alert variant="destructive">{FILES_LOAD_FAILED}</Alert>
          <Button variant="outline" onClick={reload}>
            Retry
          </Button>
        </div>
      ) : null}
      {view.status === 'ready' && view.links.length === 0 ? (
        <EmptyState title="No files yet" message="Files uploaded here or shared in this Tarvel’s chats show up here." action={upload} />
      ) : null}
      {view.status === 'ready' && view.links.length > 0 ? (
        <>
          <table className="tarvel-files-table" data-slot="tarvel-files-table">
            <thead>
              <tr>
                <th scope="col">Name</th>
                <th scope="col">Source</th>
                <th scope="col">Uploaded by</th>
                <th scope="col">Added</th>
              </tr>
            </thead>
            <tbody>
              {view.links.map((link) => (
                <tr key={link.fileId} data-file-id={link.fileId}>
                  <td>
                    <Link to={filePagePath(base, link.fileId)}>{fileTitle(link)}</Link>
                  </td>
                  <td>{sourceLabel(link)}</td>
                  <td>{uploaderName(link)}</td>
                  <td>
                    <time dateTime={link.createdAt}>{fileDate(link.createdAt)}</time>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
          {moreFailed ? <Alert variant="destructive">{FILES_LOAD_FAILED}</Alert> : null}
          {view.hasMore ? (
            <Button variant="outline" disabled={loadingMore} onClick={loadMore}>
              Load more files
            </Button>
          ) : null}
        </>
      ) : null}
      {uploading ? (
        <UploadDialog
          open
          onOpenChange={setUploading}
          tarvelId={tarvelId}
          services={uploadServices}
          onUploaded={(fileId) => announceTarvelUpload(tarvelId, fileId)}
        />
      ) : null}
    </section>
  );
}
