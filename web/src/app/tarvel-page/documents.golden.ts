// The shapes of the tarvel page's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as data from './tarvelSlugDataOperations.ts';
import * as mut from './tarvelSlugMutationOperations.ts';
import * as revoked from './useTarvelAccessRevokedDesktop.ts';

const node = (n: unknown) => n as ConcreteRequest;
const ICON = 'iconReaction { kind emojiNative customReactionName customReactionFileId customReactionImageUrl }';
const OVERLAY = 'tarvelId sidebarName color icon archiveForSide';

export const TARVEL_PAGE_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(data.tarvelSlugDataOperationsTarvelMetaQuery),
    `($name: String!) tarvelByName(name) { id name displayName routeName hostTarvelName visibility color icon ${ICON} archivedAt ` +
      'isProtected hiddenDestinations intentProfile guestsMayInvite side isMember viewerRole memberCount ' +
      'admins { userId displayName handle avatarUrl } codeSources { id provider providerRepositoryId repositoryFingerprint ' +
      'displayName webUrl cloneUrl creator { id displayName avatarUrl } createdAt updatedAt isPrimary } ' +
      `overlay { ${OVERLAY} } }`,
  ],
  [node(revoked.useTarvelAccessRevokedDesktopSubscription), '($accountId: ID!) tarvelAccessRevoked(accountId) { tarvelId accountId userIds }'],
  [node(mut.tarvelSlugMutationOperationsTarvelOverlayChangedSubscription), `($accountId: ID!, $tarvelId: ID!) tarvelOverlayChanged(accountId, tarvelId) { ${OVERLAY} }`],
  [node(mut.tarvelSlugMutationOperationsUnarchiveTarvelMutation), '($tarvelId: ID!) unarchiveTarvel(tarvelId) { id archivedAt }'],
  [node(mut.tarvelSlugMutationOperationsJoinTarvelMutation), '($tarvelId: ID!) joinTarvel(tarvelId) { id isMember viewerRole memberCount }'],
  [node(mut.tarvelSlugMutationOperationsDeleteItemCalendarEventMutation), `($id: ID!) deleteTarvelCalendarEvent(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation), `($id: ID!) deleteTarvelArtifactThread(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemWebSearchMutation), `($id: ID!) deleteTarvelWebSearch(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemTodoListMutation), `($id: ID!) deleteTarvelTodoList(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemAppMutation), `($id: ID!) deleteTarvelApp(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemDatatableMutation), `($id: ID!) deleteTarvelDatatable(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemPlanMutation), `($id: ID!) deleteTarvelPlan(id) { id kind }`],
  [node(mut.tarvelSlugMutationOperationsDeleteItemDocumentMutation), `($id: ID!) deleteTarvelDocument(id) { id kind }`],
];
