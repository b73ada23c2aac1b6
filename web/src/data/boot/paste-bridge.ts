// "Paste and Match Style" from the native menu: the clipboard text, pasted
// as plain text into whatever has focus.
import { listenWithMenuReplay } from './menu-replay.ts';

export const PASTE_MATCH_STYLE_EVENT = 'paste-match-style';

// A rich-text editor that takes plain pastes; editors add themselves while
// they live.
export interface PlainPasteTarget {
  isDestroyed(): boolean;
  isEditable(): boolean;
  hasFocus(): boolean;
  insertPlainText(text: string): void;
}

export const PLAIN_PASTE_TARGETS = new Set<PlainPasteTarget>();

export function isMacPlatform(nav: Navigator = navigator): boolean {
  const platform = nav.platform || nav.userAgent || '';
  return platform.toLowerCase().includes('mac');
}

const TEXT_INPUT_TYPES: ReadonlySet<string> = new Set(['text', 'search', 'url', 'email']);

export function insertPlainTextIntoField(field: HTMLInputElement | HTMLTextAreaElement, text: string): boolean {
  if (field.readOnly || field.disabled) return false;
  const value = field instanceof HTMLInputElement ? text.replace(/\r\n|\r|\n/g, ' ') : text;
  const start = field.selectionStart ?? field.value.length;
  const end = field.selectionEnd ?? field.value.length;
  field.value = field.value.slice(0, start) + value + field.value.slice(end);
  const caret = start + value.length;
  field.setSelectionRange(caret, caret);
  field.dispatchEvent(new Event('input', { bubbles: true }));
  return true;
}

function focusedField(doc: Document): HTMLInputElement | HTMLTextAreaElement | null {
  const el = doc.activeElement;
  if (el instanceof HTMLTextAreaElement) return el;
  if (el instanceof HTMLInputElement && TEXT_INPUT_TYPES.has(el.type)) return el;
  return null;
}

export function pastePlainText(text: unknown, doc: Document = document): boolean {
  if (typeof text !== 'string' || text === '' || !doc.hasFocus()) return false;
  for (const target of PLAIN_PASTE_TARGETS) {
    if (!target.isDestroyed() && target.isEditable() && target.hasFocus()) {
      target.insertPlainText(text);
      return true;
    }
  }
  const field = focusedField(doc);
  return field ? insertPlainTextIntoField(field, text) : false;
}

export function installPasteMatchStyleBridge(): Promise<() => void> {
  return listenWithMenuReplay<unknown>(PASTE_MATCH_STYLE_EVENT, (e) => {
    pastePlainText(e.payload);
  });
}
