// The tarvel directory's document and the entries it answers.
import { graphql } from 'relay-runtime';
import type { DirectoryEntry } from './rules';

export const tarvelsTarvelsDirectoryQuery = graphql`
  query tarvelsTarvelsDirectoryQuery {
    tarvelDirectory {
      id
      name
      displayName
      routeName
      displayColor
      color
      iconReaction {
        kind
        emojiNative
        customReactionName
        customReactionImageUrl
      }
      visibility
      isProtected
      createdAt
      updatedAt
      archivedAt
      isMember
      memberCount
      memberPreview {
        userId
        displayName
        handle
        avatarUrl
      }
      recentActivity
      lastActivityAt
      lastMessagePreview
      unreadCount
      memberOrderIndex
      shareMode
      side
      participatingWorkspaces {
        workspaceId
        slug
        businessName
        logoUrl
      }
    }
  }
`;

type Row = NonNullable<import('./__generated__/tarvelsTarvelsDirectoryQuery.graphql').tarvelsTarvelsDirectoryQuery$data['tarvelDirectory']>[number];

// Service rows as directory entries: missing people read "Unknown user",
// unknown share modes are internal.
export function directoryEntryOf(row: Row): DirectoryEntry {
  return {
    id: row.id,
    name: row.name,
    displayName: row.displayName,
    routeName: row.routeName,
    displayColor: row.displayColor ?? row.color,
    color: row.color,
    iconReaction: row.iconReaction,
    visibility: row.visibility ?? 'ACCOUNT',
    isProtected: row.isProtected,
    createdAt: row.createdAt,
    updatedAt: row.updatedAt,
    archivedAt: row.archivedAt,
    isMember: Boolean(row.isMember),
    memberCount: row.memberCount,
    memberPreview: (row.memberPreview ?? []).slice(0, 5).map((m) => ({
      userId: m.userId ?? '',
      displayName: m.displayName || 'Unknown user',
      handle: m.handle,
      avatarUrl: m.avatarUrl,
    })),
    recentActivity: row.recentActivity,
    lastActivityAt: row.lastActivityAt,
    unreadCount: row.unreadCount,
    memberOrderIndex: row.memberOrderIndex,
    shareMode: row.shareMode === 'shared' ? 'shared' : 'internal',
    side: row.side === 'guest' ? 'guest' : 'host',
    participatingWorkspaces: row.participatingWorkspaces,
  };
}
