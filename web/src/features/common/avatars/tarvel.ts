// A tarvel's avatar: colour, mark, frame and icon storage.
import { hashIndex } from './person';

export const TARVEL_HUES = {
  blue: 225,
  emerald: 135,
  amber: 45,
  rose: 345,
  violet: 285,
  cyan: 195,
  orange: 15,
  pink: 315,
  teal: 165,
  indigo: 255,
} as const;
export type TarvelColour = keyof typeof TARVEL_HUES;
const TARVEL_COLOURS = Object.keys(TARVEL_HUES) as TarvelColour[];

// Older colour words, each drawn as one of the colours above.
export const TARVEL_COLOUR_ALIASES: Readonly<Record<string, TarvelColour>> = {
  steel: 'blue',
  aqua: 'cyan',
  sea: 'teal',
  sage: 'emerald',
  ochre: 'amber',
  clay: 'orange',
  coral: 'rose',
  mauve: 'pink',
  iris: 'violet',
  denim: 'indigo',
};

export const TARVEL_AVATAR_SIZES = { sm: 16, md: 24, lg: 32, xl: 48 } as const;
export type TarvelAvatarSize = keyof typeof TARVEL_AVATAR_SIZES;

export function tarvelColourOf(colour: string | null | undefined, name: string | null | undefined): TarvelColour {
  const word = (colour ?? '').trim().toLowerCase();
  if (Object.hasOwn(TARVEL_HUES, word)) return word as TarvelColour;
  const alias = Object.hasOwn(TARVEL_COLOUR_ALIASES, word) ? TARVEL_COLOUR_ALIASES[word] : undefined;
  if (alias) return alias;
  return TARVEL_COLOURS[hashIndex(name ?? '', TARVEL_COLOURS.length)];
}

export function tarvelHueOf(colour: string | null | undefined, name: string | null | undefined): number {
  return TARVEL_HUES[tarvelColourOf(colour, name)];
}

export interface IconReactionLike {
  kind?: string | null;
  emojiNative?: string | null;
  customReactionName?: string | null;
  customReactionImageUrl?: string | null;
}

export type TarvelMark =
  | { kind: 'emoji'; emoji: string }
  | { kind: 'custom'; name: string; imageUrl: string | null }
  | { kind: 'letter'; letter: string };

export function tarvelMarkOf(iconReaction: IconReactionLike | null | undefined, name: string | null | undefined): TarvelMark {
  if (iconReaction?.customReactionName) {
    return { kind: 'custom', name: iconReaction.customReactionName, imageUrl: iconReaction.customReactionImageUrl ?? null };
  }
  if (iconReaction?.emojiNative) return { kind: 'emoji', emoji: iconReaction.emojiNative };
  const first = Array.from((name ?? '').trim())[0];
  return { kind: 'letter', letter: first ? first.toUpperCase() : '#' };
}

export interface FrameGeometry {
  stroke: number;
  radius: number;
  closed: boolean;
  fillOpacity: number;
}

export function tarvelFrame(height: number, options: { protected?: boolean; active?: boolean }): FrameGeometry {
  const base = Math.max(1.5, height * 0.085);
  const radius = Math.max(height * 0.12, base);
  if (options.protected) return { stroke: base * 1.5, radius, closed: true, fillOpacity: options.active ? 0.3 : 0.2 };
  return { stroke: base, radius, closed: false, fillOpacity: options.active ? 0.16 : 0 };
}

export function statusMarkSize(height: number, withLogo: boolean): number {
  return Math.max(5, Math.round(height * (withLogo ? 0.42 : 0.34)));
}

export const CUSTOM_REACTION_NAME_ERROR =
  'Custom reaction names must be 1-64 chars and use lowercase letters, numbers, underscores, plus, or hyphen';

export type TarvelIcon = { kind: 'unicode'; emoji: string } | { kind: 'custom'; name: string };

export function normaliseCustomReactionName(raw: string): string {
  const name = raw.trim().toLowerCase().replace(/^:+|:+$/g, '');
  if (!/^[a-z0-9_+-]{1,64}$/.test(name)) throw new Error(CUSTOM_REACTION_NAME_ERROR);
  return name;
}

// The stored text of an icon; an empty emoji stores nothing.
export function encodeTarvelIcon(icon: TarvelIcon): string | null {
  if (icon.kind === 'unicode') return icon.emoji ? `unicode:${icon.emoji}` : null;
  return `custom:${normaliseCustomReactionName(icon.name)}`;
}

// Icons saved by older releases by name.
export const LEGACY_TARVEL_ICONS: Readonly<Record<string, string>> = {
  hash: '#️⃣',
  folder: '📁',
  layers: '🗂️',
  target: '🎯',
  compass: '🧭',
  rocket: '🚀',
  lightbulb: '💡',
  code: '💻',
  palette: '🎨',
  megaphone: '📣',
  users: '👥',
  building: '🏢',
  book: '📖',
  shield: '🛡️',
  heart: '❤️',
  globe: '🌐',
  star: '⭐',
  zap: '⚡',
  wrench: '🔧',
  chart: '📊',
};

export function decodeTarvelIcon(stored: string | null | undefined): TarvelIcon | null {
  if (!stored) return null;
  if (stored.startsWith('unicode:')) {
    const emoji = stored.slice('unicode:'.length);
    return emoji ? { kind: 'unicode', emoji } : null;
  }
  if (stored.startsWith('custom:')) {
    try {
      return { kind: 'custom', name: normaliseCustomReactionName(stored.slice('custom:'.length)) };
    } catch {
      return null;
    }
  }
  const legacy = Object.hasOwn(LEGACY_TARVEL_ICONS, stored) ? LEGACY_TARVEL_ICONS[stored] : undefined;
  return legacy ? { kind: 'unicode', emoji: legacy } : null;
}

export interface ParticipatingWorkspace {
  workspaceId?: string | null;
  slug?: string | null;
  businessName?: string | null;
  logoUrl?: string | null;
}

export interface LinkedAccount {
  name: string;
  logoUrl: string | null;
}

export function linkedAccountOf(
  workspaces: readonly ParticipatingWorkspace[] | null | undefined,
  viewerWorkspaceId: string | null | undefined,
): LinkedAccount | null {
  const other = (workspaces ?? []).find((w) => w.workspaceId !== viewerWorkspaceId);
  if (!other) return null;
  return { name: other.businessName || other.slug || '', logoUrl: other.logoUrl ?? null };
}
