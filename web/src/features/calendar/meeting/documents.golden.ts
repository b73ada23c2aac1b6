// The shapes of the meeting window's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as page from './graphql/meetingPage.ts';
import * as transcript from './graphql/meetingTranscript.ts';
import * as requests from './graphql/useMeetingJoinRequests.ts';

const node = (n: unknown) => n as ConcreteRequest;

const TOPIC = 'id tarvelId meetingId sequence title notes status startedAt endedAt notesGeneratedAt forming';
// A chat message as the tarvel chat selects it.
const MESSAGE =
  'id clientMessageId type payload createdAt actorUserId actor { id displayName handle avatarUrl presenceStatus } externalActor { id displayName avatarUrl externalHandle homeWorkspace homeWorkspaceBusinessName } guestDisplayName workstreamId workstreamAvatarSummary parentMessageId replyCount threadTitle closedAt deletedAt editedAt editedByUserId viewerCanEdit viewerCanDelete viewerCanRenameThread viewerCanCloseThread workflowExecutionLog { status steps } attachments { id filename contentType sizeBytes url semanticMetadata { modality description extractedTextPreview generatedAt } } reactions { key kind emojiNative customReactionName customReactionFileId customReactionImageUrl count users { id displayName handle } hasReacted } workstreamQuestion { workstreamId workstreamName question { id status question rationale suggestedAnswers answerText answeredAt answeredByUserId answeredBy { id displayName } } } readState { unreadMainCount unreadThreadReplyCount unreadActivityCount channelAnchorRootMessageId } threadReadState { unreadReplyCount firstUnreadReplyId }';
const PERSON = 'id displayName handle avatarUrl';
const RECORD = `id body { isLive timeline { id kind text timestamp startSeconds userId displayName speaker participantId user { ${PERSON} } } }`;

export const MEETING_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(page.meetingPageQuery),
    '($meetingId: ID!, $accountId: ID!) reactionTypes(accountId) { id name aliases imageUrl } viewerReactionShortcuts(accountId, limit: 5) { key kind emojiNative customReactionName customReactionFileId customReactionImageUrl useCount lastUsedAt } ' +
      'calendarMeetingJoinInfo(meetingId) { meetingId meetingAvailable videoAvailable primaryJoinTarget { kind url } occurrenceStartAt occurrenceEndAt transcriptInChatEnabled event { id title } ' +
      `attendees { ${PERSON} } currentUser { ${PERSON} } meetingTarvel { id name } tarvelMessages { ${MESSAGE} } }`,
  ],
  [node(page.meetingPageMeetingTopicsQuery), `($tarvelId: ID!) meetingTopics(tarvelId) { ${TOPIC} }`],
  [node(page.meetingPageMeetingTopicUpdatedSubscription), `($tarvelId: ID!) meetingTopicUpdated(tarvelId) { ${TOPIC} }`],
  [node(page.meetingPageSetTarvelMeetingTopicsEnabledMutation), '($input: SetTarvelMeetingTopicsEnabledInput!) setTarvelMeetingTopicsEnabled(input)'],
  [node(page.meetingPageCreateTarvelMessageMutation), '($input: CreateTarvelMessageInput!) createTarvelMessage(input) { tarvelId messageId createdAt parentMessageId payload }'],
  [node(page.meetingPageToggleTarvelMessageReactionMutation), `($input: ToggleTarvelMessageReactionInput!) toggleTarvelMessageReaction(input) { ${MESSAGE} }`],
  [node(transcript.meetingTranscriptOverlayQuery), `($eventId: ID!) calendarEvent(id: $eventId) { id latestMeetingTranscriptArtifact { ${RECORD} } }`],
  [node(transcript.meetingTranscriptUpdatedMeetingSubscription), `($id: ID!) meetingTranscriptUpdated(id) { kind artifact { ${RECORD} } }`],
  [node(requests.useMeetingJoinRequestsSubscription), '($eventId: ID!) meetingJoinRequested(eventId) { id displayName email status }'],
  [node(requests.useMeetingJoinRequestsDecideMutation), '($input: DecideMeetingJoinRequestInput!) decideMeetingJoinRequest(input) { id status }'],
];
