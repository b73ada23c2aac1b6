// "All memory": the backups of the AI tools' memory stores, one store's
// files, and a file's versions.
import { useMemo, useState } from 'react';
import { Button, Spinner } from '@ground/kit/index.ts';
import { relativeTime } from '@ground/kit/index.ts';
import { aiToolLabel } from './ai-clients.ts';
import {
  MASKED_NOTE,
  binaryNote,
  fileCountLine,
  formatSize,
  looksWiped,
  orderStores,
  restoreCommand,
  skipReason,
  storeLocation,
  storeStatus,
  storesShown,
  versionsNote,
  type FolderNames,
  type MemoryStore,
  type StoreFilter,
} from './memory.ts';
import type { MemoryFile } from './service.ts';
import { useGuidanceService, useRead } from './use-guidance.ts';
import './guidance.css';

const VERSIONS_SHOWN = 20;

export interface MemoryBackupsProps {
  filter: StoreFilter;
  // The store open in the address, if any.
  selectedStore: string | null;
  onSelectStore: (storeId: string | null) => void;
  // Folder names by key, as the member's computers last reported them.
  folderNames?: FolderNames;
  now?: () => number;
}

export function MemoryBackups({ filter, selectedStore, onSelectStore, folderNames, now = Date.now }: MemoryBackupsProps) {
  const service = useGuidanceService();
  const [stores, reload] = useRead(() => service.memoryStores(), [service]);
  const names = useMemo(() => folderNames ?? new Map<string, string>(), [folderNames]);
  if (stores.status === 'loading') return <Spinner label="Loading memory backups" />;
  if (stores.status === 'failed')
    return (
      <section className="guidance-section" role="alert">
        <p>Couldn’t load memory backups. {stores.message}</p>
        <Button variant="outline" onClick={reload}>
          Try again
        </Button>
      </section>
    );
  const shown = orderStores(storesShown(stores.value, filter), names);
  const at = now();
  const open = shown.find((s) => s.id === selectedStore) ?? null;
  return (
    <section className="guidance-section" aria-labelledby="guidance-memory">
      <h3 id="guidance-memory">All memory</h3>
      {shown.length === 0 ? <p className="guidance-muted">No memory is backed up yet.</p> : null}
      <ul aria-label="Memory stores">
        {shown.map((s) => (
          <li key={s.id}>
            <StoreRow store={s} names={names} now={at} open={open?.id === s.id} onToggle={() => onSelectStore(open?.id === s.id ? null : s.id)} />
          </li>
        ))}
      </ul>
    </section>
  );
}

function StoreRow({ store, names, now, open, onToggle }: { store: MemoryStore; names: FolderNames; now: number; open: boolean; onToggle: () => void }) {
  const status = storeStatus(store);
  const backedUp = relativeTime(store.lastBackupAt, now);
  const title = `${aiToolLabel(store.tool)} · ${store.deviceName} · ${storeLocation(store, names)}`;
  return (
    <article className="guidance-card" aria-label={title} data-status={status.kind}>
      <div className="guidance-row">
        <h4>{title}</h4>
        <span className={status.kind === 'healthy' ? 'guidance-muted' : 'guidance-caution'}>{status.label}</span>
      </div>
      <p className="guidance-muted">
        {fileCountLine(store)} · {backedUp === null ? 'Not backed up yet' : `Backed up ${backedUp}`}
      </p>
      {status.kind === 'restore' || looksWiped(store) ? (
        <div>
          {looksWiped(store) ? (
            <p>{`The store looks empty on ${store.deviceName} while its backup still holds ${store.fileCount} ${store.fileCount === 1 ? 'file' : 'files'}. Run this on that computer to preview what comes back:`}</p>
          ) : null}
          <p className="guidance-command">{restoreCommand(store.id)}</p>
        </div>
      ) : null}
      {store.skippedFiles.length > 0 ? (
        <ul aria-label="Skipped files">
          {store.skippedFiles.map((f) => (
            <li key={f.relativePath} className="guidance-muted">{`${f.relativePath} · ${skipReason(f.reason)}`}</li>
          ))}
        </ul>
      ) : null}
      <div>
        <Button size="sm" variant="outline" aria-expanded={open} onClick={onToggle}>
          {open ? 'Hide files' : 'Files'}
        </Button>
      </div>
      {open ? <StoreFiles store={store} now={now} /> : null}
    </article>
  );
}

function StoreFiles({ store, now }: { store: MemoryStore; now: number }) {
  const service = useGuidanceService();
  const [files] = useRead(() => service.storeFiles(store.id), [service, store.id]);
  const [openFile, setOpenFile] = useState<string | null>(null);
  if (files.status === 'loading') return <Spinner label="Loading files" />;
  if (files.status === 'failed') return <p role="alert">{`Couldn’t load the files. ${files.message}`}</p>;
  if (files.value.length === 0) return <p className="guidance-muted">No files in this backup.</p>;
  return (
    <ul aria-label={`Files of ${store.id}`}>
      {files.value.map((f) => (
        <li key={f.relativePath}>
          <div className="guidance-row">
            <span>{f.relativePath}</span>
            <span className="guidance-muted">{formatSize(f.size)}</span>
            <Button size="sm" variant="ghost" aria-expanded={openFile === f.relativePath} onClick={() => setOpenFile(openFile === f.relativePath ? null : f.relativePath)}>
              Versions
            </Button>
          </div>
          {openFile === f.relativePath ? <FileVersions store={store} file={f} now={now} /> : null}
        </li>
      ))}
    </ul>
  );
}

function FileVersions({ store, file, now }: { store: MemoryStore; file: MemoryFile; now: number }) {
  const service = useGuidanceService();
  const [versions] = useRead(() => service.fileVersions(store.id, file.relativePath, VERSIONS_SHOWN), [service, store.id, file.relativePath]);
  const [picked, setPicked] = useState<string | null>(null);
  if (versions.status === 'loading') return <Spinner label="Loading versions" />;
  if (versions.status === 'failed') return <p role="alert">{`Couldn’t load the versions. ${versions.message}`}</p>;
  const list = versions.value.versions;
  const shownId = picked ?? list[0]?.id ?? null;
  const note = versionsNote(list.length, versions.value.totalCount);
  return (
    <div className="guidance-section">
      {note ? <p className="guidance-muted">{note}</p> : null}
      <ul aria-label={`Versions of ${file.relativePath}`}>
        {list.map((v, i) => {
          const when = relativeTime(v.createdAt, now) ?? v.createdAt;
          return (
            <li key={v.id}>
              <Button size="sm" variant={v.id === shownId ? 'default' : 'ghost'} aria-pressed={v.id === shownId} onClick={() => setPicked(v.id)}>
                {i === 0 ? `Latest · ${when}` : when}
              </Button>
            </li>
          );
        })}
      </ul>
      {file.binary ? <p>{binaryNote(file.size)}</p> : shownId ? <VersionContent versionId={shownId} /> : null}
      {file.masked ? <p className="guidance-muted">{MASKED_NOTE}</p> : null}
    </div>
  );
}

function VersionContent({ versionId }: { versionId: string }) {
  const service = useGuidanceService();
  const [content] = useRead(() => service.versionContent(versionId), [service, versionId]);
  if (content.status === 'loading') return <Spinner label="Loading the version" />;
  if (content.status === 'failed') return <p role="alert">{`Couldn’t load this version. ${content.message}`}</p>;
  const c = content.value;
  if (c === null) return <p className="guidance-muted">This version isn’t kept any more.</p>;
  if (c.binary) return <p>{binaryNote(c.size)}</p>;
  return (
    <>
      {/* Text only: the file is shown as it is, never as markup. */}
      <pre className="guidance-content" aria-label="Version content">
        {c.text ?? ''}
      </pre>
    </>
  );
}
