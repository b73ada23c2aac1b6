// The workspace's custom reactions and the viewer's most used ones.
import { graphql } from 'relay-runtime';

export const tarvelSlugDataOperationsTarvelReactionMetadataQuery = graphql`
  query tarvelSlugDataOperationsTarvelReactionMetadataQuery($accountId: ID!) {
    reactionTypes(accountId: $accountId) {
      id
      name
      aliases
      imageUrl
    }
    viewerReactionShortcuts(accountId: $accountId, limit: 5) {
      key
      kind
      emojiNative
      customReactionName
      customReactionFileId
      customReactionImageUrl
      useCount
      lastUsedAt
    }
  }
`;
