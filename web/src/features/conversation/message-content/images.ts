// The sizes a custom reaction's image is shown at. Images of the service's
// image store name their variant in the last path segment.
export type ReactionImageVariant = 'reaction-sm' | 'reaction-md' | 'reaction-xl';

const IMAGE_PATH = /^(.*\/api\/images\/[^/?#]+\/)[^/?#]+([?#].*)?$/;

export function reactionImageUrl(imageUrl: string | null | undefined, variant: ReactionImageVariant): string | null {
  if (!imageUrl) return null;
  const m = IMAGE_PATH.exec(imageUrl);
  if (!m || imageUrl.includes('/api/images/legacy/')) return imageUrl;
  return m[1] + variant + (m[2] ?? '');
}

// Only images from the web's own schemes load; anything else reads as
// the reaction's label.
export function loadableImageUrl(url: string | null | undefined): string | null {
  if (!url) return null;
  if (url.startsWith('/') && !url.startsWith('//') && !url.includes('\\')) return url;
  try {
    const parsed = new URL(url);
    return parsed.protocol === 'https:' || parsed.protocol === 'http:' ? parsed.href : null;
  } catch {
    return null;
  }
}
