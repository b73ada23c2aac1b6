// The sidebar lane as a workspace window uses it: one proxy per identity,
// and the commands that end or narrow the host's stores.
import { syncHostClient } from '@data/boot/index.ts';
import { windowKind } from '@data/boot/index.ts';
import { currentWindowLabel } from '@ground/platform/index.ts';
import { registerLaneStore, registerSignedInListener, registerSignedOutListener } from '@data/session-hooks/index.ts';
import type { SidebarCommand, SidebarCommandOp, SidebarMessage } from './protocol.ts';
import { identityKey } from './protocol.ts';
import { createSidebarLaneProxy, type SidebarLaneProxy } from './proxy.ts';
import { errorText } from './store.ts';

const proxies = new Map<string, SidebarLaneProxy>();
const narrowedTo = new Set<string>();
let focusListening = false;

function channel() {
  return syncHostClient<SidebarCommand, SidebarMessage>();
}

function warn(message: string): void {
  console.warn(message);
}

function sendOnce(op: SidebarCommandOp, accountId = '', userId = ''): void {
  const c = channel();
  const command: SidebarCommand = { op, requestId: op + '-' + Date.now().toString(36), from: c.label ?? '', accountId, userId };
  c.send(command).catch((error) => warn('[sidebar-sync] ' + op + ' failed: ' + errorText(error)));
}

function listenForFocus(): void {
  if (focusListening || typeof document === 'undefined') return;
  focusListening = true;
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible') return;
    for (const proxy of proxies.values()) proxy.notifyFocus();
  });
}

export function getSidebarLane(accountId: string, userId: string, options: { autoStart?: boolean } = {}): SidebarLaneProxy {
  const key = identityKey(accountId, userId);
  let proxy = proxies.get(key);
  if (!proxy) {
    proxy = createSidebarLaneProxy({ accountId, userId, channel: channel(), log: warn });
    proxies.set(key, proxy);
    listenForFocus();
    if (options.autoStart !== false) proxy.start().catch((error) => warn('[sidebar-sync] start failed: ' + errorText(error)));
  }
  return proxy;
}

export async function stopSidebarLanes(): Promise<void> {
  await Promise.all([...proxies.values()].map((p) => p.stop()));
  sendOnce('disposeAll');
}

export async function disposeSidebarLanes(): Promise<void> {
  const all = [...proxies.values()];
  proxies.clear();
  narrowedTo.clear();
  await Promise.all(all.map((p) => p.dispose()));
  sendOnce('disposeAll');
}

export function retainSidebarIdentity(accountId: string, userId: string): void {
  const keep = identityKey(accountId, userId);
  for (const [key, proxy] of [...proxies]) {
    if (key === keep) continue;
    proxies.delete(key);
    void proxy.dispose();
  }
  if (narrowedTo.has(keep)) return;
  narrowedTo.add(keep);
  sendOnce('disposeExcept', accountId, userId);
}

// Signing out stops the lanes of this window and empties the host.
registerLaneStore({ name: 'sidebar', stop: stopSidebarLanes });

// A sign-out also removes the identity's rows from the sync cache: the host
// disposes its stores and clears their scopes.
registerSignedOutListener((identity) => {
  narrowedTo.clear();
  sendOnce('signOut', identity?.accountId ?? '', identity?.userId ?? '');
});

// A workspace window keeps the signed-in identity's lane running, so the
// host has its copy current before the sidebar is first drawn.
registerSignedInListener(({ accountId, userId }) => {
  let kind: string;
  try {
    kind = windowKind(currentWindowLabel());
  } catch {
    return;
  }
  if (kind !== 'workspace') return;
  retainSidebarIdentity(accountId, userId);
  getSidebarLane(accountId, userId);
});
