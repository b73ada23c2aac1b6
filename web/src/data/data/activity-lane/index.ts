// The activity lane's door. The store and the window functions load with
// the lane's module (`./desktop.ts`, `./store.ts`), which the hook imports on
// first use; only types and the hook are here, so importing the door loads
// nothing else.
export type {
  ActivityFeedItem,
  ActivityLaneOptions,
  ActivityLaneService,
  ActivityLaneStore,
  ActivityLatencyReport,
  ActivityReconcileRun,
  ActivityStatus,
  BumpMessageInput,
  FeedFilter,
  ReadStateAdvance,
} from './store.ts';
export type { FeedEntry, MembershipChange, ReadState } from './entries.ts';
export { useDesktopActivitySyncStore } from './hook.ts';
