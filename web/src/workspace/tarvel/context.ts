// What a tarvel's page hands to everything inside it: the tarvel as this
// viewer sees it and what the viewer may do there.
import { createContext, useContext } from 'react';

export type TarvelVisibility = 'PRIVATE' | 'ACCOUNT';

export interface TarvelCodeSource {
  id: string;
  provider: string;
  providerRepositoryId: string | null;
  repositoryFingerprint: string | null;
  displayName: string;
  webUrl: string | null;
  cloneUrl: string | null;
  creator: { id: string; displayName: string | null; avatarUrl: string | null } | null;
  createdAt: string | null;
  updatedAt: string | null;
  isPrimary: boolean;
}

// A folder of this computer bound to the tarvel.
export interface TarvelLocalFolder {
  bindingId: string;
  displayName: string;
  rootDir: string;
  enabledTools: string[];
  codeSourceId: string | null;
  repositorySubpath: string | null;
  bindingRevision: number | null;
  stale: boolean;
  linkedWorktree: boolean;
}

export interface TarvelIconReaction {
  name: string;
  imageUrl: string | null;
}

export interface TarvelOfRoute {
  id: string;
  // The viewer's name for it: a guest workspace's alias, else the name.
  name: string;
  // The slug the tarvel's addresses use.
  routeName: string;
  hostTarvelName: string;
  visibility: TarvelVisibility;
  color: string | null;
  icon: string | null;
  iconReaction: TarvelIconReaction | null;
  archivedAt: string | null;
  isProtected: boolean;
  // Lower-cased.
  hiddenDestinations: string[];
  intentProfile: string | null;
  codeSources: TarvelCodeSource[];
  localFolders: TarvelLocalFolder[];
  // "host" or "guest": whose tarvel it is from this workspace.
  side: 'host' | 'guest';
  guestsMayInvite: boolean;
  // The members whose tarvel role is admin, when the page knows them.
  admins?: TarvelAdmin[];
}

export interface TarvelAdmin {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export type AdminSource = 'tarvel_owner' | 'account_admin';

export interface TarvelRouteValue {
  workspace: string;
  // Empty while unknown.
  accountId: string;
  userId: string;
  tarvel: TarvelOfRoute;
  isMember: boolean;
  adminSource: AdminSource | null;
  isAdmin: boolean;
  memberCount: number | null;
  // Loads the tarvel again (the meta query's refetch key).
  refresh(): void;
  // What the page shows at once after an archive or unarchive, and after
  // the viewer left the tarvel, ahead of the next load.
  setArchivedAt?(archivedAt: string | null): void;
  markLeft?(): void;
}

export const TarvelRouteContext = createContext<TarvelRouteValue | null>(null);

export function useTarvelRoute(): TarvelRouteValue {
  const value = useContext(TarvelRouteContext);
  if (!value) throw new Error('useTarvelRoute must be used within a tarvel page');
  return value;
}

export function useOptionalTarvelRoute(): TarvelRouteValue | null {
  return useContext(TarvelRouteContext);
}

// Where the build pane is. The `build` query value encodes it.
export type BuildTab = 'build' | 'sharing' | 'settings';
export interface BuildLocation {
  tab: BuildTab;
  // build: "setup", "pages", "data", "automation"; settings: "general",
  // "recovery"; sharing: none.
  sub: string | null;
  detail: string | null;
}
