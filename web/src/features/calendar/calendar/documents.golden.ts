// The shapes of the calendar's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as feed from './graphql/calendarFeed.ts';
import * as page from './graphql/calendarPage.ts';

const node = (n: unknown) => n as ConcreteRequest;

// An event's fields, as every document that answers events selects them.
const EVENT =
  'id canEdit title description location color eventKind startAt endAt isAllDay timezone isPrivate timeStatus schedulingBounds { earliestAt latestAt durationMinutes } externalContextVisible allowExternalStart recurrence { frequency interval byDay byMonthDay byMonth bySetPos wkst until count exdate } occurrence { id eventId occurrenceStartAt occurrenceEndAt joinPath videoConferenceUrl primaryJoinTarget { kind url } } owner { id displayName } tarvel { id name displayName displayColor visibility purpose iconReaction { emojiNative } side hostAccount { businessName workspace logoUrl id } } attendees { id attendeeType userId responseStatus confirmationModifier user { id displayName handle avatarUrl } externalUser { id email displayName lastSeenAt } externalAvailability { submittedAt timezone slots { startAt endAt } } } todoTask { completed dueAt todoListTitle } tarvelAiTrigger { id tarvelId tarvel { id name displayName } name summary event { label detail } status }';

export const CALENDAR_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(page.calendarPageEventsQuery), `($accountId: ID!, $startAt: DateTime, $endAt: DateTime, $includePublicAccountEvents: Boolean) me { id timezone workingHours preferredMeetingHours calendarHourVisibility account { id workspace } } calendarEventsConnection(accountId, startAt, endAt, includePublicAccountEvents, first: 200) { nodes { ${EVENT} } }`],
  [node(page.calendarPageTarvelsQuery), `tarvels(first: 100) { id name displayName displayColor memberCount calendarMembers { userId displayName handle avatarUrl } iconReaction { emojiNative } }`],
  [node(page.calendarPageAttendeeUsersQuery), `($accountId: ID!, $query: String, $limit: Int) autocompleteUsers(accountId, query, limit) { id displayName email avatarUrl }`],
  [node(page.calendarPageCreateMutation), `($input: CreateCalendarEventInput!) createCalendarEvent(input) { ${EVENT} }`],
  [node(page.calendarPageInviteExternalAttendeeMutation), `($input: InviteExternalAttendeeInput!) inviteExternalAttendee(input) { id externalUser { id email } }`],
  [node(page.calendarPageUpdateMutation), `($id: ID!, $input: UpdateCalendarEventInput!) updateCalendarEvent(id, input) { ${EVENT} }`],
  [node(page.calendarPageUpdateMeetingMutation), `($input: UpdateCalendarMeetingInput!) updateCalendarMeeting(input) { id occurrence { id videoConferenceUrl primaryJoinTarget { kind url } } }`],
  [node(page.calendarPageDeleteMutation), `($id: ID!, $scope: String, $occurrenceStartAt: DateTime) deleteCalendarEvent(id, scope, occurrenceStartAt) { id scope occurrenceStartAt }`],
  [node(page.calendarPageRespondToEventMutation), `($input: RespondToCalendarEventInput!) respondToCalendarEvent(input) { id attendees { id userId responseStatus } }`],
  [node(page.calendarPageUpdateUserCalendarSettingsMutation), `($id: ID!, $input: UpdateUserCalendarSettingsInput!) updateUser(id, input) { id workingHours preferredMeetingHours calendarHourVisibility }`],
  [node(page.calendarPageCalendarEventUpdatedSubscription), `($accountId: ID!) calendarEventUpdated(accountId) { id updatedAt }`],
  [node(page.calendarPageCalendarInvitationSubscription), `calendarInvitation { eventId title }`],
  [node(page.calendarPageEventAttendeeUpdatedSubscription), `($eventId: ID!) eventAttendeeUpdated(eventId) { id eventId responseStatus }`],
  [node(feed.calendarFeedQuery), `calendarFeed { id url webcalUrl tarvelIds includeNewTarvels }`],
  [node(feed.calendarFeedUpdateMutation), `($input: UpdateCalendarFeedInput!) updateCalendarFeed(input) { id url webcalUrl tarvelIds includeNewTarvels }`],
  [node(feed.calendarFeedResetUrlMutation), `resetCalendarFeedUrl { id url webcalUrl tarvelIds includeNewTarvels }`],
];
