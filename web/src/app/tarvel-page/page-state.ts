// How the page's copy of its tarvel changes after the person acts on it,
// ahead of the next load.
import { MUTATION_FALLBACK_MESSAGE } from '@data/transport/index.ts';
import type { JoinAnswer } from './services.ts';
import type { TarvelMetaRecord } from '@workspace/tarvel/index.ts';

export const TARVEL_NOT_FOUND = 'This tarvel could not be found.';
export const TARVEL_LOAD_FAILED = 'The tarvel could not be loaded.';
export const UNARCHIVE_FAILED = 'Failed to unarchive tarvel';
export const ACCESS_REVOKED_TITLE = 'You no longer have access to this tarvel';
export const ACCESS_REVOKED_DETAIL = "The tarvel's access settings changed.";

export function archivedBannerTitle(name: string | null | undefined): string {
  const shown = name?.trim() ?? '';
  return shown ? shown + ' is archived.' : 'This Tarvel is archived.';
}
export const ARCHIVED_BANNER_DETAIL = 'It is read-only until it is unarchived.';

export function withArchived(meta: TarvelMetaRecord, archivedAt: string | null): TarvelMetaRecord {
  return { ...meta, archivedAt };
}

// The answer decides membership and role; a missing membership counts as
// joined.
export function afterJoin(meta: TarvelMetaRecord, answer: JoinAnswer | null): TarvelMetaRecord {
  return {
    ...meta,
    isMember: answer?.isMember ?? true,
    viewerRole: answer?.viewerRole ?? meta.viewerRole,
    memberCount: answer?.memberCount ?? meta.memberCount,
  };
}

// After leaving, the viewer is no member and holds no role.
export function afterLeave(meta: TarvelMetaRecord): TarvelMetaRecord {
  return { ...meta, isMember: false, viewerRole: null, memberCount: meta.memberCount === null ? null : Math.max(0, meta.memberCount - 1) };
}

// The message a failed action shows: the error's own text, else the fallback.
export function failureText(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message.trim() : typeof error === 'string' ? error.trim() : '';
  return message === '' || message === MUTATION_FALLBACK_MESSAGE ? fallback : message;
}
