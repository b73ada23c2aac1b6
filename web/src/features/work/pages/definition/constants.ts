// Limits the engine holds to whatever a definition says.
export const RECEIPT_LIFETIME_MS = 24 * 60 * 60 * 1000;
export const UNDO_WINDOW_MS = 10 * 60 * 1000;
export const CLAIM_LEASE_MS = 60 * 1000;
export const CAPTURE_TEXT_MAX = 500;
export const MAX_INPUT_KEYS = 20;
export const MAX_SOURCE_FILTERS = 20;

export const MAX_MODULES = 12;
export const MAX_SOURCES = 12;
export const MAX_APPS_PER_PAGE = 3;
export const MAX_BANNERS_PER_PAGE = 1;
export const MAX_CHART_BUCKETS = 24;
export const MAX_SPLIT_SERIES = 6;
export const MAX_MODULE_ACTIONS = 6;

export const SPANS = [4, 6, 8, 12] as const;
export type Span = (typeof SPANS)[number];
// A module without a span takes the whole row.
export const DEFAULT_SPAN: Span = 12;

export const PER_PAGE_MAXIMUM: Readonly<Record<string, number>> = {
  app: MAX_APPS_PER_PAGE,
  banner: MAX_BANNERS_PER_PAGE,
};

export const MIN_SPAN: Readonly<Record<string, Span>> = {
  app: 6,
  item: 6,
};
export const DEFAULT_MIN_SPAN: Span = 4;

export function minimumSpan(type: string): Span {
  return MIN_SPAN[type] ?? DEFAULT_MIN_SPAN;
}
