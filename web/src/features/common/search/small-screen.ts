// The search dialog on a small screen: the system Back gesture closes it,
// and it grows while the on-screen keyboard takes part of the screen.
import { useCallback, useEffect, useRef, useState } from 'react';

// The visual viewport this much shorter than its tallest means a keyboard.
export const KEYBOARD_SHRINK_PX = 140;

export function keyboardOpen(tallest: number, height: number): boolean {
  return tallest - height > KEYBOARD_SHRINK_PX;
}

// The visible height while `active`, and whether a keyboard is open.
export function useOnScreenKeyboard(active: boolean): { open: boolean; height: number | null } {
  const [state, setState] = useState<{ open: boolean; height: number | null }>({ open: false, height: null });
  useEffect(() => {
    const viewport = typeof window === 'undefined' ? null : window.visualViewport;
    if (!active || !viewport) {
      setState({ open: false, height: null });
      return undefined;
    }
    let tallest = viewport.height;
    const measure = () => {
      tallest = Math.max(tallest, viewport.height);
      setState({ open: keyboardOpen(tallest, viewport.height), height: viewport.height });
    };
    measure();
    viewport.addEventListener('resize', measure);
    return () => viewport.removeEventListener('resize', measure);
  }, [active]);
  return state;
}

const MARK = 'tarvelsSearchOpen';

// While `active`, a history entry of our own sits on top: going back takes
// it and calls `onBack`. Closing any other way takes the entry back too. The
// function it answers runs `then` once the entry is gone, so a navigation
// that follows lands where Back will not undo it.
export function useBackCloses(active: boolean, onBack: () => void): (then: () => void) => void {
  const entry = useRef<{ pushed: boolean; after: (() => void) | null }>({ pushed: false, after: null });
  const onBackRef = useRef(onBack);
  onBackRef.current = onBack;
  useEffect(() => {
    if (!active) return undefined;
    const state = typeof history.state === 'object' && history.state !== null ? history.state : {};
    history.pushState({ ...state, [MARK]: true }, '');
    entry.current = { pushed: true, after: null };
    const onPop = () => {
      if (!entry.current.pushed) return;
      const after = entry.current.after;
      entry.current = { pushed: false, after: null };
      if (after) after();
      else onBackRef.current();
    };
    window.addEventListener('popstate', onPop);
    return () => {
      window.removeEventListener('popstate', onPop);
      if (entry.current.pushed) {
        entry.current = { pushed: false, after: null };
        history.back();
      }
    };
  }, [active]);
  return useCallback((then: () => void) => {
    if (!entry.current.pushed) return then();
    entry.current.after = then;
    history.back();
  }, []);
}
