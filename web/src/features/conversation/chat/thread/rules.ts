// The thread pane's rules: titles, what an arrived answer does to the shown
// thread, chip labels, and the reply that counts as read.
import { isOptimisticId, mergeMessages, sortMessages, type Message } from '@features/conversation/message-content/index.ts';

export const TITLE_LIMIT = 500;
export const RENAME_FAILED = 'Couldn’t rename this thread.';
export const LOAD_FAILED = 'The thread could not be loaded.';
export const INCOMPLETE_COVERAGE = 'Some replies could not be loaded. Try again.';
export const EMPTY_THREAD = 'No replies yet — kick off the thread below.';
export const CLOSED_THREAD = 'This thread is archived';
export const CLOSED_HINT = 'Send a message to reopen';
export const ARCHIVED_TARVEL = 'Archived tarvel. Replies are read-only.';
export const JOIN_PROMPT = 'Join this tarvel to participate';
export const THREAD_CLOSED_TOAST = 'Thread closed';
export const THREAD_REOPENED_TOAST = 'Thread reopened';
export const MISSING_ROOT = 'Failed to load thread root message';
export const NO_ROOT_RETURNED = 'No thread root returned';

export const BACKGROUND_REFRESH_DELAY_MS = 1_500;
export const BUSY_LOAD_DELAY_MS = 250;

export function normalizeThreadTitle(typed: string): string {
  return typed.replace(/\s+/g, ' ').trim().slice(0, TITLE_LIMIT);
}

export type ThreadRename = { kind: 'empty' } | { kind: 'unchanged' } | { kind: 'rename'; title: string };

export function threadRenameOf(current: string | null, typed: string): ThreadRename {
  const title = normalizeThreadTitle(typed);
  if (title === '') return { kind: 'empty' };
  if (title === normalizeThreadTitle(current ?? '')) return { kind: 'unchanged' };
  return { kind: 'rename', title };
}

export interface AttachedWorkstream {
  attachmentId: string;
  attachedAt: string;
  workstream: { id: string; name: string; status: string | null; isOpen: boolean | null; createdByUserId: string | null };
}

export interface ThreadSnapshot {
  root: Message;
  replies: Message[];
  anchorReplyId: string | null;
  topic: string | null;
  workstreams: AttachedWorkstream[];
  homeTarvelId: string | null;
  coverageComplete: boolean;
}

export interface ThreadAnswer {
  root: Message;
  replies: Message[];
  replyCoverageComplete: boolean;
  title: string | null;
  firstUnreadReplyId: string | null;
  workstreams: AttachedWorkstream[];
  homeTarvelId: string | null;
}

// When a message last changed, as far as the client can tell.
function changedAt(message: Message): number {
  const times = [message.deletedAt, message.editedAt, message.createdAt].map((t) => (t ? Date.parse(t) : NaN)).filter(Number.isFinite);
  return times.length ? Math.max(...times) : 0;
}

export interface ArrivalContext {
  // The root as shown when the load began, to see whether it changed since.
  rootAtLoadStart: Message | null;
  // Live messages for this root that arrived while the load ran.
  liveDuringLoad: readonly Message[];
}

export function applyThreadAnswer(current: ThreadSnapshot | null, answer: ThreadAnswer, context: ArrivalContext): ThreadSnapshot {
  if (!current || current.root.id !== answer.root.id) {
    return {
      root: answer.root,
      replies: sortMessages(answer.replies),
      anchorReplyId: answer.firstUnreadReplyId,
      topic: answer.title ?? answer.root.threadTitle,
      workstreams: answer.workstreams,
      homeTarvelId: answer.homeTarvelId,
      coverageComplete: answer.replyCoverageComplete,
    };
  }
  const local = new Map(current.replies.map((r) => [r.id, r]));
  const loaded = answer.replies.map((reply) => {
    const mine = local.get(reply.id);
    return mine && changedAt(mine) > changedAt(reply) ? mine : reply;
  });
  const loadedIds = new Set(loaded.map((r) => r.id));
  // Replies only the client knows (its own sends) stay until the service has them.
  const localOnly = current.replies.filter((r) => !loadedIds.has(r.id) && (isOptimisticId(r.id) || r._optimistic));
  let replies = mergeMessages(loaded, localOnly);
  replies = mergeMessages(replies, context.liveDuringLoad.filter((m) => m.parentMessageId === answer.root.id));
  const rootChanged = context.rootAtLoadStart !== null && context.rootAtLoadStart !== current.root;
  const root = rootChanged ? { ...answer.root, ...current.root } : answer.root;
  return {
    root,
    replies,
    anchorReplyId: current.anchorReplyId,
    topic: answer.title ?? root.threadTitle ?? current.topic,
    workstreams: answer.workstreams,
    homeTarvelId: answer.homeTarvelId,
    coverageComplete: answer.replyCoverageComplete,
  };
}

// "3 replies · 1 new"; with `summary`, the root counts as a message too.
export function threadChipLabel(replyCount: number, unread: number, summary = false): string {
  const base = summary
    ? replyCount + 1 === 1
      ? '1 message'
      : `${replyCount + 1} messages`
    : replyCount === 1
      ? '1 reply'
      : `${replyCount} replies`;
  return unread > 0 ? `${base} · ${unread} new` : base;
}

export function unreadRepliesLabel(replyCount: number, unread: number): string {
  if (replyCount > 0 && replyCount !== unread) return `${replyCount} replies, ${unread} unread`;
  return unread === 1 ? '1 unread reply' : `${unread} unread replies`;
}

const READABLE_REPLY_TYPES = new Set(['user_message', 'ai_message', 'thread_people_added']);

// The newest reply that counts for the thread's read mark, with its place.
export function readCandidateOf(replies: readonly Message[]): { reply: Message; order: number } | null {
  for (let i = replies.length - 1; i >= 0; i -= 1) {
    const reply = replies[i]!;
    if (reply.deletedAt || isOptimisticId(reply.id) || reply._optimistic) continue;
    const complete = reply.type === 'ai_research_reply' && String((reply.payload as { status?: unknown }).status ?? '').toLowerCase() === 'complete';
    if (READABLE_REPLY_TYPES.has(reply.type) || complete) return { reply, order: i };
  }
  return null;
}
