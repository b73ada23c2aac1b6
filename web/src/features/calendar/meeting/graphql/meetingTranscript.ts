// The transcript record of a meeting's event, and its live changes.
import { graphql } from 'relay-runtime';

graphql`
  fragment meetingTranscriptArtifact on MeetingTranscriptArtifact {
    id
    body {
      isLive
      timeline {
        id
        kind
        text
        timestamp
        startSeconds
        userId
        displayName
        speaker
        participantId
        user {
          id
          displayName
          handle
          avatarUrl
        }
      }
    }
  }
`;

export const meetingTranscriptOverlayQuery = graphql`
  query meetingTranscriptOverlayQuery($eventId: ID!) {
    calendarEvent(id: $eventId) {
      id
      latestMeetingTranscriptArtifact {
        ...meetingTranscriptArtifact @relay(mask: false)
      }
    }
  }
`;

export const meetingTranscriptUpdatedMeetingSubscription = graphql`
  subscription meetingTranscriptUpdatedMeetingSubscription($id: ID!) {
    meetingTranscriptUpdated(id: $id) {
      kind
      artifact {
        ...meetingTranscriptArtifact @relay(mask: false)
      }
    }
  }
`;
