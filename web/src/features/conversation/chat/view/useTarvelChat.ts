// The chat of one tarvel for a React screen: the controller made once per
// tarvel, lane and filter, started while mounted, its state as a store.
import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import type { Message, ViewerContext } from '@features/conversation/message-content/index.ts';
import { createTarvelChat, type ChatClock, type SendInput, type TarvelChat, type TarvelChatCallbacks, type TarvelChatLane, type TarvelChatOptions, type TarvelChatState } from './controller.ts';

export interface UseTarvelChatProps {
  tarvelId: string;
  chatTypes?: string | null;
  lane: TarvelChatLane;
  callbacks: TarvelChatCallbacks;
  viewer: () => ViewerContext;
  author: { id: string; displayName: string | null } | null;
  clock?: ChatClock;
  onPurge?: () => void;
  initial?: TarvelChatOptions['initial'];
  // Sees every state the chat reports (the warm cache fills from it).
  onState?: (state: TarvelChatState) => void;
}

export interface TarvelChatHandle {
  state: TarvelChatState;
  loadOlder(): Promise<void>;
  send(input: SendInput): void;
  sendReply(input: SendInput & { parentMessageId: string }): Promise<Message | null>;
  retrySend(message: Message): void;
  dismiss(message: Message): void;
  markRead(message: Message): void;
  applyMessage(message: Message): void;
  retry(): void;
}

const pageClock: ChatClock = {
  now: () => Date.now(),
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (id) => globalThis.clearTimeout(id as ReturnType<typeof setTimeout>),
};

export function useTarvelChat(props: UseTarvelChatProps): TarvelChatHandle {
  // Callbacks and the viewer may be new each render; the chat reads the latest.
  const latest = useRef(props);
  latest.current = props;
  const key = props.tarvelId + '\u0000' + (props.chatTypes ?? '');
  const [made, setMade] = useState<{ key: string; lane: TarvelChatLane; chat: TarvelChat } | null>(null);
  let chat = made?.chat;
  if (!made || made.key !== key || made.lane !== props.lane) {
    chat = createTarvelChat({
      tarvelId: props.tarvelId,
      chatTypes: props.chatTypes,
      lane: props.lane,
      clock: props.clock ?? pageClock,
      author: props.author,
      initial: props.initial,
      callbacks: {
        loadMessages: (args) => latest.current.callbacks.loadMessages(args),
        send: (args) => latest.current.callbacks.send(args),
        markRead: (args) => latest.current.callbacks.markRead(args),
      },
      viewer: () => latest.current.viewer(),
      onPurge: props.onPurge ? () => latest.current.onPurge?.() : undefined,
    });
    setMade({ key, lane: props.lane, chat });
  }
  const current = chat!;
  useEffect(() => {
    current.start();
    return () => current.dispose();
  }, [current]);
  const state = useSyncExternalStore(current.subscribe, current.getState, current.getState);
  useEffect(() => {
    latest.current.onState?.(state);
  }, [state]);
  return {
    state,
    loadOlder: current.loadOlder,
    send: current.send,
    sendReply: current.sendReply,
    retrySend: (message) => current.retrySend(message.id),
    dismiss: (message) => current.dismiss(message.id),
    markRead: current.markRead,
    applyMessage: current.applyMessage,
    retry: current.retry,
  };
}
