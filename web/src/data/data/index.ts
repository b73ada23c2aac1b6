// The data layer's door: the window's live connection and saved records,
// and the lanes' compiled documents.
export * from './activitySyncAdapter.ts';
export * from './chatSyncAdapter.ts';
export * from './sidebarSyncAdapter.ts';
export * from './workspaceSyncAdapter.ts';
export * from './workspace-sync/index.ts';
export { createBackoff, DEFAULT_BACKOFF, DESKTOP_BACKOFF, type Backoff, type BackoffConfig } from './backoff.ts';
export * from './subscription-client.ts';
export * from './subscription-orchestrator.ts';
export * from './record-cache.ts';
export {
  disposeSubscriptionClient,
  enableRecordCache,
  getEnvironment,
  getHydratedIdentity,
  getHydratedRecords,
  getSubscriptionConnectionState,
  getSubscriptionStats,
  installDesktopData,
  onSubscriptionClientReset,
  openSubscriptionScope,
  preloadRecordCache,
  purgeRecordCache,
  requestThroughStore,
  setRecordCacheIdentity,
  subscribeToSubscriptionHeartbeat,
  SUBSCRIPTION_CLIENT_RESET_EVENT,
} from './desktop.ts';
export * from './warm-cache.ts';
export {
  TarvelWarmCacheProvider,
  useTarvelWarmCache,
  useTarvelWarmSnapshot,
  useTarvelWarmThreadSnapshot,
  type TarvelWarmCache,
} from './TarvelWarmCacheProvider.tsx';
export * from './chat-lane/index.ts';
export * from './activity-lane/index.ts';
export * from './sidebar-lane/index.ts';
export { installWorkspaceLanes } from './workspace-lanes.ts';
export { resetSubscriptionClient } from './desktop.ts';
export { compareText, innerPayload, isObject, nonEmpty, text, timeOf } from './workspace-sync/values.ts';
