// One list of messages from pages, live rows and local copies: a message is
// one row whether it is named by its service id or by the client id its
// sender gave it.
import { isOptimisticId, type Message } from './types.ts';

export function compareMessages(a: Pick<Message, 'createdAt' | 'id'>, b: Pick<Message, 'createdAt' | 'id'>): number {
  const ta = Date.parse(a.createdAt);
  const tb = Date.parse(b.createdAt);
  if (ta !== tb && Number.isFinite(ta) && Number.isFinite(tb)) return ta - tb;
  if (a.createdAt !== b.createdAt && !(Number.isFinite(ta) && Number.isFinite(tb))) return a.createdAt < b.createdAt ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

export function sortMessages<T extends Pick<Message, 'createdAt' | 'id'>>(messages: readonly T[]): T[] {
  return messages.slice().sort(compareMessages);
}

const isLocal = (message: Message) => isOptimisticId(message.id);

// Which of two copies of one message stays: a confirmed copy over a local
// one (keeping the client id), else the later arrival.
function settle(earlier: Message, later: Message): Message {
  const keep = isLocal(later) && !isLocal(earlier) ? earlier : later;
  const other = keep === earlier ? later : earlier;
  if (keep.clientMessageId || !other.clientMessageId) return keep;
  return { ...keep, clientMessageId: other.clientMessageId };
}

// `incoming` is newer than `current`; the answer is sorted by time, then id.
export function mergeMessages(current: readonly Message[], incoming: readonly Message[]): Message[] {
  const rows: (Message | null)[] = [];
  const byId = new Map<string, number>();
  const byClientId = new Map<string, number>();
  const index = (message: Message, at: number) => {
    byId.set(message.id, at);
    if (message.clientMessageId) byClientId.set(message.clientMessageId, at);
  };
  for (const message of [...current, ...incoming]) {
    const idAt = byId.get(message.id);
    const clientAt = message.clientMessageId ? byClientId.get(message.clientMessageId) : undefined;
    const at = idAt ?? clientAt;
    if (at === undefined) {
      rows.push(message);
      index(message, rows.length - 1);
      continue;
    }
    let merged = settle(rows[at]!, message);
    // A confirmed copy can meet its local copy and its own earlier copy at once.
    if (clientAt !== undefined && idAt !== undefined && clientAt !== idAt && rows[clientAt]) {
      merged = settle(rows[clientAt]!, merged);
      byId.delete(rows[clientAt]!.id);
      rows[clientAt] = null;
    }
    if (rows[at]!.id !== merged.id) byId.delete(rows[at]!.id);
    rows[at] = merged;
    index(merged, at);
  }
  return sortMessages(rows.filter((m): m is Message => m !== null));
}

// A root after one more reply arrived: one higher, or the service's count
// when that is higher still.
export function withReplyAdded(root: Message, reportedCount?: number | null): Message {
  const next = Math.max(root.replyCount + 1, reportedCount ?? 0);
  return { ...root, replyCount: next };
}

export function addReplyToRoots(roots: readonly Message[], reply: Message, reportedCount?: number | null): Message[] {
  if (!reply.parentMessageId) return roots.slice();
  return roots.map((root) => (root.id === reply.parentMessageId ? withReplyAdded(root, reportedCount) : root));
}
