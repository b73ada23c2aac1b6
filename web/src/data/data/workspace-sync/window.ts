// The window's workspace sync stores: one per identity, created and started
// on first use; every other identity's stores, lanes and saved data go when
// one identity is retained.
import { getEnvironment } from '../desktop.ts';
import { createRelayThreadCardFetcher } from './fetch-cards.ts';
import { createLocalStoragePersistence } from './persistence.ts';
import { installedWorkspaceSync, type WorkspaceSyncWindowSetup } from './installed.ts';
import { createWorkspaceSyncStore, type WorkspaceSyncStore } from './store.ts';

const stores = new Map<string, WorkspaceSyncStore>();
let retainedIdentity: string | null = null;

function identityKey(accountId: string, userId: string): string {
  return accountId + '.' + userId;
}

function requireSetup(): WorkspaceSyncWindowSetup {
  const setup = installedWorkspaceSync();
  if (!setup) throw new Error('workspace-sync: the lanes are not installed in this window');
  return setup;
}

function defaultStorage(): Storage | undefined {
  try {
    return typeof localStorage === 'undefined' ? undefined : localStorage;
  } catch {
    return undefined;
  }
}

function logFailure(what: string) {
  return (error: unknown) => console.warn('[workspace-sync] ' + what + ' failed: ' + String(error));
}

const VERSIONED = /^v(\d+)\./;

// The local-storage keys that belong to no one now: other identities' lane
// and store data, and forms no build reads any more.
export function staleIdentityKeys(keys: readonly string[], accountId: string, userId: string): string[] {
  const identity = '.' + accountId + '.' + userId;
  const present = new Set(keys);
  return keys.filter((key) => {
    if (key.startsWith('tarvels.sidebar-sync.')) {
      const rest = key.slice('tarvels.sidebar-sync.'.length);
      return !key.endsWith(identity) || !rest.startsWith('v2.');
    }
    if (key.startsWith('tarvels.workspace-sync.')) {
      if (!key.endsWith(identity)) return true;
      const rest = key.slice('tarvels.workspace-sync.'.length);
      const version = VERSIONED.exec(rest)?.[1];
      if (version !== '6' && version !== '2') return true;
      return version === '2' && present.has('tarvels.workspace-sync.v6.' + rest.slice('v2.'.length));
    }
    if (key.startsWith('tarvels.activity-sync.')) return !key.endsWith('.' + userId);
    if (key.startsWith('tarvels.chat-sync.')) return !key.startsWith('tarvels.chat-sync.' + userId + '.');
    return false;
  });
}

function removeStaleKeys(storage: Storage | undefined, accountId: string, userId: string): void {
  if (!storage) return;
  try {
    const keys: string[] = [];
    for (let i = 0; i < storage.length; i += 1) {
      const key = storage.key(i);
      if (key !== null) keys.push(key);
    }
    for (const key of staleIdentityKeys(keys, accountId, userId)) storage.removeItem(key);
  } catch {
    // An unavailable storage holds nothing to clean.
  }
}

export function retainDesktopWorkspaceSyncIdentity(accountId: string, userId: string): void {
  const key = identityKey(accountId, userId);
  if (retainedIdentity === key) return;
  const setup = requireSetup();
  retainedIdentity = key;
  for (const [other, store] of [...stores]) {
    if (other === key) continue;
    stores.delete(other);
    store.dispose().catch(logFailure('dispose'));
  }
  Promise.resolve()
    .then(() => setup.lanes.retainSidebarIdentity(accountId, userId))
    .catch(logFailure('retainSidebarIdentity'));
  Promise.resolve()
    .then(() => setup.lanes.disposeDesktopActivitySyncStores(userId))
    .catch(logFailure('disposeDesktopActivitySyncStores'));
  Promise.resolve()
    .then(() => setup.lanes.disposeOtherChatLanes(userId))
    .catch(logFailure('disposeOtherChatLanes'));
  removeStaleKeys((setup.storage ?? defaultStorage)(), accountId, userId);
}

export function getDesktopWorkspaceSyncStore(accountId: string, userId: string): WorkspaceSyncStore {
  retainDesktopWorkspaceSyncIdentity(accountId, userId);
  const key = identityKey(accountId, userId);
  const existing = stores.get(key);
  if (existing) return existing;
  const setup = requireSetup();
  const store = createWorkspaceSyncStore({
    accountId,
    userId,
    sidebarStore: setup.lanes.getSidebarLane(accountId, userId, { autoStart: false }),
    activityStore: setup.lanes.getDesktopActivitySyncStore(userId, { autoStart: false }),
    chatStore: setup.lanes.getUserChatLane(userId),
    fetchThreadCards: setup.fetchThreadCards ?? createRelayThreadCardFetcher(getEnvironment),
    persistence: createLocalStoragePersistence(setup.storage ?? defaultStorage),
    clock: setup.clock,
    config: {
      onPersistenceError: logFailure('persistence'),
      onPurgeError: logFailure('purge'),
      onThreadCardError: logFailure('thread card hydration'),
    },
  });
  stores.set(key, store);
  store.start().catch(logFailure('start'));
  return store;
}

export async function stopDesktopWorkspaceSyncStores(): Promise<void> {
  const all = [...stores.values()];
  stores.clear();
  retainedIdentity = null;
  await Promise.allSettled(all.map((store) => store.stop()));
}

export async function disposeDesktopWorkspaceSyncStores(): Promise<void> {
  const all = [...stores.values()];
  stores.clear();
  retainedIdentity = null;
  await Promise.allSettled(all.map((store) => store.dispose()));
  const setup = installedWorkspaceSync();
  if (!setup) return;
  await Promise.allSettled([
    Promise.resolve().then(() => setup.lanes.disposeSidebarLanes()),
    Promise.resolve().then(() => setup.lanes.disposeDesktopActivitySyncStores()),
    Promise.resolve().then(() => setup.lanes.disposeOtherChatLanes()),
  ]);
}
