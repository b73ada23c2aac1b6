// One message of the chat: author, time, body and the places the other
// pieces of the chat fill (actions, attachments, the special rows).
import { createContext, useContext, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { ParticipantName } from '@features/conversation/participants/index.ts';
import { MessageContent, type Content, type Message } from '@features/conversation/message-content/index.ts';

export const MAX_BODY_LINES = 32;
export const DELETED_TEXT = 'Message deleted';

export interface ChatMessageRowProps {
  message: Message;
  // The local copy has waited long enough to shimmer.
  shimmering?: boolean;
  onRetry?: (message: Message) => void;
  onDismiss?: (message: Message) => void;
  // Hover and focus actions (reactions, reply, the menu), or nothing.
  actions?: (message: Message) => ReactNode;
  // The strip of files and link previews under the body.
  attachments?: (message: Message) => ReactNode;
  // The reaction pills under the body.
  reactions?: (message: Message) => ReactNode;
  // A row of its own for system and AI-session messages; null keeps the
  // ordinary body.
  special?: (message: Message) => ReactNode | null;
  // The chip of a thread root that opens its replies.
  thread?: (message: Message) => ReactNode;
  // Replaces the body while the message is edited.
  editor?: ReactNode;
}

const MARKDOWN_TYPES = new Set(['ai_message', 'ai_research_reply']);

function formatOf(message: Message): 'runs' | 'markdown' | 'plain' {
  if (MARKDOWN_TYPES.has(message.type)) return 'markdown';
  if (message.payload.emailMessage) return 'plain';
  return 'runs';
}

function bodyOf(message: Message): Content | null {
  const content = message.payload.content;
  if (typeof content === 'string' || Array.isArray(content)) return content as Content;
  const text = message.payload.text ?? message.payload.body;
  return typeof text === 'string' ? text : null;
}

// The line height a body's style gives, else 1.5 times its font size, else 24 px.
export function lineHeightOf(style: Pick<CSSStyleDeclaration, 'lineHeight' | 'fontSize'>): number {
  const line = parseFloat(style.lineHeight);
  if (Number.isFinite(line) && line > 0) return line;
  const font = parseFloat(style.fontSize);
  if (Number.isFinite(font) && font > 0) return font * 1.5;
  return 24;
}

function timeOf(createdAt: string): string {
  const at = new Date(createdAt);
  return Number.isNaN(at.getTime()) ? '' : at.toLocaleTimeString('en-US', { hour: 'numeric', minute: '2-digit' });
}

// The long bodies the reader opened, by message, with the version opened. A
// list draws a row anew when it scrolls back into view or its wrapping
// changes; the row stays open then, and a changed message starts collapsed.
interface OpenedBodies {
  opened: ReadonlyMap<string, string>;
  set(messageId: string, version: string | null): void;
}
const OpenedBodiesContext = createContext<OpenedBodies | null>(null);

export function OpenedBodiesProvider({ children }: { children: ReactNode }) {
  const [opened, setOpened] = useState<ReadonlyMap<string, string>>(new Map());
  const value = useMemo<OpenedBodies>(
    () => ({
      opened,
      set: (messageId, version) =>
        setOpened((current) => {
          const next = new Map(current);
          if (version === null) next.delete(messageId);
          else next.set(messageId, version);
          return next;
        }),
    }),
    [opened],
  );
  return <OpenedBodiesContext.Provider value={value}>{children}</OpenedBodiesContext.Provider>;
}

function Body({ message }: { message: Message }) {
  const ref = useRef<HTMLDivElement>(null);
  const [tall, setTall] = useState(false);
  const [limit, setLimit] = useState<number | null>(null);
  const store = useContext(OpenedBodiesContext);
  const [ownOpened, setOwnOpened] = useState<string | null>(null);
  const version = (message.editedAt ?? '') + JSON.stringify(message.payload.content ?? null);
  const expanded = (store ? store.opened.get(message.id) : ownOpened) === version;
  const toggle = () => {
    const next = expanded ? null : version;
    if (store) store.set(message.id, next);
    else setOwnOpened(next);
  };
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const max = lineHeightOf(getComputedStyle(element)) * MAX_BODY_LINES;
    setLimit(max);
    setTall(element.scrollHeight > max + 1);
  }, [version]);
  const format = formatOf(message);
  return (
    <>
      <div
        ref={ref}
        className="chat-row-body"
        style={!expanded && tall && limit !== null ? { maxHeight: limit, overflow: 'hidden' } : undefined}
      >
        <MessageContent format={format} content={bodyOf(message)} largeEmoji={message.type === 'user_message'} />
      </div>
      {tall ? (
        <button type="button" className="chat-row-more" onClick={toggle}>
          {expanded ? 'View less' : 'View more'}
        </button>
      ) : null}
    </>
  );
}

export function ChatMessageRow({ message, shimmering = false, onRetry, onDismiss, actions, attachments, reactions, special, thread, editor }: ChatMessageRowProps) {
  const status = message._optimistic?.status;
  const failed = status === 'failed';
  const deleted = !!message.deletedAt;
  const own = special && !deleted ? special(message) : null;
  const name = message.author?.displayName ?? message.actor?.displayName ?? 'Someone';
  return (
    <article
      className="chat-row"
      data-message-id={message.id}
      data-status={status ?? 'confirmed'}
      data-shimmer={shimmering && !failed ? 'true' : undefined}
      aria-busy={status === 'pending' || status === 'delayed' ? true : undefined}
      style={failed ? { opacity: 0.6 } : undefined}
    >
      {own ?? (
        <>
          <header className="chat-row-head">
            <ParticipantName id={message.author?.id ?? message.actor?.id} className="chat-row-author">
              {name}
            </ParticipantName>{' '}
            <time className="chat-row-time" dateTime={message.createdAt}>
              {timeOf(message.createdAt)}
            </time>
            {message.editedAt && !deleted ? <span className="chat-row-edited"> (edited)</span> : null}
          </header>
          {deleted ? (
            <div data-slot="message-content">
              <p>{DELETED_TEXT}</p>
            </div>
          ) : (
            (editor ?? <Body message={message} />)
          )}
          {!deleted && attachments ? attachments(message) : null}
          {!deleted && reactions ? reactions(message) : null}
        </>
      )}
      {thread ? thread(message) : null}
      {failed ? (
        <div className="chat-row-failed" role="alert">
          <span title={message._optimistic?.error}>Failed to send</span>{' '}
          <button type="button" onClick={() => onRetry?.(message)}>
            Retry
          </button>{' '}
          <button type="button" onClick={() => onDismiss?.(message)}>
            Dismiss
          </button>
        </div>
      ) : null}
      {!deleted && actions ? <div className="chat-row-actions">{actions(message)}</div> : null}
    </article>
  );
}
