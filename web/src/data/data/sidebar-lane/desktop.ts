// The lane's service, storage and reporters in a desktop window: queries go
// network-only through the window's record store, the push through the
// subscription orchestrator.
import { fetchQuery, requestSubscription, type GraphQLTaggedNode } from 'relay-runtime';
import { syncStorage } from '@data/boot/index.ts';
import { reportSyncLatency } from '@data/transport/index.ts';
import { getEnvironment, onSubscriptionClientReset, subscribeToSubscriptionHeartbeat } from '../desktop.ts';
import {
  sidebarSyncAdapterChangesSinceQuery,
  sidebarSyncAdapterHistoryQuery,
  sidebarSyncAdapterInitialSnapshotQuery,
  sidebarSyncAdapterNavigationChangedSubscription,
  sidebarSyncAdapterTargetsQuery,
} from '../sidebarSyncAdapter.ts';
import { createSidebarLaneStore, errorText, type SidebarLaneService, type SidebarLaneStore } from './store.ts';

function query(node: GraphQLTaggedNode, variables: Record<string, unknown>): Promise<unknown> {
  return fetchQuery(getEnvironment(), node, variables, { fetchPolicy: 'network-only' }).toPromise();
}

export const desktopSidebarService: SidebarLaneService = {
  initialSnapshot: (variables) => query(sidebarSyncAdapterInitialSnapshotQuery, variables),
  changesSince: (variables) => query(sidebarSyncAdapterChangesSinceQuery, variables),
  history: (variables) => query(sidebarSyncAdapterHistoryQuery, variables),
  targets: (variables) => query(sidebarSyncAdapterTargetsQuery, variables),
  subscribe(variables, observer) {
    const disposable = requestSubscription(getEnvironment(), {
      subscription: sidebarSyncAdapterNavigationChangedSubscription,
      variables,
      onNext: (data) => observer.next(data),
      onError: (error) => observer.error(error),
      onCompleted: () => observer.error(new Error('subscription completed')),
    });
    return () => disposable.dispose();
  },
  onHeartbeat: (listener) => subscribeToSubscriptionHeartbeat(listener),
  onReset: (listener) => onSubscriptionClientReset(listener),
  onOnline(listener) {
    if (typeof window === 'undefined') return () => {};
    window.addEventListener('online', listener);
    return () => window.removeEventListener('online', listener);
  },
};

const TAG = '[sidebar-sync] ';

// One identity's store in the sync-host window, with the desktop's logs.
export function createDesktopSidebarLaneStore(accountId: string, userId: string): SidebarLaneStore {
  return createSidebarLaneStore({
    accountId,
    userId,
    service: desktopSidebarService,
    storage: syncStorage,
    reportSyncLatency: (observation) => reportSyncLatency(observation),
    onRowError: (error) => console.warn(TAG + error),
    onReconcileError: (error, reason) => console.warn(TAG + 'reconcile failed (' + reason + '): ' + errorText(error)),
    onPersistenceError: (error) => console.warn(TAG + 'persistence failed: ' + errorText(error)),
    onInitialSnapshotError: (error) => console.warn(TAG + 'initial snapshot failed: ' + errorText(error)),
    onHistoryError: (error) => console.warn(TAG + 'history failed: ' + errorText(error)),
    onHydrationError: (error) => console.warn(TAG + 'target lookup failed: ' + errorText(error)),
  });
}
