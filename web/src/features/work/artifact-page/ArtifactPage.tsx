// One artifact's page: the view of its kind in the middle, the page actions
// in the header, and the artifact chat beside it (a bottom drawer on small
// screens). It loads the one kind the id names, follows the redirects, and
// refetches on live changes, applying only the newest answer.
import './artifact-page.css';
import { Suspense, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Group, Panel, Separator } from 'react-resizable-panels';
import { MessageSquare, Maximize2, Minimize2, MoreHorizontal } from 'lucide-react';
import { AlertDialog, Button, Dialog, DropdownMenu, Input, SMALL_SCREEN_QUERY, Select, Tooltip, toast, useMediaQuery, type MenuEntry } from '@ground/kit/index.ts';
import { canMakeCopy, dispatchCopyArtifact } from '@workspace/dialogs/index.ts';
import { MoveToTarvelDialog, dispatchMoveTarvelItem } from '@features/conversation/move/index.ts';
import {
  ACTION_TEXTS, FULL_SCREEN_TEXTS, RESTORE_TEXTS, artifactActionOf, copyRequestOf, enterImmersive, isImmersive, pageActions, referenceText, webLink, withoutArtifactAction,
  type ArtifactAction, type ImmersiveState,
} from './actions.ts';
import { ArtifactChatPanel } from './ArtifactChatPanel.tsx';
import { CHAT_PANEL, CHAT_TEXTS, chatToggleLabel, chatToggleTooltip, unreadBadgeText } from './chat-rules.ts';
import { detailVariables } from './detail-variables.ts';
import { artifactKindOf, kindLabel, notFoundText, type ArtifactKind } from './kind.ts';
import { artifactRedirect } from './redirects.ts';
import { RefreshSequencer } from './sequencer.ts';
import { canDeleteKind, useArtifactService, type ArtifactDetail, type ChatMessageRecord, type RecoveryRecord } from './services.ts';
import { AppView, DocumentView, FunctionView, SkillView, TableFallbackView, ThreadView, TodoListView, WebSearchView, useArtifactViews } from './views.tsx';

export interface ArtifactPageProps {
  id: string;
  workspace: string;
  accountId: string;
  userId: string;
  // The tarvel of the address; null on the workspace's own artifact route.
  tarvel: { id: string; slug: string } | null;
  // The chat's open state until the person chooses.
  chatInitiallyOpen?: boolean;
}

type Load =
  | { state: 'loading' }
  | { state: 'ready'; detail: ArtifactDetail }
  | { state: 'deleted'; recovery: RecoveryRecord }
  | { state: 'missing' }
  | { state: 'failed'; message: string };

const REFRESH_FAILED_LOG = 'Failed to refresh artifact detail';
const APP_UNAVAILABLE = 'App is unavailable after refreshing';
const RENAMABLE: ReadonlySet<ArtifactKind> = new Set(['document', 'web_search']);
const EDITOR_POLICIES = [
  { value: 'members', label: 'Everyone in the Tarvel can edit' },
  { value: 'owner', label: 'Only the owner can edit' },
];

function recordOf(kind: ArtifactKind, detail: ArtifactDetail): { title: string } | null {
  switch (kind) {
    case 'document':
      return detail.document ? { title: detail.document.title ?? 'Untitled document' } : null;
    case 'skill':
      return detail.skill ? { title: detail.skill.title ?? detail.skill.slug } : null;
    case 'plan':
      return detail.plan ? { title: detail.plan.title ?? 'Untitled plan' } : null;
    case 'web_search':
      return detail.webSearch ? { title: detail.webSearch.title ?? detail.webSearch.query ?? 'Web search' } : null;
    case 'datatable':
      return detail.datatable ? { title: detail.datatable.name ?? 'Untitled table' } : null;
    case 'artifact_thread':
      return detail.artifactThread ? { title: detail.artifactThread.topic ?? 'Thread' } : null;
    case 'todo_list':
      return detail.todoList ? { title: detail.todoList.title } : null;
    case 'meeting_transcript':
      return detail.meetingTranscript ? { title: 'Meeting transcript' } : null;
    case 'app':
      return detail.app ? { title: detail.app.title ?? 'Untitled App' } : null;
    case 'function':
      return detail.function ? { title: detail.function.name ?? 'Function' } : null;
    case 'adapter':
      return detail.adapter ? { title: detail.adapter.name ?? 'Adapter' } : null;
    case 'theme':
      return null;
  }
}

const failureText = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function ArtifactPage(props: ArtifactPageProps) {
  const kind = artifactKindOf(props.id);
  if (!kind) return <NotFound kind={null} />;
  return <KnownArtifactPage {...props} kind={kind} />;
}

function NotFound({ kind }: { kind: ArtifactKind | null }) {
  return (
    <div className="artifact-page artifact-page--state" role="alert">
      {notFoundText(kind)}
    </div>
  );
}

function KnownArtifactPage({ id, workspace, accountId, userId, tarvel, kind, chatInitiallyOpen = false }: ArtifactPageProps & { kind: ArtifactKind }) {
  const service = useArtifactService();
  const views = useArtifactViews();
  const navigate = useNavigate();
  const location = useLocation();
  const small = useMediaQuery(SMALL_SCREEN_QUERY);
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const [chatOpen, setChatOpen] = useState(chatInitiallyOpen);
  const [focusKey, setFocusKey] = useState(0);
  const [sent, setSent] = useState<ChatMessageRecord[]>([]);
  const [unread, setUnread] = useState(0);
  const [immersive, setImmersive] = useState<ImmersiveState>(null);
  const [dialog, setDialog] = useState<Exclude<ArtifactAction, 'move'> | null>(null);
  const [appVersion, setAppVersion] = useState<string | null>(null);
  const [moveTargets, setMoveTargets] = useState<{ id: string; name: string }[]>([]);
  const sequencer = useRef(new RefreshSequencer());
  const alive = useRef(true);
  const loadedOnce = useRef(false);
  useEffect(() => {
    alive.current = true;
    return () => void (alive.current = false);
  }, []);

  const variables = useMemo(() => (kind === 'theme' ? null : detailVariables(id, kind)), [id, kind]);

  const apply = useCallback(
    async (detail: ArtifactDetail) => {
      if (recordOf(kind, detail)) {
        loadedOnce.current = true;
        setUnread(detail.artifactChat?.unreadReplyCount ?? 0);
        setAppVersion((was) => detail.app?.versionKey ?? was);
        setLoad({ state: 'ready', detail });
        return;
      }
      if (kind === 'app' && loadedOnce.current) {
        console.error(APP_UNAVAILABLE);
        setLoad({ state: 'failed', message: APP_UNAVAILABLE });
        return;
      }
      const recovery = await service.loadRecovery(id, kind).catch(() => null);
      if (!alive.current) return;
      setLoad(recovery?.entry ? { state: 'deleted', recovery } : { state: 'missing' });
    },
    [id, kind, service],
  );

  const refresh = useCallback(async () => {
    if (!variables) return;
    const request = sequencer.current.begin();
    try {
      const detail = await service.loadDetail(variables);
      if (!alive.current || !sequencer.current.settle(request)) return;
      await apply(detail);
    } catch (error) {
      if (!sequencer.current.settle(request) || !alive.current) return;
      console.error(REFRESH_FAILED_LOG, error);
      if (!loadedOnce.current) setLoad({ state: 'failed', message: failureText(error, notFoundText(kind)) });
    }
  }, [variables, service, apply, kind]);

  // A change made here: shown at once unless a refetch is on its way (its
  // answer may be older; a fresh refetch follows instead).
  const applyLocal = useCallback(
    (change: (detail: ArtifactDetail) => ArtifactDetail) => {
      if (!sequencer.current.maySnapshotApply()) return void refresh();
      setLoad((was) => (was.state === 'ready' ? { state: 'ready', detail: change(was.detail) } : was));
    },
    [refresh],
  );

  // Themes open in their editor before anything loads.
  useEffect(() => {
    if (kind !== 'theme') return;
    const redirect = artifactRedirect({ workspace, id, kind, currentTarvelId: tarvel?.id ?? null, pathname: location.pathname, search: location.search, hash: location.hash, owner: null });
    if (redirect) void navigate(redirect.to, { replace: redirect.replace });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [kind]);

  useEffect(() => {
    const sequence = sequencer.current;
    void refresh();
    return () => sequence.reset();
  }, [refresh]);

  const detail = load.state === 'ready' ? load.detail : null;
  const owner = detail?.artifactLocation?.tarvel ?? null;

  // Where the answer sends the window.
  useEffect(() => {
    if (!detail) return;
    const redirect = artifactRedirect({
      workspace,
      id,
      kind,
      currentTarvelId: tarvel?.id ?? null,
      pathname: location.pathname,
      search: location.search,
      hash: location.hash,
      owner: owner ? { id: owner.id, slug: owner.name } : null,
      transcript: detail.meetingTranscript ? { calendarEventId: detail.meetingTranscript.calendarEventId ?? null, occurrenceStartAt: detail.meetingTranscript.occurrenceStartAt ?? null } : null,
      plan: detail.plan ? { createdByWorkstreamId: detail.plan.createdByWorkstreamId ?? null, relatedWorkstreamIds: detail.plan.relatedWorkstreams.map((w) => w.id) } : null,
    });
    if (redirect) void navigate(redirect.to, { replace: redirect.replace, state: redirect.keepState ? location.state : undefined });
  }, [detail, owner, workspace, id, kind, tarvel?.id, location, navigate]);

  const ready = detail !== null && owner !== null && (tarvel === null ? false : owner.id === tarvel.id);

  // Live changes, by kind.
  useEffect(() => {
    if (!ready) return;
    return service.watch(kind, id, accountId, (change) => {
      if (kind === 'app' && change.versionKey) return setAppVersion(change.versionKey);
      void refresh();
    });
  }, [ready, service, kind, id, accountId, refresh]);

  const title = detail ? (recordOf(kind, detail)?.title ?? '') : '';

  // A dialog asked for by the address opens once; the address forgets it.
  useEffect(() => {
    if (!ready || !owner) return;
    const action = artifactActionOf(location.search);
    if (!action) return;
    void navigate(location.pathname + withoutArtifactAction(location.search) + location.hash, { replace: true, state: location.state });
    // Only what the page itself would offer opens.
    const manages = detail?.artifactLocation?.viewerCanManage === true;
    if (action === 'move') {
      if (owner.viewerRole === 'ADMIN' || owner.viewerRole === 'EDITOR') dispatchMoveTarvelItem({ kind: 'artifact', id, artifactType: kind, label: title, tarvelId: owner.id });
    } else if (action === 'share' || (action === 'rename' && RENAMABLE.has(kind)) || (action === 'delete' && manages && canDeleteKind(kind))) setDialog(action);
  }, [ready, owner, detail, location, navigate, id, kind, title]);

  // Tarvels a move may go to.
  useEffect(() => {
    if (!ready) return;
    let current = true;
    service.searchTarvels('').then((list) => current && setMoveTargets(list), () => undefined);
    return () => void (current = false);
  }, [ready, service]);

  // Escape leaves full screen.
  const inImmersive = isImmersive(immersive, id);
  useEffect(() => {
    if (!inImmersive) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && !event.defaultPrevented) setImmersive(null);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [inImmersive]);

  const markRead = useCallback(
    (messageId: string) => {
      const chatId = detail?.artifactChat?.id;
      if (!chatId) return;
      service.markChatRead(chatId, messageId).then(
        (left) => alive.current && setUnread(left),
        (error: unknown) => console.error('Failed to mark artifact chat read', error),
      );
    },
    [detail?.artifactChat?.id, service],
  );

  if (kind === 'theme') return null;
  if (load.state === 'loading') return <p className="artifact-page artifact-page--state">Loading…</p>;
  if (load.state === 'missing') return <NotFound kind={kind} />;
  if (load.state === 'failed')
    return (
      <div className="artifact-page artifact-page--state" role="alert">
        {load.message}
      </div>
    );
  if (load.state === 'deleted') return <DeletedArtifact kind={kind} recovery={load.recovery} onRestored={() => void refresh()} />;
  if (!ready || !detail || !owner) return <p className="artifact-page artifact-page--state">Loading…</p>;

  const location_ = detail.artifactLocation!;
  const base = `/${workspace}/tarvels/${encodeURIComponent(owner.name)}`;
  const canMove = owner.viewerRole === 'ADMIN' || owner.viewerRole === 'EDITOR';
  const chatAvailable = kind !== 'meeting_transcript';
  const chat = detail.artifactChat ?? null;
  const copy = (text: string, done: string) =>
    void (navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('Copying is not available'))).then(
      () => toast.success(done),
      (error: unknown) => toast.error(failureText(error, 'Copying is not available')),
    );
  const entries: MenuEntry[] = pageActions(kind, { copyHandler: canMakeCopy(kind), canRename: RENAMABLE.has(kind), canDelete: canDeleteKind(kind) && location_.viewerCanManage }).map((entry) => {
    if (entry.id === 'separator') return { kind: 'separator', id: 'separator' };
    const select: Record<typeof entry.id, () => void> = {
      open: () => void navigate(`${base}/artifacts/${encodeURIComponent(id)}`),
      'copy-share-url': () => copy(webLink(location_.webUrl) ?? `/${workspace}/artifacts/${encodeURIComponent(id)}`, ACTION_TEXTS.shareUrlCopied),
      'copy-reference': () => copy(referenceText(location_.reference, id), ACTION_TEXTS.referenceCopied),
      'make-copy': () => void dispatchCopyArtifact(copyRequestOf({ artifactId: id, artifactType: kind, title }, owner.id)),
      move: () => void dispatchMoveTarvelItem({ kind: 'artifact', id, artifactType: kind, label: title, tarvelId: owner.id }),
      share: () => setDialog('share'),
      rename: () => setDialog('rename'),
      delete: () => setDialog('delete'),
    };
    return { kind: 'item', id: entry.id, label: entry.label, destructive: entry.destructive, disabled: entry.id === 'move' && !canMove, onSelect: select[entry.id] };
  });

  const toggleChat = () => {
    setChatOpen((open) => !open);
    setFocusKey((k) => k + 1);
  };
  const badge = unreadBadgeText(unread);
  const toggleButton = (
    <Button
      variant={chatOpen ? 'secondary' : 'outline'}
      size="sm"
      aria-pressed={chatOpen}
      title={small ? chatToggleTooltip(chatOpen, unread) : undefined}
      onClick={small ? undefined : toggleChat}
      className="artifact-chat-toggle"
    >
      <MessageSquare aria-hidden="true" />
      {chatToggleLabel(chatOpen)}
      {badge && (
        <span className="artifact-chat-badge" data-slot="unread-badge">
          {badge}
        </span>
      )}
    </Button>
  );

  const send = async (content: unknown[]) => {
    const message = await service.sendChatMessage({ artifactId: id, artifactType: kind, tarvelId: owner.id, clientMessageId: crypto.randomUUID(), payload: { content } });
    if (alive.current) setSent((was) => [...was, message]);
  };
  const chatPanel = (
    <ArtifactChatPanel
      chat={chat}
      available={chatAvailable}
      userId={userId}
      accountId={accountId}
      tarvelId={owner.id}
      visible={chatOpen}
      unreadCount={unread}
      focusKey={focusKey}
      sent={sent}
      onSend={send}
      onMarkRead={markRead}
    />
  );

  const header = (
    <header className="artifact-page__header">
      <div className="artifact-page__title">
        <span className="artifact-page__kind">{kindLabel(kind)}</span>
        <h1>{title}</h1>
        {location_.copiedFrom && <small className="hint">Copied from {location_.copiedFrom.title ?? 'another artifact'}</small>}
      </div>
      <div className="artifact-page__actions">
        {small ? (
          // A drawer on small screens: no hover there, the button names the
          // unread replies itself.
          <Dialog open={chatOpen} onOpenChange={(open) => (setChatOpen(open), open && setFocusKey((k) => k + 1))} trigger={toggleButton} title={CHAT_TEXTS.title} className="artifact-chat-drawer">
            {chatPanel}
          </Dialog>
        ) : (
          <Tooltip content={chatToggleTooltip(chatOpen, unread)}>{toggleButton}</Tooltip>
        )}
        <Button
          variant="ghost"
          size="sm"
          onClick={() => {
            if (inImmersive) return setImmersive(null);
            const entered = enterImmersive(id);
            if (entered.ok) setImmersive(entered.state);
            else toast.error(entered.error);
          }}
        >
          {inImmersive ? <Minimize2 aria-hidden="true" /> : <Maximize2 aria-hidden="true" />}
          {inImmersive ? FULL_SCREEN_TEXTS.exit : FULL_SCREEN_TEXTS.enter}
        </Button>
        <DropdownMenu
          label={ACTION_TEXTS.menu}
          entries={entries}
          trigger={
            <Button variant="ghost" size="icon-sm" aria-label={ACTION_TEXTS.menu}>
              <MoreHorizontal aria-hidden="true" />
            </Button>
          }
        />
      </div>
    </header>
  );

  const main = (
    <main className="artifact-page__main">
      <KindView kind={kind} detail={detail} tarvelId={owner.id} accountId={accountId} base={base} appVersion={appVersion} views={views} service={service} applyLocal={applyLocal} onDeleted={() => void refresh()} />
    </main>
  );

  return (
    <div className="artifact-page" data-artifact-id={id} data-kind={kind} data-immersive={inImmersive ? 'true' : undefined}>
      {header}
      {!small && chatOpen ? (
        <Group orientation="horizontal" className="artifact-page__split">
          <Panel id="artifact-main" defaultSize={`${CHAT_PANEL.mainDefaultPercent}%`} minSize={`${CHAT_PANEL.mainMinPercent}%`}>
            {main}
          </Panel>
          <Separator className="kit-resizable-handle" data-slot="resizable-handle" aria-label={CHAT_TEXTS.resize} />
          <Panel
            id="artifact-chat"
            defaultSize={CHAT_PANEL.chatDefaultPx}
            minSize={CHAT_PANEL.chatMinPx}
            maxSize={`${CHAT_PANEL.chatMaxPercent}%`}
            groupResizeBehavior="preserve-pixel-size"
          >
            <aside className="artifact-chat" aria-label={CHAT_TEXTS.title}>
              {chatPanel}
            </aside>
          </Panel>
        </Group>
      ) : (
        main
      )}
      <MoveToTarvelDialog tarvels={moveTargets} currentTarvelId={owner.id} onMoved={() => void refresh()} />
      <AlertDialog
        open={dialog === 'delete'}
        onOpenChange={(open) => !open && setDialog(null)}
        title={`Delete this ${kindLabel(kind)}?`}
        description={`“${title}” will be removed from the Tarvel. It can be restored from the Tarvel's recovery list.`}
        confirmLabel={ACTION_TEXTS.delete}
        destructive
        onConfirm={() => {
          service.deleteArtifact(kind, id).then(
            () => {
              toast.success(`Deleted “${title}”`);
              void refresh();
            },
            (error: unknown) => toast.error(failureText(error, `Couldn't delete this ${kindLabel(kind)}.`)),
          );
        }}
      />
      {dialog === 'rename' && (
        <RenameDialog
          title={title}
          onClose={() => setDialog(null)}
          onRename={async (next) => {
            if (kind === 'document') await service.renameDocument(id, detail.document?.revision ?? 0, next);
            else await service.updateWebSearch(id, { title: next });
            void refresh();
          }}
        />
      )}
      {dialog === 'share' && (
        <ShareDialog
          mode={location_.editorPolicy?.mode ?? 'members'}
          canManage={location_.viewerCanManage}
          onClose={() => setDialog(null)}
          onSave={async (mode) => {
            await service.updateEditorPolicy(id, kind, mode);
            void refresh();
          }}
        />
      )}
    </div>
  );
}

function KindView({ kind, detail, tarvelId, accountId, base, appVersion, views, service, applyLocal, onDeleted }: {
  kind: ArtifactKind;
  detail: ArtifactDetail;
  tarvelId: string;
  accountId: string;
  base: string;
  appVersion: string | null;
  views: ReturnType<typeof useArtifactViews>;
  service: ReturnType<typeof useArtifactService>;
  applyLocal: (change: (detail: ArtifactDetail) => ArtifactDetail) => void;
  // A view that deletes its artifact itself; the page then shows it deleted.
  onDeleted: () => void;
}) {
  switch (kind) {
    case 'document':
      return <DocumentView document={detail.document!} service={service} tarvelId={tarvelId} accountId={accountId} />;
    case 'datatable': {
      const Table = views.datatable;
      return Table ? <Table datatableId={detail.datatable!.id} tarvelId={tarvelId} onDeleted={onDeleted} /> : <TableFallbackView table={detail.datatable!} />;
    }
    case 'skill': {
      const Grade = views.skillGrade;
      return (
        <>
          <SkillView skill={detail.skill!} service={service} onSkill={(skill) => applyLocal((d) => ({ ...d, skill: { ...skill, currentVersion: skill.currentVersion } }))} />
          {Grade ? (
            <Suspense fallback={null}>
              <Grade skillId={detail.skill!.id} tarvelPath={base} />
            </Suspense>
          ) : null}
        </>
      );
    }
    case 'web_search':
      return <WebSearchView search={detail.webSearch!} service={service} onSearch={(webSearch) => applyLocal((d) => ({ ...d, webSearch }))} />;
    case 'artifact_thread':
      return <ThreadView thread={detail.artifactThread!} />;
    case 'todo_list':
      return <TodoListView listId={detail.todoList!.id} taskHref={(itemId) => `${base}/tasks/${encodeURIComponent(itemId)}`} />;
    case 'app':
      return <AppView appId={detail.app!.id} tarvelId={tarvelId} versionKey={appVersion} base={base} />;
    case 'function':
      return <FunctionView fn={detail.function!} />;
    default:
      return null;
  }
}

function RenameDialog({ title, onClose, onRename }: { title: string; onClose(): void; onRename(title: string): Promise<void> }) {
  const [draft, setDraft] = useState(title);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const next = draft.trim();
  const save = () => {
    if (next === '' || next === title || busy) return;
    setBusy(true);
    onRename(next).then(
      () => onClose(),
      (e: unknown) => {
        setBusy(false);
        setError(failureText(e, 'The name could not be changed.'));
      },
    );
  };
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title={ACTION_TEXTS.rename}
      footer={
        <Button disabled={busy || next === '' || next === title} onClick={save}>
          Save
        </Button>
      }
    >
      <Input aria-label="Name" value={draft} autoFocus onChange={(e) => setDraft(e.target.value)} onKeyDown={(e) => e.key === 'Enter' && save()} />
      {error && <p role="alert">{error}</p>}
    </Dialog>
  );
}

function ShareDialog({ mode, canManage, onClose, onSave }: { mode: string; canManage: boolean; onClose(): void; onSave(mode: string): Promise<void> }) {
  const [chosen, setChosen] = useState(mode);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const save = () => {
    setBusy(true);
    onSave(chosen).then(
      () => {
        toast.success('Access updated');
        onClose();
      },
      (e: unknown) => {
        setBusy(false);
        setError(failureText(e, 'Access could not be changed.'));
      },
    );
  };
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title={ACTION_TEXTS.share.replace('…', '')}
      footer={
        <Button disabled={busy || !canManage || chosen === mode} onClick={save}>
          Save
        </Button>
      }
    >
      <Select label="Who can edit" value={chosen} disabled={!canManage} options={EDITOR_POLICIES} onValueChange={setChosen} />
      {!canManage && <p className="hint">Only the people who manage this item can change who edits it.</p>}
      {error && <p role="alert">{error}</p>}
    </Dialog>
  );
}

function DeletedArtifact({ kind, recovery, onRestored }: { kind: ArtifactKind; recovery: RecoveryRecord; onRestored(): void }) {
  const service = useArtifactService();
  const [restoring, setRestoring] = useState(false);
  const [failed, setFailed] = useState(false);
  const entry = recovery.entry!;
  const label = kindLabel(kind);
  const restore = () => {
    setRestoring(true);
    setFailed(false);
    service.restore(recovery.tarvelId, entry.id).then(
      (restored) => {
        setRestoring(false);
        if (restored) onRestored();
        else setFailed(true);
      },
      () => {
        setRestoring(false);
        setFailed(true);
      },
    );
  };
  return (
    <div className="artifact-page artifact-page--deleted" role="status">
      <h1>{entry.title}</h1>
      <p>{RESTORE_TEXTS.deleted(label)}</p>
      {entry.restorable ? (
        <>
          {!entry.restoresDiscussion && <p className="hint">{RESTORE_TEXTS.emptyDiscussion}</p>}
          <Button disabled={restoring} onClick={restore}>
            {restoring ? RESTORE_TEXTS.restoring : RESTORE_TEXTS.restore}
          </Button>
        </>
      ) : null}
      {failed && <p role="alert">{RESTORE_TEXTS.failed(label)}</p>}
    </div>
  );
}
