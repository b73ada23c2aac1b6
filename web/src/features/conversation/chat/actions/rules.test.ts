// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import { normalizeMessage, type ViewerContext } from '@features/conversation/message-content/index.ts';
import { arrowUpEditTarget, asDeleted, deletePreviewOf, messageActionIds, messageText } from './rules.ts';

const NOW = Date.parse('2026-07-14T12:00:00.000Z');
const ago = (ms: number) => new Date(NOW - ms).toISOString();

const viewer = (manager: boolean): ViewerContext => ({
  userId: 'user_me',
  now: NOW,
  tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: manager },
});

const raw = (author: string, createdAt: string, extra: Record<string, unknown> = {}) => ({
  id: 'tmsg_1',
  type: 'user_message',
  createdAt,
  actor: { id: author, displayName: author },
  payload: { content: 'hello there' },
  ...extra,
});

describe('message actions', () => {
  it.each([
    ['own, 2 minutes old', raw('user_me', ago(120_000)), false, ['copy-text', 'flag-for-action', 'tarvels-research', 'edit', 'delete']],
    ['own, 16 minutes old', raw('user_me', ago(16 * 60_000)), false, ['copy-text', 'flag-for-action', 'tarvels-research', 'delete']],
    ['another member’s, viewer not a manager', raw('user_b', ago(120_000)), false, ['copy-text', 'flag-for-action', 'tarvels-research']],
    ['another member’s, viewer a manager', raw('user_b', ago(120_000)), true, ['copy-text', 'flag-for-action', 'tarvels-research', 'delete']],
    ['an AI message', raw('agent_x', ago(0), { type: 'ai_message', payload: { content: 'done' } }), false, ['copy-text']],
    ['a message without text', raw('user_b', ago(0), { payload: { content: [] } }), false, ['flag-for-action', 'tarvels-research']],
    ['a deleted message', raw('user_me', ago(0), { deletedAt: ago(0) }), true, []],
    ['another member’s thread root', raw('user_b', ago(120_000), { replyCount: 2 }), false, ['copy-text', 'flag-for-action', 'tarvels-research', 'move-to-tarvel']],
    ['a root without replies', raw('user_b', ago(120_000), { replyCount: 0 }), false, ['copy-text', 'flag-for-action', 'tarvels-research']],
    ['a reply', raw('user_b', ago(120_000), { replyCount: 2, parentMessageId: 'tmsg_root' }), false, ['copy-text', 'flag-for-action', 'tarvels-research']],
  ])('%s offers %j', (_, input, manager, ids) => {
    expect(messageActionIds(normalizeMessage(input, viewer(manager)), { inThread: false })).toEqual(ids);
  });

  it('offers "Unthread" for a person’s reply inside the thread pane only', () => {
    const reply = normalizeMessage(raw('user_b', ago(0), { parentMessageId: 'tmsg_root' }), viewer(false));
    expect(messageActionIds(reply, { inThread: true })).toContain('unthread');
    expect(messageActionIds(reply, { inThread: false })).not.toContain('unthread');
  });
});

describe('message text', () => {
  it('reads blocks a line each, mentions by label', () => {
    const m = message({
      id: 'tmsg_1',
      payload: {
        content: [
          { type: 'paragraph', runs: [{ type: 'text', text: 'Hi ' }, { type: 'mention', id: 'user_b', label: '@Bo' }, { type: 'break' }, { type: 'text', text: 'there' }] },
          { type: 'code_block', text: 'x = 1' },
          { type: 'list', ordered: false, items: [{ runs: [{ type: 'text', text: 'one' }] }, { runs: [{ type: 'link', text: 'two', url: 'https://a.test' }] }] },
        ],
      },
    });
    expect(messageText(m)).toBe('Hi @Bo\nthere\nx = 1\none\ntwo');
  });

  it.each([
    ['text', { content: 'Ship it' }, 0, { text: 'Ship it', emptyText: null, attachments: null }],
    ['attachments only', { content: [] }, 1, { text: null, emptyText: 'Message has no text content.', attachments: '1 attachment' }],
    ['no content at all', {}, 3, { text: null, emptyText: 'No message text to preview.', attachments: '3 attachments' }],
  ])('the delete preview of a message with %s', (_, payload, files, preview) => {
    const attachments = Array.from({ length: files }, (_, i) => ({ id: 'file_' + i, filename: 'f', contentType: null, sizeBytes: null, url: null }));
    expect(deletePreviewOf(message({ id: 'tmsg_1', payload, attachments }))).toEqual(preview);
  });

  it('turns a message into a tombstone that reads "Message deleted"', () => {
    const gone = asDeleted(message({ id: 'tmsg_1', payload: { content: 'secret' }, viewerCanEdit: true, viewerCanDelete: true }), ago(0));
    expect(messageText(gone)).toBe('Message deleted');
    expect([gone.viewerCanEdit, gone.viewerCanDelete, gone.deletedAt]).toEqual([false, false, ago(0)]);
  });
});

describe('ArrowUp editing', () => {
  const own = (age: number, extra: Partial<ReturnType<typeof message>> = {}) =>
    message({ id: 'tmsg_1', actorUserId: 'user_me', actor: { id: 'user_me', displayName: 'Me' }, createdAt: ago(age), viewerCanEdit: true, ...extra });

  it.each([
    ['4 minutes old', own(4 * 60_000), true],
    ['6 minutes old', own(6 * 60_000), false],
    ['someone else’s', own(0, { actorUserId: 'user_b', actor: { id: 'user_b', displayName: 'Bo' } }), false],
    ['still sending', own(0, { id: 'optimistic_1' }), false],
    ['not editable', own(0, { viewerCanEdit: false }), false],
    ['an AI message', own(0, { type: 'ai_message' }), false],
  ])('the last message %s: %s', (_, last, editable) => {
    expect(arrowUpEditTarget([message({ id: 'tmsg_0' }), last], 'user_me', NOW) === last).toBe(editable);
  });

  it('edits nothing in an empty list or for a signed-out viewer', () => {
    expect(arrowUpEditTarget([], 'user_me', NOW)).toBeNull();
    expect(arrowUpEditTarget([own(0)], null, NOW)).toBeNull();
  });
});
