// A tarvel's chat and, when the route names a thread, its thread pane,
// wired to the service's operations. The tarvel's page places the two.
import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { fetchQuery } from 'relay-runtime';
import { SmilePlus } from 'lucide-react';
import { Button } from '@ground/kit/index.ts';
import { useNavigate, useSearchParams } from 'react-router';
import { ContentProvider, normalizeMessage, type Block, type Content, type Message, type ViewerContext } from '@features/conversation/message-content/index.ts';
import { EDIT_FAILED, MessageActions, MessageContextMenu, arrowUpEditTarget, threadLabelOf } from '../actions/index.ts';
import { dispatchMoveTarvelItem } from '@features/conversation/move/index.ts';
import { AttachmentStrip, LinkMetadataStore } from '@features/conversation/attachments/index.ts';
import { SpecialRow, emailDetailsOf, specialRowOf } from '../special/index.ts';
import { ThreadChip, ThreadPane, createThreadOperations, type ThreadOperations } from '../thread/index.ts';
import { TypingIndicator } from '@features/conversation/typing/index.ts';
import { Composer, desktopTelemetry, useComposerTyping, useFileUploadCallbacks, type ComposerExtras } from '@features/conversation/composer/index.ts';
import { useMentionTarget } from '@features/common/commands/index.ts';
import { getUserChatLane } from '@data/data/index.ts';
import { getEnvironment } from '@data/data/index.ts';
import { useTarvelWarmCache, WARM_MESSAGES_PER_SNAPSHOT } from '@data/data/index.ts';
import { useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import { MessageReactions, QuickReactionBar, ReactionPicker, canReactTo, useReactionMetadata, useReactionToggle, type ReactionMetadata } from '@features/conversation/reactions/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { rawMessageOfRow } from './chat-rules.ts';
import type { ChatReadState, TarvelChatCallbacks, TarvelChatLane, TarvelChatState } from './controller.ts';
import { ChatMessageRow } from './ChatMessageRow.tsx';
import {
  tarvelSlugDataOperationsCreateTarvelMessageMutation,
  tarvelSlugDataOperationsMarkActivityReadMutation,
  tarvelSlugDataOperationsTarvelMessagesPageQuery,
} from './tarvelSlugDataOperations.ts';
import { TarvelChatView, type ChatRowSlots } from './TarvelChatView.tsx';
import { useTarvelChat, type TarvelChatHandle } from './useTarvelChat.ts';

// The tarvel as the chat needs it.
export interface TarvelMeta {
  id: string;
  name: string;
  displayName: string | null;
  routeName: string | null;
  color: string | null;
  visibility: string | null;
  isProtected: boolean;
  isMember: boolean;
  memberCount: number | null;
  archivedAt: string | null;
}

export interface TarvelChatContentProps {
  workspace: string;
  tarvel: TarvelMeta;
  threadMessageId: string | null;
  // Places the chat and, when a thread is open, its pane.
  layout(chat: ReactNode, thread: ReactNode | null): ReactNode;
}

const plain = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

export const relayChatCallbacks: TarvelChatCallbacks = {
  async loadMessages(args) {
    const data = (await fetchQuery(getEnvironment(), tarvelSlugDataOperationsTarvelMessagesPageQuery, { ...args }, { fetchPolicy: 'network-only' }).toPromise()) as
      | { tarvelMessagesPage?: { messages: readonly unknown[]; hasMore: boolean } | null }
      | undefined;
    const page = data?.tarvelMessagesPage;
    if (!page) throw new Error('tarvelMessagesPage returned no data');
    return plain(page);
  },
  async send(args) {
    const response = (await commitMutationAsync(getEnvironment(), tarvelSlugDataOperationsCreateTarvelMessageMutation, { input: { ...args } })) as {
      sendTarvelMessage?: unknown;
    };
    return response.sendTarvelMessage ? plain(response.sendTarvelMessage) : null;
  },
  markRead: (args) => commitMutationAsync(getEnvironment(), tarvelSlugDataOperationsMarkActivityReadMutation, { ...args }),
};

// Link previews are the window's: an answer holds for the page's lifetime,
// whichever tarvel asks, so an address is asked for once per collection
// window and a pending one is retried by one timer only.
let windowLinkMetadata: LinkMetadataStore | null = null;
// Link metadata reads no message, so it needs no viewer's permissions.
const NO_VIEWER = (): ViewerContext => ({ userId: null, now: Date.now(), tarvel: { accountVisible: false, private: true, viewerIsMember: false, viewerCanManage: false } });

function linkMetadataOfWindow(): LinkMetadataStore {
  windowLinkMetadata ??= new LinkMetadataStore((urls) => createThreadOperations(getEnvironment(), NO_VIEWER).fetchLinkMetadata(urls));
  return windowLinkMetadata;
}

// What every row of this page, in the chat or in the thread pane, is served by.
interface RowServices {
  tarvelId: string;
  operations: ThreadOperations;
  viewer: () => ViewerContext;
  reactions: ReactionMetadata;
  linkMetadata: LinkMetadataStore;
}

// Where a row is shown: the list its changed copies go to.
interface RowPlace {
  inThread: boolean;
  apply(message: Message): void;
  startEditing(message: Message): void;
  openThread?(message: Message): void;
}

function handlersOf(message: Message, services: RowServices, place: RowPlace) {
  const ops = services.operations;
  const applied = (answer: Message | null) => {
    if (answer) place.apply(answer);
    return answer;
  };
  return {
    message,
    inThread: place.inThread,
    onEdit: place.startEditing,
    onDelete: (id: string) => ops.deleteMessage(id),
    onDeleted: place.apply,
    onFlag: (id: string) => ops.flagMessage(id),
    onResearch: (id: string) => ops.triggerResearch(id),
    onUnthread: place.inThread ? (id: string) => ops.removeFromThread(id).then(applied) : undefined,
    onReply: place.openThread,
    onMoveToTarvel: place.inThread
      ? undefined
      : (m: Message) => void dispatchMoveTarvelItem({ kind: 'thread', id: m.id, label: threadLabelOf(m), tarvelId: services.tarvelId }),
  };
}

function RowActions({ message, services, place }: { message: Message; services: RowServices; place: RowPlace }) {
  const viewer = services.viewer();
  const toggle = useReactionToggle(message, { viewer, onMessage: place.apply });
  const quick = canReactTo(message, viewer) ? (
    <>
      <QuickReactionBar shortcuts={services.reactions.shortcuts} reactions={message.reactions} onToggle={toggle.toggle} />
      <ReactionPicker
        customTypes={services.reactions.reactionTypes}
        onChoose={toggle.toggle}
        trigger={
          <Button variant="ghost" size="icon-sm" aria-label="React" title="React" data-slot="react">
            <SmilePlus aria-hidden="true" />
          </Button>
        }
      />
    </>
  ) : null;
  return <MessageActions {...handlersOf(message, services, place)} reactions={quick} />;
}

// "Mention to AI" copies the message under the pointer; its toolbar is
// "Message actions", so the message's title is "Message".
function MentionArea({ message, children }: { message: Message; children: ReactNode }) {
  const target = useMentionTarget({ id: message.id, title: 'Message' });
  return <div {...target}>{children}</div>;
}

// The unread replies of a root, as the service's read state of its thread says.
function unreadRepliesOf(message: Message): number {
  const state = message.threadReadState as { unreadReplyCount?: unknown } | null | undefined;
  const count = state?.unreadReplyCount;
  return typeof count === 'number' && count > 0 ? count : 0;
}

function rowSlotsOf(services: RowServices, place: RowPlace): Required<ChatRowSlots> {
  const openThread = place.openThread;
  return {
    thread: (message) =>
      openThread && !message.parentMessageId && message.replyCount > 0 ? (
        <ThreadChip replyCount={message.replyCount} unreadCount={unreadRepliesOf(message)} onOpen={() => openThread(message)} />
      ) : null,
    actions: (message) => <RowActions message={message} services={services} place={place} />,
    attachments: (message) => (
      <>
        <AttachmentStrip
          message={message}
          linkMetadata={services.linkMetadata}
          onDismissPreview={(url) => void services.operations.dismissLinkPreview(message.id, url).then((m) => m && place.apply(m), () => undefined)}
        />
        {emailDetailsOf(message) ? <SpecialRow message={message} /> : null}
      </>
    ),
    reactions: (message) =>
      message.reactions.length > 0 ? (
        <MessageReactions message={message} viewer={services.viewer()} reactionTypes={services.reactions.reactionTypes} onMessage={place.apply} />
      ) : null,
    special: (message) => (message.type !== 'user_message' && specialRowOf(message) ? <SpecialRow message={message} /> : null),
    wrapRow: (message, row) => (
      <MentionArea message={message}>
        <MessageContextMenu {...handlersOf(message, services, place)}>{row}</MessageContextMenu>
      </MentionArea>
    ),
  };
}

function editorOf(services: RowServices, apply: (message: Message) => void, done: () => void) {
  return (message: Message) => (
    <div className="chat-row-editor">
      <Composer
        label="Edit message"
        submitLabel="Save"
        submitErrorTitle={EDIT_FAILED}
        draftKey={null}
        clearOnSend={false}
        autoFocus
        initialContent={(message.payload.content as Content | null | undefined) ?? null}
        onCancel={done}
        // The edit keeps the rest of the payload; attachments are not edited here.
        onSend={(content) =>
          services.operations.editMessage(message.id, { ...message.payload, content }).then((edited) => {
            if (edited) apply(edited);
            done();
          })
        }
      />
    </div>
  );
}

// The composer of the chat or of a thread, with who is typing above it.
function ChatComposer(props: {
  tarvelId: string;
  accountId: string | null;
  viewerId: string | null;
  threadRootMessageId: string | null;
  threadRecipients?: readonly string[];
  label?: string;
  // ArrowUp in the empty field.
  onArrowUp?(): void;
  onSend(content: Block[], extras: ComposerExtras): unknown;
}) {
  const uploads = useFileUploadCallbacks();
  const typing = useComposerTyping(props.tarvelId, props.threadRootMessageId);
  return (
    <>
      <TypingIndicator tarvelId={props.tarvelId} threadRootMessageId={props.threadRootMessageId} viewerId={props.viewerId} />
      <Composer
        tarvelId={props.tarvelId}
        accountId={props.accountId}
        threadRootMessageId={props.threadRootMessageId}
        threadRecipients={props.threadRecipients}
        label={props.label}
        autoFocus
        showAttachmentButton
        fileUploadCallbacks={uploads}
        onTypingChange={typing}
        telemetry={desktopTelemetry()}
        onArrowUp={props.onArrowUp}
        onSend={props.onSend}
      />
    </>
  );
}

// The lane's replies of one thread, as they arrive.
function useLaneReplies(lane: TarvelChatLane, tarvelId: string, rootMessageId: string, viewer: () => ViewerContext): Message[] {
  const [items, setItems] = useState(() => lane.getMessages(tarvelId));
  useEffect(() => {
    setItems(lane.getMessages(tarvelId));
    return lane.subscribe(tarvelId, setItems);
  }, [lane, tarvelId]);
  return useMemo(() => {
    const replies: Message[] = [];
    for (const item of items) {
      if (item.optimistic || item.parentMessageId !== rootMessageId) continue;
      try {
        replies.push(normalizeMessage(rawMessageOfRow(item), viewer()));
      } catch {
        // A row that cannot be read is left to the thread's own load.
      }
    }
    return replies;
  }, [items, rootMessageId]);
}

function ThreadRow({ message, isRoot, replace, services }: { message: Message; isRoot: boolean; replace(message: Message): void; services: RowServices }) {
  const [editing, setEditing] = useState(false);
  const place = useMemo<RowPlace>(
    () => ({ inThread: !isRoot, apply: replace, startEditing: (m) => m.viewerCanEdit && setEditing(true) }),
    [isRoot, replace],
  );
  // The pane itself is the thread: its root carries no chip.
  const { wrapRow, thread: _chip, ...slots } = rowSlotsOf(services, place);
  const row = <ChatMessageRow message={message} {...slots} editor={editing ? editorOf(services, replace, () => setEditing(false))(message) : undefined} />;
  return <>{wrapRow(message, row)}</>;
}

function Thread({ tarvel, rootMessageId, chat, lane, services, accountId, viewerId, onClose }: {
  tarvel: TarvelMeta;
  rootMessageId: string;
  chat: TarvelChatHandle;
  lane: TarvelChatLane;
  services: RowServices;
  accountId: string | null;
  viewerId: string | null;
  onClose(): void;
}) {
  const fromLane = useLaneReplies(lane, tarvel.id, rootMessageId, services.viewer);
  // Replies sent from here show with the service's answer, before the lane's row.
  const [sent, setSent] = useState<Message[]>([]);
  const live = useMemo(() => [...fromLane, ...sent], [fromLane, sent]);
  // Who the thread reaches: its root's author and everyone who replied.
  const root = chat.state.messages.find((m) => m.id === rootMessageId) ?? null;
  const recipients = useMemo(() => {
    const ids = new Set<string>();
    for (const m of root ? [root, ...live] : live) if (m.actorUserId) ids.add(m.actorUserId);
    return [...ids];
  }, [root, live]);
  const renderMessage = useMemo(
    () => (message: Message, context: { isRoot: boolean; replace(message: Message): void }) => (
      <ThreadRow message={message} isRoot={context.isRoot} replace={context.replace} services={services} />
    ),
    [services],
  );
  return (
    <aside className="tarvel-chat-thread" data-root-message-id={rootMessageId}>
      <ThreadPane
        tarvelId={tarvel.id}
        rootMessageId={rootMessageId}
        operations={services.operations}
        liveMessages={live}
        onRootChange={chat.applyMessage}
        renderMessage={renderMessage}
        tarvelArchived={!!tarvel.archivedAt}
        viewerIsMember={tarvel.isMember}
        onClose={onClose}
        composer={
          <ChatComposer
            tarvelId={tarvel.id}
            accountId={accountId}
            viewerId={viewerId}
            threadRootMessageId={rootMessageId}
            threadRecipients={recipients}
            label="Reply"
            onSend={(content, extras) =>
              chat.sendReply({ content, ...extras, parentMessageId: rootMessageId }).then((reply) => {
                if (reply) setSent((list) => [...list, reply]);
              })
            }
          />
        }
      />
    </aside>
  );
}

function TarvelChat({ tarvel, lane, props }: { tarvel: TarvelMeta; lane: TarvelChatLane; props: TarvelChatContentProps }) {
  const frame = useOptionalWorkspaceFrame();
  const identity = frame?.identity ?? null;
  const [search] = useSearchParams();
  const viewer = useMemo(
    () => (): ViewerContext => ({
      userId: identity?.userId ?? null,
      now: Date.now(),
      tarvel: {
        accountVisible: (tarvel.visibility ?? 'ACCOUNT').toUpperCase() !== 'PRIVATE',
        private: (tarvel.visibility ?? '').toUpperCase() === 'PRIVATE',
        viewerIsMember: tarvel.isMember,
        viewerCanManage: identity?.isAdmin ?? false,
      },
    }),
    [identity?.userId, identity?.isAdmin, tarvel],
  );
  const chatTypes = search.get('chatTypes');
  // The warm cache (memory only) shows the last visit's messages at once and
  // is filled again when the chat is left.
  const warm = useTarvelWarmCache();
  const initial = useMemo(() => {
    if (chatTypes) return null;
    const snapshot = warm.getSnapshot(tarvel.id);
    if (!snapshot) return null;
    return {
      messages: snapshot.messages as Message[],
      hasMore: snapshot.hasMoreHistory !== false,
      readState: (snapshot.readState as ChatReadState | null | undefined) ?? null,
    };
  }, [tarvel.id, chatTypes]);
  const last = useRef<TarvelChatState | null>(null);
  const chat = useTarvelChat({
    tarvelId: tarvel.id,
    chatTypes,
    lane,
    callbacks: relayChatCallbacks,
    viewer,
    author: identity ? { id: identity.userId, displayName: identity.displayName } : null,
    initial,
    onState: (state) => {
      last.current = state;
    },
  });
  // The cache's functions change with its contents; leaving reads the latest.
  const warmRef = useRef(warm);
  warmRef.current = warm;
  useEffect(
    () => () => {
      const state = last.current;
      if (chatTypes || !state || state.status !== 'ready') return;
      warmRef.current.upsertSnapshot({
        tarvelId: tarvel.id,
        view: 'default',
        messages: state.messages.filter((m) => !m._optimistic).slice(-WARM_MESSAGES_PER_SNAPSHOT),
        hasMoreHistory: state.hasMore,
        readState: state.readState,
        anchor: state.readState?.channelAnchorRootMessageId ?? null,
        memberCount: tarvel.memberCount,
        members: [],
        fetchedAt: Date.now(),
        staleAt: null,
      });
    },
    [tarvel, chatTypes],
  );
  const reactions = useReactionMetadata(identity?.accountId);
  const services = useMemo<RowServices>(() => {
    const operations = createThreadOperations(getEnvironment(), viewer);
    return { tarvelId: tarvel.id, operations, viewer, reactions, linkMetadata: linkMetadataOfWindow() };
  }, [tarvel.id, viewer, reactions]);
  const navigate = useNavigate();
  const [editingId, setEditingId] = useState<string | null>(null);
  const tarvelPath = '/' + props.workspace + '/tarvels/' + encodeURIComponent(tarvel.routeName ?? tarvel.name);
  const place = useMemo<RowPlace>(
    () => ({
      inThread: false,
      apply: chat.applyMessage,
      startEditing: (message) => message.viewerCanEdit && setEditingId(message.id),
      openThread: (message) => navigate(tarvelPath + '/threads/' + encodeURIComponent(message.id)),
    }),
    [chat.applyMessage, navigate, tarvelPath],
  );
  const slots = useMemo(() => rowSlotsOf(services, place), [services, place]);
  const main = (
    <TarvelChatView
      chat={chat}
      {...slots}
      editingMessageId={editingId}
      renderEditor={editorOf(services, chat.applyMessage, () => setEditingId(null))}
      composer={
        <ChatComposer
          tarvelId={tarvel.id}
          accountId={identity?.accountId ?? null}
          viewerId={identity?.userId ?? null}
          threadRootMessageId={null}
          onArrowUp={() => {
            const target = arrowUpEditTarget(chat.state.messages, identity?.userId ?? null, Date.now());
            if (target) setEditingId(target.id);
          }}
          onSend={(content, extras) => chat.send({ content, ...extras })}
        />
      }
    />
  );
  const thread = props.threadMessageId ? (
    <Thread
      key={props.threadMessageId}
      tarvel={tarvel}
      rootMessageId={props.threadMessageId}
      chat={chat}
      lane={lane}
      services={services}
      accountId={identity?.accountId ?? null}
      viewerId={identity?.userId ?? null}
      onClose={() => navigate(tarvelPath)}
    />
  ) : null;
  return <ContentProvider reactionTypes={reactions.reactionTypes}>{props.layout(main, thread)}</ContentProvider>;
}

export function TarvelChatContent(props: TarvelChatContentProps) {
  const identity = useOptionalWorkspaceFrame()?.identity ?? null;
  const lane = useMemo(() => (identity ? getUserChatLane(identity.userId) : null), [identity?.userId]);
  if (!lane) return <div className="tarvel-chat-host" aria-busy="true" />;
  return <TarvelChat key={props.tarvel.id} tarvel={props.tarvel} lane={lane} props={props} />;
}
