// The shapes of the coding folders' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as relocate from './useAgentPaneRelocateFolder.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const CODING_FOLDER_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(relocate.useAgentPaneRelocateFolderMutation),
    '($input: AgentPaneRelocateFolderInput!) agentPaneRelocateFolder(input) { requestId movedRuns { id instructionSeq } }',
  ],
];
