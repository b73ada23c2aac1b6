// Rules for adding a picked folder: refusing another tarvel's folder,
// finding a shown root it belongs to, which repositories to check it
// against, and how a clone's failure is told.
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import type { LocalRoot, WorkspaceTarvel } from '@workspace/local-folders/index.ts';

export function normalisePath(path: string): string {
  const squeezed = path.replace(/\/+/g, '/');
  return squeezed.length > 1 ? squeezed.replace(/\/$/, '') : squeezed;
}

function within(path: string, root: string): 'same' | 'inside' | null {
  const p = normalisePath(path);
  const r = normalisePath(root);
  if (p === r) return 'same';
  if (p.startsWith(r === '/' ? '/' : r + '/')) return 'inside';
  return null;
}

// A folder that is (or lies inside) a root of another tarvel is refused
// while the screen is fixed to one tarvel.
export function foreignRootRefusal(folder: string, roots: LocalRoot[], fixedTarvelId: string | null, tarvels: WorkspaceTarvel[]): string | null {
  if (!fixedTarvelId) return null;
  const other = roots.find((r) => r.tarvelId && r.tarvelId !== fixedTarvelId && within(folder, r.rootDir));
  if (!other) return null;
  const name = tarvels.find((t) => t.id === other.tarvelId)?.name || 'another Tarvel';
  return `This folder is connected to ${name}. Remove it there before reconnecting it to this Tarvel.`;
}

export function shownRootFor(folder: string, shown: LocalRoot[]): { kind: 'same' | 'inside'; root: LocalRoot } | null {
  for (const root of shown) if (within(folder, root.rootDir) === 'same') return { kind: 'same', root };
  for (const root of shown) if (within(folder, root.rootDir) === 'inside') return { kind: 'inside', root };
  return null;
}

export type Cloneable = TarvelCodeSource & { cloneUrl: string; repositoryFingerprint: string };

// The tarvel's repositories that can be cloned, the primary one first.
export function cloneableSources(sources: TarvelCodeSource[]): Cloneable[] {
  const usable = sources.filter((s): s is Cloneable => !!s.cloneUrl && !!s.repositoryFingerprint);
  return [...usable.filter((s) => s.isPrimary), ...usable.filter((s) => !s.isPrimary)];
}

export function distinctFingerprints(sources: Cloneable[]): string[] {
  return [...new Set(sources.map((s) => s.repositoryFingerprint))];
}

export function cloneOfferTitle(sources: Cloneable[]): string {
  return sources.length === 1
    ? `This folder is not a checkout of ${sources[0]!.displayName}. Clone it here?`
    : "This folder is not a checkout of this Tarvel's repositories.";
}

export function cloneHost(cloneUrl: string): string {
  const scp = /^[^@/]+@([^:/]+):/.exec(cloneUrl);
  if (scp) return scp[1]!;
  try {
    return new URL(cloneUrl).hostname || cloneUrl;
  } catch {
    return cloneUrl;
  }
}

export interface CloneFailure {
  message: string;
  cleanup: string;
}

export function cloneFailure(error: { code?: string; message?: string; cleanedUp?: boolean }, cloneUrl: string, destination: string): CloneFailure {
  let message: string;
  switch (error.code) {
    case 'auth':
      message = `Git could not authenticate to ${cloneHost(cloneUrl)}. Sign in with \`gh auth login\` or set up SSH, then retry.`;
      break;
    case 'network':
      message = 'GitHub could not be reached. Check your connection and retry.';
      break;
    case 'non_empty_destination':
    case 'subpath_missing':
      message = error.message || 'Clone failed.';
      break;
    default:
      message = 'Clone failed.';
  }
  return { message, cleanup: error.cleanedUp ? 'The folder was cleaned up.' : `Partial files were left in ${destination}.` };
}

export const CLONED_NOTICE_MS = 1200;
