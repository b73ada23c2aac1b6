// The workspace frame's signals: foreground, read tracking and marking,
// presence, route reports, activity changes and the directory's refreshes.
export { isForeground, subscribeForeground, useForeground } from './foreground.ts';
export { createReadTracker, READ_DWELL_MS, useForegroundReadTracker, type ForegroundReadTrackerProps, type ReadTracker, type ReadTrackerOptions, type ReadTrackerState } from './read-tracker.ts';
export {
  ACTIVITY_CHANGE_DEBOUNCE_MS,
  ACTIVITY_SYNC_CHANNEL,
  ACTIVITY_SYNC_CTA,
  activityFingerprint,
  useActivityChangeSignal,
  useDirectoryActivityWatchers,
  watchActivityChanges,
  type ActivityFeedRow,
  type ActivityFeedSource,
} from './activity-change.ts';
export { ROUTE_REPORT_EVERY_MS, ROUTE_REPORT_FIRST_MS, startRouteReporter, useRouteReporting, type RouteReportingProps } from './route-reporting.ts';
export {
  initialPresenceStatus,
  PRESENCE_CHANNEL,
  PRESENCE_END_PATH,
  PRESENCE_HEARTBEAT_MS,
  sendPresenceEndOnClose,
  startPresenceSession,
  systemActivityAt,
  usePresenceSession,
  type PresenceSessionProps,
  type PresenceSessionState,
  type PresenceStatus,
} from './presence.ts';
export { createDirectoryRefreshScheduler, DIRECTORY_MIN_GAP_MS, DIRECTORY_REFRESH_REASONS, type DirectoryRefreshScheduler } from './directory-refresh.ts';
export {
  MARK_ALL_FAILED,
  MARK_ALL_FAILED_LOG,
  markAllJoinedTarvelsRead,
  markSourcesRead,
  rowsOfTarget,
  unreadSourcesOf,
  useSidebarReadMarking,
  type ReadMarkLane,
  type SidebarReadMarking,
  type SidebarReadMarkingProps,
  type SidebarReadRow,
  type SidebarReadTarget,
} from './read-marking.ts';
export { useSidebarActivitySummary, type SidebarActivitySummary, type SidebarActivitySummaryState } from './summary.ts';
// The frame's subscriptions to membership and calendar changes, which the
// directory follows too.
export { layoutCalendarEventUpdatedSubscription, layoutMemberTarvelsChangedSubscription } from './layout.ts';
export type { layoutCalendarEventUpdatedSubscription as CalendarEventUpdatedSubscription } from './__generated__/layoutCalendarEventUpdatedSubscription.graphql.ts';
export type {
  layoutMemberTarvelsChangedSubscription as MemberTarvelsChangedSubscription,
  layoutMemberTarvelsChangedSubscription$data as MemberTarvelsChange,
} from './__generated__/layoutMemberTarvelsChangedSubscription.graphql.ts';
