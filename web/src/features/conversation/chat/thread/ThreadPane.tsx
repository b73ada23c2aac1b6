// The thread pane: a root message and its replies beside the chat. It shows
// a cached snapshot (or skeleton rows) at once, loads the thread, keeps what
// changed locally meanwhile, and marks replies read while the window is in
// front.
import './thread.css';
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { Pencil, X } from 'lucide-react';
import { Button, Input, Skeleton, toast } from '@ground/kit/index.ts';
import { useForegroundReadTracker } from '@workspace/signals/index.ts';
import { MessageContent, mergeMessages, sortMessages, type Message } from '@features/conversation/message-content/index.ts';
import { DELETED_TEXT } from '../actions/rules.ts';
import type { ThreadChange, ThreadOperations } from './operations.ts';
import {
  ARCHIVED_TARVEL,
  BACKGROUND_REFRESH_DELAY_MS,
  BUSY_LOAD_DELAY_MS,
  CLOSED_HINT,
  CLOSED_THREAD,
  EMPTY_THREAD,
  INCOMPLETE_COVERAGE,
  JOIN_PROMPT,
  LOAD_FAILED,
  RENAME_FAILED,
  THREAD_CLOSED_TOAST,
  THREAD_REOPENED_TOAST,
  applyThreadAnswer,
  readCandidateOf,
  threadRenameOf,
  type ThreadSnapshot,
} from './rules.ts';

export interface PaneTimers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const realTimers: PaneTimers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export interface ThreadRowContext {
  isRoot: boolean;
  // Puts a changed copy of the message (edited, deleted, moved) in the pane.
  replace(message: Message): void;
}

export interface ThreadPaneProps {
  tarvelId: string;
  rootMessageId: string;
  operations: Pick<ThreadOperations, 'loadThread' | 'renameThread' | 'closeThread' | 'reopenThread' | 'markThreadRead'>;
  // The warm cache's snapshot of this thread, when it holds one.
  cachedSnapshot?: ThreadSnapshot | null;
  cachedFresh?: boolean;
  // Every snapshot shown after a load, for the warm cache.
  onSnapshot?(snapshot: ThreadSnapshot): void;
  // The main chat is still loading or the warm cache is being filled.
  busy?: boolean;
  // Live messages of the tarvel (from the chat lane); those of this thread join the replies.
  liveMessages?: readonly Message[];
  // The root changed here (renamed, closed, read counts): the main list takes it too.
  onRootChange?(root: Message): void;
  renderMessage?(message: Message, context: ThreadRowContext): ReactNode;
  // The composer, shown unless the tarvel is archived or the viewer is no member.
  composer?: ReactNode;
  tarvelArchived?: boolean;
  viewerIsMember?: boolean;
  onJoin?(): void;
  onClose?(): void;
  timers?: PaneTimers;
  // Overrides the window's foreground state for read marking (tests, previews).
  foreground?: boolean;
}

type LoadState = { kind: 'idle' } | { kind: 'loading' } | { kind: 'failed'; message: string };

// The row used until the chat's own row is handed in.
export function PlainThreadRow({ message }: { message: Message }) {
  return (
    <article data-slot="thread-row" data-message-id={message.id} aria-label={message.author?.displayName ?? 'Message'}>
      <header data-slot="thread-row-author">{message.author?.displayName ?? 'Someone'}</header>
      {message.deletedAt ? (
        <p data-slot="message-deleted">{DELETED_TEXT}</p>
      ) : (
        <MessageContent format={message.type === 'ai_message' || message.type === 'ai_research_reply' ? 'markdown' : 'runs'} content={message.payload.content as never} largeEmoji={message.type === 'user_message'} />
      )}
    </article>
  );
}

function ThreadTitle({ topic, canRename, onRename }: { topic: string | null; canRename: boolean; onRename(title: string): Promise<void> }) {
  const [draft, setDraft] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  if (draft === null) {
    return (
      <div data-slot="thread-title">
        <h2>{topic ?? 'Thread'}</h2>
        {canRename ? (
          <Button variant="ghost" size="icon-xs" aria-label="Rename thread" onClick={() => (setDraft(topic ?? ''), setError(null))}>
            <Pencil aria-hidden="true" />
          </Button>
        ) : null}
      </div>
    );
  }
  const decision = threadRenameOf(topic, draft);
  const save = () => {
    if (decision.kind !== 'rename' || busy) return;
    setBusy(true);
    onRename(decision.title).then(
      () => {
        setBusy(false);
        setDraft(null);
      },
      (e: unknown) => {
        setBusy(false);
        setError(e instanceof Error && e.message ? e.message : RENAME_FAILED);
      },
    );
  };
  return (
    <form
      data-slot="thread-title-editor"
      onSubmit={(event) => {
        event.preventDefault();
        save();
      }}
    >
      <Input
        aria-label="Thread topic"
        value={draft}
        autoFocus
        disabled={busy}
        onChange={(e) => setDraft(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Escape') {
            e.preventDefault();
            setDraft(null);
          }
        }}
      />
      <Button type="submit" size="sm" disabled={busy || decision.kind !== 'rename'}>
        Save
      </Button>
      <Button type="button" size="sm" variant="outline" onClick={() => setDraft(null)} disabled={busy}>
        Cancel
      </Button>
      {error ? <p role="alert">{error}</p> : null}
    </form>
  );
}

export function ThreadPane(props: ThreadPaneProps) {
  const { tarvelId, rootMessageId, operations, busy = false, liveMessages, timers = realTimers } = props;
  const cached = props.cachedSnapshot && props.cachedSnapshot.root.id === rootMessageId ? props.cachedSnapshot : null;
  const [snapshot, setSnapshot] = useState<ThreadSnapshot | null>(cached);
  const [load, setLoad] = useState<LoadState>({ kind: 'idle' });
  const [attempt, setAttempt] = useState(0);
  const snapshotRef = useRef(snapshot);
  snapshotRef.current = snapshot;
  const liveRef = useRef(liveMessages);
  liveRef.current = liveMessages;
  const callbacks = useRef(props);
  callbacks.current = props;

  // The pane keeps the last root's messages while the same root reopens.
  const shown = snapshot && snapshot.root.id === rootMessageId ? snapshot : null;

  // The root whose load last arrived: a snapshot taken from the cache does
  // not count as shown, or a stale one would only refresh in the background.
  const loadedRoot = useRef<string | null>(null);

  useEffect(() => {
    const current = snapshotRef.current;
    const sameShown = loadedRoot.current === rootMessageId && current?.root.id === rootMessageId;
    if (!sameShown && cached) setSnapshot(cached);
    else if (!sameShown) setSnapshot(null);
    const background = (sameShown || (cached && props.cachedFresh)) && attempt === 0;
    if (!background) setLoad({ kind: 'loading' });
    let live = true;
    const rootAtStart = (sameShown ? current : cached)?.root ?? null;
    const start = () => {
      callbacks.current.operations.loadThread(tarvelId, rootMessageId).then(
        (answer) => {
          if (!live) return;
          const base = snapshotRef.current?.root.id === rootMessageId ? snapshotRef.current : null;
          const next = applyThreadAnswer(base, answer, { rootAtLoadStart: rootAtStart, liveDuringLoad: liveRef.current ?? [] });
          loadedRoot.current = rootMessageId;
          setSnapshot(next);
          setLoad({ kind: 'idle' });
          callbacks.current.onSnapshot?.(next);
        },
        (error: unknown) => {
          if (!live) return;
          setLoad({ kind: 'failed', message: error instanceof Error && error.message ? error.message : LOAD_FAILED });
        },
      );
    };
    const delay = background ? BACKGROUND_REFRESH_DELAY_MS : busy ? BUSY_LOAD_DELAY_MS : 0;
    const handle = delay > 0 ? timers.setTimeout(start, delay) : null;
    if (delay === 0) start();
    return () => {
      live = false;
      if (handle !== null) timers.clearTimeout(handle);
    };
    // A new root or a retry starts a load; other prop changes do not.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tarvelId, rootMessageId, attempt]);

  const replies = useMemo(() => {
    if (!shown) return [];
    const arrived = (liveMessages ?? []).filter((m) => m.parentMessageId === rootMessageId);
    return arrived.length ? mergeMessages(shown.replies, arrived) : shown.replies;
  }, [shown, liveMessages, rootMessageId]);

  const setRoot = useCallback((root: Message) => {
    setSnapshot((s) => (s && s.root.id === root.id ? { ...s, root, topic: root.threadTitle ?? s.topic } : s));
    callbacks.current.onRootChange?.(root);
  }, []);

  const replace = useCallback(
    (message: Message) => {
      if (message.id === rootMessageId) {
        setRoot(message);
        return;
      }
      setSnapshot((s) => (s ? { ...s, replies: sortMessages(s.replies.map((r) => (r.id === message.id ? message : r))) } : s));
    },
    [rootMessageId, setRoot],
  );

  const applyChange = (change: ThreadChange | null) => {
    if (!change) return;
    setRoot(change.root);
    const system = change.systemMessage;
    if (system) setSnapshot((s) => (s ? { ...s, replies: mergeMessages(s.replies, [system]) } : s));
  };

  const candidate = useMemo(() => {
    const found = readCandidateOf(replies);
    return found ? { id: found.reply.id, order: found.order } : null;
  }, [replies]);
  useForegroundReadTracker({
    trackingKey: rootMessageId,
    enabled: !!shown && load.kind !== 'failed',
    foreground: props.foreground,
    candidate,
    compare: (a, b) => a.order - b.order,
    clock: timers,
    commit: (c) =>
      callbacks.current.operations.markThreadRead(tarvelId, rootMessageId, c.id).then(
        (unreadReplyCount) => {
          const root = snapshotRef.current?.root;
          if (root && root.id === rootMessageId && unreadReplyCount !== null) {
            setRoot({ ...root, threadReadState: { ...(root.threadReadState as object | undefined), unreadReplyCount } });
          }
        },
        // Read marks are best effort.
        () => {},
      ),
  });

  // A reply that lands at the end while the person is at the foot of the
  // pane (they just sent it from the composer, or were reading the newest)
  // is scrolled into view; one that lands while they read further up is not.
  const sectionRef = useRef<HTMLElement | null>(null);
  const bodyRef = useRef<HTMLDivElement | null>(null);
  const lastReplyId = replies.length ? replies[replies.length - 1]!.id : null;
  const seenLast = useRef<string | null>(null);
  useLayoutEffect(() => {
    const body = bodyRef.current;
    const before = seenLast.current;
    seenLast.current = lastReplyId;
    if (!body || !lastReplyId || before === null || before === lastReplyId) return;
    const footer = sectionRef.current?.querySelector('[data-slot="thread-footer"]');
    const fromComposer = !!footer && footer.contains(document.activeElement);
    const last = body.querySelector<HTMLElement>('[data-slot="thread-reply"]:last-child');
    const atFoot = body.scrollHeight - body.scrollTop - body.clientHeight <= (last?.offsetHeight ?? 0) + 48;
    if (fromComposer || atFoot) body.scrollTop = body.scrollHeight;
  }, [lastReplyId]);

  const render = props.renderMessage ?? ((message: Message) => <PlainThreadRow message={message} />);
  const root = shown?.root ?? null;
  const closed = !!root?.closedAt;
  const canParticipate = !props.tarvelArchived && props.viewerIsMember !== false;

  const toggleClosed = async () => {
    if (!root) return;
    try {
      const change = closed ? await operations.reopenThread(tarvelId, rootMessageId) : await operations.closeThread(tarvelId, rootMessageId);
      applyChange(change);
      if (change?.systemMessage) toast.success(closed ? THREAD_REOPENED_TOAST : THREAD_CLOSED_TOAST);
    } catch (error) {
      toast.error(error instanceof Error && error.message ? error.message : 'Request failed');
    }
  };

  return (
    <section ref={sectionRef} data-slot="thread-pane" className="thread-pane" aria-label="Thread" aria-busy={load.kind === 'loading' || undefined}>
      <header data-slot="thread-header">
        <ThreadTitle
          topic={shown?.topic ?? root?.threadTitle ?? null}
          canRename={!!root?.viewerCanRenameThread}
          onRename={async (title) => applyChange(await operations.renameThread(tarvelId, rootMessageId, title))}
        />
        {root?.viewerCanCloseThread ? (
          <Button variant="outline" size="sm" onClick={() => void toggleClosed()}>
            {closed ? 'Reopen thread' : 'Close thread'}
          </Button>
        ) : null}
        {props.onClose ? (
          <Button variant="ghost" size="icon-sm" aria-label="Close thread pane" onClick={props.onClose}>
            <X aria-hidden="true" />
          </Button>
        ) : null}
      </header>
      <div ref={bodyRef} data-slot="thread-body" role="log" aria-label="Thread replies" aria-live="polite">
        {!shown && load.kind === 'failed' ? null : !shown ? (
          <div data-slot="thread-skeleton" role="status" aria-busy="true" aria-label="Loading thread">
            <Skeleton className="thread-skeleton-row" />
            <Skeleton className="thread-skeleton-row" />
            <Skeleton className="thread-skeleton-row" />
          </div>
        ) : (
          <>
            <div data-slot="thread-root">{render(shown.root, { isRoot: true, replace })}</div>
            <div data-slot="thread-replies">
              {replies.map((reply) => (
                <div key={reply.id} data-slot="thread-reply">
                  {render(reply, { isRoot: false, replace })}
                </div>
              ))}
            </div>
            {replies.length === 0 && load.kind !== 'loading' ? <p data-slot="thread-empty">{EMPTY_THREAD}</p> : null}
          </>
        )}
        {shown && !shown.coverageComplete ? (
          <p role="status" data-slot="thread-incomplete">
            {INCOMPLETE_COVERAGE.replace(' Try again.', ' ')}
            <button type="button" className="thread-link-button" onClick={() => setAttempt((a) => a + 1)}>
              Try again.
            </button>
          </p>
        ) : null}
        {load.kind === 'failed' ? (
          <div role="alert" data-slot="thread-error">
            <p>{load.message}</p>
            <Button variant="outline" size="sm" onClick={() => setAttempt((a) => a + 1)}>
              Try again
            </Button>
          </div>
        ) : null}
      </div>
      <footer data-slot="thread-footer">
        {props.tarvelArchived ? (
          <p data-slot="thread-archived-tarvel">{ARCHIVED_TARVEL}</p>
        ) : props.viewerIsMember === false ? (
          <div data-slot="thread-join">
            <p>{JOIN_PROMPT}</p>
            {props.onJoin ? <Button onClick={props.onJoin}>Join</Button> : null}
          </div>
        ) : (
          <>
            {closed ? (
              <div data-slot="thread-closed" role="note">
                <p>{CLOSED_THREAD}</p>
                <p data-slot="thread-closed-hint">{CLOSED_HINT}</p>
              </div>
            ) : null}
            {canParticipate ? props.composer : null}
          </>
        )}
      </footer>
    </section>
  );
}
