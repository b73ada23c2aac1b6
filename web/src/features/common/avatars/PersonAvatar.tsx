// A person's picture (or initials on a colour), or an agent's icon.
import {
  Bot, Brain, Calendar, Cloud, Code, Cpu, Database, File, Globe, Heart, Lightbulb, MessageSquare, Rocket, Search,
  Settings, Shield, Sparkles, Star, Terminal, WandSparkles, Zap, type LucideIcon,
} from 'lucide-react';
import {
  agentColourOf, agentIconOf, avatarBox, avatarLabel, displayNameOf, initialsOf, isAgent, personColourOf, presenceOf, ringWidth,
  type AgentIcon, type AvatarEntity, type AvatarShape, type AvatarSize, type PresenceStatus,
} from './person';
import { usePictureRetry } from './usePictureRetry';
import { readableInk } from '@ground/theme/index.ts';
import './avatars.css';

const AGENT_GLYPHS: Record<AgentIcon, LucideIcon> = {
  bot: Bot, sparkles: Sparkles, brain: Brain, zap: Zap, lightbulb: Lightbulb, rocket: Rocket, star: Star, heart: Heart,
  wand: WandSparkles, message: MessageSquare, file: File, calendar: Calendar, search: Search, settings: Settings,
  shield: Shield, globe: Globe, code: Code, terminal: Terminal, cpu: Cpu, database: Database, cloud: Cloud,
};

// Each colour carries one of the two inks at 4.5:1 or more (a mid purple or
// indigo carries neither, so those two are a shade deeper).
export const AVATAR_COLOURS: Record<string, string> = {
  blue: '#3b82f6', emerald: '#10b981', purple: '#7c3aed', amber: '#f59e0b', rose: '#f43f5e', cyan: '#06b6d4',
  orange: '#f97316', indigo: '#4f46e5', gray: '#6b7280', green: '#22c55e', pink: '#ec4899', red: '#ef4444', yellow: '#eab308',
};

// Initials in white or ink, whichever reads better on the avatar's colour:
// inheriting the theme's text colour put light text on light colours.
const INITIALS_INK: Record<string, string> = Object.fromEntries(
  Object.entries(AVATAR_COLOURS).map(([name, colour]) => [name, readableInk(colour, '#ffffff', '#111827')]),
);

const RING_COLOURS: Record<PresenceStatus, string> = { online: '#22c55e', away: '#f59e0b', offline: '#9ca3af' };

export interface PersonAvatarProps {
  entity: AvatarEntity;
  size?: AvatarSize;
  shape?: AvatarShape;
  showPresence?: boolean;
  // The live presence of the workspace, which wins over the entity's own.
  livePresence?: string | null;
}

export function PersonAvatar({ entity, size = 'md', shape = 'portrait', showPresence = false, livePresence }: PersonAvatarProps) {
  const agent = isAgent(entity);
  const picture = usePictureRetry(agent ? null : entity.avatarUrl);
  const box = avatarBox(size, shape);
  const ring = showPresence && !agent ? presenceOf(livePresence ?? entity.presenceStatus) : null;
  const style = {
    width: box.width,
    height: box.height,
    borderRadius: box.radius,
    boxShadow: ring ? `0 0 0 ${ringWidth(size)}px ${RING_COLOURS[ring]}` : undefined,
    // Two initials fit across the box.
    fontSize: Math.max(7, Math.round(box.width * 0.5)),
  };
  const label = avatarLabel(entity, ring);
  if (agent) {
    const Glyph = AGENT_GLYPHS[agentIconOf(entity.icon)];
    const colour = agentColourOf(entity.iconColor);
    return (
      <span data-slot="avatar" data-kind="agent" data-colour={colour} role="img" aria-label={label} className="avatar" style={{ ...style, background: AVATAR_COLOURS[colour] }}>
        <Glyph aria-hidden="true" color="white" size={Math.round(box.height * 0.6)} />
      </span>
    );
  }
  const colour = personColourOf(entity);
  return (
    <span data-slot="avatar" data-kind="person" data-colour={colour} data-presence={ring ?? undefined} role="img" aria-label={label} className="avatar" style={{ ...style, background: picture.loaded ? undefined : AVATAR_COLOURS[colour] }}>
      {!picture.failed && entity.avatarUrl ? (
        <img
          key={picture.attempt}
          data-slot="avatar-image"
          src={entity.avatarUrl}
          alt=""
          onLoad={picture.onLoad}
          onError={picture.onError}
          style={{ width: '100%', height: '100%', objectFit: 'cover', borderRadius: box.radius, display: picture.loaded ? undefined : 'none' }}
        />
      ) : null}
      {picture.loaded ? null : (
        <span data-slot="avatar-initials" aria-hidden="true" style={{ color: INITIALS_INK[colour] }}>
          {initialsOf(displayNameOf(entity))}
        </span>
      )}
    </span>
  );
}
