// The shapes of the sync lanes' documents, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as activity from './activitySyncAdapter.ts';
import * as chat from './chatSyncAdapter.ts';
import * as sidebar from './sidebarSyncAdapter.ts';
import * as workspace from './workspaceSyncAdapter.ts';

const R =
  'accountId itemKind targetId tarvelId viewerCanManage viewerIsMember viewerCanManageSlack title metadata rankAt ' +
  'sourceFreshnessAt rowVersion revision updatedAt deletedAt';
const D = `rows { ${R} } membershipChanges { tarvelId change changedAt revision } serverTime revision resetRequired hasMore cursor`;
const C =
  'rows { tarvelId messageId sourceFreshnessAt createdAt parentMessageId payload rowVersion updatedAt deletedAt } serverTime hasMore cursor';
const F =
  'entries { accountId sourceId sourceFreshnessAt activityType tarvelId payload lastSignalAt lastUpdatedAt rowVersion updatedAt ' +
  'deletedAt recentSignals unreadCountBaseline } readStates { sourceId activityType lastRead updatedAt } ' +
  'membershipChanges { tarvelId change changedAt } resetRequired serverTime hasMore cursor';
const A = 'userId displayName handle avatarUrl presenceStatus';
const CARD =
  `rootMessageId cardMetadata { title primaryActor { ${A} } participants { ${A} } participantMarks { kind user { ${A} } workstreamId ` +
  'workstreamAvatar { workstreamClass touchedItemCount majorityItemKind originatingAi liveness activeUntil } ' +
  `workstreamOwner { ${A} } } activityCount unreadCount chatMessageCount unreadChatMessageCount unreadAiMessageCount lastActivityAt ` +
  `lastActivityPreview lastActivityActor { ${A} } container { kind name color icon iconReaction { kind emojiNative customReactionName ` +
  'customReactionFileId customReactionImageUrl } visibility } attachedWorkstreamCount importedThread { providerType providerLabel ' +
  'messageCount latestMessage { id senderLabel preview sentAt } } }';

export const SYNC_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    sidebar.sidebarSyncAdapterInitialSnapshotQuery,
    '($perTarvelFirst: Int!, $flatFirst: Int!) sidebarNavigationSnapshot(perTarvelFirst, flatFirst) { ' +
      `tarvels { ${R} } threadGroups { tarvelId rows { ${R} } hasMore cursor } flatRows { ${R} } flatHasMore flatCursor asOf serverTime revision }`,
  ],
  [
    sidebar.sidebarSyncAdapterChangesSinceQuery,
    `($afterRevision: String, $cursor: String, $limit: Int) sidebarNavigationChangesSince(afterRevision, cursor, limit) { ${D} }`,
  ],
  [
    sidebar.sidebarSyncAdapterHistoryQuery,
    '($tarvelId: ID, $itemKinds: [SidebarNavigationItemKind!], $first: Int!, $after: String, $asOf: DateTime) ' +
      `sidebarNavigationHistory(tarvelId, itemKinds, first, after, asOf) { rows { ${R} } hasMore cursor asOf }`,
  ],
  [sidebar.sidebarSyncAdapterTargetsQuery, `($targetIds: [ID!]!) sidebarNavigationTargets(targetIds) { ${R} }`],
  [sidebar.sidebarSyncAdapterNavigationChangedSubscription, `($userId: ID!) sidebarNavigationChanged(userId) { ${D} }`],
  [chat.chatSyncAdapterRecentWindowQuery, `($tarvelId: ID!, $limit: Int, $threadRootId: ID) tarvelChatRecentWindow(tarvelId, limit, threadRootId) { ${C} }`],
  [
    chat.chatSyncAdapterChangesSinceQuery,
    `($tarvelId: ID!, $since: DateTime, $cursor: String, $threadRootId: ID) tarvelChatChangesSince(tarvelId, since, cursor, threadRootId) { ${C} }`,
  ],
  [chat.chatSyncAdapterRowChangedSubscription, `($tarvelId: ID!, $threadRootId: ID) tarvelChatRowChanged(tarvelId, threadRootId) { ${C} }`],
  [activity.activitySyncAdapterChangesSinceQuery, `($since: DateTime, $cursor: String, $limit: Int) activityFeedChangesSince(since, cursor, limit) { ${F} }`],
  [activity.activitySyncAdapterEntryChangedSubscription, `($userId: ID!) activityFeedEntryChanged(userId) { ${F} }`],
  [workspace.workspaceSyncAdapterThreadCardsQuery, `($tarvelId: ID!, $rootMessageIds: [ID!]!) tarvelThreadCards(tarvelId, rootMessageIds) { ${CARD} }`],
];
