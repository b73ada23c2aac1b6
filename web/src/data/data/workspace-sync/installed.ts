// What the window installed for its workspace sync: the lane modules'
// functions and the defaults the stores start with. Kept apart from the
// registry, which loads the stores on first use, so that the stores read it
// without importing what loads them.
import type { ActivityLaneInput, ChatLaneInput, FetchThreadCards, SidebarLaneInput, WorkspaceSyncClock } from './inputs.ts';

// The lane modules' window functions, under their own names.
export interface WorkspaceSyncLanes {
  getSidebarLane(accountId: string, userId: string, options: { autoStart: boolean }): SidebarLaneInput;
  disposeSidebarLanes(): void | Promise<void>;
  retainSidebarIdentity(accountId: string, userId: string): void | Promise<void>;
  getDesktopActivitySyncStore(userId: string, options: { autoStart: boolean }): ActivityLaneInput;
  disposeDesktopActivitySyncStores(keepUserId?: string): void | Promise<void>;
  getUserChatLane(userId: string): ChatLaneInput;
  disposeOtherChatLanes(keepUserId?: string): void | Promise<void>;
}

export interface WorkspaceSyncWindowSetup {
  lanes: WorkspaceSyncLanes;
  // Defaults: the window's record store, its local storage, the real clock.
  fetchThreadCards?: FetchThreadCards;
  storage?: () => Storage | undefined;
  clock?: WorkspaceSyncClock;
}

let setup: WorkspaceSyncWindowSetup | null = null;

export function installedWorkspaceSync(): WorkspaceSyncWindowSetup | null {
  return setup;
}

export function installWorkspaceSyncSetup(next: WorkspaceSyncWindowSetup): void {
  setup = next;
}
