// The search field of a list page: Cmd+"/" or Ctrl+"/" focuses and selects
// it, Escape inside it empties it.
import { useEffect, useRef } from 'react';
import { currentPlatformIsApple } from './labels.ts';

export interface PageSearchShortcutOptions {
  focus: () => void;
  // Listen in the capture phase, before the page's own handlers.
  capture?: boolean;
  // `global` also answers while focus is in another field.
  scope?: 'contextual' | 'global';
  enabled?: boolean;
}

export function isPageSearchKey(e: { key: string; ctrlKey: boolean; metaKey: boolean; altKey: boolean; shiftKey: boolean }, apple: boolean): boolean {
  return e.key === '/' && (apple ? e.metaKey && !e.ctrlKey : e.ctrlKey && !e.metaKey) && !e.altKey && !e.shiftKey;
}

function inOtherField(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  if (!el || typeof el.tagName !== 'string') return false;
  return el.isContentEditable || ['input', 'textarea', 'select'].includes(el.tagName.toLowerCase());
}

export function usePageSearchShortcut({ focus, capture = true, scope = 'contextual', enabled = true }: PageSearchShortcutOptions, apple: boolean = currentPlatformIsApple()): void {
  const latest = useRef(focus);
  latest.current = focus;
  useEffect(() => {
    if (!enabled) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || !isPageSearchKey(event, apple)) return;
      if (scope === 'contextual' && inOtherField(event.target)) return;
      event.preventDefault();
      latest.current();
    };
    window.addEventListener('keydown', onKey, capture);
    return () => window.removeEventListener('keydown', onKey, capture);
  }, [capture, scope, enabled, apple]);
}

// The label inside the field, hidden while it holds text.
export function pageSearchLabel(apple: boolean, text: string): string | null {
  return text === '' ? (apple ? '⌘/' : 'Ctrl /') : null;
}

// Escape inside the field empties it; answers whether it did.
export function clearOnEscape(event: { key: string; preventDefault(): void }, text: string, clear: () => void): boolean {
  if (event.key !== 'Escape' || text === '') return false;
  event.preventDefault();
  clear();
  return true;
}
