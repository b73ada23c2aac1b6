// The count on a tarvel's "All activity" entry, kept in the browser's
// storage as the running sessions come and go.
import { useEffect, useState } from 'react';
import { updateSeen } from './new-sessions.ts';

// `running` is null until the running list has loaded.
export function useNewAiSessionCount(tarvelId: string | null, running: readonly string[] | null, activityOpen: boolean): number {
  const [count, setCount] = useState(0);
  const key = running ? running.join('\u0000') : null;
  useEffect(() => {
    if (!tarvelId || running === null) return;
    setCount(updateSeen(localStorage, tarvelId, running, activityOpen));
    // The list's content, not its identity, moves the record on: `key`
    // stands for `running`.
  }, [tarvelId, key, activityOpen]);
  return count;
}
