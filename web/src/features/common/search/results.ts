// The search dialog's rules, kept pure: match tiers, the service's answer
// and the sidebar lane turned into result rows, the sections in their
// order, the fixed tarvel entries and the line under the field.
import { taskRoute, tarvelPath, threadRoute } from '@data/navigation/index.ts';

export type SearchKind = 'tarvel' | 'user' | 'artifact' | 'thread' | 'message';

export interface TarvelAvatar {
  color: string | null;
  iconReaction: unknown;
  isPrivate: boolean;
  isProtected: boolean;
}

export interface SearchResult {
  kind: SearchKind;
  id: string;
  title: string;
  subtitle?: string | null;
  // Inside the workspace ("/tarvels/…").
  href: string;
  tarvelAvatar?: TarvelAvatar;
  email?: string | null;
  avatarUrl?: string | null;
  artifactType?: string | null;
  appPresentation?: string | null;
}

export type SectionKey = 'tarvels' | 'recent' | 'people' | 'library' | 'messages' | 'related';

export const SECTION_HEADINGS: Readonly<Record<SectionKey, string>> = {
  tarvels: 'Tarvels',
  recent: 'Recent',
  people: 'People',
  library: 'Library',
  messages: 'Messages',
  related: 'Related',
};

export interface SearchSection {
  key: SectionKey;
  heading: string;
  items: SearchResult[];
  // Shows the spinner "Searching <heading>".
  pending: boolean;
  failed: boolean;
  qualifier?: string;
}

// ---- match tiers ------------------------------------------------------------

export type MatchTier = 0 | 1 | 2 | 3;

export function normaliseQuery(text: string): string {
  return text.trim().replace(/^[@#]/, '').toLowerCase();
}

const LETTER_OR_DIGIT = /[\p{L}\p{N}]/u;

// Exact 0, prefix 1, word prefix 2, substring 3; null for no match. The
// query is already normalised.
export function matchTier(title: string, query: string): MatchTier | null {
  const text = title.toLowerCase();
  if (text === query) return 0;
  if (text.startsWith(query)) return 1;
  let at = text.indexOf(query);
  if (at < 0) return null;
  for (; at >= 0; at = text.indexOf(query, at + 1)) {
    if (at > 0 && !LETTER_OR_DIGIT.test(text[at - 1])) return 2;
  }
  return 3;
}

// Matching candidates by tier, then in their own order; all of them for an
// empty query.
export function rankByTier<T>(items: readonly T[], query: string, titleOf: (item: T) => string): T[] {
  const q = normaliseQuery(query);
  if (q === '') return [...items];
  return items
    .map((item, index) => ({ item, index, tier: matchTier(titleOf(item), q) }))
    .filter((c): c is { item: T; index: number; tier: MatchTier } => c.tier !== null)
    .sort((a, b) => a.tier - b.tier || a.index - b.index)
    .map((c) => c.item);
}

// ---- the service's answer -----------------------------------------------------

export interface AnswerTarvel {
  id: string;
  name: string;
  displayName?: string | null;
  visibility?: string | null;
  displayColor?: string | null;
  color?: string | null;
  iconReaction?: unknown;
  isProtected?: boolean | null;
}

export interface AnswerLibraryItem {
  id: string;
  artifactId: string;
  artifactType: string;
  title: string;
  tarvelName?: string | null;
  appPresentation?: string | null;
  todoListId?: string | null;
}

export interface AnswerMessage {
  id: string;
  title: string;
  snippet?: string | null;
  match: string;
  tarvelName?: string | null;
  threadRootMessageId?: string | null;
}

export interface AnswerUser {
  id: string;
  displayName?: string | null;
  email?: string | null;
  avatarUrl?: string | null;
}

export interface SearchAnswer {
  tarvels?: readonly AnswerTarvel[] | null;
  commandPaletteLibrary?: readonly AnswerLibraryItem[] | null;
  tarvelMessageSearch?: readonly AnswerMessage[] | null;
  autocompleteUsers?: readonly AnswerUser[] | null;
}

export interface LexicalResults {
  tarvels: SearchResult[];
  people: SearchResult[];
  library: SearchResult[];
  messages: SearchResult[];
}

export const EMPTY_RESULTS: LexicalResults = { tarvels: [], people: [], library: [], messages: [] };

export function tarvelResult(t: AnswerTarvel): SearchResult {
  return {
    kind: 'tarvel',
    id: t.id,
    title: t.displayName || t.name,
    href: tarvelPath(t.name),
    tarvelAvatar: { color: t.displayColor ?? t.color ?? null, iconReaction: t.iconReaction ?? null, isPrivate: t.visibility === 'PRIVATE', isProtected: t.isProtected === true },
  };
}

// Where a library or related item opens.
export function itemHref(item: Pick<AnswerLibraryItem, 'artifactId' | 'artifactType' | 'tarvelName' | 'todoListId'>): string {
  const tarvel = item.tarvelName ? tarvelPath(item.tarvelName) : null;
  if (item.artifactType === 'tarvel_thread' && tarvel) return threadRoute(tarvel, item.artifactId);
  if (item.artifactType === 'todo_item' && tarvel) return taskRoute(tarvel, item.artifactId);
  return '/artifacts/' + encodeURIComponent(item.artifactId);
}

export function libraryResult(item: AnswerLibraryItem): SearchResult {
  return {
    kind: 'artifact',
    id: item.artifactId,
    title: item.title,
    subtitle: item.tarvelName ?? null,
    href: itemHref(item),
    artifactType: item.artifactType,
    appPresentation: item.appPresentation ?? null,
  };
}

export function messageResult(m: AnswerMessage): SearchResult {
  const lead = m.match === 'thread_summary' ? 'AI summary' : 'Message';
  const tarvel = m.tarvelName ? tarvelPath(m.tarvelName) : '/tarvels';
  return {
    kind: 'message',
    id: m.id,
    title: m.title,
    subtitle: m.snippet ? lead + ' · ' + m.snippet : lead,
    href: m.threadRootMessageId && m.tarvelName ? threadRoute(tarvel, m.threadRootMessageId) : tarvel,
  };
}

export function personResult(u: AnswerUser): SearchResult {
  return {
    kind: 'user',
    id: u.id,
    title: u.displayName || u.email || u.id,
    href: '/account-portal/members?openUser=' + encodeURIComponent(u.id),
    email: u.email ?? null,
    avatarUrl: u.avatarUrl ?? null,
  };
}

// `text` is the trimmed text the answer is for.
export function resultsOfAnswer(answer: SearchAnswer, text: string): LexicalResults {
  const needle = normaliseQuery(text);
  return {
    tarvels: (answer.tarvels ?? []).filter((t) => (t.displayName || t.name).toLowerCase().includes(needle)).map(tarvelResult),
    people: (answer.autocompleteUsers ?? []).map(personResult),
    library: (answer.commandPaletteLibrary ?? []).map(libraryResult),
    messages: (answer.tarvelMessageSearch ?? []).map(messageResult),
  };
}

// ---- the sidebar lane -----------------------------------------------------------

export interface LaneRow {
  kind: 'tarvel' | 'thread';
  targetId: string;
  tarvelId: string;
  title: string;
  metadata: Record<string, unknown>;
  rankAt: string;
  deletedAt: string | null;
}

export interface LocalSources {
  tarvels: SearchResult[];
  recent: SearchResult[];
}

function text(value: unknown): string | null {
  return typeof value === 'string' && value.trim() !== '' ? value : null;
}

export function localSources(rows: readonly LaneRow[]): LocalSources {
  const live = rows.filter((r) => !r.deletedAt);
  const routeNames = new Map<string, string>();
  const tarvels: SearchResult[] = [];
  for (const row of live) {
    if (row.kind !== 'tarvel' || routeNames.has(row.tarvelId)) continue;
    const routeName = text(row.metadata.tarvelName) ?? text(row.metadata.canonicalTarvelName) ?? text(row.metadata.routeName) ?? row.title;
    routeNames.set(row.tarvelId, routeName);
    tarvels.push({
      kind: 'tarvel',
      id: row.tarvelId,
      title: row.title || routeName,
      href: tarvelPath(routeName),
      tarvelAvatar: {
        color: text(row.metadata.color) ?? text(row.metadata.displayColor),
        iconReaction: row.metadata.iconReaction ?? null,
        isPrivate: row.metadata.visibility === 'PRIVATE' || row.metadata.isPrivate === true,
        isProtected: row.metadata.isProtected === true,
      },
    });
  }
  const seen = new Set<string>();
  const recent: SearchResult[] = [];
  const threads = live.filter((r) => r.kind === 'thread' && r.title.trim() !== '').sort((a, b) => Date.parse(b.rankAt) - Date.parse(a.rankAt));
  for (const row of threads) {
    const artifactId = text(row.metadata.artifactId);
    const id = artifactId ?? text(row.metadata.rootMessageId) ?? row.targetId;
    if (seen.has(id)) continue;
    seen.add(id);
    const tarvelName = routeNames.get(row.tarvelId) ?? text(row.metadata.tarvelName) ?? text(row.metadata.canonicalTarvelName);
    const artifactType = text(row.metadata.artifactType);
    if (artifactId) {
      recent.push({
        kind: 'artifact',
        id,
        title: row.title,
        subtitle: tarvelName,
        href: itemHref({ artifactId, artifactType: artifactType ?? 'artifact', tarvelName }),
        artifactType,
      });
    } else {
      recent.push({ kind: 'thread', id, title: row.title, subtitle: tarvelName, href: tarvelName ? threadRoute(tarvelPath(tarvelName), id) : '/tarvels' });
    }
  }
  return { tarvels, recent };
}

// ---- sections -----------------------------------------------------------------------

export const EMPTY_TEXT_LIMIT = 5;

export interface LexicalState {
  // The trimmed text the answer is for.
  text: string;
  results: LexicalResults;
}

export interface RelatedState {
  text: string;
  items: SearchResult[];
}

export interface SectionsInput {
  text: string;
  local: LocalSources;
  // The lane holds every tarvel, so the service was not asked for them.
  laneComplete: boolean;
  lexical: LexicalState | null;
  lexicalPending: boolean;
  related: RelatedState | null;
  relatedPending: boolean;
  relatedFailed: boolean;
  relatedSlow: boolean;
}

function localMatch(result: SearchResult, q: string): boolean {
  if (result.title.toLowerCase().includes(q)) return true;
  if (result.kind === 'user' && result.email) return result.email.split('@')[0].toLowerCase().startsWith(q);
  if (result.kind === 'message' && result.subtitle) return result.subtitle.toLowerCase().includes(q);
  return false;
}

export function buildSections(input: SectionsInput): SearchSection[] {
  const trimmed = input.text.trim();
  const q = normaliseQuery(trimmed);
  const current = input.lexical !== null && input.lexical.text === trimmed;
  const answer = input.lexical?.results ?? EMPTY_RESULTS;
  // An answer for an older text is narrowed here until the new one comes.
  const narrow = (items: SearchResult[]) => (current || q === '' ? items : items.filter((r) => localMatch(r, q)));
  const serviceTarvels = input.laneComplete ? [] : narrow(answer.tarvels);
  const laneIds = new Set(input.local.tarvels.map((t) => t.id));
  const tarvelCandidates = [...input.local.tarvels, ...serviceTarvels.filter((t) => !laneIds.has(t.id))];
  const section = (key: SectionKey, items: SearchResult[], pending = false): SearchSection => ({ key, heading: SECTION_HEADINGS[key], items, pending, failed: false });

  if (trimmed === '') {
    return [section('tarvels', tarvelCandidates.slice(0, EMPTY_TEXT_LIMIT)), section('recent', input.local.recent.slice(0, EMPTY_TEXT_LIMIT))];
  }
  const title = (r: SearchResult) => r.title;
  const recent = rankByTier(input.local.recent, trimmed, title);
  const recentIds = new Set(recent.map((r) => r.id));
  const library = narrow(answer.library).filter((r) => !recentIds.has(r.id));
  const libraryIds = new Set(library.map((r) => r.id));
  const waiting = input.lexicalPending && !current;
  const sections = [
    section('tarvels', rankByTier(tarvelCandidates, trimmed, title)),
    section('recent', recent),
    section('people', narrow(answer.people), waiting),
    section('library', library, waiting),
    section('messages', narrow(answer.messages), waiting),
  ];
  const relatedCurrent = input.related !== null && input.related.text === trimmed;
  const related = relatedCurrent ? input.related!.items.filter((r) => !recentIds.has(r.id) && !libraryIds.has(r.id)) : [];
  sections.push({
    ...section('related', related, input.relatedPending),
    failed: input.relatedFailed,
    qualifier: input.relatedPending && input.relatedSlow ? 'by meaning · still looking…' : 'by meaning',
  });
  return sections;
}

export function placeholderLine(text: string, sections: readonly SearchSection[], anyPending: boolean): string | null {
  if (text.trim() === '') return 'Type to search Tarvels, people, Library, and messages.';
  if (anyPending) return 'Searching…';
  // A failed Related section shows its retry row, which counts as a row.
  const empty = sections.every((s) => s.items.length === 0 && !s.failed);
  return empty ? 'No results.' : null;
}

// ---- fixed entries -----------------------------------------------------------

export interface FixedEntry {
  id: string;
  label: string;
  href: string;
  unreadLabel: string | null;
}

export function fixedEntries(tarvel: { id: string; routeName: string } | null, rawText: string, unreadCount: number): FixedEntry[] {
  if (!tarvel) return [];
  const q = rawText.trim().toLowerCase();
  const home = tarvelPath(tarvel.routeName);
  const entries: FixedEntry[] = [];
  if (q === '' || 'all memory'.includes(q) || 'all work'.includes(q)) {
    entries.push({ id: tarvel.id + ':all-work', label: 'All memory', href: home + '/types/work', unreadLabel: unreadCount > 0 ? `${unreadCount} unread` : null });
  }
  if (q === '' || 'skills'.includes(q)) entries.push({ id: tarvel.id + ':skills', label: 'Skills', href: home + '/types/skill', unreadLabel: null });
  return entries;
}

// Related search runs for texts of at least this many characters.
export const RELATED_MIN_LENGTH = 3;
export const LEXICAL_DELAY_MS = 120;
export const RELATED_DELAY_MS = 500;
export const RELATED_SLOW_MS = 1500;
export const RELATED_FIRST = 5;
