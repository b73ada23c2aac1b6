// The event page: the event with the meeting record and chat of the chosen
// occurrence, the occurrence's join information and the join link, and the
// page's writes and pushes.
import { graphql } from 'relay-runtime';

export const calendarEventDetailQuery = graphql`
  query calendarEventDetailQuery($eventId: ID!, $occurrenceStartAt: DateTime) {
    calendarEvent(id: $eventId) {
      id
      title
      description
      location
      startAt
      endAt
      isAllDay
      timezone
      isPrivate
      canEdit
      eventKind
      color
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
        avatarUrl
      }
      tarvel {
        id
        name
        displayName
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
      tarvelAiTriggerId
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
      updatedAt
      latestTranscript(occurrenceStartAt: $occurrenceStartAt) {
        ...calendarEventDetailRecordFields @relay(mask: false)
      }
      transcripts(occurrenceStartAt: $occurrenceStartAt) {
        ...calendarEventDetailRecordFields @relay(mask: false)
      }
      meetingChatMessages(occurrenceStartAt: $occurrenceStartAt) {
        id
        senderUserId
        sender {
          id
          displayName
          handle
          avatarUrl
        }
        senderDisplayName
        body
        sentAt
      }
    }
    calendarEventOccurrenceJoinInfo(eventId: $eventId, occurrenceStartAt: $occurrenceStartAt) {
      meetingId
      occurrenceStartAt
      occurrenceEndAt
      status
      meetingAvailable
      videoAvailable
      primaryJoinTarget {
        kind
        url
      }
      availableAt
      expiresAt
      canJoinAt
      currentUser {
        id
        displayName
      }
    }
    meetingJoinLink(eventId: $eventId) {
      id
      url
      accessMode
    }
    me {
      id
      timezone
    }
  }
`;

export const calendarEventDetailRecordFields = graphql`
  fragment calendarEventDetailRecordFields on MeetingTranscript {
    id
    ownerId
    meetingId
    provider
    status
    summaryStatus
    summaryText
    plainText
    timelineText
    chatText
    chatMessageCount
    vttText
    readyAt
    summaryGeneratedAt
    summary {
      status
      text
      enrichedText
      enrichmentStatus
      generatedAt
      topics {
        id
        sequence
        title
        notes
        notesEnriched
        references {
          id
          token
          kind
          title
          avatarUrl
        }
        startedAt
        endedAt
      }
      actionItems {
        id
        text
        completed
        completedAt
        topicId
        owner {
          id
          displayName
          avatarUrl
        }
        ownerName
      }
      highlights {
        id
        kind
        text
        ownerName
        topicId
        owner {
          id
          displayName
          avatarUrl
        }
      }
      references {
        id
        token
        kind
        title
        avatarUrl
      }
    }
    timeline {
      id
      kind
      startSeconds
      endSeconds
      timestamp
      speaker
      userId
      user {
        id
        displayName
        handle
        avatarUrl
      }
      displayName
      text
    }
  }
`;

export const calendarEventDetailUpdateMutation = graphql`
  mutation calendarEventDetailUpdateMutation($id: ID!, $input: UpdateCalendarEventInput!) {
    updateCalendarEvent(id: $id, input: $input) {
      id
      title
      updatedAt
    }
  }
`;

export const calendarEventDetailUpdateMeetingMutation = graphql`
  mutation calendarEventDetailUpdateMeetingMutation($input: UpdateCalendarMeetingInput!) {
    updateCalendarMeeting(input: $input) {
      id
      updatedAt
    }
  }
`;

export const calendarEventDetailRespondToEventMutation = graphql`
  mutation calendarEventDetailRespondToEventMutation($input: RespondToCalendarEventInput!) {
    respondToCalendarEvent(input: $input) {
      id
      updatedAt
    }
  }
`;

export const calendarEventDetailInviteExternalAttendeeMutation = graphql`
  mutation calendarEventDetailInviteExternalAttendeeMutation($input: InviteExternalAttendeeInput!) {
    inviteExternalAttendee(input: $input) {
      id
      inviteUrl
    }
  }
`;

export const calendarEventDetailRevokeExternalAttendeeMutation = graphql`
  mutation calendarEventDetailRevokeExternalAttendeeMutation($input: RevokeExternalAttendeeInput!) {
    revokeExternalAttendee(input: $input) {
      eventId
      ok
    }
  }
`;

export const calendarEventDetailUpdateExternalMeetingSettingsMutation = graphql`
  mutation calendarEventDetailUpdateExternalMeetingSettingsMutation($input: UpdateExternalMeetingSettingsInput!) {
    updateExternalMeetingSettings(input: $input) {
      eventId
      ok
    }
  }
`;

export const calendarEventDetailCreateJoinLinkMutation = graphql`
  mutation calendarEventDetailCreateJoinLinkMutation($input: MeetingJoinLinkInput!) {
    createMeetingJoinLink(input: $input) {
      id
      url
      accessMode
    }
  }
`;

export const calendarEventDetailUpdateJoinLinkMutation = graphql`
  mutation calendarEventDetailUpdateJoinLinkMutation($input: MeetingJoinLinkInput!) {
    updateMeetingJoinLink(input: $input) {
      id
      url
      accessMode
    }
  }
`;

export const calendarEventDetailRevokeJoinLinkMutation = graphql`
  mutation calendarEventDetailRevokeJoinLinkMutation($eventId: ID!) {
    revokeMeetingJoinLink(eventId: $eventId)
  }
`;

export const calendarEventDetailDeleteMutation = graphql`
  mutation calendarEventDetailDeleteMutation($id: ID!, $scope: String, $occurrenceStartAt: DateTime) {
    deleteCalendarEvent(id: $id, scope: $scope, occurrenceStartAt: $occurrenceStartAt) {
      id
      scope
      occurrenceStartAt
    }
  }
`;

export const calendarEventDetailAssignActionItemMutation = graphql`
  mutation calendarEventDetailAssignActionItemMutation($id: ID!, $assigneeId: ID, $assigneeName: String) {
    assignMeetingTranscriptActionItem(id: $id, assigneeId: $assigneeId, assigneeName: $assigneeName) {
      id
      owner {
        id
        displayName
        avatarUrl
      }
      ownerName
    }
  }
`;

export const calendarEventDetailFinalizeTranscriptMutation = graphql`
  mutation calendarEventDetailFinalizeTranscriptMutation($id: ID!) {
    finalizeMeetingTranscript(id: $id) {
      id
      status
    }
  }
`;

export const calendarEventDetailRegenerateSummaryMutation = graphql`
  mutation calendarEventDetailRegenerateSummaryMutation($id: ID!) {
    regenerateMeetingTranscriptSummary(id: $id) {
      id
      summaryStatus
    }
  }
`;

export const calendarEventDetailAttendeeUsersQuery = graphql`
  query calendarEventDetailAttendeeUsersQuery($accountId: ID!, $query: String, $limit: Int) {
    autocompleteUsers(accountId: $accountId, query: $query, limit: $limit) {
      id
      displayName
      email
      avatarUrl
    }
  }
`;

export const calendarEventDetailExternalUsersQuery = graphql`
  query calendarEventDetailExternalUsersQuery($accountId: ID!, $query: String, $limit: Int) {
    accountExternalUsers(accountId: $accountId, query: $query, limit: $limit) {
      id
      email
      displayName
      lastSeenAt
    }
  }
`;

export const calendarEventDetailTarvelsQuery = graphql`
  query calendarEventDetailTarvelsQuery {
    tarvels(first: 100) {
      id
      name
      displayName
    }
  }
`;

export const calendarEventDetailCalendarEventUpdatedSubscription = graphql`
  subscription calendarEventDetailCalendarEventUpdatedSubscription($accountId: ID!) {
    calendarEventUpdated(accountId: $accountId) {
      id
      updatedAt
    }
  }
`;

export const calendarEventDetailMeetingTranscriptUpdatedSubscription = graphql`
  subscription calendarEventDetailMeetingTranscriptUpdatedSubscription($id: ID!) {
    meetingTranscriptUpdated(id: $id) {
      kind
      snippet {
        id
        kind
        text
        timestamp
        startSeconds
        endSeconds
        speaker
        userId
        displayName
      }
    }
  }
`;
