// The page-wide keys of the tarvel pane: Cmd+J / Ctrl+J toggles it, Escape
// leaves the build view when nothing else is waiting for that Escape.
import { isFocusInDialog } from '@ground/kit/index.ts';

export interface PaneKeyEvent {
  key: string;
  code?: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  isComposing?: boolean;
  defaultPrevented?: boolean;
}

// Alt changes the letter on many layouts, so the physical key answers too.
export function isPaneToggleKey(e: PaneKeyEvent): boolean {
  if (e.defaultPrevented || e.isComposing) return false;
  if (!(e.ctrlKey || e.metaKey) || e.shiftKey || e.altKey) return false;
  return e.key.toLowerCase() === 'j' || e.code === 'KeyJ';
}

// Surfaces that take Escape for themselves while they are open.
const ESCAPE_OWNERS = '[role="dialog"], [role="alertdialog"], [role="menu"], [role="listbox"], [data-modal-surface]';

function isTextEntry(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.tagName !== 'string') return false;
  return el.isContentEditable || ['input', 'textarea', 'select'].includes(el.tagName.toLowerCase());
}

// Escape in a field belongs to the field (restoring a name, emptying a
// search), even when the field does not claim it.
export function escapeLeavesBuild(e: PaneKeyEvent & { target: EventTarget | null }, doc: Document = document): boolean {
  if (e.key !== 'Escape' || e.defaultPrevented || e.isComposing) return false;
  if (e.ctrlKey || e.metaKey || e.altKey || e.shiftKey) return false;
  if (isTextEntry(e.target)) return false;
  return !doc.querySelector(ESCAPE_OWNERS) && !isFocusInDialog(doc);
}
