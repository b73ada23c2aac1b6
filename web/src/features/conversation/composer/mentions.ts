// The "@" list: items from every source in the fixed source order, their
// labels, and the shared fuzzy ranking.
import { bestFuzzyScore, fuzzyMatch, type MatchRange } from '@ground/kit/index.ts';
import type { MentionType } from './content-map.ts';

export interface AutocompleteUser {
  id: string;
  firstName?: string | null;
  displayName?: string | null;
  email?: string | null;
  avatarUrl?: string | null;
}

export interface AutocompleteParticipant {
  id: string;
  kind: string;
  name?: string | null;
  displayName?: string | null;
  email?: string | null;
  avatarUrl?: string | null;
}

export interface AutocompleteArtifact {
  id: string;
  kind?: string | null;
  title: string;
  description?: string | null;
}

export interface AutocompleteActor {
  id: string;
  displayName?: string | null;
  handle?: string | null;
  primaryEmail?: string | null;
  providerTypes: readonly string[];
}

export interface CustomReactionType {
  id: string;
  name: string;
  aliases?: readonly string[] | null;
  imageUrl?: string | null;
}

export interface AutocompleteData {
  reactionTypes: readonly CustomReactionType[];
  users: readonly AutocompleteUser[];
  participants: readonly AutocompleteParticipant[];
  documents: readonly AutocompleteArtifact[];
  datatables: readonly AutocompleteArtifact[];
  calendarEvents: readonly AutocompleteArtifact[];
  tarvels: readonly AutocompleteArtifact[];
  artifacts: readonly AutocompleteArtifact[];
  canonicalActors: readonly AutocompleteActor[];
  actorGroups: readonly AutocompleteArtifact[];
}

export interface ExternalTarvelUser {
  id: string;
  displayName?: string | null;
  handle?: string | null;
  homeWorkspaceName?: string | null;
}

export interface MentionItem {
  type: MentionType;
  id: string;
  label: string;
  displayName: string;
  firstName: string;
  // What the list shows under the name.
  description: string;
  handle: string | null;
  email: string | null;
  providerTypes: readonly string[];
  avatarUrl: string | null;
}

const PROVIDER_LABELS: Readonly<Record<string, string>> = { tarvels: 'Tarvels', email: 'Email', github: 'GitHub', slack: 'Slack' };

export function providerLabel(providers: readonly string[]): string {
  const labels = providers.map((p) => PROVIDER_LABELS[p.toLowerCase()] ?? (p === '' ? p : p[0]!.toUpperCase() + p.slice(1)));
  return [...new Set(labels)].sort().join(' + ');
}

const firstWord = (name: string) => name.trim().split(/\s+/)[0] ?? '';

function item(type: MentionType, id: string, displayName: string, description: string, extra: Partial<MentionItem> = {}): MentionItem {
  return {
    type,
    id,
    label: displayName,
    displayName,
    description,
    handle: null,
    email: null,
    providerTypes: [],
    avatarUrl: null,
    ...extra,
    firstName: extra.firstName || firstWord(displayName),
  };
}

export interface MentionSources {
  data: AutocompleteData | null;
  externalTarvelUsers?: readonly ExternalTarvelUser[];
  // The tarvels that may be mentioned here; the suggestion data's otherwise.
  tarvelMentions?: readonly AutocompleteArtifact[];
}

// Members, e-mail contacts, Slack, connection contacts, groups, external
// members and tarvels, in that order.
export function mentionItems({ data, externalTarvelUsers = [], tarvelMentions }: MentionSources): MentionItem[] {
  const items: MentionItem[] = [];
  for (const user of data?.users ?? []) {
    const name = user.displayName || user.email || user.id;
    items.push(item('user', user.id, name, 'Member', { firstName: user.firstName ?? '', handle: user.email ?? null, email: user.email ?? null, avatarUrl: user.avatarUrl ?? null }));
  }
  const participants = data?.participants ?? [];
  for (const p of participants.filter((p) => p.kind === 'email')) {
    const name = p.name || p.email || p.id;
    items.push(item('email', p.id, name, 'Contact · ' + (p.name || p.email || ''), { handle: p.email ?? null, email: p.email ?? null }));
  }
  for (const p of participants.filter((p) => p.kind === 'slack_user' || p.kind === 'slack_channel')) {
    const name = p.displayName || p.name || p.id;
    const description = p.kind === 'slack_channel' ? 'Slack channel · #' + (p.name || name) : 'Slack contact · @' + (p.name || name);
    items.push(item('slack', p.id, name, description, { handle: p.name ?? null, email: p.email ?? null, avatarUrl: p.avatarUrl ?? null }));
  }
  for (const actor of data?.canonicalActors ?? []) {
    const name = actor.displayName || actor.handle || actor.primaryEmail || actor.id;
    const shown = actor.displayName || actor.handle || providerLabel(actor.providerTypes);
    items.push(item('actor', actor.id, name, 'Contact · ' + shown, { handle: actor.handle ?? null, email: actor.primaryEmail ?? null, providerTypes: actor.providerTypes }));
  }
  for (const group of data?.actorGroups ?? []) items.push(item('actorGroup', group.id, group.title, 'Group'));
  for (const user of externalTarvelUsers) {
    const name = user.displayName || user.handle || user.id;
    items.push(item('externalTarvelUser', user.id, name, 'External member · ' + (user.displayName || user.homeWorkspaceName || ''), { handle: user.handle ?? null }));
  }
  for (const tarvel of tarvelMentions ?? data?.tarvels ?? []) items.push(item('tarvel', tarvel.id, tarvel.title, tarvel.title));
  return items;
}

export function mentionKeys(entry: MentionItem): (string | null)[] {
  return [entry.displayName, entry.handle, entry.email, ...entry.providerTypes, entry.providerTypes.length > 0 ? providerLabel(entry.providerTypes) : null];
}

export interface RankedMention {
  item: MentionItem;
  // Matched characters of the display name, for highlighting.
  ranges: MatchRange[];
}

export function rankMentions(items: readonly MentionItem[], query: string): RankedMention[] {
  const q = query.trim();
  if (q === '') return items.map((entry) => ({ item: entry, ranges: [] }));
  return items
    .map((entry, index) => ({ entry, index, score: bestFuzzyScore(q, mentionKeys(entry)) }))
    .filter((e) => e.score > 0)
    .sort((a, b) => b.score - a.score || a.index - b.index)
    .map(({ entry }) => ({ item: entry, ranges: fuzzyMatch(q, entry.displayName).ranges }));
}

// Groups, agents and tarvels are always named in full.
export function hasInformalForm(entry: Pick<MentionItem, 'type' | 'id'>): boolean {
  return entry.type !== 'actorGroup' && entry.type !== 'tarvel' && !entry.id.startsWith('agent_');
}
