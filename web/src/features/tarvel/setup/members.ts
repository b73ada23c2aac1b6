// The workspace's people the People step offers: everyone but the viewer,
// once each, by the name the workspace shows.
export interface SetupMember {
  userId: string;
  name: string;
}

export type SetupMembers = SetupMember[] | 'loading' | 'failed';

export const MEMBERS_LOADING = (workspace: string) => `Loading the people of ${workspace}…`;
export const MEMBERS_FAILED = (workspace: string) => `Couldn’t load the people of ${workspace}. Name who works with you below.`;

export function pickableMembers(users: readonly { id: string; displayName: string | null }[], viewerId: string): SetupMember[] {
  const seen = new Set<string>();
  const members: SetupMember[] = [];
  for (const user of users) {
    const name = (user.displayName ?? '').trim();
    if (user.id === viewerId || seen.has(user.id) || name === '') continue;
    seen.add(user.id);
    members.push({ userId: user.id, name });
  }
  return members;
}
