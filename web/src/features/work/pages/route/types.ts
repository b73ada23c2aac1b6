// A tarvel's pages as the page route reads them (plain copies of the answers).
import type { Finding } from './parts.ts';

export interface PageRevision {
  id: string;
  number: number;
  createdAt: string;
  createdBySessionId: string | null;
  revertsRevisionId: string | null;
  definition: unknown;
}

export interface TarvelPage {
  id: string;
  tarvelId: string;
  slug: string | null;
  kind: string;
  title: string;
  icon: string | null;
  purpose: string | null;
  recordType: { id: string; key: string; singular: string; plural: string } | null;
  isRecordView: boolean;
  appliedRevision: PageRevision | null;
  inBar: boolean;
  problems: PageFinding[];
  updatedAt: string | null;
  webUrl: string | null;
}

export type PageFinding = Pick<Finding, 'path' | 'code' | 'message' | 'severity'>;

export type DraftStatus = 'open' | 'applied' | 'discarded' | 'stale' | 'expired';

export interface PageDraft {
  id: string;
  pageId: string | null;
  baseRevisionId: string | null;
  version: number;
  status: string;
  kind: string;
  title: string;
  definition: unknown;
  findings: PageFinding[];
  valid: boolean;
  requestedBy: string | null;
  createdBySessionId: string | null;
  previewUrl: string | null;
  changeSummary: string | null;
  expiresAt: string | null;
}

export interface PageBar {
  tarvelId: string;
  version: number;
  entries: string[];
}

export interface TarvelPages {
  tarvelId: string;
  viewerCanEdit: boolean;
  viewerCanBuild: boolean;
  bar: PageBar;
  pages: TarvelPage[];
  recordViews: TarvelPage[];
  drafts: PageDraft[];
}

export interface ApplyAnswer {
  stale: boolean;
  undoRevisionId: string | null;
  page: TarvelPage | null;
  bar: PageBar | null;
}

// What a page's data is read for: its applied revision or a draft, with
// the record of a record view and the page-wide filter.
export interface DataTarget {
  tarvelId: string;
  revisionId: string | null;
  draftId: string | null;
  recordId: string | null;
  filter: string | null;
}

export interface MoreArgs {
  moduleId: string;
  cursor?: string | null;
  rangeStart?: string | null;
  search?: string | null;
  chip?: string | null;
}

export interface PageData {
  modules: Record<string, unknown>;
  record: unknown;
}
