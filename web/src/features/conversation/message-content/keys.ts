// A reaction's identity: the same emoji or the same custom name, however it
// was written, is one key.

export type ReactionKind = 'unicode' | 'custom';

export interface ReactionIdentity {
  kind: ReactionKind | string;
  emojiNative?: string | null;
  customReactionName?: string | null;
}

// Trimmed, lower case, without the colons of ":name:".
export function normalizeReactionName(name: string | null | undefined): string {
  return (name ?? '').trim().toLowerCase().replace(/^:+/, '').replace(/:+$/, '');
}

export function reactionKey(reaction: ReactionIdentity): string | null {
  if (reaction.kind === 'custom') {
    const name = normalizeReactionName(reaction.customReactionName);
    return name === '' ? null : 'custom:' + name;
  }
  const emoji = (reaction.emojiNative ?? '').trim();
  return emoji === '' ? null : 'unicode:' + emoji;
}

// The label a reaction reads as where no image or glyph can show.
export function reactionLabel(reaction: ReactionIdentity): string {
  if (reaction.kind === 'custom') {
    const name = normalizeReactionName(reaction.customReactionName);
    return ':' + (name === '' ? 'custom' : name) + ':';
  }
  return (reaction.emojiNative ?? '').trim();
}
