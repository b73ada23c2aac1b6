// Guests asking to join a meeting, and the host's answer.
import { graphql } from 'relay-runtime';

export const useMeetingJoinRequestsSubscription = graphql`
  subscription useMeetingJoinRequestsSubscription($eventId: ID!) {
    meetingJoinRequested(eventId: $eventId) {
      id
      displayName
      email
      status
    }
  }
`;

export const useMeetingJoinRequestsDecideMutation = graphql`
  mutation useMeetingJoinRequestsDecideMutation($input: DecideMeetingJoinRequestInput!) {
    decideMeetingJoinRequest(input: $input) {
      id
      status
    }
  }
`;
