// The Memory board of a tarvel, its resizable pane, and the rules beneath.
export { MemoryBoard, type MemoryBoardProps } from './MemoryBoard.tsx';
export { MemoryPane } from './MemoryPane.tsx';
export { MemoryServiceContext, relayMemoryService, type MemoryService } from './services.ts';
export { WORK_ITEM_TYPE } from './drag.ts';
export { WIDTH_KEY as MEMORY_PANE_WIDTH_KEY } from './width.ts';
export { lastBoard } from './board-load.ts';
