// The record page's service: the record, its save and undo, the discussion
// and the syncs, over the window's record store unless a screen (or a test)
// hands one in.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { tarvelRecordQuery } from './graphql/tarvelRecord.ts';
import { tarvelPageActionsSaveRecordMutation } from './graphql/tarvelPageActions.ts';
import { tarvelPageActionsUndoMutation, type TarvelPageActionsUndoMutation as UndoMutation } from '@features/work/pages/index.ts';
import { tarvelPagesReplyToRowMutation } from './graphql/tarvelPages.ts';
import { useTarvelRecordSyncsPauseMutation, useTarvelRecordSyncsQuery, useTarvelRecordSyncsResumeMutation } from './graphql/useTarvelRecordSyncs.ts';
import type { tarvelRecordQuery as RecordQuery } from './graphql/__generated__/tarvelRecordQuery.graphql.ts';
import type { tarvelPageActionsSaveRecordMutation as SaveMutation } from './graphql/__generated__/tarvelPageActionsSaveRecordMutation.graphql.ts';
import type { tarvelPagesReplyToRowMutation as ReplyMutation } from './graphql/__generated__/tarvelPagesReplyToRowMutation.graphql.ts';
import type { useTarvelRecordSyncsQuery as SyncsQuery } from './graphql/__generated__/useTarvelRecordSyncsQuery.graphql.ts';
import type { useTarvelRecordSyncsPauseMutation as PauseMutation } from './graphql/__generated__/useTarvelRecordSyncsPauseMutation.graphql.ts';
import type { useTarvelRecordSyncsResumeMutation as ResumeMutation } from './graphql/__generated__/useTarvelRecordSyncsResumeMutation.graphql.ts';
import type { RecordReply, RecordSync, SaveAnswer, SaveRequest, TarvelRecord } from './types.ts';

export interface RecordsService {
  // Null when there is no such record for this viewer.
  loadRecord(rowId: string): Promise<TarvelRecord | null>;
  saveRecord(request: SaveRequest & { idempotencyKey: string }): Promise<SaveAnswer>;
  // The service's reason when it could not undo.
  undo(receiptId: string): Promise<{ undone: boolean; message: string | null }>;
  reply(rowId: string, text: string): Promise<RecordReply>;
  loadSyncs(recordTypeId: string): Promise<RecordSync[]>;
  pauseSync(id: string): Promise<Pick<RecordSync, 'id' | 'status' | 'lastSyncedAt' | 'lastError'>>;
  resumeSync(id: string): Promise<Pick<RecordSync, 'id' | 'status' | 'lastSyncedAt' | 'lastError'>>;
}

type RawNode = NonNullable<RecordQuery['response']['node']>;
type RawRow = Extract<RawNode, { __typename: 'DatatableRow' }>;

const or = <T,>(v: T | null | undefined): T | null => v ?? null;

export function recordOf(raw: RawRow): TarvelRecord {
  return {
    id: raw.id,
    title: or(raw.title),
    webUrl: or(raw.webUrl),
    tarvelName: or(raw.tarvelName),
    datatableId: or(raw.datatableId),
    datatable: raw.datatable ? { id: raw.datatable.id, name: or(raw.datatable.name) } : null,
    recordType: raw.recordType
      ? {
          id: raw.recordType.id,
          key: raw.recordType.key,
          singular: raw.recordType.singular,
          plural: raw.recordType.plural,
          keptBy: raw.recordType.keptBy,
          freshness: raw.recordType.freshness ? { state: raw.recordType.freshness.state, label: raw.recordType.freshness.label } : null,
        }
      : null,
    fields: (raw.fields ?? []).map((f) => ({
      columnId: f.columnId,
      name: f.name,
      fieldKey: or(f.fieldKey),
      columnType: f.columnType,
      roles: [...f.roles],
      display: or(f.display),
      readable: f.readable,
      targetUrl: or(f.targetUrl),
    })),
    discussionRootId: or(raw.discussionRootId),
    replies: (raw.discussionReplies ?? []).map((r) => ({ id: r.id, authorName: or(r.authorName), text: r.text, createdAt: r.createdAt })),
    reverseRelations: (raw.reverseRelations ?? []).map((r) => ({ rowId: r.rowId, title: or(r.title), datatableName: r.datatableName, fieldName: r.fieldName, targetUrl: or(r.targetUrl) })),
    recordViewRevisionId: or(raw.recordViewRevisionId),
    editForm: raw.editForm
      ? {
          recordTypeId: raw.editForm.recordTypeId,
          record: { id: raw.editForm.record.id, title: or(raw.editForm.record.title), revision: raw.editForm.record.revision },
          fields: raw.editForm.fields.map((f) => ({ columnId: f.columnId, name: f.name, columnType: f.columnType, required: f.required, value: f.value ?? null, options: [...(f.options ?? [])] })),
        }
      : null,
  };
}

const syncOf = (s: SyncsQuery['response']['tarvelRecordSyncs'][number]): RecordSync => ({
  id: s.id,
  recordTypeId: s.recordTypeId,
  adapterName: s.adapterName,
  operationName: s.operationName,
  status: s.status,
  lastSyncedAt: or(s.lastSyncedAt),
  lastError: or(s.lastError),
});

export function relayRecordsService(environment: Environment): RecordsService {
  return {
    async loadRecord(rowId) {
      const node = (await fetchQueryAsync<RecordQuery>(environment, tarvelRecordQuery, { id: rowId })).node;
      return node && node.__typename === 'DatatableRow' ? recordOf(node) : null;
    },
    async saveRecord(input) {
      const saved = (await commitMutationAsync<SaveMutation>(environment, tarvelPageActionsSaveRecordMutation, { input })).saveTarvelRecord;
      return {
        status: saved.status,
        record: saved.record ? { id: saved.record.id, title: or(saved.record.title), revision: saved.record.revision } : null,
        undoReceiptId: or(saved.undoReceiptId),
        targetId: or(saved.targetId),
        webUrl: or(saved.webUrl),
        message: or(saved.message),
      };
    },
    async undo(receiptId) {
      const answer = (await commitMutationAsync<UndoMutation>(environment, tarvelPageActionsUndoMutation, { receiptId })).undoTarvelPageAction;
      return { undone: answer.undone, message: or(answer.message) };
    },
    async reply(rowId, text) {
      const r = (await commitMutationAsync<ReplyMutation>(environment, tarvelPagesReplyToRowMutation, { rowId, text })).replyToDatatableRow;
      return { id: r.id, authorName: or(r.authorName), text: r.text, createdAt: r.createdAt };
    },
    async loadSyncs(recordTypeId) {
      return (await fetchQueryAsync<SyncsQuery>(environment, useTarvelRecordSyncsQuery, { recordTypeId })).tarvelRecordSyncs.map(syncOf);
    },
    async pauseSync(id) {
      const s = (await commitMutationAsync<PauseMutation>(environment, useTarvelRecordSyncsPauseMutation, { id })).pauseTarvelRecordSync;
      return { id: s.id, status: s.status, lastSyncedAt: or(s.lastSyncedAt), lastError: or(s.lastError) };
    },
    async resumeSync(id) {
      const s = (await commitMutationAsync<ResumeMutation>(environment, useTarvelRecordSyncsResumeMutation, { id })).resumeTarvelRecordSync;
      return { id: s.id, status: s.status, lastSyncedAt: or(s.lastSyncedAt), lastError: or(s.lastError) };
    },
  };
}

export const RecordsServiceContext = createContext<RecordsService | null>(null);

export function useRecordsService(): RecordsService {
  const given = useContext(RecordsServiceContext);
  const environment = useContext(ReactRelayContext)?.environment;
  return useMemo(() => {
    if (given) return given;
    if (!environment) throw new Error('The record page needs a record store or a service in context');
    return relayRecordsService(environment as Environment);
  }, [given, environment]);
}
