// The menu's "New Window" opens one more window on the workspace.
import { listenWithMenuReplay } from '@data/boot/index.ts';
import { openWorkspaceWindow } from './windows.ts';

export const NEW_WINDOW_EVENT = 'menu-new-window';

export function listenForNewWindow(workspace: string): () => void {
  let unlisten: (() => void) | undefined;
  let stopped = false;
  listenWithMenuReplay(NEW_WINDOW_EVENT, () => {
    void openWorkspaceWindow('/' + workspace);
  }).then(
    (stop) => (stopped ? stop() : (unlisten = stop)),
    (error: unknown) => console.warn('[windows] Failed to listen for new windows: ' + String(error)),
  );
  return () => {
    stopped = true;
    unlisten?.();
  };
}
