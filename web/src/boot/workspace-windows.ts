// Extra workspace windows: the menu's new-window item and every "open in a
// new window" of the interface end here.
import { invoke, windowLabels } from '../platform/index.ts';
import { listenWithMenuReplay } from './menu-replay.ts';

export const NEW_WINDOW_EVENT = 'menu-new-window';
const WORKSPACE_PREFIX = 'workspace-';
const MAX_NUMBERED = 32;

function base36(length: number): string {
  let out = '';
  const bytes = crypto.getRandomValues(new Uint8Array(length));
  for (const b of bytes) out += (b % 36).toString(36);
  return out;
}

// The lowest "workspace-N" (1 to 32) that is not open; when all are, one
// made unique by the time and a random tail.
export function nextWorkspaceWindowLabel(open: readonly string[], now: number = Date.now()): string {
  const taken = new Set(open);
  for (let n = 1; n <= MAX_NUMBERED; n++) {
    const label = WORKSPACE_PREFIX + n;
    if (!taken.has(label)) return label;
  }
  return WORKSPACE_PREFIX + now.toString(36) + '-' + base36(6);
}

export interface WorkspaceWindowOptions {
  title?: string;
  windowLabel?: string;
  fallbackOnError?: boolean;
}

async function showExisting(label: string): Promise<void> {
  for (const cmd of ['show', 'unminimize', 'set_focus']) {
    try {
      await invoke('plugin:window|' + cmd, { label });
    } catch {
      // a window that cannot be brought forward is still the one asked for
    }
  }
}

export async function openWorkspaceWindow(route: string, options: WorkspaceWindowOptions = {}): Promise<void> {
  try {
    // When the open windows cannot be listed, the first number is taken.
    const open = await windowLabels().catch(() => [] as string[]);
    const label = options.windowLabel?.startsWith(WORKSPACE_PREFIX) ? options.windowLabel : nextWorkspaceWindowLabel(open);
    if (open.includes(label)) {
      await showExisting(label);
      return;
    }
    await invoke('plugin:webview|create_webview_window', {
      options: {
        label,
        url: route,
        title: options.title?.trim() || 'Tarvels',
        width: 1200,
        height: 800,
        minWidth: 800,
        minHeight: 600,
        center: true,
        focus: true,
      },
    });
  } catch (error) {
    if (options.fallbackOnError === false) throw error;
    window.open(route, '_blank', 'noopener,noreferrer');
  }
}

// While signed in with a workspace, the menu's new-window item opens the
// workspace again in an extra window.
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
