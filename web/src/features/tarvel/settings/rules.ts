// The settings sections' rules, apart from React: the address slug a name
// becomes, what the name field says and asks, which fields a save sends,
// who may leave, and the texts of archiving, recovery and sharing.
import type { TarvelRouteValue, TarvelVisibility } from '@workspace/tarvel/index.ts';

export const SLUG_MAX_LENGTH = 48;

// Trimmed, lower-cased, runs of anything but a-z and 0-9 made one "-",
// dashes at the ends removed and cut to 48. The cut can leave a dash at the
// end, which is removed again so that no address ends in one.
export function slugOfName(name: string): string {
  const slug = name
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
  return slug.slice(0, SLUG_MAX_LENGTH).replace(/-+$/, '');
}

export type TarvelSide = 'host' | 'guest';

export interface NameFieldState {
  side: TarvelSide;
  // What the field holds now.
  draft: string;
  // The slug the tarvel's addresses use today.
  currentSlug: string;
  hostName: string;
  // A guest's saved alias; null when it has none and sees the host's name.
  alias: string | null;
}

export type NameChange =
  | { kind: 'none'; hint: string }
  | { kind: 'invalid'; hint: string }
  | { kind: 'rename'; slug: string; hint: string }
  | { kind: 'remove-alias'; hint: string };

export function fieldLabel(side: TarvelSide): 'Name' | 'Alias' {
  return side === 'host' ? 'Name' : 'Alias';
}

// What the field's text would change, with the hint shown under it.
export function nameChange(state: NameFieldState): NameChange {
  const same = { kind: 'none', hint: 'Same as the current name.' } as const;
  if (state.side === 'guest' && state.draft.trim() === '') {
    return state.alias === null ? same : { kind: 'remove-alias', hint: `Goes back to ${state.hostName}.` };
  }
  const slug = slugOfName(state.draft);
  if (slug === '') return { kind: 'invalid', hint: 'Use at least one letter or number.' };
  const current = state.side === 'guest' ? (state.alias === null ? null : slugOfName(state.alias)) : state.currentSlug;
  if (slug === current) return same;
  return { kind: 'rename', slug, hint: `Becomes @${slug}.` };
}

export interface Confirmation {
  title: string;
  description: string;
  confirmLabel: string;
}

// The question Enter asks before a change of name; none when nothing would change.
export function nameConfirmation(side: TarvelSide, change: NameChange, oldSlug: string, hostName: string): Confirmation | null {
  if (change.kind === 'remove-alias') {
    return {
      title: 'Remove your alias?',
      description: `Your workspace goes back to calling it ${hostName}, and its address here changes with it.`,
      confirmLabel: 'Remove alias',
    };
  }
  if (change.kind !== 'rename') return null;
  if (side === 'guest') {
    return {
      title: `Change your alias to ${change.slug}?`,
      description: `Only your workspace sees it. Its address here becomes /tarvels/${change.slug}, so links that use ${oldSlug} stop working.`,
      confirmLabel: 'Change alias',
    };
  }
  return {
    title: `Rename this Tarvel to ${change.slug}?`,
    description: `Its address becomes /tarvels/${change.slug} and its @-mention @${change.slug} for everyone. Links and @-mentions that use ${oldSlug} stop working.`,
    confirmLabel: 'Rename',
  };
}

// The host's fields as a save compares them.
export interface HostFields {
  name: string;
  visibility: TarvelVisibility;
  color: string | null;
  icon: string | null;
  iconReaction: string | null;
  guestsMayInvite: boolean;
  hiddenDestinations: readonly string[];
  isProtected: boolean;
}

export type HostUpdateInput = { tarvelId: string } & Partial<Omit<HostFields, 'hiddenDestinations'> & { hiddenDestinations: string[] }>;

const destinationSet = (list: readonly string[]) => [...new Set(list.map((d) => d.toLowerCase()))].sort().join('\n');

// Only the fields that differ from the saved ones; null when none does.
// Hidden destinations travel upper-cased and compare without case or order.
export function hostUpdateInput(tarvelId: string, saved: HostFields, next: Partial<HostFields>): HostUpdateInput | null {
  const input: HostUpdateInput = { tarvelId };
  let changed = false;
  for (const key of ['name', 'visibility', 'color', 'icon', 'iconReaction', 'guestsMayInvite', 'isProtected'] as const) {
    if (!(key in next) || next[key] === undefined || next[key] === saved[key]) continue;
    (input as Record<string, unknown>)[key] = next[key];
    changed = true;
  }
  if (next.hiddenDestinations !== undefined && destinationSet(next.hiddenDestinations) !== destinationSet(saved.hiddenDestinations)) {
    input.hiddenDestinations = [...new Set(next.hiddenDestinations.map((d) => d.toUpperCase()))];
    changed = true;
  }
  return changed ? input : null;
}

export interface Overlay {
  sidebarName: string | null;
  color: string | null;
  icon: string | null;
  archiveForSide: boolean;
}

export interface OverlayInput extends Overlay {
  tarvelId: string;
}

// A guest saves its whole view with the change applied; an empty alias is
// no alias at all.
export function overlayInput(tarvelId: string, saved: Overlay, change: Partial<Overlay>): OverlayInput {
  const next = { ...saved, ...change };
  const name = next.sidebarName?.trim() ?? '';
  return { tarvelId, sidebarName: name === '' ? null : name, color: next.color, icon: next.icon, archiveForSide: next.archiveForSide };
}

export const savedText = (field: string) => `${field} saved`;
export const saveFailedText = (field: string, error: unknown) => errorText(error) ?? `${field} could not be saved`;
export const NO_OVERLAY_TEXT = 'This workspace cannot change its view of the Tarvel.';

// A failure's own message, when it has one to show.
export function errorText(error: unknown): string | null {
  return error instanceof Error && error.message.trim() !== '' ? error.message : null;
}

// The address after a rename: the tarvel's segment replaced, everything
// else kept. Null when the address is not under the tarvel.
export function renamedAddress(address: { pathname: string; search: string; hash: string }, workspace: string, oldSlug: string, newSlug: string): string | null {
  const segments = address.pathname.split('/');
  let decoded: string[];
  try {
    decoded = segments.map((s) => decodeURIComponent(s));
  } catch {
    return null;
  }
  if (decoded[1] !== workspace || decoded[2] !== 'tarvels' || decoded[3] !== oldSlug) return null;
  segments[3] = encodeURIComponent(newSlug);
  return segments.join('/') + address.search + address.hash;
}

export const protectionText = (turningOn: boolean, name: string) =>
  turningOn
    ? `What's in ${name} stays out of AI work in your other Tarvels. AI working here can still use your other Tarvels.`
    : `AI working in your other Tarvels can see what's in ${name} again.`;

// The email addresses archiving silences; null while they are being checked.
export function archiveEmailText(addresses: readonly string[] | null): string | null {
  if (addresses === null) return 'Checking its email addresses…';
  if (addresses.length === 0) return null;
  if (addresses.length === 1) return 'This email address stops receiving and sending mail. Unarchiving turns it back on.';
  return `These ${addresses.length} email addresses stop receiving and sending mail. Unarchiving turns them back on.`;
}

export const archiveEffectText = (side: TarvelSide, name: string) =>
  side === 'host' ? 'Members lose it from their Tarvels and its connections stop. An admin can restore it.' : `It leaves your workspace's rail. ${name} stays active for everyone else.`;

export type MemberRole = 'ADMIN' | 'EDITOR';

export interface Member {
  userId: string;
  displayName: string;
  avatarUrl: string | null;
  role: MemberRole;
}

export interface WorkspaceUser {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export const roleOf = (role: string): MemberRole => (role === 'ADMIN' ? 'ADMIN' : 'EDITOR');
export const ROLE_LABEL: Record<MemberRole, string> = { ADMIN: 'Admin', EDITOR: 'Editor' };
export const ROLES_TEXT = 'Admins set the Tarvel up. Editors do everything else.';
export const EVERYONE_IN_TEXT = 'Everyone here is already in.';

// The workspace's people who could be added: not yet members, not the viewer.
export function memberCandidates(users: readonly WorkspaceUser[], members: readonly Member[], viewerId: string): WorkspaceUser[] {
  const inside = new Set(members.map((m) => m.userId));
  return users.filter((u) => u.id !== viewerId && !inside.has(u.id));
}

export type LeaveCheck = { ok: true } | { ok: false; message: string };

// Whether the viewer may leave now. `members` is null while still loading.
export function leaveCheck(userId: string, members: readonly Member[] | null, viewerIsAdmin: boolean): LeaveCheck {
  const gone = { ok: false, message: 'You are no longer a member of this tarvel.' } as const;
  if (userId === '') return gone;
  if (members === null) return viewerIsAdmin ? { ok: false, message: 'Checking whether another owner is available. Try again in a moment.' } : { ok: true };
  const me = members.find((m) => m.userId === userId);
  if (!me) return gone;
  if (me.role === 'ADMIN' && members.every((m) => m.userId === userId || m.role !== 'ADMIN')) {
    return { ok: false, message: "You're the only owner. Make another member an owner before leaving." };
  }
  return { ok: true };
}

export interface RecoveryEntry {
  id: string;
  itemKind: string;
  title: string;
  removedAt: string;
  removedByName: string | null;
  removal: 'deleted' | 'moved';
  restorable: boolean;
  unavailableReason: 'inaccessible' | 'unavailable' | null;
  restoresDiscussion: boolean;
}

// Why an entry cannot come back, or what coming back brings.
export function recoveryNote(entry: Pick<RecoveryEntry, 'restorable' | 'unavailableReason' | 'restoresDiscussion'>): { restorable: boolean; text: string } {
  if (!entry.restorable) {
    return {
      restorable: false,
      text: entry.unavailableReason === 'inaccessible' ? 'This item now lives in a Tarvel you cannot access.' : 'This item is no longer available to restore.',
    };
  }
  return {
    restorable: true,
    text: entry.restoresDiscussion
      ? 'Restores the item, its captured content, and its discussion.'
      : 'Restores the item with a new, empty discussion. The original discussion is unavailable.',
  };
}

const DAY_MS = 24 * 60 * 60 * 1000;

// "expires in {n} day{s}", counting a part of a day as a day.
export function expiryText(expiresAt: string, now: number): string {
  const left = Date.parse(expiresAt) - now;
  const days = Number.isFinite(left) ? Math.max(1, Math.ceil(left / DAY_MS)) : 1;
  return `expires in ${days} day${days === 1 ? '' : 's'}`;
}

// The viewer's route value as the host-field comparison reads it.
export function savedHostFields(route: Pick<TarvelRouteValue, 'tarvel'>): HostFields {
  const t = route.tarvel;
  return {
    name: t.routeName,
    visibility: t.visibility,
    color: t.color,
    icon: t.icon,
    iconReaction: t.iconReaction ? t.iconReaction.name : null,
    guestsMayInvite: t.guestsMayInvite,
    hiddenDestinations: t.hiddenDestinations,
    isProtected: t.isProtected,
  };
}
