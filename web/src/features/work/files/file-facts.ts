// What the files list and a file's page say about a file.
import { format } from 'date-fns';

export interface FileLink {
  fileId: string;
  tarvelId: string;
  displayName: string | null;
  sourceKind: string;
  createdAt: string;
  viewerCanManage: boolean | null;
  viewerCanDelete: boolean | null;
  tags: readonly string[] | null;
  file: { filename: string; contentType: string; sizeBytes: number; purpose: string | null; status: string; extractionStatus: string | null };
  source: { objectId: string | null; kind: string; label: string | null; available: boolean } | null;
  uploader: { id: string; displayName: string } | null;
}

export const DELETED_USER = 'Deleted user';

// A blank display name stands for the stored file's name.
export function fileTitle(link: Pick<FileLink, 'displayName' | 'file'>): string {
  const name = link.displayName?.trim() ?? '';
  return name !== '' ? name : link.file.filename;
}

const SOURCE_KINDS: Readonly<Record<string, string>> = {
  message: 'Chat message',
  app: 'App',
  manifest: 'App manifest',
};

// Where the file came from: the source's own label when it has one.
export function sourceLabel(link: Pick<FileLink, 'sourceKind' | 'source'>): string {
  const kind = SOURCE_KINDS[link.sourceKind];
  if (!kind) return 'Uploaded';
  const label = link.source?.label?.trim() ?? '';
  return label !== '' ? kind + ' · ' + label : kind;
}

export function uploaderName(link: Pick<FileLink, 'uploader'>): string {
  return link.uploader?.displayName?.trim() || DELETED_USER;
}

export function fileDate(iso: string): string {
  const at = new Date(iso);
  return Number.isNaN(at.getTime()) ? '' : format(at, 'MMM d, yyyy');
}

// Pages of the list joined: a file that moved between pages while they
// loaded shows once, where it was first seen.
export function mergePages(shown: readonly FileLink[], page: readonly FileLink[]): FileLink[] {
  const seen = new Set(shown.map((l) => l.fileId));
  return [...shown, ...page.filter((l) => !seen.has(l.fileId))];
}

export function filePagePath(tarvelPath: string, fileId: string): string {
  return tarvelPath + '/files/' + encodeURIComponent(fileId);
}

// Where a removed or deleted file's page goes: the tarvel's data home on its files.
export function filesHomePath(tarvelPath: string): string {
  return tarvelPath + '/types/data?view=files';
}
