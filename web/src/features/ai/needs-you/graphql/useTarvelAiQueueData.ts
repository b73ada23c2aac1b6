// Keeping an unused skill: its suggestion "prune:<skillId>" is dismissed.
import { graphql } from 'relay-runtime';

export const useTarvelAiQueueDataDismissSuggestionMutation = graphql`
  mutation useTarvelAiQueueDataDismissSuggestionMutation($tarvelId: ID!, $key: String!) {
    dismissTarvelAiQueueSuggestion(tarvelId: $tarvelId, key: $key)
  }
`;
