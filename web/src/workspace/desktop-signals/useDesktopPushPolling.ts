// The push poller of one workspace window, with its triggers and the
// activity rows that ask for a poll or take a notification away.
import { useEffect, useRef } from 'react';
import { systemClock, type Clock } from '@data/desktop/index.ts';
import { isDesktop, listen, setStoreValue, storeValue } from '@ground/platform/index.ts';
import { getGraphQLApiUrl } from '@data/transport/index.ts';
import { notificationPermission } from './notification-permission.ts';
import { activityRowChanges, installPushTriggers, PushPoller, type ActivityRowLike, type ActivityRowState } from './push-poller.ts';
import { PUSH_STORE_FILE } from './push-rules.ts';
import { MARK_READ_FAILED, workspaceNotificationCentre, type WorkspaceNotificationCentre } from './workspace-notifications.ts';

export type TokenSource = string | null | undefined | (() => string | null | undefined | Promise<string | null | undefined>);

export interface DesktopPushPollingOptions {
  // The workspace route name ("/<workspace>" is its root); null stops polling.
  workspace: string | null;
  // The signed-in user (its id, or a record with `id`); null stops polling.
  user: string | { id: string } | null;
  // The bearer token, or a function that answers the current one.
  token: TokenSource;
  // The router's navigate, for notification clicks.
  navigate: (to: string, options?: { state?: unknown }) => void;
  // Resets the window's subscription client (after a long time unfocused, or a wake).
  resetSubscriptionClient?: () => void;
  // The activity lane's feed rows.
  activityRows?: readonly ActivityRowLike[];
  apiBase?: string;
  clock?: Clock;
  centre?: WorkspaceNotificationCentre;
  fetch?: typeof fetch;
}

const pushStore = {
  get: (key: string) => storeValue(PUSH_STORE_FILE, key),
  set: (key: string, value: unknown) => setStoreValue(PUSH_STORE_FILE, key, value),
};

async function tokenOf(source: TokenSource): Promise<string | null> {
  const value = typeof source === 'function' ? await source() : source;
  return typeof value === 'string' && value !== '' ? value : null;
}

export function useDesktopPushPolling(options: DesktopPushPollingOptions): void {
  const latest = useRef(options);
  latest.current = options;
  const pollerRef = useRef<PushPoller | null>(null);
  const rowsRef = useRef<Map<string, ActivityRowState> | null>(null);
  const userId = typeof options.user === 'string' ? options.user : (options.user?.id ?? null);
  const { workspace } = options;
  const centre = options.centre ?? workspaceNotificationCentre();

  useEffect(() => {
    if (!workspace || !userId || !isDesktop()) return undefined;
    let stopTriggers: (() => void) | null = null;
    let cancelled = false;
    const apiBase = () => latest.current.apiBase ?? getGraphQLApiUrl();
    const token = () => tokenOf(latest.current.token);
    const doFetch = (...args: Parameters<typeof fetch>) => (latest.current.fetch ?? globalThis.fetch)(...args);
    const navigate = (to: string, navOptions?: { state?: unknown }) => latest.current.navigate(to, navOptions);
    const poller = new PushPoller({
      workspace,
      token,
      apiBase,
      fetch: doFetch,
      centre,
      navigate,
      store: pushStore,
      randomUUID: () => crypto.randomUUID(),
      log: (message, error) => (error === undefined ? console.warn(message) : console.warn(message, error)),
    });
    centre.setClickContext({
      navigate: (to, state) => navigate(to, state === null || state === undefined ? undefined : { state }),
      markRead: async ({ activityType, activitySourceId }) => {
        const bearer = await token();
        if (!bearer) return;
        const response = await doFetch(apiBase() + '/api/push/read', {
          method: 'POST',
          headers: { Authorization: 'Bearer ' + bearer, 'Content-Type': 'application/json' },
          body: JSON.stringify({ activityType, activitySourceId }),
          credentials: 'omit',
        });
        if (!response.ok) throw new Error('read failed: ' + response.status);
      },
    });
    centre.installClickListener();
    void notificationPermission().then((permission) => {
      if (cancelled || permission === 'denied') return;
      pollerRef.current = poller;
      stopTriggers = installPushTriggers({
        request: () => void poller.request(),
        resetSubscriptionClient: () => latest.current.resetSubscriptionClient?.(),
        clock: latest.current.clock ?? systemClock,
        target: window,
        doc: document,
        listenWake: (handler) => listen('desktop-did-wake', handler),
      });
    });
    return () => {
      cancelled = true;
      poller.stop();
      stopTriggers?.();
      if (pollerRef.current === poller) pollerRef.current = null;
      centre.setClickContext(null);
    };
  }, [workspace, userId, centre]);

  const rows = options.activityRows;
  useEffect(() => {
    if (!rows) return;
    const changes = activityRowChanges(rowsRef.current, rows);
    rowsRef.current = changes.next;
    if (changes.poll) void pollerRef.current?.request();
    for (const subject of changes.read) {
      centre.dismiss(subject).catch((error: unknown) => console.warn(MARK_READ_FAILED, error));
    }
  }, [rows, centre]);
}
