// Uploading one file into a tarvel: a session from the service, the bytes
// PUT to its URL with progress (skipped when the service has the bytes
// already), then the confirmation that links the file to the tarvel.
export interface TarvelUploadSession {
  fileId: string;
  uploadUrl: string;
  uploadHeaders?: Readonly<Record<string, unknown>> | null;
  alreadyReady?: boolean | null;
}

export interface TarvelUploadServices {
  createSession(input: { filename: string; contentType: string; sizeBytes: number; purpose: 'attachment' }): Promise<TarvelUploadSession>;
  confirm(input: { fileId: string; tarvelId: string; displayName: string | null }): Promise<unknown>;
  // Replaces the browser's PUT (tests).
  put?: PutBytes;
}

export type PutBytes = (url: string, body: Blob, headers: Record<string, string>, onProgress: (percent: number) => void, signal?: AbortSignal) => Promise<void>;

export class UploadFailed extends Error {}

export const NETWORK_FAILURE = 'File upload failed.';
export const statusFailure = (status: number) => `File upload failed (${status}).`;

// A rounded percentage, never above 100 (some servers count headers too).
export function progressPercent(loaded: number, total: number): number {
  if (!(total > 0)) return 0;
  return Math.min(100, Math.max(0, Math.round((loaded / total) * 100)));
}

// The headers a PUT carries: the content type and the session's string
// headers, never a bearer token, which has no business at an upload URL.
export function uploadHeadersOf(session: TarvelUploadSession, contentType: string): Record<string, string> {
  const headers: Record<string, string> = {};
  for (const [key, value] of Object.entries(session.uploadHeaders ?? {})) {
    if (typeof value === 'string' && key.toLowerCase() !== 'authorization' && key.toLowerCase() !== 'content-type') headers[key] = value;
  }
  headers['Content-Type'] = contentType;
  return headers;
}

// The browser's PUT, through XMLHttpRequest for its upload progress.
export const xhrPut: PutBytes = (url, body, headers, onProgress, signal) =>
  new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open('PUT', url);
    request.withCredentials = false;
    for (const [key, value] of Object.entries(headers)) request.setRequestHeader(key, value);
    request.upload.onprogress = (event) => {
      if (event.lengthComputable) onProgress(progressPercent(event.loaded, event.total));
    };
    request.onload = () => {
      if (request.status >= 200 && request.status < 300) {
        onProgress(100);
        resolve();
      } else reject(new UploadFailed(statusFailure(request.status)));
    };
    request.onerror = () => reject(new UploadFailed(NETWORK_FAILURE));
    request.onabort = () => reject(new UploadFailed(NETWORK_FAILURE));
    signal?.addEventListener('abort', () => request.abort(), { once: true });
    request.send(body);
  });

export interface TarvelUpload {
  file: Blob & { name: string };
  tarvelId: string;
  displayName: string;
}

// Answers the new file's id once it is linked to the tarvel.
export async function uploadToTarvel(upload: TarvelUpload, services: TarvelUploadServices, onProgress: (percent: number) => void = () => undefined, signal?: AbortSignal): Promise<string> {
  const contentType = upload.file.type || 'application/octet-stream';
  const session = await services.createSession({ filename: upload.file.name, contentType, sizeBytes: upload.file.size, purpose: 'attachment' });
  if (!session.alreadyReady) {
    await (services.put ?? xhrPut)(session.uploadUrl, upload.file, uploadHeadersOf(session, contentType), onProgress, signal);
  } else onProgress(100);
  const name = upload.displayName.trim();
  await services.confirm({ fileId: session.fileId, tarvelId: upload.tarvelId, displayName: name === '' ? null : name });
  return session.fileId;
}

// Told to the window when a file lands in a tarvel, so the screens that list
// the tarvel's files (the Memory board) read them again.
export const TARVEL_UPLOAD_EVENT = 'tarvels:tarvel-file-uploaded';

export interface TarvelUploadDetail {
  tarvelId: string;
  fileId: string;
}

export function announceTarvelUpload(tarvelId: string, fileId: string): void {
  window.dispatchEvent(new CustomEvent<TarvelUploadDetail>(TARVEL_UPLOAD_EVENT, { detail: { tarvelId, fileId } }));
}
