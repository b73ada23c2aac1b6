// One load of a section's data, again on demand, dropping answers for a
// tarvel the pane no longer shows. A new `key` starts over; a new `version`
// of the same key loads again behind what is shown.
import { useCallback, useEffect, useRef, useState } from 'react';
import { failureMessage } from './creation.ts';

export type Load<T> =
  | { status: 'loading'; value: null; error: null }
  | { status: 'ready'; value: T; error: null }
  | { status: 'failed'; value: null; error: string };

export function useLoad<T>(key: string | null, version: string, load: (() => Promise<T>) | null) {
  const [state, setState] = useState<Load<T>>({ status: 'loading', value: null, error: null });
  const [attempt, setAttempt] = useState(0);
  const loadRef = useRef(load);
  loadRef.current = load;
  const shownKey = useRef<string | null>(null);
  useEffect(() => {
    const run = loadRef.current;
    if (key === null || run === null) return;
    let live = true;
    if (shownKey.current !== key) setState({ status: 'loading', value: null, error: null });
    shownKey.current = key;
    run().then(
      (value) => live && setState({ status: 'ready', value, error: null }),
      // A failed refresh keeps what was shown; a failed first load says why.
      (error: unknown) => live && setState((s) => (s.status === 'ready' ? s : { status: 'failed', value: null, error: failureMessage(error) })),
    );
    return () => {
      live = false;
    };
  }, [key, version, attempt]);
  const reload = useCallback(() => setAttempt((n) => n + 1), []);
  // A write's answer replaces what was loaded.
  const replace = useCallback((update: (value: T) => T) => setState((s) => (s.status === 'ready' ? { ...s, value: update(s.value) } : s)), []);
  return { state, reload, replace };
}
