// The artifact chat's rules: which reply is marked read, and how the header
// toggle words the unread count.

export interface ChatReply {
  id: string;
  type: string;
  createdAt: string;
  editedAt?: string | null;
  deletedAt?: string | null;
  payload?: Record<string, unknown> | null;
  // Shown ahead of the service's answer.
  optimistic?: boolean;
}

const READABLE = new Set(['user_message', 'ai_message', 'thread_people_added']);

// When a reply counts for reading: research replies only once complete, and
// from the time they were last written.
function readableAt(reply: ChatReply): number | null {
  if (reply.deletedAt || reply.optimistic) return null;
  if (READABLE.has(reply.type)) return Date.parse(reply.createdAt);
  if (reply.type === 'ai_research_reply' && reply.payload?.status === 'complete') return Date.parse(reply.editedAt ?? reply.createdAt);
  return null;
}

export function newestReadableReply(replies: readonly ChatReply[]): ChatReply | null {
  let newest: ChatReply | null = null;
  let newestAt = -Infinity;
  for (const reply of replies) {
    const at = readableAt(reply);
    if (at === null || Number.isNaN(at)) continue;
    if (at >= newestAt) {
      newest = reply;
      newestAt = at;
    }
  }
  return newest;
}

// The reply to mark read now, or null: only a visible chat with something
// newer than what was marked last, and only while something is unread.
export function replyToMark(replies: readonly ChatReply[], facts: { visible: boolean; unreadCount: number; lastMarkedId: string | null }): string | null {
  if (!facts.visible || facts.unreadCount <= 0) return null;
  const newest = newestReadableReply(replies);
  if (!newest || newest.id === facts.lastMarkedId) return null;
  return newest.id;
}

export const CHAT_TEXTS = {
  open: 'Chat about this',
  close: 'Close chat about this',
  title: 'Artifact chat',
  start: 'Start a conversation',
  unavailable: 'Artifact chat is not available',
  resize: 'Resize artifact chat',
} as const;

export function unreadBadgeText(count: number): string | null {
  if (!Number.isFinite(count) || count <= 0) return null;
  return count > 99 ? '99+' : String(Math.floor(count));
}

export function chatToggleLabel(open: boolean): string {
  return open ? CHAT_TEXTS.close : CHAT_TEXTS.open;
}

export function chatToggleTooltip(open: boolean, unread: number): string {
  if (open || unread <= 0) return chatToggleLabel(open);
  return `${CHAT_TEXTS.open} · ${unread} unread ${unread === 1 ? 'reply' : 'replies'}`;
}

// The side panel's sizes: the main area in percent, the chat in pixels
// (kept when the window resizes) within a share of the width.
export const CHAT_PANEL = {
  mainDefaultPercent: 72,
  mainMinPercent: 48,
  chatDefaultPx: 320,
  chatMinPx: 240,
  chatMaxPercent: 42,
} as const;
