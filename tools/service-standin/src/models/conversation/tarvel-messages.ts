// The service's messages in one place, under the chat, its threads and its
// reactions: a thread is its root and the messages whose parentMessageId
// names it, and every change of a message that belongs to a tarvel goes out
// as that message's chat lane row, carrying the message as it now stands.
// Rows seeded straight into the lane are taken in as messages too, as the
// service's lane only ever mirrors its messages. `GET tarvel-messages`
// answers every message with its tarvel.
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;

export type Message = Json & { id: string; createdAt: string; type: string };

// The chat lane: rows go in, and rows others seed are reported.
export interface ChatRowLane {
  seedChatRows(rows: unknown): unknown;
  watchChatRows(listener: (rows: Json[]) => void): void;
}

interface Entry {
  tarvelId: string | null;
  message: Message;
}

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);

// Oldest first; the id breaks a tie, as the service's cursor does.
export function compareMessages(a: Json, b: Json): number {
  const ta = Date.parse(String(a.createdAt));
  const tb = Date.parse(String(b.createdAt));
  if (ta !== tb) return ta - tb;
  const ia = String(a.id);
  const ib = String(b.id);
  return ia < ib ? -1 : ia > ib ? 1 : 0;
}

// A lane row's message. A row carries the message as its payload; older rows
// carry a short form ({author, content, messageType}) that reads as a
// person's message with the row's facts.
export function messageOfRow(row: Json): Message {
  const p = isRecord(row.payload) ? row.payload : {};
  const messageId = String(row.messageId);
  const createdAt = text(row.createdAt) ?? new Date(0).toISOString();
  const parentMessageId = text(row.parentMessageId);
  const deletedAt = text(row.deletedAt);
  if (text(p.type) && (isRecord(p.payload) || p.actor !== undefined || p.id !== undefined)) {
    return {
      parentMessageId,
      deletedAt,
      ...p,
      id: text(p.id) ?? messageId,
      createdAt: text(p.createdAt) ?? createdAt,
      type: p.type as string,
    };
  }
  const { author, messageType, ...rest } = p;
  const actorId = isRecord(author) ? (text(author.userId) ?? text(author.id)) : null;
  const actor = actorId && isRecord(author) ? { id: actorId, displayName: text(author.displayName), avatarUrl: text(author.avatarUrl) } : null;
  return {
    id: messageId,
    type: text(messageType) ?? 'user_message',
    createdAt,
    parentMessageId,
    deletedAt,
    actorUserId: actorId,
    actor,
    payload: rest,
    replyCount: 0,
    attachments: [],
    reactions: [],
  };
}

export class TarvelMessageStore implements StandinModel {
  private entries = new Map<string, Entry>();
  // Set while this store writes rows, so that it does not take its own
  // rows back in.
  private writing = false;

  constructor(private readonly lanes: ChatRowLane) {
    lanes.watchChatRows((rows) => {
      if (!this.writing) this.adopt(rows);
    });
  }

  reset(): void {
    this.entries.clear();
  }

  rootFor(): undefined {
    return undefined;
  }

  control(key: string): ModelControlAnswer | undefined {
    if (key !== 'GET tarvel-messages') return undefined;
    return { ok: true, value: [...this.entries.values()].map((e) => ({ tarvelId: e.tarvelId, message: e.message })) };
  }

  get(id: string): Message | undefined {
    return this.entries.get(id)?.message;
  }

  tarvelOf(id: string): string | null {
    return this.entries.get(id)?.tarvelId ?? null;
  }

  // A tarvel's messages, roots and replies, oldest first.
  inTarvel(tarvelId: string): Message[] {
    return [...this.entries.values()]
      .filter((e) => e.tarvelId === tarvelId)
      .map((e) => e.message)
      .sort(compareMessages);
  }

  replies(rootId: string): Message[] {
    return [...this.entries.values()]
      .map((e) => e.message)
      .filter((m) => m.parentMessageId === rootId)
      .sort(compareMessages);
  }

  all(): Message[] {
    return [...this.entries.values()].map((e) => e.message);
  }

  // Adds or replaces messages. A message keeps the tarvel it had when none is
  // named; `lane` false keeps them out of the lane (history only).
  put(tarvelId: string | null, messages: Message[], lane = true): void {
    for (const message of messages) {
      const tarvel = tarvelId ?? this.entries.get(message.id)?.tarvelId ?? null;
      this.entries.set(message.id, { tarvelId: tarvel, message });
    }
    if (lane) this.writeRows(messages.map((m) => m.id));
  }

  // The message after `edit`, also as its lane row; null for an unknown id.
  change(id: string, edit: (message: Message) => Message): Message | null {
    const entry = this.entries.get(id);
    if (!entry) return null;
    entry.message = { ...edit(entry.message), id };
    this.writeRows([id]);
    return entry.message;
  }

  // Puts a message in the thread of `rootId` (null: back in the chat), and
  // keeps both roots' reply counts.
  setParent(id: string, rootId: string | null): Message | null {
    const current = this.get(id);
    if (!current) return null;
    const previous = text(current.parentMessageId);
    if (previous === rootId) return current;
    const moved = this.change(id, (m) => ({ ...m, parentMessageId: rootId }));
    if (previous) this.countReply(previous, -1);
    if (rootId) this.countReply(rootId, 1);
    return moved;
  }

  countReply(rootId: string, delta: number): void {
    this.change(rootId, (m) => ({ ...m, replyCount: Math.max(0, (typeof m.replyCount === 'number' ? m.replyCount : 0) + delta) }));
  }

  private writeRows(ids: string[]): void {
    const rows: Json[] = [];
    for (const id of ids) {
      const entry = this.entries.get(id);
      if (!entry?.tarvelId) continue;
      const m = entry.message;
      rows.push({ tarvelId: entry.tarvelId, messageId: id, createdAt: m.createdAt, parentMessageId: m.parentMessageId ?? null, deletedAt: m.deletedAt ?? null, payload: m });
    }
    if (rows.length === 0) return;
    this.writing = true;
    try {
      this.lanes.seedChatRows(rows);
    } finally {
      this.writing = false;
    }
  }

  private adopt(rows: Json[]): void {
    for (const row of rows) {
      if (!text(row.tarvelId) || !text(row.messageId)) continue;
      this.entries.set(row.messageId as string, { tarvelId: row.tarvelId as string, message: messageOfRow(row) });
    }
  }
}
