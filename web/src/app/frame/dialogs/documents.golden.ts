// The shapes of the frame dialogs' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as global from './layoutGlobal.ts';
import * as titlebar from './layoutTitlebar.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const FRAME_DIALOG_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(titlebar.layoutTitlebarCreateTarvelMutation), '($input: CreateTarvelInput!) createTarvel(input) { id name displayName routeName }'],
  [node(global.layoutGlobalCreateTarvelMessageMutation), '($input: CreateTarvelMessageInput!) createTarvelMessage(input) { tarvelId messageId }'],
];
