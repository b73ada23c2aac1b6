// The global "New message": write a message and choose the joined tarvel
// it goes to, in the composer the frame gives, else in plain text.
import { useState, type ReactNode } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Button } from '@ground/kit/index.ts';
import { Input, TextArea } from '@ground/kit/index.ts';
import { Dialog } from '@ground/kit/index.ts';
import { TarvelAvatar } from '@features/common/avatars/index.ts';
import { sendGlobalMessage, type SentMessage } from './requests';
import { avatarOf, canSendMessage, composedMessagePayload, matchingTarvels, tarvelLabel, type FrameTarvel } from './rules';

// The frame's rich composer in the dialog. `onSend` resolves to false when
// nothing was sent (no tarvel chosen, or the service refused): the dialog
// shows why, and the composer keeps what was written.
export interface NewMessageComposerSlot {
  onSend(content: unknown, extras: Readonly<Record<string, unknown>>): Promise<boolean>;
  disabled: boolean;
  // Changes when the draft is discarded or sent.
  resetKey: number;
}

export const CHOOSE_TARVEL_FIRST = 'Choose a tarvel first.';

// Kept by the provider while the dialog is closed, until sent or discarded.
export interface MessageDraft {
  tarvelId: string | null;
  text: string;
}

export const EMPTY_DRAFT: MessageDraft = { tarvelId: null, text: '' };

export interface NewMessageDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  // The viewer's joined tarvels.
  tarvels: readonly FrameTarvel[];
  draft: MessageDraft;
  onDraftChange: (draft: MessageDraft) => void;
  onSent: (message: SentMessage, tarvel: FrameTarvel) => void;
  makeId?: () => string;
  composer?: (slot: NewMessageComposerSlot) => ReactNode;
}

export function NewMessageDialog({ open, onOpenChange, tarvels, draft, onDraftChange, onSent, makeId = () => crypto.randomUUID(), composer }: NewMessageDialogProps) {
  const environment = useRelayEnvironment();
  const [search, setSearch] = useState('');
  const [sending, setSending] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [resetKey, setResetKey] = useState(0);
  const shown = matchingTarvels(tarvels, search);

  // True when the message went out.
  const deliver = async (message: string | Record<string, unknown>): Promise<boolean> => {
    if (sending) return false;
    const tarvel = tarvels.find((t) => t.id === draft.tarvelId) ?? null;
    if (!tarvel) {
      setError(CHOOSE_TARVEL_FIRST);
      return false;
    }
    if (typeof message === 'string' && !canSendMessage(tarvel.id, message)) return false;
    setSending(true);
    setError(null);
    try {
      const sent = await sendGlobalMessage(environment, tarvel.id, message, makeId());
      setSearch('');
      onDraftChange(EMPTY_DRAFT);
      setResetKey((k) => k + 1);
      onOpenChange(false);
      onSent(sent, tarvel);
      return true;
    } catch (failure) {
      setError(failure instanceof Error && failure.message !== '' ? failure.message : 'Request failed');
      return false;
    } finally {
      setSending(false);
    }
  };
  const send = () => deliver(draft.text);

  return (
    <Dialog
      open={open}
      onOpenChange={(next) => !sending && onOpenChange(next)}
      title="New message"
      description="Compose a message and choose its tarvel."
      footer={
        <>
          <Button
            variant="ghost"
            disabled={sending || (draft.text === '' && draft.tarvelId === null)}
            onClick={() => {
              onDraftChange(EMPTY_DRAFT);
              setResetKey((k) => k + 1);
              setError(null);
            }}
          >
            Discard draft
          </Button>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={sending}>
            Close
          </Button>
          {composer ? null : (
            <Button data-action="send-message" onClick={() => void send()} disabled={sending || draft.text.trim() === ''}>
              Send
            </Button>
          )}
        </>
      }
    >
      <div data-slot="new-message-form">
        <Input type="search" placeholder="Search tarvels" aria-label="Search tarvels" value={search} onChange={(event) => setSearch(event.target.value)} />
        <div role="radiogroup" aria-label="Tarvel" data-slot="message-tarvels">
          {shown.map((tarvel) => (
            <button
              key={tarvel.id}
              type="button"
              role="radio"
              aria-checked={tarvel.id === draft.tarvelId}
              data-tarvel-id={tarvel.id}
              data-slot="message-tarvel"
              onClick={() => {
                onDraftChange({ ...draft, tarvelId: tarvel.id });
                setError(null);
              }}
            >
              <TarvelAvatar tarvel={avatarOf(tarvel)} size="sm" />
              <span>{tarvelLabel(tarvel)}</span>
            </button>
          ))}
        </div>
        {shown.length === 0 ? <p data-slot="message-tarvels-empty">No joined tarvels</p> : null}
        {composer ? (
          composer({ onSend: (content, extras) => deliver(composedMessagePayload(content, extras)), disabled: sending, resetKey })
        ) : (
          <TextArea
            aria-label="Message"
            rows={4}
            value={draft.text}
            onChange={(event) => onDraftChange({ ...draft, text: event.target.value })}
            disabled={sending}
          />
        )}
        {error ? (
          <div data-slot="message-error" role="alert">
            <strong>Message not sent</strong>
            <p>{error}</p>
          </div>
        ) : null}
      </div>
    </Dialog>
  );
}
