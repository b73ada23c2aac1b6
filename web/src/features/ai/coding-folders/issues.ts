// What a folder health issue is called, who is expected to act on it, and
// the keys under which the health memory remembers things about it.
import type { HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

export const TOOL_LABELS: Readonly<Record<string, string>> = {
  claude: 'Claude Code',
  codex: 'Codex',
  cursor: 'Cursor',
  copilot: 'GitHub Copilot',
  gemini: 'Antigravity',
};

export const ALL_TOOLS = ['claude', 'codex', 'cursor', 'copilot', 'gemini'] as const;

export function toolLabel(tool: string): string {
  return Object.hasOwn(TOOL_LABELS, tool) ? TOOL_LABELS[tool] : tool;
}

const TITLES: Readonly<Record<string, string>> = {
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
  const template = Object.hasOwn(TITLES, issue.code) ? TITLES[issue.code] : '{tool} needs attention';
  return template.replace('{tool}', toolLabel(issue.tool));
}

export type Actor = 'information' | 'agent' | 'service' | 'automatic' | 'person';

const INFORMATION_CODES = new Set(['recording_disabled', 'recording_not_started']);

export function actorOf(issue: Pick<HealthIssue, 'code' | 'autoRepair' | 'repairError'>): Actor {
  if (INFORMATION_CODES.has(issue.code)) return 'information';
  if (issue.code === 'diagnostics_unavailable') return 'agent';
  if (issue.code === 'recording_rejected') return 'service';
  if (issue.autoRepair && issue.repairError) return issue.code === 'network_access_missing' ? 'person' : 'service';
  if (issue.autoRepair) return 'automatic';
  if (issue.code === 'recording_stalled' || issue.code === 'recording_incomplete') return 'agent';
  return 'person';
}

// Two reports of the same problem share this, whatever their fingerprints.
export function issueIdentity(issue: Pick<HealthIssue, 'scope' | 'scopeRoot' | 'tool' | 'code'>): string {
  return JSON.stringify([issue.scope, issue.scopeRoot, issue.tool, issue.code]);
}

export const healthKeys = {
  ignored: (issue: Pick<HealthIssue, 'scope' | 'scopeRoot' | 'tool' | 'code'>) => 'ignored:' + issueIdentity(issue),
  error: (fingerprint: string, rootDir: string) => 'error:' + fingerprint + ':' + rootDir,
  repairClaim: (scopeRoot: string, fingerprint: string) => 'repair:1:' + scopeRoot + ':' + fingerprint,
  observation: (rootDir: string) => 'observation:' + rootDir,
};

// The health memory is kept apart per service, workspace and account.
export function healthNamespace(apiUrl: string, workspace: string, accountId: string): string {
  return JSON.stringify([apiUrl, workspace, accountId]);
}

export const isMissing = (root: LocalRoot) => root.stale === true || root.statusIssue === 'folder_missing';
export const codexEnabled = (root: LocalRoot) => (root.enabledTools ?? []).includes('codex');
export const isUnassigned = (root: LocalRoot) => !root.tarvelId || !root.bindingId;
