// The one import of the Memory board, and of its writes (the Library moves
// a selection into a group through them).
export { MemoryBoard, relayMemoryService } from '@features/work/memory/index.ts';
