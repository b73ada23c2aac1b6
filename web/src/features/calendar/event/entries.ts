// The transcript tab's entries: the record's timeline (or its plain text
// line by line), the occurrence's chat messages, in time order, grouped by
// speaker.
import { entryKind, type EntryKind } from './snippets.ts';
import type { ChatMessage, PersonRef, TimelineItem, Transcript } from './types.ts';

export interface Entry {
  id: string;
  kind: EntryKind;
  startSeconds: number | null;
  timestamp: string | null;
  speaker: string | null;
  userId: string | null;
  user: PersonRef | null;
  displayName: string | null;
  text: string;
}

const time = (value: string | null) => (value ? Date.parse(value) : Number.NaN);

function fromTimeline(item: TimelineItem, recordId: string, index: number): Entry {
  return {
    id: item.id || recordId + ':timeline:' + index,
    kind: entryKind(item.kind),
    startSeconds: typeof item.startSeconds === 'number' ? item.startSeconds : null,
    timestamp: item.timestamp ?? null,
    speaker: item.speaker ?? null,
    userId: item.userId ?? item.user?.id ?? null,
    user: item.user ?? null,
    displayName: item.displayName ?? null,
    text: item.text ?? '',
  };
}

function compare(a: Entry, b: Entry): number {
  const ta = time(a.timestamp);
  const tb = time(b.timestamp);
  const va = !Number.isNaN(ta);
  const vb = !Number.isNaN(tb);
  if (va !== vb) return va ? -1 : 1;
  if (va && vb && ta !== tb) return ta - tb;
  const sa = a.startSeconds != null;
  const sb = b.startSeconds != null;
  if (sa !== sb) return sa ? -1 : 1;
  if (sa && sb && a.startSeconds !== b.startSeconds) return a.startSeconds! - b.startSeconds!;
  if ((a.kind === 'voice') !== (b.kind === 'voice')) return a.kind === 'voice' ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

export function chatEntry(message: ChatMessage): Entry {
  return {
    id: message.id,
    kind: 'chat',
    startSeconds: null,
    timestamp: message.sentAt ?? null,
    speaker: null,
    userId: message.senderUserId ?? message.sender?.id ?? null,
    user: message.sender ?? null,
    displayName: message.senderDisplayName ?? message.sender?.displayName ?? null,
    text: message.body ?? '',
  };
}

// `attendees`: user attendees, to put a face to a speaker named in text.
export function recordEntries(record: Transcript | null, messages: readonly ChatMessage[], attendees: readonly PersonRef[]): Entry[] {
  const entries: Entry[] = [];
  if (record) {
    if (record.timeline.length > 0) record.timeline.forEach((item, i) => entries.push(fromTimeline(item, record.id, i)));
    else
      (record.plainText ?? '').split(/\r?\n/).forEach((line, i) => {
        if (line.trim() !== '') entries.push({ id: record.id + ':voice:' + i, kind: 'voice', startSeconds: null, timestamp: null, speaker: null, userId: null, user: null, displayName: null, text: line.trim() });
      });
  }
  const seen = new Set(entries.map((e) => e.id));
  for (const message of messages) if (!seen.has(message.id)) entries.push(chatEntry(message));
  const byName = new Map<string, PersonRef>();
  for (const person of attendees) {
    const name = (person.displayName ?? '').trim().toLowerCase();
    if (name !== '' && !byName.has(name)) byName.set(name, person);
  }
  for (const entry of entries) {
    if (entry.user) continue;
    const person = byName.get((entry.speaker ?? entry.displayName ?? '').trim().toLowerCase());
    if (person) {
      entry.user = person;
      entry.userId = entry.userId ?? person.id;
    }
  }
  return entries.sort(compare);
}

export interface EntryGroup {
  key: string;
  kind: EntryKind;
  first: Entry;
  entries: Entry[];
}

const FIVE_MINUTES = 5 * 60_000;

// The record view's groups: same kind and speaker, within five minutes of
// the group's first entry (an entry without a usable time is within).
export function groupRecordEntries(entries: readonly Entry[]): EntryGroup[] {
  const groups: EntryGroup[] = [];
  for (const entry of entries) {
    const speaker = entry.userId || entry.speaker || entry.displayName || '';
    const last = groups[groups.length - 1];
    if (last && last.kind === entry.kind && last.key === speaker) {
      const a = time(last.first.timestamp);
      const b = time(entry.timestamp);
      if (Number.isNaN(a) || Number.isNaN(b) || Math.abs(b - a) <= FIVE_MINUTES) {
        last.entries.push(entry);
        continue;
      }
    }
    groups.push({ key: speaker, kind: entry.kind, first: entry, entries: [entry] });
  }
  return groups;
}

// The chat record's groups: consecutive kind and speaker, whatever the time.
export function groupChatEntries(entries: readonly Entry[]): EntryGroup[] {
  const groups: EntryGroup[] = [];
  for (const entry of entries) {
    const speaker = entry.userId || entry.displayName || entry.speaker || 'unknown';
    const last = groups[groups.length - 1];
    if (last && last.kind === entry.kind && last.key === speaker) last.entries.push(entry);
    else groups.push({ key: speaker, kind: entry.kind, first: entry, entries: [entry] });
  }
  return groups;
}

const two = (n: number) => String(Math.floor(n)).padStart(2, '0');

// A group's time from its start second: "hh:mm:ss" in the record view.
export function clockOfSeconds(seconds: number): string {
  return two(seconds / 3600) + ':' + two((seconds % 3600) / 60) + ':' + two(seconds % 60);
}

// In the chat record: minutes and seconds, hours in front when there are any.
export function shortClockOfSeconds(seconds: number): string {
  const h = Math.floor(seconds / 3600);
  const m = Math.floor((seconds % 3600) / 60);
  const s = Math.floor(seconds % 60);
  return h > 0 ? h + ':' + two(m) + ':' + two(s) : m + ':' + two(s);
}

export type EntryFilter = 'all' | EntryKind;
export const ENTRY_FILTERS: readonly { value: EntryFilter; label: string }[] = [
  { value: 'all', label: 'All' },
  { value: 'voice', label: 'Voice' },
  { value: 'chat', label: 'Chat' },
  { value: 'research', label: 'Research' },
];

export const filterEntries = (entries: readonly Entry[], filter: EntryFilter) => (filter === 'all' ? entries.slice() : entries.filter((e) => e.kind === filter));

export const emptyFilterText = (filter: EntryFilter) => 'No ' + (filter === 'all' ? 'timeline' : ENTRY_FILTERS.find((f) => f.value === filter)!.label) + ' entries.';
