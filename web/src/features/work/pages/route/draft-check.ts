// The checker's findings on the draft shown, beside the draft's own; an
// error finding keeps "Apply" off, and so does a check not yet run.
import { useMemo } from 'react';
import { checkPageDefinition, useCheckerTarvel, type Finding } from './parts.ts';
import type { PageDraft, TarvelPage, TarvelPages } from './types.ts';

export interface DraftCheck {
  findings: Finding[];
  applyBlocked: boolean;
}

const NONE: DraftCheck = { findings: [], applyBlocked: false };

export function useDraftCheck(tarvelId: string, pages: TarvelPages | null, draft: PageDraft | null, page: TarvelPage | null): DraftCheck {
  const known = useMemo(
    () => (pages ? [...pages.pages, ...pages.recordViews].map((p) => ({ id: p.id, slug: p.slug, isRecordView: p.isRecordView, recordTypeKey: p.recordType?.key ?? null })) : []),
    [pages],
  );
  // The tarvel is read for a draft only: an applied page has nothing to check.
  const tarvel = useCheckerTarvel(draft ? tarvelId : null, known);
  return useMemo(() => {
    if (!draft) return NONE;
    if (!tarvel) return { findings: [], applyBlocked: true };
    const saved = page ? { pageId: page.id, kind: page.isRecordView ? ('record' as const) : ('route' as const), forTypeKey: page.recordType?.key ?? null } : null;
    const { findings } = checkPageDefinition(draft.definition, tarvel, saved);
    return { findings, applyBlocked: findings.some((f) => f.severity === 'error') };
  }, [draft, tarvel, page]);
}
