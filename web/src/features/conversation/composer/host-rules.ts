// Where the host's one floating composer sits, and which surface it serves.

export interface Rect {
  left: number;
  width: number;
  bottom: number;
}

export interface Placement {
  left: number;
  width: number;
  // From the bottom of the window.
  bottom: number;
}

export const HOST_SIDE_GAP_PX = 16;
export const HOST_RESIZE_SETTLE_MS = 80;

// At the bottom of the anchor, as wide as it allows up to the surface's
// maximum, centred in it.
export function placeComposer(anchor: Rect, viewportHeight: number, options: { maxWidthPx?: number; bottomOffsetPx?: number } = {}): Placement {
  const room = Math.max(0, anchor.width - 2 * HOST_SIDE_GAP_PX);
  const width = Math.min(room, options.maxWidthPx ?? room);
  return {
    left: Math.round(anchor.left + (anchor.width - width) / 2),
    width: Math.round(width),
    bottom: Math.round(Math.max(0, viewportHeight - anchor.bottom) + (options.bottomOffsetPx ?? 0)),
  };
}

// The surface the host serves: the one asked for while it is registered,
// else the latest registered.
export function activeSurfaceKey(registered: readonly string[], requested: string | null): string | null {
  if (requested !== null && registered.includes(requested)) return requested;
  return registered.length > 0 ? registered[registered.length - 1]! : null;
}
