// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { canonicalJson, historyKeyOf, rawMessageOfRow, typeFilterOf } from './chat-rules.ts';

const EXTRAS = 'ai_message,ai_research_reply,thread_status_changed,thread_renamed,thread_people_added';

describe('the type filter and its history key', () => {
  it.each([
    ['absent', null, 'all', null],
    ['"none"', 'none', 'none', []],
    ['only unknown names', 'nope,other', 'all', null],
    ['empty', '', 'all', null],
    [
      'a choice, in the list order, with what a choice always keeps',
      'workflow_message, user_message,nope',
      'user_message,attachment_linked,workflow_message,' + EXTRAS,
      ['USER_MESSAGE', 'ATTACHMENT_LINKED', 'WORKFLOW_MESSAGE', ...EXTRAS.toUpperCase().split(',')],
    ],
  ])('%s', (_name, chatTypes, key, types) => {
    const filter = typeFilterOf(chatTypes);
    expect(filter).toEqual({ key, types });
    expect(historyKeyOf('tarvel_a', filter)).toBe('tarvel_a:' + key);
  });
});

describe('a lane row read as a message', () => {
  const row = { messageId: 'msg_1', createdAt: '2025-03-03T08:10:00Z', parentMessageId: 'msg_0', rowVersion: 3, clientMessageId: null };
  it('takes the short form {author, content, messageType} with the row\'s facts', () => {
    expect(
      rawMessageOfRow({ ...row, payload: { author: { userId: 'user_mara', displayName: 'Mara' }, content: 'hi', messageType: 'user_message', clientMessageId: 'c1' } }),
    ).toEqual({
      id: 'msg_1',
      clientMessageId: 'c1',
      type: 'user_message',
      createdAt: row.createdAt,
      parentMessageId: 'msg_0',
      actorUserId: 'user_mara',
      actor: { id: 'user_mara', displayName: 'Mara', avatarUrl: null },
      payload: { content: 'hi' },
      _syncRowVersion: 3,
    });
  });

  it('keeps a full message, filling what it lacks from the row', () => {
    const raw = rawMessageOfRow({ ...row, clientMessageId: 'c2', payload: { type: 'ai_message', actor: null, payload: { content: '**x**' } } });
    expect(raw).toMatchObject({ id: 'msg_1', type: 'ai_message', createdAt: row.createdAt, parentMessageId: 'msg_0', clientMessageId: 'c2', _syncRowVersion: 3 });
  });
});

describe('canonical JSON', () => {
  it.each([
    [{ b: 1, a: { d: [1, { z: 1, y: undefined }], c: null } }, '{"a":{"c":null,"d":[1,{"z":1}]},"b":1}'],
    [[undefined, 'x'], '[null,"x"]'],
  ])('%o', (value, text) => {
    expect(canonicalJson(value)).toBe(text);
  });
});
