// The thread pane and the chat's thread and message operations.
export { ThreadPane, PlainThreadRow, type ThreadPaneProps, type ThreadRowContext, type PaneTimers } from './ThreadPane.tsx';
export { createThreadOperations, type ThreadChange, type ThreadOperations } from './operations.ts';
export * from './rules.ts';
