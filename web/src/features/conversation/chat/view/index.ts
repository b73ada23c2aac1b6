// A tarvel's chat: the door for the tarvel page, the thread pane and the
// special rows.
export { ChatMessageRow, DELETED_TEXT, lineHeightOf, MAX_BODY_LINES, type ChatMessageRowProps } from './ChatMessageRow.tsx';
export { estimateRowHeight, TarvelChatView, TextComposer, type ChatRowSlots, type TarvelChatViewProps, type TextComposerProps } from './TarvelChatView.tsx';
export { useTarvelChat, type TarvelChatHandle, type UseTarvelChatProps } from './useTarvelChat.ts';
export {
  createTarvelChat,
  type ChatReadState,
  type LoadMessagesArgs,
  type MessageCursor,
  type SendInput,
  type SendMessageArgs,
  type TarvelChat,
  type TarvelChatCallbacks,
  type TarvelChatLane,
  type TarvelChatState,
} from './controller.ts';
export * from './chat-rules.ts';
export { relayChatCallbacks, TarvelChatContent, type TarvelChatContentProps, type TarvelMeta } from './TarvelChatContent.tsx';
