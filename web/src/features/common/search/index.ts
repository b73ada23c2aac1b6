// The workspace search: its state, its rules and the dialog's props. The
// dialog itself (with its command list) is loaded on first use through
// `loadSearchDialog`, so this door keeps it out of the first frame.
export type { SearchDialogProps } from './SearchDialog.tsx';
export const loadSearchDialog = () => import('./SearchDialog.tsx');
export { useRelaySearchFetchers } from './fetchers.ts';
export { useWorkspaceSearch, searchVariablesOf, type SearchFetchers, type SearchVariables, type RelatedVariables } from './useWorkspaceSearch.ts';
export { localSources, matchTier, rankByTier, type LaneRow, type LocalSources, type SearchResult, type FixedEntry } from './results.ts';
