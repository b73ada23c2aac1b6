// Small actions and reviews for the tests: one pending publication of an
// App, and a review with one entry per group.

export function actionRecord(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    id: 'aia_1',
    actionType: 'APP_PUBLICATION_REVIEW',
    status: 'PENDING',
    revision: 1,
    title: 'Publish Trip planner',
    body: 'The AI finished the planner.',
    targetKind: 'APP',
    targetId: 'app_1',
    tarvelId: 'trv_1',
    workstreamId: null,
    sourceTurnId: null,
    sourceToolMessageId: null,
    createdAt: '2026-12-17T08:00:00.000Z',
    updatedAt: '2026-12-17T08:00:00.000Z',
    expiresAt: null,
    resultResource: null,
    ...overrides,
  };
}

export function entryRecord(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    name: 'datatable.rows.read',
    label: 'Read trip rows',
    kind: 'query',
    risk: 'LOW',
    scope: { datatableId: 'dt_1' },
    audiences: ['member'],
    guestExposed: false,
    live: false,
    requiresConfirmation: false,
    externalEffect: false,
    ...overrides,
  };
}

export function agentRecord(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    key: 'concierge',
    name: 'Concierge',
    maxSteps: 6,
    limits: { maxPromptChars: 4000, maxHistoryMessages: 20, maxTurnsPerSession: 30 },
    quotas: { windowMs: 86_400_000, maxTurnsPerSession: 30, maxTurnsPerPrincipalWindow: 1200, maxTurnsPerAppWindow: 10000 },
    session: { tarvelTitle: 'Trips' },
    reviewSummary: 'Answers questions about trips',
    instructions: 'Be brief.',
    instructionDigest: 'abcdef0123456789',
    allowedTools: [{ id: 'todo.add', label: 'Add a task', effect: 'writes the task list' }],
    allowedTargets: [{ kind: 'todo_list', title: 'Packing', permissions: ['read', 'add'] }],
    outputSummary: 'Short answers',
    externalEffect: false,
    ...overrides,
  };
}

export function reviewRecord(overrides: Record<string, unknown> = {}): Record<string, unknown> {
  return {
    ...actionRecord(),
    appId: 'app_1',
    appTitle: 'Trip planner',
    requestedBy: null,
    reviewReason: null,
    manifestVersion: 2,
    draftFingerprint: 'fp_0123456789abcdef',
    capabilityDigest: 'cd_1',
    capabilityReview: {
      reads: [entryRecord()],
      canAct: [],
      liveUpdates: [],
      guestExposure: [],
      externalEffects: [],
      confirmations: [],
    },
    ...overrides,
  };
}
