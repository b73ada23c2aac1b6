// The one import of the Memory board: switch it to the board's door when the board lands.
export { MemoryBoardPlaceholder as MemoryBoard } from './MemoryBoardPlaceholder.tsx';
