// In which folder a run on one of the member's computers works, decided by
// the first rule that applies; and what the folder menu says about it.
import type { PaneFolder } from '../runs/types.ts';

// What the member chose for this tarvel on this computer.
export type FolderChoice = { kind: 'none' } | { kind: 'folder'; folderKey: string };

export interface FolderDecisionInput {
  linking: boolean;
  remembered: FolderChoice | null;
  // A folder just linked whose key the pane waits for the computer to report.
  awaitedKey: string | null;
  // The folders the computer reports for this tarvel.
  folders: readonly PaneFolder[];
  // This computer's own folder list: loading, and whether it holds a root
  // of this tarvel the service does not list yet.
  localLoading: boolean;
  localUnreported: boolean;
  hasRepository: boolean;
  // This computer's listing: null while unknown (another computer, or no
  // desktop), else whether it answered.
  listing: 'ok' | 'failed' | null;
  // Whether the member declined linking the repository here; null while unknown.
  declined: boolean | null;
}

export type FolderDecision =
  | { kind: 'wait'; why: 'linking' | 'local_loading' | 'decline_unknown' }
  | { kind: 'start'; folderKey: string | null; assumed: boolean }
  | { kind: 'not_reported' }
  | { kind: 'missing' }
  | { kind: 'repair'; folder: PaneFolder }
  | { kind: 'gate'; unavailable: boolean };

const start = (folderKey: string | null, assumed = false): FolderDecision => ({ kind: 'start', folderKey, assumed });

export function decideFolder(input: FolderDecisionInput): FolderDecision {
  const { folders, remembered } = input;
  if (input.linking) return { kind: 'wait', why: 'linking' };
  if (remembered?.kind === 'none') return start(null);
  if (input.awaitedKey !== null) {
    const awaited = folders.find((f) => f.folderKey === input.awaitedKey);
    if (!awaited) return { kind: 'not_reported' };
    return awaited.broken ? { kind: 'repair', folder: awaited } : start(awaited.folderKey);
  }
  if (remembered?.kind === 'folder') {
    const chosen = folders.find((f) => f.folderKey === remembered.folderKey);
    if (!chosen) return { kind: 'missing' };
    if (chosen.broken) return { kind: 'repair', folder: chosen };
    return start(chosen.folderKey);
  }
  const usable = folders.filter((f) => !f.broken);
  if (usable.length > 0) return start(usable[0].folderKey, usable.length > 1);
  if (folders.length > 0) return { kind: 'repair', folder: folders[0] };
  if (input.localLoading) return { kind: 'wait', why: 'local_loading' };
  if (input.localUnreported) return { kind: 'not_reported' };
  if (input.hasRepository && input.listing !== null) {
    if (input.declined === null) return { kind: 'wait', why: 'decline_unknown' };
    if (!input.declined) return { kind: 'gate', unavailable: input.listing === 'failed' };
  }
  return start(null);
}

// The folder menu's button: the chosen folder or what stands in its way.
export function folderMenuLabel(decision: FolderDecision, folders: readonly PaneFolder[]): string {
  switch (decision.kind) {
    case 'start':
      return decision.folderKey === null ? 'No folder' : (folders.find((f) => f.folderKey === decision.folderKey)?.displayName ?? 'Choose a folder');
    case 'repair':
      return `${decision.folder.displayName} needs repairing`;
    case 'not_reported':
      return 'Folder not reported yet';
    case 'wait':
      return decision.why === 'linking' ? 'Linking a folder…' : 'Choose a folder';
    default:
      return 'Choose a folder';
  }
}

// The repository offer at the foot of the menu.
export type RepositoryOffer = { kind: 'use'; path: string } | { kind: 'clone'; path: string | null } | null;

export function repositoryOfferLabel(offer: RepositoryOffer, shown: (path: string) => string = (p) => p): string | null {
  if (!offer) return null;
  if (offer.kind === 'use') return `Use ${shown(offer.path)}`;
  return offer.path ? `Clone to ${shown(offer.path)}` : 'Clone it';
}

// The folder chosen for this tarvel on each computer, kept in the browser.
export const PANE_FOLDERS_KEY = 'tarvels.agent-pane-folders';
type StorageLike = Pick<Storage, 'getItem' | 'setItem'>;

function readChoices(storage: StorageLike): Record<string, FolderChoice> {
  try {
    const value = JSON.parse(storage.getItem(PANE_FOLDERS_KEY) ?? 'null') as unknown;
    if (!value || typeof value !== 'object' || Array.isArray(value)) return {};
    const out: Record<string, FolderChoice> = {};
    for (const [key, choice] of Object.entries(value as Record<string, unknown>)) {
      const c = choice as { kind?: unknown; folderKey?: unknown } | null;
      if (c?.kind === 'none') out[key] = { kind: 'none' };
      else if (c?.kind === 'folder' && typeof c.folderKey === 'string' && c.folderKey) out[key] = { kind: 'folder', folderKey: c.folderKey };
    }
    return out;
  } catch {
    return {};
  }
}

export function rememberedFolder(storage: StorageLike, tarvelId: string, installationKey: string): FolderChoice | null {
  return readChoices(storage)[`${tarvelId}:${installationKey}`] ?? null;
}

export function rememberFolder(storage: StorageLike, tarvelId: string, installationKey: string, choice: FolderChoice): void {
  try {
    storage.setItem(PANE_FOLDERS_KEY, JSON.stringify({ ...readChoices(storage), [`${tarvelId}:${installationKey}`]: choice }));
  } catch {
    // A full or closed storage only forgets the choice.
  }
}

export function forgetFolder(storage: StorageLike, tarvelId: string, installationKey: string): void {
  const choices = readChoices(storage);
  delete choices[`${tarvelId}:${installationKey}`];
  try {
    storage.setItem(PANE_FOLDERS_KEY, JSON.stringify(choices));
  } catch {
    // Nothing kept, nothing to forget.
  }
}
