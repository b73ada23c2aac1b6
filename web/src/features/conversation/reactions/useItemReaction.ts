// The reaction an app or a skill shows as its icon.
import { graphql } from 'relay-runtime';

export const useItemReactionQuery = graphql`
  query useItemReactionQuery($itemType: String!, $itemId: ID!) {
    itemReaction(itemType: $itemType, itemId: $itemId) {
      itemType
      itemId
      iconReaction {
        kind
        emojiNative
        customReactionName
        customReactionFileId
        customReactionImageUrl
      }
    }
  }
`;

export const useItemReactionUpdateMutation = graphql`
  mutation useItemReactionUpdateMutation($input: UpdateItemReactionInput!) {
    updateItemReaction(input: $input) {
      itemType
      itemId
      iconReaction {
        kind
        emojiNative
        customReactionName
        customReactionFileId
        customReactionImageUrl
      }
    }
  }
`;
