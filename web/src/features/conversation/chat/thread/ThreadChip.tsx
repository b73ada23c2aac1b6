// The chip under a root message that opens its thread: the reply count and
// the unread replies, pulsing for 600 ms whenever the unread count grows.
import { useEffect, useRef, useState } from 'react';
import { threadChipLabel } from './rules.ts';
import type { PaneTimers } from './ThreadPane.tsx';

export const CHIP_PULSE_MS = 600;

export interface ThreadChipProps {
  replyCount: number;
  unreadCount?: number;
  // Counts the root as a message too ("3 messages").
  summary?: boolean;
  onOpen(): void;
  timers?: PaneTimers;
}

const realTimers: PaneTimers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export function ThreadChip({ replyCount, unreadCount = 0, summary = false, onOpen, timers = realTimers }: ThreadChipProps) {
  const [pulsing, setPulsing] = useState(false);
  const last = useRef(unreadCount);
  useEffect(() => {
    const grew = unreadCount > last.current;
    last.current = unreadCount;
    if (!grew) return undefined;
    setPulsing(true);
    const handle = timers.setTimeout(() => setPulsing(false), CHIP_PULSE_MS);
    return () => timers.clearTimeout(handle);
  }, [unreadCount, timers]);
  if (replyCount <= 0 && !summary) return null;
  return (
    <button type="button" data-slot="thread-chip" data-pulsing={pulsing ? 'true' : undefined} data-unread={unreadCount > 0 ? 'true' : undefined} className="thread-chip" onClick={onOpen}>
      {threadChipLabel(replyCount, unreadCount, summary)}
    </button>
  );
}
