// Which addresses a document may hold. Links: the web, mail, phone and
// addresses inside the app; images by address: the web only.
const CONTROL = /[\u0000-\u001f\u007f\s]/;

export function isAllowedLink(address: string): boolean {
  const value = address.trim();
  if (value === '' || CONTROL.test(value)) return false;
  if (value.startsWith('//') || value.startsWith('/\\') || value.includes('\\')) return false;
  const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(value);
  if (!scheme) return true;
  const name = scheme[1]!.toLowerCase();
  if (name === 'mailto' || name === 'tel') return value.length > name.length + 1;
  if (name === 'http' || name === 'https') return hasHost(value);
  return false;
}

export function isAllowedImageUrl(address: string): boolean {
  const value = address.trim();
  if (value === '' || CONTROL.test(value) || !/^https?:\/\//i.test(value)) return false;
  return hasHost(value);
}

function hasHost(value: string): boolean {
  try {
    return new URL(value).hostname !== '';
  } catch {
    return false;
  }
}

// The address an uploaded tarvel file is kept under in a document.
export const fileContentPath = (fileId: string) => `/api/files/${encodeURIComponent(fileId)}/content`;

export const IMAGE_TYPES = ['image/avif', 'image/gif', 'image/jpeg', 'image/png', 'image/webp'] as const;
export const MAX_IMAGE_BYTES = 25 * 1024 * 1024;

export type ImageRefusal = 'type' | 'size' | null;

export function imageFileRefusal(file: { type: string; size: number }): ImageRefusal {
  if (!(IMAGE_TYPES as readonly string[]).includes(file.type.toLowerCase())) return 'type';
  if (file.size > MAX_IMAGE_BYTES) return 'size';
  return null;
}

export const IMAGE_TYPE_MESSAGE = 'Images must be AVIF, GIF, JPEG, PNG or WebP.';
export const IMAGE_SIZE_MESSAGE = 'Images can be at most 25 MiB.';
