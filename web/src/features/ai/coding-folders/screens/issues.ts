// What the folder list makes of the roots' health issues: the entries it
// shows, what each entry's dialog offers, how a repair is sent and what the
// person is told afterwards.
import type { FolderResult, HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';
import { plural, RESTART, toolLabel } from './text.ts';
import { actorOf, isMissing, issueIdentity } from '../issues.ts';
import { inBatches } from '../auto-repair.ts';
import { entryOf, foldersOf, type IssueEntry } from '../folder-list.ts';

// The list's entries and their grouping are the controller's rules.
export { issueEntries, type IssueEntry, type IssueMember } from '../folder-list.ts';

// Who is expected to act on an issue; the list shows only the person's.
export const issueActor = actorOf;
export { issueIdentity };

const isGone = isMissing;

// An entry for one issue of one root, as its dialog shows it.
export function entryForIssue(issue: HealthIssue, root: LocalRoot): IssueEntry {
  return entryOf(issueIdentity(issue), [{ issue, root }]);
}

// Folders whose Codex hooks could not be checked, as the list words them.
export { unverifiedLine } from '../folder-list.ts';

const CODEX_REVIEW_DOCS = new Set(['hooks_missing', 'hooks_outdated', 'project_trust', 'hook_review']);
export const CODEX_HOOKS_DOCS_URL = 'https://developers.openai.com/codex/hooks';

export function showsCodexHooksDocs({ issue }: Pick<IssueEntry, 'issue'>): boolean {
  return issue.tool === 'codex' && CODEX_REVIEW_DOCS.has(issue.code);
}

function isCodexRepair(issue: Pick<HealthIssue, 'tool' | 'code'>): boolean {
  return issue.tool === 'codex' && !issue.code.startsWith('recording_');
}

export type IssueAction = 'approve' | 'repair' | 'repair-all-network' | 'check-again' | 'settings' | 'turn-off-codex' | 'ignore' | 'stop-ignoring';

export interface ActionContext {
  // How many network groups are open in the list.
  openNetworkGroups: number;
  // Whether repairs of tools other than Codex can be asked for here.
  folderIssueRepair: boolean;
}

// What an entry's dialog offers, in the order it offers it.
export function issueActions(entry: IssueEntry, context: ActionContext): IssueAction[] {
  if (entry.kind === 'all-network') return ['repair-all-network', 'check-again'];
  const { tool, code } = entry.issue;
  const actions: IssueAction[] = [];
  if (tool === 'codex' && code === 'hook_review') actions.push('approve');
  const repairable = entry.members.some((m) => m.issue.actions.includes('repair'));
  if (repairable && (isCodexRepair(entry.issue) || context.folderIssueRepair)) actions.push('repair');
  if (code === 'network_access_missing' && !entry.ignored && context.openNetworkGroups > 1) actions.push('repair-all-network');
  actions.push('check-again', 'settings');
  if (tool === 'codex') actions.push('turn-off-codex');
  actions.push(entry.ignored ? 'stop-ignoring' : 'ignore');
  return actions;
}

export function repairLabel(entry: IssueEntry, running: boolean): string {
  const n = entry.affectedFolders.length;
  const { code } = entry.issue;
  if (code === 'network_access_missing') {
    if (running) return 'Enabling…';
    return n > 1 ? `Enable network access in ${n} folders` : 'Enable network access';
  }
  if (code === 'recording_stalled' || code === 'recording_incomplete') return running ? 'Restarting…' : 'Restart upload';
  if (running) return 'Repairing…';
  if (entry.repairError) return 'Retry repair';
  return n > 1 ? `Repair files in ${n} folders` : 'Repair files';
}

export type RepairCall =
  | { kind: 'codex'; rootDirs: string[]; codexNetworkAccess: 'enable' | 'preserve' }
  | { kind: 'folder'; rootDirs: string[]; tool: string; code: string };

// The native calls a person's repair sends. A folder whose root opted out of
// Codex network access is never sent "enable", only "preserve".
export function repairCalls(entry: IssueEntry): RepairCall[] {
  const { tool, code } = entry.issue;
  if (!isCodexRepair(entry.issue)) {
    return inBatches(entry.affectedFolders).map((rootDirs) => ({ kind: 'folder', rootDirs, tool, code }));
  }
  if (code !== 'network_access_missing') {
    return inBatches(entry.affectedFolders).map((rootDirs) => ({ kind: 'codex', rootDirs, codexNetworkAccess: 'preserve' }));
  }
  const optedOut = new Set(entry.members.filter((m) => m.root.codexNetworkAccessOptOut).flatMap(foldersOf));
  const enable = entry.affectedFolders.filter((f) => !optedOut.has(f));
  const preserve = entry.affectedFolders.filter((f) => optedOut.has(f));
  return [
    ...inBatches(enable).map((rootDirs) => ({ kind: 'codex' as const, rootDirs, codexNetworkAccess: 'enable' as const })),
    ...inBatches(preserve).map((rootDirs) => ({ kind: 'codex' as const, rootDirs, codexNetworkAccess: 'preserve' as const })),
  ];
}

export interface Outcome {
  // Shown in the list once the dialog closes (or above the failures).
  message: string | null;
  // One line per folder that failed; the dialog stays open when any.
  failures: string[];
}

export const PARTIAL_NOTE = 'The folders below still need attention.';

export function repairOutcome(entry: Pick<HealthIssue, 'tool' | 'code'>, results: FolderResult[]): Outcome {
  const failures = results.filter((r) => !r.repaired).map((r) => `${r.rootDir}: ${r.error || 'Repair failed.'}`);
  const repaired = results.filter((r) => r.repaired).length;
  const network = entry.code === 'network_access_missing';
  if (failures.length) {
    if (!repaired) return { message: null, failures };
    const head = network ? `Enabled network access in ${repaired} folder${plural(repaired)}.` : `Repaired in ${repaired} folder${plural(repaired)}.`;
    return { message: `${head} ${PARTIAL_NOTE}`, failures };
  }
  if (entry.code.startsWith('recording_')) return { message: 'Session upload restarted. It catches up in the background.', failures };
  if (network) return { message: `Codex network access enabled. ${RESTART}`, failures };
  if (entry.tool === 'codex') {
    return { message: `Hook files repaired. ${RESTART} After restarting, use /hooks to trust the Tarvels handlers if prompted.`, failures };
  }
  return { message: `Hook files repaired. Restart ${toolLabel(entry.tool)} so it loads them.`, failures };
}

export function approveOutcome(results: FolderResult[]): Outcome {
  const failures = results.filter((r) => !r.approved).map((r) => `${r.rootDir}: ${r.error || 'Codex did not approve these hooks.'}`);
  return failures.length ? { message: null, failures } : { message: `Tarvels hooks turned on in Codex. ${RESTART}`, failures };
}

export function turnOffOutcome(results: FolderResult[]): Outcome {
  return { message: null, failures: results.filter((r) => r.error).map((r) => `${r.rootDir}: ${r.error}`) };
}

// The bulk repair of folders whose older hook status needs setup.
export function needsSetupRoots(roots: LocalRoot[]): string[] {
  return roots
    .filter((r) => !isGone(r) && r.codexHookHealth?.status === 'needs_setup' && !(r.healthIssues && r.healthIssues.length))
    .map((r) => r.rootDir);
}

export function bulkRepairMessage(results: FolderResult[]): string {
  const repaired = results.filter((r) => r.repaired).length;
  const failed = results.filter((r) => !r.repaired);
  if (failed.length) {
    const firstError = failed.find((r) => r.error)?.error || 'Try again.';
    return `Repaired ${repaired} folder${plural(repaired)}. Could not repair ${failed.map((r) => r.rootDir).join(', ')}. ${firstError}`;
  }
  return `Repaired Tarvels hook files in ${repaired} folder${plural(repaired)}. ${RESTART} After restarting, use /hooks to trust the Tarvels handlers if prompted.`;
}

