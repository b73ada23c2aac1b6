// Which actions a message offers, and the texts around them.
import { contentToBlocks, isOptimisticId, type Block, type Message, type Run } from '@features/conversation/message-content/index.ts';

export type MessageActionId = 'copy-text' | 'flag-for-action' | 'tarvels-research' | 'edit' | 'unthread' | 'move-to-tarvel' | 'delete';

export const ACTION_LABELS: Record<MessageActionId, string> = {
  'copy-text': 'Copy text',
  'flag-for-action': 'Flag for action',
  'tarvels-research': 'Tarvels Research',
  edit: 'Edit',
  unthread: 'Unthread',
  'move-to-tarvel': 'Move to Tarvel…',
  delete: 'Delete',
};

export const RUNNING_LABELS: Partial<Record<MessageActionId, string>> = {
  'flag-for-action': 'Flagging',
  'tarvels-research': 'Researching',
};

export const COPIED_TEXT = 'Copied text';
export const COPY_FAILED = 'Could not copy text';
export const FLAGGED = 'Flagged for action';
export const FLAG_FAILED = "Couldn't flag message. Try again.";
export const RESEARCH_FAILED_LOG = 'Failed to trigger AI research';
export const UNTHREAD_FAILED_LOG = 'Failed to remove message from thread';
export const EDIT_FAILED = 'Failed to edit message';
export const DELETE_TITLE = 'Delete message?';
export const DELETE_DESCRIPTION = 'This removes the message for everyone. Replies in the thread will stay visible.';
export const NO_TEXT_CONTENT = 'Message has no text content.';
export const NO_TEXT_TO_PREVIEW = 'No message text to preview.';
export const DELETED_TEXT = 'Message deleted';
export const ARROW_UP_EDIT_MS = 300_000;

function runText(run: Run): string {
  switch (run.type) {
    case 'text':
    case 'link':
      return run.text;
    case 'mention':
    case 'embed':
      return run.label;
    case 'date':
      return run.originalText ?? run.value ?? run.isoDate ?? '';
    case 'break':
      return '\n';
  }
}

function blockText(block: Block): string {
  switch (block.type) {
    case 'paragraph':
    case 'heading':
      return block.runs.map(runText).join('');
    case 'code_block':
      return block.text;
    case 'list':
      return block.items.map((item) => [item.runs.map(runText).join(''), ...(item.children ?? []).map(blockText)].join('\n')).join('\n');
    case 'blockquote':
      return [(block.runs ?? []).map(runText).join(''), ...(block.children ?? []).map(blockText)].filter((t) => t !== '').join('\n');
    case 'hr':
      return '';
    case 'image':
      return block.alt ?? '';
  }
}

// The text a person would copy: mentions as their labels, blocks a line each.
export function messageText(message: Pick<Message, 'payload'>): string {
  const content = message.payload.content;
  if (typeof content === 'string') return content.replace(/\r\n?/g, '\n');
  if (!Array.isArray(content)) {
    const text = message.payload.text ?? message.payload.body;
    return typeof text === 'string' ? text : '';
  }
  return contentToBlocks(content as Block[])
    .map(blockText)
    .filter((t) => t !== '')
    .join('\n');
}

export interface ActionContext {
  // Shown inside the thread pane, as a reply.
  inThread: boolean;
}

export function messageActionIds(message: Message, context: ActionContext): MessageActionId[] {
  if (message.deletedAt) return [];
  const ids: MessageActionId[] = [];
  const isUser = message.type === 'user_message';
  if (messageText(message).trim() !== '') ids.push('copy-text');
  if (isUser) ids.push('flag-for-action', 'tarvels-research');
  if (message.viewerCanEdit) ids.push('edit');
  if (isUser && context.inThread && message.parentMessageId) ids.push('unthread');
  // A root with replies is a thread, which a member can take to another tarvel.
  if (isUser && !message.parentMessageId && message.replyCount > 0 && message.viewerCanCloseThread && !isOptimisticId(message.id)) ids.push('move-to-tarvel');
  if (message.viewerCanDelete) ids.push('delete');
  return ids;
}

// How the move dialog names a thread: its topic, else the start of its root's text.
export function threadLabelOf(message: Message): string {
  const topic = message.threadTitle?.trim();
  if (topic) return topic;
  const text = messageText(message).replace(/\s+/g, ' ').trim();
  if (text === '') return 'Thread';
  return text.length > 60 ? text.slice(0, 59).trimEnd() + '…' : text;
}

// Only people's root messages carry threads.
export function canReply(message: Message): boolean {
  return message.type === 'user_message' && !message.parentMessageId && !message.deletedAt && !isOptimisticId(message.id);
}

export interface DeletePreview {
  text: string | null;
  // Shown in place of the text when there is none.
  emptyText: string | null;
  attachments: string | null;
}

export function attachmentCountLabel(count: number): string | null {
  if (count <= 0) return null;
  return count === 1 ? '1 attachment' : `${count} attachments`;
}

export function deletePreviewOf(message: Message): DeletePreview {
  const hasContent = message.payload.content !== undefined && message.payload.content !== null;
  const text = messageText(message).trim();
  return {
    text: text === '' ? null : text,
    emptyText: text !== '' ? null : hasContent ? NO_TEXT_CONTENT : NO_TEXT_TO_PREVIEW,
    attachments: attachmentCountLabel(message.attachments.length),
  };
}

// ArrowUp in an empty composer edits the viewer's own last message while
// it is fresh, a shorter window than the menu's.
export function arrowUpEditTarget(messages: readonly Message[], viewerId: string | null, now: number): Message | null {
  const last = messages[messages.length - 1];
  if (!last || !viewerId) return null;
  const created = Date.parse(last.createdAt);
  const own = (last.author?.id ?? last.actorUserId) === viewerId && !last.author?.external;
  const confirmed = !isOptimisticId(last.id) && !last._optimistic;
  if (last.type !== 'user_message' || !own || !confirmed || !last.viewerCanEdit || last.deletedAt) return null;
  return Number.isFinite(created) && now - created <= ARROW_UP_EDIT_MS ? last : null;
}

// A tombstone reads as one paragraph, whatever the message held.
export function asDeleted(message: Message, deletedAt: string): Message {
  return {
    ...message,
    deletedAt,
    payload: { ...message.payload, content: [{ type: 'paragraph', runs: [{ type: 'text', text: DELETED_TEXT }] }] },
    attachments: [],
    reactions: [],
    viewerCanEdit: false,
    viewerCanDelete: false,
  };
}
