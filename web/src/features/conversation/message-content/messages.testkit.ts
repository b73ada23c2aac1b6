// Small message fixtures for the chat's tests.
import type { Message } from './types.ts';

export function message(overrides: Partial<Message> & { id: string }): Message {
  return {
    clientMessageId: null,
    type: 'user_message',
    payload: {},
    createdAt: '2026-07-14T10:00:00.000Z',
    actorUserId: 'user_a',
    actor: { id: 'user_a', displayName: 'Ann' },
    externalActor: null,
    guestDisplayName: null,
    author: null,
    workstreamId: null,
    parentMessageId: null,
    replyCount: 0,
    threadTitle: null,
    closedAt: null,
    deletedAt: null,
    editedAt: null,
    editedByUserId: null,
    viewerCanEdit: false,
    viewerCanDelete: false,
    viewerCanRenameThread: false,
    viewerCanCloseThread: false,
    attachments: [],
    reactions: [],
    ...overrides,
  };
}
