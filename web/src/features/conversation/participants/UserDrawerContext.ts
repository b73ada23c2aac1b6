// The drawer's four reads. Each answers from the record store when the
// page already holds the person, else from the service.
import { fetchQuery, graphql, type IEnvironment } from 'relay-runtime';
import type { UserDrawerContextEmailUserQuery as EmailUserQuery } from './__generated__/UserDrawerContextEmailUserQuery.graphql.ts';
import type { UserDrawerContextExternalTarvelUserQuery as ExternalUserQuery } from './__generated__/UserDrawerContextExternalTarvelUserQuery.graphql.ts';
import type { UserDrawerContextSlackUserQuery as SlackUserQuery } from './__generated__/UserDrawerContextSlackUserQuery.graphql.ts';
import type { UserDrawerContextUserQuery as UserQuery } from './__generated__/UserDrawerContextUserQuery.graphql.ts';
import { HEATMAP_DAYS } from './heatmap.ts';
import type { ParticipantLoaders } from './types.ts';

export const RECENT_DAYS = 7;
export const RECENT_LIMIT = 5;

export const UserDrawerContextUserQuery = graphql`
  query UserDrawerContextUserQuery($id: ID!, $heatmapDays: Int!, $recentDays: Int!, $recentLimit: Int!) {
    user(id: $id) {
      id
      displayName
      fullName
      bio
      avatarUrl
      email
      isActive
      lastLoginAt
      createdAt
      presenceStatus
      timezone
      linkedIdentities {
        github {
          login
        }
        slack {
          userId
          teamId
          name
        }
      }
    }
    userProfile(userId: $id) {
      userId
      activityHeatmap(days: $heatmapDays) {
        date
        count
        dominantActivityType
      }
      visibleRecentActivity(days: $recentDays, limit: $recentLimit) {
        id
        activityType
        sourceId
        title
        timestamp
        tarvelSlug
      }
      sharedTarvelsWithViewer {
        id
        name
        displayName
        routeName
        visibility
        color
        iconReaction {
          kind
          emojiNative
          customReactionName
          customReactionImageUrl
        }
      }
    }
  }
`;

export const UserDrawerContextEmailUserQuery = graphql`
  query UserDrawerContextEmailUserQuery($id: ID!) {
    emailUser(id: $id) {
      id
      email
      name
      avatarUrl
      phone
      company
      jobTitle
      address
      website
      notes
      createdAt
    }
  }
`;

export const UserDrawerContextSlackUserQuery = graphql`
  query UserDrawerContextSlackUserQuery($id: ID!) {
    slackUser(id: $id) {
      id
      slackId
      slackTeamId
      slackName
      slackEmail
      slackType
      slackAvatarUrl
      phone
      company
      jobTitle
      notes
      createdAt
    }
  }
`;

export const UserDrawerContextExternalTarvelUserQuery = graphql`
  query UserDrawerContextExternalTarvelUserQuery($id: ID!) {
    externalTarvelUser(id: $id) {
      id
      displayName
      avatarUrl
      externalHandle
      homeWorkspace
      homeWorkspaceBusinessName
      homeAccountId
      snapshotUpdatedAt
      isDeleted
    }
  }
`;

const STORE_OR_NETWORK = { fetchPolicy: 'store-or-network' } as const;

export function relayParticipantLoaders(environment: IEnvironment): ParticipantLoaders {
  return {
    async loadUser(id) {
      const data = await fetchQuery<UserQuery>(environment, UserDrawerContextUserQuery, { id, heatmapDays: HEATMAP_DAYS, recentDays: RECENT_DAYS, recentLimit: RECENT_LIMIT }, STORE_OR_NETWORK).toPromise();
      return data?.user ? { user: data.user, profile: data.userProfile ?? null } : null;
    },
    async loadEmailUser(id) {
      const data = await fetchQuery<EmailUserQuery>(environment, UserDrawerContextEmailUserQuery, { id }, STORE_OR_NETWORK).toPromise();
      return data?.emailUser ?? null;
    },
    async loadSlackUser(id) {
      const data = await fetchQuery<SlackUserQuery>(environment, UserDrawerContextSlackUserQuery, { id }, STORE_OR_NETWORK).toPromise();
      return data?.slackUser ?? null;
    },
    async loadExternalUser(id) {
      const data = await fetchQuery<ExternalUserQuery>(environment, UserDrawerContextExternalTarvelUserQuery, { id }, STORE_OR_NETWORK).toPromise();
      return data?.externalTarvelUser ?? null;
    },
  };
}
