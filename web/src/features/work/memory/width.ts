// The Memory pane's width in pixels: what the person chose, kept within
// what the surface can give while leaving the content its room. Pure rules;
// the handle wires them to pointer, keys and storage.

export const MIN_WIDTH = 260;
export const MAX_WIDTH = 640;
export const DEFAULT_WIDTH = 340;
export const CONTENT_ROOM = 420;
export const KEY_STEP = 16;

export const WIDTH_KEY = 'tarvels:work-pane-width:v1';
export const OLD_WIDTH_KEY = 'tarvels:thread-inbox-column-width:v1';

// `surfaceWidth` is null while the surface has not been measured. On a
// surface too narrow for both limits the pane keeps its minimum.
export function clampWidth(width: number, surfaceWidth: number | null = null): number {
  const upper = surfaceWidth !== null && surfaceWidth > 0 ? Math.max(MIN_WIDTH, Math.min(MAX_WIDTH, surfaceWidth - CONTENT_ROOM)) : MAX_WIDTH;
  return Math.round(Math.min(Math.max(width, MIN_WIDTH), upper));
}

// The width after a key on the handle, or null for a key it ignores.
export function widthAfterKey(key: string, width: number, surfaceWidth: number | null): number | null {
  switch (key) {
    case 'ArrowLeft':
      return clampWidth(width - KEY_STEP, surfaceWidth);
    case 'ArrowRight':
      return clampWidth(width + KEY_STEP, surfaceWidth);
    case 'Home':
      return clampWidth(MIN_WIDTH, surfaceWidth);
    case 'End':
      return clampWidth(MAX_WIDTH, surfaceWidth);
    default:
      return null;
  }
}

export function parseWidth(text: string | null | undefined): number | null {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const value = Number(text);
  return Number.isFinite(value) ? clampWidth(value) : null;
}

interface WidthStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

// The stored width; a width kept under the older key is moved to the new one
// once, so the older key never wins over a width chosen since.
export function readStoredWidth(storage: WidthStorage): number {
  try {
    const old = storage.getItem(OLD_WIDTH_KEY);
    if (old !== null) {
      storage.removeItem(OLD_WIDTH_KEY);
      if (storage.getItem(WIDTH_KEY) === null && parseWidth(old) !== null) storage.setItem(WIDTH_KEY, String(parseWidth(old)));
    }
    return parseWidth(storage.getItem(WIDTH_KEY)) ?? DEFAULT_WIDTH;
  } catch {
    return DEFAULT_WIDTH;
  }
}

export function storeWidth(storage: WidthStorage, width: number): void {
  try {
    storage.setItem(WIDTH_KEY, String(clampWidth(width)));
  } catch {
    // A full or refused storage only costs the width next time.
  }
}
