// Foreground: the document is visible and the window has focus. WebKit's
// page gets the window's focus changes from the shell as focus and blur
// events on the window, so those and visibility changes are all it takes.
import { useSyncExternalStore } from 'react';

export function isForeground(): boolean {
  if (typeof document === 'undefined') return false;
  return document.visibilityState === 'visible' && document.hasFocus();
}

// Listens for every event that can change `isForeground()`.
export function subscribeForeground(listener: () => void): () => void {
  if (typeof window === 'undefined') return () => {};
  window.addEventListener('focus', listener);
  window.addEventListener('blur', listener);
  document.addEventListener('visibilitychange', listener);
  return () => {
    window.removeEventListener('focus', listener);
    window.removeEventListener('blur', listener);
    document.removeEventListener('visibilitychange', listener);
  };
}

export function useForeground(): boolean {
  return useSyncExternalStore(subscribeForeground, isForeground, () => false);
}
