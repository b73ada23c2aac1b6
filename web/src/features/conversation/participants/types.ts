// The records the drawer shows, one per kind of participant, as the four
// loaders answer them.
import type { HeatmapInputDay } from './heatmap.ts';

export interface MemberUser {
  readonly id: string;
  readonly displayName?: string | null;
  readonly fullName?: string | null;
  readonly bio?: string | null;
  readonly avatarUrl?: string | null;
  readonly email?: string | null;
  readonly isActive?: boolean | null;
  readonly lastLoginAt?: string | null;
  readonly createdAt?: string | null;
  readonly presenceStatus?: string | null;
  readonly timezone?: string | null;
  readonly linkedIdentities?: {
    readonly github?: { readonly login: string } | null;
    readonly slack?: { readonly userId: string; readonly teamId?: string | null; readonly name?: string | null } | null;
  } | null;
}

export interface MemberActivity {
  readonly id: string;
  readonly activityType: string;
  readonly sourceId?: string | null;
  readonly title?: string | null;
  readonly timestamp: string;
  readonly tarvelSlug?: string | null;
}

export interface SharedTarvel {
  readonly id: string;
  readonly name: string;
  readonly displayName?: string | null;
  readonly routeName?: string | null;
  readonly visibility?: string | null;
  readonly color?: string | null;
  readonly iconReaction?: {
    readonly kind?: string | null;
    readonly emojiNative?: string | null;
    readonly customReactionName?: string | null;
    readonly customReactionImageUrl?: string | null;
  } | null;
}

export interface MemberProfile {
  readonly activityHeatmap: readonly HeatmapInputDay[];
  readonly visibleRecentActivity: readonly MemberActivity[];
  readonly sharedTarvelsWithViewer: readonly SharedTarvel[];
}

export interface MemberRecord {
  readonly user: MemberUser;
  readonly profile: MemberProfile | null;
}

export interface EmailContactRecord {
  readonly id: string;
  readonly email?: string | null;
  readonly name?: string | null;
  readonly avatarUrl?: string | null;
  readonly phone?: string | null;
  readonly company?: string | null;
  readonly jobTitle?: string | null;
  readonly address?: string | null;
  readonly website?: string | null;
  readonly notes?: string | null;
  readonly createdAt?: string | null;
}

export interface SlackContactRecord {
  readonly id: string;
  readonly slackId?: string | null;
  readonly slackTeamId?: string | null;
  readonly slackName?: string | null;
  readonly slackEmail?: string | null;
  readonly slackType?: string | null;
  readonly slackAvatarUrl?: string | null;
  readonly phone?: string | null;
  readonly company?: string | null;
  readonly jobTitle?: string | null;
  readonly notes?: string | null;
  readonly createdAt?: string | null;
}

export interface ExternalPersonRecord {
  readonly id: string;
  readonly displayName?: string | null;
  readonly avatarUrl?: string | null;
  readonly externalHandle?: string | null;
  readonly homeWorkspace?: string | null;
  readonly homeWorkspaceBusinessName?: string | null;
  readonly homeAccountId?: string | null;
  readonly snapshotUpdatedAt?: string | null;
  readonly isDeleted?: boolean | null;
}

export type ParticipantRecord = MemberRecord | EmailContactRecord | SlackContactRecord | ExternalPersonRecord;

export interface ParticipantLoaders {
  loadUser(id: string): Promise<MemberRecord | null>;
  loadEmailUser(id: string): Promise<EmailContactRecord | null>;
  loadSlackUser(id: string): Promise<SlackContactRecord | null>;
  loadExternalUser(id: string): Promise<ExternalPersonRecord | null>;
}
