// What a window runs, decided from its label alone.
import { currentWindowLabel, windowLabels } from '@ground/platform/index.ts';

export const SYNC_HOST_LABEL = 'sync-host';
export const MAIN_LABEL = 'main';

export type WindowKind =
  | 'workspace'
  | 'auxiliary-settings'
  | 'auxiliary-account-portal'
  | 'auxiliary-team-setup'
  | 'meeting'
  | 'local-ai-settings'
  | 'sync-host'
  | 'unknown';

export function windowKind(label: string | undefined | null): WindowKind {
  if (label === SYNC_HOST_LABEL) return 'sync-host';
  if (label === undefined || label === null) return 'unknown';
  if (label === MAIN_LABEL || label.startsWith('workspace-')) return 'workspace';
  if (label === 'settings') return 'auxiliary-settings';
  if (label === 'account-portal') return 'auxiliary-account-portal';
  if (label === 'team-setup') return 'auxiliary-team-setup';
  if (label === 'meeting' || label.startsWith('meeting-')) return 'meeting';
  if (label === 'local-ai-settings') return 'local-ai-settings';
  return 'unknown';
}

const WORKSPACE_LIKE: ReadonlySet<WindowKind> = new Set([
  'workspace',
  'auxiliary-settings',
  'auxiliary-account-portal',
  'auxiliary-team-setup',
]);

export function isWorkspaceLikeKind(kind: WindowKind): boolean {
  return WORKSPACE_LIKE.has(kind);
}

export function isWorkspaceLikeLabel(label: string): boolean {
  return isWorkspaceLikeKind(windowKind(label));
}

// "main" while it is open; otherwise the first workspace-like window in
// plain text order (code-unit order, not the locale's).
export function primaryWindowLabel(openLabels: readonly string[]): string | undefined {
  if (openLabels.includes(MAIN_LABEL)) return MAIN_LABEL;
  const candidates = openLabels.filter(isWorkspaceLikeLabel).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  return candidates[0];
}

export function isPrimaryLabel(label: string | undefined, openLabels: readonly string[]): boolean {
  if (label === MAIN_LABEL) return true;
  return label !== undefined && primaryWindowLabel(openLabels) === label;
}

// Any failure to list the windows answers "not primary".
export async function isPrimaryWorkspaceWindow(label: string | undefined = currentWindowLabel()): Promise<boolean> {
  if (label === MAIN_LABEL) return true;
  try {
    return isPrimaryLabel(label, await windowLabels());
  } catch {
    return false;
  }
}
