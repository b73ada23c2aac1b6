// People named in a draft who are not in the conversation yet.
import type { MentionRef } from './payload.ts';
import { entityTypeOf } from '@ground/kit/index.ts';

export const AUTO_ADD_TYPES: readonly string[] = ['user', 'email', 'slack', 'actor', 'actorGroup'];
export const WILL_BE_ADDED_THREAD = 'Will be added to this thread';
export const WILL_BE_ADDED_CHANNEL = 'Not in this channel';

export interface NamedMention extends MentionRef {
  label: string;
}

// The mentioned people of the auto-add types who are not recipients, each
// once, in the order they were named.
export function peopleToAdd(mentions: readonly NamedMention[], recipients: readonly string[], autoAddTypes: readonly string[] = AUTO_ADD_TYPES): NamedMention[] {
  const inside = new Set(recipients);
  const seen = new Set<string>();
  return mentions.filter((m) => {
    if (!autoAddTypes.includes(m.type) || inside.has(m.id) || seen.has(m.id)) return false;
    seen.add(m.id);
    return true;
  });
}

// Members who cannot be notified here, when the owner names the reachable ones.
export function unreachableNote(mentions: readonly NamedMention[], reachableUserIds: readonly string[] | undefined): string | null {
  if (!reachableUserIds) return null;
  const reachable = new Set(reachableUserIds);
  const names = [...new Map(mentions.filter((m) => m.type === 'user' && !reachable.has(m.id)).map((m) => [m.id, m.label])).values()];
  return names.length > 0 ? 'Not in this Tarvel, so not notified: ' + names.join(', ') : null;
}

export const WILL_BE_ATTACHED = 'Will be attached:';
const ATTACHED_TYPES = new Set(['Document', 'Datatable', 'CalendarEvent']);

// Documents, tables and calendar events the content references go along
// with the message.
export function attachedReferences(embeds: readonly { id: string; label: string }[]): { id: string; label: string }[] {
  return embeds.filter((e) => ATTACHED_TYPES.has(entityTypeOf(e.id) ?? ''));
}
