// The workspace search: the dialog, its state and its rules.
export { SearchDialog, type SearchDialogProps } from './SearchDialog.tsx';
export { useRelaySearchFetchers } from './fetchers.ts';
export { useWorkspaceSearch, searchVariablesOf, type SearchFetchers, type SearchVariables, type RelatedVariables } from './useWorkspaceSearch.ts';
export { localSources, matchTier, rankByTier, type LaneRow, type LocalSources, type SearchResult, type FixedEntry } from './results.ts';
