// The interface's font, carried inside each picture: an image cannot reach
// the page's fonts. Read once per session, and only from our own origin.
import fontUrl from '@fontsource/instrument-sans/files/instrument-sans-latin-400-normal.woff2?url';
import { EMBEDDED_FONT } from './theme.ts';

export const MAX_FONT_BYTES = 200_000;

let reading: Promise<string | null> | null = null;

function base64(bytes: Uint8Array): string {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

// Compared by scheme and host: the shell's own scheme has no web origin.
export async function readFontFace(url: string, fetcher: typeof fetch = fetch, page = location.href): Promise<string | null> {
  try {
    const [file, here] = [new URL(url, page), new URL(page)];
    if (file.protocol !== here.protocol || file.host !== here.host) return null;
    const response = await fetcher(url);
    if (!response.ok) return null;
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length === 0 || bytes.length > MAX_FONT_BYTES) return null;
    return `@font-face{font-family:"${EMBEDDED_FONT}";font-style:normal;font-weight:400 700;src:url(data:font/woff2;base64,${base64(bytes)}) format("woff2");}`;
  } catch {
    return null;
  }
}

// The @font-face rule, or null when the font cannot be had.
export function diagramFontFace(): Promise<string | null> {
  return (reading ??= readFontFace(fontUrl));
}
