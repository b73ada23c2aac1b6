// A tarvel's chat as the stand-in answers it: history pages before a cursor
// and by type, a send answered from its own request and echoed as a lane
// row, a held call released with an answer or an error, and answers chosen
// by the call's variables.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { controlModels, useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const PAGE = `query tarvelSlugDataOperationsTarvelMessagesPageQuery($tarvelId: ID!, $limit: Int!, $before: TarvelMessageCursorInput, $types: [String!]) {
  tarvelMessagesPage(tarvelId: $tarvelId, limit: $limit, before: $before, types: $types) { messages { id } hasMore } }`;
const SEND = `mutation tarvelSlugDataOperationsCreateTarvelMessageMutation($input: SendTarvelMessageInput!) {
  sendTarvelMessage(input: $input) { id clientMessageId type payload actor { id } } }`;
const WINDOW = `query chatSyncAdapterRecentWindowQuery($tarvelId: ID!) { tarvelChatRecentWindow(tarvelId: $tarvelId) { rows { messageId payload } } }`;

const plain = (value: unknown): unknown => JSON.parse(JSON.stringify(value));
async function data(name: string, query: string, variables: Record<string, unknown>) {
  const answer = await standin.answerEventually(name, query, variables);
  return plain(answer.body) as { data?: Record<string, unknown> | null; errors?: { message: string }[] };
}
const control = (key: string, body: Record<string, unknown> = {}) => controlModels(standin, key, body);

const at = (minute: number) => new Date(Date.UTC(2026, 6, 14, 10, minute)).toISOString();
const message = (id: string, minute: number, type = 'user_message') => ({ id, type, createdAt: at(minute), payload: { content: id } });

test('history pages answer the newest messages before the cursor, oldest first, filtered by type', async () => {
  const seeded = control('POST tarvel-chat/messages', {
    tarvelId: 'tarvel_a',
    lane: false,
    messages: [message('m1', 1), message('m2', 2, 'ai_message'), message('m3', 3), message('m4', 4)],
  });
  assert.equal(seeded.ok, true);
  const cases: [Record<string, unknown>, string[], boolean][] = [
    [{ limit: 2 }, ['m3', 'm4'], true],
    [{ limit: 2, before: { createdAt: at(3), id: 'm3' } }, ['m1', 'm2'], false],
    [{ limit: 50, types: ['USER_MESSAGE'] }, ['m1', 'm3', 'm4'], false],
  ];
  for (const [variables, ids, hasMore] of cases) {
    const answer = await data('tarvelSlugDataOperationsTarvelMessagesPageQuery', PAGE, { tarvelId: 'tarvel_a', ...variables });
    assert.deepEqual(answer.data, { tarvelMessagesPage: { messages: ids.map((id) => ({ id })), hasMore } }, JSON.stringify(variables));
  }
  const window = await data('chatSyncAdapterRecentWindowQuery', WINDOW, { tarvelId: 'tarvel_a' });
  assert.deepEqual(window.data, { tarvelChatRecentWindow: { rows: [] } });
});

test('a send is answered from its request, carries the client id, and arrives as a lane row', async () => {
  control('POST tarvel-chat/viewer', { viewer: { id: 'user_me', displayName: 'Me' } });
  const input = { tarvelId: 'tarvel_a', clientMessageId: 'optimistic_1', payload: { content: 'hi' } };
  const answer = await data('tarvelSlugDataOperationsCreateTarvelMessageMutation', SEND, { input });
  assert.deepEqual(answer.data, {
    sendTarvelMessage: { id: 'tmsg_standin_1', clientMessageId: 'optimistic_1', type: 'user_message', payload: { content: 'hi' }, actor: { id: 'user_me' } },
  });
  // The author the payload names is the answer's actor.
  const named = { ...input, clientMessageId: 'optimistic_2', payload: { content: 'yo', authorUserId: 'user_robin', authorDisplayName: 'Robin' } };
  const second = await data('tarvelSlugDataOperationsCreateTarvelMessageMutation', SEND, { input: named });
  assert.deepEqual((second.data!.sendTarvelMessage as { actor: unknown }).actor, { id: 'user_robin' });
  const window = await data('chatSyncAdapterRecentWindowQuery', WINDOW, { tarvelId: 'tarvel_a' });
  const rows = (window.data!.tarvelChatRecentWindow as { rows: { messageId: string; payload: { clientMessageId: string } }[] }).rows;
  assert.deepEqual(rows.map((r) => [r.messageId, r.payload.clientMessageId]), [
    ['tmsg_standin_1', 'optimistic_1'],
    ['tmsg_standin_2', 'optimistic_2'],
  ]);
});

test('a held call waits for its release, with its answer or with an error', async () => {
  const input = { tarvelId: 'tarvel_a', clientMessageId: 'optimistic_1', payload: { content: 'hi' } };
  for (const [release, check] of [
    [{}, (a: Awaited<ReturnType<typeof data>>) => assert.equal((a.data?.sendTarvelMessage as { clientMessageId: string }).clientMessageId, 'optimistic_1')],
    [{ error: 'Service unavailable' }, (a: Awaited<ReturnType<typeof data>>) => assert.equal(a.data, undefined) ?? assert.ok(a.errors?.length)],
  ] as const) {
    assert.equal(control('POST tarvel-chat/hold', { operationName: 'tarvelSlugDataOperationsCreateTarvelMessageMutation' }).ok, true);
    let settled = false;
    const pending = data('tarvelSlugDataOperationsCreateTarvelMessageMutation', SEND, { input }).then((a) => {
      settled = true;
      return a;
    });
    await new Promise((r) => setTimeout(r, 20));
    assert.equal(settled, false);
    assert.deepEqual(control('GET tarvel-chat/held').value, [{ operationName: 'tarvelSlugDataOperationsCreateTarvelMessageMutation', variables: { input } }]);
    assert.equal(control('POST tarvel-chat/release', release).ok, true);
    check(await pending);
  }
  assert.equal(control('POST tarvel-chat/release').ok, false);
});

test('answers seeded for some variables apply only to calls with those variables', async () => {
  control('POST tarvel-chat/messages', { tarvelId: 'tarvel_a', messages: [message('tmsg_a', 1)] });
  const beta = { messages: [], hasMore: true };
  control('POST tarvel-chat/answers', { operationName: 'tarvelSlugDataOperationsTarvelMessagesPageQuery', variables: { tarvelId: 'tarvel_b' }, data: beta });
  const cases: [string, unknown][] = [
    ['tarvel_a', { messages: [{ id: 'tmsg_a' }], hasMore: false }],
    ['tarvel_b', beta],
    ['tarvel_c', { messages: [], hasMore: false }],
  ];
  for (const [tarvelId, page] of cases) {
    assert.deepEqual((await data('tarvelSlugDataOperationsTarvelMessagesPageQuery', PAGE, { tarvelId, limit: 10 })).data, { tarvelMessagesPage: page }, tarvelId);
  }
  assert.equal(control('POST tarvel-chat/answers', { operationName: 'elsewhere' }).ok, false);
});
