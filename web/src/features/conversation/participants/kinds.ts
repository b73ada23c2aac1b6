// Which drawer an id opens, read from the id's type prefix: members, e-mail
// contacts, Slack users and people of other workspaces. Any other id opens
// nothing, so a name rendered from any record can call `openDrawer` safely.
import { entityTypeOf } from '@ground/kit/index.ts';

export type ParticipantKind = 'User' | 'EmailUser' | 'SlackUser' | 'CanonicalActor';

const KINDS: ReadonlySet<string> = new Set<ParticipantKind>(['User', 'EmailUser', 'SlackUser', 'CanonicalActor']);

export function participantKindOf(id: string | null | undefined): ParticipantKind | null {
  const type = entityTypeOf(id);
  return type !== null && KINDS.has(type) ? (type as ParticipantKind) : null;
}

const TITLES: Readonly<Record<ParticipantKind, string>> = {
  User: 'User Profile',
  EmailUser: 'Email Contact',
  SlackUser: 'Slack Contact',
  // A person of another workspace is shown through its external record.
  CanonicalActor: 'External User',
};

export const DRAWER_DESCRIPTION = 'View participant profile details';

export function drawerTitleOf(kind: ParticipantKind | null): string {
  return kind ? TITLES[kind] : 'Profile';
}

// Records loaded for one viewer are never shown to another signed in later
// in the same page.
export function participantCacheKey(viewerId: string | null | undefined, kind: ParticipantKind, id: string): string {
  return (viewerId || 'anon') + ':' + kind + ':' + id;
}

// The mention is the id itself, so only ids in their current form are
// offered; an older alias is left out.
export function canMentionToAi(kind: ParticipantKind, id: string): boolean {
  return (kind === 'User' && id.startsWith('user_')) || (kind === 'EmailUser' && id.startsWith('euser_'));
}
