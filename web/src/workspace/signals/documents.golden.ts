// The shapes of the workspace frame's signal documents, held by the
// documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as bulk from './activityBulkRead.ts';
import * as layout from './layout.ts';
import * as report from './reportViewer.ts';
import * as sidebar from './workspaceNavigatorSidebar.ts';

const node = (n: unknown) => n as ConcreteRequest;
const EVENT = '{ id title startAt endAt isAllDay tarvelName }';

export const FRAME_SIGNAL_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(layout.layoutCreatePresenceSessionMutation), 'createPresenceSession { id }'],
  [node(layout.layoutPresenceHeartbeatMutation), '($sessionId: ID!, $hasActivity: Boolean!) presenceHeartbeat(sessionId, hasActivity)'],
  [node(layout.layoutEndPresenceSessionMutation), '($sessionId: ID!) endPresenceSession(sessionId)'],
  [node(layout.layoutSetPresenceModeMutation), '($mode: String!) setPresenceMode(mode) { presenceMode }'],
  [node(layout.layoutSidebarActivitySummaryQuery), `($timeZone: String) sidebarActivitySummary(timeZone) { unreadTotal todayEvents(first: 50) ${EVENT} tomorrowFirstEvent ${EVENT} }`],
  [node(layout.layoutMemberTarvelsChangedSubscription), 'memberTarvelsChanged { kind tarvelId userId }'],
  [node(layout.layoutCalendarEventUpdatedSubscription), '($accountId: ID!) calendarEventUpdated(accountId) { id updatedAt }'],
  [node(report.reportViewerRecentPageMutation), '($tarvelId: ID!, $path: String!) reportViewerRecentPage(tarvelId, path)'],
  [node(sidebar.workspaceNavigatorSidebarMarkActivityReadMutation), '($sourceId: ID!, $activityType: String) markActivityRead(sourceId, activityType)'],
  [node(sidebar.workspaceNavigatorSidebarAcknowledgeCtaMutation), '($id: ID!, $action: CtaAction!) acknowledgeCta(id, action)'],
  [node(bulk.activityBulkReadMarkAllJoinedTarvelActivityReadMutation), 'markAllJoinedTarvelActivityRead { updatedCount }'],
];
