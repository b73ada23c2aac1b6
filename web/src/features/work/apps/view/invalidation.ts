// Live App data reads again when the lane its capability follows changes: the
// content of one tarvel, or anything of the workspace. The lanes come from
// the window's workspace sync store; outside a workspace frame there is none,
// and watches then rely on focus, visibility and their heartbeat.
import { useCallback } from 'react';
import { useDesktopWorkspaceSyncStore } from '@data/data/index.ts';
import { useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import type { BridgeHostEnvironment } from '../bridge/index.ts';

export function useLaneInvalidation(): BridgeHostEnvironment['onInvalidation'] {
  const identity = useOptionalWorkspaceFrame()?.identity ?? null;
  const store = useDesktopWorkspaceSyncStore(identity?.accountId, identity?.userId, identity !== null);
  return useCallback(
    (lane, tarvelId, listener) => {
      if (!store) return () => undefined;
      if (lane === 'tarvel' && tarvelId) return store.subscribeTarvelContent(tarvelId, listener);
      return store.subscribe(() => listener());
    },
    [store],
  );
}
