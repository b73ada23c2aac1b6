// A tarvel's chat: the virtualised log of its messages, with the two scroll
// intents (tailing the newest row, or browsing with the top row held still
// while older pages load above it), the read mark, and a plain text field
// standing in for the composer.
import './chat-view.css';
import { useVirtualizer } from '@tanstack/react-virtual';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { compareMessages, contentPlainText, type Content, type Message } from '@features/conversation/message-content/index.ts';
import { useForegroundReadTracker } from '@workspace/signals/index.ts';
import { ChatMessageRow, OpenedBodiesProvider, type ChatMessageRowProps } from './ChatMessageRow.tsx';
import type { TarvelChatHandle } from './useTarvelChat.ts';

export const TAIL_THRESHOLD_PX = 50;
// How close to the top a scroll up asks for the older page.
export const LOAD_OLDER_THRESHOLD_PX = 200;

export type ChatRowSlots = Pick<ChatMessageRowProps, 'actions' | 'attachments' | 'reactions' | 'special' | 'thread'> & {
  // Puts something around the whole row (a right-click menu).
  wrapRow?: (message: Message, row: ReactNode) => ReactNode;
};

export interface TarvelChatViewProps extends ChatRowSlots {
  chat: TarvelChatHandle;
  // The message being edited and the field that edits it.
  editingMessageId?: string | null;
  renderEditor?: (message: Message) => ReactNode;
  // The composer; the plain text field when absent.
  composer?: ReactNode;
  // Read marking (the window's foreground state unless given).
  readTracking?: { enabled?: boolean; foreground?: boolean };
}

// A row's height before it is rendered: the text's lines at the chat's
// measure, plus the author line and paddings.
export function estimateRowHeight(message: Message): number {
  if (message.deletedAt) return 56;
  const content = message.payload.content;
  const text = typeof content === 'string' || Array.isArray(content) ? contentPlainText(content as Content) : '';
  const lines = text.split('\n').reduce((sum, line) => sum + Math.max(1, Math.ceil(line.length / 80)), 0);
  return 36 + Math.min(lines, 32) * 21 + (message.attachments.length > 0 ? 96 : 0) + 12;
}

export interface TextComposerProps {
  onSend: (text: string) => void;
  label?: string;
  // Every change of the text (typing announcements).
  onInput?: (text: string) => void;
}

export function TextComposer({ onSend, label = 'Message', onInput }: TextComposerProps) {
  const [value, setValue] = useState('');
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter' || event.shiftKey || event.nativeEvent.isComposing) return;
    event.preventDefault();
    const text = value.trim();
    if (text === '') return;
    onSend(text);
    setValue('');
  };
  return (
    <input
      className="chat-text-composer"
      aria-label={label}
      placeholder={label}
      value={value}
      onChange={(event) => {
        setValue(event.target.value);
        onInput?.(event.target.value);
      }}
      onKeyDown={onKeyDown}
    />
  );
}

interface Anchor {
  id: string;
  // The row's start minus the scroll position when the page was asked for.
  delta: number;
}

export function TarvelChatView({ chat, actions, attachments, reactions, special, thread, wrapRow, editingMessageId, renderEditor, composer, readTracking }: TarvelChatViewProps) {
  const { state } = chat;
  const messages = state.messages;
  const scrollRef = useRef<HTMLDivElement>(null);
  const tailing = useRef(true);
  const [browsing, setBrowsing] = useState(false);
  const anchor = useRef<Anchor | null>(null);
  const lastTop = useRef(0);
  const [viewportHeight, setViewportHeight] = useState(0);

  // The view's size and the content's at the last look, to tell the layout
  // moving from the reader scrolling.
  const lastSize = useRef({ client: 0, content: 0 });
  // Keeps the newest row in view; the size observer calls it between renders.
  const keepTail = useRef(() => {});

  useLayoutEffect(() => {
    const element = scrollRef.current;
    if (!element) return;
    setViewportHeight(element.clientHeight);
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => {
      setViewportHeight(element.clientHeight);
      // The view itself changed size (the window, the composer): the next
      // scroll is the reader's again (a jump to the top right after a resize
      // was taken for the layout and lost), and a view at the newest row stays there.
      lastSize.current = { ...lastSize.current, client: element.clientHeight };
      keepTail.current();
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [state.status]);

  const virtualizer = useVirtualizer({
    count: messages.length,
    getScrollElement: () => scrollRef.current,
    estimateSize: (index) => estimateRowHeight(messages[index]!),
    getItemKey: (index) => messages[index]!.id,
    overscan: 6,
  });

  // A short chat sits at the bottom, as the newest row always does.
  const spacer = Math.max(0, viewportHeight - virtualizer.getTotalSize());
  const spacerRef = useRef(spacer);
  spacerRef.current = spacer;

  const loadOlder = useCallback(() => {
    const element = scrollRef.current;
    if (!element || state.loadingOlder || !state.hasMore || state.status === 'error') return;
    const top = element.scrollTop;
    const first = virtualizer.getVirtualItems().find((item) => item.end > top);
    if (first) anchor.current = { id: String(first.key), delta: spacerRef.current + first.start - top };
    void chat.loadOlder();
  }, [chat, state.loadingOlder, state.hasMore, state.status, virtualizer]);

  // Older rows above: put the held row back where it was.
  const firstId = messages[0]?.id;
  useLayoutEffect(() => {
    const held = anchor.current;
    const element = scrollRef.current;
    if (!held || !element) return;
    const index = messages.findIndex((m) => m.id === held.id);
    if (index <= 0) return;
    anchor.current = null;
    // The view is over older rows now: arrivals no longer pull it down.
    tailing.current = false;
    setBrowsing(true);
    const start = virtualizer.measurementsCache[index]?.start ?? 0;
    const spacerNow = Math.max(0, element.clientHeight - virtualizer.getTotalSize());
    element.scrollTop = spacerNow + start - held.delta;
    lastTop.current = element.scrollTop;
  }, [firstId, messages, virtualizer]);

  // Newer rows below: keep the newest in view while tailing.
  const lastId = messages.at(-1)?.id;
  useLayoutEffect(() => {
    if (!tailing.current || messages.length === 0) return;
    virtualizer.scrollToIndex(messages.length - 1, { align: 'end' });
  }, [lastId, virtualizer]);

  keepTail.current = () => {
    if (tailing.current && messages.length > 0) virtualizer.scrollToIndex(messages.length - 1, { align: 'end' });
  };

  const onScroll = () => {
    const element = scrollRef.current;
    if (!element) return;
    // A scroll that comes with a change of size is the layout moving (the
    // composer growing, rows measured), not the reader: it neither leaves
    // the tail nor asks for older rows.
    const size = { client: element.clientHeight, content: element.scrollHeight };
    const resized = size.client !== lastSize.current.client || size.content !== lastSize.current.content;
    lastSize.current = size;
    if (resized) {
      lastTop.current = element.scrollTop;
      if (tailing.current && messages.length > 0) virtualizer.scrollToIndex(messages.length - 1, { align: 'end' });
      return;
    }
    const fromEnd = element.scrollHeight - element.scrollTop - element.clientHeight;
    tailing.current = fromEnd <= TAIL_THRESHOLD_PX;
    setBrowsing(!tailing.current);
    const movedUp = element.scrollTop < lastTop.current;
    lastTop.current = element.scrollTop;
    if (movedUp && element.scrollTop < LOAD_OLDER_THRESHOLD_PX) loadOlder();
  };

  // A list too short to scroll still asks for older rows on a turn of the wheel.
  const onWheel = (event: { deltaY: number }) => {
    const element = scrollRef.current;
    if (element && event.deltaY < 0 && element.scrollTop < LOAD_OLDER_THRESHOLD_PX) loadOlder();
  };

  const jumpToLatest = () => {
    tailing.current = true;
    setBrowsing(false);
    if (messages.length > 0) virtualizer.scrollToIndex(messages.length - 1, { align: 'end' });
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const element = scrollRef.current;
    if (!element || event.target !== event.currentTarget) return;
    const page = element.clientHeight * 0.9;
    const moves: Record<string, () => void> = {
      ArrowUp: () => element.scrollBy({ top: -40 }),
      ArrowDown: () => element.scrollBy({ top: 40 }),
      PageUp: () => element.scrollBy({ top: -page }),
      PageDown: () => element.scrollBy({ top: page }),
      Home: () => {
        element.scrollTop = 0;
        loadOlder();
      },
      End: jumpToLatest,
    };
    const move = moves[event.key];
    if (!move) return;
    event.preventDefault();
    move();
  };

  // The newest root message the service confirmed is what reading commits.
  const newest = useMemo(() => [...messages].reverse().find((m) => !m._optimistic && !m.parentMessageId) ?? null, [messages]);
  const newestId = newest?.id ?? null;
  const candidate = useMemo(() => newest, [newestId]);
  useForegroundReadTracker<Message>({
    trackingKey: state.historyKey,
    enabled: (readTracking?.enabled ?? true) && state.status === 'ready',
    foreground: readTracking?.foreground,
    candidate,
    compare: compareMessages,
    commit: chat.markRead,
  });

  useEffect(() => {
    // The first tail happens before the rows are measured; settle once more.
    if (tailing.current && messages.length > 0) virtualizer.scrollToIndex(messages.length - 1, { align: 'end' });
  }, [virtualizer.getTotalSize()]);

  const items = virtualizer.getVirtualItems();
  return (
    <OpenedBodiesProvider>
      <section className="tarvel-chat" aria-label="Chat">
        {state.status === 'error' ? (
          <div className="tarvel-chat-error" role="alert">
            <p>{state.error}</p>
            <button type="button" onClick={chat.retry}>
              Retry
            </button>
          </div>
        ) : (
          <div className="tarvel-chat-scroll" ref={scrollRef} onScroll={onScroll} onWheel={onWheel} onKeyDown={onKeyDown} tabIndex={0}>
            {state.loadingOlder ? (
              <div className="tarvel-chat-older" role="status">
                Loading…
              </div>
            ) : null}
            {state.olderError ? (
              <div className="tarvel-chat-older" role="alert">
                {state.olderError}{' '}
                <button type="button" onClick={loadOlder}>
                  Retry
                </button>
              </div>
            ) : null}
            {messages.length === 0 && state.status === 'ready' ? <p className="tarvel-chat-empty">No messages yet</p> : null}
            <div aria-hidden="true" style={{ height: spacer }} />
            <div
              role="log"
              aria-label="Messages"
              aria-live={browsing ? 'off' : 'polite'}
              aria-busy={state.status === 'loading' ? true : undefined}
              style={{ height: virtualizer.getTotalSize(), position: 'relative' }}
            >
              {items.map((item) => {
                const message = messages[item.index]!;
                const row = (
                  <ChatMessageRow
                    message={message}
                    shimmering={state.shimmering.has(message.id)}
                    onRetry={chat.retrySend}
                    onDismiss={chat.dismiss}
                    actions={actions}
                    attachments={attachments}
                    reactions={reactions}
                    special={special}
                    thread={thread}
                    editor={editingMessageId === message.id && renderEditor ? renderEditor(message) : undefined}
                  />
                );
                return (
                  <div
                    key={item.key}
                    data-index={item.index}
                    ref={virtualizer.measureElement}
                    style={{ position: 'absolute', top: 0, left: 0, right: 0, transform: `translateY(${item.start}px)` }}
                  >
                    {wrapRow ? wrapRow(message, row) : row}
                  </div>
                );
              })}
            </div>
          </div>
        )}
        {browsing ? (
          <button type="button" className="tarvel-chat-jump" onClick={jumpToLatest}>
            Jump to latest
          </button>
        ) : null}
        <div className="tarvel-chat-composer">{composer ?? <TextComposer onSend={(text) => chat.send({ content: text })} />}</div>
      </section>
    </OpenedBodiesProvider>
  );
}
