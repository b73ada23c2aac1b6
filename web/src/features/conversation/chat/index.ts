// A tarvel's chat: the chat view with its rows, threads, actions, AI
// sessions and special rows.
export { PlainThreadRow } from './thread/index.ts';
export { ChatMessageRow, TarvelChatContent, rawMessageOfRow, type TarvelMeta } from './view/index.ts';
