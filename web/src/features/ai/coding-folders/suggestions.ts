// The controller's own entries for the needs-you list: a failed load, the
// command-line tools needing repair, and folders that belong to no tarvel.
import type { CliStatus, LocalRoot } from '@workspace/local-folders/index.ts';

export type SuggestionAction = 'reload' | 'retry-cli' | 'replace-cli' | 'edit';

export interface FolderSuggestion {
  id: string;
  kind: 'system_error' | 'unassigned_folder';
  priority: number;
  title: string;
  description: string;
  action: SuggestionAction;
  actionLabel: string;
  rootDir?: string;
}

export const CLI_NEEDS_ATTENTION = 'The local Tarvels tools need attention before coding folders can stay in sync.';
export const CLI_NOT_CHANGED = 'The Tarvels command-line tools were not changed.';
export const BACKUP_AND_REPLACE_CONFIRMATION = 'Back up the existing tarvels command and replace it with the bundled Tarvels CLI?';

const REPLACE_STATES = new Set(['unmanagedBinary', 'permissionRepairRequired']);

export function suggestionsOf(input: { error: string | null; cliStatus: CliStatus | null; roots: readonly LocalRoot[] }): FolderSuggestion[] {
  const out: FolderSuggestion[] = [];
  if (input.error)
    out.push({ id: 'coding-folders:load', kind: 'system_error', priority: 120, title: 'Reload coding folders', description: input.error, action: 'reload', actionLabel: 'Try again' });
  const status = input.cliStatus;
  if (status && status.installState !== 'current') {
    const replace = REPLACE_STATES.has(status.installState);
    out.push({
      id: 'coding-folders:cli',
      kind: 'system_error',
      priority: 120,
      title: 'Repair the Tarvels command-line tools',
      description: status.automaticInstallError || status.warning || CLI_NEEDS_ATTENTION,
      action: replace ? 'replace-cli' : 'retry-cli',
      actionLabel: replace ? 'Repair' : 'Try again',
    });
  }
  for (const root of input.roots) {
    if (root.tarvelId && root.bindingId) continue;
    out.push({
      id: 'coding-folders:assign:' + root.rootDir,
      kind: 'unassigned_folder',
      priority: 110,
      title: `Assign ${root.displayName || root.rootDir} to a Tarvel`,
      description: root.stale
        ? 'This unassigned folder has a setup problem. Review or remove it before reconnecting it to a Tarvel.'
        : 'This folder uses an older setup and needs a Tarvel before its activity and errors can be scoped correctly.',
      action: 'edit',
      actionLabel: 'Choose Tarvel',
      rootDir: root.rootDir,
    });
  }
  return out;
}

// The error a command-line retry leaves, or null when the tools are current.
export function cliRetryError(status: Partial<CliStatus> | null): string | null {
  if (status?.installState === 'current') return null;
  return status?.automaticInstallError || status?.warning || CLI_NOT_CHANGED;
}

