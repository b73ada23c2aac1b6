// The window's workspace sync store reads the three lanes through their
// window functions; the stores themselves still load on first use.
import { disposeDesktopActivitySyncStores, getDesktopActivitySyncStore } from './activity-lane/desktop.ts';
import { disposeOtherChatLanes, getUserChatLane } from './chat-lane/index.ts';
import { disposeSidebarLanes, getSidebarLane, retainSidebarIdentity } from './sidebar-lane/index.ts';
import { installWorkspaceSyncLanes } from './workspace-sync/index.ts';

export function installWorkspaceLanes(): void {
  installWorkspaceSyncLanes({
    lanes: {
      getSidebarLane,
      disposeSidebarLanes,
      retainSidebarIdentity,
      getDesktopActivitySyncStore,
      disposeDesktopActivitySyncStores,
      getUserChatLane,
      disposeOtherChatLanes,
    },
  });
}
