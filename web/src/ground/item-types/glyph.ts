// The small page drawn for a document in lists: its shape follows from the
// title and the word count, so a document keeps its look wherever it shows
// and two documents seldom look alike.
const FNV_OFFSET = 2166136261;
const FNV_PRIME = 16777619;

// 32-bit FNV-1a of the UTF-8 bytes.
export function fnv1a32(text: string): number {
  let hash = FNV_OFFSET;
  for (const byte of new TextEncoder().encode(text)) {
    hash = Math.imul(hash ^ byte, FNV_PRIME) >>> 0;
  }
  return hash >>> 0;
}

export type GlyphDensity = 'empty' | 'short' | 'medium' | 'long' | 'dense' | 'unknown';

export interface DocumentGlyph {
  density: GlyphDensity;
  // Size of the folded corner, in px of a 24 px page.
  foldSize: number;
  // Widths in per cent of the text area.
  headingWidth: number;
  lineWidths: number[];
}

function densityOf(wordCount: number | null): { density: GlyphDensity; lines: number | null } {
  if (wordCount === null) return { density: 'unknown', lines: null };
  if (wordCount <= 0) return { density: 'empty', lines: 0 };
  if (wordCount < 120) return { density: 'short', lines: 2 };
  if (wordCount < 500) return { density: 'medium', lines: 3 };
  if (wordCount < 1200) return { density: 'long', lines: 4 };
  return { density: 'dense', lines: 5 };
}

export function glyphKey(title: string, wordCount: number | null): string {
  const count = wordCount === null || !Number.isFinite(wordCount) ? 'unknown' : String(Math.max(0, Math.floor(wordCount)));
  return title.normalize('NFKC').trim().toLowerCase() + ':' + count;
}

export function documentGlyph(title: string, wordCount: number | null | undefined): DocumentGlyph {
  const count = wordCount === undefined || wordCount === null || !Number.isFinite(wordCount) ? null : Math.max(0, Math.floor(wordCount));
  const hash = fnv1a32(glyphKey(title, count));
  const { density, lines } = densityOf(count);
  const lineCount = lines ?? 2 + (hash % 3);
  // Each measure takes its own bits of the hash.
  const lineWidths = Array.from({ length: lineCount }, (_, i) => 55 + (((hash >>> (8 + i * 4)) & 0xf) * 3));
  return { density, foldSize: 4 + (hash & 0x3), headingWidth: 40 + (((hash >>> 2) & 0x3f) % 41), lineWidths };
}
