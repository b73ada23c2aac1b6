// Artifact pages: the detail of one kind with where it lives and its chat,
// a delete that leaves a recovery entry and its restore, versioned skill
// writes, and read marks of the artifact chat.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useStandin } from './standin.testkit.ts';

const { control, graphql: run } = useStandin();

const MESSAGE = 'id type payload createdAt parentMessageId deletedAt editedAt';
const DETAIL = `query artifactGraphqlDetailQuery($artifactId: ID!, $artifactType: String!, $withChat: Boolean!, $documentId: ID!, $skillId: ID!, $webSearchId: ID!, $isDocument: Boolean!, $isSkill: Boolean!, $isWebSearch: Boolean!) {
  document(id: $documentId) @include(if: $isDocument) { id title revision content }
  skill(id: $skillId) @include(if: $isSkill) { id slug status draft { revision } currentVersion { id version } }
  webSearch(id: $webSearchId) @include(if: $isWebSearch) { id title status sources { url } }
  artifactLocation(artifactId: $artifactId, artifactType: $artifactType) { viewerCanManage editorPolicy { mode } tarvel { id name viewerRole } }
  artifactChat(artifactId: $artifactId, artifactType: $artifactType) @include(if: $withChat) { id rootMessageId unreadReplyCount replies { ${MESSAGE} } }
}`;
const RECOVERY = 'query deletedArtifactRecoveryQuery($artifactId: ID!, $artifactType: String!) { deletedArtifactRecovery(artifactId: $artifactId, artifactType: $artifactType) { tarvelId entry { id title restorable restoresDiscussion } } }';
const RESTORE = 'mutation deletedArtifactRecoveryRestoreMutation($tarvelId: ID!, $entryId: ID!) { restoreTarvelRecoveryEntry(tarvelId: $tarvelId, entryId: $entryId) { entryId restored } }';
const DELETE_DOC = 'mutation artifactGraphqlDeleteDocumentMutation($id: ID!) { deleteTarvelDocument(id: $id) { id kind } }';
const PUBLISH = 'mutation artifactGraphqlPublishSkillDraftMutation($skillId: ID!, $expectedRevision: Int!) { publishSkillDraft(skillId: $skillId, expectedRevision: $expectedRevision) { currentVersion { version } versions { version } } }';
const MARK = 'mutation artifactGraphqlMarkArtifactChatReadMutation($chatId: ID!, $messageId: ID!) { markArtifactChatRead(chatId: $chatId, messageId: $messageId) { chatId unreadReplyCount } }';
const UPDATE_DOC = 'mutation artifactGraphqlUpdateDocumentMutation($id: ID!, $expectedRevision: Int!, $title: String, $content: String) { updateDocument(id: $id, expectedRevision: $expectedRevision, title: $title, content: $content) { id title revision } }';
const SEND = `mutation artifactGraphqlCreateTarvelMessageMutation($input: CreateArtifactChatMessageInput!) { createArtifactChatMessage(input: $input) { ${MESSAGE} } }`;

const reply = (id: string, at: string) => ({ id, type: 'user_message', payload: { content: [] }, createdAt: at, parentMessageId: 'tmsg_root' });
const TARVEL = { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan', viewerRole: 'ADMIN', isMember: true };
const SEED = {
  tarvels: [TARVEL, { id: 'tarvel_research', name: 'customer-research', displayName: 'Customer research' }],
  artifacts: [
    {
      kind: 'document',
      tarvelId: 'tarvel_launch',
      record: { id: 'doc_brief', title: 'Launch brief', revision: 3, content: '# Brief' },
      chat: { id: 'achat_brief', rootMessageId: 'tmsg_root', tarvelId: 'tarvel_launch', unreadReplyCount: 2, replies: [reply('tmsg_a', '2026-12-01T09:00:00Z'), reply('tmsg_b', '2026-12-01T09:05:00Z')] },
    },
    { kind: 'document', tarvelId: 'tarvel_launch', record: { id: 'doc_old', title: 'Old notes', revision: 1 }, chat: { id: 'achat_old', rootMessageId: 'tmsg_r2', tarvelId: 'tarvel_launch', replies: [] }, deleted: { restoresDiscussion: false } },
    { kind: 'skill', tarvelId: 'tarvel_launch', record: { id: 'skill_tone', slug: 'launch-tone', status: 'active', draft: { revision: 4 }, versions: [], currentVersion: null } },
    { kind: 'web_search', tarvelId: 'tarvel_launch', record: { id: 'wsch_1', title: 'Competitors', status: 'complete', sources: [{ url: 'https://example.com' }] } },
  ],
};

const flags = (kind: 'document' | 'skill' | 'web_search', id: string) => ({
  artifactId: id,
  artifactType: kind,
  withChat: true,
  documentId: kind === 'document' ? id : 'doc_placeholder',
  skillId: kind === 'skill' ? id : 'skill_placeholder',
  webSearchId: kind === 'web_search' ? id : 'wsch_placeholder',
  isDocument: kind === 'document',
  isSkill: kind === 'skill',
  isWebSearch: kind === 'web_search',
});

async function seeded() {
  const answer = await control('POST', 'artifacts/seed', SEED);
  assert.ok(answer.ok, answer.error);
}

test('answers the one kind asked for, with its tarvel and chat, and nothing for a placeholder', async () => {
  await seeded();
  const answer = await run(DETAIL, flags('web_search', 'wsch_1'));
  assert.equal(answer.errors, undefined);
  assert.deepEqual(answer.data, {
    webSearch: { id: 'wsch_1', title: 'Competitors', status: 'complete', sources: [{ url: 'https://example.com' }] },
    artifactLocation: { viewerCanManage: true, editorPolicy: { mode: 'members' }, tarvel: { id: 'tarvel_launch', name: 'launch-plan', viewerRole: 'ADMIN' } },
    artifactChat: null,
  });
  const doc = await run(DETAIL, flags('document', 'doc_brief'));
  assert.equal(doc.data!.document.title, 'Launch brief');
  assert.equal(doc.data!.artifactChat.unreadReplyCount, 2);
  assert.equal(doc.data!.skill, undefined);
});

test('a delete leaves a recovery entry; the restore brings the artifact back', async () => {
  await seeded();
  assert.deepEqual((await run(DELETE_DOC, { id: 'doc_brief' })).data, { deleteTarvelDocument: { id: 'doc_brief', kind: 'document' } });
  const gone = await run(DETAIL, flags('document', 'doc_brief'));
  assert.equal(gone.data!.document, null);
  assert.equal(gone.data!.artifactLocation, null);
  const recovery = (await run(RECOVERY, { artifactId: 'doc_brief', artifactType: 'document' })).data!.deletedArtifactRecovery;
  assert.deepEqual(recovery, { tarvelId: 'tarvel_launch', entry: { id: 'tre_doc_brief', title: 'Launch brief', restorable: true, restoresDiscussion: true } });
  assert.equal((await run(DELETE_DOC, { id: 'doc_brief' })).errors?.[0]?.message, 'No document doc_brief');
  assert.deepEqual((await run(RESTORE, { tarvelId: 'tarvel_launch', entryId: 'tre_doc_brief' })).data, { restoreTarvelRecoveryEntry: { entryId: 'tre_doc_brief', restored: true } });
  const back = await run(DETAIL, flags('document', 'doc_brief'));
  assert.equal(back.data!.document.title, 'Launch brief');
  assert.equal(back.data!.artifactChat.replies.length, 2);
  assert.equal((await run(RECOVERY, { artifactId: 'doc_brief', artifactType: 'document' })).data!.deletedArtifactRecovery, null);
});

test('a seeded deleted artifact whose discussion cannot come back returns without its chat', async () => {
  await seeded();
  const recovery = (await run(RECOVERY, { artifactId: 'doc_old', artifactType: 'document' })).data!.deletedArtifactRecovery;
  assert.equal(recovery.entry.restoresDiscussion, false);
  await run(RESTORE, { tarvelId: 'tarvel_launch', entryId: 'tre_doc_old' });
  assert.equal((await run(DETAIL, flags('document', 'doc_old'))).data!.artifactChat, null);
  // Another tarvel's id does not reach the entry.
  assert.equal((await run(RESTORE, { tarvelId: 'tarvel_research', entryId: 'tre_doc_old' })).errors?.[0]?.message, 'This item is no longer available to restore.');
});

test('a skill draft publishes only against the revision it was read at', async () => {
  await seeded();
  const stale = await run(PUBLISH, { skillId: 'skill_tone', expectedRevision: 3 });
  assert.equal((stale.errors?.[0]?.extensions as { code?: string } | undefined)?.code, 'STALE_REVISION');
  const published = await run(PUBLISH, { skillId: 'skill_tone', expectedRevision: 4 });
  assert.deepEqual(published.data, { publishSkillDraft: { currentVersion: { version: 1 }, versions: [{ version: 1 }] } });
});

test('marking a reply read leaves the replies after it unread; a first message starts the chat', async () => {
  await seeded();
  assert.deepEqual((await run(MARK, { chatId: 'achat_brief', messageId: 'tmsg_a' })).data, { markArtifactChatRead: { chatId: 'achat_brief', unreadReplyCount: 1 } });
  assert.deepEqual((await run(MARK, { chatId: 'achat_brief', messageId: 'tmsg_b' })).data, { markArtifactChatRead: { chatId: 'achat_brief', unreadReplyCount: 0 } });
  assert.equal(((await run(MARK, { chatId: 'achat_brief', messageId: 'tmsg_none' })).errors?.[0]?.extensions as { code?: string } | undefined)?.code, 'NOT_FOUND');
  const sent = await run(SEND, { input: { artifactId: 'wsch_1', artifactType: 'web_search', tarvelId: 'tarvel_launch', clientMessageId: 'c1', payload: { content: [] } } });
  assert.equal(sent.errors, undefined);
  const chat = (await run(DETAIL, flags('web_search', 'wsch_1'))).data!.artifactChat;
  assert.equal(chat.replies.length, 1);
  assert.equal(chat.replies[0].parentMessageId, chat.rootMessageId);
  assert.equal(((await control('GET', 'artifacts/sent')).value as unknown[]).length, 1);
});

test('refuses a seed record that does not fit its kind', async () => {
  await seeded();
  const answer = await control('POST', 'artifacts/seed', { tarvels: [], artifacts: [{ kind: 'poem', tarvelId: 't', record: { id: 'x' } }, { kind: 'document', tarvelId: 't', record: {} }] });
  assert.equal(answer.ok, false);
  assert.match(answer.error ?? '', /artifacts\[0\].*artifacts\[1\]/);
  // The earlier seed stays.
  assert.equal((await run(DETAIL, flags('document', 'doc_brief'))).data!.document.title, 'Launch brief');
});

test('a document saves its content and title against the revision it was read at', async () => {
  await seeded();
  const tree = JSON.stringify({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: 'New words' }] }] });
  assert.deepEqual((await run(UPDATE_DOC, { id: 'doc_brief', expectedRevision: 3, content: tree })).data, { updateDocument: { id: 'doc_brief', title: 'Launch brief', revision: 4 } });
  const stale = await run(UPDATE_DOC, { id: 'doc_brief', expectedRevision: 3, content: 'lost' });
  assert.equal((stale.errors?.[0]?.extensions as { code?: string } | undefined)?.code, 'STALE_REVISION');
  assert.deepEqual((await run(UPDATE_DOC, { id: 'doc_brief', expectedRevision: 4, title: 'Brief' })).data, { updateDocument: { id: 'doc_brief', title: 'Brief', revision: 5 } });
  assert.deepEqual((await run(DETAIL, flags('document', 'doc_brief'))).data!.document, { id: 'doc_brief', title: 'Brief', revision: 5, content: tree });
});
