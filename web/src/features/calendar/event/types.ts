// The event page's copy of an event and its meeting record, as the detail
// query answers them (nulls kept; the rules below read them loosely).

export interface PersonRef {
  id: string;
  displayName?: string | null;
  handle?: string | null;
  avatarUrl?: string | null;
}

export interface TimelineItem {
  id?: string | null;
  kind?: string | null;
  startSeconds?: number | null;
  endSeconds?: number | null;
  timestamp?: string | null;
  speaker?: string | null;
  userId?: string | null;
  user?: PersonRef | null;
  displayName?: string | null;
  text?: string | null;
}

export interface Reference {
  id: string;
  token?: string | null;
  kind?: string | null;
  title?: string | null;
  avatarUrl?: string | null;
}

export interface Topic {
  id: string;
  sequence?: number | null;
  title?: string | null;
  notes?: string | null;
  notesEnriched?: string | null;
  references: readonly Reference[];
  startedAt?: string | null;
  endedAt?: string | null;
}

export interface ActionItem {
  id: string;
  text?: string | null;
  completed?: boolean | null;
  completedAt?: string | null;
  topicId?: string | null;
  owner?: PersonRef | null;
  ownerName?: string | null;
}

export interface Highlight {
  id: string;
  kind?: string | null;
  text?: string | null;
  ownerName?: string | null;
  topicId?: string | null;
  owner?: PersonRef | null;
}

export interface Summary {
  status?: string | null;
  text?: string | null;
  enrichedText?: string | null;
  enrichmentStatus?: string | null;
  generatedAt?: string | null;
  topics: readonly Topic[];
  actionItems: readonly ActionItem[];
  highlights: readonly Highlight[];
  references: readonly Reference[];
}

export interface Transcript {
  id: string;
  ownerId?: string | null;
  meetingId?: string | null;
  provider?: string | null;
  status?: string | null;
  summaryStatus?: string | null;
  summaryText?: string | null;
  plainText?: string | null;
  timelineText?: string | null;
  chatText?: string | null;
  chatMessageCount?: number | null;
  vttText?: string | null;
  readyAt?: string | null;
  summaryGeneratedAt?: string | null;
  summary?: Summary | null;
  timeline: readonly TimelineItem[];
}

export interface ChatMessage {
  id: string;
  senderUserId?: string | null;
  sender?: PersonRef | null;
  senderDisplayName?: string | null;
  body?: string | null;
  sentAt?: string | null;
}

export interface Snippet {
  id?: string | null;
  kind?: string | null;
  text?: string | null;
  timestamp?: string | null;
  startSeconds?: number | null;
  endSeconds?: number | null;
  speaker?: string | null;
  userId?: string | null;
  displayName?: string | null;
}
