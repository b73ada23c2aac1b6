// A tarvel's chat rows as the lane keeps them, and how raw rows are checked.
import { isRecord } from '../lane-common/clock.ts';
import { validateWithTable, type Checked, type FieldTable } from '../lane-common/validate.ts';

export interface ChatRow {
  tarvelId: string;
  messageId: string;
  createdAt: string;
  parentMessageId: string | null;
  payload: Record<string, unknown>;
  rowVersion: number;
  updatedAt: string;
  deletedAt: string | null;
  clientMessageId?: string | null;
  sourceFreshnessAt?: string | null;
}

export const CHAT_ROW_FIELDS: FieldTable = [
  ['tarvelId', 'text'],
  ['messageId', 'text'],
  ['createdAt', 'iso'],
  ['parentMessageId', 'nullable-text'],
  ['payload', 'object'],
  ['rowVersion', 'finite'],
  ['updatedAt', 'iso'],
  ['deletedAt', 'nullable-iso'],
];

export function validateChatRow(input: unknown, topic: string): Checked<ChatRow> {
  const checked = validateWithTable<ChatRow>('chat row', CHAT_ROW_FIELDS, input);
  if (checked.ok && checked.value.tarvelId !== topic) {
    return { ok: false, error: 'chat row: tarvelId ' + checked.value.tarvelId + ' does not match topic ' + topic };
  }
  return checked;
}

export function clientMessageIdOf(row: { clientMessageId?: unknown; payload?: unknown }): string | null {
  if (typeof row.clientMessageId === 'string' && row.clientMessageId !== '') return row.clientMessageId;
  const inner = isRecord(row.payload) ? row.payload.clientMessageId : undefined;
  return typeof inner === 'string' && inner !== '' ? inner : null;
}

export interface ChatDelta {
  rows: unknown[];
  serverTime: string | null;
  hasMore: boolean;
  cursor: string | null;
}

// The parts of a delta the lane relies on; rows are checked one by one.
export function readChatDelta(value: unknown): ChatDelta {
  const source = isRecord(value) ? value : {};
  return {
    rows: Array.isArray(source.rows) ? source.rows : [],
    serverTime: typeof source.serverTime === 'string' ? source.serverTime : null,
    hasMore: source.hasMore === true,
    cursor: typeof source.cursor === 'string' ? source.cursor : null,
  };
}

export type ChatItemStatus = 'confirmed' | 'pending' | 'delayed' | 'failed';

export interface ChatMessageItem {
  messageId: string;
  tarvelId: string;
  createdAt: string;
  parentMessageId: string | null;
  payload: Record<string, unknown>;
  rowVersion: number;
  optimistic: boolean;
  status: ChatItemStatus;
  clientMessageId: string | null;
}

export function compareItems(a: { createdAt: string; messageId: string }, b: { createdAt: string; messageId: string }): number {
  const ta = Date.parse(a.createdAt);
  const tb = Date.parse(b.createdAt);
  if (ta !== tb) return (Number.isNaN(ta) ? 0 : ta) - (Number.isNaN(tb) ? 0 : tb);
  return a.messageId < b.messageId ? -1 : a.messageId > b.messageId ? 1 : 0;
}
