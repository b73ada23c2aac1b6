// The checks the workspace settings run on a new custom reaction.
import { normalizeReactionName } from '@features/conversation/message-content/index.ts';

export const NAME_REQUIRED = 'Reaction type name is required.';
export const NAME_INVALID = 'Use 1-64 lowercase letters, numbers, underscores, plus, or hyphen.';
export const IMAGE_REQUIRED = 'A reaction image is required.';
export const IMAGE_TYPE_INVALID = 'Use a PNG, JPEG, GIF, or WebP image.';
export const IMAGE_TOO_LARGE = 'Reaction images must be 512KB or smaller.';
export const REACTION_IMAGE_MAX_BYTES = 512 * 1024;
export const REACTION_IMAGE_TYPES: readonly string[] = ['image/png', 'image/jpeg', 'image/gif', 'image/webp'];

const NAME = /^[a-z0-9_+-]{1,64}$/;

export const normalizeReactionTypeName = normalizeReactionName;

// The error text, or null when the name can be saved.
export function validateReactionTypeName(name: string): string | null {
  const normalized = normalizeReactionTypeName(name);
  if (normalized === '') return NAME_REQUIRED;
  return NAME.test(normalized) ? null : NAME_INVALID;
}

export function parseAliasesInput(input: string, name = ''): string[] {
  const own = normalizeReactionTypeName(name);
  const aliases: string[] = [];
  for (const part of input.split(',')) {
    const alias = normalizeReactionTypeName(part);
    if (alias === '' || alias === own || aliases.includes(alias)) continue;
    aliases.push(alias);
  }
  return aliases;
}

export function validateReactionImage(file: { type: string; size: number } | null | undefined): string | null {
  if (!file) return IMAGE_REQUIRED;
  if (!REACTION_IMAGE_TYPES.includes(file.type.toLowerCase())) return IMAGE_TYPE_INVALID;
  return file.size > REACTION_IMAGE_MAX_BYTES ? IMAGE_TOO_LARGE : null;
}
