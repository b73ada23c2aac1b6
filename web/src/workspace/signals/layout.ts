// The frame's own documents: presence, the sidebar's summary, and the
// membership and calendar pushes that refresh the directory.
import { graphql } from 'relay-runtime';

export const layoutCreatePresenceSessionMutation = graphql`
  mutation layoutCreatePresenceSessionMutation {
    createPresenceSession {
      id
    }
  }
`;

export const layoutPresenceHeartbeatMutation = graphql`
  mutation layoutPresenceHeartbeatMutation($sessionId: ID!, $hasActivity: Boolean!) {
    presenceHeartbeat(sessionId: $sessionId, hasActivity: $hasActivity)
  }
`;

export const layoutEndPresenceSessionMutation = graphql`
  mutation layoutEndPresenceSessionMutation($sessionId: ID!) {
    endPresenceSession(sessionId: $sessionId)
  }
`;

export const layoutSetPresenceModeMutation = graphql`
  mutation layoutSetPresenceModeMutation($mode: String!) {
    setPresenceMode(mode: $mode) {
      presenceMode
    }
  }
`;

export const layoutSidebarActivitySummaryQuery = graphql`
  query layoutSidebarActivitySummaryQuery($timeZone: String) {
    sidebarActivitySummary(timeZone: $timeZone) {
      unreadTotal
      todayEvents(first: 50) {
        id
        title
        startAt
        endAt
        isAllDay
        tarvelName
      }
      tomorrowFirstEvent {
        id
        title
        startAt
        endAt
        isAllDay
        tarvelName
      }
    }
  }
`;

export const layoutMemberTarvelsChangedSubscription = graphql`
  subscription layoutMemberTarvelsChangedSubscription {
    memberTarvelsChanged {
      kind
      tarvelId
      userId
    }
  }
`;

export const layoutCalendarEventUpdatedSubscription = graphql`
  subscription layoutCalendarEventUpdatedSubscription($accountId: ID!) {
    calendarEventUpdated(accountId: $accountId) {
      id
      updatedAt
    }
  }
`;
