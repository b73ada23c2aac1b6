// This computer's folders for the workspace's tarvels, as the tarvel's route
// value and the coding-folders screens both read them.
export type * from './types.ts';
