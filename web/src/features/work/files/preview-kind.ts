// How a file shows on its page, by its stored content type. Only types the
// page can draw without running anything of the file's own are drawn; an
// SVG, HTML or anything unknown is offered as a download.
export type PreviewKind = 'image' | 'pdf' | 'text' | 'markdown' | 'audio' | 'video' | 'none';

const EXACT: Readonly<Record<string, PreviewKind>> = {
  'image/png': 'image',
  'image/jpeg': 'image',
  'image/gif': 'image',
  'image/webp': 'image',
  'image/avif': 'image',
  'application/pdf': 'pdf',
  'text/plain': 'text',
  'text/csv': 'text',
  'application/json': 'text',
  'application/ld+json': 'text',
  'text/markdown': 'markdown',
};

// The type without its parameters, in lower case ("Text/Plain; charset=x" → "text/plain").
export function essenceOf(contentType: string | null | undefined): string {
  return (contentType ?? '').split(';')[0]!.trim().toLowerCase();
}

export function previewKindOf(contentType: string | null | undefined): PreviewKind {
  const essence = essenceOf(contentType);
  const exact = EXACT[essence];
  if (exact) return exact;
  if (/^audio\/[a-z0-9.+-]+$/.test(essence)) return 'audio';
  if (/^video\/[a-z0-9.+-]+$/.test(essence)) return 'video';
  return 'none';
}
