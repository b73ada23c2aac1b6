// A table row as its record page reads it.

export type KeptBy = 'sync' | 'function' | 'bots' | 'people';

export interface RecordType {
  id: string;
  key: string;
  singular: string;
  plural: string;
  keptBy: string;
  freshness: { state: string; label: string } | null;
}

export interface RecordField {
  columnId: string;
  name: string;
  fieldKey: string | null;
  columnType: string;
  roles: string[];
  display: string | null;
  readable: boolean;
  targetUrl: string | null;
}

export interface RecordReply {
  id: string;
  authorName: string | null;
  text: string;
  createdAt: string;
}

export interface RecordRelation {
  rowId: string;
  title: string | null;
  datatableName: string;
  fieldName: string;
  targetUrl: string | null;
}

export interface FormField {
  columnId: string;
  name: string;
  columnType: string;
  required: boolean;
  value: unknown;
  options: string[];
}

export interface EditForm {
  recordTypeId: string;
  record: { id: string; title: string | null; revision: number };
  fields: FormField[];
}

export interface TarvelRecord {
  id: string;
  title: string | null;
  webUrl: string | null;
  tarvelName: string | null;
  datatableId: string | null;
  datatable: { id: string; name: string | null } | null;
  recordType: RecordType | null;
  fields: RecordField[];
  discussionRootId: string | null;
  replies: RecordReply[];
  reverseRelations: RecordRelation[];
  recordViewRevisionId: string | null;
  editForm: EditForm | null;
}

export interface SaveRequest {
  recordTypeId: string;
  recordId: string;
  expectedRevision: number;
  // Keyed by column id.
  values: Record<string, unknown>;
}

export interface SaveAnswer {
  status: string;
  record: { id: string; title: string | null; revision: number } | null;
  undoReceiptId: string | null;
  targetId: string | null;
  webUrl: string | null;
  message: string | null;
}

export interface RecordSync {
  id: string;
  recordTypeId: string;
  adapterName: string;
  operationName: string;
  status: string;
  lastSyncedAt: string | null;
  lastError: string | null;
}
