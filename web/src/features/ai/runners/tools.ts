// The two AI coding tools a runner can run, their labels and the versions
// Tarvels has been checked against.
import { toolLabel } from '@features/ai/coding-folders/index.ts';

export type RunnerTool = 'claude_code' | 'codex';
export const RUNNER_TOOLS: readonly RunnerTool[] = ['claude_code', 'codex'];

// Named as the coding folders name them, whose ids say "claude" for Claude Code.
export const TOOL_LABELS: Record<RunnerTool, string> = { claude_code: toolLabel('claude'), codex: toolLabel('codex') };

// The service and the runner spell tools in more than one way ("CODEX",
// "codex", "CLAUDE", "claude_code"): only Codex is Codex.
export function toolOf(raw: unknown): RunnerTool {
  return typeof raw === 'string' && raw.toLowerCase() === 'codex' ? 'codex' : 'claude_code';
}

// From `minimum`; tested below `testedBelow`.
export const SUPPORTED_VERSIONS: Record<RunnerTool, { minimum: string; testedBelow: string }> = {
  claude_code: { minimum: '2.1.310', testedBelow: '2.2.0' },
  codex: { minimum: '0.166.0', testedBelow: '0.167.0' },
};

export type VersionFit = 'older' | 'supported' | 'newer' | 'unknown';

function parts(version: string): number[] | null {
  const text = version.trim();
  if (!/^\d+(?:\.\d+){0,2}$/.test(text)) return null;
  const numbers = text.split('.').map(Number);
  while (numbers.length < 3) numbers.push(0);
  return numbers;
}

function compare(a: number[], b: number[]): number {
  for (let i = 0; i < 3; i++) if (a[i] !== b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

export function versionFit(tool: RunnerTool, version: string | null | undefined): VersionFit {
  const v = typeof version === 'string' ? parts(version) : null;
  if (!v) return 'unknown';
  const { minimum, testedBelow } = SUPPORTED_VERSIONS[tool];
  if (compare(v, parts(minimum)!) < 0) return 'older';
  if (compare(v, parts(testedBelow)!) >= 0) return 'newer';
  return 'supported';
}
