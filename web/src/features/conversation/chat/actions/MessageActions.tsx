// The actions a message row offers on hover or focus, the same extended
// actions on a right-click, the delete confirmation, and the edit field.
import './actions.css';
import { useState, type KeyboardEvent, type ReactNode } from 'react';
import { MessageSquareReply, MoreHorizontal } from 'lucide-react';
import { Button, ContextMenu, Dialog, DropdownMenu, TextArea, toast, type MenuEntry } from '@ground/kit/index.ts';
import type { Message } from '@features/conversation/message-content/index.ts';
import {
  ACTION_LABELS,
  COPIED_TEXT,
  COPY_FAILED,
  DELETE_DESCRIPTION,
  DELETE_TITLE,
  EDIT_FAILED,
  FLAGGED,
  FLAG_FAILED,
  RESEARCH_FAILED_LOG,
  RUNNING_LABELS,
  UNTHREAD_FAILED_LOG,
  canReply,
  deletePreviewOf,
  messageActionIds,
  messageText,
  type MessageActionId,
} from './rules.ts';

export interface Clipboard {
  writeText(text: string): Promise<void>;
}

export interface MessageActionHandlers {
  // Opens the editor in place of the body (the row owns that state).
  onEdit?(message: Message): void;
  // Answers the tombstoned message.
  onDelete?(messageId: string): Promise<Message | null>;
  onDeleted?(message: Message): void;
  onFlag?(messageId: string): Promise<void>;
  onResearch?(messageId: string): Promise<void>;
  onUnthread?(messageId: string): Promise<unknown>;
  onReply?(message: Message): void;
  // Asks the frame's "Move to Tarvel…" for the thread this message roots.
  onMoveToTarvel?(message: Message): void;
  clipboard?: Clipboard | null;
}

export interface MessageActionsProps extends MessageActionHandlers {
  message: Message;
  // Shown as a reply inside the thread pane.
  inThread?: boolean;
  // The quick reactions and "React", filled by the reactions piece.
  reactions?: ReactNode;
}

const defaultClipboard = (): Clipboard | null =>
  typeof navigator !== 'undefined' && navigator.clipboard?.writeText ? { writeText: (t) => navigator.clipboard.writeText(t) } : null;

// The extended actions of one message as menu entries, with the delete
// dialog they may open. Shared by the "More message actions" menu and the
// right-click menu.
function useExtendedActions(props: MessageActionsProps) {
  const { message, inThread = false } = props;
  const [running, setRunning] = useState<Partial<Record<MessageActionId, boolean>>>({});
  const [confirming, setConfirming] = useState(false);
  const run = (id: MessageActionId, work: () => Promise<void>) => {
    setRunning((r) => ({ ...r, [id]: true }));
    void work().finally(() => setRunning((r) => ({ ...r, [id]: false })));
  };
  const handlers: Record<MessageActionId, (() => void) | undefined> = {
    'copy-text': () => {
      const clipboard = props.clipboard === undefined ? defaultClipboard() : props.clipboard;
      if (!clipboard) {
        toast.error(COPY_FAILED);
        return;
      }
      clipboard.writeText(messageText(message)).then(
        () => toast.success(COPIED_TEXT),
        () => toast.error(COPY_FAILED),
      );
    },
    'flag-for-action': props.onFlag
      ? () =>
          run('flag-for-action', () =>
            props.onFlag!(message.id).then(
              () => void toast.success(FLAGGED),
              () => void toast.error(FLAG_FAILED),
            ),
          )
      : undefined,
    'tarvels-research': props.onResearch
      ? () => run('tarvels-research', () => props.onResearch!(message.id).catch((error: unknown) => console.error(RESEARCH_FAILED_LOG, error)))
      : undefined,
    edit: props.onEdit ? () => props.onEdit!(message) : undefined,
    unthread: props.onUnthread
      ? () => run('unthread', () => props.onUnthread!(message.id).then(() => undefined, (error: unknown) => console.error(UNTHREAD_FAILED_LOG, error)))
      : undefined,
    'move-to-tarvel': props.onMoveToTarvel ? () => props.onMoveToTarvel!(message) : undefined,
    delete: props.onDelete ? () => setConfirming(true) : undefined,
  };
  const entries: MenuEntry[] = messageActionIds(message, { inThread })
    .filter((id) => handlers[id])
    .map((id) => ({
      kind: 'item',
      id,
      label: running[id] && RUNNING_LABELS[id] ? RUNNING_LABELS[id]! : ACTION_LABELS[id],
      disabled: !!running[id],
      destructive: id === 'delete',
      onSelect: handlers[id]!,
    }));
  const dialog = confirming ? (
    <DeleteMessageDialog
      message={message}
      onCancel={() => setConfirming(false)}
      onConfirm={async () => {
        const gone = await props.onDelete!(message.id);
        setConfirming(false);
        if (gone) props.onDeleted?.(gone);
      }}
    />
  ) : null;
  return { entries, dialog };
}

export function MessageActions(props: MessageActionsProps) {
  const { message, reactions, onReply } = props;
  const { entries, dialog } = useExtendedActions(props);
  if (message.deletedAt) return null;
  return (
    <div role="toolbar" aria-label="Message actions" data-slot="message-actions" className="message-actions">
      {reactions}
      {onReply && canReply(message) ? (
        <Button variant="ghost" size="icon-sm" aria-label="Reply" title="Reply" onClick={() => onReply(message)}>
          <MessageSquareReply aria-hidden="true" />
        </Button>
      ) : null}
      {entries.length > 0 ? (
        <DropdownMenu
          label="More message actions"
          entries={entries}
          trigger={
            <Button variant="ghost" size="icon-sm" aria-label="More message actions" title="More message actions">
              <MoreHorizontal aria-hidden="true" />
            </Button>
          }
        />
      ) : null}
      {dialog}
    </div>
  );
}

// A right-click on the row opens the extended actions, unless text in the
// row is selected: then the system's own menu (with Copy) stays.
export function MessageContextMenu({ children, ...props }: MessageActionsProps & { children: ReactNode }) {
  const { entries, dialog } = useExtendedActions(props);
  if (props.message.deletedAt || entries.length === 0) return <>{children}</>;
  return (
    <>
      <ContextMenu entries={entries} label="Message actions">
        <div data-slot="message-context-area">
          <div
            onContextMenuCapture={(event) => {
              const selection = window.getSelection();
              if (selection && !selection.isCollapsed && event.currentTarget.contains(selection.anchorNode)) event.stopPropagation();
            }}
          >
            {children}
          </div>
        </div>
      </ContextMenu>
      {dialog}
    </>
  );
}

export function DeleteMessageDialog({ message, onCancel, onConfirm }: { message: Message; onCancel: () => void; onConfirm: () => Promise<void> }) {
  const preview = deletePreviewOf(message);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && !busy && onCancel()}
      title={DELETE_TITLE}
      description={DELETE_DESCRIPTION}
      footer={
        <>
          <Button variant="outline" onClick={onCancel} disabled={busy}>
            Cancel
          </Button>
          <Button
            variant="destructive"
            disabled={busy}
            onClick={() => {
              setBusy(true);
              setError(null);
              onConfirm().catch((e: unknown) => {
                setBusy(false);
                setError(e instanceof Error && e.message ? e.message : 'Request failed');
              });
            }}
          >
            Delete
          </Button>
        </>
      }
    >
      <div data-slot="delete-preview">
        <p data-slot="delete-preview-text" data-empty={preview.text ? undefined : 'true'}>
          {preview.text ?? preview.emptyText}
        </p>
        {preview.attachments ? <p data-slot="delete-preview-attachments">{preview.attachments}</p> : null}
        {error ? (
          <p role="alert" data-slot="delete-error">
            {error}
          </p>
        ) : null}
      </div>
    </Dialog>
  );
}

export interface MessageEditorProps {
  message: Message;
  // Sends the edited text content; a failure keeps the editor open.
  onSave(messageId: string, payload: Record<string, unknown>): Promise<unknown>;
  onDone(): void;
}

// A plain text field in place of the composer while the composer lands:
// Enter saves, Shift+Enter breaks the line, Escape cancels.
export function MessageEditor({ message, onSave, onDone }: MessageEditorProps) {
  const [text, setText] = useState(() => messageText(message));
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const save = () => {
    if (busy || text.trim() === '') return;
    setBusy(true);
    setError(null);
    // The edit keeps the rest of the payload; attachments and embeds are not edited here.
    onSave(message.id, { ...message.payload, content: text }).then(onDone, (e: unknown) => {
      setBusy(false);
      setError(e instanceof Error && e.message ? e.message : 'Request failed');
    });
  };
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      onDone();
    } else if (event.key === 'Enter' && !event.shiftKey && !event.nativeEvent.isComposing) {
      event.preventDefault();
      save();
    }
  };
  return (
    <div data-slot="message-editor" className="message-editor">
      <TextArea aria-label="Edit message" value={text} autoFocus disabled={busy} onChange={(e) => setText(e.target.value)} onKeyDown={onKeyDown} />
      {error ? (
        <div role="alert" data-slot="message-editor-error">
          <strong>{EDIT_FAILED}</strong> {error}
        </div>
      ) : null}
      <div data-slot="message-editor-actions">
        <Button variant="outline" size="sm" onClick={onDone} disabled={busy}>
          Cancel
        </Button>
        <Button size="sm" onClick={save} disabled={busy || text.trim() === ''}>
          Save
        </Button>
      </div>
    </div>
  );
}
