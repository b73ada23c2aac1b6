// The event's artifact chat beside its page.
import { graphql } from 'relay-runtime';

export const calendarEventChatDesktopQuery = graphql`
  query calendarEventChatDesktopQuery($eventId: ID!, $userId: ID!) {
    user(id: $userId) {
      id
      isAdmin
    }
    artifactLocation(artifactId: $eventId, artifactType: "calendar_event") {
      id
      tarvel {
        id
        name
        displayName
        isMember
        viewerRole
        visibility
      }
    }
    artifactChat(artifactId: $eventId, artifactType: "calendar_event") {
      id
      rootMessageId
      title
      tarvelId
      unreadReplyCount
    }
  }
`;
