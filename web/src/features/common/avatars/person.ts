// What a person's or agent's avatar shows, decided without React.
import { entityTypeOf } from '@ground/kit/index.ts';

export const AVATAR_SIZES = { xs: 20, sm: 24, md: 32, lg: 48, xl: 96, xxl: 160 } as const;
export type AvatarSize = keyof typeof AVATAR_SIZES;
export type AvatarShape = 'portrait' | 'square';

export const PERSON_COLOURS = ['blue', 'emerald', 'purple', 'amber', 'rose', 'cyan', 'orange', 'indigo'] as const;
export type PersonColour = (typeof PERSON_COLOURS)[number];

export const AGENT_ICONS = [
  'bot', 'sparkles', 'brain', 'zap', 'lightbulb', 'rocket', 'star', 'heart', 'wand', 'message', 'file',
  'calendar', 'search', 'settings', 'shield', 'globe', 'code', 'terminal', 'cpu', 'database', 'cloud',
] as const;
export type AgentIcon = (typeof AGENT_ICONS)[number];

export const AGENT_COLOURS = ['gray', 'blue', 'green', 'purple', 'pink', 'orange', 'red', 'yellow', 'cyan', 'indigo'] as const;
export type AgentColour = (typeof AGENT_COLOURS)[number];

// A failed picture is tried again after these waits, then given up: three
// requests in all.
export const PICTURE_RETRY_DELAYS_MS = [2_000, 8_000] as const;

export type PresenceStatus = 'online' | 'away' | 'offline';

export interface AvatarEntity {
  id?: string | null;
  displayName?: string | null;
  name?: string | null;
  email?: string | null;
  handle?: string | null;
  avatarUrl?: string | null;
  presenceStatus?: string | null;
  icon?: string | null;
  iconColor?: string | null;
}

// h = h × 31 + code over the text, in 32-bit signed arithmetic.
export function hashText(text: string): number {
  let h = 0;
  for (let i = 0; i < text.length; i += 1) h = (Math.imul(h, 31) + text.charCodeAt(i)) | 0;
  return h;
}

export function hashIndex(text: string, modulo: number): number {
  return Math.abs(hashText(text)) % modulo;
}

export function displayNameOf(entity: AvatarEntity): string {
  return entity.displayName || entity.name || entity.email || 'Unknown';
}

export function initialsOf(name: string | null | undefined): string {
  const letters = (name ?? '')
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => Array.from(word)[0].toUpperCase());
  return letters.length > 0 ? letters.join('') : '?';
}

export function personColourOf(entity: AvatarEntity): PersonColour {
  return PERSON_COLOURS[hashIndex(entity.id || displayNameOf(entity), PERSON_COLOURS.length)];
}

export function isAgent(entity: AvatarEntity): boolean {
  return entityTypeOf(entity.id) === 'Agent';
}

export function agentIconOf(icon: string | null | undefined): AgentIcon {
  return (AGENT_ICONS as readonly string[]).includes(icon ?? '') ? (icon as AgentIcon) : 'bot';
}

export function agentColourOf(colour: string | null | undefined): AgentColour {
  return (AGENT_COLOURS as readonly string[]).includes(colour ?? '') ? (colour as AgentColour) : 'gray';
}

export function presenceOf(status: string | null | undefined): PresenceStatus {
  return status === 'online' || status === 'away' ? status : 'offline';
}

export function avatarLabel(entity: AvatarEntity, ring: PresenceStatus | null): string {
  const name = displayNameOf(entity);
  if (isAgent(entity)) return `AI avatar for ${name}`;
  return ring ? `Avatar for ${name}, status: ${ring}` : `Avatar for ${name}`;
}

export function avatarBox(size: AvatarSize, shape: AvatarShape): { width: number; height: number; radius: number } {
  const height = AVATAR_SIZES[size];
  const width = shape === 'square' ? height : Math.round((height * 3) / 4);
  return { width, height, radius: Math.round(Math.min(width, height) * 0.18 * 10) / 10 };
}

// The ring grows with the avatar.
export function ringWidth(size: AvatarSize): number {
  return AVATAR_SIZES[size] >= 96 ? 4 : AVATAR_SIZES[size] >= 48 ? 3 : AVATAR_SIZES[size] >= 32 ? 2 : 1.5;
}

// The picture's variant by size (the reaction picker's sizes: small, medium, large).
export function pictureVariant(size: AvatarSize): 'small' | 'medium' | 'large' {
  return AVATAR_SIZES[size] <= 32 ? 'small' : AVATAR_SIZES[size] <= 48 ? 'medium' : 'large';
}

export interface AvatarMenuAction {
  id: 'open' | 'copy-name' | 'copy-email' | 'copy-profile-link';
  label: string;
  value?: string;
}

// Members open their profile; everyone else is a contact.
export function avatarMenuActions(entity: AvatarEntity, profileOrigin: string, workspace: string | null): AvatarMenuAction[] {
  const type = entityTypeOf(entity.id);
  const member = type === 'User';
  const actions: AvatarMenuAction[] = [
    { id: 'open', label: member ? 'Open profile' : 'Open contact' },
    { id: 'copy-name', label: 'Copy name', value: displayNameOf(entity) },
  ];
  if (type === 'SlackUser') actions.push({ id: 'copy-email', label: 'Copy Slack name', value: entity.handle ?? displayNameOf(entity) });
  else if (entity.email) actions.push({ id: 'copy-email', label: 'Copy email', value: entity.email });
  if (member && entity.id) {
    const path = `${workspace ? `/${workspace}` : ''}/users/${entity.id}`;
    actions.push({ id: 'copy-profile-link', label: 'Copy profile link', value: profileOrigin + path });
  }
  return actions;
}
