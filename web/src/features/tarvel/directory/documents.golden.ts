// The shapes of the directory's documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as directory from './tarvels.ts';
import * as titlebar from './layoutTitlebar.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const DIRECTORY_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(titlebar.layoutTitlebarJoinTarvelMutation), '($tarvelId: ID!) joinTarvel(tarvelId) { id name }'],
  [node(titlebar.layoutTitlebarReorderTarvelMutation), '($tarvelId: ID!, $afterTarvelId: ID, $beforeTarvelId: ID) reorderTarvel(tarvelId, afterTarvelId, beforeTarvelId)'],
  [node(directory.tarvelsTarvelsDirectoryQuery), 'tarvelDirectory { id name displayName routeName displayColor color iconReaction { kind emojiNative customReactionName customReactionImageUrl } visibility isProtected createdAt updatedAt archivedAt isMember memberCount memberPreview { userId displayName handle avatarUrl } recentActivity lastActivityAt lastMessagePreview unreadCount memberOrderIndex shareMode side participatingWorkspaces { workspaceId slug businessName logoUrl } }'],
];
