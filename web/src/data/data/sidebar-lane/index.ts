// The sidebar lane's door: the store the sync host runs, the host itself,
// the proxies windows hold and the window-level functions.
export * from './rows.ts';
export {
  createSidebarLaneStore,
  DEFAULT_SIDEBAR_LANE_SETTINGS,
  errorText,
  systemClock,
  type SidebarHistoryView,
  type SidebarHydrateResult,
  type SidebarLane,
  type SidebarLaneClock,
  type SidebarLaneHooks,
  type SidebarLaneService,
  type SidebarLaneSettings,
  type SidebarLaneStatus,
  type SidebarLaneStore,
  type SidebarLaneStoreOptions,
  type SidebarReconcileReason,
  type SidebarRowItem,
  type SidebarSyncLatencyObservation,
} from './store.ts';
export {
  boundKnownVersions,
  createSidebarLanePersistence,
  SIDEBAR_LANE,
  SIDEBAR_SCHEMA_VERSION,
  type SidebarLanePersistence,
  type SidebarLaneStorage,
} from './persistence.ts';
export * from './protocol.ts';
export { createSidebarSyncHost, type SidebarSyncHost, type SidebarSyncHostOptions } from './host.ts';
export { createSidebarLaneProxy, type SidebarLaneProxy, type SidebarLaneProxyOptions } from './proxy.ts';
export { disposeSidebarLanes, getSidebarLane, retainSidebarIdentity, stopSidebarLanes } from './window.ts';
export { createDesktopSidebarLaneStore, desktopSidebarService } from './desktop.ts';
