// The shapes of a tarvel chat's documents, held by the documents table
// beside the others. `M` is the message as every chat answer selects it.
import type { ConcreteRequest } from 'relay-runtime';
import * as chat from './tarvelSlugDataOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const M =
  'id clientMessageId type payload createdAt actorUserId actor { id displayName handle avatarUrl presenceStatus } ' +
  'externalActor { id displayName avatarUrl externalHandle homeWorkspace homeWorkspaceBusinessName } ' +
  'guestDisplayName workstreamId workstreamAvatarSummary parentMessageId replyCount threadTitle closedAt ' +
  'deletedAt editedAt editedByUserId viewerCanEdit viewerCanDelete viewerCanRenameThread viewerCanCloseThread ' +
  'workflowExecutionLog { status steps } attachments { id filename contentType sizeBytes url semanticMetadata { ' +
  'modality description extractedTextPreview generatedAt } } reactions { key kind emojiNative customReactionName ' +
  'customReactionFileId customReactionImageUrl count users { id displayName handle } hasReacted } ' +
  'workstreamQuestion { workstreamId workstreamName question { id status question rationale suggestedAnswers ' +
  'answerText answeredAt answeredByUserId answeredBy { id displayName } } } readState { unreadMainCount ' +
  'unreadThreadReplyCount unreadActivityCount channelAnchorRootMessageId } threadReadState { unreadReplyCount ' +
  'firstUnreadReplyId }';

export const TARVEL_CHAT_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(chat.tarvelSlugDataOperationsTarvelMessagesPageQuery), `($tarvelId: ID!, $limit: Int!, $before: TarvelMessageCursorInput, $types: [String!]) tarvelMessagesPage(tarvelId, limit, before, types) { messages { ${M} } hasMore }`],
  [node(chat.tarvelSlugDataOperationsCreateTarvelMessageMutation), `($input: SendTarvelMessageInput!) sendTarvelMessage(input) { ${M} }`],
  [node(chat.tarvelSlugDataOperationsMarkActivityReadMutation), `($sourceId: ID!, $activityType: String) markActivityRead(sourceId, activityType)`],
  [node(chat.tarvelSlugDataOperationsTarvelThreadMembershipChangedSubscription), `($tarvelId: ID!) tarvelThreadMembershipChanged(tarvelId) { tarvelId messageId threadRootMessageId action actor { id displayName handle avatarUrl presenceStatus } occurredAt }`],
  [node(chat.tarvelSlugDataOperationsAttachedWorkstreamUpdatedSubscription), `($tarvelId: ID!, $rootMessageId: ID!) attachedWorkstreamUpdated(tarvelId, rootMessageId) { attachmentId attachedAt workstream { id name status isOpen createdByUserId createdByUser { id displayName } latestCheckpoint { id message createdAt } } }`],
  [node(chat.tarvelSlugDataOperationsAttachedWorkstreamFeedItemAppendedSubscription), `($tarvelId: ID!, $rootMessageId: ID!) attachedWorkstreamFeedItemAppended(tarvelId, rootMessageId) { id workstreamId kind createdAt payload }`],
];
