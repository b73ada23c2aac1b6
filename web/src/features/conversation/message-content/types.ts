// The chat's message record and the content format people and the composer
// write. Field names follow the service's message fields.

export type TextMark = 'bold' | 'italic' | 'code' | 'strikethrough';

export type Run =
  | { type: 'text'; text: string; marks?: TextMark[] }
  | { type: 'mention'; id: string; label: string; variant?: 'informal'; kind?: 'externalTarvelUser' }
  | { type: 'embed'; id: string; label: string }
  | { type: 'date'; value?: string; isoDate?: string; originalText?: string }
  | { type: 'link'; text: string; url: string; marks?: TextMark[] }
  | { type: 'break' };

export interface ListItem {
  runs: Run[];
  checked?: boolean;
  children?: Block[];
}

export type Block =
  | { type: 'paragraph'; runs: Run[] }
  | { type: 'heading'; level: 1 | 2 | 3; runs: Run[] }
  | { type: 'code_block'; text: string; language?: string }
  | { type: 'list'; ordered: boolean; task?: boolean; items: ListItem[] }
  | { type: 'blockquote'; runs?: Run[]; children?: Block[] }
  | { type: 'hr' }
  | { type: 'image'; src: string; alt?: string; width?: number; height?: number };

export type Content = string | Block[];

export const MESSAGE_TYPES = [
  'user_message',
  'meeting_system_event',
  'tarvel_member_added',
  'tarvel_member_removed',
  'workstream_question_asked',
  'workstream_created',
  'workstream_archived',
  'workstream_unarchived',
  'attachment_linked',
  'attachment_unlinked',
  'workstream_update_pushed',
  'workstream_session_ended',
  'workflow_message',
  'artifact_modified',
  'calendar_event_invited',
  'calendar_event_rescheduled',
  'calendar_event_transcript_ready',
  'meeting_recording_state_changed',
  'ai_message',
  'ai_research_reply',
  'artifact_brief_context_update',
  'thread_status_changed',
  'thread_renamed',
  'thread_people_added',
  'app_share',
] as const;

export type MessageType = (typeof MESSAGE_TYPES)[number];

export const ACTIVITY_MESSAGE_TYPES: ReadonlySet<MessageType> = new Set<MessageType>([
  'workstream_question_asked',
  'workstream_created',
  'workstream_archived',
  'workstream_unarchived',
  'workstream_update_pushed',
  'workstream_session_ended',
  'workflow_message',
  'artifact_modified',
  'attachment_linked',
  'attachment_unlinked',
  'thread_status_changed',
  'thread_renamed',
  'artifact_brief_context_update',
]);

const KNOWN_TYPES: ReadonlySet<string> = new Set(MESSAGE_TYPES);

// Types this client does not know yet read as people's messages.
export function messageTypeOf(type: unknown): MessageType {
  return typeof type === 'string' && KNOWN_TYPES.has(type) ? (type as MessageType) : 'user_message';
}

export interface MessageActor {
  id: string;
  displayName: string | null;
  handle?: string | null;
  avatarUrl?: string | null;
  presenceStatus?: string | null;
}

export interface ExternalActor {
  id: string;
  displayName: string | null;
  avatarUrl?: string | null;
  externalHandle?: string | null;
  homeWorkspace?: string | null;
  homeWorkspaceBusinessName?: string | null;
}

export interface MessageAuthor {
  id: string;
  displayName: string | null;
  handle: string | null;
  avatarUrl: string | null;
  presenceStatus: string | null;
  external: boolean;
  homeWorkspace: string | null;
  homeWorkspaceBusinessName: string | null;
}

export interface ReactionUser {
  id: string;
  displayName: string | null;
  handle?: string | null;
}

export interface ReactionGroup {
  key: string;
  kind: 'unicode' | 'custom';
  emojiNative: string | null;
  customReactionName: string | null;
  customReactionFileId: string | null;
  customReactionImageUrl: string | null;
  count: number;
  users: ReactionUser[];
  hasReacted: boolean;
}

export interface Attachment {
  id: string;
  filename: string;
  contentType: string | null;
  sizeBytes: number | null;
  url: string | null;
  semanticMetadata?: {
    modality?: string | null;
    description?: string | null;
    extractedTextPreview?: string | null;
    generatedAt?: string | null;
  } | null;
}

export interface WorkstreamQuestion {
  workstreamId: string;
  workstreamName: string | null;
  question: {
    id: string;
    status: 'open' | 'answered' | 'superseded' | string;
    question: string;
    rationale?: string | null;
    suggestedAnswers?: string[] | null;
    answerText?: string | null;
    answeredAt?: string | null;
    answeredByUserId?: string | null;
    answeredBy?: { id: string; displayName: string | null } | null;
  };
}

export type OptimisticStatus = 'pending' | 'delayed' | 'confirmed' | 'failed';

export interface OptimisticState {
  status: OptimisticStatus;
  sentAt: number;
  clientId: string;
  error?: string;
}

export interface Message {
  id: string;
  clientMessageId: string | null;
  type: MessageType;
  payload: Record<string, unknown>;
  createdAt: string;
  actorUserId: string | null;
  actor: MessageActor | null;
  externalActor: ExternalActor | null;
  guestDisplayName: string | null;
  // Who is shown as the author, after the external and guest rules.
  author: MessageAuthor | null;
  workstreamId: string | null;
  workstreamAvatarSummary?: unknown;
  parentMessageId: string | null;
  replyCount: number;
  threadTitle: string | null;
  closedAt: string | null;
  deletedAt: string | null;
  editedAt: string | null;
  editedByUserId: string | null;
  viewerCanEdit: boolean;
  viewerCanDelete: boolean;
  viewerCanRenameThread: boolean;
  viewerCanCloseThread: boolean;
  workflowExecutionLog?: { status: string; steps: unknown[] } | null;
  attachments: Attachment[];
  reactions: ReactionGroup[];
  workstreamQuestion?: WorkstreamQuestion | null;
  readState?: unknown;
  threadReadState?: unknown;
  // Local only; never sent to the service.
  _optimistic?: OptimisticState;
  _syncRowVersion?: number;
  _movingToThread?: boolean;
}

export const OPTIMISTIC_ID_PREFIX = 'optimistic_';

export function isOptimisticId(id: string | null | undefined): boolean {
  return typeof id === 'string' && id.startsWith(OPTIMISTIC_ID_PREFIX);
}
