// Threads and message actions: a thread answered from seeded messages with
// its coverage, edits and tombstones, renames and closes that post a system
// message, previews, and a seeded failure that wins.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const THREAD = `query tarvelSlugDataOperationsTarvelThreadQuery($tarvelId: ID!, $rootMessageId: ID!) {
  tarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) { rootMessage { id threadTitle closedAt } replies { id deletedAt payload } replyCoverageComplete title attachedWorkstreams(first: 25) { attachmentId } }
}`;
const DELETE = `mutation tarvelSlugMutationOperationsDeleteTarvelMessageMutation($messageId: ID!) { deleteTarvelMessage(messageId: $messageId) { id deletedAt payload } }`;
const EDIT = `mutation tarvelSlugMutationOperationsEditTarvelMessageMutation($messageId: ID!, $payload: JSON!) { editTarvelMessage(messageId: $messageId, payload: $payload) { id payload editedAt } }`;
const RENAME = `mutation tarvelSlugMutationOperationsRenameTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!, $title: String!) {
  renameTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId, title: $title) { rootMessage { id threadTitle } systemMessage { type parentMessageId } }
}`;
const CLOSE = `mutation tarvelSlugMutationOperationsCloseTarvelThreadMutation($tarvelId: ID!, $rootMessageId: ID!) {
  closeTarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) { rootMessage { closedAt } systemMessage { type } }
}`;
const METADATA = `query tarvelSlugMutationOperationsLinkMetadataQuery($urls: [String!]!) { linkMetadata(urls: $urls) { url title status } }`;
const DISMISS = `mutation tarvelSlugMutationOperationsDismissLinkPreviewMutation($messageId: ID!, $url: String!) { dismissLinkPreview(messageId: $messageId, url: $url) { payload } }`;

const plain = (value: unknown): unknown => JSON.parse(JSON.stringify(value));
const answer = (name: string, query: string, variables: Record<string, unknown>) => plain(standin.answer(name, query, variables).body) as { data?: Record<string, any>; errors?: unknown[] };
const data = (name: string, query: string, variables: Record<string, unknown>) => answer(name, query, variables).data!;

const T = 'tarvel_launch';
beforeEach(() => {
  const seeded = standin.tarvelThread.control('POST tarvel-thread', {
    messages: [
      { id: 'tmsg_root', createdAt: '2026-07-14T10:00:00Z', threadTitle: 'Launch', payload: { content: 'root' } },
      { id: 'tmsg_r2', createdAt: '2026-07-14T10:02:00Z', parentMessageId: 'tmsg_root', payload: { content: 'second' } },
      { id: 'tmsg_r1', createdAt: '2026-07-14T10:01:00Z', parentMessageId: 'tmsg_root', payload: { content: 'first' } },
    ],
    incompleteRoots: ['tmsg_root'],
  });
  assert.deepEqual(seeded, { ok: true, value: true });
});

test('a thread answers its root and replies in order, with its coverage', () => {
  const thread = data('tarvelSlugDataOperationsTarvelThreadQuery', THREAD, { tarvelId: T, rootMessageId: 'tmsg_root' }).tarvelThread;
  assert.deepEqual(thread.replies.map((r: { id: string }) => r.id), ['tmsg_r1', 'tmsg_r2']);
  assert.equal(thread.replyCoverageComplete, false);
  assert.equal(thread.title, 'Launch');
  assert.equal(data('tarvelSlugDataOperationsTarvelThreadQuery', THREAD, { tarvelId: T, rootMessageId: 'tmsg_none' }).tarvelThread.rootMessage, null);
});

test('edits and deletions change the message and answer it', () => {
  assert.deepEqual(data('tarvelSlugMutationOperationsEditTarvelMessageMutation', EDIT, { messageId: 'tmsg_r1', payload: { content: 'fixed' } }).editTarvelMessage.payload, { content: 'fixed' });
  const gone = data('tarvelSlugMutationOperationsDeleteTarvelMessageMutation', DELETE, { messageId: 'tmsg_r2' }).deleteTarvelMessage;
  assert.ok(gone.deletedAt);
  assert.deepEqual(gone.payload, {});
  assert.equal(data('tarvelSlugMutationOperationsDeleteTarvelMessageMutation', DELETE, { messageId: 'tmsg_none' }).deleteTarvelMessage, null);
});

test('renaming and closing post a system message in the thread', () => {
  const renamed = data('tarvelSlugMutationOperationsRenameTarvelThreadMutation', RENAME, { tarvelId: T, rootMessageId: 'tmsg_root', title: 'New topic' }).renameTarvelThread;
  assert.deepEqual(renamed, { rootMessage: { id: 'tmsg_root', threadTitle: 'New topic' }, systemMessage: { type: 'thread_renamed', parentMessageId: 'tmsg_root' } });
  const closed = data('tarvelSlugMutationOperationsCloseTarvelThreadMutation', CLOSE, { tarvelId: T, rootMessageId: 'tmsg_root' }).closeTarvelThread;
  assert.ok(closed.rootMessage.closedAt);
  assert.equal(closed.systemMessage.type, 'thread_status_changed');
  const thread = data('tarvelSlugDataOperationsTarvelThreadQuery', THREAD, { tarvelId: T, rootMessageId: 'tmsg_root' }).tarvelThread;
  assert.equal(thread.replies.length, 4);
});

test('moving a message into a thread and out again', () => {
  const MOVE = `mutation tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation($messageId: ID!, $targetThreadRootMessageId: ID!) { moveTarvelMessageToThread(messageId: $messageId, targetThreadRootMessageId: $targetThreadRootMessageId) { id parentMessageId } }`;
  const OUT = `mutation tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation($messageId: ID!) { removeTarvelMessageFromThread(messageId: $messageId) { id parentMessageId } }`;
  assert.deepEqual(data('tarvelSlugMutationOperationsRemoveTarvelMessageFromThreadMutation', OUT, { messageId: 'tmsg_r1' }).removeTarvelMessageFromThread, { id: 'tmsg_r1', parentMessageId: null });
  const move = (target: string) => data('tarvelSlugMutationOperationsMoveTarvelMessageToThreadMutation', MOVE, { messageId: 'tmsg_r1', targetThreadRootMessageId: target }).moveTarvelMessageToThread;
  assert.equal(move('tmsg_none'), null);
  assert.deepEqual(move('tmsg_root'), { id: 'tmsg_r1', parentMessageId: 'tmsg_root' });
});

test('link previews: seeded or made up metadata, and dismissals kept on the message', () => {
  standin.tarvelThread.control('POST tarvel-thread', { linkMetadata: [{ url: 'https://a.test/x', title: 'Seeded', status: 'pending' }] });
  assert.deepEqual(data('tarvelSlugMutationOperationsLinkMetadataQuery', METADATA, { urls: ['https://a.test/x', 'https://b.test/y', 'not a url'] }).linkMetadata, [
    { url: 'https://a.test/x', title: 'Seeded', status: 'pending' },
    { url: 'https://b.test/y', title: 'b.test', status: 'ready' },
    { url: 'not a url', title: null, status: 'failed' },
  ]);
  const dismissed = data('tarvelSlugMutationOperationsDismissLinkPreviewMutation', DISMISS, { messageId: 'tmsg_r1', url: 'https://b.test/y' }).dismissLinkPreview;
  assert.deepEqual(dismissed.payload.dismissedPreviews, ['https://b.test/y']);
});

test('a seed with a problem seeds nothing, and a seeded failure wins', () => {
  assert.deepEqual(standin.tarvelThread.control('POST tarvel-thread', { messages: [{ id: 'tmsg_ok', createdAt: '2026-07-14T10:00:00Z' }, { id: 'tmsg_x', createdAt: 'now' }] }), { ok: false, error: 'messages[1].createdAt must be a time' });
  assert.equal(data('tarvelSlugDataOperationsTarvelThreadQuery', THREAD, { tarvelId: T, rootMessageId: 'tmsg_ok' }).tarvelThread.rootMessage, null);
  standin.seedFixture('tarvelSlugMutationOperationsDeleteTarvelMessageMutation', { data: null, errors: [{ message: 'Not allowed' }] });
  assert.deepEqual(answer('tarvelSlugMutationOperationsDeleteTarvelMessageMutation', DELETE, { messageId: 'tmsg_r1' }), { data: null, errors: [{ message: 'Not allowed' }] });
});
