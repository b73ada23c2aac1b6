// The rules behind the frame's dialogs, kept apart from their screens.

// A tarvel the dialogs can offer (a joined one: a destination or a chat).
export interface FrameTarvel {
  id: string;
  name: string;
  displayName?: string | null;
  // The name in its route, when it differs from `name`.
  routeName?: string | null;
  color?: string | null;
  iconReaction?: { kind?: string | null; emojiNative?: string | null; customReactionName?: string | null; customReactionImageUrl?: string | null } | null;
  isProtected?: boolean | null;
  visibility?: string | null;
}

export function tarvelLabel(tarvel: FrameTarvel): string {
  return tarvel.displayName || tarvel.name;
}

export function avatarOf(tarvel: FrameTarvel) {
  return { name: tarvel.name, color: tarvel.color ?? null, iconReaction: tarvel.iconReaction ?? null, isProtected: tarvel.isProtected === true };
}

// The tarvel's path inside the workspace ("/tarvels/<name>").
export function tarvelRoute(tarvel: Pick<FrameTarvel, 'name' | 'routeName'>): string {
  return '/tarvels/' + encodeURIComponent(tarvel.routeName || tarvel.name);
}

// ---- Create Tarvel ----

export type TarvelVisibility = 'PRIVATE' | 'ACCOUNT';

export interface MemberCandidate {
  id: string;
  displayName?: string | null;
  email?: string | null;
  avatarUrl?: string | null;
}

export function memberLabel(user: MemberCandidate): string {
  return user.displayName || user.email || user.id;
}

// Display name or e-mail containing the text, case-insensitively.
export function matchingMembers(users: readonly MemberCandidate[], search: string): MemberCandidate[] {
  const needle = search.trim().toLowerCase();
  if (needle === '') return [...users];
  return users.filter((u) => (u.displayName ?? '').toLowerCase().includes(needle) || (u.email ?? '').toLowerCase().includes(needle));
}

export interface CreateTarvelForm {
  name: string;
  visibility: TarvelVisibility;
  memberUserIds: readonly string[];
  // The stored icon text, or null for the name's letter.
  iconReaction: string | null;
  isProtected: boolean;
}

export function canCreateTarvel(form: Pick<CreateTarvelForm, 'name'>): boolean {
  return form.name.trim() !== '';
}

export function createTarvelInput(form: CreateTarvelForm) {
  return {
    name: form.name.trim(),
    visibility: form.visibility,
    memberUserIds: [...form.memberUserIds],
    iconReaction: form.iconReaction,
    isProtected: form.isProtected,
  };
}

// ---- New message ----

// Tarvels whose name contains the text, case-insensitively.
export function matchingTarvels<T extends FrameTarvel>(tarvels: readonly T[], search: string): T[] {
  const needle = search.trim().toLowerCase();
  if (needle === '') return [...tarvels];
  return tarvels.filter((t) => tarvelLabel(t).toLowerCase().includes(needle) || t.name.toLowerCase().includes(needle));
}

// The message's content as the chat keeps it; the full composer replaces
// the plain text later.
export function messagePayload(text: string): { content: string; messageType: 'user_message' } {
  return { content: text, messageType: 'user_message' };
}

// What a rich composer wrote: its blocks and the people and files it names.
export function composedMessagePayload(content: unknown, extras: Readonly<Record<string, unknown>>): Record<string, unknown> {
  return { ...extras, content, messageType: 'user_message' };
}

export function canSendMessage(tarvelId: string | null, text: string): boolean {
  return tarvelId !== null && text.trim() !== '';
}

// ---- Make a copy ----

export const COPY_NAME_LIMIT = 255;
export const SEARCH_DESTINATIONS_ABOVE = 6;

export function initialCopyName(title: string | null | undefined): string {
  const base = title && title.trim() !== '' ? title : 'Untitled';
  return cutCopyName('Copy of ' + base);
}

// Cut by code points, so no emoji is split in half.
export function cutCopyName(name: string): string {
  const points = Array.from(name);
  return points.length <= COPY_NAME_LIMIT ? name : points.slice(0, COPY_NAME_LIMIT).join('');
}

export interface CopyDestination extends FrameTarvel {
  current: boolean;
}

// The source tarvel first (marked current), then the others in their order.
export function copyDestinations(source: FrameTarvel | null, tarvels: readonly FrameTarvel[]): CopyDestination[] {
  const others = tarvels.filter((t) => t.id !== source?.id).map((t) => ({ ...t, current: false }));
  return source ? [{ ...source, current: true }, ...others] : others;
}

// With more than six destinations a search narrows them; the chosen one stays listed.
export function visibleDestinations(all: readonly CopyDestination[], search: string, chosenId: string | null): CopyDestination[] {
  if (all.length <= SEARCH_DESTINATIONS_ABOVE) return [...all];
  const needle = search.trim().toLowerCase();
  if (needle === '') return [...all];
  return all.filter((t) => t.id === chosenId || tarvelLabel(t).toLowerCase().includes(needle));
}

export function noDestinationMatch(search: string): string {
  return `No Tarvels match “${search.trim()}”.`;
}

export function canCopy(name: string, destinationId: string | null, copying: boolean): boolean {
  return !copying && name.trim() !== '' && destinationId !== null;
}

// One request id per name and destination: repeating a copy (after a lost
// answer, say) reuses its id, so the service makes it once.
export class CopyRequestIds {
  private readonly ids = new Map<string, string>();

  constructor(private readonly makeId: () => string = () => crypto.randomUUID()) {}

  idFor(name: string, destinationId: string): string {
    const key = JSON.stringify([name, destinationId]);
    let id = this.ids.get(key);
    if (id === undefined) {
      id = this.makeId();
      this.ids.set(key, id);
    }
    return id;
  }
}

export const COPY_ANSWER_FAILED = 'The copy failed';
export const COPY_SHOWN_FAILED = 'The copy failed. Try again.';

export function copyDescription(title: string | null | undefined): string {
  const shown = title && title.trim() !== '' ? title : 'Untitled';
  return `The copy starts with “${shown}” as it is now, with no discussion. It remembers where it came from.`;
}

export function copiedArtifactRoute(destination: Pick<FrameTarvel, 'name' | 'routeName'>, artifactId: string): string {
  return tarvelRoute(destination) + '/artifacts/' + encodeURIComponent(artifactId);
}
