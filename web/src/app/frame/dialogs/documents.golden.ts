// The shapes of the frame dialogs' and attention marks' documents, held by
// the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as attention from '@workspace/attention/useEntityAttentionStatus.ts';
import * as global from './layoutGlobal.ts';
import * as titlebar from './layoutTitlebar.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const FRAME_DIALOG_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(titlebar.layoutTitlebarCreateTarvelMutation), '($input: CreateTarvelInput!) createTarvel(input) { id name displayName routeName }'],
  [node(global.layoutGlobalCreateTarvelMessageMutation), '($input: CreateTarvelMessageInput!) createTarvelMessage(input) { tarvelId messageId }'],
  [node(attention.useEntityAttentionStatusSetMutation), '($entityId: ID!, $status: String!) setEntityAttentionStatus(entityId, status) { entityId status }'],
  [node(attention.useEntityAttentionStatusClearMutation), '($entityId: ID!) clearEntityAttentionStatus(entityId) { entityId status }'],
];
