// A file's page in a tarvel ("files/:fileId"): its preview, its details and
// tags, and renaming, removing it from the tarvel or deleting it.
import { useCallback, useEffect, useMemo, useRef, useState, type FormEvent } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useNavigate, useParams } from 'react-router';
import { AlertDialog, Badge, Button, Dialog, DropdownMenu, EmptyState, FormField, Input, Spinner, toast, type MenuEntry } from '@ground/kit/index.ts';
import { formatByteCount } from '@features/common/upload/index.ts';
import { tarvelPath, useTarvelRoute } from '@workspace/tarvel/index.ts';
import { mutationFailure } from '@data/transport/index.ts';
import { DownloadButton, FilePreview } from './FilePreview.tsx';
import { fileDate, filesHomePath, fileTitle, sourceLabel, uploaderName, type FileLink } from './file-facts.ts';
import { relayFilesServices, type TarvelFilesServices } from './services.ts';
import './files.css';

export interface TarvelFileDetailRouteProps {
  services?: TarvelFilesServices;
}

type Loaded = { status: 'loading' } | { status: 'missing' } | { status: 'failed'; message: string } | { status: 'ready'; link: FileLink };

const failureText = (error: unknown) => mutationFailure(error).message;

function Unavailable() {
  return (
    <div className="tarvel-file-page" data-slot="file-unavailable">
      <EmptyState title="File unavailable" message={
          <>
            <span>This file is no longer available.</span> <span>It may have been removed, deleted, or belong to another Tarvel.</span>
          </>
        } />
    </div>
  );
}

function RenameDialog({ link, onClose, onRename }: { link: FileLink; onClose: () => void; onRename: (name: string) => Promise<void> }) {
  const [name, setName] = useState(fileTitle(link));
  const [busy, setBusy] = useState(false);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (name.trim() === '' || busy) return;
    setBusy(true);
    onRename(name.trim()).finally(() => setBusy(false));
  };
  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open && !busy) onClose();
      }}
      title="Rename file"
      footer={
        <>
          <Button variant="outline" disabled={busy} onClick={onClose}>
            Cancel
          </Button>
          <Button type="submit" form="rename-file" disabled={busy || name.trim() === ''}>
            Rename
          </Button>
        </>
      }
    >
      <form id="rename-file" onSubmit={submit}>
        <FormField label="Display name">{(ids) => <Input {...ids} value={name} autoFocus disabled={busy} onChange={(event) => setName(event.target.value)} />}</FormField>
      </form>
    </Dialog>
  );
}

function Tags({ link, services, onTags }: { link: FileLink; services: TarvelFilesServices; onTags: (tags: readonly string[]) => void }) {
  const [draft, setDraft] = useState('');
  const [busy, setBusy] = useState(false);
  const tags = link.tags ?? [];
  const change = (run: () => Promise<readonly string[]>) => {
    setBusy(true);
    run()
      .then(onTags, (error: unknown) => toast.error(failureText(error)))
      .finally(() => setBusy(false));
  };
  const add = (event: FormEvent) => {
    event.preventDefault();
    const tag = draft.trim();
    if (tag === '' || busy) return;
    setDraft('');
    change(() => services.addTag(link.tarvelId, link.fileId, tag));
  };
  return (
    <div className="tarvel-file-tags" data-slot="file-tags">
      <h3>Tags</h3>
      <ul>
        {tags.map((tag) => (
          <li key={tag}>
            <Badge variant="secondary">{tag}</Badge>
            {link.viewerCanManage ? (
              <Button size="icon-xs" variant="ghost" aria-label={'Remove tag ' + tag} disabled={busy} onClick={() => change(() => services.removeTag(link.tarvelId, link.fileId, tag))}>
                ×
              </Button>
            ) : null}
          </li>
        ))}
      </ul>
      {link.viewerCanManage ? (
        <form onSubmit={add} className="tarvel-file-tag-form">
          <Input aria-label="Add tag" placeholder="Add tag" value={draft} disabled={busy} onChange={(event) => setDraft(event.target.value)} />
        </form>
      ) : null}
    </div>
  );
}

function Details({ link }: { link: FileLink }) {
  return (
    <aside className="tarvel-file-details" data-slot="file-details" aria-labelledby="file-details-heading">
      <h3 id="file-details-heading">Details</h3>
      <dl>
        <dt>Original name</dt>
        <dd>{link.file.filename}</dd>
        <dt>MIME type</dt>
        <dd>{link.file.contentType}</dd>
        <dt>Size</dt>
        <dd>{formatByteCount(link.file.sizeBytes)}</dd>
        <dt>Source</dt>
        <dd>{sourceLabel(link)}</dd>
        <dt>Uploaded by</dt>
        <dd>{uploaderName(link)}</dd>
        <dt>Created</dt>
        <dd>
          <time dateTime={link.createdAt}>{fileDate(link.createdAt)}</time>
        </dd>
      </dl>
    </aside>
  );
}

export function TarvelFileDetailRoute({ services }: TarvelFileDetailRouteProps) {
  const environment = useRelayEnvironment();
  const calls = useMemo(() => services ?? relayFilesServices(environment), [services, environment]);
  const { fileId = '' } = useParams();
  const route = useTarvelRoute();
  const navigate = useNavigate();
  const tarvelId = route.tarvel.id;
  const home = tarvelPath(route.workspace, route.tarvel.routeName);
  const [loaded, setLoaded] = useState<Loaded>({ status: 'loading' });
  const [dialog, setDialog] = useState<'rename' | 'unlink' | 'delete' | null>(null);
  const generation = useRef(0);

  const load = useCallback(() => {
    const mine = ++generation.current;
    calls.file(tarvelId, fileId).then(
      (link) => {
        if (mine === generation.current) setLoaded(link ? { status: 'ready', link } : { status: 'missing' });
      },
      (error: unknown) => {
        if (mine === generation.current) setLoaded({ status: 'failed', message: failureText(error) });
      },
    );
  }, [calls, tarvelId, fileId]);

  useEffect(() => {
    setLoaded({ status: 'loading' });
    setDialog(null);
    load();
    return () => {
      generation.current++;
    };
  }, [load]);

  if (loaded.status === 'loading') {
    return (
      <div className="tarvel-file-page">
        <Spinner label="Loading file" />
      </div>
    );
  }
  if (loaded.status === 'missing') return <Unavailable />;
  if (loaded.status === 'failed') {
    return (
      <div className="tarvel-file-page" data-slot="file-failed">
        <EmptyState title="File unavailable" message={loaded.message} action={<Button onClick={load}>Try again</Button>} />
      </div>
    );
  }
  const { link } = loaded;
  const title = fileTitle(link);
  const patch = (next: Partial<FileLink>) => setLoaded((current) => (current.status === 'ready' ? { status: 'ready', link: { ...current.link, ...next } } : current));
  const leave = () => navigate(filesHomePath(home), { replace: true });

  const rename = async (name: string) => {
    try {
      await calls.rename(tarvelId, link.fileId, name);
      patch({ displayName: name });
      setDialog(null);
      toast.success('File renamed');
    } catch (error) {
      toast.error('The file could not be renamed', failureText(error));
    }
  };
  const unlink = async () => {
    try {
      await calls.unlink(tarvelId, link.fileId);
      toast.success('File removed from Tarvel');
      leave();
    } catch (error) {
      toast.error(failureText(error));
    }
  };
  const remove = async () => {
    try {
      await calls.remove(link.fileId);
      toast.success('File permanently deleted');
      leave();
    } catch (error) {
      toast.error(failureText(error));
    }
  };

  const actions: MenuEntry[] = [];
  if (link.viewerCanManage) {
    actions.push({ kind: 'item', id: 'rename', label: 'Rename', onSelect: () => setDialog('rename') });
    actions.push({ kind: 'item', id: 'unlink', label: 'Remove from Tarvel', onSelect: () => setDialog('unlink') });
  }
  if (link.viewerCanDelete) actions.push({ kind: 'item', id: 'delete', label: 'Delete permanently', destructive: true, onSelect: () => setDialog('delete') });

  return (
    <div className="tarvel-file-page" data-slot="file-page">
      <header className="tarvel-file-header">
        <h1>{title}</h1>
        <div className="tarvel-file-actions">
          <DownloadButton fileId={link.fileId} name={link.file.filename} />
          {actions.length > 0 ? (
            <DropdownMenu
              label="File actions"
              entries={actions}
              trigger={
                <Button variant="ghost" size="icon" aria-label="File actions">
                  ⋯
                </Button>
              }
            />
          ) : null}
        </div>
      </header>
      <div className="tarvel-file-body">
        <main className="tarvel-file-preview" data-slot="file-preview">
          <FilePreview fileId={link.fileId} contentType={link.file.contentType} name={title} />
        </main>
        <div className="tarvel-file-side">
          <Details link={link} />
          <Tags link={link} services={calls} onTags={(tags) => patch({ tags })} />
        </div>
      </div>
      {dialog === 'rename' ? <RenameDialog link={link} onClose={() => setDialog(null)} onRename={rename} /> : null}
      <AlertDialog
        open={dialog === 'unlink'}
        onOpenChange={(open) => setDialog(open ? 'unlink' : null)}
        title="Remove this file from the Tarvel?"
        description="The file will no longer appear here, but may remain available anywhere else it is linked."
        confirmLabel="Remove"
        onConfirm={() => void unlink()}
      />
      <AlertDialog
        open={dialog === 'delete'}
        onOpenChange={(open) => setDialog(open ? 'delete' : null)}
        title="Permanently delete this file?"
        description="This cannot be undone. The file and all of its Tarvel links will be deleted."
        confirmLabel="Delete"
        destructive
        onConfirm={() => void remove()}
      />
    </div>
  );
}
