// What a message that is not a plain chat message shows: system events as
// one line, AI-session updates, changes, workflows, research, questions and
// shares as cards. The words are fixed; the names in them come from the
// message's payload, with the author as the fallback person.
import type { Message, MessageType } from '@features/conversation/message-content/index.ts';

export const SOMEONE = 'Someone';
export const SYSTEM = 'System';

type Payload = Record<string, unknown>;

const str = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : null);
const isRecord = (value: unknown): value is Payload => typeof value === 'object' && value !== null && !Array.isArray(value);

function first(payload: Payload, ...keys: string[]): string | null {
  for (const key of keys) {
    const value = str(payload[key]);
    if (value) return value;
  }
  return null;
}

// The person an event is about or by: named in the payload, else the author.
function personOf(message: Message, ...keys: string[]): string {
  return first(message.payload, ...keys, 'actorDisplayName', 'displayName', 'userDisplayName') ?? message.author?.displayName ?? message.actor?.displayName ?? SOMEONE;
}

const eventOf = (payload: Payload) => first(payload, 'eventTitle', 'calendarEventTitle', 'title') ?? 'an event';
const sessionOf = (payload: Payload) => first(payload, 'workstreamName', 'sessionName') ?? 'Untitled';

// Update kinds of an AI session and their labels.
export const SESSION_UPDATE_LABELS: Record<string, string> = {
  status: 'AI session update',
  learning: 'Learning',
  answer: 'Answered',
  outcome: 'Outcome',
  blocker: 'Blocker',
  session_end: 'Session ended',
  artifact_modified: 'Artifact updated',
};
export const SESSION_UPDATE_FALLBACK = 'Update';
export const SESSION_UPDATE_TITLE = 'AI session update';
export const SESSION_UPDATES_TITLE = 'AI session updates';

export function sessionUpdateLabel(kind: unknown): string {
  return (typeof kind === 'string' && SESSION_UPDATE_LABELS[kind.toLowerCase()]) || SESSION_UPDATE_FALLBACK;
}

// Changes to an artifact brief's items: "<artifact kind>:<change>".
export const BRIEF_CHANGE_LABELS: Record<string, string> = {
  'todo_list:item_added': 'Added task',
  'todo_list:created': 'Created task list',
  'todo_list:item_updated': 'Updated task',
  'todo_list:item_removed': 'Removed task',
  'document:created': 'Created document',
  'document:updated': 'Updated document',
  'datatable:row_added': 'Added row',
  'datatable:row_updated': 'Updated row',
};

export function briefChangeLabel(artifactKind: unknown, change: unknown): string | null {
  if (typeof artifactKind !== 'string' || typeof change !== 'string') return null;
  return BRIEF_CHANGE_LABELS[artifactKind.toLowerCase() + ':' + change.toLowerCase()] ?? null;
}

export interface WorkflowStep {
  kind: string;
  status: string;
  output: string | null;
}

export function workflowSteps(message: Pick<Message, 'workflowExecutionLog'>): WorkflowStep[] {
  const steps = message.workflowExecutionLog?.steps;
  if (!Array.isArray(steps)) return [];
  return steps.filter(isRecord).map((s) => ({
    kind: str(s.kind) ?? str(s.type) ?? 'step',
    status: str(s.status) ?? 'unknown',
    output: typeof s.output === 'string' ? s.output : s.output === undefined || s.output === null ? null : JSON.stringify(s.output),
  }));
}

// "tool_call" reads "Tool call".
export function stepKindLabel(kind: string): string {
  const words = kind.replace(/[_-]+/g, ' ').trim();
  return words === '' ? 'Step' : words[0].toUpperCase() + words.slice(1);
}

export function workflowSummary(message: Pick<Message, 'workflowExecutionLog'>): string | null {
  const log = message.workflowExecutionLog;
  if (!log) return null;
  const steps = workflowSteps(message);
  switch (log.status) {
    case 'completed':
      return `Workflow completed (${steps.length} steps)`;
    case 'failed': {
      const raw = (log as { failedStep?: unknown }).failedStep;
      const at = typeof raw === 'number' && Number.isInteger(raw) ? raw : steps.findIndex((s) => s.status === 'failed') + 1;
      return `Workflow failed at step ${at > 0 ? at : '?'}`;
    }
    case 'exceeded_max_steps':
      return 'Workflow exceeded step limit';
    default:
      return null;
  }
}

export type SpecialRowModel =
  | { kind: 'line'; text: string; icon?: 'hand' }
  | { kind: 'session-update'; label: string; title: string | null; body: string | null }
  | { kind: 'session-ended'; text: string; details: string | null }
  | { kind: 'brief-change'; label: string; title: string | null }
  | { kind: 'artifact'; label: string; title: string | null }
  | { kind: 'workflow'; summary: string | null; steps: WorkflowStep[] }
  | { kind: 'research'; status: 'pending' | 'failed' | 'complete'; error: string | null; answer: string; sources: { title: string; url: string }[] }
  | { kind: 'question' }
  | { kind: 'app-share'; text: string; appName: string | null; appId: string | null };

function researchOf(payload: Payload): Extract<SpecialRowModel, { kind: 'research' }> {
  const status = str(payload.status)?.toLowerCase();
  const sources = (Array.isArray(payload.sources) ? payload.sources : [])
    .filter(isRecord)
    .map((s) => ({ title: str(s.title) ?? str(s.url) ?? '', url: str(s.url) ?? '' }))
    .filter((s) => s.url !== '');
  return {
    kind: 'research',
    status: status === 'pending' || status === 'running' ? 'pending' : status === 'failed' || status === 'error' ? 'failed' : 'complete',
    error: str(payload.error),
    answer: first(payload, 'answer', 'content', 'text') ?? '',
    sources,
  };
}

type Describe = (message: Message) => SpecialRowModel;

const line = (text: string, icon?: 'hand'): SpecialRowModel => (icon ? { kind: 'line', text, icon } : { kind: 'line', text });

function byline(message: Message): string {
  const name = first(message.payload, 'actorDisplayName') ?? message.author?.displayName ?? message.actor?.displayName ?? null;
  return ' by ' + (name ?? SYSTEM);
}

const DESCRIBE: Partial<Record<MessageType, Describe>> = {
  meeting_system_event: (m) => {
    const action = str(m.payload.action)?.toLowerCase() ?? str(m.payload.event)?.toLowerCase();
    const name = personOf(m, 'participantName');
    if (action === 'hand_raised' || action === 'raised_hand' || action === 'raise_hand') return line(name, 'hand');
    return line(`${name} ${action === 'left' ? 'left' : 'joined'}`);
  },
  meeting_recording_state_changed: (m) => {
    const state = m.payload.enabled ?? m.payload.isRecording ?? m.payload.state;
    const on = state === true || (typeof state === 'string' && ['on', 'started', 'enabled', 'recording'].includes(state.toLowerCase()));
    return line(`${personOf(m)} turned ${on ? 'on' : 'off'} transcription`);
  },
  calendar_event_invited: (m) => line(`This tarvel was invited to ${eventOf(m.payload)}`),
  calendar_event_rescheduled: (m) => line(`${personOf(m)} rescheduled ${eventOf(m.payload)}`),
  calendar_event_transcript_ready: (m) => line(`Transcript ready for ${eventOf(m.payload)}`),
  tarvel_member_added: (m) => line(`Added ${first(m.payload, 'memberDisplayName', 'addedUserDisplayName', 'userDisplayName') ?? SOMEONE}`),
  tarvel_member_removed: (m) => line(`Removed ${first(m.payload, 'memberDisplayName', 'removedUserDisplayName', 'userDisplayName') ?? SOMEONE}`),
  workstream_created: (m) => line(`Created AI session ${sessionOf(m.payload)}`),
  workstream_archived: (m) => line(`Archived AI session ${sessionOf(m.payload)}${byline(m)}`),
  workstream_unarchived: (m) => line(`Restored AI session ${sessionOf(m.payload)}${byline(m)}`),
  attachment_linked: (m) => {
    const attached = str(m.payload.attachmentType)?.toLowerCase() ?? str(m.payload.itemType)?.toLowerCase();
    if (attached === 'workstream' || attached === 'ai_session') return line(`Attached AI session ${sessionOf(m.payload)} to this thread.`);
    return line(`Linked “${first(m.payload, 'attachmentTitle', 'itemTitle') ?? 'Untitled'}” to AI session ${sessionOf(m.payload)}`);
  },
  attachment_unlinked: (m) => line(`Unlinked “${first(m.payload, 'attachmentTitle', 'itemTitle') ?? 'Untitled'}” from AI session ${sessionOf(m.payload)}`),
  workstream_update_pushed: (m) => ({
    kind: 'session-update',
    label: sessionUpdateLabel(m.payload.updateKind ?? m.payload.kind),
    title: first(m.payload, 'title', 'workstreamName'),
    body: first(m.payload, 'summary', 'body', 'text'),
  }),
  workstream_session_ended: (m) => ({
    kind: 'session-ended',
    text: `Session ended: “${first(m.payload, 'title', 'workstreamName') ?? 'Untitled'}” ·`,
    details: first(m.payload, 'details', 'summary'),
  }),
  artifact_modified: (m) => ({ kind: 'artifact', label: SESSION_UPDATE_LABELS.artifact_modified, title: first(m.payload, 'artifactTitle', 'title') }),
  artifact_brief_context_update: (m) => ({
    kind: 'brief-change',
    label: briefChangeLabel(m.payload.artifactType ?? m.payload.artifactKind, m.payload.change ?? m.payload.changeType) ?? SESSION_UPDATE_FALLBACK,
    title: first(m.payload, 'itemTitle', 'artifactTitle', 'title'),
  }),
  workflow_message: (m) => ({ kind: 'workflow', summary: workflowSummary(m), steps: workflowSteps(m) }),
  ai_research_reply: (m) => researchOf(m.payload),
  workstream_question_asked: () => ({ kind: 'question' }),
  // Thread events have no fixed words; these say what happened plainly.
  thread_status_changed: (m) => {
    const status = str(m.payload.status)?.toLowerCase() ?? str(m.payload.action)?.toLowerCase();
    return line(`${personOf(m)} ${status === 'closed' || status === 'close' ? 'closed' : 'reopened'} this thread`);
  },
  thread_renamed: (m) => line(`${personOf(m)} renamed this thread to “${first(m.payload, 'title', 'newTitle') ?? ''}”`),
  thread_people_added: (m) => {
    const names = (Array.isArray(m.payload.people) ? m.payload.people : [])
      .map((p) => (typeof p === 'string' ? p : isRecord(p) ? str(p.displayName) : null))
      .filter((n): n is string => !!n);
    return line(`${personOf(m)} added ${names.length > 0 ? names.join(', ') : SOMEONE} to this thread`);
  },
  app_share: (m) => ({
    kind: 'app-share',
    text: `${personOf(m, 'sharedByDisplayName')} shared an App with you`,
    appName: first(m.payload, 'appName', 'title'),
    appId: first(m.payload, 'appId'),
  }),
};

// Where a message's special part goes: in place of the row's body, or under
// the message's own body (a workflow's summary, an e-mail's details).
export type SpecialPlacement = 'replace' | 'below';

export function specialPlacementOf(message: Message): SpecialPlacement | null {
  if (message.type === 'workflow_message') return 'below';
  if (message.type === 'user_message') return isRecord(message.payload.emailMessage) ? 'below' : null;
  if (message.type === 'ai_message') return null;
  return DESCRIBE[message.type] ? 'replace' : null;
}

export function specialRowOf(message: Message): SpecialRowModel | null {
  return DESCRIBE[message.type]?.(message) ?? null;
}

// Runs of AI-session updates in a row are shown under one heading.
export function groupSessionUpdates<T extends Pick<Message, 'type'>>(messages: readonly T[]): (T | T[])[] {
  const out: (T | T[])[] = [];
  for (const message of messages) {
    const last = out[out.length - 1];
    if (message.type !== 'workstream_update_pushed') out.push(message);
    else if (Array.isArray(last)) last.push(message);
    else if (last && !Array.isArray(last) && last.type === 'workstream_update_pushed') out[out.length - 1] = [last, message];
    else out.push(message);
  }
  return out;
}

export interface EmailDetails {
  to: string[];
  subject: string | null;
  receivedAt: string | null;
  attachments: { filename: string; retained: boolean }[];
  draft: boolean;
  sent: boolean;
}

export function emailDetailsOf(message: Pick<Message, 'payload'>): EmailDetails | null {
  const email = message.payload.emailMessage;
  if (!isRecord(email)) return null;
  const to = (Array.isArray(email.to) ? email.to : [])
    .map((r) => (typeof r === 'string' ? r : isRecord(r) ? str(r.name) ?? str(r.email) : null))
    .filter((r): r is string => !!r);
  return {
    to,
    subject: str(email.subject),
    receivedAt: str(email.receivedAt),
    attachments: (Array.isArray(email.attachments) ? email.attachments : [])
      .filter(isRecord)
      .map((a) => ({ filename: str(a.filename) ?? 'attachment', retained: a.retained !== false && a.dropped !== true })),
    draft: email.isDraft === true || email.direction === 'draft',
    sent: !!str(email.sentAt) || email.status === 'sent',
  };
}
