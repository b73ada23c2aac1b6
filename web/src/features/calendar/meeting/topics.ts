// The meeting's live topics: the list as pushes change it, which one is
// current, what its notes read, and how a new current title is typed out.

export interface MeetingTopic {
  id: string;
  tarvelId: string;
  meetingId: string | null;
  sequence: number;
  title: string;
  notes: unknown;
  status: string;
  startedAt: string | null;
  endedAt: string | null;
  notesGeneratedAt: string | null;
  forming: boolean;
}

// A pushed topic replaces the one with its id, or joins the list.
export function upsertTopic(topics: readonly MeetingTopic[], topic: MeetingTopic): MeetingTopic[] {
  const at = topics.findIndex((t) => t.id === topic.id);
  if (at < 0) return [...topics, topic];
  const next = [...topics];
  next[at] = topic;
  return next;
}

export interface TopicView {
  current: MeetingTopic | null;
  // Newest sequence first.
  archived: MeetingTopic[];
}

export function topicView(topics: readonly MeetingTopic[]): TopicView {
  const ordered = [...topics].sort((a, b) => a.sequence - b.sequence);
  return {
    current: ordered.find((t) => t.status === 'current') ?? null,
    archived: ordered.filter((t) => t.status === 'archived').reverse(),
  };
}

export const isSummarizing = (topic: MeetingTopic): boolean =>
  topic.endedAt !== null && (topic.notes === null || topic.notes === undefined) && topic.notesGeneratedAt === null;

function hasNotes(notes: unknown): boolean {
  if (notes === null || notes === undefined) return false;
  if (typeof notes === 'string') return notes.trim() !== '';
  if (Array.isArray(notes)) return notes.length > 0;
  return true;
}

// What a topic's notes area shows: the notes themselves, or a line.
export function notesState(topic: MeetingTopic): { kind: 'notes' } | { kind: 'line'; text: string } {
  if (isSummarizing(topic)) return { kind: 'line', text: 'Summarizing notes…' };
  if (hasNotes(topic.notes)) return { kind: 'notes' };
  return { kind: 'line', text: topic.notesGeneratedAt !== null ? 'No notes captured for this topic.' : 'Summary unavailable.' };
}

export interface TypingPlan {
  // The characters of the old title that stay.
  keep: number;
  erase: number;
  type: number;
  eraseDelay: number;
  typeDelay: number;
}

const ERASE_MS = 13;
const TYPE_MS = 26;
const LONGEST_MS = 850;

// From the title shown to the new one: keep the common beginning, erase the
// rest of the old one, type the new characters; the whole never longer than
// 850 ms.
export function typingPlan(from: string, to: string): TypingPlan {
  const a = [...from];
  const b = [...to];
  let keep = 0;
  while (keep < a.length && keep < b.length && a[keep] === b[keep]) keep++;
  const erase = a.length - keep;
  const type = b.length - keep;
  const total = erase * ERASE_MS + type * TYPE_MS;
  const scale = total > LONGEST_MS ? LONGEST_MS / total : 1;
  return { keep, erase, type, eraseDelay: ERASE_MS * scale, typeDelay: TYPE_MS * scale };
}

// The steps of a plan: each text shown and how long after the previous one.
export function typingSteps(from: string, to: string): { text: string; after: number }[] {
  const plan = typingPlan(from, to);
  const a = [...from];
  const b = [...to];
  const steps: { text: string; after: number }[] = [];
  for (let i = 1; i <= plan.erase; i++) steps.push({ text: a.slice(0, a.length - i).join(''), after: plan.eraseDelay });
  for (let i = 1; i <= plan.type; i++) steps.push({ text: b.slice(0, plan.keep + i).join(''), after: plan.typeDelay });
  return steps;
}
