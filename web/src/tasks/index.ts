// Tasks: todo lists, the task page and handing a task to an AI tool.
export type * from './types.ts';
export * from './order.ts';
export * from './patches.ts';
export * from './draft.ts';
export * from './ai.ts';
export * from './send.ts';
export { CommitQueue } from './commit-queue.ts';
