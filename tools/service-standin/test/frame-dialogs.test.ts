// The frame dialogs' writes: a new tarvel, a copy that a repeated request id
// answers once, attention statuses, and a seeded refusal that wins.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { standin } = useStandin({ listen: false });

const CREATE = `mutation layoutTitlebarCreateTarvelMutation($input: CreateTarvelInput!) { createTarvel(input: $input) { id name routeName visibility isProtected iconReaction { emojiNative } } }`;
const COPY = `mutation workspaceNavigatorSidebarCopyArtifactMutation($artifactId: ID!, $artifactType: String!, $tarvelId: ID!, $title: String!, $requestId: ID!) {
  copyArtifact(artifactId: $artifactId, artifactType: $artifactType, tarvelId: $tarvelId, title: $title, requestId: $requestId) { artifactId artifactType title location }
}`;
const SET = `mutation useEntityAttentionStatusSetMutation($entityId: ID!, $status: String!) { setEntityAttentionStatus(entityId: $entityId, status: $status) { entityId status } }`;
const CLEAR = `mutation useEntityAttentionStatusClearMutation($entityId: ID!) { clearEntityAttentionStatus(entityId: $entityId) { entityId status } }`;
const MESSAGE = `mutation layoutGlobalCreateTarvelMessageMutation($input: CreateTarvelMessageInput!) { createTarvelMessage(input: $input) { tarvelId messageId } }`;

const plain = (value: unknown): unknown => JSON.parse(JSON.stringify(value));
const data = (name: string, query: string, variables: Record<string, unknown>) => (plain(standin.answer(name, query, variables).body) as { data?: Record<string, unknown> }).data;

test('a new tarvel takes the trimmed name, its visibility, protection and icon', () => {
  const input = { name: '  Field notes ', visibility: 'PRIVATE', memberUserIds: ['user_b'], iconReaction: 'unicode:🚀', isProtected: true };
  assert.deepEqual(data('layoutTitlebarCreateTarvelMutation', CREATE, { input }), {
    createTarvel: { id: 'tarvel_field_notes_1', name: 'Field notes', routeName: 'Field notes', visibility: 'PRIVATE', isProtected: true, iconReaction: { emojiNative: '🚀' } },
  });
});

test('a message lands in the named tarvel and its chat', () => {
  const input = { tarvelId: 'tarvel_launch', parentMessageId: null, workstreamId: null, clientMessageId: 'c1', payload: { content: 'hi', messageType: 'user_message' } };
  assert.deepEqual(data('layoutGlobalCreateTarvelMessageMutation', MESSAGE, { input }), { createTarvelMessage: { tarvelId: 'tarvel_launch', messageId: 'msg_global_1' } });
  const WINDOW = `query chatSyncAdapterRecentWindowQuery($tarvelId: ID!) { tarvelChatRecentWindow(tarvelId: $tarvelId) { rows { messageId payload } } }`;
  assert.deepEqual(data('chatSyncAdapterRecentWindowQuery', WINDOW, { tarvelId: 'tarvel_launch' }), {
    tarvelChatRecentWindow: { rows: [{ messageId: 'msg_global_1', payload: { content: 'hi', messageType: 'user_message', clientMessageId: 'c1' } }] },
  });
});

test('a repeated request id answers the first copy; another id makes another', () => {
  const input = { artifactId: 'doc_1', artifactType: 'document', tarvelId: 'tarvel_b', title: 'Copy of Plan', requestId: 'r1' };
  const first = data('workspaceNavigatorSidebarCopyArtifactMutation', COPY, input);
  assert.deepEqual(first, {
    copyArtifact: { artifactId: 'doc_copy_1', artifactType: 'document', title: 'Copy of Plan', location: '/tarvels/tarvel_b/artifacts/doc_copy_1' },
  });
  assert.deepEqual(data('workspaceNavigatorSidebarCopyArtifactMutation', COPY, input), first);
  const other = data('workspaceNavigatorSidebarCopyArtifactMutation', COPY, { ...input, requestId: 'r2' }) as { copyArtifact: { artifactId: string } };
  assert.equal(other.copyArtifact.artifactId, 'doc_copy_2');
});

test('a seeded refusal wins over the model', () => {
  standin.seedFixture('workspaceNavigatorSidebarCopyArtifactMutation', { data: null, errors: [{ message: 'Read only' }] });
  const input = { artifactId: 'doc_1', artifactType: 'document', tarvelId: 'tarvel_b', title: 'x', requestId: 'r1' };
  assert.deepEqual(standin.answer('workspaceNavigatorSidebarCopyArtifactMutation', COPY, input).body, { data: null, errors: [{ message: 'Read only' }] });
});

test('attention statuses are set, refused when unknown, and cleared', () => {
  assert.deepEqual(data('useEntityAttentionStatusSetMutation', SET, { entityId: 'doc_1', status: 'review' }), { setEntityAttentionStatus: { entityId: 'doc_1', status: 'review' } });
  assert.deepEqual(data('useEntityAttentionStatusSetMutation', SET, { entityId: 'doc_1', status: 'fyi' }), { setEntityAttentionStatus: null });
  assert.deepEqual(data('useEntityAttentionStatusClearMutation', CLEAR, { entityId: 'doc_1' }), { clearEntityAttentionStatus: { entityId: 'doc_1', status: null } });
});
