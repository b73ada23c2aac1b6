// The search dialog's two documents: the lexical search over tarvels,
// library items, messages and people, and the search by meaning.
import { graphql } from 'relay-runtime';

export const layoutWorkspaceCommandSearchQuery = graphql`
  query layoutWorkspaceCommandSearchQuery(
    $accountId: ID!
    $query: String
    $messageQuery: String!
    $includeArtifacts: Boolean!
    $includeTarvels: Boolean!
    $includeMessages: Boolean!
  ) {
    tarvels(first: 100) @include(if: $includeTarvels) {
      id
      name
      displayName
      visibility
      displayColor
      color
      iconReaction {
        kind
        emojiNative
        customReactionName
        customReactionImageUrl
      }
    }
    commandPaletteLibrary(accountId: $accountId, query: $messageQuery, first: 20) @include(if: $includeArtifacts) {
      id
      artifactId
      artifactType
      title
      tarvelName
      appPresentation
    }
    tarvelMessageSearch(accountId: $accountId, query: $messageQuery, first: 10) @include(if: $includeMessages) {
      id
      title
      snippet
      match
      tarvelName
      threadRootMessageId
    }
    autocompleteUsers(accountId: $accountId, query: $query, limit: 8) {
      id
      displayName
      email
      avatarUrl
    }
  }
`;

export const layoutWorkspaceCommandRelatedQuery = graphql`
  query layoutWorkspaceCommandRelatedQuery($accountId: ID!, $query: String!, $first: Int!) {
    commandPaletteRelated(accountId: $accountId, query: $query, first: $first) {
      id
      artifactId
      todoListId
      artifactType
      title
      tarvelName
    }
  }
`;
