// The page route's rules: which page an address names, when a draft is out
// of date and whether it may be applied, what a draft changed, where the
// page-wide filter is kept, a module's frame state and the draft links
// that AI sessions mention.
import type { PageDraft, TarvelPage, TarvelPages } from './types.ts';

export const FILTER_KEY_PREFIX = 'tarvels.pageFilter.';

// The page-wide filter's storage key: by page id, by slug for a new page.
export function pageFilterKey(page: Pick<TarvelPage, 'id'> | null, slug: string): string {
  return FILTER_KEY_PREFIX + (page?.id ?? slug);
}

// A page by its slug, else by its id (pages without a valid slug open by id).
export function findPage(pages: Pick<TarvelPages, 'pages' | 'recordViews'>, slugOrId: string): TarvelPage | null {
  const all = [...pages.pages, ...pages.recordViews];
  return all.find((p) => p.slug === slugOrId) ?? all.find((p) => p.id === slugOrId) ?? null;
}

// The slug a page's address uses.
export const pageAddressSlug = (page: Pick<TarvelPage, 'id' | 'slug'>): string => page.slug ?? page.id;

// A draft is out of date once stale, or once the page applied another
// revision than the one it was drafted on. `marked`: an apply answered stale.
export function draftOutOfDate(
  draft: Pick<PageDraft, 'status' | 'pageId' | 'baseRevisionId'>,
  page: Pick<TarvelPage, 'appliedRevision'> | null,
  marked = false,
): boolean {
  if (marked || draft.status === 'stale') return true;
  if (draft.pageId === null || page === null) return false;
  return (draft.baseRevisionId ?? null) !== (page.appliedRevision?.id ?? null);
}

export const draftIsShown = (status: string): boolean => status === 'open' || status === 'stale';

export type ApplyState =
  | { kind: 'apply' }
  // "Fix the problems first"
  | { kind: 'fix' }
  | { kind: 'none'; reason: 'outOfDate' | 'cannotBuild' | 'notOpen' };

export function applyState(input: { viewerCanBuild: boolean; valid: boolean; outOfDate: boolean; applyBlocked: boolean; status: string }): ApplyState {
  if (!input.viewerCanBuild) return { kind: 'none', reason: 'cannotBuild' };
  if (input.outOfDate) return { kind: 'none', reason: 'outOfDate' };
  if (input.status !== 'open') return { kind: 'none', reason: 'notOpen' };
  if (!input.valid || input.applyBlocked) return { kind: 'fix' };
  return { kind: 'apply' };
}

// What an apply by hand sends: a new page also goes into the bar, at the
// version of the bar it was read with.
export function applyRequest(draft: Pick<PageDraft, 'id' | 'version' | 'pageId'>, barVersion: number, byHand: boolean): { draftId: string; version: number; addToBar?: boolean; expectedBarVersion?: number } {
  const request = { draftId: draft.id, version: draft.version };
  return byHand && draft.pageId === null ? { ...request, addToBar: true, expectedBarVersion: barVersion } : request;
}

// Stable text of a value, keys sorted, to compare definitions.
function canonical(value: unknown): string {
  if (Array.isArray(value)) return '[' + value.map(canonical).join(',') + ']';
  if (value && typeof value === 'object') {
    const entries = Object.entries(value as Record<string, unknown>).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    return '{' + entries.map(([k, v]) => JSON.stringify(k) + ':' + canonical(v)).join(',') + '}';
  }
  return JSON.stringify(value ?? null);
}

const modulesOf = (definition: unknown): { id?: unknown }[] => {
  const modules = definition && typeof definition === 'object' ? (definition as { modules?: unknown }).modules : undefined;
  return Array.isArray(modules) ? modules.filter((m): m is { id?: unknown } => !!m && typeof m === 'object') : [];
};

// The modules of a draft that differ from the applied definition's module
// of the same id, or that it does not have. Every module of a new page.
export function changedModuleIds(draftDefinition: unknown, appliedDefinition: unknown): Set<string> {
  const applied = new Map(modulesOf(appliedDefinition).map((m) => [String(m.id), canonical(m)]));
  const out = new Set<string>();
  for (const m of modulesOf(draftDefinition)) if (applied.get(String(m.id)) !== canonical(m)) out.add(String(m.id));
  return out;
}

export type FrameState = 'loading' | 'error' | 'ready' | 'broken' | 'too_large' | 'no_access';
const DATA_STATES = new Set<FrameState>(['error', 'ready', 'broken', 'too_large', 'no_access']);

// A module's frame state from the page data's state and the module's answer.
export function frameState(load: 'loading' | 'error' | 'ready', data: unknown): FrameState {
  if (load !== 'ready') return load;
  const state = data && typeof data === 'object' ? (data as { state?: unknown }).state : undefined;
  // Modules that read nothing (text, banner) have no data of their own.
  if (state === undefined) return 'ready';
  return typeof state === 'string' && DATA_STATES.has(state as FrameState) ? (state as FrameState) : 'error';
}

// A span of 4, 6, 8 or 12 columns; anything else is the full width.
export function spanOf(span: unknown): 4 | 6 | 8 | 12 {
  return span === 4 || span === 6 || span === 8 ? span : 12;
}

export interface DraftLink {
  pageSlug: string;
  draftId: string;
  path: string;
}

const SLUG = '[A-Za-z0-9][A-Za-z0-9_-]{0,99}';
const DRAFT_LINK = new RegExp(`/tarvels/(${SLUG})/pages/([a-z][a-z0-9-]{0,39}|tpg_[A-Za-z0-9_-]+)\\?draft=(cpgd_[A-Za-z0-9_-]+)`, 'g');

// The draft links of this tarvel a text mentions, each once, in order.
export function draftLinksIn(text: string, tarvelSlug: string): DraftLink[] {
  const out: DraftLink[] = [];
  for (const match of text.matchAll(DRAFT_LINK)) {
    const [, slug, pageSlug, draftId] = match;
    if (slug !== tarvelSlug || out.some((l) => l.draftId === draftId)) continue;
    out.push({ pageSlug: pageSlug!, draftId: draftId!, path: `/tarvels/${slug}/pages/${pageSlug}?draft=${draftId}` });
  }
  return out;
}

export interface AiSessionEvent {
  at: string;
  text: string;
}

// The draft links to open for an event: only events after the page opened,
// each draft once (`opened` remembers them).
export function draftLinksToOpen(event: AiSessionEvent, openedAt: number, tarvelSlug: string, opened: Set<string>): DraftLink[] {
  const at = Date.parse(event.at);
  if (!Number.isFinite(at) || at <= openedAt) return [];
  const links = draftLinksIn(event.text, tarvelSlug).filter((l) => !opened.has(l.draftId));
  for (const l of links) opened.add(l.draftId);
  return links;
}
