// A tarvel's chat: the chat view with its rows, threads, attachments, AI
// sessions, special rows and moving an item to another tarvel.
export { useFileUrl } from './attachments/index.ts';
export { MoveToTarvelDialog, dispatchMoveTarvelItem } from './move/index.ts';
export { PlainThreadRow } from './thread/index.ts';
export { ChatMessageRow, TarvelChatContent, rawMessageOfRow, type TarvelMeta } from './view/index.ts';
