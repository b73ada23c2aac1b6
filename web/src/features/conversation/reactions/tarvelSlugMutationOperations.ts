// Toggling a reaction on a tarvel's message.
import { graphql } from 'relay-runtime';

export const tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation = graphql`
  mutation tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation($input: ToggleTarvelMessageReactionInput!) {
    toggleTarvelMessageReaction(input: $input) {
      id
      createdAt
      reactions {
        key
        kind
        emojiNative
        customReactionName
        customReactionFileId
        customReactionImageUrl
        count
        users {
          id
          displayName
          handle
        }
        hasReacted
      }
    }
  }
`;
