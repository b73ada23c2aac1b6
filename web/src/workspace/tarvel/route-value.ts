// The tarvel as the service answers it for this viewer, and how the page's
// route value is made from it.
import type { LocalRoot } from '@workspace/local-folders/index.ts';
import type { AdminSource, TarvelIconReaction, TarvelLocalFolder, TarvelOfRoute, TarvelRouteValue } from './context.ts';

export interface IconReactionRecord {
  kind: string | null;
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionFileId: string | null;
  customReactionImageUrl: string | null;
}

export interface OverlayRecord {
  tarvelId: string;
  sidebarName: string | null;
  color: string | null;
  icon: string | null;
  archiveForSide: boolean;
}

export interface AdminRecord {
  userId: string | null;
  displayName: string | null;
  handle: string | null;
  avatarUrl: string | null;
}

export interface CodeSourceRecord {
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
  isPrimary: boolean | null;
}

// The meta query's tarvel.
export interface TarvelMetaRecord {
  id: string;
  name: string;
  displayName: string | null;
  routeName: string | null;
  hostTarvelName: string | null;
  visibility: string | null;
  color: string | null;
  icon: string | null;
  iconReaction: IconReactionRecord | null;
  archivedAt: string | null;
  isProtected: boolean | null;
  hiddenDestinations: readonly string[] | null;
  intentProfile: string | null;
  guestsMayInvite: boolean | null;
  side: string | null;
  isMember: boolean | null;
  viewerRole: string | null;
  memberCount: number | null;
  admins: readonly AdminRecord[] | null;
  codeSources: readonly CodeSourceRecord[] | null;
  overlay: OverlayRecord | null;
}

export interface RouteViewer {
  accountId: string;
  userId: string;
  // A workspace admin.
  isAdmin: boolean;
}

const present = (text: string | null | undefined): string | null => (text && text.trim() !== '' ? text : null);

function iconReactionOf(record: IconReactionRecord | null): TarvelIconReaction | null {
  if (!record) return null;
  const name = present(record.customReactionName) ?? present(record.emojiNative);
  return name ? { name, imageUrl: record.customReactionImageUrl ?? null } : null;
}

export function adminSourceOf(isMember: boolean, viewerRole: string | null, workspaceAdmin: boolean): AdminSource | null {
  if ((viewerRole ?? '').toUpperCase() === 'ADMIN') return 'tarvel_owner';
  if (isMember && workspaceAdmin) return 'account_admin';
  return null;
}

// This computer's roots bound to the tarvel.
export function localFoldersOf(roots: readonly LocalRoot[], tarvelId: string): TarvelLocalFolder[] {
  return roots
    .filter((root) => root.tarvelId === tarvelId && present(root.bindingId))
    .map((root) => ({
      bindingId: root.bindingId!,
      displayName: present(root.displayName) ?? root.rootDir.split('/').filter(Boolean).pop() ?? root.rootDir,
      rootDir: root.rootDir,
      enabledTools: root.enabledTools ?? [],
      codeSourceId: root.codeSourceId ?? null,
      repositorySubpath: root.repositorySubpath ?? null,
      bindingRevision: root.bindingRevision ?? null,
      stale: root.stale === true,
      linkedWorktree: root.linkedWorktree === true,
    }));
}

export function tarvelOfRoute(meta: TarvelMetaRecord, localFolders: TarvelLocalFolder[] = []): TarvelOfRoute {
  const side = (meta.side ?? '').toLowerCase() === 'guest' ? 'guest' : 'host';
  const overlay = side === 'guest' ? meta.overlay : null;
  const ownName = present(meta.displayName) ?? meta.name;
  const routeName = present(meta.routeName) ?? meta.name;
  return {
    id: meta.id,
    name: present(overlay?.sidebarName) ?? ownName,
    routeName,
    hostTarvelName: present(meta.hostTarvelName) ?? routeName,
    visibility: (meta.visibility ?? '').toUpperCase() === 'PRIVATE' ? 'PRIVATE' : 'ACCOUNT',
    color: overlay ? overlay.color : meta.color,
    icon: overlay ? overlay.icon : meta.icon,
    // A guest's view has no reaction of its own.
    iconReaction: iconReactionOf(meta.iconReaction),
    archivedAt: meta.archivedAt ?? null,
    isProtected: meta.isProtected === true,
    hiddenDestinations: (meta.hiddenDestinations ?? []).map((d) => d.toLowerCase()),
    intentProfile: meta.intentProfile ?? null,
    codeSources: (meta.codeSources ?? []).map((s) => ({ ...s, isPrimary: s.isPrimary === true })),
    localFolders,
    side,
    guestsMayInvite: meta.guestsMayInvite === true,
    admins: (meta.admins ?? [])
      .filter((a) => present(a.userId))
      .map((a) => ({ id: a.userId!, displayName: present(a.displayName) ?? present(a.handle) ?? a.userId!, avatarUrl: a.avatarUrl ?? null })),
  };
}

export function routeValueOf(input: {
  workspace: string;
  meta: TarvelMetaRecord;
  viewer: RouteViewer | null;
  localFolders?: TarvelLocalFolder[];
  refresh(): void;
  setArchivedAt?(archivedAt: string | null): void;
  markLeft?(): void;
}): TarvelRouteValue {
  const isMember = input.meta.isMember === true;
  const adminSource = adminSourceOf(isMember, input.meta.viewerRole, input.viewer?.isAdmin === true);
  return {
    workspace: input.workspace,
    accountId: input.viewer?.accountId ?? '',
    userId: input.viewer?.userId ?? '',
    tarvel: tarvelOfRoute(input.meta, input.localFolders),
    isMember,
    adminSource,
    isAdmin: adminSource !== null,
    memberCount: input.meta.memberCount ?? null,
    refresh: input.refresh,
    setArchivedAt: input.setArchivedAt,
    markLeft: input.markLeft,
  };
}

// A pushed overlay replaces the one the meta query answered.
export function withOverlay(meta: TarvelMetaRecord, overlay: OverlayRecord): TarvelMetaRecord {
  return overlay.tarvelId === meta.id ? { ...meta, overlay } : meta;
}

// Whether an access-revoked push takes this tarvel away from the viewer.
export function revokesViewer(event: { tarvelId: string; accountId: string; userIds: readonly string[] | null }, tarvelId: string, accountId: string, userId: string): boolean {
  if (event.tarvelId !== tarvelId || event.accountId !== accountId) return false;
  const users = event.userIds ?? [];
  return users.length === 0 || users.includes(userId);
}
