// Extra workspace windows now live with the other window operations; this
// keeps the older import path working.
export { nextWorkspaceWindowLabel, openWorkspaceWindow, type WorkspaceWindowOptions } from '@data/desktop/windows.ts';
import { listenWithMenuReplay } from './menu-replay.ts';
import { openWorkspaceWindow } from '@data/desktop/windows.ts';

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
