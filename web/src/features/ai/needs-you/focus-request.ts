// The process-wide slot through which any page asks the bell to open on one
// row; the popover takes the request and clears the slot.
export interface FocusRequest {
  rowId: string;
  requestId: number;
}

let slot: FocusRequest | null = null;
let nextId = 1;
const listeners = new Set<() => void>();

export function requestNeedsYouFocus(rowId: string): FocusRequest {
  slot = { rowId, requestId: nextId++ };
  for (const l of [...listeners]) l();
  return slot;
}

export function peekNeedsYouFocus(): FocusRequest | null {
  return slot;
}

export function takeNeedsYouFocus(): FocusRequest | null {
  const taken = slot;
  slot = null;
  return taken;
}

export function subscribeNeedsYouFocus(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
