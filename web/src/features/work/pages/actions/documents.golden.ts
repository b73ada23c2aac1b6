// The shapes of the page actions' documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as actions from './tarvelPageActions.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const PAGE_ACTION_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(actions.tarvelPageActionsRunMutation), '($input: TarvelPageActionInput!) runTarvelPageAction(input) { status record { id title revision } undoReceiptId message }'],
  [node(actions.tarvelPageActionsRefOptionsQuery), '($revisionId: ID!, $moduleId: String!, $actionId: String!) queryDatatableRecords(revisionId, moduleId, actionId) { field choices { id title } }'],
  [node(actions.tarvelPageActionsUndoMutation), '($receiptId: ID!) undoTarvelPageAction(receiptId) { undone message }'],
];
