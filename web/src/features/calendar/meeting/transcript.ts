// The spoken transcript as chat entries: how often the page looks for the
// meeting's record, and how the record's timeline reads as messages.

// The record is looked for at most this many times in all.
export const TRANSCRIPT_ATTEMPTS = 6;

// The wait before attempt `n` (the first, n = 0, runs at once), counted from
// the end of the previous one.
export function attemptDelay(n: number): number {
  return n <= 0 ? 0 : Math.min(1500 * 2 ** (n - 1), 8000);
}

export interface TimelineUser {
  id?: string | null;
  displayName?: string | null;
  handle?: string | null;
  avatarUrl?: string | null;
}

export interface TimelineItem {
  id?: string | null;
  // Missing means a voice item.
  kind?: string | null;
  text?: string | null;
  timestamp?: string | null;
  startSeconds?: number | null;
  userId?: string | null;
  displayName?: string | null;
  speaker?: string | null;
  participantId?: string | null;
  user?: TimelineUser | null;
}

// A raw chat message, as the chat's normalisation reads one.
export interface TranscriptEntry {
  id: string;
  type: 'user_message';
  createdAt: string;
  actorUserId: string;
  actor: { id: string; displayName: string; handle: string | null; avatarUrl: string | null };
  payload: { content: [{ type: 'paragraph'; runs: [{ type: 'text'; text: string }] }] };
  // The transcriber wrote it, not the person named.
  fromTranscriber: true;
}

const filled = (v: unknown): string | null => (typeof v === 'string' && v.trim() !== '' ? v : null);

const isVoice = (item: TimelineItem) => item.kind === undefined || item.kind === null || item.kind === 'voice';

export function transcriptEntries(timeline: readonly TimelineItem[] | null | undefined, now: () => number = Date.now): TranscriptEntry[] {
  const entries: TranscriptEntry[] = [];
  for (const item of timeline ?? []) {
    if (!item || !isVoice(item)) continue;
    const text = filled(item.text)?.trim();
    if (!text) continue;
    const name = filled(item.displayName) ?? filled(item.user?.displayName) ?? filled(item.speaker) ?? 'Speaker';
    const author =
      filled(item.userId) ??
      filled(item.user?.id) ??
      (filled(item.participantId) ? 'transcript_speaker:' + item.participantId : 'transcript_speaker:' + name);
    const place = typeof item.startSeconds === 'number' && Number.isFinite(item.startSeconds) ? String(item.startSeconds) : String(entries.length);
    const id = 'transcript:' + (filled(item.id) ?? author + ':' + place);
    entries.push({
      id,
      type: 'user_message',
      createdAt: filled(item.timestamp) ?? new Date(now()).toISOString(),
      actorUserId: author,
      actor: { id: author, displayName: name, handle: item.user?.handle ?? null, avatarUrl: item.user?.avatarUrl ?? null },
      payload: { content: [{ type: 'paragraph', runs: [{ type: 'text', text }] }] },
      fromTranscriber: true,
    });
  }
  return entries;
}

// The chat's messages and the transcript's entries as one list: the first
// of each id wins, then by time and id.
export function mergeById<T extends { id: string; createdAt: string }>(...lists: readonly (readonly T[])[]): T[] {
  const seen = new Map<string, T>();
  for (const list of lists) for (const item of list) if (!seen.has(item.id)) seen.set(item.id, item);
  return [...seen.values()].sort((a, b) => {
    const ta = Date.parse(a.createdAt);
    const tb = Date.parse(b.createdAt);
    if (ta !== tb && !Number.isNaN(ta) && !Number.isNaN(tb)) return ta - tb;
    return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
  });
}
