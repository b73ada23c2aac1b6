// An intent as the set-up page reads it, for the cases of this folder.
import type { SetupIntentView } from './setup-state.ts';

export function intentView(patch: Partial<SetupIntentView> = {}): SetupIntentView {
  return {
    id: 'intent_1',
    tarvelId: 'tarvel_1',
    status: 'open',
    stage: null,
    tool: 'codex',
    os: null,
    codeExpiresAt: null,
    connectedAt: null,
    connectedTool: null,
    connectedHost: null,
    aiWorking: false,
    intentSaved: false,
    firstJob: null,
    role: null,
    knownProjects: [],
    questionOptions: [],
    linkedWorkstreamId: null,
    questionText: null,
    reportSummaries: [],
    startedAt: '2026-12-16T10:00:00.000Z',
    completedAt: null,
    ...patch,
  };
}
