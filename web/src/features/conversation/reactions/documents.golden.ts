// The shapes of the reactions' documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as item from './useItemReaction.ts';
import * as metadata from './tarvelSlugDataOperations.ts';
import * as toggle from './tarvelSlugMutationOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;
const ICON = 'iconReaction { kind emojiNative customReactionName customReactionFileId customReactionImageUrl }';

export const REACTION_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(toggle.tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation),
    '($input: ToggleTarvelMessageReactionInput!) toggleTarvelMessageReaction(input) { id createdAt reactions { key kind emojiNative ' +
      'customReactionName customReactionFileId customReactionImageUrl count users { id displayName handle } hasReacted } }',
  ],
  [
    node(metadata.tarvelSlugDataOperationsTarvelReactionMetadataQuery),
    '($accountId: ID!) reactionTypes(accountId) { id name aliases imageUrl } viewerReactionShortcuts(accountId, limit: 5) { key kind ' +
      'emojiNative customReactionName customReactionFileId customReactionImageUrl useCount lastUsedAt }',
  ],
  [node(item.useItemReactionQuery), `($itemType: String!, $itemId: ID!) itemReaction(itemType, itemId) { itemType itemId ${ICON} }`],
  [node(item.useItemReactionUpdateMutation), `($input: UpdateItemReactionInput!) updateItemReaction(input) { itemType itemId ${ICON} }`],
];
