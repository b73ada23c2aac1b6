// The artifact chat's body: its messages, the composer, and read marking of
// the newest readable reply once the chat is in sight.
import { useEffect, useMemo, useRef, useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import { PlainThreadRow } from '@features/conversation/chat/index.ts';
import { normalizeMessage, type Message } from '@features/conversation/message-content/index.ts';
import { Composer } from '@features/conversation/composer/index.ts';
import { CHAT_TEXTS, replyToMark } from './chat-rules.ts';
import type { ArtifactChat, ChatMessageRecord } from './services.ts';

export interface ArtifactChatPanelProps {
  chat: ArtifactChat | null;
  // False where an artifact can have no chat.
  available: boolean;
  userId: string;
  accountId: string;
  tarvelId: string;
  // The chat is in sight (the panel open, the window in front).
  visible: boolean;
  unreadCount: number;
  // A new value focuses the composer (opened by request).
  focusKey: number;
  sent: readonly ChatMessageRecord[];
  onSend(content: unknown[]): Promise<void>;
  onMarkRead(messageId: string): void;
}

const VIEWER_TARVEL = { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false };

function useForeground(): boolean {
  const read = () => typeof document === 'undefined' || document.visibilityState !== 'hidden';
  const [front, setFront] = useState(read);
  useEffect(() => {
    const changed = () => setFront(read());
    document.addEventListener('visibilitychange', changed);
    return () => document.removeEventListener('visibilitychange', changed);
  }, []);
  return front;
}

export function ArtifactChatPanel({ chat, available, userId, accountId, tarvelId, visible, unreadCount, focusKey, sent, onSend, onMarkRead }: ArtifactChatPanelProps) {
  const [starting, setStarting] = useState(false);
  const foreground = useForeground();
  const lastMarked = useRef<string | null>(null);
  const replies = useMemo(() => {
    const viewer = { userId, now: Date.now(), tarvel: VIEWER_TARVEL };
    const seen = new Set<string>();
    const all: Message[] = [];
    for (const raw of [...(chat?.replies ?? []), ...sent]) {
      if (seen.has(raw.id) || raw.id === chat?.rootMessageId) continue;
      seen.add(raw.id);
      all.push(normalizeMessage(raw, viewer));
    }
    return all.sort((a, b) => Date.parse(a.createdAt) - Date.parse(b.createdAt));
  }, [chat, sent, userId]);

  const toMark = replyToMark(
    replies.map((m) => ({ id: m.id, type: m.type, createdAt: m.createdAt, editedAt: m.editedAt, deletedAt: m.deletedAt, payload: m.payload, optimistic: m._optimistic !== undefined })),
    { visible: visible && foreground && chat !== null, unreadCount, lastMarkedId: lastMarked.current },
  );
  useEffect(() => {
    if (!toMark) return;
    lastMarked.current = toMark;
    onMarkRead(toMark);
  }, [toMark, onMarkRead]);

  if (!available) return <p className="artifact-chat__state">{CHAT_TEXTS.unavailable}</p>;
  const composer = (
    <Composer
      tarvelId={tarvelId}
      threadRootMessageId={chat?.rootMessageId ?? null}
      accountId={accountId || null}
      label={CHAT_TEXTS.title}
      autoFocus={focusKey > 0 || starting}
      focusKey={focusKey}
      onSend={(content) => onSend(content)}
    />
  );
  if (!chat && sent.length === 0) {
    return (
      <div className="artifact-chat__empty">
        {starting ? (
          composer
        ) : (
          <Button variant="outline" onClick={() => setStarting(true)}>
            {CHAT_TEXTS.start}
          </Button>
        )}
      </div>
    );
  }
  return (
    <div className="artifact-chat__body">
      <ol className="artifact-chat__messages" aria-label="Messages">
        {replies.map((message) => (
          <li key={message.id}>
            <PlainThreadRow message={message} />
          </li>
        ))}
      </ol>
      {composer}
    </div>
  );
}
