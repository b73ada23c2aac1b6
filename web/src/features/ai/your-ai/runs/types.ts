// The pane's runs as the service answers them, and the viewer's computers.

export interface RunQuestionOption {
  id: string;
  label: string;
  hint: string | null;
  recommended: boolean;
}

export interface RunQuestion {
  id: string;
  runId: string;
  // "PERMISSION", "REDIRECT", or anything else for a question.
  kind: string;
  text: string;
  detail: string | null;
  options: readonly RunQuestionOption[];
  allowOther: boolean;
  permissionTool: string | null;
  // "OPEN", "ANSWERED", "DELIVERED" (or "WITHDRAWN").
  status: string;
  answerOptionId: string | null;
  answerText: string | null;
}

export interface RunEvent {
  seq: number;
  kind: string;
  text: string | null;
  toolName: string | null;
  target: string | null;
  ok: boolean | null;
  summary: string | null;
}

export interface AgentRun {
  id: string;
  tarvelId: string;
  installationKey: string;
  // "CODEX", anything else is Claude Code.
  tool: string;
  folderKey: string | null;
  goal: string;
  origin: string | null;
  status: string;
  queuedReason: string | null;
  workstreamId: string | null;
  instructionSeq: number;
  acknowledgedAt: string | null;
  finishedAt: string | null;
  turnCount: number;
  errorCode: string | null;
  errorMessage: string | null;
  createdAt: string;
  updatedAt: string;
  sessionRecorded: boolean;
  questions: readonly RunQuestion[];
}

export interface ToolState {
  tool: string;
  state: string;
  version: string | null;
  reason: string | null;
}

export interface PaneFolder {
  folderKey: string;
  displayName: string;
  tarvelId: string | null;
  statusIssue: string | null;
  protectedLocation: boolean;
  broken: boolean;
}

export interface Computer {
  id: string;
  displayName: string;
  platform: string | null;
  lastSeenAt: string | null;
  container: boolean;
  delegationService: { installationKey: string; live: boolean; toolStates: readonly ToolState[] } | null;
  folders: readonly PaneFolder[];
}

// A session of an AI tool used outside the pane, recorded for this tarvel.
export interface RecordedSession {
  id: string;
  workstreamId: string;
  title: string;
  tool: string;
  computer: string | null;
  live: boolean;
  waitingQuestion: string | null;
  updatedAt: string;
  mine: boolean;
}

export interface RunDetail {
  events: readonly RunEvent[];
  questions: readonly RunQuestion[];
}

export { TOOL_LABELS, toolOf, type RunnerTool as ToolId } from '@features/ai/runners/index.ts';

export const ACTIVE_STATUSES: ReadonlySet<string> = new Set(['QUEUED', 'CLAIMED', 'RUNNING', 'WAITING']);
export const isActive = (status: string): boolean => ACTIVE_STATUSES.has(status);
