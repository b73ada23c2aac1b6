// The calendar's reads and writes: the events of a window with the viewer's
// calendar settings, the tarvels and people to invite, and every change of
// an event, with the subscriptions that tell of changes elsewhere.
import { graphql } from 'relay-runtime';

export const calendarPageEventFields = graphql`
  fragment calendarPageEventFields on CalendarEvent {
    id
    canEdit
    title
    description
    location
    color
    eventKind
    startAt
    endAt
    isAllDay
    timezone
    isPrivate
    timeStatus
    schedulingBounds {
      earliestAt
      latestAt
      durationMinutes
    }
    externalContextVisible
    allowExternalStart
    recurrence {
      frequency
      interval
      byDay
      byMonthDay
      byMonth
      bySetPos
      wkst
      until
      count
      exdate
    }
    occurrence {
      id
      eventId
      occurrenceStartAt
      occurrenceEndAt
      joinPath
      videoConferenceUrl
      primaryJoinTarget {
        kind
        url
      }
    }
    owner {
      id
      displayName
    }
    tarvel {
      id
      name
      displayName
      displayColor
      visibility
      purpose
      iconReaction {
        emojiNative
      }
      side
      hostAccount {
        businessName
        workspace
        logoUrl
      }
    }
    attendees {
      id
      attendeeType
      userId
      responseStatus
      confirmationModifier
      user {
        id
        displayName
        handle
        avatarUrl
      }
      externalUser {
        id
        email
        displayName
        lastSeenAt
      }
      externalAvailability {
        submittedAt
        timezone
        slots {
          startAt
          endAt
        }
      }
    }
    todoTask {
      completed
      dueAt
      todoListTitle
    }
    tarvelAiTrigger {
      id
      tarvelId
      tarvel {
        id
        name
        displayName
      }
      name
      summary
      event {
        label
        detail
      }
      status
    }
  }
`;

export const calendarPageEventsQuery = graphql`
  query calendarPageEventsQuery($accountId: ID!, $startAt: DateTime, $endAt: DateTime, $includePublicAccountEvents: Boolean) {
    me {
      id
      timezone
      workingHours
      preferredMeetingHours
      calendarHourVisibility
      account {
        id
        workspace
      }
    }
    calendarEventsConnection(accountId: $accountId, startAt: $startAt, endAt: $endAt, includePublicAccountEvents: $includePublicAccountEvents, first: 200) {
      nodes {
        ...calendarPageEventFields @relay(mask: false)
      }
    }
  }
`;

export const calendarPageTarvelsQuery = graphql`
  query calendarPageTarvelsQuery {
    tarvels(first: 100) {
      id
      name
      displayName
      displayColor
      memberCount
      calendarMembers {
        userId
        displayName
        handle
        avatarUrl
      }
      iconReaction {
        emojiNative
      }
    }
  }
`;

export const calendarPageAttendeeUsersQuery = graphql`
  query calendarPageAttendeeUsersQuery($accountId: ID!, $query: String, $limit: Int) {
    autocompleteUsers(accountId: $accountId, query: $query, limit: $limit) {
      id
      displayName
      email
      avatarUrl
    }
  }
`;

export const calendarPageCreateMutation = graphql`
  mutation calendarPageCreateMutation($input: CreateCalendarEventInput!) {
    createCalendarEvent(input: $input) {
      ...calendarPageEventFields @relay(mask: false)
    }
  }
`;

export const calendarPageInviteExternalAttendeeMutation = graphql`
  mutation calendarPageInviteExternalAttendeeMutation($input: InviteExternalAttendeeInput!) {
    inviteExternalAttendee(input: $input) {
      id
      externalUser {
        id
        email
      }
    }
  }
`;

export const calendarPageUpdateMutation = graphql`
  mutation calendarPageUpdateMutation($id: ID!, $input: UpdateCalendarEventInput!) {
    updateCalendarEvent(id: $id, input: $input) {
      ...calendarPageEventFields @relay(mask: false)
    }
  }
`;

export const calendarPageUpdateMeetingMutation = graphql`
  mutation calendarPageUpdateMeetingMutation($input: UpdateCalendarMeetingInput!) {
    updateCalendarMeeting(input: $input) {
      id
      occurrence {
        id
        videoConferenceUrl
        primaryJoinTarget {
          kind
          url
        }
      }
    }
  }
`;

export const calendarPageDeleteMutation = graphql`
  mutation calendarPageDeleteMutation($id: ID!, $scope: String, $occurrenceStartAt: DateTime) {
    deleteCalendarEvent(id: $id, scope: $scope, occurrenceStartAt: $occurrenceStartAt) {
      id
      scope
      occurrenceStartAt
    }
  }
`;

export const calendarPageRespondToEventMutation = graphql`
  mutation calendarPageRespondToEventMutation($input: RespondToCalendarEventInput!) {
    respondToCalendarEvent(input: $input) {
      id
      attendees {
        id
        userId
        responseStatus
      }
    }
  }
`;

export const calendarPageUpdateUserCalendarSettingsMutation = graphql`
  mutation calendarPageUpdateUserCalendarSettingsMutation($id: ID!, $input: UpdateUserCalendarSettingsInput!) {
    updateUser(id: $id, input: $input) {
      id
      workingHours
      preferredMeetingHours
      calendarHourVisibility
    }
  }
`;

export const calendarPageCalendarEventUpdatedSubscription = graphql`
  subscription calendarPageCalendarEventUpdatedSubscription($accountId: ID!) {
    calendarEventUpdated(accountId: $accountId) {
      id
      updatedAt
    }
  }
`;

export const calendarPageCalendarInvitationSubscription = graphql`
  subscription calendarPageCalendarInvitationSubscription {
    calendarInvitation {
      eventId
      title
    }
  }
`;

export const calendarPageEventAttendeeUpdatedSubscription = graphql`
  subscription calendarPageEventAttendeeUpdatedSubscription($eventId: ID!) {
    eventAttendeeUpdated(eventId: $eventId) {
      id
      eventId
      responseStatus
    }
  }
`;
