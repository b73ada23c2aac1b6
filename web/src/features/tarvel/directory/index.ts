// The tarvels directory: its rules, data, list, page and join sheet.
export * from './rules';
export { directoryEntryOf, tarvelsTarvelsDirectoryQuery } from './tarvels';
export { layoutTitlebarJoinTarvelMutation, layoutTitlebarReorderTarvelMutation } from './layoutTitlebar';
export { DIRECTORY_EMPTY_ANSWER, DIRECTORY_LOAD_ERROR, useDirectoryWrites, useTarvelDirectory, type DirectoryWrites, type TarvelDirectoryOptions, type TarvelDirectoryState } from './useTarvelDirectory';
export { DirectoryEntryView } from './DirectoryEntryView';
export { REORDER_FAILED_LOG, TarvelsDirectory, type TarvelsDirectoryProps } from './TarvelsDirectory';
export { TARVELS_SPLIT_STORAGE_KEY, TarvelsPage, type TarvelsPageProps } from './TarvelsPage';
export { JoinTarvelSheet, type JoinTarvelSheetProps } from './JoinTarvelSheet';
