// The light half of the window's workspace sync: which lanes to merge, and
// the session's hooks. The stores themselves load on first use.
import { registerLaneStore, sessionDataHooks } from '@data/session/hooks.ts';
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

type WindowModule = typeof import('./window.ts');

let setup: WorkspaceSyncWindowSetup | null = null;
let loading: Promise<WindowModule> | null = null;
let loaded: WindowModule | null = null;
let hooksRegistered = false;

export function installedWorkspaceSync(): WorkspaceSyncWindowSetup | null {
  return setup;
}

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
  setup = next;
  if (hooksRegistered) return;
  hooksRegistered = true;
  registerLaneStore({ name: 'workspace', stop: () => loaded?.stopDesktopWorkspaceSyncStores() }, { first: true });
  const previous = sessionDataHooks.disposeWorkspaceSyncStores;
  sessionDataHooks.disposeWorkspaceSyncStores = async () => {
    await previous();
    await loaded?.disposeDesktopWorkspaceSyncStores();
  };
}
