// One message store under the chat, its threads and its reactions: what one
// of them writes the others answer, every change of a tarvel's message goes
// out as its lane row carrying the changed message, and rows seeded straight
// into the lane are messages the threads and reactions find.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { controlModels, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const M = 'id type payload actor { id } parentMessageId replyCount threadTitle closedAt deletedAt editedAt editedByUserId reactions { key count users { id } hasReacted }';
const DOCS: Record<string, string> = {
  tarvelSlugDataOperationsTarvelMessagesPageQuery: `query tarvelSlugDataOperationsTarvelMessagesPageQuery($tarvelId: ID!, $limit: Int!) { tarvelMessagesPage(tarvelId: $tarvelId, limit: $limit) { messages { ${M} } hasMore } }`,
  tarvelSlugDataOperationsTarvelThreadQuery: `query tarvelSlugDataOperationsTarvelThreadQuery($tarvelId: ID!, $rootMessageId: ID!) {
    tarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) { rootMessage { ${M} } replies { ${M} } homeTarvelId attachedWorkstreams(first: 1) { attachmentId workstream { id name } } } }`,
  tarvelSlugDataOperationsCreateTarvelMessageMutation: `mutation tarvelSlugDataOperationsCreateTarvelMessageMutation($input: SendTarvelMessageInput!) { sendTarvelMessage(input: $input) { ${M} } }`,
  tarvelSlugMutationOperationsEditTarvelMessageMutation: `mutation tarvelSlugMutationOperationsEditTarvelMessageMutation($messageId: ID!, $payload: JSON!) { editTarvelMessage(messageId: $messageId, payload: $payload) { id } }`,
  tarvelSlugMutationOperationsDeleteTarvelMessageMutation: `mutation tarvelSlugMutationOperationsDeleteTarvelMessageMutation($messageId: ID!) { deleteTarvelMessage(messageId: $messageId) { id } }`,
  tarvelSlugMutationOperationsRenameTarvelThreadMutation: `mutation tarvelSlugMutationOperationsRenameTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!, $title: String!) {
    renameTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId, title: $title) { systemMessage { id } } }`,
  tarvelSlugMutationOperationsCloseTarvelThreadMutation: `mutation tarvelSlugMutationOperationsCloseTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!) {
    closeTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) { systemMessage { id } } }`,
  tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation: `mutation tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation($messageId: ID!, $targetThreadRootMessageId: ID!) {
    moveTarvelMessageToThread(messageId: $messageId, targetThreadRootMessageId: $targetThreadRootMessageId) { id } }`,
  tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation: `mutation tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation($messageId: ID!) { removeTarvelMessageFromThread(messageId: $messageId) { id } }`,
  tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation: `mutation tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation($input: ToggleTarvelMessageReactionInput!) {
    toggleTarvelMessageReaction(input: $input) { id } }`,
  // Tombstones too, which the recent window leaves out.
  chatSyncAdapterChangesSinceQuery: `query chatSyncAdapterChangesSinceQuery($tarvelId: ID!) { tarvelChatChangesSince(tarvelId: $tarvelId) { rows { messageId parentMessageId deletedAt rowVersion payload } } }`,
};

type Msg = Record<string, any> & { id: string };
type Row = { messageId: string; parentMessageId: string | null; deletedAt: string | null; rowVersion: string; payload: Msg };

async function run(operationName: string, variables: Record<string, unknown>): Promise<Record<string, any>> {
  const answer = JSON.parse(JSON.stringify((await standin.answerEventually(operationName, DOCS[operationName]!, variables)).body));
  assert.equal(answer.errors, undefined, JSON.stringify(answer.errors));
  return answer.data;
}
const control = (key: string, body: Record<string, unknown> = {}) => controlModels(standin, key, body);

const T = 'tarvel_a';
const at = (minute: number) => new Date(Date.UTC(2026, 6, 14, 10, minute)).toISOString();
const bo = { id: 'user_bo', displayName: 'Bo' };
const history = async (tarvelId = T): Promise<Msg[]> => (await run('tarvelSlugDataOperationsTarvelMessagesPageQuery', { tarvelId, limit: 50 })).tarvelMessagesPage.messages;
const thread = async (rootMessageId: string, tarvelId = T) => (await run('tarvelSlugDataOperationsTarvelThreadQuery', { tarvelId, rootMessageId })).tarvelThread;
const rows = async (tarvelId = T): Promise<Row[]> => (await run('chatSyncAdapterChangesSinceQuery', { tarvelId })).tarvelChatChangesSince.rows;
const rowOf = async (id: string) => (await rows()).find((r) => r.messageId === id);
// The message wherever it is answered: the chat's history or a thread.
async function found(id: string): Promise<Msg | undefined> {
  const roots = await history();
  const inThreads = (await Promise.all(roots.map((r) => thread(r.id)))).flatMap((t) => t.replies as Msg[]);
  return [...roots, ...inThreads].find((m) => m.id === id);
}

beforeEach(() => {
  control('POST tarvel-reactions', { viewer: { id: 'user_me', displayName: 'Me' }, reactionTypes: [{ id: 'rt_1', name: 'party_parrot', imageUrl: '/parrot.gif' }] });
  control('POST tarvel-chat/viewer', { viewer: { id: 'user_me', displayName: 'Me' } });
  const seeded = control('POST tarvel-chat/messages', {
    tarvelId: T,
    messages: [
      { id: 'tmsg_root', createdAt: at(1), actor: bo, actorUserId: bo.id, replyCount: 1, payload: { content: 'Shall we launch?' } },
      { id: 'tmsg_reply', createdAt: at(2), parentMessageId: 'tmsg_root', actor: bo, actorUserId: bo.id, payload: { content: 'Monday' } },
      { id: 'tmsg_other', createdAt: at(3), actor: bo, actorUserId: bo.id, payload: { content: 'Lunch?' } },
    ],
  });
  assert.equal(seeded.ok, true);
});

test("the chat's messages are its threads: roots in the history, replies in their thread, a reply sent in the chat counted on its root", async () => {
  assert.deepEqual((await history()).map((m) => m.id), ['tmsg_root', 'tmsg_other']);
  assert.deepEqual((await thread('tmsg_root')).replies.map((m: Msg) => m.id), ['tmsg_reply']);
  const sent = await run('tarvelSlugDataOperationsCreateTarvelMessageMutation', { input: { tarvelId: T, parentMessageId: 'tmsg_root', clientMessageId: 'c1', payload: { content: 'Agreed' } } });
  const reply = sent.sendTarvelMessage as Msg;
  assert.deepEqual((await thread('tmsg_root')).replies.map((m: Msg) => m.id), ['tmsg_reply', reply.id]);
  assert.equal((await thread('tmsg_root')).rootMessage.replyCount, 2);
  assert.equal((await rowOf('tmsg_root'))!.payload.replyCount, 2, 'the root goes out with its new count');
  assert.deepEqual((await rowOf(reply.id))!.parentMessageId, 'tmsg_root');
  assert.deepEqual((await history()).map((m) => m.id), ['tmsg_root', 'tmsg_other'], 'a reply is no root of the history');
});

// Each action through one model; the message the chat and the threads answer
// and the lane row that went out both show the change.
const CHANGES: { what: string; operationName: string; variables: Record<string, unknown>; id: string; shows: (m: Msg) => unknown; expected: unknown }[] = [
  {
    what: 'an edit',
    operationName: 'tarvelSlugMutationOperationsEditTarvelMessageMutation',
    variables: { messageId: 'tmsg_reply', payload: { content: 'Tuesday' } },
    id: 'tmsg_reply',
    shows: (m) => [m.payload, typeof m.editedAt, m.editedByUserId],
    expected: [{ content: 'Tuesday' }, 'string', 'user_me'],
  },
  {
    what: 'a deletion',
    operationName: 'tarvelSlugMutationOperationsDeleteTarvelMessageMutation',
    variables: { messageId: 'tmsg_other' },
    id: 'tmsg_other',
    shows: (m) => [m.payload, typeof m.deletedAt],
    expected: [{}, 'string'],
  },
  {
    what: 'a rename',
    operationName: 'tarvelSlugMutationOperationsRenameTarvelThreadMutation',
    variables: { tarvelId: T, rootMessageId: 'tmsg_root', title: 'Launch day' },
    id: 'tmsg_root',
    shows: (m) => m.threadTitle,
    expected: 'Launch day',
  },
  {
    what: 'a close',
    operationName: 'tarvelSlugMutationOperationsCloseTarvelThreadMutation',
    variables: { tarvelId: T, rootMessageId: 'tmsg_root' },
    id: 'tmsg_root',
    shows: (m) => typeof m.closedAt,
    expected: 'string',
  },
  {
    what: 'a reaction toggled on',
    operationName: 'tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation',
    variables: { input: { messageId: 'tmsg_reply', kind: 'custom', customReactionName: 'party_parrot' } },
    id: 'tmsg_reply',
    shows: (m) => m.reactions.map((g: Msg) => [g.key, g.count, g.users.map((u: Msg) => u.id), g.hasReacted]),
    expected: [['custom:party_parrot', 1, ['user_me'], true]],
  },
  {
    what: 'a move into a thread',
    operationName: 'tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation',
    variables: { messageId: 'tmsg_other', targetThreadRootMessageId: 'tmsg_root' },
    id: 'tmsg_other',
    shows: (m) => m.parentMessageId,
    expected: 'tmsg_root',
  },
  {
    what: 'a removal from its thread',
    operationName: 'tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation',
    variables: { messageId: 'tmsg_reply' },
    id: 'tmsg_reply',
    shows: (m) => m.parentMessageId,
    expected: null,
  },
];

test('every change through the thread or reaction actions is the message the chat answers and the lane row it pushes', async (t) => {
  for (const c of CHANGES) {
    await t.test(c.what, async () => {
      standin.reset();
      control('POST tarvel-reactions', { viewer: { id: 'user_me', displayName: 'Me' }, reactionTypes: [{ id: 'rt_1', name: 'party_parrot', imageUrl: '/parrot.gif' }] });
      control('POST tarvel-chat/viewer', { viewer: { id: 'user_me', displayName: 'Me' } });
      control('POST tarvel-chat/messages', {
        tarvelId: T,
        messages: [
          { id: 'tmsg_root', createdAt: at(1), replyCount: 1, payload: { content: 'Shall we launch?' } },
          { id: 'tmsg_reply', createdAt: at(2), parentMessageId: 'tmsg_root', payload: { content: 'Monday' } },
          { id: 'tmsg_other', createdAt: at(3), payload: { content: 'Lunch?' } },
        ],
      });
      const before = (await rowOf(c.id))!.rowVersion;
      await run(c.operationName, c.variables);
      assert.deepEqual(c.shows((await found(c.id))!), c.expected, 'as the chat answers it');
      const row = (await rowOf(c.id))!;
      assert.deepEqual(c.shows(row.payload), c.expected, 'as its lane row carries it');
      assert.equal(Number(row.rowVersion), Number(before) + 1);
      assert.equal(row.parentMessageId, row.payload.parentMessageId ?? null);
      assert.equal(row.deletedAt, row.payload.deletedAt ?? null);
    });
  }
});

test('moves keep the reply counts of both roots, and go only into the thread of another root', async () => {
  control('POST tarvel-chat/messages', { tarvelId: T, messages: [{ id: 'tmsg_root2', createdAt: at(4), replyCount: 0, payload: { content: 'Other plan' } }] });
  const MOVE = 'tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation';
  await run(MOVE, { messageId: 'tmsg_reply', targetThreadRootMessageId: 'tmsg_root2' });
  assert.deepEqual([(await thread('tmsg_root')).rootMessage.replyCount, (await thread('tmsg_root2')).rootMessage.replyCount], [0, 1]);
  // Itself, a reply, nothing.
  for (const target of ['tmsg_root2', 'tmsg_reply', 'tmsg_none']) {
    assert.deepEqual(await run(MOVE, { messageId: 'tmsg_root2', targetThreadRootMessageId: target }), { moveTarvelMessageToThread: null }, target);
  }
  assert.equal((await thread('tmsg_root2')).rootMessage.parentMessageId, null);
  await run('tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation', { messageId: 'tmsg_reply' });
  assert.equal((await thread('tmsg_root2')).rootMessage.replyCount, 0);
});

test('the system message of a rename is in the thread by the one who renamed it, as the chat answers it and as a lane row', async () => {
  const renamed = await run('tarvelSlugMutationOperationsRenameTarvelThreadMutation', { tarvelId: T, rootMessageId: 'tmsg_root', title: 'Launch day' });
  const systemId = renamed.renameTarvelThread.systemMessage.id as string;
  assert.deepEqual((await thread('tmsg_root')).replies.map((m: Msg) => [m.id, m.type, m.actor?.id]), [
    ['tmsg_reply', 'user_message', 'user_bo'],
    [systemId, 'thread_renamed', 'user_me'],
  ]);
  assert.equal((await rowOf(systemId))!.parentMessageId, 'tmsg_root');
});

test('reactions seeded onto a chat message are on the message and its row; a message only reactions name stays out of every tarvel', async () => {
  control('POST tarvel-reactions', {
    messages: [
      { id: 'tmsg_other', createdAt: at(3), reactions: [{ kind: 'unicode', emojiNative: '👍', users: [bo, { id: 'user_me' }] }] },
      { id: 'tmsg_loose', createdAt: at(9), reactions: [{ kind: 'unicode', emojiNative: '🎉', users: [bo] }] },
    ],
  });
  const expected = [['unicode:👍', 2, ['user_bo', 'user_me'], true]];
  const shows = (m: Msg) => m.reactions.map((g: Msg) => [g.key, g.count, g.users.map((u: Msg) => u.id), g.hasReacted]);
  assert.deepEqual(shows((await found('tmsg_other'))!), expected);
  assert.deepEqual(shows((await rowOf('tmsg_other'))!.payload), expected);
  assert.equal(await rowOf('tmsg_loose'), undefined);
  assert.deepEqual((await history()).map((m) => m.id), ['tmsg_root', 'tmsg_other']);
});

test('rows seeded straight into the lane, in either form, are messages for the threads and reactions', async () => {
  const lane = control('POST chat-rows', {
    rows: [
      // The short form older rows carry.
      { tarvelId: 'tarvel_b', messageId: 'msg_b1', createdAt: at(1), payload: { author: { userId: 'user_bo', displayName: 'Bo' }, content: 'Root', messageType: 'user_message' } },
      { tarvelId: 'tarvel_b', messageId: 'msg_b2', createdAt: at(2), parentMessageId: 'msg_b1', payload: { author: { userId: 'user_me', displayName: 'Me' }, content: 'Reply' } },
      { tarvelId: 'tarvel_b', messageId: 'tmsg_b3', createdAt: at(3), payload: { id: 'tmsg_b3', type: 'ai_message', createdAt: at(3), actor: null, payload: { content: '**Done**' } } },
    ],
  });
  assert.equal(lane.ok, true);
  const t = await thread('msg_b1', 'tarvel_b');
  assert.deepEqual([t.rootMessage.payload, t.replies.map((m: Msg) => [m.id, m.payload])], [{ content: 'Root' }, [['msg_b2', { content: 'Reply' }]]]);
  assert.deepEqual((await history('tarvel_b')).map((m) => [m.id, m.type]), [
    ['msg_b1', 'user_message'],
    ['tmsg_b3', 'ai_message'],
  ]);
  await run('tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation', { input: { messageId: 'msg_b1', kind: 'unicode', emojiNative: '🚀' } });
  const row = (await rows('tarvel_b')).find((r) => r.messageId === 'msg_b1')!;
  // Written again by the store, the row carries the whole message.
  assert.deepEqual([row.rowVersion, row.payload.type, row.payload.actor.id, row.payload.reactions.map((g: Msg) => g.key)], ['2', 'user_message', 'user_bo', ['unicode:🚀']]);
});

test('a thread asked for from another tarvel names its home; one seeded without a tarvel sends no lane rows', async () => {
  assert.equal((await thread('tmsg_root')).homeTarvelId, null);
  assert.equal((await thread('tmsg_root', 'tarvel_elsewhere')).homeTarvelId, T);
  control('POST tarvel-thread', {
    messages: [
      { id: 'tmsg_free', createdAt: at(5), payload: { content: 'no tarvel' } },
      { id: 'tmsg_free_reply', createdAt: at(6), parentMessageId: 'tmsg_free', payload: { content: 'still none' } },
    ],
    attachedWorkstreams: [
      { rootMessageId: 'tmsg_free', attachmentId: 'att_1', workstream: { id: 'ws_1', name: 'Launch research' } },
      { rootMessageId: 'tmsg_free', attachmentId: 'att_2', workstream: { id: 'ws_2', name: 'Pricing' } },
    ],
  });
  await run('tarvelSlugMutationOperationsEditTarvelMessageMutation', { messageId: 'tmsg_free_reply', payload: { content: 'edited' } });
  const free = await thread('tmsg_free');
  assert.deepEqual([free.replies.map((m: Msg) => m.payload), free.homeTarvelId], [[{ content: 'edited' }], null]);
  assert.deepEqual(free.attachedWorkstreams, [{ attachmentId: 'att_1', workstream: { id: 'ws_1', name: 'Launch research' } }], 'the first one only');
  assert.deepEqual((await rows()).map((r) => r.messageId).sort(), ['tmsg_other', 'tmsg_reply', 'tmsg_root']);
  assert.equal(control('POST tarvel-thread', { attachedWorkstreams: [{ rootMessageId: 'tmsg_free', attachmentId: 'att_3', workstream: {} }] }).ok, false);
});
