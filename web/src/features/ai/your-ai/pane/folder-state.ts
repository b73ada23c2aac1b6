// What the folder decision reads for one runner, gathered from the runs
// (the computer's reported folders), this computer's coding folders and the
// member's remembered choice.
import type { CodingFoldersState } from '@features/ai/coding-folders/index.ts';
import type { Computer, PaneFolder } from '../runs/types.ts';
import { type FolderChoice, type FolderDecisionInput } from './folder-decision.ts';

export interface FolderStateInput {
  tarvelId: string;
  installationKey: string;
  computers: readonly Computer[];
  // This computer's coding folders, when the runner is this computer's.
  local: Pick<CodingFoldersState, 'loading' | 'error' | 'roots'> | null;
  localLoaded: boolean;
  remembered: FolderChoice | null;
  linking: boolean;
  awaitedKey: string | null;
  hasRepository: boolean;
  declined: boolean | null;
}

export function reportedFolders(computers: readonly Computer[], installationKey: string, tarvelId: string): PaneFolder[] {
  const computer = computers.find((c) => c.delegationService?.installationKey === installationKey);
  return (computer?.folders ?? []).filter((f) => f.tarvelId === tarvelId);
}

export function folderDecisionInput(input: FolderStateInput): FolderDecisionInput {
  const folders = reportedFolders(input.computers, input.installationKey, input.tarvelId);
  const local = input.local;
  const localRoots = local ? local.roots.filter((r) => r.tarvelId === input.tarvelId && !r.stale) : [];
  return {
    linking: input.linking,
    remembered: input.remembered,
    awaitedKey: input.awaitedKey,
    folders,
    localLoading: !!local && !input.localLoaded && local.loading,
    localUnreported: localRoots.length > 0 && folders.length === 0,
    hasRepository: input.hasRepository,
    listing: !local || !input.localLoaded ? null : local.error ? 'failed' : 'ok',
    declined: input.declined,
  };
}
