// A pushed snippet goes into the page's own copy of the meeting record at
// once; the next fetch replaces that copy with the service's.
import type { Snippet, TimelineItem, Transcript } from './types.ts';

export type EntryKind = 'voice' | 'chat' | 'research';

export const entryKind = (kind: string | null | undefined): EntryKind => (kind === 'chat' || kind === 'research' ? kind : 'voice');

function appendLine(old: string | null | undefined, line: string): string {
  const kept = (old ?? '').replace(/\s+$/, '');
  return kept === '' ? line : kept + '\n' + line;
}

export function mergeSnippet(record: Transcript, snippet: Snippet): Transcript {
  const text = (snippet.text ?? '').trim();
  if (text === '') return record;
  const kind = entryKind(snippet.kind);
  const place = snippet.timestamp ?? (snippet.startSeconds != null ? String(snippet.startSeconds) : String(record.timeline.length));
  const id = snippet.id || [record.id, kind, place, text.slice(0, 48)].join(':');
  const entry: TimelineItem = {
    id,
    kind,
    startSeconds: snippet.startSeconds ?? null,
    endSeconds: snippet.endSeconds ?? null,
    timestamp: snippet.timestamp ?? null,
    speaker: snippet.speaker ?? null,
    userId: snippet.userId ?? null,
    displayName: snippet.displayName ?? null,
    text,
  };
  const at = record.timeline.findIndex((e) => e.id === id);
  if (at >= 0) {
    const timeline = record.timeline.slice();
    timeline[at] = entry;
    return { ...record, timeline };
  }
  const next: Transcript = { ...record, timeline: [...record.timeline, entry] };
  if (kind === 'voice') next.plainText = appendLine(record.plainText, text);
  if (kind === 'chat') {
    next.chatText = appendLine(record.chatText, text);
    next.chatMessageCount = (record.chatMessageCount ?? 0) + 1;
  }
  return next;
}

// The page keeps the record twice (the latest one and the list of one);
// both copies of that record take the snippet.
export function mergeSnippetIntoEvent<E extends { latestTranscript?: Transcript | null; transcripts?: readonly Transcript[] | null }>(event: E, recordId: string, snippet: Snippet): E {
  const merge = (t: Transcript) => (t.id === recordId ? mergeSnippet(t, snippet) : t);
  return {
    ...event,
    latestTranscript: event.latestTranscript ? merge(event.latestTranscript) : event.latestTranscript,
    transcripts: event.transcripts ? event.transcripts.map(merge) : event.transcripts,
  };
}
