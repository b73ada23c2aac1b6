// Listeners of menu events (and of the few other events a menu can cause)
// go through here, so that a window opened because of a menu command still
// receives that command once.
import { invoke, listen, type EventHandler } from '@ground/platform/index.ts';

export interface ReplayedEvent<T> {
  event: string;
  id: number;
  payload: T;
}

export type ReplayHandler<T> = (event: ReplayedEvent<T>) => void;

// The id a replayed event carries: it came from no listener registration.
export const REPLAYED_EVENT_ID = -1;

export async function listenWithMenuReplay<T = unknown>(event: string, handler: ReplayHandler<T>): Promise<() => void> {
  const unlisten = await listen<T>(event, handler as EventHandler<T>);
  if (event.startsWith('menu-')) {
    try {
      const claimed = await invoke<{ payload: T } | null>('claim_pending_menu_command', { event });
      if (claimed !== null && claimed !== undefined) handler({ event, id: REPLAYED_EVENT_ID, payload: claimed.payload });
    } catch {
      // nothing pending can be claimed; the listener still works
    }
  }
  return unlisten;
}
