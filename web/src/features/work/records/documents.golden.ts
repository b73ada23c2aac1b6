// The shapes of the record page's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as actions from './graphql/tarvelPageActions.ts';
import * as pages from './graphql/tarvelPages.ts';
import * as record from './graphql/tarvelRecord.ts';
import * as syncs from './graphql/useTarvelRecordSyncs.ts';

const node = (n: unknown) => n as ConcreteRequest;
const SYNC_STATE = 'id status lastSyncedAt lastError';

export const RECORD_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(record.tarvelRecordQuery),
    '($id: ID!) node(id) { __typename id title webUrl tarvelName datatableId datatable { id name } recordType { id key singular plural keptBy freshness { state label } } fields { columnId name fieldKey columnType roles display readable targetUrl } discussionRootId discussionReplies { id authorName text createdAt } reverseRelations { rowId title datatableName fieldName targetUrl } recordViewRevisionId editForm { recordTypeId record { id title revision } fields { columnId name columnType required value options } } id }',
  ],
  [node(actions.tarvelPageActionsSaveRecordMutation), '($input: SaveTarvelRecordInput!) saveTarvelRecord(input) { status record { id title revision } undoReceiptId targetId webUrl message }'],
  [node(pages.tarvelPagesReplyToRowMutation), '($rowId: ID!, $text: String!) replyToDatatableRow(rowId, text) { id authorName text createdAt }'],
  [node(syncs.useTarvelRecordSyncsQuery), '($recordTypeId: ID!) tarvelRecordSyncs(recordTypeId) { id recordTypeId adapterName operationName status lastSyncedAt lastError }'],
  [node(syncs.useTarvelRecordSyncsPauseMutation), `($id: ID!) pauseTarvelRecordSync(id) { ${SYNC_STATE} }`],
  [node(syncs.useTarvelRecordSyncsResumeMutation), `($id: ID!) resumeTarvelRecordSync(id) { ${SYNC_STATE} }`],
];
