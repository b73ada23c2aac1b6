// The sidebar lane between the windows and the hidden sync window. What the
// commands and messages carry belongs to the lane.
import { currentWindowLabel, emit, emitTo, listen } from '@ground/platform/index.ts';
import { SYNC_HOST_LABEL } from './window-kind.ts';

export const SIDEBAR_COMMAND_EVENT = 'sync-host://sidebar-command';
export const SIDEBAR_MESSAGE_EVENT = 'sync-host://sidebar-message';
export const WINDOW_CLOSED_EVENT = 'sync-host://window-closed';

// A listener whose unsubscribe works at once, even while the registration
// is still on its way.
function subscribe<T>(event: string, handler: (payload: T) => void): () => void {
  let cancelled = false;
  let unlisten: (() => void) | undefined;
  listen<T>(event, (e) => {
    if (!cancelled) handler(e.payload);
  }).then(
    (stop) => {
      if (cancelled) stop();
      else unlisten = stop;
    },
    () => {},
  );
  return () => {
    if (cancelled) return;
    cancelled = true;
    unlisten?.();
  };
}

export interface SyncHostClient<Command, Message> {
  readonly label: string | undefined;
  send(command: Command): Promise<void>;
  onMessage(handler: (message: Message) => void): () => void;
}

export interface SyncHostHost<Command, Message> {
  onCommand(handler: (command: Command) => void): () => void;
  onWindowClosed(handler: (label: string) => void): () => void;
  broadcast(message: Message): Promise<void>;
  sendTo(label: string, message: Message): Promise<void>;
}

export function syncHostClient<Command = unknown, Message = unknown>(): SyncHostClient<Command, Message> {
  return {
    label: currentWindowLabel(),
    send: (command) => emitTo(SYNC_HOST_LABEL, SIDEBAR_COMMAND_EVENT, command),
    onMessage: (handler) => subscribe<Message>(SIDEBAR_MESSAGE_EVENT, handler),
  };
}

export function syncHostHost<Command = unknown, Message = unknown>(): SyncHostHost<Command, Message> {
  return {
    onCommand: (handler) => subscribe<Command>(SIDEBAR_COMMAND_EVENT, handler),
    onWindowClosed: (handler) => subscribe<string>(WINDOW_CLOSED_EVENT, handler),
    broadcast: (message) => emit(SIDEBAR_MESSAGE_EVENT, message),
    sendTo: (label, message) => emitTo(label, SIDEBAR_MESSAGE_EVENT, message),
  };
}

// A lane's scope: one account and one user.
export function laneScope(accountId: string, userId: string): string {
  return `${accountId}:${userId}`;
}
