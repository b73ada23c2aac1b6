// The views' way to the identity's workspace sync store; the store's module
// loads on first use, so the first frame never waits for it.
import { useEffect, useState } from 'react';
import { loadedWorkspaceSyncWindow, loadWorkspaceSyncWindow } from './registry.ts';
import type { WorkspaceSyncStore } from './store.ts';

export function useDesktopWorkspaceSyncStore(accountId: string | null | undefined, userId: string | null | undefined, enabled = true): WorkspaceSyncStore | null {
  const [module, setModule] = useState(loadedWorkspaceSyncWindow);
  useEffect(() => {
    if (!enabled || module) return;
    let live = true;
    loadWorkspaceSyncWindow().then(
      (loaded) => {
        if (live) setModule(() => loaded);
      },
      (error: unknown) => console.warn('[workspace-sync] load failed: ' + String(error)),
    );
    return () => {
      live = false;
    };
  }, [enabled, module]);
  if (!enabled || !module || !accountId || !userId) return null;
  return module.getDesktopWorkspaceSyncStore(accountId, userId);
}
