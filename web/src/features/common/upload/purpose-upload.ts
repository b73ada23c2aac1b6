// Uploads that are not a tarvel's file (a profile photo, the workspace logo,
// a reaction image): a session for the purpose, the bytes PUT to its URL,
// then the purpose's own confirmation.
import { uploadHeadersOf, type TarvelUploadSession } from './client.ts';
import { UploadStatusError } from './errors.ts';

export type UploadPurpose = 'avatar' | 'logo' | 'custom_emoji';

export interface PurposeUploadServices {
  createSession(input: { filename: string; contentType: string; sizeBytes: number; purpose: UploadPurpose }): Promise<TarvelUploadSession>;
  confirm(fileId: string): Promise<unknown>;
  // Replaces the browser's PUT (tests).
  put?: (url: string, body: Blob, headers: Record<string, string>, signal?: AbortSignal) => Promise<{ status: number; statusText: string }>;
}

// No credentials: the upload URL is the storage's, not the service's.
const fetchPut: NonNullable<PurposeUploadServices['put']> = async (url, body, headers, signal) => {
  const response = await fetch(url, { method: 'PUT', body, headers, credentials: 'omit', referrerPolicy: 'no-referrer', signal });
  return { status: response.status, statusText: response.statusText };
};

// Answers the confirmed file's id; a PUT answered otherwise than 2xx throws
// an UploadStatusError, which `uploadErrorText` words.
export async function uploadForPurpose(file: Blob & { name: string }, purpose: UploadPurpose, services: PurposeUploadServices, signal?: AbortSignal): Promise<string> {
  const contentType = file.type || 'application/octet-stream';
  const session = await services.createSession({ filename: file.name, contentType, sizeBytes: file.size, purpose });
  if (!session.alreadyReady) {
    const answer = await (services.put ?? fetchPut)(session.uploadUrl, file, uploadHeadersOf(session, contentType), signal);
    if (answer.status < 200 || answer.status > 299) throw new UploadStatusError(answer.status, answer.statusText);
  }
  await services.confirm(session.fileId);
  return session.fileId;
}
