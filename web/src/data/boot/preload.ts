// Work the boot waits for before the first render: the saved records, read
// within their own time limit, so a slow store never holds the window blank.
export { preloadRecordCache } from '@data/data/index.ts';
