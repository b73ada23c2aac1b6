// The gate a run goes through when the tarvel has a repository and this
// computer has no folder for it: the copy already here, or a clone path,
// linking the folder through the coding-folders controller, and waiting for
// the computer to report the linked folder's key.
import type { AgentContextRoot, CodingFoldersController, FolderCommandError } from '@features/ai/coding-folders/index.ts';
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import type { Clock } from '@features/ai/runners/index.ts';

export const GATE_TITLE = 'Choose where your AI runs in this Tarvel';
export const GATE_FOOT = 'Skills run here after you choose.';
export const GATE_LISTING_FAILED = "Couldn't check this computer's folders.";
export const GATE_TEXTS = {
  use: (path: string) => `Use ${path}`,
  useHint: 'Links the copy already on this computer.',
  retry: 'Try again',
  retryHint: (path: string) => `Links ${path} only. It doesn't clone again.`,
  clone: 'Clone it',
  cloneTo: (path: string) => `Clones to ${path}.`,
  clonePick: 'Clones to a folder you pick.',
  change: 'Change',
  chooseWhere: 'Choose where',
  choose: 'Choose a folder…',
  chooseHint: 'Link a copy somewhere else on this computer.',
  without: 'Run without a folder',
  withoutHint: 'Runs in a folder Tarvels manages. You can link the repository later from the folder button.',
  declineFailed: "Couldn't save your choice",
  declineFailedHint: 'It is kept on this computer only.',
  linkFailed: "Couldn't link the folder",
  linkFailedDefault: 'The folder could not be linked.',
} as const;

export const linkedText = (path: string) => `Linked ${path}`;
export const linkingText = (path: string) => `Linking ${path}…`;
export const cloningText = (repository: string) => `Cloning ${repository}…`;

// Where the repository stands on this computer, as the gate's lines say it.
export type GatePlace = { kind: 'copy'; path: string } | { kind: 'cloned' } | { kind: 'absent' };

export function gateLines(repository: string, place: GatePlace, listingFailed: boolean): string[] {
  const where = place.kind === 'copy' ? `A copy is at ${place.path}, not linked yet.` : place.kind === 'cloned' ? "It's on this computer, not linked yet." : "It isn't on this computer yet.";
  return [`This Tarvel works in ${repository}.`, where, ...(listingFailed ? [GATE_LISTING_FAILED] : []), GATE_FOOT];
}

export const primarySource = (sources: readonly TarvelCodeSource[]): TarvelCodeSource | null => sources.find((s) => s.isPrimary) ?? sources[0] ?? null;

const trimSlashes = (path: string | null | undefined) => (path ?? '').replace(/^\/+|\/+$/g, '');

// A root of this computer's agent context holding the primary repository,
// bound to no tarvel, at the repository's sub-path.
export function existingCopy(roots: readonly AgentContextRoot[] | null, source: TarvelCodeSource | null, subPath: string | null = null): string | null {
  if (!roots || !source?.repositoryFingerprint) return null;
  const found = roots.find((root) => {
    const rootSub = (root as AgentContextRoot & { repositorySubpath?: string | null }).repositorySubpath;
    return root.repository?.repositoryFingerprint === source.repositoryFingerprint && !root.tarvelId && trimSlashes(rootSub) === trimSlashes(subPath);
  });
  return found?.rootDir ?? null;
}

// The folder a clone goes to: the repository's last name, made safe.
export function cloneFolderName(source: Pick<TarvelCodeSource, 'repositoryFingerprint' | 'displayName'>): string {
  const from = source.repositoryFingerprint?.trim() ? source.repositoryFingerprint : source.displayName;
  const last = (from ?? '').split(/[/:]/).filter(Boolean).pop() ?? '';
  const name = last
    .toLowerCase()
    .replace(/\.git$/, '')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, 60)
    .replace(/-+$/, '');
  return name || 'repository';
}

export const CLONE_NAME_TRIES = 9;

type ClonePorts = Pick<CodingFoldersController, 'suggestSetupFolders' | 'repositoryClone'>;

// The first free folder of "{name}", "{name}-2" … "{name}-9": one that does
// not exist, or exists without holding another repository.
export async function proposeClonePath(ports: ClonePorts, source: TarvelCodeSource): Promise<string | null> {
  const name = cloneFolderName(source);
  for (let i = 1; i <= CLONE_NAME_TRIES; i++) {
    const suggestion = await ports.suggestSetupFolders(i === 1 ? name : `${name}-${i}`);
    const path = suggestion.newFolder.path;
    if (!path) continue;
    if (!suggestion.newFolder.exists) return path;
    const status = await ports.repositoryClone.inspect({ destinationDir: path, repositoryFingerprint: source.repositoryFingerprint ?? '' });
    if (status !== 'mismatch') return path;
  }
  return null;
}

// A chosen parent folder gets the same name appended.
export const underParent = (parent: string, source: TarvelCodeSource): string => parent.replace(/\/+$/, '') + '/' + cloneFolderName(source);

// The key the service knows a folder by: SHA-256 of its path in lower-case
// hexadecimal, Windows-style paths lower-cased first.
export async function folderKeyOf(path: string): Promise<string> {
  const windows = /^[A-Za-z]:[\\/]/.test(path) || path.startsWith('\\\\');
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(windows ? path.toLowerCase() : path));
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

const codeOf = (error: unknown): string | null => (error && typeof error === 'object' && typeof (error as FolderCommandError).code === 'string' ? (error as FolderCommandError).code : null);

// Links the folder with each of the tarvel's repositories in turn until one
// does not refuse it as another repository, then with none.
export async function linkWithRepositories(
  ports: Pick<CodingFoldersController, 'linkFolder'>,
  input: { rootDir: string; tarvelId: string; sources: readonly TarvelCodeSource[]; tools: string[] },
): Promise<string> {
  for (const repository of [...input.sources.map((s) => s.id), 'none']) {
    try {
      return (await ports.linkFolder({ rootDir: input.rootDir, tarvelId: input.tarvelId, repository, tools: input.tools })).root;
    } catch (error) {
      if (repository === 'none' || codeOf(error) !== 'code_source_mismatch') throw error;
    }
  }
  throw new Error(GATE_TEXTS.linkFailedDefault);
}

export const REPORT_TRIES = 6;
export const REPORT_GAP_MS = 1_500;
export const REPORT_FIRST_MS = 50;

// Waits for the computer to report a folder key, refreshing the runs before
// each look: the first after 50 ms, then up to five more 1,500 ms apart.
export function awaitReport(ports: { refresh(): Promise<void>; reported(): boolean; clock: Clock }): Promise<boolean> {
  return new Promise((resolve) => {
    let tries = 0;
    const look = async () => {
      tries += 1;
      await ports.refresh().catch(() => {});
      if (ports.reported()) return resolve(true);
      if (tries >= REPORT_TRIES) return resolve(false);
      ports.clock.setTimeout(() => void look(), REPORT_GAP_MS);
    };
    ports.clock.setTimeout(() => void look(), REPORT_FIRST_MS);
  });
}

export interface GateLinkPorts {
  folders: Pick<CodingFoldersController, 'linkFolder' | 'reload' | 'repositoryClone'>;
  // Clears the member's decline on the service; failures are the caller's.
  clearDecline(): Promise<void>;
  checkAgain(): Promise<void>;
  remember(folderKey: string): void;
  refresh(): Promise<void>;
  reportedKeys(): readonly string[];
  clock: Clock;
}

export type GateLinkInput =
  | { kind: 'link'; path: string }
  | { kind: 'clone'; path: string; source: TarvelCodeSource; cloneUrl: string; subPath: string | null };

export type GateLinkOutcome =
  | { kind: 'linked'; path: string; folderKey: string }
  | { kind: 'not_reported'; path: string; folderKey: string }
  | { kind: 'failed'; error: string; clonedTo: string | null };

const messageOf = (error: unknown): string => (error instanceof Error && error.message ? error.message : typeof error === 'string' && error ? error : GATE_TEXTS.linkFailedDefault);

export async function linkFromGate(
  ports: GateLinkPorts,
  input: GateLinkInput,
  context: { tarvelId: string; sources: readonly TarvelCodeSource[]; tools: string[] },
): Promise<GateLinkOutcome> {
  let rootDir = input.path;
  let clonedTo: string | null = null;
  try {
    if (input.kind === 'clone') {
      const prepared = await ports.folders.repositoryClone.prepare({
        destinationDir: input.path,
        cloneUrl: input.cloneUrl,
        repositoryFingerprint: input.source.repositoryFingerprint ?? '',
        repositorySubpath: input.subPath,
      });
      rootDir = prepared.rootDir;
      clonedTo = rootDir;
    }
    rootDir = await linkWithRepositories(ports.folders, { rootDir, tarvelId: context.tarvelId, sources: context.sources, tools: context.tools });
  } catch (error) {
    return { kind: 'failed', error: messageOf(error), clonedTo };
  }
  await ports.clearDecline().catch(() => {});
  await ports.folders.reload().catch(() => {});
  await ports.checkAgain().catch(() => {});
  const folderKey = await folderKeyOf(rootDir);
  ports.remember(folderKey);
  const reported = await awaitReport({ refresh: ports.refresh, reported: () => ports.reportedKeys().includes(folderKey), clock: ports.clock });
  return { kind: reported ? 'linked' : 'not_reported', path: rootDir, folderKey };
}
