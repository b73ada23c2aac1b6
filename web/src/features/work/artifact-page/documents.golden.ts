// The shapes of the artifact page's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as page from './artifactGraphql.ts';
import * as recovery from './deletedArtifactRecovery.ts';

const node = (n: unknown) => n as ConcreteRequest;
// A chat message, a skill and a web search, as every document selects them.
const M = 'id clientMessageId type payload createdAt actorUserId actor { id displayName avatarUrl } parentMessageId deletedAt editedAt';
const SKILL = 'id slug title description status autoLoad suggestMode currentVersion { id version } draft { title description contentMarkdown autoLoad revision } versions { id version contentHash origin usageTotal createdAt } canEdit canManageAuthority';
const SEARCH = 'id title query contentMarkdown status searchedAt model origin error sources { type title url }';

export const ARTIFACT_PAGE_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(page.artifactGraphqlArtifactShareTarvelSearchQuery), `($query: String!, $first: Int!) artifactShareTarvelSearch(query, first) { id name displayName }`],
  [node(page.artifactGraphqlArtifactUpdatedSubscription), `($artifactId: ID!) artifactUpdated(artifactId) { artifactId artifactType versionKey }`],
  [node(page.artifactGraphqlCreateTarvelMessageMutation), `($input: CreateArtifactChatMessageInput!) createArtifactChatMessage(input) { ${M} }`],
  [node(page.artifactGraphqlDatatableRowUpdatedSubscription), `($datatableId: ID!) datatableRowUpdated(datatableId) { datatableId rowId }`],
  [node(page.artifactGraphqlDatatableUpdatedSubscription), `($accountId: ID!) datatableUpdated(accountId) { datatableId }`],
  [node(page.artifactGraphqlDeleteAppMutation), `($id: ID!) deleteTarvelApp(id) { id kind }`],
  [node(page.artifactGraphqlDeleteArtifactThreadMutation), `($id: ID!) deleteTarvelArtifactThread(id) { id kind }`],
  [node(page.artifactGraphqlDeleteDatatableMutation), `($id: ID!) deleteTarvelDatatable(id) { id kind }`],
  [node(page.artifactGraphqlDeleteDocumentMutation), `($id: ID!) deleteTarvelDocument(id) { id kind }`],
  [node(page.artifactGraphqlDeletePlanMutation), `($id: ID!) deleteTarvelPlan(id) { id kind }`],
  [node(page.artifactGraphqlDeleteSkillMutation), `($id: ID!) deleteTarvelSkill(id) { id kind }`],
  [node(page.artifactGraphqlDeleteTodoListMutation), `($id: ID!) deleteTarvelTodoList(id) { id kind }`],
  [node(page.artifactGraphqlDeleteWebSearchMutation), `($id: ID!) deleteTarvelWebSearch(id) { id kind }`],
  [node(page.artifactGraphqlDetailQuery), `($artifactId: ID!, $artifactType: String!, $withChat: Boolean!, $appId: ID!, $adapterId: ID!, $functionId: ID!, $documentId: ID!, $skillId: ID!, $planId: ID!, $webSearchId: ID!, $datatableId: ID!, $threadId: ID!, $todoListId: ID!, $meetingTranscriptId: ID!, $isApp: Boolean!, $isAdapter: Boolean!, $isFunction: Boolean!, $isDocument: Boolean!, $isSkill: Boolean!, $isPlan: Boolean!, $isWebSearch: Boolean!, $isDatatable: Boolean!, $isThread: Boolean!, $isTodoList: Boolean!, $isMeetingTranscript: Boolean!) app(id: $appId) { id title presentation versionKey } adapter(id: $adapterId) { id name } function(id: $functionId) { id name description definition secretSlots functionRuns(limit: 50) { id status startedAt } } document(id: $documentId) { id title revision content documentPurpose artifactSubtype { key label } tags owner { id displayName } creator { id displayName } canEdit createdByWorkstreamId } skill(id: $skillId) { ${SKILL} } plan(id: $planId) { id title createdByWorkstreamId relatedWorkstreams(first: 25) { id } } webSearch(id: $webSearchId) { ${SEARCH} } datatable(id: $datatableId) { id name description tags columns { id name columnType columnIndex } } artifactThread(id: $threadId) { id topic providerType connection { id name providerType } participants messages(includeDeleted: true) { id senderRef content sentAt editedAt deletedAt } replyTo } todoList(id: $todoListId) { id title } meetingTranscript(id: $meetingTranscriptId) { id calendarEventId occurrenceStartAt } artifactLocation(artifactId, artifactType) { id managedByUserId viewerCanManage copiedFrom { artifactId title sourceExists } editorPolicy { mode } reference webUrl tarvel { id name displayName displayColor visibility isProtected isMember viewerRole } } artifactChat(artifactId, artifactType) { id rootMessageId title tarvelId unreadReplyCount rootMessage { ${M} } replies { ${M} } }`],
  [node(page.artifactGraphqlDocumentUpdatedSubscription), `($documentId: ID!) documentUpdated(documentId) { documentId revision }`],
  [node(page.artifactGraphqlMarkArtifactChatReadMutation), `($chatId: ID!, $messageId: ID!) markArtifactChatRead(chatId, messageId) { chatId unreadReplyCount }`],
  [node(page.artifactGraphqlPublishSkillDraftMutation), `($skillId: ID!, $expectedRevision: Int!) publishSkillDraft(skillId, expectedRevision) { ${SKILL} }`],
  [node(page.artifactGraphqlSetSkillCurrentVersionMutation), `($skillId: ID!, $version: Int!) setSkillCurrentVersion(skillId, version) { ${SKILL} }`],
  [node(page.artifactGraphqlSetSkillStatusMutation), `($skillId: ID!, $status: String!, $expectedCurrentVersionId: ID) setSkillStatus(skillId, status, expectedCurrentVersionId) { ${SKILL} }`],
  [node(page.artifactGraphqlSetSkillSuggestModeMutation), `($skillId: ID!, $suggestMode: String!) setSkillSuggestMode(skillId, suggestMode) { ${SKILL} }`],
  [node(page.artifactGraphqlTriggerAiResearchMutation), `($id: ID!) triggerWebSearchResearch(id) { ${SEARCH} }`],
  [node(page.artifactGraphqlUpdateDocumentMutation), `($id: ID!, $expectedRevision: Int!, $title: String, $content: String) updateDocument(id, expectedRevision, title, content) { id title revision }`],
  [node(page.artifactGraphqlUpdateEditorPolicyMutation), `($artifactId: ID!, $artifactType: String!, $mode: String!) updateArtifactEditorPolicy(artifactId, artifactType, mode) { mode }`],
  [node(page.artifactGraphqlUpdateSkillDraftMutation), `($skillId: ID!, $expectedRevision: Int!, $input: SkillDraftInput!) updateSkillDraft(skillId, expectedRevision, input) { ${SKILL} }`],
  [node(page.artifactGraphqlUpdateWebSearchMutation), `($id: ID!, $title: String, $query: String) updateWebSearch(id, title, query) { ${SEARCH} }`],
  [node(recovery.deletedArtifactRecoveryQuery), `($artifactId: ID!, $artifactType: String!) deletedArtifactRecovery(artifactId, artifactType) { tarvelId entry { id itemKind title removedAt removal restorable unavailableReason restoresDiscussion } }`],
  [node(recovery.deletedArtifactRecoveryRestoreMutation), `($tarvelId: ID!, $entryId: ID!) restoreTarvelRecoveryEntry(tarvelId, entryId) { entryId restored }`],
];
