// The one import of the Memory board.
export { MemoryBoard } from '../memory/index.ts';
