// What a send hands to its owner, built from the written content and the
// people the writer chose to add or leave out.
import type { Block } from '@features/conversation/message-content/index.ts';
import { runsOf, type EditorNode, type MentionType } from './content-map.ts';

export interface MentionRef {
  type: MentionType | string;
  id: string;
}

export interface EmbedRef {
  id: string;
  label: string;
}

export interface ComposerExtras {
  recipients: string[];
  mentions: MentionRef[];
  embeds: EmbedRef[];
  // Only when attachments are allowed and some are ready.
  attachmentIds?: string[];
  excludeMentionIds: string[];
  // Meetings written with "##E i …", for the owner to make before it sends.
  pendingMeetings?: PendingMeeting[];
}

export interface PendingMeeting {
  title: string;
  durationMinutes: number;
  // ISO time; null starts it now.
  startAt: string | null;
}

export function pendingMeetingsOfDoc(doc: EditorNode): PendingMeeting[] {
  const out: PendingMeeting[] = [];
  const walk = (node: EditorNode) => {
    if (node.type === 'pendingMeeting') {
      const a = node.attrs ?? {};
      out.push({ title: String(a.title ?? ''), durationMinutes: typeof a.durationMinutes === 'number' ? a.durationMinutes : 30, startAt: typeof a.startAt === 'string' ? a.startAt : null });
    }
    for (const child of node.content ?? []) walk(child);
  };
  walk(doc);
  return out;
}

export interface ComposerPayload extends ComposerExtras {
  content: Block[];
}

// The mention pills of a document, each with the type its item had.
export function mentionsOfDoc(doc: EditorNode): MentionRef[] {
  const out: MentionRef[] = [];
  const walk = (node: EditorNode) => {
    if (node.type === 'mention' && typeof node.attrs?.id === 'string' && node.attrs.id !== '') {
      out.push({ type: typeof node.attrs.type === 'string' && node.attrs.type !== '' ? node.attrs.type : 'user', id: node.attrs.id });
    }
    for (const child of node.content ?? []) walk(child);
  };
  walk(doc);
  return out;
}

export function uniqueMentions(mentions: readonly MentionRef[]): MentionRef[] {
  const seen = new Set<string>();
  return mentions.filter((m) => {
    const key = m.type + ':' + m.id;
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

export function embedsOf(blocks: readonly Block[]): EmbedRef[] {
  const seen = new Set<string>();
  const out: EmbedRef[] = [];
  for (const run of runsOf(blocks)) {
    if (run.type !== 'embed' || seen.has(run.id)) continue;
    seen.add(run.id);
    out.push({ id: run.id, label: run.label });
  }
  return out;
}

export interface PayloadInput {
  content: Block[];
  doc: EditorNode;
  recipients?: readonly string[];
  // People added to the conversation beside the pills (auto-added).
  addedMentions?: readonly MentionRef[];
  excludeMentionIds?: readonly string[];
  attachmentsAllowed: boolean;
  readyFileIds: readonly string[];
}

export function buildPayload(input: PayloadInput): ComposerPayload {
  const excluded = new Set(input.excludeMentionIds ?? []);
  const payload: ComposerPayload = {
    content: input.content,
    recipients: [...(input.recipients ?? [])],
    mentions: uniqueMentions([...mentionsOfDoc(input.doc), ...(input.addedMentions ?? [])]),
    embeds: embedsOf(input.content),
    excludeMentionIds: [...excluded],
  };
  if (input.attachmentsAllowed && input.readyFileIds.length > 0) payload.attachmentIds = [...input.readyFileIds];
  const meetings = pendingMeetingsOfDoc(input.doc);
  if (meetings.length > 0) payload.pendingMeetings = meetings;
  return payload;
}
