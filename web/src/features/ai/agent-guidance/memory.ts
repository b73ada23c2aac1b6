// Backups of the AI tools' memory stores: what each store is called, how it
// stands, the order they are listed in, and the sizes of their files.
import { aiToolLabel } from './ai-clients.ts';

export interface SkippedFile {
  relativePath: string;
  reason: string | null;
}

export interface MemoryStore {
  id: string;
  installationKey: string;
  tool: string;
  deviceName: string;
  scope: string;
  tarvelId: string | null;
  folderKey: string | null;
  storeKey: string;
  pathLabel: string | null;
  fileCount: number;
  missingFileCount: number;
  lastBackupAt: string | null;
  status: string;
  skippedFiles: readonly SkippedFile[];
}

const SKIP_REASONS: Readonly<Record<string, string>> = {
  too_large: 'Too large to back up',
  store_too_large: 'The store passed its size limit',
  binary: 'Binary file',
  secret_in_binary: 'Holds a secret that can’t be masked',
  database_busy: 'Database was busy (Codex was running)',
  unreadable: 'Couldn’t be read',
  symlink: 'Symbolic link (back up its target instead)',
  path_too_long: 'Path is too long to back up',
};

export function skipReason(reason: string | null | undefined): string {
  return reason && Object.hasOwn(SKIP_REASONS, reason) ? SKIP_REASONS[reason] : 'Not backed up';
}

export type StoreStatusKind = 'restore' | 'incomplete' | 'skipped' | 'healthy';

export interface StoreStatus {
  kind: StoreStatusKind;
  label: string;
  // Files left out of the backup; at least one when the store says it skipped some.
  skipped: number;
}

export function storeStatus(store: Pick<MemoryStore, 'status' | 'skippedFiles'>): StoreStatus {
  if (store.status === 'RESTORE_AVAILABLE') return { kind: 'restore', label: 'Restore available', skipped: store.skippedFiles.length };
  if (store.status === 'INCOMPLETE') return { kind: 'incomplete', label: 'Backup incomplete', skipped: store.skippedFiles.length };
  if (store.skippedFiles.length > 0 || store.status === 'MASKING_SKIPPED' || store.status === 'TOO_LARGE') {
    const skipped = Math.max(1, store.skippedFiles.length);
    return { kind: 'skipped', label: `${skipped} ${skipped === 1 ? 'file' : 'files'} skipped`, skipped };
  }
  return { kind: 'healthy', label: 'Healthy', skipped: 0 };
}

export const isGlobal = (store: Pick<MemoryStore, 'scope'>) => store.scope === 'GLOBAL';

// A computer's folder names by folder key, as its program last reported them.
export type FolderNames = ReadonlyMap<string, string>;

export function storeLocation(store: Pick<MemoryStore, 'scope' | 'folderKey' | 'storeKey'>, folders: FolderNames): string {
  if (isGlobal(store)) return 'Global';
  const known = store.folderKey ? folders.get(store.folderKey) : undefined;
  if (known) return known;
  // Folder stores are keyed "<tool>:<path with "-" for "/">"; its last part names the folder.
  const tail = store.storeKey.split(':').pop() ?? '';
  const name = tail.split('-').pop() ?? '';
  return name.trim() !== '' ? name : 'Project folder';
}

export type StoreFilter = { kind: 'all' } | { kind: 'global' } | { kind: 'tarvel'; tarvelId: string };

export function storesShown<S extends Pick<MemoryStore, 'scope' | 'tarvelId'>>(stores: readonly S[], filter: StoreFilter): S[] {
  switch (filter.kind) {
    case 'all':
      return [...stores];
    case 'global':
      return stores.filter(isGlobal);
    case 'tarvel':
      return stores.filter((s) => !isGlobal(s) && s.tarvelId === filter.tarvelId);
  }
}

const compare = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function orderStores<S extends MemoryStore>(stores: readonly S[], folders: FolderNames): S[] {
  const key = (s: S) => ({
    restore: s.status === 'RESTORE_AVAILABLE' ? 0 : 1,
    device: s.deviceName.toLowerCase(),
    global: isGlobal(s) ? 0 : 1,
    tool: aiToolLabel(s.tool).toLowerCase(),
    location: storeLocation(s, folders).toLowerCase(),
  });
  return [...stores].sort((a, b) => {
    const x = key(a);
    const y = key(b);
    return x.restore - y.restore || compare(x.device, y.device) || x.global - y.global || compare(x.tool, y.tool) || compare(x.location, y.location) || compare(a.id, b.id);
  });
}

export const restoreCommand = (storeId: string) => `tarvels memory restore --store ${storeId}`;

// The store was emptied on its computer while its backup still holds the files.
export function looksWiped(store: Pick<MemoryStore, 'fileCount' | 'missingFileCount'>): boolean {
  return store.fileCount > 0 && store.missingFileCount >= store.fileCount;
}

export function fileCountLine(store: Pick<MemoryStore, 'fileCount' | 'missingFileCount'>): string {
  const files = `${store.fileCount} ${store.fileCount === 1 ? 'file' : 'files'}`;
  return store.missingFileCount > 0 ? `${files} · ${store.missingFileCount} missing on the computer` : files;
}

export function formatSize(bytes: number): string {
  const n = Math.max(0, bytes);
  if (n < 1024) return `${Math.round(n)} B`;
  const one = (v: number) => (v < 10 ? Math.round(v * 10) / 10 : Math.round(v));
  if (n < 1024 * 1024) {
    const kb = one(n / 1024);
    return kb >= 1024 ? '1 MB' : `${kb} KB`;
  }
  return `${one(n / (1024 * 1024))} MB`;
}

export function versionsNote(shown: number, total: number): string | null {
  return total > shown ? `Showing the newest ${shown} of ${total} versions; showing the latest.` : null;
}

export const MASKED_NOTE = 'Secrets were masked before upload, so a restored file carries the masks.';

export const binaryNote = (bytes: number) => `Binary file (${formatSize(bytes)}). Restore it with the command above to read it.`;
