// Upload limits, checked before any byte leaves: one place for every
// screen that takes a file.
export const MAX_FILE_BYTES = 26_214_400;
export const MAX_VIDEO_BYTES = 104_857_600;

export const EMPTY_FILE_MESSAGE = 'Choose a file that contains some data.';

export function formatSize(bytes: number): string {
  if (bytes < 1024) return `${bytes} B`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}

// "26,214,401 bytes": the exact size, grouped.
export function formatByteCount(bytes: number): string {
  return bytes.toLocaleString('en-US') + (bytes === 1 ? ' byte' : ' bytes');
}

export function isVideoType(contentType: string): boolean {
  return contentType.toLowerCase().startsWith('video/');
}

export function uploadLimitOf(contentType: string): number {
  return isVideoType(contentType) ? MAX_VIDEO_BYTES : MAX_FILE_BYTES;
}

// The refusal of a file over its limit, or null.
export function oversizeMessage(file: { name: string; size: number; type: string }): string | null {
  const limit = uploadLimitOf(file.type);
  if (file.size <= limit) return null;
  return `"${file.name}" is too large (${formatSize(file.size)}). Maximum size is ${formatSize(limit)}.`;
}

// Why a file cannot be uploaded, or null when it can.
export function uploadRefusal(file: { name: string; size: number; type: string }): string | null {
  if (file.size <= 0) return EMPTY_FILE_MESSAGE;
  return oversizeMessage(file);
}
