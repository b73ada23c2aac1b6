// The AI tools a session can come from, in their order, with their labels.
export const RUNTIMES = ['CODEX', 'CHATGPT', 'CLAUDE_CODE', 'CLAUDE_AI', 'TARVEL_AI', 'CURSOR', 'COPILOT', 'GEMINI', 'APP_AGENT', 'SCHEDULED', 'OTHER'] as const;

export type Runtime = (typeof RUNTIMES)[number];

export const RUNTIME_LABELS: Readonly<Record<Runtime, string>> = {
  CODEX: 'Codex',
  CHATGPT: 'ChatGPT',
  CLAUDE_CODE: 'Claude Code',
  CLAUDE_AI: 'Claude AI',
  TARVEL_AI: 'Tarvel AI',
  CURSOR: 'Cursor',
  COPILOT: 'Copilot',
  // One tool keeps one label everywhere.
  GEMINI: 'Antigravity',
  APP_AGENT: 'App Agent',
  SCHEDULED: 'Scheduled',
  OTHER: 'Other',
};

export function isRuntime(value: unknown): value is Runtime {
  return typeof value === 'string' && (RUNTIMES as readonly string[]).includes(value);
}

export function runtimeLabel(value: string | null | undefined): string | null {
  if (value === null || value === undefined || value === '') return null;
  return isRuntime(value) ? RUNTIME_LABELS[value] : value;
}
