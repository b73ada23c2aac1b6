// Attachment rules: how many and how large, names for pasted images, and the
// texts for a failed upload.
import { formatSize, isVideoType, MAX_FILE_BYTES, MAX_VIDEO_BYTES, oversizeMessage } from '@features/common/upload/index.ts';

export { formatSize, MAX_FILE_BYTES, MAX_VIDEO_BYTES };
export const MAX_FILES_PER_PICK = 10;

export interface Notice {
  title: string;
  description: string;
}

export function sizeRefusal(file: { name: string; size: number; type: string }): Notice | null {
  let description = oversizeMessage(file);
  if (description === null) return null;
  if (isVideoType(file.type)) description += ' For larger videos, paste a YouTube, Vimeo, or Loom link instead.';
  return { title: 'File too large', description };
}

// The files of one pick or drop that are taken, and the notice for the rest.
export function takeFiles<T>(files: readonly T[]): { taken: T[]; notice: Notice | null } {
  if (files.length <= MAX_FILES_PER_PICK) return { taken: [...files], notice: null };
  const skipped = files.length - MAX_FILES_PER_PICK;
  return {
    taken: files.slice(0, MAX_FILES_PER_PICK),
    notice: { title: 'Too many files', description: `You can attach up to 10 files at once. ${skipped} file(s) were skipped.` },
  };
}

const GENERIC_NAMES = new Set(['image.png', 'image.jpg', 'image.jpeg', 'image.gif', 'image.webp', 'image.bmp', 'untitled', 'untitled.png', 'paste', '']);

const pad = (n: number) => String(n).padStart(2, '0');

// A pasted image with a name that says nothing gets one from when it was pasted.
export function pastedImageName(name: string | null | undefined, type: string, now: Date): string {
  const given = (name ?? '').trim();
  if (!GENERIC_NAMES.has(given.toLowerCase())) return given;
  const sub = type.startsWith('image/') ? type.slice(6).split(/[+;]/)[0]!.toLowerCase() : '';
  const ext = sub === 'jpeg' ? 'jpg' : sub || 'png';
  const stamp = `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}T${pad(now.getHours())}-${pad(now.getMinutes())}-${pad(now.getSeconds())}`;
  return `clipboard-${stamp}.${ext}`;
}

export type UploadFailure = { kind: 'http'; status: number; statusText: string } | { kind: 'network' } | { kind: 'cancelled' } | { kind: 'other'; message: string };

export function uploadFailureNotice(name: string, failure: UploadFailure): Notice {
  switch (failure.kind) {
    case 'network':
      return { title: 'Network error', description: 'Check your internet connection and try again.' };
    case 'cancelled':
      return { title: 'Upload cancelled', description: '' };
    case 'other':
      return { title: 'Upload failed', description: failure.message };
    case 'http': {
      const { status } = failure;
      if (status === 413) return { title: 'File too large', description: `"${name}" exceeds the maximum upload size. Try a smaller file.` };
      if (status === 403) return { title: 'Upload expired', description: 'The upload link has expired. Please try again.' };
      if (status === 415) return { title: 'Unsupported file type', description: '' };
      if (status >= 500 && status <= 599) {
        const text = failure.statusText || 'server error';
        return {
          title: 'Upload failed',
          description: `"${name}" could not be uploaded (${status} ${text}). If the file is large, try a smaller one; otherwise try again in a moment.`,
        };
      }
      return { title: 'Upload failed', description: `"${name}" could not be uploaded (${status} ${failure.statusText || 'error'}).` };
    }
  }
}

export class UploadError extends Error {
  constructor(readonly failure: UploadFailure) {
    super(failure.kind === 'http' ? `Upload failed with ${failure.status}` : failure.kind === 'other' ? failure.message : failure.kind);
  }
}

export interface UploadSession {
  fileId: string;
  uploadUrl: string;
  uploadHeaders?: Record<string, string> | null;
}

export interface FileUploadCallbacks {
  createUploadSession(input: { filename: string; contentType: string; sizeBytes: number }): Promise<UploadSession>;
  uploadFile?(session: UploadSession, file: Blob, contentType: string, signal: AbortSignal): Promise<void>;
  confirmUpload(fileId: string): Promise<unknown>;
}

// The PUT carries the content type and the session's own headers only: no
// bearer token and no cookies go to an upload URL.
export async function putFile(session: UploadSession, file: Blob, contentType: string, signal: AbortSignal, fetcher: typeof fetch = fetch): Promise<void> {
  const headers: Record<string, string> = {};
  for (const [key, value] of Object.entries(session.uploadHeaders ?? {})) {
    if (typeof value === 'string' && key.toLowerCase() !== 'authorization') headers[key] = value;
  }
  headers['Content-Type'] = contentType;
  let response: Response;
  try {
    response = await fetcher(session.uploadUrl, { method: 'PUT', body: file, headers, credentials: 'omit', signal });
  } catch (error) {
    throw new UploadError(signal.aborted ? { kind: 'cancelled' } : { kind: 'network' });
  }
  if (!response.ok) throw new UploadError({ kind: 'http', status: response.status, statusText: response.statusText });
}

export async function uploadOne(callbacks: FileUploadCallbacks | undefined, file: File, signal: AbortSignal, fetcher?: typeof fetch): Promise<string> {
  if (!callbacks) throw new UploadError({ kind: 'other', message: 'File upload not configured' });
  const contentType = file.type || 'application/octet-stream';
  const stopIfCancelled = () => {
    if (signal.aborted) throw new UploadError({ kind: 'cancelled' });
  };
  // A cancel ends the upload at once, whatever step it waits on.
  const cancelled = new Promise<never>((_, reject) => {
    const stop = () => reject(new UploadError({ kind: 'cancelled' }));
    if (signal.aborted) stop();
    else signal.addEventListener('abort', stop, { once: true });
  });
  cancelled.catch(() => undefined);
  const session = await Promise.race([callbacks.createUploadSession({ filename: file.name, contentType, sizeBytes: file.size }), cancelled]);
  stopIfCancelled();
  if (callbacks.uploadFile) await Promise.race([callbacks.uploadFile(session, file, contentType, signal), cancelled]);
  else await putFile(session, file, contentType, signal, fetcher);
  // A file cancelled after its bytes went up is never confirmed into a message.
  stopIfCancelled();
  await callbacks.confirmUpload(session.fileId);
  return session.fileId;
}
