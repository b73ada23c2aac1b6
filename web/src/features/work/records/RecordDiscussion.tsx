// A record's discussion: its replies, rendered as chat bodies are, and a
// box to add one.
import { useState } from 'react';
import { MessageContent } from '@features/conversation/message-content/index.ts';
import { Button, TextArea, toast } from '@ground/kit/index.ts';
import { mutationFailureMessage } from './failure.ts';
import { RECORD_TEXTS } from './record-view.ts';
import type { RecordsService } from './services.ts';
import type { RecordReply } from './types.ts';

function when(iso: string): string {
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? '' : date.toLocaleString();
}

export function RecordDiscussion({ rowId, replies, service }: { rowId: string; replies: RecordReply[]; service: RecordsService }) {
  // Replies sent from this page, until the record's next load carries them.
  const [sent, setSent] = useState<RecordReply[]>([]);
  const [text, setText] = useState('');
  const [sending, setSending] = useState(false);
  const known = new Set(replies.map((r) => r.id));
  const shown = [...replies, ...sent.filter((r) => !known.has(r.id))];

  async function send() {
    const body = text.trim();
    if (body === '' || sending) return;
    setSending(true);
    try {
      const reply = await service.reply(rowId, body);
      setSent((s) => [...s, reply]);
      setText('');
    } catch (error) {
      // The text stays in the box for another try.
      toast.error(mutationFailureMessage(error) ?? RECORD_TEXTS.replyFailed);
    } finally {
      setSending(false);
    }
  }

  return (
    <section className="record-page__section" aria-label={RECORD_TEXTS.discussion}>
      <h2>{RECORD_TEXTS.discussion}</h2>
      {shown.length === 0 ? (
        <p className="record-page__empty">{RECORD_TEXTS.noReplies}</p>
      ) : (
        <ul className="record-page__replies">
          {shown.map((reply) => (
            <li key={reply.id} data-reply-id={reply.id}>
              <div className="record-page__reply-meta">
                {reply.authorName ? <strong>{reply.authorName}</strong> : null} <time dateTime={reply.createdAt}>{when(reply.createdAt)}</time>
              </div>
              <MessageContent format="plain" content={reply.text} />
            </li>
          ))}
        </ul>
      )}
      <TextArea
        aria-label={RECORD_TEXTS.replyLabel}
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter' && (e.metaKey || e.ctrlKey)) void send();
        }}
      />
      <Button size="sm" disabled={sending || text.trim() === ''} onClick={() => void send()}>
        {RECORD_TEXTS.replySend}
      </Button>
    </section>
  );
}
