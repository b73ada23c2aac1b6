// What a person is told when an upload goes wrong, and the checks a file
// passes before any byte leaves. File names are quoted with straight double
// quotes, so the same words read alike in every screen.
import { formatSize } from './limits.ts';

export interface UploadErrorText {
  title: string;
  description: string;
}

// A PUT answered with something other than success.
export class UploadStatusError extends Error {
  constructor(
    readonly status: number,
    readonly statusText: string,
  ) {
    super(`Upload answered ${status}`);
  }
}

const quoted = (name: string) => `"${name}"`;

export function uploadStatusText(fileName: string, status: number, statusText = ''): UploadErrorText {
  const name = quoted(fileName);
  const said = statusText.trim();
  if (status === 413) return { title: 'File too large', description: `${name} exceeds the maximum upload size. Try a smaller file.` };
  if (status === 403) return { title: 'Upload expired', description: 'The upload link has expired. Please try again.' };
  if (status === 415) return { title: 'Unsupported file type', description: `${name} is not a supported file type.` };
  if (status >= 500 && status <= 599) {
    return { title: 'Upload failed', description: `${name} could not be uploaded (${status} ${said || 'server error'}). If the file is large, try a smaller one; otherwise try again in a moment.` };
  }
  return { title: 'Upload failed', description: `${name} could not be uploaded (${status} ${said || 'error'}).` };
}

const isAbort = (error: unknown) => typeof error === 'object' && error !== null && (error as { name?: unknown }).name === 'AbortError';

// Any failure of an upload: a status, a request that never got an answer
// (fetch rejects with a TypeError), an abort, or another error.
export function uploadErrorText(fileName: string, error: unknown): UploadErrorText {
  if (error instanceof UploadStatusError) return uploadStatusText(fileName, error.status, error.statusText);
  if (isAbort(error)) return { title: 'Upload cancelled', description: `Upload of ${quoted(fileName)} was cancelled.` };
  if (error instanceof TypeError) return { title: 'Network error', description: 'Check your internet connection and try again.' };
  if (error instanceof Error && error.message.trim() !== '') return { title: 'Upload failed', description: error.message };
  return { title: 'Upload failed', description: 'An unexpected error occurred. Please try again.' };
}

// The one-line form screens show: title — description.
export const uploadErrorLine = (text: UploadErrorText) => text.title + ' — ' + text.description;

export interface UploadRules {
  // Content types taken; none means any.
  types?: readonly string[];
  maxBytes?: number;
  // "PNG or JPEG": names the types in the refusal.
  typeLabel?: string;
  // "5MB": the limit as the screen words it.
  sizeLabel?: string;
}

// Why a file is refused, or null when it may be uploaded.
export function uploadValidation(file: { name: string; size: number; type: string }, rules: UploadRules): string | null {
  if (rules.types && rules.types.length > 0 && !rules.types.includes(file.type.toLowerCase())) {
    return `${quoted(file.name)} is not a supported file type.` + (rules.typeLabel ? ` Please select a ${rules.typeLabel} file.` : '');
  }
  if (rules.maxBytes !== undefined && file.size > rules.maxBytes) {
    return `${quoted(file.name)} is too large (${formatSize(file.size)}). Maximum size is ${rules.sizeLabel ?? formatSize(rules.maxBytes)}.`;
  }
  return null;
}
