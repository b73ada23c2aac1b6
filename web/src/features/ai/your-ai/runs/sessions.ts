// What the pane lists as sessions: its own runs and the sessions recorded
// from AI tools used elsewhere, with their phase, status line, badge and
// parking, in the order a member works through them.
import { isBlockingReason, isResumingReason, queuedReasonText as reasonText, reasonNeedsFix, reasonNeverRunsNow } from '@features/ai/runners/index.ts';
import { mergeQuestions as mergeQuestionLists } from './merge.ts';
import { isActive, TOOL_LABELS, toolOf, type AgentRun, type ToolId, type Computer, type RecordedSession, type RunDetail, type RunEvent, type RunQuestion } from './types.ts';

export type Phase = 'starting' | 'running' | 'waiting' | 'stopped' | 'done' | 'failed';

export type Parked =
  | { kind: 'setup'; reason: string; canRunNow: boolean; needsFix: boolean; folder: boolean }
  | { kind: 'not_picked_up' };

export interface Decision {
  by: 'You';
  question: string;
  answer: string;
}

export interface Session {
  id: string;
  name: string;
  tool: ToolId;
  computer: string;
  status: string;
  phase: Phase;
  line: string;
  badge: string;
  attention: boolean;
  ago: number;
  mine: boolean;
  source: 'pane_run' | 'recorded';
  events: readonly RunEvent[];
  prompt: string;
  worked: string | null;
  decisions: Decision[];
  parked: Parked | null;
  notRecorded: string | null;
  refusal: 'folder' | null;
  updatedAt: string;
}

export const NOT_RECORDED = "Not recorded: Tarvels hooks didn't run for this session.";
export const notRecordedAdvice = (computer: string): string => `Run tarvels doctor on ${computer} to see why.`;

const LISTED_AFTER_FINISH_MS = 120 * 60_000;
const PARKED_SETUP_LISTED_MS = 24 * 3_600_000;
const NOT_PICKED_UP_MS = 30_000;

// Why a queued run can't start yet, as read after "Can't start yet: ".
export function queuedReasonText(reason: string, tool: string): string {
  return reasonText(reason, toolOf(tool));
}

export function phaseOf(status: string, hasOpenQuestions: boolean): Phase {
  switch (status) {
    case 'QUEUED':
    case 'CLAIMED':
      return 'starting';
    case 'RUNNING':
      return hasOpenQuestions ? 'waiting' : 'running';
    case 'WAITING':
      return 'waiting';
    case 'COMPLETED':
      return 'done';
    case 'CANCELLED':
      return 'stopped';
    default:
      return 'failed';
  }
}

const time = (iso: string | null | undefined): number => {
  const t = iso ? Date.parse(iso) : NaN;
  return Number.isNaN(t) ? NaN : t;
};

// "{s}s", "{m}m {s}s" or "{h}h {m}m".
export function workedText(ms: number): string {
  const total = Math.max(0, Math.floor(ms / 1000));
  const h = Math.floor(total / 3600);
  const m = Math.floor((total % 3600) / 60);
  const s = total % 60;
  if (h > 0) return `${h}h ${m}m`;
  if (m > 0) return `${m}m ${s}s`;
  return `${s}s`;
}

export interface SessionContext {
  now: number;
  computers: readonly Computer[];
  // This computer's installation key (from its device record), if known.
  thisDevice: string | null;
  // The session open in the pane or on its page, listed whatever its state.
  openSessionId?: string | null;
  // Things a finished run made, by run id ("Done · {n} made").
  made?: Readonly<Record<string, number>>;
}

const computerOf = (context: SessionContext, key: string) => context.computers.find((c) => c.delegationService?.installationKey === key || c.id === key);

// How a status line names a run's computer.
function computerName(context: SessionContext, key: string): string {
  if (context.thisDevice && key === context.thisDevice) return 'your computer';
  return computerOf(context, key)?.displayName ?? 'its computer';
}

// Whether the run's computer could pick it up now: its runner is live and
// the run's tool is ready there.
export function toolReady(context: SessionContext, run: AgentRun): boolean {
  const service = computerOf(context, run.installationKey)?.delegationService;
  if (!service?.live) return false;
  const tool = toolOf(run.tool);
  return service.toolStates.some((s) => toolOf(s.tool) === tool && s.state === 'READY');
}

export function parkingOf(run: AgentRun, context: SessionContext): Parked | null {
  if (run.status !== 'QUEUED' && run.status !== 'CLAIMED') return null;
  const reason = run.queuedReason;
  if (reason !== null && isBlockingReason(reason)) {
    return {
      kind: 'setup',
      reason,
      canRunNow: !reasonNeverRunsNow(reason) && toolReady(context, run),
      needsFix: reasonNeedsFix(reason),
      folder: reason === 'folder_unavailable',
    };
  }
  const resumable = reason === null || reason === '' || isResumingReason(reason);
  if (run.status === 'QUEUED' && resumable && toolReady(context, run) && context.now - time(run.updatedAt) >= NOT_PICKED_UP_MS) return { kind: 'not_picked_up' };
  return null;
}

const openQuestionsOf = (questions: readonly RunQuestion[]) => questions.filter((q) => q.status === 'OPEN');

// The latest progress summary or tool call of a running run.
function runningLine(events: readonly RunEvent[]): string {
  for (let i = events.length - 1; i >= 0; i -= 1) {
    const e = events[i];
    if (e.kind === 'PROGRESS' && (e.summary || e.text)) return (e.summary || e.text)!;
    if (e.kind === 'TOOL_CALL' && e.toolName) return [e.toolName, e.target].filter(Boolean).join(' ');
  }
  return 'Working';
}

const folderRefusal = (run: AgentRun): boolean => run.errorCode === 'unsafe_folder' || run.queuedReason === 'unsafe_folder';

function statusLine(run: AgentRun, phase: Phase, parked: Parked | null, events: readonly RunEvent[], context: SessionContext): string {
  const where = computerName(context, run.installationKey);
  switch (phase) {
    case 'starting':
      if (parked?.kind === 'not_picked_up') return `Not picked up by ${where} yet`;
      if (isResumingReason(run.queuedReason)) return `Resuming on ${where}`;
      if (parked?.kind === 'setup') return `Can't start yet: ${queuedReasonText(parked.reason, run.tool)} on ${where}`;
      return `Waiting for ${where}`;
    case 'waiting':
      return 'Waiting on you';
    case 'failed':
      if (folderRefusal(run)) return `Can't start: its folder is in a protected location on ${where}`;
      return run.errorMessage || 'Stopped';
    case 'stopped':
      return 'Paused';
    case 'done':
      return 'Done';
    case 'running':
      return runningLine(events);
  }
}

function badgeOf(phase: Phase, parked: Parked | null, refusal: boolean, made: number): string {
  switch (phase) {
    case 'waiting':
      return 'Needs you';
    case 'running':
      return 'Working';
    case 'starting':
      if (parked?.kind === 'not_picked_up') return 'Not picked up';
      if (parked?.kind === 'setup') return parked.canRunNow && !parked.needsFix ? 'Ready to run' : "Can't start yet";
      return 'Starting';
    case 'stopped':
      return 'Paused';
    case 'failed':
      return refusal ? "Can't start" : 'Stopped';
    case 'done':
      return made > 0 ? `Done · ${made} made` : 'Done';
  }
}

// Answered questions, other than redirects, as the member's decisions.
export function decisionsOf(questions: readonly RunQuestion[]): Decision[] {
  return questions
    .filter((q) => q.kind !== 'REDIRECT' && (q.status === 'ANSWERED' || q.status === 'DELIVERED'))
    .map((q) => ({ by: 'You' as const, question: q.text, answer: q.options.find((o) => o.id === q.answerOptionId)?.label ?? q.answerText ?? '' }));
}

export function sessionOfRun(run: AgentRun, detail: RunDetail | undefined, context: SessionContext): Session {
  const questions = detail ? mergeQuestionLists(run.questions, detail.questions) : run.questions;
  const events = detail?.events ?? [];
  const phase = phaseOf(run.status, openQuestionsOf(questions).length > 0);
  const parked = phase === 'starting' ? parkingOf(run, context) : null;
  const refusal = phase === 'failed' && folderRefusal(run);
  const acknowledged = time(run.acknowledgedAt);
  const end = time(run.finishedAt);
  const updated = time(run.updatedAt);
  return {
    id: run.id,
    name: run.goal,
    tool: toolOf(run.tool),
    computer: computerOf(context, run.installationKey)?.displayName ?? (run.installationKey === context.thisDevice ? 'This computer' : 'its computer'),
    status: run.status,
    phase,
    line: statusLine(run, phase, parked, events, context),
    badge: badgeOf(phase, parked, refusal, context.made?.[run.id] ?? 0),
    attention: phase === 'waiting' || parked !== null || refusal,
    ago: Number.isNaN(updated) ? 0 : Math.max(0, Math.floor((context.now - updated) / 60_000)),
    mine: context.computers.some((c) => c.delegationService?.installationKey === run.installationKey) || run.installationKey === context.thisDevice,
    source: 'pane_run',
    events,
    prompt: run.goal,
    worked: Number.isNaN(acknowledged) ? null : workedText((Number.isNaN(end) ? context.now : end) - acknowledged),
    decisions: decisionsOf(questions),
    parked,
    notRecorded: run.turnCount > 0 && !run.sessionRecorded && !Number.isNaN(acknowledged) && !isActive(run.status) ? NOT_RECORDED : null,
    refusal: refusal ? 'folder' : null,
    updatedAt: run.updatedAt,
  };
}

export function sessionOfRecorded(recorded: RecordedSession, context: SessionContext): Session {
  const phase: Phase = recorded.waitingQuestion ? 'waiting' : recorded.live ? 'running' : 'done';
  const tool = toolOf(recorded.tool);
  const updated = time(recorded.updatedAt);
  return {
    id: recorded.id,
    name: recorded.title,
    tool,
    computer: recorded.computer ?? 'its computer',
    status: phase.toUpperCase(),
    phase,
    line: recorded.waitingQuestion ?? `In ${TOOL_LABELS[tool]}`,
    badge: badgeOf(phase, null, false, 0),
    attention: phase === 'waiting',
    ago: Number.isNaN(updated) ? 0 : Math.max(0, Math.floor((context.now - updated) / 60_000)),
    mine: recorded.mine,
    source: 'recorded',
    events: [],
    prompt: '',
    worked: null,
    decisions: [],
    parked: null,
    notRecorded: null,
    refusal: null,
    updatedAt: recorded.updatedAt,
  };
}

function listed(session: Session, run: AgentRun | null, context: SessionContext): boolean {
  if (session.id === context.openSessionId) return true;
  if (session.phase === 'waiting' || session.phase === 'running') return true;
  const updated = time(session.updatedAt);
  if (session.phase === 'starting') return session.parked?.kind !== 'setup' || context.now - updated < PARKED_SETUP_LISTED_MS;
  const finished = run?.finishedAt ? time(run.finishedAt) : updated;
  return context.now - finished < LISTED_AFTER_FINISH_MS;
}

const PHASE_ORDER: Phase[] = ['waiting', 'starting', 'running', 'failed', 'stopped', 'done'];

export function compareSessions(a: Session, b: Session): number {
  return PHASE_ORDER.indexOf(a.phase) - PHASE_ORDER.indexOf(b.phase) || Number(b.mine) - Number(a.mine) || (time(b.updatedAt) || 0) - (time(a.updatedAt) || 0);
}

export interface SessionListInput {
  runs: readonly AgentRun[];
  recorded: readonly RecordedSession[];
  details: Readonly<Record<string, RunDetail>>;
  // Ids in an order the member chose; they come first, the rest after.
  chosenOrder?: readonly string[];
}

export function listSessions(input: SessionListInput, context: SessionContext): Session[] {
  const paneWorkstreams = new Set(input.runs.map((r) => r.workstreamId).filter((w): w is string => !!w));
  const sessions: Session[] = [];
  for (const run of input.runs) {
    const session = sessionOfRun(run, input.details[run.id], context);
    if (listed(session, run, context)) sessions.push(session);
  }
  for (const recorded of input.recorded) {
    if (paneWorkstreams.has(recorded.workstreamId)) continue;
    const session = sessionOfRecorded(recorded, context);
    if (listed(session, null, context)) sessions.push(session);
  }
  sessions.sort(compareSessions);
  const chosen = input.chosenOrder ?? [];
  if (chosen.length === 0) return sessions;
  const first = chosen.map((id) => sessions.find((s) => s.id === id)).filter((s): s is Session => !!s);
  return [...first, ...sessions.filter((s) => !chosen.includes(s.id))];
}

export interface OpenQuestion {
  question: RunQuestion;
  runId: string;
  session: string;
  // A permission shows the tool and its target.
  label: string;
}

// The open questions of active runs, gathered for the pane.
export function openQuestions(runs: readonly AgentRun[], details: Readonly<Record<string, RunDetail>>): OpenQuestion[] {
  const out: OpenQuestion[] = [];
  for (const run of runs) {
    if (!isActive(run.status)) continue;
    const questions = details[run.id] ? mergeQuestionLists(run.questions, details[run.id].questions) : run.questions;
    for (const q of openQuestionsOf(questions)) {
      const label = q.kind === 'PERMISSION' ? [q.permissionTool, q.detail].filter(Boolean).join(' ') || q.text : q.text;
      out.push({ question: q, runId: run.id, session: run.goal, label });
    }
  }
  return out;
}

export const waitingOnYouText = (n: number): string => `${n} waiting on you`;

export type PickUpRoute = { kind: 'here' } | { kind: 'elsewhere'; title: string; detail: string };

// Only the computer a run belongs to can pick it up again, and only through
// the desktop application there.
export function pickUpRoute(run: AgentRun, verb: 'Resume' | 'Run', context: SessionContext & { desktop: boolean }): PickUpRoute {
  if (context.desktop && context.thisDevice && run.installationKey === context.thisDevice) return { kind: 'here' };
  const name = computerOf(context, run.installationKey)?.displayName ?? 'its computer';
  return { kind: 'elsewhere', title: `${verb} it from Tarvels Desktop on ${name}`, detail: 'Only the computer it runs on can pick it up again.' };
}
