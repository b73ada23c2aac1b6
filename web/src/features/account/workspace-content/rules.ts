// The workspace content pages' rules: a reaction's draft, the library's
// order and wording, the order of Tarvel email addresses and the grouping
// and facts of Data adapters.
import {
  IMAGE_REQUIRED, parseAliasesInput, normalizeReactionTypeName, validateReactionImage, validateReactionTypeName,
} from '@features/conversation/reactions/index.ts';

export const REACTION_POLICIES = ['admins_only', 'all_members'] as const;
export type ReactionPolicy = (typeof REACTION_POLICIES)[number];

// An unknown policy reads as the default, the stricter one.
export const policyOf = (value: string | null | undefined): ReactionPolicy => (value === 'all_members' ? 'all_members' : 'admins_only');

export interface LibraryReaction {
  id: string;
  name: string;
  aliases: readonly string[];
  fileId?: string | null;
  imageUrl?: string | null;
}

// The service's image store answers a confirmed file under this path even
// before the type carries an address of its own.
export function reactionTypeImageUrl(type: Pick<LibraryReaction, 'fileId' | 'imageUrl'>, webOrigin: string): string | null {
  if (type.imageUrl) return type.imageUrl;
  return type.fileId ? webOrigin.replace(/\/+$/, '') + '/api/images/' + encodeURIComponent(type.fileId) + '/reaction-md' : null;
}

export function sortedLibrary<T extends LibraryReaction>(types: readonly T[]): T[] {
  return [...types].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

export const libraryCount = (count: number) => count + (count === 1 ? ' custom reaction' : ' custom reactions');

export const aliasesLine = (aliases: readonly string[]) => (aliases.length === 0 ? 'No aliases' : aliases.map((a) => ':' + a + ':').join(' '));

export interface ReactionDraft {
  name: string;
  aliasesText: string;
  // The newly chosen image; none keeps the saved one when editing.
  image: { type: string; size: number } | null;
  // Editing a type that has an image already.
  hasSavedImage: boolean;
}

export type DraftCheck = { ok: true; name: string; aliases: string[] } | { ok: false; error: string };

// Name first, as the member reads the dialog top-down after the image only
// when the name is sound.
export function checkReactionDraft(draft: ReactionDraft): DraftCheck {
  const nameError = validateReactionTypeName(draft.name);
  if (nameError) return { ok: false, error: nameError };
  if (draft.image) {
    const imageError = validateReactionImage(draft.image);
    if (imageError) return { ok: false, error: imageError };
  } else if (!draft.hasSavedImage) {
    return { ok: false, error: IMAGE_REQUIRED };
  }
  const name = normalizeReactionTypeName(draft.name);
  return { ok: true, name, aliases: parseAliasesInput(draft.aliasesText, name) };
}

export interface TarvelEmailAddress {
  id: string;
  address: string;
  paused: boolean;
  tarvelArchived: boolean;
}

// Paused addresses are the ones an admin acts on; archived Tarvels' last.
export function orderedAddresses<T extends TarvelEmailAddress>(addresses: readonly T[]): T[] {
  const rank = (a: T) => (a.tarvelArchived ? 2 : a.paused ? 0 : 1);
  return [...addresses].sort((a, b) => rank(a) - rank(b) || a.address.localeCompare(b.address));
}

export function addressState(address: TarvelEmailAddress, emailEnabled: boolean): string {
  if (address.tarvelArchived) return 'Tarvel archived';
  if (!emailEnabled) return 'Paused for the workspace';
  return address.paused ? 'Paused' : 'Receiving and sending';
}

// The page's status line, in the words of a Tarvel's own email status.
export function workspaceEmailStatus(addresses: readonly TarvelEmailAddress[], emailEnabled: boolean): string {
  if (addresses.length === 0) return 'No Tarvel addresses yet';
  if (!emailEnabled) return 'Off · ' + addresses.length + ' paused';
  const receiving = addresses.filter((a) => !a.paused && !a.tarvelArchived).length;
  return receiving > 0 ? receiving + ' receiving' : addresses.length + ' paused';
}

export interface DataAdapterRow {
  id: string;
  title: string;
  tarvelId: string;
  tarvelName: string;
  tarvelArchived: boolean;
  ownerUserId: string | null | undefined;
  ownerName: string | null | undefined;
  secretsNeedingValue: number;
}

export const adapterNeedsYou = (adapter: DataAdapterRow) => !adapter.tarvelArchived && (!adapter.ownerUserId || adapter.secretsNeedingValue > 0);

const byText = (a: string, b: string) => a.localeCompare(b);

export interface AdapterGroups<T> {
  needsYou: T[];
  tarvels: { tarvelId: string; tarvelName: string; adapters: T[] }[];
}

export function groupAdapters<T extends DataAdapterRow>(adapters: readonly T[]): AdapterGroups<T> {
  const sorted = [...adapters].sort((a, b) => byText(a.title, b.title));
  const groups = new Map<string, { tarvelId: string; tarvelName: string; adapters: T[] }>();
  for (const adapter of sorted) {
    const group = groups.get(adapter.tarvelId) ?? { tarvelId: adapter.tarvelId, tarvelName: adapter.tarvelName, adapters: [] };
    group.adapters.push(adapter);
    groups.set(adapter.tarvelId, group);
  }
  return {
    needsYou: sorted.filter(adapterNeedsYou),
    tarvels: [...groups.values()].sort((a, b) => byText(a.tarvelName, b.tarvelName) || byText(a.tarvelId, b.tarvelId)),
  };
}

// Only the owner hands an adapter on, since the owner's authority runs it;
// an ownerless one may be taken up by anyone.
export const canHandOn = (adapter: Pick<DataAdapterRow, 'ownerUserId'>, viewerId: string | null | undefined) => !adapter.ownerUserId || adapter.ownerUserId === viewerId;

export const readableReason = (reason: string | null | undefined) => (reason ?? '').replace(/_/g, ' ').trim();

export function shortDate(at: string | null | undefined): string | null {
  if (!at) return null;
  const date = new Date(at);
  if (Number.isNaN(date.getTime())) return null;
  return date.toLocaleDateString('en-US', { month: 'short', day: 'numeric', year: 'numeric' });
}
