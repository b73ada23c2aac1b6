// The light half of the window's workspace sync: which lanes to merge, and
// the session's hooks. The stores themselves load on first use.
import { registerLaneStore, sessionDataHooks } from '@data/session-hooks/index.ts';
import { installWorkspaceSyncSetup, type WorkspaceSyncWindowSetup } from './installed.ts';

export type { WorkspaceSyncLanes, WorkspaceSyncWindowSetup } from './installed.ts';

type WindowModule = typeof import('./window.ts');

let loading: Promise<WindowModule> | null = null;
let loaded: WindowModule | null = null;
let hooksRegistered = false;

export { installedWorkspaceSync } from './installed.ts';

export function loadWorkspaceSyncWindow(): Promise<WindowModule> {
  loading ??= import('./window.ts').then((module) => {
    loaded = module;
    return module;
  });
  return loading;
}

export function loadedWorkspaceSyncWindow(): WindowModule | null {
  return loaded;
}

// Once per window, with the lane modules' functions. Sign-out then stops the
// stores (first of the lane stores) and a local sign-out disposes them.
export function installWorkspaceSyncLanes(next: WorkspaceSyncWindowSetup): void {
  installWorkspaceSyncSetup(next);
  if (hooksRegistered) return;
  hooksRegistered = true;
  registerLaneStore({ name: 'workspace', stop: () => loaded?.stopDesktopWorkspaceSyncStores() }, { first: true });
  const previous = sessionDataHooks.disposeWorkspaceSyncStores;
  sessionDataHooks.disposeWorkspaceSyncStores = async () => {
    await previous();
    await loaded?.disposeDesktopWorkspaceSyncStores();
  };
}
