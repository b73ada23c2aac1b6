// The window's activity lanes, one per user.
import { reportSyncLatency } from '@data/transport/index.ts';
import { activitySyncAdapterChangesSinceQuery, activitySyncAdapterEntryChangedSubscription } from '../activitySyncAdapter.ts';
import { registerLaneStore } from '@data/session-hooks/index.ts';
import { pageTriggers, queryField, subscribeField, throwAwayEnvironment } from '../lane-common/page.ts';
import { pageStorage } from '../lane-common/storage.ts';
import { createActivityLaneStore, type ActivityLaneService, type ActivityLaneStore } from './store.ts';

export const relayActivityService: ActivityLaneService = {
  beginReconcile() {
    let environment: ReturnType<typeof throwAwayEnvironment> | null = throwAwayEnvironment();
    return {
      changesSince(since, cursor, limit) {
        if (!environment) return Promise.reject(new Error('activity-sync: reconcile run is over'));
        return queryField(environment, activitySyncAdapterChangesSinceQuery, { since, cursor, limit }, 'activityFeedChangesSince');
      },
      dispose() {
        environment = null;
      },
    };
  },
  subscribe: (userId, handlers) => subscribeField(activitySyncAdapterEntryChangedSubscription, { userId }, 'activityFeedEntryChanged', handlers),
};

const stores = new Map<string, ActivityLaneStore>();

export function getDesktopActivitySyncStore(userId: string, options: { autoStart?: boolean } = {}): ActivityLaneStore {
  let store = stores.get(userId);
  if (!store) {
    store = createActivityLaneStore({
      userId,
      service: relayActivityService,
      storage: pageStorage(),
      triggers: pageTriggers,
      reportLatency: (report) => void reportSyncLatency(report).catch(() => undefined),
    });
    stores.set(userId, store);
    registerLaneStore({ name: 'activity', stop: stopDesktopActivitySyncStores });
  }
  if (options.autoStart !== false) {
    const started = store;
    started.start().catch((error: unknown) => console.warn('[activity-sync] start failed', error));
  }
  return store;
}

export async function stopDesktopActivitySyncStores(): Promise<void> {
  await Promise.allSettled([...stores.values()].map((store) => store.stop()));
}

export async function disposeDesktopActivitySyncStores(userId?: string | null): Promise<void> {
  const others = [...stores.entries()].filter(([id]) => id !== userId);
  for (const [id] of others) stores.delete(id);
  await Promise.allSettled(others.map(([, store]) => store.dispose()));
}

export async function startActivityLane(userId: string): Promise<ActivityLaneStore> {
  const store = getDesktopActivitySyncStore(userId, { autoStart: false });
  await store.start();
  return store;
}
