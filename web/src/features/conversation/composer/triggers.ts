// What each trigger lists: "#" tarvels, "##" the artifact types, "##<key>"
// the artifacts of one type, ":" emoji and custom reactions.
import { rankByFuzzyScore, fuzzyMatch, type MatchRange } from '@ground/kit/index.ts';
import type { EditorNode } from './content-map.ts';
import type { AutocompleteArtifact, AutocompleteData, CustomReactionType } from './mentions.ts';
import { DEFAULT_MEETING_TITLE, parseInstantMeeting, startLabel } from './instant-meeting.ts';

export interface ArtifactType {
  key: string;
  name: string;
  label: string;
  empty: string;
  // The reference node a pick inserts, and where its items come from.
  node: string;
  idAttr: string;
  titleAttr: string;
  source: (data: AutocompleteData) => readonly AutocompleteArtifact[];
}

const ofKind = (kind: string) => (data: AutocompleteData) => data.artifacts.filter((a) => a.kind === kind);

export const ARTIFACT_TYPES: readonly ArtifactType[] = [
  { key: 'T', name: 'threads', label: 'Link to a connected thread', empty: 'No threads found', node: 'artifactThreadReference', idAttr: 'artifactThreadId', titleAttr: 'artifactThreadTitle', source: ofKind('thread') },
  { key: 'D', name: 'documents', label: 'Link to a document', empty: 'No documents found', node: 'documentReference', idAttr: 'documentId', titleAttr: 'documentTitle', source: (d) => d.documents },
  { key: 'P', name: 'plans', label: 'Link to a plan', empty: 'No plans found', node: 'planReference', idAttr: 'planId', titleAttr: 'planTitle', source: ofKind('plan') },
  { key: 'O', name: 'to-do lists', label: 'Link to a todo list', empty: 'No todo lists found', node: 'todoListReference', idAttr: 'todoListId', titleAttr: 'todoListTitle', source: ofKind('todo_list') },
  { key: 'R', name: 'web searches', label: 'Link to web search', empty: 'No web searches found', node: 'webSearchReference', idAttr: 'webSearchId', titleAttr: 'webSearchTitle', source: ofKind('web_search') },
  { key: 'A', name: 'apps', label: 'Link to an app', empty: 'No apps found', node: 'appReference', idAttr: 'appId', titleAttr: 'appTitle', source: ofKind('app') },
  { key: 'S', name: 'tables', label: 'Link to a table', empty: 'No datatables found', node: 'datatableReference', idAttr: 'datatableId', titleAttr: 'datatableName', source: (d) => d.datatables },
  { key: 'E', name: 'calendar events', label: 'Link to a calendar event', empty: 'No calendar events found', node: 'calendarEventReference', idAttr: 'eventId', titleAttr: 'eventTitle', source: (d) => d.calendarEvents },
  { key: 'C', name: 'data adapters', label: 'Link to a data adapter', empty: 'No data adapters found', node: 'adapterReference', idAttr: 'adapterId', titleAttr: 'adapterTitle', source: ofKind('adapter') },
  { key: 'M', name: 'meeting transcripts', label: 'Meeting transcripts', empty: 'No meeting transcripts found', node: 'meetingTranscriptReference', idAttr: 'meetingTranscriptId', titleAttr: 'meetingTranscriptTitle', source: ofKind('meeting_transcript') },
];

export const SECOND_HASH_HINT = 'Type a second # to mention an artifact.';
export const NO_MATCHING_TYPES = 'No matching artifact types';

// The text after "#": a tarvel search, the type picker's filter ("##…"), or
// one type's search ("##<key>…", the key letter in capitals).
export type HashQuery = { mode: 'tarvels'; search: string } | { mode: 'types'; filter: string } | { mode: 'artifacts'; type: ArtifactType; search: string };

export function readHashQuery(query: string): HashQuery {
  if (!query.startsWith('#')) return { mode: 'tarvels', search: query };
  const rest = query.slice(1);
  const type = ARTIFACT_TYPES.find((t) => t.key === rest[0]);
  if (type && (rest.length === 1 || rest[1] === ' ' || rest[1] === rest[1]!.toLowerCase())) return { mode: 'artifacts', type, search: rest.slice(1).trim() };
  return { mode: 'types', filter: rest.trim() };
}

export function matchingTypes(filter: string): ArtifactType[] {
  const q = filter.toLowerCase();
  if (q === '') return [...ARTIFACT_TYPES];
  return ARTIFACT_TYPES.filter((t) => [t.label, t.name, t.key].some((text) => text.toLowerCase().includes(q)));
}

export interface Entry {
  key: string;
  title: string;
  description?: string;
  ranges?: MatchRange[];
  imageUrl?: string | null;
  glyph?: string;
  // What a pick puts in place of the trigger and its query.
  insert: EditorNode[];
  // A pick that continues writing the query instead ("##D").
  continueWith?: string;
  // Shown but not yet pickable (a meeting waiting for its time).
  disabled?: boolean;
}

export const INSTANT_MEETING_KEY = 'instant-meeting';
export const INSTANT_MEETING_HINTS = ['Type I <title> for an instant meeting', 'e.g. I Standup 15 @2pm - length & time optional'] as const;

// The instant meeting a calendar-event search offers, if it is one.
export function instantMeetingEntry(search: string, now: Date): Entry | null {
  const meeting = parseInstantMeeting(search, now);
  if (!meeting) return null;
  const title = meeting.title || DEFAULT_MEETING_TITLE;
  const description = meeting.timeError
    ? meeting.timeError
    : meeting.title === ''
      ? 'Type a title to name it, or click to set it up'
      : `${title} · ${meeting.durationMinutes} min · ${startLabel(meeting.startAt, now)}`;
  const waiting = meeting.awaitingTime || meeting.timeError !== null;
  return {
    key: INSTANT_MEETING_KEY,
    title: 'Instant meeting',
    description,
    disabled: waiting,
    insert: waiting ? [] : pendingMeetingPill({ title, durationMinutes: meeting.durationMinutes, startAt: meeting.startAt }),
  };
}

// The pill a meeting leaves in the message until it is sent, and a space after it.
export function pendingMeetingPill(meeting: { title: string; durationMinutes: number; startAt: Date | null }): EditorNode[] {
  return [{ type: 'pendingMeeting', attrs: { title: meeting.title, durationMinutes: meeting.durationMinutes, startAt: meeting.startAt?.toISOString() ?? null } }, SPACE];
}

const SPACE: EditorNode = { type: 'text', text: ' ' };

export function rankArtifacts(items: readonly AutocompleteArtifact[], search: string): { item: AutocompleteArtifact; ranges: MatchRange[] }[] {
  return rankByFuzzyScore(items, search, (a) => [a.title, a.description]).map((item) => ({ item, ranges: fuzzyMatch(search, item.title).ranges }));
}

export function hashEntries(query: HashQuery, data: AutocompleteData | null, tarvels?: readonly AutocompleteArtifact[], now: Date = new Date()): Entry[] {
  switch (query.mode) {
    case 'tarvels':
      return rankArtifacts(tarvels ?? data?.tarvels ?? [], query.search).map(({ item, ranges }) => ({
        key: item.id,
        title: item.title,
        ranges,
        insert: [{ type: 'tarvelReference', attrs: { tarvelId: item.id, tarvelName: item.title } }, SPACE],
      }));
    case 'types':
      return matchingTypes(query.filter).map((t) => ({ key: t.key, title: t.label, description: t.key, insert: [], continueWith: '##' + t.key }));
    case 'artifacts': {
      const meeting = query.type.key === 'E' ? instantMeetingEntry(query.search, now) : null;
      if (meeting) return [meeting];
      return rankArtifacts(data ? query.type.source(data) : [], query.search).map(({ item, ranges }) => ({
        key: item.id,
        title: item.title,
        description: item.description ?? undefined,
        ranges,
        insert: [{ type: query.type.node, attrs: { [query.type.idAttr]: item.id, [query.type.titleAttr]: item.title } }, SPACE],
      }));
    }
  }
}

export function hashEmptyText(query: HashQuery): string {
  return query.mode === 'tarvels' ? 'No tarvels found' : query.mode === 'types' ? NO_MATCHING_TYPES : query.type.empty;
}

export interface EmojiLike {
  emoji: string;
  label: string;
}

export const EMOJI_SUGGESTION_LIMIT = 8;

// Custom reactions first (they are the workspace's own), then emoji.
export function emojiEntries(custom: readonly CustomReactionType[], emoji: readonly EmojiLike[]): Entry[] {
  return [
    ...custom.map((r) => ({
      key: 'custom:' + r.id,
      title: ':' + r.name + ':',
      description: r.aliases && r.aliases.length > 0 ? 'Aliases: ' + r.aliases.map((a) => ':' + a + ':').join(', ') : undefined,
      imageUrl: r.imageUrl ?? null,
      insert: [{ type: 'customReaction', attrs: { id: r.id, name: r.name, imageUrl: r.imageUrl ?? null } }, SPACE],
    })),
    ...emoji.slice(0, EMOJI_SUGGESTION_LIMIT).map((e) => ({ key: 'emoji:' + e.emoji, title: e.label, glyph: e.emoji, insert: [{ type: 'text', text: e.emoji }] })),
  ];
}
