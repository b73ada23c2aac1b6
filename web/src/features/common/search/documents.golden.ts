// The shapes of the search dialog's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as search from './layoutWorkspaceCommand.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const SEARCH_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(search.layoutWorkspaceCommandSearchQuery),
    '($accountId: ID!, $query: String, $messageQuery: String!, $includeArtifacts: Boolean!, $includeTarvels: Boolean!, $includeMessages: Boolean!) ' +
      'tarvels(first: 100) { id name displayName visibility displayColor color iconReaction { kind emojiNative customReactionName customReactionImageUrl } } ' +
      'commandPaletteLibrary(accountId, query: $messageQuery, first: 20) { id artifactId artifactType title tarvelName appPresentation } ' +
      'tarvelMessageSearch(accountId, query: $messageQuery, first: 10) { id title snippet match tarvelName threadRootMessageId } ' +
      'autocompleteUsers(accountId, query, limit: 8) { id displayName email avatarUrl }',
  ],
  [
    node(search.layoutWorkspaceCommandRelatedQuery),
    '($accountId: ID!, $query: String!, $first: Int!) commandPaletteRelated(accountId, query, first) { id artifactId todoListId artifactType title tarvelName }',
  ],
];
