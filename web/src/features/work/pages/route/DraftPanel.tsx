// Beside a previewed draft: whether it is out of date, its findings and the
// checker's, "Apply" (or why not) and "Discard".
import { Alert, Button } from '@ground/kit/index.ts';
import type { Finding } from './parts.ts';
import type { ApplyState } from './rules.ts';
import { PAGE_TEXTS } from './texts.ts';
import type { PageDraft, PageFinding } from './types.ts';

export function FindingsList({ findings, label = PAGE_TEXTS.findings }: { findings: readonly (Finding | PageFinding)[]; label?: string }) {
  if (findings.length === 0) return null;
  return (
    <section className="page-findings" aria-label={label}>
      <ul>
        {findings.map((f, i) => (
          <li key={`${f.path}:${f.code}:${i}`} data-severity={f.severity} data-code={f.code}>
            <code>{f.path}</code> <span>{f.message}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

export interface DraftPanelProps {
  draft: PageDraft;
  outOfDate: boolean;
  apply: ApplyState;
  // The checker's findings, shown after the draft's own.
  checkerFindings: readonly Finding[];
  busy: boolean;
  onApply(): void;
  onDiscard(): void;
}

export function DraftPanel({ draft, outOfDate, apply, checkerFindings, busy, onApply, onDiscard }: DraftPanelProps) {
  return (
    <aside className="page-draft" aria-label={PAGE_TEXTS.draftLabel} data-draft-id={draft.id}>
      <header className="page-draft__header">
        <strong>{PAGE_TEXTS.draftLabel}</strong> <span>{draft.title}</span>
      </header>
      {draft.changeSummary && <p className="page-draft__summary">{draft.changeSummary}</p>}
      {outOfDate && <Alert variant="destructive">{PAGE_TEXTS.outOfDate}</Alert>}
      <FindingsList findings={draft.findings} />
      <FindingsList findings={checkerFindings} label="Checks" />
      <div className="page-draft__actions">
        {apply.kind === 'apply' && (
          <Button size="sm" disabled={busy} onClick={onApply}>
            {PAGE_TEXTS.apply}
          </Button>
        )}
        {apply.kind === 'fix' && (
          <Button size="sm" disabled>
            {PAGE_TEXTS.fixFirst}
          </Button>
        )}
        <Button size="sm" variant="outline" disabled={busy} onClick={onDiscard}>
          {PAGE_TEXTS.discard}
        </Button>
      </div>
    </aside>
  );
}

export interface UndoBannerValue {
  pageId: string;
  slug: string;
  title: string;
  undoRevisionId: string | null;
  isNew: boolean;
  inBar: boolean;
}

export function UndoBanner({ banner, busy, onUndo, onAddToBar }: { banner: UndoBannerValue; busy: boolean; onUndo(): void; onAddToBar(): void }) {
  return (
    <div className="page-undo" role="status" data-page-id={banner.pageId}>
      <span>{PAGE_TEXTS.applied(banner.title)}</span>
      <Button size="sm" variant="outline" disabled={busy} onClick={onUndo}>
        {PAGE_TEXTS.undo}
      </Button>
      {banner.isNew && !banner.inBar && (
        <Button size="sm" variant="outline" disabled={busy} onClick={onAddToBar}>
          {PAGE_TEXTS.addToBar}
        </Button>
      )}
    </div>
  );
}
