// A file's bytes from the service: the bearer token goes with the request,
// and only to the service's own origin (the protected-file rule); without a
// token nothing is sent at all.
import { createContext, useContext } from 'react';
import { fileRequest, protectedFileId } from '@features/conversation/message-content/index.ts';
import { getDesktopAccessToken, getGraphQLApiUrl } from '@data/transport/index.ts';

export const SIGN_IN_AGAIN = 'Sign in again to load this file.';
export const INVALID_FILE_ADDRESS = 'Protected file URL is invalid';
export const FILE_GONE = 'This file is no longer available.';
export const contentFailure = (status: number) => `File content failed to load (${status}).`;

export interface FileContentIO {
  apiBase(): string;
  token(): Promise<string | null>;
  fetch: typeof fetch;
}

export const DESKTOP_FILE_IO: FileContentIO = {
  apiBase: () => getGraphQLApiUrl(),
  token: () => getDesktopAccessToken(),
  fetch: (...args) => globalThis.fetch(...args),
};

// The screens read the loader from here; a test page gives its own.
export const FileContentContext = createContext<FileContentIO>(DESKTOP_FILE_IO);

export function useFileContentIO(): FileContentIO {
  return useContext(FileContentContext);
}

export function fileContentAddress(fileId: string): string {
  return '/api/files/' + encodeURIComponent(fileId) + '/content?delivery=bytes';
}

export class FileContentError extends Error {}

// The answer with its body still unread, so a caller can stop early.
export async function fetchFileContent(fileId: string, io: FileContentIO, signal?: AbortSignal): Promise<Response> {
  const apiBase = io.apiBase();
  if (!fileRequest(fileContentAddress(fileId), null, apiBase)) throw new FileContentError(INVALID_FILE_ADDRESS);
  const token = await io.token().catch(() => null);
  if (!token) throw new FileContentError(SIGN_IN_AGAIN);
  const request = fileRequest(fileContentAddress(fileId), token, apiBase)!;
  const response = await io.fetch(request.url, { ...request.init, signal });
  if (!response.ok) {
    await response.body?.cancel().catch(() => undefined);
    throw new FileContentError(contentFailure(response.status));
  }
  return response;
}

export const DOWNLOAD_URL_LIFETIME_MS = 60_000;

// Saves the file under `name` through a temporary object address.
export async function downloadFile(fileId: string, name: string, io: FileContentIO): Promise<void> {
  let blob: Blob;
  try {
    blob = await (await fetchFileContent(fileId, io)).blob();
  } catch (error) {
    if (error instanceof FileContentError && error.message === SIGN_IN_AGAIN) throw error;
    throw new FileContentError(FILE_GONE, { cause: error });
  }
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.rel = 'noopener';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_URL_LIFETIME_MS);
}

// Saves the file a protected address names; any other address is refused
// before anything is fetched.
export async function downloadProtectedFile(address: string, name: string, io: FileContentIO): Promise<void> {
  const fileId = protectedFileId(address, io.apiBase());
  if (!fileId) throw new FileContentError(INVALID_FILE_ADDRESS);
  return downloadFile(fileId, name, io);
}
