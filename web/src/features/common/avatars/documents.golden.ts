// The shapes of the hover cards' documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as hover from './useEntityDataCallbacks.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const HOVER_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(hover.useEntityDataCallbacksAppHoverQuery), '($id: ID!) app(id) { id title description iconUrl ownerName updatedAt }'],
  [node(hover.useEntityDataCallbacksArtifactBriefByArtifactHoverQuery), '($artifactType: String!, $artifactId: ID!) artifactBriefByArtifact(artifactType, artifactId) { id title artifactType typeLabel }'],
  [node(hover.useEntityDataCallbacksArtifactBriefHoverQuery), '($id: ID!) artifactBrief(id) { id title artifactType typeLabel }'],
  [node(hover.useEntityDataCallbacksCanonicalActorHoverQuery), '($id: ID!) canonicalActor(id) { id displayName isLinked primaryEmail handle homeWorkspaceName identities { providerType externalId } }'],
  [node(hover.useEntityDataCallbacksConnectionActorGroupHoverQuery), '($id: ID!) connectionActorGroup(id) { id name description memberCount memberPreview { id displayName avatarUrl } }'],
  [node(hover.useEntityDataCallbacksDataTableHoverQuery), '($id: ID!) datatable(id) { id name description columnCount rowCount }'],
  [node(hover.useEntityDataCallbacksDocumentHoverQuery), '($id: ID!) document(id) { id title ownerName updatedAt contentPreview }'],
  [node(hover.useEntityDataCallbacksEmailUserHoverQuery), '($id: ID!) emailUser(id) { id name email }'],
  [node(hover.useEntityDataCallbacksEventHoverQuery), '($id: ID!) calendarEvent(id) { id title startAt endAt isAllDay tarvelName description location attendeeCount }'],
  [node(hover.useEntityDataCallbacksExternalTarvelUserHoverQuery), '($id: ID!) externalTarvelUser(id) { id displayName handle email avatarUrl homeWorkspaceName }'],
  [node(hover.useEntityDataCallbacksSlackUserHoverQuery), '($id: ID!) slackUser(id) { id name displayName email avatarUrl isChannel }'],
  [node(hover.useEntityDataCallbacksTarvelHoverQuery), '($id: ID!) tarvel(id) { id name displayName displayColor color iconReaction { kind emojiNative customReactionName customReactionImageUrl } visibility isProtected shareMode side hostAccountName memberCount lastMessagePreview }'],
  [node(hover.useEntityDataCallbacksUserHoverQuery), '($id: ID!) user(id) { id displayName fullName avatarUrl bio githubLogin isActive presenceStatus }'],
  [node(hover.useEntityDataCallbacksWorkstreamHoverQuery), '($id: ID!) workstream(id) { id name goal avatar { workstreamClass touchedItemCount majorityItemKind originatingAi liveness activeUntil } }'],
];
