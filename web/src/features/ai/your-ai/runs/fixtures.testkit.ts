// Small runs, questions, events and computers for the tables of this folder.
import type { AgentRun, Computer, RunEvent, RunQuestion } from './types.ts';

export const NOW = Date.parse('2026-07-14T12:00:00Z');
export const ago = (ms: number): string => new Date(NOW - ms).toISOString();
export const MIN = 60_000;

export const run = (id: string, extra: Partial<AgentRun> = {}): AgentRun => ({
  id,
  tarvelId: 'tarvel_1',
  installationKey: 'inst_here',
  tool: 'CLAUDE',
  folderKey: null,
  goal: 'Goal of ' + id,
  origin: 'pane',
  status: 'RUNNING',
  queuedReason: null,
  workstreamId: null,
  instructionSeq: 1,
  acknowledgedAt: null,
  finishedAt: null,
  turnCount: 0,
  errorCode: null,
  errorMessage: null,
  createdAt: ago(10 * MIN),
  updatedAt: ago(MIN),
  sessionRecorded: false,
  questions: [],
  ...extra,
});

export const question = (id: string, extra: Partial<RunQuestion> = {}): RunQuestion => ({
  id,
  runId: 'aprun_1',
  kind: 'QUESTION',
  text: 'Which one?',
  detail: null,
  options: [
    { id: 'a', label: 'First', hint: null, recommended: true },
    { id: 'b', label: 'Second', hint: null, recommended: false },
  ],
  allowOther: true,
  permissionTool: null,
  status: 'OPEN',
  answerOptionId: null,
  answerText: null,
  ...extra,
});

export const event = (seq: number, extra: Partial<RunEvent> = {}): RunEvent => ({
  seq,
  kind: 'ASSISTANT_MESSAGE',
  text: 'step ' + seq,
  toolName: null,
  target: null,
  ok: null,
  summary: null,
  ...extra,
});

export const computer = (key: string, displayName: string, extra: { live?: boolean; tools?: [string, string][]; container?: boolean } = {}): Computer => ({
  id: 'cli_' + key,
  displayName,
  platform: 'linux',
  lastSeenAt: ago(MIN),
  container: extra.container ?? false,
  delegationService: {
    installationKey: key,
    live: extra.live ?? true,
    toolStates: (extra.tools ?? [['claude_code', 'READY'], ['codex', 'READY']]).map(([tool, state]) => ({ tool, state, version: null, reason: null })),
  },
  folders: [],
});
