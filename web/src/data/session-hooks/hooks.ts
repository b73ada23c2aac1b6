// The parts of a window that hold a signed-in user's data and must let go of
// it when the user changes: lane stores, the subscription client, the record
// cache and the workspace sync stores. Each registers here when it exists;
// until then these do nothing.
export interface CachedIdentity {
  workspace: string;
  accountId: string;
  userId: string;
}

export interface SessionDataHooks {
  // The workspace, activity, tarvel chat and sidebar lane stores.
  laneStores: { name: string; stop(): void | Promise<void> }[];
  disposeSubscriptionClient(): void | Promise<void>;
  purgeRecordCache(): void | Promise<void>;
  disposeWorkspaceSyncStores(): void | Promise<void>;
  enableRecordCacheWriter(): void;
  setRecordCacheIdentity(identity: CachedIdentity): void;
  // A complete `me` record the persisted record cache already holds.
  cachedMe(): unknown;
  // Told the identity each time the window's session is confirmed.
  signedInListeners?: ((identity: CachedIdentity) => void)[];
  // Told at every sign-out, once the credentials are gone and the lane
  // stores stopped, the identity that signed out (null when the window never
  // knew it): each removes what it keeps of that identity on disk.
  signedOutListeners?: ((identity: CachedIdentity | null) => void | Promise<void>)[];
}

function noHooks(): SessionDataHooks {
  return {
    laneStores: [],
    disposeSubscriptionClient: () => {},
    purgeRecordCache: () => {},
    disposeWorkspaceSyncStores: () => {},
    enableRecordCacheWriter: () => {},
    setRecordCacheIdentity: () => {},
    cachedMe: () => null,
    signedInListeners: [],
    signedOutListeners: [],
  };
}

export const sessionDataHooks: SessionDataHooks = noHooks();

// A lane store of this window; one entry per name, the latest registration
// wins. `first` puts it before the others (a store that reads the lanes
// stops before them).
export function registerLaneStore(entry: { name: string; stop(): void | Promise<void> }, options: { first?: boolean } = {}): void {
  const at = sessionDataHooks.laneStores.findIndex((s) => s.name === entry.name);
  if (options.first) {
    if (at >= 0) sessionDataHooks.laneStores.splice(at, 1);
    sessionDataHooks.laneStores.unshift(entry);
  } else if (at >= 0) sessionDataHooks.laneStores[at] = entry;
  else sessionDataHooks.laneStores.push(entry);
}

export function registerSessionDataHooks(hooks: Partial<SessionDataHooks>): void {
  Object.assign(sessionDataHooks, hooks);
}

export function registerSignedInListener(listener: (identity: CachedIdentity) => void): void {
  (sessionDataHooks.signedInListeners ??= []).push(listener);
}

export function registerSignedOutListener(listener: (identity: CachedIdentity | null) => void | Promise<void>): void {
  (sessionDataHooks.signedOutListeners ??= []).push(listener);
}

// Local-storage keys of lane snapshots and per-user navigation state.
export const SIGNED_IN_DATA_PREFIXES = [
  'tarvels.sidebar-sync.',
  'tarvels.workspace-sync.',
  'tarvels.activity-sync.',
  'tarvels.chat-sync.',
  'tarvels:workspace-navigator:',
  'tarvels:setup-wizard:run:',
] as const;

export function removeSignedInData(storage: Storage | undefined): void {
  if (!storage) return;
  try {
    const keys: string[] = [];
    for (let i = 0; i < storage.length; i += 1) {
      const key = storage.key(i);
      if (key !== null && SIGNED_IN_DATA_PREFIXES.some((p) => key.startsWith(p))) keys.push(key);
    }
    for (const key of keys) storage.removeItem(key);
  } catch {
    // An unavailable storage holds nothing to remove.
  }
}
