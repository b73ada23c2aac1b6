// The drawer's clock: a time that moves on once a minute, so local times and
// "Last online" stay current while the drawer is open.
import { useEffect, useState } from 'react';

export const CLOCK_TICK_MS = 60_000;

export function useMinuteClock(now: () => number = Date.now): number {
  const [at, setAt] = useState(now);
  useEffect(() => {
    setAt(now());
    const timer = setInterval(() => setAt(now()), CLOCK_TICK_MS);
    return () => clearInterval(timer);
  }, [now]);
  return at;
}
