// One load of a section's data, again on demand; answers for a tarvel the
// page no longer shows are dropped, and a failed reload keeps what shows.
import { useCallback, useEffect, useRef, useState } from 'react';

export type Loaded<T> = { status: 'loading' } | { status: 'ready'; value: T } | { status: 'failed'; error: string };

const messageOf = (error: unknown): string => (error instanceof Error && error.message !== '' ? error.message : 'Request failed');

export function useLoaded<T>(key: string, load: () => Promise<T>) {
  const [state, setState] = useState<Loaded<T>>({ status: 'loading' });
  const [attempt, setAttempt] = useState(0);
  const loadRef = useRef(load);
  loadRef.current = load;
  const shown = useRef<string | null>(null);
  useEffect(() => {
    let live = true;
    if (shown.current !== key) setState({ status: 'loading' });
    shown.current = key;
    loadRef.current().then(
      (value) => live && setState({ status: 'ready', value }),
      (error: unknown) => live && setState((s) => (s.status === 'ready' ? s : { status: 'failed', error: messageOf(error) })),
    );
    return () => {
      live = false;
    };
  }, [key, attempt]);
  const reload = useCallback(() => setAttempt((n) => n + 1), []);
  const replace = useCallback((update: (value: T) => T) => setState((s) => (s.status === 'ready' ? { status: 'ready', value: update(s.value) } : s)), []);
  return { state, reload, replace };
}
