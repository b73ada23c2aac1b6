// The shapes of the attention marks' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as attention from './useEntityAttentionStatus.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const ATTENTION_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(attention.useEntityAttentionStatusSetMutation), '($entityId: ID!, $status: String!) setEntityAttentionStatus(entityId, status) { entityId status }'],
  [node(attention.useEntityAttentionStatusClearMutation), '($entityId: ID!) clearEntityAttentionStatus(entityId) { entityId status }'],
];
