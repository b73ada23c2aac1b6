// The shapes of the typing line's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as typing from './useTarvelTyping.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const TYPING_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(typing.useTarvelTypingTarvelTypingChangedSubscription),
    '($tarvelId: ID!) tarvelTypingChanged(tarvelId) { tarvelId userId displayName isTyping threadRootMessageId }',
  ],
  [
    node(typing.useTarvelTypingSetTarvelTypingMutation),
    '($tarvelId: ID!, $isTyping: Boolean!, $threadRootMessageId: ID) setTarvelTyping(tarvelId, isTyping, threadRootMessageId)',
  ],
];
