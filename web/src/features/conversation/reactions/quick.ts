// The quick reaction bar and the reaction pills under a message.
import type { ReactionGroup } from '@features/conversation/message-content/index.ts';
import { normalizeReactionName, reactionKey, reactionLabel, type ReactionKind } from '@features/conversation/message-content/index.ts';

export const DEFAULT_QUICK_EMOJI: readonly string[] = ['👍', '👀', '✅', '❤️', '🎉'];
export const QUICK_REACTION_LIMIT = 5;
export const PILL_HOVER_DELAY_MS = 200;

export interface ReactionShortcut {
  key?: string | null;
  kind: string;
  emojiNative?: string | null;
  customReactionName?: string | null;
  customReactionFileId?: string | null;
  customReactionImageUrl?: string | null;
  useCount?: number | null;
  lastUsedAt?: string | null;
}

export interface QuickReaction {
  key: string;
  kind: ReactionKind;
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionImageUrl: string | null;
  // "React with 👍" or "React with :party_parrot:".
  label: string;
  active: boolean;
}

// The viewer's shortcuts, then the defaults, each key once, five at most.
export function quickReactions(shortcuts: readonly ReactionShortcut[] | null | undefined, groups: readonly ReactionGroup[] = []): QuickReaction[] {
  const reacted = new Set(groups.filter((g) => g.hasReacted).map((g) => g.key));
  const offered: QuickReaction[] = [];
  const seen = new Set<string>();
  const offer = (kind: ReactionKind, emojiNative: string | null, customReactionName: string | null, imageUrl: string | null) => {
    if (offered.length >= QUICK_REACTION_LIMIT) return;
    const key = reactionKey({ kind, emojiNative, customReactionName });
    if (!key || seen.has(key)) return;
    seen.add(key);
    const identity = { kind, emojiNative, customReactionName };
    offered.push({
      key,
      kind,
      emojiNative: kind === 'unicode' ? (emojiNative ?? '').trim() : null,
      customReactionName: kind === 'custom' ? normalizeReactionName(customReactionName) : null,
      customReactionImageUrl: kind === 'custom' ? imageUrl : null,
      label: 'React with ' + reactionLabel(identity),
      active: reacted.has(key),
    });
  };
  for (const s of shortcuts ?? []) {
    if (s.kind !== 'unicode' && s.kind !== 'custom') continue;
    offer(s.kind, s.emojiNative ?? null, s.customReactionName ?? null, s.customReactionImageUrl ?? null);
  }
  for (const emoji of DEFAULT_QUICK_EMOJI) offer('unicode', emoji, null, null);
  return offered;
}

// Shortcuts of kinds this client does not know are left out.
export function usableShortcuts(shortcuts: readonly ReactionShortcut[] | null | undefined): ReactionShortcut[] {
  return (shortcuts ?? []).filter((s) => s.kind === 'unicode' || s.kind === 'custom');
}

export interface ReactionPill {
  key: string;
  kind: ReactionKind;
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionImageUrl: string | null;
  count: number;
  highlighted: boolean;
  // The names shown on hover.
  people: string;
}

export const NO_REACTIONS_YET = 'No reactions yet';

export function reactionPeople(group: Pick<ReactionGroup, 'users'>): string {
  const names = group.users.map((u) => u.displayName || u.handle || '').filter((n) => n !== '');
  return names.length === 0 ? NO_REACTIONS_YET : names.join(', ');
}

export function reactionPills(groups: readonly ReactionGroup[] | null | undefined, viewerId: string | null): ReactionPill[] {
  return (groups ?? [])
    .filter((g) => g.count > 0 || g.users.length > 0)
    .map((g) => ({
      key: g.key,
      kind: g.kind,
      emojiNative: g.emojiNative,
      customReactionName: g.customReactionName,
      customReactionImageUrl: g.customReactionImageUrl,
      count: Math.max(g.count, g.users.length),
      highlighted: viewerId !== null && g.users.some((u) => u.id === viewerId),
      people: reactionPeople(g),
    }));
}

export interface ToggleReactionInput {
  messageId: string;
  kind: ReactionKind;
  emojiNative: string | null;
  customReactionName: string | null;
}

export type ReactionChoice = { kind: 'unicode'; emojiNative: string } | { kind: 'custom'; customReactionName: string };

// The toggle mutation's input: only the field of the reaction's own kind.
export function toggleReactionInput(messageId: string, reaction: { kind: string; emojiNative?: string | null; customReactionName?: string | null }): ToggleReactionInput | null {
  if (reaction.kind === 'custom') {
    const name = normalizeReactionName(reaction.customReactionName);
    return name === '' ? null : { messageId, kind: 'custom', emojiNative: null, customReactionName: name };
  }
  const emoji = (reaction.emojiNative ?? '').trim();
  return emoji === '' ? null : { messageId, kind: 'unicode', emojiNative: emoji, customReactionName: null };
}
