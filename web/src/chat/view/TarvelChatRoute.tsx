// The interim tarvel page: the tarvel named by the route, its chat and, when
// the route names a thread, the thread pane beside it, wired to the
// service's operations. The tarvel page frame replaces it later.
import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { fetchQuery } from 'relay-runtime';
import { useNavigate, useSearchParams } from 'react-router';
import { contentPlainText, type Content, type Message, type ViewerContext } from '../content/index.ts';
import { getUserChatLane } from '../../data/chat-lane/index.ts';
import { getEnvironment } from '../../data/desktop.ts';
import { useTarvelWarmCache, WARM_MESSAGES_PER_SNAPSHOT } from '../../data/index.ts';
import { useOptionalTarvelChrome, useOptionalWorkspaceFrame } from '../../frame/context.ts';
import { commitMutationAsync } from '../../transport/index.ts';
import type { ChatReadState, TarvelChatCallbacks, TarvelChatLane, TarvelChatState } from './controller.ts';
import {
  tarvelSlugDataOperationsCreateTarvelMessageMutation,
  tarvelSlugDataOperationsMarkActivityReadMutation,
  tarvelSlugDataOperationsTarvelMessagesPageQuery,
  tarvelSlugDataOperationsTarvelMetaQuery,
} from './tarvelSlugDataOperations.ts';
import { TarvelChatView, TextComposer, type ChatRowSlots } from './TarvelChatView.tsx';
import { useTarvelChat } from './useTarvelChat.ts';

export const TARVEL_NOT_FOUND = 'This tarvel could not be found.';
export const TARVEL_LOAD_FAILED = 'The tarvel could not be loaded.';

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

// What the thread pane is handed by the page around it.
export interface ThreadPaneInput {
  tarvel: TarvelMeta;
  rootMessageId: string;
  // The chat's copy of the root, when the list holds it.
  rootMessage: Message | null;
  viewer: () => ViewerContext;
  onClose: () => void;
}

// What a row's actions can ask of the page.
export interface ChatRowControls {
  // Puts the plain text field in place of the body (needs `onEditMessage`).
  startEditing(): void;
  openThread(): void;
}

export const EDIT_FAILED = 'Failed to edit message';

export interface TarvelChatRouteProps extends Omit<ChatRowSlots, 'actions'> {
  actions?: (message: Message, controls: ChatRowControls) => ReactNode;
  // Saves an edit made in the plain text field; the field stays open on a failure.
  onEditMessage?: (message: Message, content: Content) => Promise<unknown>;
  workspace: string;
  tarvelSlug: string;
  threadMessageId: string | null;
  // The thread pane; a placeholder until it is supplied.
  threadPane?: (input: ThreadPaneInput) => ReactNode;
  onCloseThread?: () => void;
}

const plain = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

function useTarvelMeta(slug: string): { tarvel: TarvelMeta | null; error: string | null } {
  const [answer, setAnswer] = useState<{ slug: string; tarvel: TarvelMeta | null; error: string | null } | null>(null);
  useEffect(() => {
    let live = true;
    fetchQuery(getEnvironment(), tarvelSlugDataOperationsTarvelMetaQuery, { slug }, { fetchPolicy: 'network-only' })
      .toPromise()
      .then(
        (data) => {
          if (!live) return;
          const tarvel = (data as { tarvelBySlug?: TarvelMeta | null } | undefined)?.tarvelBySlug ?? null;
          setAnswer({ slug, tarvel: tarvel ? plain(tarvel) : null, error: tarvel ? null : TARVEL_NOT_FOUND });
        },
        () => live && setAnswer({ slug, tarvel: null, error: TARVEL_LOAD_FAILED }),
      );
    return () => {
      live = false;
    };
  }, [slug]);
  if (!answer || answer.slug !== slug) return { tarvel: null, error: null };
  return answer;
}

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

function ThreadPlaceholder({ rootMessageId }: { rootMessageId: string }) {
  return (
    <aside className="tarvel-chat-thread" aria-label="Thread" data-root-message-id={rootMessageId}>
      <p>Thread</p>
    </aside>
  );
}

function TarvelChat({ tarvel, lane, props }: { tarvel: TarvelMeta; lane: TarvelChatLane; props: TarvelChatRouteProps }) {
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
  const root = props.threadMessageId ? (chat.state.messages.find((m) => m.id === props.threadMessageId) ?? null) : null;
  const navigate = useNavigate();
  const [editing, setEditing] = useState<{ id: string; failed: boolean } | null>(null);
  const slug = tarvel.routeName ?? tarvel.name;
  const controlsFor = (message: Message): ChatRowControls => ({
    startEditing: () => {
      if (props.onEditMessage && message.viewerCanEdit) setEditing({ id: message.id, failed: false });
    },
    openThread: () => navigate('/' + props.workspace + '/tarvels/' + encodeURIComponent(slug) + '/threads/' + encodeURIComponent(message.id)),
  });
  const renderEditor = (message: Message) => (
    <div className="chat-row-editor">
      <TextComposer
        label="Edit message"
        clearOnSend={false}
        initial={contentPlainText(message.payload.content as Content | null | undefined)}
        onCancel={() => setEditing(null)}
        onSend={(text) => {
          void props.onEditMessage?.(message, text).then(
            () => setEditing(null),
            () => setEditing({ id: message.id, failed: true }),
          );
        }}
      />
      {editing?.failed ? <p role="alert">{EDIT_FAILED}</p> : null}
      <button type="button" onClick={() => setEditing(null)}>
        Cancel
      </button>
    </div>
  );
  const actions = props.actions;
  return (
    <div className="tarvel-chat-host">
      <TarvelChatView
        chat={chat}
        actions={actions ? (message) => actions(message, controlsFor(message)) : undefined}
        attachments={props.attachments}
        special={props.special}
        editingMessageId={editing?.id ?? null}
        renderEditor={renderEditor}
      />
      {props.threadMessageId
        ? (props.threadPane?.({ tarvel, rootMessageId: props.threadMessageId, rootMessage: root, viewer, onClose: props.onCloseThread ?? (() => undefined) }) ?? (
            <ThreadPlaceholder rootMessageId={props.threadMessageId} />
          ))
        : null}
    </div>
  );
}

export function TarvelChatRoute(props: TarvelChatRouteProps) {
  const { tarvel, error } = useTarvelMeta(props.tarvelSlug);
  const chrome = useOptionalTarvelChrome();
  const identity = useOptionalWorkspaceFrame()?.identity ?? null;
  const setTarvel = chrome?.setTarvel;
  useEffect(() => {
    if (!tarvel || !setTarvel) return;
    const name = tarvel.routeName ?? tarvel.name;
    setTarvel({
      id: tarvel.id,
      name,
      title: tarvel.displayName,
      settingsHref: '/' + props.workspace + '/tarvels/' + encodeURIComponent(name) + '/settings',
      color: tarvel.color,
      isProtected: tarvel.isProtected,
    });
    return () => setTarvel(null);
  }, [tarvel, setTarvel, props.workspace]);
  const lane = useMemo(() => (identity ? getUserChatLane(identity.userId) : null), [identity?.userId]);
  if (error) return <p role="alert">{error}</p>;
  if (!tarvel || !lane) return <div className="tarvel-chat-host" aria-busy="true" />;
  return <TarvelChat key={tarvel.id} tarvel={tarvel} lane={lane} props={props} />;
}
