// The tarvel's activity history and its live events, as the service sends them.
import { graphql } from 'relay-runtime';

export const useTarvelFeedQuery = graphql`
  query useTarvelFeedQuery($tarvelId: ID!, $first: Int!) {
    tarvelFeed(tarvelId: $tarvelId, first: $first) {
      id
      tarvelId
      occurredAt
      verb
      adminAction
      subjectUserId
      summary
      childId
      actor {
        kind
        userId
        workstreamId
        label
        functionId
        triggerRunId
        workstreamAvatar {
          workstreamClass
          touchedItemCount
          majorityItemKind
          originatingAi
          liveness
          activeUntil
        }
      }
      object {
        kind
        id
        title
        appPresentation
      }
    }
  }
`;

export const useTarvelFeedEventSubscription = graphql`
  subscription useTarvelFeedEventSubscription($tarvelId: ID!) {
    tarvelFeedEvent(tarvelId: $tarvelId) {
      id
      tarvelId
      occurredAt
      verb
      adminAction
      subjectUserId
      summary
      childId
      signal
      actor {
        kind
        userId
        workstreamId
        label
        functionId
        triggerRunId
        workstreamAvatar {
          workstreamClass
          touchedItemCount
          majorityItemKind
          originatingAi
          liveness
          activeUntil
        }
      }
      object {
        kind
        id
        title
        appPresentation
      }
    }
  }
`;
