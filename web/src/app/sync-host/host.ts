// The hidden sync window's program: the session's request hooks first, then
// the sidebar lane's host, then whatever further lanes registered.
import { installDesktopAuth, subscribeCredentialChanges } from '@data/auth/index.ts';
import { laneScope, syncHostHost } from '@data/boot/index.ts';
import { syncStorage } from '@data/boot/index.ts';
import { installDesktopData } from '@data/data/index.ts';
import { createDesktopSidebarLaneStore, createSidebarSyncHost, errorText, SIDEBAR_LANE, type SidebarCommand, type SidebarMessage, type SidebarSyncHost } from '@data/data/index.ts';
import { startRegisteredSyncHostLanes } from './lanes.ts';

const FORMER_STORAGE_PREFIX = 'tarvels.sidebar-sync.';

function removeFormerStorage(): void {
  try {
    const keys: string[] = [];
    for (let i = 0; i < localStorage.length; i += 1) {
      const key = localStorage.key(i);
      if (key?.startsWith(FORMER_STORAGE_PREFIX)) keys.push(key);
    }
    for (const key of keys) localStorage.removeItem(key);
  } catch {
    // An unavailable storage holds nothing to remove.
  }
}

let host: SidebarSyncHost | undefined;

export async function startSyncHost(): Promise<void> {
  if (host) return;
  removeFormerStorage();
  // Every request of this window carries the vault's credentials.
  installDesktopAuth();
  installDesktopData();
  host = createSidebarSyncHost({
    channel: syncHostHost<SidebarCommand, SidebarMessage>(),
    createStore: createDesktopSidebarLaneStore,
    clearOtherIdentities: (accountId, userId) => syncStorage.clearExcept(SIDEBAR_LANE, laneScope(accountId, userId)),
    clearIdentity: (accountId, userId) => syncStorage.clear(SIDEBAR_LANE, laneScope(accountId, userId)),
    onError: (context, error) => console.error('[sidebar-sync-host] ' + context + ' failed: ' + errorText(error)),
    onNote: (note) => console.info('[sidebar-sync-host] ' + note),
  });
  // A sign-out in any window, however it came (the person, a session the
  // service ended, another window), leaves this host with no store and the
  // sync cache with nothing of the signed-out identities.
  const signingOut = host;
  subscribeCredentialChanges((kind) => {
    if (kind === 'cleared') void signingOut.signOut();
  });
  await host.start();
  console.info('[sync-host] sidebar lane started');
  await startRegisteredSyncHostLanes();
}
