// The shapes of the participant drawer's documents, held by the documents
// table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as drawer from './UserDrawerContext.ts';

const node = (n: unknown) => n as ConcreteRequest;

const ICON = 'iconReaction { kind emojiNative customReactionName customReactionImageUrl }';

export const PARTICIPANT_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(drawer.UserDrawerContextUserQuery),
    '($id: ID!, $heatmapDays: Int!, $recentDays: Int!, $recentLimit: Int!) user(id) { id displayName fullName bio avatarUrl email isActive lastLoginAt createdAt ' +
      'presenceStatus timezone linkedIdentities { github { login } slack { userId teamId name } } } userProfile(userId: $id) { userId ' +
      'activityHeatmap(days: $heatmapDays) { date count dominantActivityType } visibleRecentActivity(days: $recentDays, limit: $recentLimit) { id activityType sourceId title timestamp tarvelSlug } ' +
      `sharedTarvelsWithViewer { id name displayName routeName visibility color ${ICON} } }`,
  ],
  [
    node(drawer.UserDrawerContextEmailUserQuery),
    '($id: ID!) emailUser(id) { id email name avatarUrl phone company jobTitle address website notes createdAt }',
  ],
  [
    node(drawer.UserDrawerContextSlackUserQuery),
    '($id: ID!) slackUser(id) { id slackId slackTeamId slackName slackEmail slackType slackAvatarUrl phone company jobTitle notes createdAt }',
  ],
  [
    node(drawer.UserDrawerContextExternalTarvelUserQuery),
    '($id: ID!) externalTarvelUser(id) { id displayName avatarUrl externalHandle homeWorkspace homeWorkspaceBusinessName homeAccountId snapshotUpdatedAt isDeleted }',
  ],
];
