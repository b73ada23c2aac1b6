// A bot's recent runs, newest first.
import { graphql } from 'relay-runtime';

export const useTarvelAiTriggerRunsQuery = graphql`
  query useTarvelAiTriggerRunsQuery($triggerId: ID!, $first: Int!) {
    tarvelAiTriggerRuns(triggerId: $triggerId, first: $first) {
      id
      triggerId
      status
      failureKind
      failureMessage
      scheduledFor
      startedAt
      completedAt
      toolCalls {
        id
        toolName
        status
      }
    }
  }
`;
