// Rules for a folder whose link points at a folder that is gone: where it
// can be cloned again and how link failures are told.
import type { TarvelCodeSource } from '@workspace/tarvel/index.ts';
import type { LocalRoot } from '@workspace/local-folders/index.ts';
import { cloneableSources, normalisePath, type Cloneable } from './add-folder.ts';

export function isMissingBound(root: LocalRoot): boolean {
  return root.statusIssue === 'folder_missing' && !!root.tarvelId;
}

// The repository the root was a checkout of, when it can be cloned.
export function rootRepository(root: LocalRoot, sources: TarvelCodeSource[]): Cloneable | null {
  if (!root.codeSourceId) return null;
  return cloneableSources(sources).find((s) => s.id === root.codeSourceId) ?? null;
}

// The folder to clone into: the root's path without the repository
// sub-path, which the path must end with, leaving a non-empty parent.
export function cloneTarget(root: LocalRoot): string | null {
  const path = normalisePath(root.rootDir);
  const sub = (root.repositorySubpath ?? '').replace(/^\/+|\/+$/g, '');
  if (!sub) return path && path !== '/' ? path : null;
  if (!path.endsWith('/' + sub)) return null;
  const parent = path.slice(0, path.length - sub.length - 1);
  return parent && parent !== '/' ? parent : null;
}

export function cloneMemoryKey(tarvelId: string, fingerprint: string, destination: string): string {
  return JSON.stringify([tarvelId, fingerprint, destination]);
}

function trimStop(text: string): string {
  return text.replace(/\.\s*$/, '');
}

export interface LinkFailure {
  code: string;
  message: string;
}

export function asLinkFailure(error: unknown): LinkFailure {
  if (error && typeof error === 'object') {
    const e = error as { code?: unknown; message?: unknown };
    if (typeof e.code === 'string' && e.code) {
      return { code: e.code, message: typeof e.message === 'string' && e.message ? e.message : 'The folder could not be linked.' };
    }
  }
  return { code: 'unknown', message: 'The folder could not be linked.' };
}

// `embedded` drops a trailing stop, for texts that sit inside a sentence.
export function linkFailureText(failure: LinkFailure, repositoryName: string | null, embedded = false): string {
  if (failure.code === 'binding_confirmation_required') {
    return 'That folder is linked to another Tarvel. Choose a different folder or disconnect it there first.';
  }
  if (failure.code === 'code_source_mismatch') {
    return `That folder isn't a copy of ${repositoryName || "this Tarvel's repository"}. Choose the folder that is.`;
  }
  return embedded ? trimStop(failure.message) : failure.message;
}

export const MOVE_FAILED = "Couldn't finish moving the link. Try again.";
