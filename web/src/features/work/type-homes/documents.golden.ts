// The shapes of the type homes' own documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as home from './tarvelTypeHomeOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const TYPE_HOME_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(home.tarvelTypeHomeOperationsDeleteDocumentMutation), `($id: ID!) deleteTarvelDocument(id) { id kind }`],
  [node(home.tarvelTypeHomeOperationsDeleteDatatableMutation), `($id: ID!) deleteTarvelDatatable(id) { id kind }`],
  [node(home.tarvelTypeHomeOperationsDeleteWebSearchMutation), `($id: ID!) deleteTarvelWebSearch(id) { id kind }`],
  [node(home.tarvelTypeHomeOperationsDeleteCalendarEventMutation), `($id: ID!) deleteTarvelCalendarEvent(id) { id kind }`],
  [node(home.tarvelTypeHomeOperationsDeleteFileMutation), `($fileId: ID!) deleteTarvelFile(fileId) { fileId }`],
];
