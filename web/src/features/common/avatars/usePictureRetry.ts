// A picture that fails is asked for again after 2 s and 8 s, then given up.
import { useCallback, useEffect, useRef, useState } from 'react';
import { PICTURE_RETRY_DELAYS_MS } from './person';

export interface PictureState {
  // Changes with each attempt, so a fresh element asks again.
  attempt: number;
  failed: boolean;
  loaded: boolean;
  onLoad: () => void;
  onError: () => void;
}

export function usePictureRetry(url: string | null | undefined): PictureState {
  const [attempt, setAttempt] = useState(0);
  const [failed, setFailed] = useState(!url);
  const [loaded, setLoaded] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(() => {
    setAttempt(0);
    setFailed(!url);
    setLoaded(false);
    return () => {
      if (timer.current) clearTimeout(timer.current);
      timer.current = null;
    };
  }, [url]);

  const onError = useCallback(() => {
    setLoaded(false);
    const delay = PICTURE_RETRY_DELAYS_MS[attempt];
    if (delay === undefined) {
      setFailed(true);
      return;
    }
    timer.current = setTimeout(() => {
      timer.current = null;
      setAttempt((n) => n + 1);
    }, delay);
  }, [attempt]);

  const onLoad = useCallback(() => setLoaded(true), []);
  return { attempt, failed, loaded, onLoad, onError };
}
