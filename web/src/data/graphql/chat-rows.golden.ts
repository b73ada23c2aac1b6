// The shapes of the chat rows' documents (reactions, item reactions,
// typing), held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as toggle from '@features/conversation/reactions/tarvelSlugMutationOperations.ts';
import * as metadata from '@features/conversation/reactions/tarvelSlugDataOperations.ts';
import * as item from '@features/conversation/reactions/useItemReaction.ts';
import * as typing from '@features/conversation/typing/useTarvelTyping.ts';

const node = (n: unknown) => n as ConcreteRequest;
const ICON = 'iconReaction { kind emojiNative customReactionName customReactionFileId customReactionImageUrl }';

export const CHAT_ROW_DOCUMENTS: [ConcreteRequest, string][] = [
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
  [
    node(typing.useTarvelTypingTarvelTypingChangedSubscription),
    '($tarvelId: ID!) tarvelTypingChanged(tarvelId) { tarvelId userId displayName isTyping threadRootMessageId }',
  ],
  [
    node(typing.useTarvelTypingSetTarvelTypingMutation),
    '($tarvelId: ID!, $isTyping: Boolean!, $threadRootMessageId: ID) setTarvelTyping(tarvelId, isTyping, threadRootMessageId)',
  ],
];
