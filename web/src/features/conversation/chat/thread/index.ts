// The thread pane and the chat's thread and message operations.
export { ThreadPane, PlainThreadRow, type ThreadPaneProps, type ThreadRowContext, type PaneTimers } from './ThreadPane.tsx';
export { ThreadChip, CHIP_PULSE_MS, type ThreadChipProps } from './ThreadChip.tsx';
export { moveMessage, MOVE_TO_THREAD_FAILED_LOG, REMOVE_FROM_THREAD_FAILED_LOG, type MoveTarget } from './moves.ts';
export { createThreadOperations, type ThreadChange, type ThreadOperations } from './operations.ts';
export * from './rules.ts';
