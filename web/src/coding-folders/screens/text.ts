// Wording the folder screens share: tool labels, issue titles and the
// restart sentence every Codex change ends with.
import type { HealthIssue } from '../types.ts';

export const TOOL_LABELS: Record<string, string> = {
  claude: 'Claude Code',
  codex: 'Codex',
  cursor: 'Cursor',
  copilot: 'GitHub Copilot',
  gemini: 'Antigravity',
};

export const ALL_TOOLS = ['claude', 'codex', 'cursor', 'copilot', 'gemini'] as const;

export function toolLabel(tool: string): string {
  return TOOL_LABELS[tool] ?? tool;
}

const TITLES: Record<string, string> = {
  choose_tools: 'Choose your coding tools',
  hooks_missing: '{tool} hook files are missing',
  hooks_outdated: '{tool} hook files need an update',
  network_access_missing: 'Allow Tarvels to connect from {tool}',
  config_conflict: 'Review {tool} configuration',
  project_trust: 'Trust this folder in {tool}',
  hook_review: 'Review Tarvels hooks in {tool}',
  diagnostics_unavailable: 'Couldn’t check {tool}',
  recording_disabled: '{tool} sessions aren’t being recorded',
  recording_not_started: '{tool} sessions never started recording',
  recording_stalled: '{tool} session upload stalled',
  recording_incomplete: '{tool} session saved incompletely',
  recording_rejected: 'Tarvels refused part of a {tool} session',
};

export function issueTitle(issue: Pick<HealthIssue, 'tool' | 'code'>): string {
  return (TITLES[issue.code] ?? '{tool} needs attention').replace('{tool}', toolLabel(issue.tool));
}

export const RESTART =
  'Restart required: fully quit and reopen the Codex desktop app, or exit and relaunch the Codex CLI, to load Tarvels hooks and command permissions.';

export function plural(n: number, one = '', many = 's'): string {
  return n === 1 ? one : many;
}

// Paths under the home folder are shown from "~"; anything else as it is.
export function displayPath(path: string, home: string | null | undefined): string {
  if (!home) return path;
  const base = home.endsWith('/') && home.length > 1 ? home.slice(0, -1) : home;
  if (base === '/' || base === '') return path;
  if (path === base) return '~';
  if (path.startsWith(base + '/')) return '~' + path.slice(base.length);
  return path;
}

export function lastSegment(path: string): string {
  const parts = path.split('/').filter(Boolean);
  return parts[parts.length - 1] ?? path;
}

export function errorText(e: unknown, fallback: string): string {
  if (e instanceof Error && e.message) return e.message;
  if (typeof e === 'string' && e) return e;
  if (e && typeof e === 'object' && typeof (e as { message?: unknown }).message === 'string' && (e as { message: string }).message) {
    return (e as { message: string }).message;
  }
  return fallback;
}
