// One tarvel's chat as the view shows it: the lane's rows diffed into
// messages, older pages on demand, the viewer's own sends shown before the
// service answers, and the read mark. Framework-free, with the clock handed
// in, so the rules can be run in tests without a page.
import {
  addReplyToRoots,
  mergeMessages,
  normalizeMessage,
  OPTIMISTIC_ID_PREFIX,
  sortMessages,
  type Content,
  type Message,
  type OptimisticStatus,
  type ViewerContext,
} from '@features/conversation/message-content/index.ts';
import type { ChatLaneStore, ChatMessageItem } from '@data/data/index.ts';
import {
  DELAYED_AFTER_MS,
  HISTORY_FAILED,
  HISTORY_PAGE_SIZE,
  historyKeyOf,
  isReconciled,
  NO_MESSAGE_RETURNED,
  passesFilter,
  rawMessageOfRow,
  SEND_FAILED,
  SHIMMER_AFTER_MS,
  typeFilterOf,
  type TypeFilter,
} from './chat-rules.ts';

export interface MessageCursor {
  createdAt: string;
  id: string;
}

export interface LoadMessagesArgs {
  tarvelId: string;
  limit: number;
  before: MessageCursor | null;
  types: string[] | null;
}

export interface SendMessageArgs {
  tarvelId: string;
  workstreamId: string | null;
  parentMessageId: string | null;
  clientMessageId: string;
  payload: Record<string, unknown>;
  subject: string | null;
}

// The frame's callbacks this view needs, each one operation of the service.
export interface TarvelChatCallbacks {
  loadMessages(args: LoadMessagesArgs): Promise<{ messages: readonly unknown[]; hasMore: boolean }>;
  send(args: SendMessageArgs): Promise<unknown>;
  markRead(args: { sourceId: string; activityType: 'channel' }): Promise<unknown>;
}

export type TarvelChatLane = Pick<ChatLaneStore, 'openTopic' | 'retainTopic' | 'subscribe' | 'getMessages' | 'getTopicStatus' | 'isTopicPurged'>;

export interface ChatClock {
  now(): number;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(id: unknown): void;
}

export interface ChatEventLog {
  event(name: 'send_timeout' | 'send_confirmed' | 'send_failed' | 'optimistic_reconciled', detail: Record<string, unknown>): void;
  error(message: string, error: unknown): void;
}

export interface ChatReadState {
  unreadMainCount: number;
  unreadThreadReplyCount: number;
  unreadActivityCount: number;
  channelAnchorRootMessageId: string | null;
}

export interface TarvelChatOptions {
  tarvelId: string;
  // The query key `chatTypes`, as the route carries it.
  chatTypes?: string | null;
  lane: TarvelChatLane;
  callbacks: TarvelChatCallbacks;
  viewer: () => ViewerContext;
  // The signed-in sender; without one a send has no local copy.
  author: { id: string; displayName: string | null } | null;
  clock: ChatClock;
  uuid?: () => string;
  // Called once per purge instead of turning every message into a tombstone.
  onPurge?: () => void;
  log?: ChatEventLog;
  // A warm snapshot to show while the lane opens.
  initial?: { messages: readonly Message[]; hasMore: boolean; readState?: ChatReadState | null } | null;
}

export interface TarvelChatState {
  status: 'loading' | 'ready' | 'error';
  error: string | null;
  historyKey: string;
  // Service messages and the viewer's unconfirmed ones, by time and id.
  messages: readonly Message[];
  hasMore: boolean;
  loadingOlder: boolean;
  olderError: string | null;
  readState: ChatReadState | null;
  pendingSends: boolean;
  // Local messages that have waited long enough to shimmer.
  shimmering: ReadonlySet<string>;
}

export interface SendInput {
  content: Content;
  parentMessageId?: string | null;
  workstreamId?: string | null;
  // What the composer gathered beside the text.
  recipients?: readonly string[];
  mentions?: readonly { type: string; id: string }[];
  embeds?: readonly { id: string; label: string }[];
  attachmentIds?: readonly string[];
  excludeMentionIds?: readonly string[];
}

export interface TarvelChat {
  start(): void;
  retry(): void;
  dispose(): void;
  getState(): TarvelChatState;
  subscribe(listener: () => void): () => void;
  loadOlder(): Promise<void>;
  send(input: SendInput): void;
  // A reply, answered with the message the service made.
  sendReply(input: SendInput & { parentMessageId: string }): Promise<Message | null>;
  retrySend(localId: string): void;
  dismiss(localId: string): void;
  markRead(message: Message): void;
  // A message as the service answered a change made here (an edit, a delete,
  // a reaction, a thread's root); the lane's row may come later or not at all.
  applyMessage(message: Message): void;
}

interface LocalSend {
  message: Message;
  args: SendMessageArgs;
  attempt: number;
  serverId: string | null;
  delayTimer: unknown;
  shimmerTimer: unknown;
}

const consoleLog: ChatEventLog = {
  event: () => undefined,
  error: (message, error) => console.error(message, error),
};

const errorText = (error: unknown, fallback: string): string =>
  error instanceof Error && error.message ? error.message : typeof error === 'string' && error ? error : fallback;

export function createTarvelChat(options: TarvelChatOptions): TarvelChat {
  const { tarvelId, lane, callbacks, clock } = options;
  const log = options.log ?? consoleLog;
  const uuid = options.uuid ?? (() => crypto.randomUUID());
  const filter: TypeFilter = typeFilterOf(options.chatTypes);
  const historyKey = historyKeyOf(tarvelId, filter);

  let generation = 0;
  let service: Message[] = [];
  let seen = new Map<string, { version: number; raw: string }>();
  const locals = new Map<string, LocalSend>();
  const shimmering = new Set<string>();
  let status: TarvelChatState['status'] = 'loading';
  let error: string | null = null;
  let hasMore = true;
  let loadingOlder = false;
  let olderError: string | null = null;
  let readState: ChatReadState | null = null;
  let purgeHandled = false;
  let teardown: (() => void) | null = null;
  const listeners = new Set<() => void>();
  let state: TarvelChatState;

  if (options.initial) {
    service = sortMessages(options.initial.messages.filter((m) => !m._optimistic));
    hasMore = options.initial.hasMore;
    readState = options.initial.readState ?? null;
  }

  const normalize = (raw: unknown): Message => normalizeMessage(raw, options.viewer());

  function reconcileLocals() {
    for (const [id, local] of locals) {
      if (isReconciled(local.message, local.serverId, service)) {
        log.event('optimistic_reconciled', { clientMessageId: id, messageId: local.serverId });
        clearTimers(local);
        shimmering.delete(id);
        locals.delete(id);
      }
    }
  }

  function build(): TarvelChatState {
    const shown = mergeMessages(
      service,
      [...locals.values()].map((l) => l.message),
    );
    return {
      status,
      error,
      historyKey,
      messages: shown,
      hasMore,
      loadingOlder,
      olderError,
      readState,
      pendingSends: [...locals.values()].some((l) => l.message._optimistic?.status === 'pending' || l.message._optimistic?.status === 'delayed'),
      shimmering: new Set(shimmering),
    };
  }

  function emit() {
    reconcileLocals();
    state = build();
    for (const listener of [...listeners]) listener();
  }

  state = build();

  function place(message: Message) {
    if (message.parentMessageId) {
      service = addReplyToRoots(service, message);
      return;
    }
    if (!passesFilter(message, filter)) return;
    service = mergeMessages(service, [message]);
  }

  // ---- the lane -----------------------------------------------------------------

  function markAllDeleted() {
    const at = new Date(clock.now()).toISOString();
    service = service.map((m) => (m.deletedAt ? m : { ...m, deletedAt: at, viewerCanEdit: false, viewerCanDelete: false }));
  }

  function applyRows(items: readonly ChatMessageItem[]) {
    if (lane.isTopicPurged(tarvelId)) {
      if (!purgeHandled) {
        purgeHandled = true;
        if (options.onPurge) options.onPurge();
        else markAllDeleted();
        seen = new Map();
      }
      emit();
      return;
    }
    purgeHandled = false;
    const next = new Map<string, { version: number; raw: string }>();
    // A root whose own row changes in this batch carries the service's reply
    // count, which already holds the replies beside it: it counts at least
    // those, never them again on top.
    const rootsInBatch = new Set<string>();
    const lanesReplies = new Map<string, number>();
    for (const item of items) {
      if (item.optimistic) continue;
      const parent = rawMessageOfRow(item).parentMessageId;
      if (typeof parent === 'string' && parent !== '') {
        lanesReplies.set(parent, (lanesReplies.get(parent) ?? 0) + 1);
        continue;
      }
      const before = seen.get(item.messageId);
      if (!before || before.version !== item.rowVersion || before.raw !== JSON.stringify(item.payload)) rootsInBatch.add(item.messageId);
    }
    for (const item of items) {
      if (item.optimistic) continue;
      const raw = rawMessageOfRow(item);
      const rawText = JSON.stringify(item.payload);
      next.set(item.messageId, { version: item.rowVersion, raw: rawText });
      const before = seen.get(item.messageId);
      if (before && before.version === item.rowVersion && before.raw === rawText) continue;
      let message: Message;
      try {
        message = normalize(raw);
      } catch (err) {
        log.error('[chat] lane row could not be read', err);
        continue;
      }
      if (!before) {
        // A row the view already holds (from a page or an answer) is the
        // same message arriving again, unless the row is newer.
        const held = service.find((m) => m.id === message.id);
        if (held && held._syncRowVersion !== undefined && held._syncRowVersion >= item.rowVersion) continue;
        if (held && !message.parentMessageId) {
          service = mergeMessages(service, [message]);
          continue;
        }
        if (message.parentMessageId && rootsInBatch.has(message.parentMessageId)) continue;
        place(message);
        continue;
      }
      if (message.parentMessageId) continue;
      if (passesFilter(message, filter)) service = mergeMessages(service, [message]);
    }
    if (rootsInBatch.size > 0) {
      service = service.map((m) => {
        const replies = rootsInBatch.has(m.id) ? (lanesReplies.get(m.id) ?? 0) : 0;
        return replies > m.replyCount ? { ...m, replyCount: replies } : m;
      });
    }
    const at = new Date(clock.now()).toISOString();
    for (const id of seen.keys()) {
      if (next.has(id)) continue;
      service = service.map((m) => (m.id === id && !m.deletedAt ? { ...m, deletedAt: at, viewerCanEdit: false, viewerCanDelete: false } : m));
    }
    seen = next;
    emit();
  }

  function open() {
    const mine = ++generation;
    status = 'loading';
    error = null;
    purgeHandled = false;
    const unsubscribe = lane.subscribe(tarvelId, (items) => {
      if (mine === generation) applyRows(items);
    });
    const release = lane.retainTopic(tarvelId);
    teardown = () => {
      unsubscribe();
      release();
    };
    applyRows(lane.getMessages(tarvelId));
    // An open already under way when an earlier view let the topic go (a
    // remount) ends with the topic closed; this view opens it again.
    const opened = lane.openTopic(tarvelId).then(() => {
      if (mine === generation && !lane.getTopicStatus(tarvelId).open) return lane.openTopic(tarvelId);
      return undefined;
    });
    opened.then(
      () => {
        if (mine !== generation) return;
        if (!lane.getTopicStatus(tarvelId).coldStartComplete) {
          status = 'error';
          error = HISTORY_FAILED;
        } else {
          status = 'ready';
        }
        emit();
      },
      () => {
        if (mine !== generation) return;
        status = 'error';
        error = HISTORY_FAILED;
        emit();
      },
    );
  }

  function close() {
    generation += 1;
    teardown?.();
    teardown = null;
  }

  // ---- sending ------------------------------------------------------------------

  function clearTimers(local: LocalSend) {
    if (local.delayTimer !== undefined) clock.clearTimeout(local.delayTimer);
    if (local.shimmerTimer !== undefined) clock.clearTimeout(local.shimmerTimer);
    local.delayTimer = undefined;
    local.shimmerTimer = undefined;
  }

  function setStatus(local: LocalSend, next: OptimisticStatus, extra: { error?: string; sentAt?: number } = {}) {
    const previous = local.message._optimistic!;
    local.message = {
      ...local.message,
      _optimistic: { status: next, sentAt: extra.sentAt ?? previous.sentAt, clientId: previous.clientId, ...(extra.error ? { error: extra.error } : {}) },
    };
  }

  function attempt(id: string) {
    const local = locals.get(id);
    if (!local) return;
    clearTimers(local);
    shimmering.delete(id);
    local.attempt += 1;
    const number = local.attempt;
    const sentAt = clock.now();
    setStatus(local, 'pending', { sentAt });
    local.shimmerTimer = clock.setTimeout(() => {
      local.shimmerTimer = undefined;
      if (locals.get(id) !== local || local.attempt !== number) return;
      const s = local.message._optimistic?.status;
      if (s === 'pending' || s === 'delayed') {
        shimmering.add(id);
        emit();
      }
    }, SHIMMER_AFTER_MS);
    local.delayTimer = clock.setTimeout(() => {
      local.delayTimer = undefined;
      if (locals.get(id) !== local || local.attempt !== number || local.message._optimistic?.status !== 'pending') return;
      setStatus(local, 'delayed');
      log.event('send_timeout', { clientMessageId: id, durationMs: DELAYED_AFTER_MS });
      emit();
    }, DELAYED_AFTER_MS);
    const mine = generation;
    callbacks.send(local.args).then(
      (raw) => {
        if (locals.get(id) !== local || local.attempt !== number) return;
        if (raw === null || raw === undefined) throw new Error(NO_MESSAGE_RETURNED);
        const message = normalize(raw);
        clearTimers(local);
        shimmering.delete(id);
        setStatus(local, 'confirmed');
        local.serverId = message.id;
        log.event('send_confirmed', { clientMessageId: id, messageId: message.id });
        if (mine === generation) place(message);
        emit();
      },
    ).catch((err: unknown) => {
      if (locals.get(id) !== local || local.attempt !== number) return;
      clearTimers(local);
      shimmering.delete(id);
      const text = errorText(err, SEND_FAILED);
      setStatus(local, 'failed', { error: text });
      log.event('send_failed', { clientMessageId: id, error: text });
      log.error('[optimistic] Message send failed:', err);
      emit();
    });
  }

  function sendArgs(input: SendInput): SendMessageArgs {
    const author = options.author;
    const payload: Record<string, unknown> = {
      authorUserId: author?.id ?? null,
      authorDisplayName: author?.displayName ?? null,
      content: input.content,
      recipients: [...(input.recipients ?? [])],
      mentions: [...(input.mentions ?? [])],
      embeds: [...(input.embeds ?? [])],
      attachmentIds: [...(input.attachmentIds ?? [])],
      excludeMentionIds: [...(input.excludeMentionIds ?? [])],
    };
    return {
      tarvelId,
      workstreamId: input.workstreamId ?? null,
      parentMessageId: input.parentMessageId ?? null,
      clientMessageId: OPTIMISTIC_ID_PREFIX + uuid(),
      payload,
      subject: null,
    };
  }

  // Replies show in their thread, not among the roots: the thread takes the answer.
  async function sendReply(input: SendInput & { parentMessageId: string }): Promise<Message | null> {
    const raw = await callbacks.send(sendArgs(input));
    return raw === null || raw === undefined ? null : normalize(raw);
  }

  function send(input: SendInput) {
    if (input.parentMessageId) {
      sendReply({ ...input, parentMessageId: input.parentMessageId }).catch((err: unknown) => log.error('[optimistic] Message send failed:', err));
      return;
    }
    const author = options.author;
    const args = sendArgs(input);
    const { clientMessageId, payload } = args;
    if (!author) {
      const mine = generation;
      callbacks.send(args).then(
        (raw) => {
          if (mine !== generation || raw === null || raw === undefined) return;
          place(normalize(raw));
          emit();
        },
        (err: unknown) => log.error('[optimistic] Message send failed:', err),
      );
      return;
    }
    const now = clock.now();
    const message = normalize({
      id: clientMessageId,
      clientMessageId,
      type: 'user_message',
      payload,
      createdAt: new Date(now).toISOString(),
      actorUserId: author.id,
      actor: { id: author.id, displayName: author.displayName },
      workstreamId: args.workstreamId,
      parentMessageId: args.parentMessageId,
      replyCount: 0,
    });
    message._optimistic = { status: 'pending', sentAt: now, clientId: clientMessageId };
    locals.set(clientMessageId, { message, args, attempt: 0, serverId: null, delayTimer: undefined, shimmerTimer: undefined });
    attempt(clientMessageId);
    emit();
  }

  // ---- history --------------------------------------------------------------------

  async function loadOlder() {
    if (loadingOlder || !hasMore || status === 'error') return;
    const mine = generation;
    const oldest = service.find((m) => !m._optimistic);
    loadingOlder = true;
    olderError = null;
    emit();
    try {
      const answer = await callbacks.loadMessages({
        tarvelId,
        limit: HISTORY_PAGE_SIZE,
        before: oldest ? { createdAt: oldest.createdAt, id: oldest.id } : null,
        types: filter.types,
      });
      if (mine !== generation) return;
      const page = answer.messages.map(normalize);
      service = mergeMessages(
        page.filter((m) => !m.parentMessageId && passesFilter(m, filter)),
        service,
      );
      hasMore = answer.hasMore;
    } catch (err) {
      if (mine !== generation) return;
      olderError = errorText(err, HISTORY_FAILED);
    } finally {
      if (mine === generation) {
        loadingOlder = false;
        emit();
      }
    }
  }

  return {
    start: open,
    retry() {
      close();
      open();
    },
    dispose() {
      close();
      for (const local of locals.values()) clearTimers(local);
    },
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    loadOlder,
    send,
    sendReply,
    retrySend(id) {
      const local = locals.get(id);
      if (local?.message._optimistic?.status !== 'failed') return;
      attempt(id);
      emit();
    },
    dismiss(id) {
      const local = locals.get(id);
      if (!local) return;
      clearTimers(local);
      shimmering.delete(id);
      locals.delete(id);
      emit();
    },
    applyMessage(message) {
      const held = service.some((m) => m.id === message.id);
      if (!held) return;
      // A message moved into a thread leaves the main list.
      service = message.parentMessageId ? service.filter((m) => m.id !== message.id) : mergeMessages(service, [message]);
      emit();
    },
    markRead(message) {
      callbacks.markRead({ sourceId: tarvelId, activityType: 'channel' }).then(
        () => {
          readState = { unreadMainCount: 0, unreadThreadReplyCount: 0, unreadActivityCount: 0, channelAnchorRootMessageId: message.id };
          emit();
        },
        () => undefined,
      );
    },
  };
}
