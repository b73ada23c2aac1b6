// What the record page reads out of a record: its view, the summary by
// role, the fields after it, the keeper line and where a value may link.
import { safeLink as messageLink } from '@features/conversation/message-content/index.ts';
import type { FormField, RecordField, TarvelRecord } from './types.ts';

export const RECORD_TEXTS = {
  loading: 'Loading record',
  missingTitle: 'This record isn’t here',
  missingBody: 'It was deleted, or it’s in a table you can’t open. Memory has everything you can see in this Tarvel.',
  backToMemory: 'Back to Memory',
  loadFailed: 'Couldn’t load this record.',
  retry: 'Try again',
  registeredView: 'This type\'s registered view',
  registeredViewOpens: 'This view opens with the Tarvel’s pages.',
  standardView: 'All fields',
  standardViewNote: 'The standard view, generated from the type. Always available.',
  untitled: 'Untitled',
  fieldsTitle: 'Generated from the type, in its order',
  allInSummary: 'Every field is in the summary above.',
  noFields: 'None yet.',
  empty: 'NULL',
  unreadable: 'Unavailable',
  discussion: 'Discussion',
  noReplies: 'No replies yet.',
  replyLabel: 'Reply',
  replySend: 'Reply',
  replyFailed: 'Couldn’t send the reply.',
  linkedHere: 'Linked here',
  openOnWeb: 'Open on the web',
  syncs: 'Syncs',
  pause: 'Pause',
  resume: 'Resume',
  pauseFailed: 'Couldn’t pause the sync.',
  resumeFailed: 'Couldn’t resume the sync.',
  save: 'Save',
  cancel: 'Cancel',
  inProgress: 'Still on its way. Try again in a moment.',
  stale: 'Someone changed this since you opened it.',
  saved: 'Saved',
  undo: 'Undo',
  undone: 'Undone',
  tryAgain: 'Try again.',
} as const;

export type RecordViewKind = 'registered' | 'fields';

// The view the address asks for, when the type has it; the type's own view
// first, else the standard one, which is always there.
export function chosenView(asked: string | null, record: Pick<TarvelRecord, 'recordViewRevisionId'>): RecordViewKind {
  const registered = record.recordViewRevisionId !== null;
  if (asked === 'fields') return 'fields';
  return registered ? 'registered' : 'fields';
}

// The roles the summary shows, in its order.
export const SUMMARY_ROLES = ['title', 'owner', 'start', 'end'] as const;
export type SummaryRole = (typeof SUMMARY_ROLES)[number];

export interface RecordSummary {
  title: string;
  // The first field playing each role.
  byRole: { role: Exclude<SummaryRole, 'title'>; field: RecordField }[];
  // Every other field, in the type's order.
  rest: RecordField[];
  // Why the rest is empty, when it is.
  restNote: string | null;
}

const blank = (text: string | null | undefined) => !text || text.trim() === '';

export function recordTitle(record: Pick<TarvelRecord, 'title' | 'fields'>): string {
  const field = record.fields.find((f) => f.roles.includes('title') && f.readable);
  const text = field && !blank(field.display) ? field.display : record.title;
  return blank(text) ? RECORD_TEXTS.untitled : text!.trim();
}

export function summaryOf(record: Pick<TarvelRecord, 'title' | 'fields'>): RecordSummary {
  const taken = new Set<string>();
  const byRole: RecordSummary['byRole'] = [];
  for (const role of SUMMARY_ROLES) {
    const field = record.fields.find((f) => !taken.has(f.columnId) && f.roles.includes(role));
    if (!field) continue;
    taken.add(field.columnId);
    if (role !== 'title') byRole.push({ role, field });
  }
  const rest = record.fields.filter((f) => !taken.has(f.columnId));
  const restNote = rest.length > 0 ? null : record.fields.length > 0 ? RECORD_TEXTS.allInSummary : RECORD_TEXTS.noFields;
  return { title: recordTitle(record), byRole, rest, restNote };
}

export const ROLE_LABELS: Record<Exclude<SummaryRole, 'title'>, string> = { owner: 'Owner', start: 'Start', end: 'End' };

export function fieldText(field: Pick<RecordField, 'display' | 'readable'>): string {
  if (!field.readable) return RECORD_TEXTS.unreadable;
  return blank(field.display) ? RECORD_TEXTS.empty : field.display!;
}

// Who keeps the record's type, as its line reads; people need no line.
export function keeperLine(recordType: TarvelRecord['recordType']): string | null {
  switch (recordType?.keptBy) {
    case 'sync':
      return recordType.freshness?.label ? `Kept by a sync · ${recordType.freshness.label}` : 'Kept by a sync';
    case 'function':
      return 'Kept by a Tool';
    case 'bots':
      return 'Kept by Bots';
    default:
      return null;
  }
}

export type SafeLink = { kind: 'web'; href: string } | { kind: 'app'; path: string };

// An address from the service becomes a link only on the web (http, https)
// or inside the application (a path of its own, never "//host").
// It is the messages' link rule, less mail and phone links and fragments.
export function safeLink(url: string | null | undefined): SafeLink | null {
  const link = messageLink(url);
  if (!link) return null;
  if (link.kind === 'in-page') return link.href.startsWith('/') ? { kind: 'app', path: link.href } : null;
  return /^https?:/.test(link.href) ? { kind: 'web', href: link.href } : null;
}

// A form value as the edit form's box shows it.
export function inputText(field: Pick<FormField, 'columnType' | 'value'>): string {
  const { value } = field;
  if (value === null || value === undefined) return '';
  if (field.columnType.toLowerCase() === 'date' && typeof value === 'string') return value.slice(0, 10);
  if (Array.isArray(value)) return value.join(', ');
  return typeof value === 'string' ? value : typeof value === 'object' ? JSON.stringify(value) : String(value);
}

const NUMBER_KINDS = new Set(['number', 'currency', 'percent', 'duration']);

// What a box's text saves as: empty is nothing, numbers are numbers.
export function savedValue(columnType: string, text: string | boolean): unknown {
  const kind = columnType.toLowerCase();
  if (kind === 'boolean') return text === true || text === 'true';
  if (typeof text !== 'string') return text;
  if (kind === 'multiselect') {
    const options = text.split(',').map((o) => o.trim()).filter((o) => o !== '');
    return options.length > 0 ? options : null;
  }
  if (text.trim() === '') return null;
  if (NUMBER_KINDS.has(kind)) {
    const n = Number(text);
    return Number.isFinite(n) ? n : null;
  }
  if (kind === 'user') return text.trim();
  return text;
}

// The values of a save: the form's fields in its order, keyed by column.
export function formValues(fields: readonly FormField[]): Record<string, unknown> {
  return Object.fromEntries(fields.map((f) => [f.columnId, f.value ?? null]));
}
