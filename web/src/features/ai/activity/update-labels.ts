// The words a feed row shows for an update, a delegation or a merge. A label
// taken from a payload is shown only when it reads as a title: paths, links,
// identifiers and over-long or control-laden texts give way to the noun of
// the kind of thing changed.

const MAX_LABEL = 240;

// Identifier prefixes of the service's object types.
const ID_PREFIXES = [
  'cal_event_',
  'cal_tx_',
  'abwl_',
  'abf_',
  'acct_',
  'adapter_',
  'app_',
  'aprun_',
  'artifact_',
  'athr_',
  'cal_',
  'cmsg_',
  'doc_',
  'dt_',
  'evt_',
  'op_',
  'plan_',
  'proc_',
  'research_',
  'run_',
  'sched_',
  'sl_',
  'tarvel_',
  'tdi_',
  'th_',
  'todo_',
  'ttmd_',
  'turn_',
  'user_',
  'ws_',
  'wse_',
  'wsl_',
].sort((a, b) => b.length - a.length);

const ID_SHAPE = /^(abf|abwl|acct|adapter|app|artifact|cal|cmsg|tarvel|doc|dt|evt|op|plan|proc|research|run|sched|tdi|th|todo|turn|user|ws|wse|wsl)_[A-Za-z0-9_-]+$/;
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
// eslint-disable-next-line no-control-regex
const CONTROL = /[\u0000-\u001f\u007f-\u009f]/;

export function usablePayloadLabel(raw: string | null | undefined, subjectId?: string | null): string | null {
  if (typeof raw !== 'string') return null;
  if (CONTROL.test(raw.replace(/[ \t\r\n]+/g, ' '))) return null;
  const label = raw.replace(/\s+/g, ' ').trim();
  if (label === '' || label.length > MAX_LABEL) return null;
  if (label.startsWith('/') || label.startsWith('~') || /^[A-Za-z]:/.test(label)) return null;
  if (label.toLowerCase().startsWith('file:') || label.includes('://')) return null;
  if (label.split(/[\\/]/).includes('..')) return null;
  const lower = label.toLowerCase();
  if (ID_PREFIXES.some((prefix) => lower.startsWith(prefix))) return null;
  if (ID_SHAPE.test(label) || UUID.test(label)) return null;
  if (subjectId && subjectId !== '' && label.includes(subjectId)) return null;
  return label;
}

const NOUNS: Readonly<Record<string, string>> = {
  artifact: 'artifact',
  schedule: 'schedule',
  tarvel: 'Tarvel',
  thread: 'thread',
  datatable: 'datatable',
  data_table: 'datatable',
  document: 'document',
  doc: 'document',
  active_plan: 'active plan',
  plan: 'plan',
  todo_list: 'task list',
  todolist: 'task list',
  task_list: 'task list',
  todo_item: 'task',
  todoitem: 'task',
  task: 'task',
  process: 'process',
  workflow: 'workflow',
  file: 'file',
  research: 'research',
  workstream: 'AI session',
};

export function kindNoun(subjectType: string | null | undefined): string {
  const key = (subjectType ?? '').trim().toLowerCase().replace(/[\s-]+/g, '_');
  return NOUNS[key] ?? 'item';
}

export interface UpdatePayloadLike {
  subjectType?: string | null;
  subjectId?: string | null;
  title?: string | null;
  action?: string | null;
  changeKind?: string | null;
  after?: unknown;
}

const STATUS_LINES: readonly [readonly string[], string][] = [
  [['close', 'closed'], 'Closed AI session'],
  [['reopen', 'reopened'], 'Reopened AI session'],
  [['archive', 'archived'], 'Archived AI session'],
  [['unarchive', 'unarchived'], 'Unarchived AI session'],
  [['start', 'started', 'in_progress'], 'Started AI session'],
  [['complete', 'completed', 'done'], 'Completed AI session'],
  [['block', 'blocked'], 'Marked AI session blocked'],
  [['scoping'], 'Moved AI session to scoping'],
];

function isWorkstreamSubject(payload: UpdatePayloadLike): boolean {
  return kindNoun(payload.subjectType) === 'AI session';
}

// A change of the workstream's own state, read from its action (or the
// status it moved to).
export function workstreamStatusLine(payload: UpdatePayloadLike): string {
  const after = typeof payload.after === 'string' ? payload.after : typeof payload.after === 'object' && payload.after !== null ? (payload.after as { status?: unknown }).status : null;
  const values = [payload.action, typeof after === 'string' ? after : null].map((v) => (v ?? '').toLowerCase());
  for (const [names, line] of STATUS_LINES) if (values.some((v) => names.includes(v))) return line;
  return 'AI session activity recorded';
}

export function updateLabel(payload: UpdatePayloadLike): string {
  if (isWorkstreamSubject(payload) && (payload.changeKind ?? '').toLowerCase() === 'status') return workstreamStatusLine(payload);
  return usablePayloadLabel(payload.title, payload.subjectId) ?? kindNoun(payload.subjectType);
}

// ---- delegations and merges ----------------------------------------------------

export interface DelegationLike {
  role?: string | null;
  phase?: string | null;
  targetTool?: string | null;
  errorMessage?: string | null;
}

function toolName(tool: string | null | undefined): string {
  if (tool === 'codex') return 'Codex';
  if (tool === 'claude') return 'Claude Code';
  return tool ?? '';
}

export function delegationLine(payload: DelegationLike): string {
  const phase = (payload.phase ?? '').toLowerCase();
  if (payload.role === 'delegate') {
    if (phase === 'answered' || phase === 'completed') return 'Answered another agent';
    if (phase === 'failed') return "Couldn't answer another agent";
    if (phase === 'cancelled' || phase === 'canceled') return 'Stopped: the request was cancelled';
    return 'Answering another agent';
  }
  const tool = toolName(payload.targetTool);
  if (phase === 'answered' || phase === 'completed') return `${tool} answered`;
  if (phase === 'failed') return `${tool} couldn't answer`;
  if (phase === 'cancelled' || phase === 'canceled') return `Cancelled the request to ${tool}`;
  return `Asked ${tool}`;
}

export function delegationError(payload: DelegationLike): string | null {
  return (payload.phase ?? '').toLowerCase() === 'failed' && payload.errorMessage ? payload.errorMessage : null;
}

export function mergeLine(git: { baseBranch?: string | null; prNumber?: number | null } | null | undefined): string {
  const base = git?.baseBranch && git.baseBranch.trim() !== '' ? git.baseBranch : 'the base branch';
  return git?.prNumber !== null && git?.prNumber !== undefined ? `Merged into ${base} via PR #${git.prNumber}` : `Merged into ${base}`;
}

// Addresses from the service are links only over http or https.
export function safeHref(url: string | null | undefined): string | null {
  if (typeof url !== 'string') return null;
  try {
    const parsed = new URL(url);
    return parsed.protocol === 'http:' || parsed.protocol === 'https:' ? parsed.href : null;
  } catch {
    return null;
  }
}

// How long ago, in a feed row.
export function relativeTime(iso: string, now: number): string {
  const at = Date.parse(iso);
  if (!Number.isFinite(at)) return '';
  const minutes = Math.floor((now - at) / 60_000);
  if (minutes < 1) return 'just now';
  if (minutes < 60) return `${minutes} min ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours} h ago`;
  const days = Math.floor(hours / 24);
  return days === 1 ? 'yesterday' : `${days} days ago`;
}
