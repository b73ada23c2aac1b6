// The chat view's rules as small pure functions: the type filter and its
// history key, a lane row read as a message, and when a local copy of a sent
// message has been answered by the service's own.
import { MESSAGE_TYPES, isOptimisticId, messageTypeOf, type Message, type MessageType } from '@features/conversation/message-content/index.ts';

export const HISTORY_PAGE_SIZE = 50;
export const SHIMMER_AFTER_MS = 3_000;
export const DELAYED_AFTER_MS = 15_000;
export const RECONCILE_WINDOW_MS = 120_000;
export const SEND_FAILED = 'Failed to send';
export const HISTORY_FAILED = 'The chat history could not be loaded.';
export const NO_MESSAGE_RETURNED = 'No message returned';

// A chosen filter always keeps what a thread and the AI answer with.
const ALWAYS_WITH_A_CHOICE: readonly MessageType[] = [
  'ai_message',
  'ai_research_reply',
  'thread_status_changed',
  'thread_renamed',
  'thread_people_added',
  'attachment_linked',
];

export interface TypeFilter {
  // "all", "none" or the chosen types in the type list's order, joined by ",".
  key: string;
  // What the page query sends: null for all, else the types in upper case.
  types: string[] | null;
}

export function typeFilterOf(chatTypes: string | null | undefined): TypeFilter {
  if (chatTypes === null || chatTypes === undefined) return { key: 'all', types: null };
  if (chatTypes.trim() === 'none') return { key: 'none', types: [] };
  const asked = new Set(chatTypes.split(',').map((t) => t.trim()));
  const chosen = MESSAGE_TYPES.filter((t) => asked.has(t));
  if (chosen.length === 0) return { key: 'all', types: null };
  const withExtras = new Set<MessageType>([...chosen, ...ALWAYS_WITH_A_CHOICE]);
  const ordered = MESSAGE_TYPES.filter((t) => withExtras.has(t));
  return { key: ordered.join(','), types: ordered.map((t) => t.toUpperCase()) };
}

export function historyKeyOf(base: string, filter: TypeFilter): string {
  return base + ':' + filter.key;
}

export function passesFilter(message: Pick<Message, 'type'>, filter: TypeFilter): boolean {
  if (filter.types === null) return true;
  return filter.types.includes(message.type.toUpperCase());
}

type Raw = Record<string, unknown>;
const isRecord = (value: unknown): value is Raw => typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);

export interface LaneRowLike {
  messageId: string;
  createdAt: string;
  parentMessageId: string | null;
  payload: Record<string, unknown>;
  rowVersion: number;
  clientMessageId: string | null;
}

// A lane row carries the message as its payload. Older rows carry a short
// form instead ({author, content, messageType}); both read as one raw
// message for the normalisation, with the row's own facts filling the gaps.
export function rawMessageOfRow(row: LaneRowLike): Raw {
  const p = row.payload;
  const full = text(p.type) !== null && (isRecord(p.payload) || p.actor !== undefined || p.id !== undefined);
  if (full) {
    return {
      ...p,
      id: text(p.id) ?? row.messageId,
      createdAt: text(p.createdAt) ?? row.createdAt,
      parentMessageId: p.parentMessageId === undefined ? row.parentMessageId : p.parentMessageId,
      clientMessageId: text(p.clientMessageId) ?? row.clientMessageId,
      _syncRowVersion: row.rowVersion,
    };
  }
  const author = isRecord(p.author) ? p.author : null;
  const actorId = author ? (text(author.userId) ?? text(author.id)) : null;
  const { author: _author, messageType, clientMessageId, ...rest } = p;
  return {
    id: row.messageId,
    clientMessageId: text(clientMessageId) ?? row.clientMessageId,
    type: messageTypeOf(messageType ?? p.type),
    createdAt: row.createdAt,
    parentMessageId: row.parentMessageId,
    actorUserId: actorId,
    actor: actorId ? { id: actorId, displayName: text(author?.displayName), avatarUrl: text(author?.avatarUrl) } : null,
    payload: rest,
    _syncRowVersion: row.rowVersion,
  };
}

// Canonical JSON: keys sorted, undefined fields left out.
export function canonicalJson(value: unknown): string {
  if (Array.isArray(value)) return '[' + value.map((v) => (v === undefined ? 'null' : canonicalJson(v))).join(',') + ']';
  if (isRecord(value)) {
    const keys = Object.keys(value)
      .filter((k) => value[k] !== undefined)
      .sort();
    return '{' + keys.map((k) => JSON.stringify(k) + ':' + canonicalJson(value[k])).join(',') + '}';
  }
  return JSON.stringify(value) ?? 'null';
}

function sameContent(local: Message, other: Message): boolean {
  const ids = (m: Message) => {
    const list = Array.isArray(m.payload.attachmentIds) ? (m.payload.attachmentIds as unknown[]).map(String) : [];
    return list.sort().join(',');
  };
  const authorOf = (m: Message) => m.author?.id ?? m.actorUserId;
  const payloadOf = (m: Message) => {
    const { attachmentIds: _ids, clientMessageId: _client, ...rest } = m.payload;
    return canonicalJson(rest);
  };
  const gap = Math.abs(Date.parse(local.createdAt) - Date.parse(other.createdAt));
  return (
    other.type === local.type &&
    authorOf(other) === authorOf(local) &&
    other.parentMessageId === local.parentMessageId &&
    other.workstreamId === local.workstreamId &&
    payloadOf(other) === payloadOf(local) &&
    ids(other) === ids(local) &&
    canonicalJson(other.attachments) === canonicalJson(local.attachments) &&
    Number.isFinite(gap) &&
    gap <= RECONCILE_WINDOW_MS
  );
}

// Whether the service's list already holds this local message: by the id the
// service answered, by the client id, or by exactly one message without a
// client id that says the same; two such candidates say nothing.
export function isReconciled(local: Message, serverId: string | null, service: readonly Message[]): boolean {
  const clientId = local._optimistic?.clientId ?? local.clientMessageId;
  if (serverId && service.some((m) => m.id === serverId)) return true;
  if (clientId && service.some((m) => m.clientMessageId === clientId && !isOptimisticId(m.id))) return true;
  const candidates = service.filter((m) => !m.clientMessageId && !isOptimisticId(m.id) && !m._optimistic && sameContent(local, m));
  return candidates.length === 1;
}
