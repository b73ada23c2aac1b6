// A tarvel's page: loads the tarvel, works out what the viewer may do there
// and lays the page out — the tarvel's own pane on the left ("Your AI" or
// the build pane), the content in the middle (the chat at home and in a
// thread, else the child route) and the context pane on the right (the open
// thread, else the activity feed).
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ComponentType, type MouseEvent, type ReactNode } from 'react';
import { Navigate, Outlet, useLocation, useNavigate, useParams } from 'react-router';
import { TarvelChatContent, type TarvelMeta } from '@features/conversation/chat/index.ts';
import { useCodingFolders } from '@features/ai/coding-folders/index.ts';
import { getEnvironment } from '@data/data/index.ts';
import { TarvelActivityFeed, useTarvelFeedMembers } from '@features/tarvel/feed/index.ts';
import { relayTarvelSettingsService, TarvelSettingsServiceContext } from '@features/tarvel/settings/index.ts';
import { useOptionalTarvelChrome, useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import { Button, ResizablePanels, toast, type PanelSpec } from '@ground/kit/index.ts';
import { KNOWN_ITEM_TYPES, lastOpenedItemFor, storeLastOpened } from '@data/navigation/index.ts';
import { normalisedTarvelAddress, readTarvelPath, selectedContentKey } from '@workspace/tarvel/index.ts';
import { BUILD_TABS, decodeBuildLocation, oldBuildPathTarget, SUB_LABELS, tarvelPath, withBuildLocation } from '@workspace/tarvel/index.ts';
import { BuildFrameContext, type BuildFrameValue } from '@workspace/tarvel/index.ts';
import { TarvelRouteContext, type BuildLocation, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import {
  ACCESS_REVOKED_DETAIL,
  ACCESS_REVOKED_TITLE,
  afterJoin,
  afterLeave,
  ARCHIVED_BANNER_DETAIL,
  archivedBannerTitle,
  failureText,
  TARVEL_LOAD_FAILED,
  TARVEL_NOT_FOUND,
  UNARCHIVE_FAILED,
  withArchived,
} from './page-state.ts';
import { localFoldersOf, revokesViewer, routeValueOf, withOverlay, type TarvelMetaRecord } from '@workspace/tarvel/index.ts';
import { relayTarvelPageServices, type TarvelPageServices } from './services.ts';
import './tarvel-page.css';
import { PanelRightClose, PanelRightOpen } from 'lucide-react';
import { activityColumnScreen, useActivityColumn } from './activity-column.ts';
import { openTarvelPaneForNow } from './pane/index.ts';
import { openRequestsOf } from '@workspace/tarvel/index.ts';

const RELAY_SERVICES = relayTarvelPageServices(getEnvironment);
export const TarvelPageServicesContext = createContext<TarvelPageServices>(RELAY_SERVICES);

// The build view: off (the pane shows "Your AI"), in the pane, or as a
// drawer over "Your AI".
export type BuildView = 'off' | 'pane' | 'drawer';

// The tarvel pane's layout, as the pane's own module provides it: the pane
// beside the content.
export interface TarvelPaneLayoutProps {
  tarvelId: string;
  mode: 'ai' | 'build';
  // No focus widens the pane yet: the set-up wizard and a page's details
  // are not shown here.
  focus: null;
  pane: ReactNode;
  content: ReactNode;
  onLeaveBuild(): void;
  openQuestions: number;
}

// Until the pane's own layout is placed here: a plain left column.
function PlainPaneLayout({ mode, pane, content }: TarvelPaneLayoutProps) {
  return (
    <div className="tarvel-page-split" data-pane-mode={mode}>
      <aside className="tarvel-page-pane" aria-label={mode === 'build' ? 'Build' : 'Your AI'}>
        {pane}
      </aside>
      <div className="tarvel-page-content">{content}</div>
    </div>
  );
}

export interface BuildPaneProps {
  location: BuildLocation;
  onLocationChange(location: BuildLocation | null): void;
  // In the pane, or as a drawer over "Your AI".
  view: 'pane' | 'drawer';
  onViewChange(view: 'pane' | 'drawer'): void;
}

// Until the build pane's body is placed here: the location's name.
export function BuildLocationName({ location }: Pick<BuildPaneProps, 'location'>) {
  const tab = BUILD_TABS.find((t) => t.tab === location.tab)?.label ?? location.tab;
  const sub = location.sub ? SUB_LABELS[location.sub] ?? location.sub : null;
  return (
    <h2 className="tarvel-build-location" data-build-location={[location.tab, location.sub ?? '', location.detail ?? ''].join('|')}>
      {[tab, sub, location.detail].filter(Boolean).join(' › ')}
    </h2>
  );
}

// What the page hands "Your AI": a session the address asked to open.
export interface AiPaneProps {
  openSessionId: string | null;
}

export interface TarvelLayoutRouteProps {
  paneLayout?: ComponentType<TarvelPaneLayoutProps>;
  buildPane?: ComponentType<BuildPaneProps>;
  // The "Your AI" pane (it reads the route value).
  aiPane?: ComponentType<AiPaneProps>;
  // The tarvel's bots as a sheet over the page; without one, `triggers`
  // opens them where the build pane lists them.
  botsSheet?: ComponentType<{ open: boolean; onOpenChange(open: boolean): void }>;
}

type Loaded = { state: 'loading' } | { state: 'missing' } | { state: 'failed' } | { state: 'ready'; meta: TarvelMetaRecord };

function useTarvelMeta(services: TarvelPageServices, name: string, key: number): [Loaded, (change: (meta: TarvelMetaRecord) => TarvelMetaRecord) => void] {
  const [loaded, setLoaded] = useState<Loaded>({ state: 'loading' });
  useEffect(
    () =>
      services.loadMeta(name, {
        next: (meta) => setLoaded(meta ? { state: 'ready', meta } : { state: 'missing' }),
        // A failed refresh keeps what the page already shows.
        error: () => setLoaded((current) => (current.state === 'ready' ? current : { state: 'failed' })),
      }),
    [services, name, key],
  );
  const change = useCallback((update: (meta: TarvelMetaRecord) => TarvelMetaRecord) => {
    setLoaded((current) => (current.state === 'ready' ? { state: 'ready', meta: update(current.meta) } : current));
  }, []);
  return [loaded, change];
}

const NO_ROOTS: readonly never[] = [];
// Only the roots: the controller's other changes do not draw the page again.
function useLocalRoots() {
  const controller = useCodingFolders();
  return useSyncExternalStore(
    useCallback((listener: () => void) => (controller ? controller.subscribe(listener) : () => undefined), [controller]),
    () => controller?.getState().roots ?? NO_ROOTS,
  );
}

export function TarvelLayoutRoute(props: TarvelLayoutRouteProps) {
  const { workspace = '', tarvelSlug = '' } = useParams();
  const location = useLocation();
  // Old addresses are replaced before anything loads.
  const base = tarvelPath(workspace, tarvelSlug);
  const rest = location.pathname.startsWith(base) ? location.pathname.slice(base.length) : '';
  const target = oldBuildPathTarget(workspace, tarvelSlug, rest, location) ?? normalisedTarvelAddress(workspace, tarvelSlug, location);
  if (target) return <Navigate to={target} replace />;
  return <TarvelPage key={workspace + '/' + tarvelSlug} workspace={workspace} tarvelSlug={tarvelSlug} rest={rest} {...props} />;
}

function TarvelPage({ workspace, tarvelSlug, rest, ...props }: TarvelLayoutRouteProps & { workspace: string; tarvelSlug: string; rest: string }) {
  const services = useContext(TarvelPageServicesContext);
  const identity = useOptionalWorkspaceFrame()?.identity ?? null;
  const [refreshKey, setRefreshKey] = useState(0);
  const refresh = useCallback(() => setRefreshKey((k) => k + 1), []);
  const [loaded, change] = useTarvelMeta(services, tarvelSlug, refreshKey);
  const roots = useLocalRoots();
  const meta = loaded.state === 'ready' ? loaded.meta : null;
  const setArchivedAt = useCallback((archivedAt: string | null) => change((m) => withArchived(m, archivedAt)), [change]);
  const markLeft = useCallback(() => change(afterLeave), [change]);
  const value = useMemo<TarvelRouteValue | null>(() => {
    if (!meta) return null;
    const viewer = identity ? { accountId: identity.accountId, userId: identity.userId, isAdmin: identity.isAdmin } : null;
    return routeValueOf({ workspace, meta, viewer, localFolders: localFoldersOf(roots, meta.id), refresh, setArchivedAt, markLeft });
  }, [meta, identity?.accountId, identity?.userId, identity?.isAdmin, workspace, roots, refresh, setArchivedAt, markLeft]);

  useAccessRevoked(services, value);
  useOverlayChanges(services, value, change);
  useChromeTarvel(value);

  if (loaded.state === 'missing') return <p role="alert">{TARVEL_NOT_FOUND}</p>;
  if (loaded.state === 'failed') return <p role="alert">{TARVEL_LOAD_FAILED}</p>;
  if (!value) return <div className="tarvel-page" aria-busy="true" />;
  return (
    <TarvelRouteContext.Provider value={value}>
      <TarvelPageBody value={value} rest={rest} change={change} {...props} />
    </TarvelRouteContext.Provider>
  );
}

function useAccessRevoked(services: TarvelPageServices, value: TarvelRouteValue | null) {
  const navigate = useNavigate();
  const tarvelId = value?.tarvel.id ?? '';
  const accountId = value?.accountId ?? '';
  const userId = value?.userId ?? '';
  const workspace = value?.workspace ?? '';
  useEffect(() => {
    if (!tarvelId || !accountId || !workspace) return;
    return services.onAccessRevoked(accountId, (event) => {
      if (!revokesViewer(event, tarvelId, accountId, userId)) return;
      toast.error(ACCESS_REVOKED_TITLE, ACCESS_REVOKED_DETAIL);
      navigate('/' + workspace + '/tarvels', { replace: true });
    });
  }, [services, tarvelId, accountId, userId, workspace, navigate]);
}

function useOverlayChanges(services: TarvelPageServices, value: TarvelRouteValue | null, change: (update: (meta: TarvelMetaRecord) => TarvelMetaRecord) => void) {
  const tarvelId = value?.tarvel.id ?? '';
  const accountId = value?.accountId ?? '';
  const guest = value?.tarvel.side === 'guest';
  useEffect(() => {
    if (!tarvelId || !accountId || !guest) return;
    return services.onOverlayChanged(accountId, tarvelId, (overlay) => change((meta) => withOverlay(meta, overlay)));
  }, [services, tarvelId, accountId, guest, change]);
}

// The frame's tarvel chrome names the tarvel while its page is open.
function useChromeTarvel(value: TarvelRouteValue | null) {
  const setTarvel = useOptionalTarvelChrome()?.setTarvel;
  const tarvel = value?.tarvel;
  const workspace = value?.workspace ?? '';
  useEffect(() => {
    if (!tarvel || !setTarvel) return;
    setTarvel({
      id: tarvel.id,
      name: tarvel.routeName,
      title: tarvel.name,
      settingsHref: tarvelPath(workspace, tarvel.routeName) + '?build=settings.general',
      color: tarvel.color,
      iconReaction: tarvel.iconReaction,
      isProtected: tarvel.isProtected,
    });
  }, [tarvel, setTarvel, workspace]);
  useEffect(() => () => setTarvel?.(null), [setTarvel]);
}

// The route value is made again whenever the page's copy of the tarvel or
// its folders change; the chat keeps its tarvel (and the operations made
// for it) while what it reads stays the same.
function useChatTarvel(value: TarvelRouteValue): TarvelMeta {
  const { isMember, memberCount } = value;
  const { id, routeName, name, color, visibility, isProtected, archivedAt } = value.tarvel;
  return useMemo(
    () => ({ id, name: routeName, displayName: name, routeName, color, visibility, isProtected, isMember, memberCount, archivedAt }),
    [id, routeName, name, color, visibility, isProtected, isMember, memberCount, archivedAt],
  );
}

function ArchivedBanner({ value, change }: { value: TarvelRouteValue; change: (update: (meta: TarvelMetaRecord) => TarvelMetaRecord) => void }) {
  const services = useContext(TarvelPageServicesContext);
  const [restoring, setRestoring] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const unarchive = () => {
    setRestoring(true);
    setError(null);
    services.unarchive(value.tarvel.id).then(
      () => {
        setRestoring(false);
        change((meta) => withArchived(meta, null));
      },
      (failure: unknown) => {
        setRestoring(false);
        setError(failureText(failure, UNARCHIVE_FAILED));
      },
    );
  };
  return (
    <div className="tarvel-archived-banner" role="status">
      <p>
        <strong>{archivedBannerTitle(value.tarvel.name)}</strong> {ARCHIVED_BANNER_DETAIL}
      </p>
      {value.isAdmin ? (
        <Button size="sm" variant="outline" onClick={unarchive} disabled={restoring}>
          {restoring ? 'Restoring...' : 'Unarchive'}
        </Button>
      ) : null}
      {error ? <p role="alert">{error}</p> : null}
    </div>
  );
}

function JoinPrompt({ value, change }: { value: TarvelRouteValue; change: (update: (meta: TarvelMetaRecord) => TarvelMetaRecord) => void }) {
  const services = useContext(TarvelPageServicesContext);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const join = () => {
    setBusy(true);
    setError(null);
    services.join(value.tarvel.id).then(
      (answer) => change((meta) => afterJoin(meta, answer)),
      (failure: unknown) => {
        setBusy(false);
        setError(failureText(failure, 'Failed to join tarvel'));
      },
    );
  };
  return (
    <div className="tarvel-join">
      <p>You are not a member of {value.tarvel.name}.</p>
      <Button onClick={join} disabled={busy || !!value.tarvel.archivedAt}>
        Join
      </Button>
      {error ? <p role="alert">{error}</p> : null}
    </div>
  );
}

function TarvelPageBody({
  value,
  rest,
  change,
  ...props
}: TarvelLayoutRouteProps & { value: TarvelRouteValue; rest: string; change: (update: (meta: TarvelMetaRecord) => TarvelMetaRecord) => void }) {
  const location = useLocation();
  const navigate = useNavigate();
  const info = useMemo(() => readTarvelPath(rest), [rest]);
  const contentKey = selectedContentKey(info);
  // The landing opens a tarvel at the item it showed last; home records none.
  useEffect(() => {
    const item = lastOpenedItemFor({
      selectedId: info.item && info.item.kind !== 'task' && info.item.kind !== 'record' && info.item.kind !== 'integration' ? info.item.id : null,
      threadMessageId: info.threadMessageId,
      itemType: info.itemTypeSegment !== null && KNOWN_ITEM_TYPES.has(info.itemTypeSegment) ? info.itemTypeSegment : null,
    });
    storeLastOpened(value.tarvel.id, item);
  }, [info, value.tarvel.id]);
  const search = new URLSearchParams(location.search);
  const buildLocation = decodeBuildLocation(search.get('build'));
  const [drawer, setDrawer] = useState(false);
  const buildView: BuildView = buildLocation ? (drawer ? 'drawer' : 'pane') : 'off';
  const locationRef = useRef(location);
  locationRef.current = location;
  const setBuildLocation = useCallback(
    (next: BuildLocation | null) => {
      if (!next) setDrawer(false);
      navigate(withBuildLocation(locationRef.current, next), { replace: true });
    },
    [navigate],
  );
  const leaveBuild = useCallback(() => setBuildLocation(null), [setBuildLocation]);
  // Requests in the address open once and leave it.
  const [openSessionId, setOpenSessionId] = useState<string | null>(null);
  const [botsOpen, setBotsOpen] = useState(false);
  const hasBotsSheet = !!props.botsSheet;
  const folders = useCodingFolders();
  useEffect(() => {
    const requests = openRequestsOf(location, { isMember: value.isMember, botsSheet: hasBotsSheet });
    if (!requests) return;
    if (requests.agentPane) setOpenSessionId(requests.agentPane);
    // The build pane opens on the folder list, which starts adding one.
    if (requests.addFolder) folders?.requestAdd?.();
    if (requests.triggers && hasBotsSheet) setBotsOpen(true);
    navigate(requests.address, { replace: true });
    // The rest of the address is read as it stands when its query changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [location.search, value.isMember, hasBotsSheet]);
  // Links inside the build view to a build location of this tarvel move the
  // pane instead of leaving the page.
  const base = tarvelPath(value.workspace, value.tarvel.routeName);
  const onBuildClick = (event: MouseEvent<HTMLElement>) => {
    const anchor = (event.target as HTMLElement).closest('a[href]');
    if (!anchor || event.defaultPrevented || event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey) return;
    const url = new URL(anchor.getAttribute('href')!, window.location.origin);
    const next = url.pathname === base ? decodeBuildLocation(url.searchParams.get('build')) : null;
    if (!next) return;
    event.preventDefault();
    setBuildLocation(next);
  };

  const chatTarvel = useChatTarvel(value);
  // The feed names people from the tarvel's member list, which the settings read.
  const givenSettings = useContext(TarvelSettingsServiceContext);
  const membersSource = useMemo(() => givenSettings ?? relayTarvelSettingsService(getEnvironment()), [givenSettings]);
  const feedMembers = useTarvelFeedMembers(value.isMember ? membersSource : null, value.tarvel.routeName);
  const feed = value.isMember ? (
    <TarvelActivityFeed tarvelId={value.tarvel.id} workspace={value.workspace} tarvelRoute={value.tarvel.routeName} tarvelName={value.tarvel.name} members={feedMembers} />
  ) : null;
  const column = useActivityColumn(activityColumnScreen(info));
  // The feed beside a screen folds away (a thread in its place does not).
  const place = (main: ReactNode, side: ReactNode | null, foldable = false) => {
    const shown = side !== null && (!foldable || column.open);
    const panels: PanelSpec[] = [{ id: 'tarvel-content', defaultSize: 62, minSize: 30, content: <main className="tarvel-page-main">{main}</main> }];
    const toggle = foldable ? (
      <Button
        variant="ghost"
        size="icon-sm"
        className="tarvel-activity-toggle"
        aria-label="Recent Activity"
        aria-expanded={column.open}
        aria-controls={column.open ? 'tarvel-activity-column' : undefined}
        title={column.open ? 'Hide Recent Activity' : 'Show Recent Activity'}
        onClick={column.toggle}
      >
        {column.open ? <PanelRightClose aria-hidden="true" /> : <PanelRightOpen aria-hidden="true" />}
      </Button>
    ) : null;
    if (shown) {
      panels.push({
        id: 'tarvel-context',
        defaultSize: 38,
        minSize: 20,
        maxSize: 60,
        content: (
          <aside className="tarvel-page-context" aria-label="Context" id={foldable ? 'tarvel-activity-column' : undefined} data-foldable={foldable || undefined}>
            {toggle}
            {side}
          </aside>
        ),
      });
    }
    if (!foldable || side === null) return <ResizablePanels panels={panels} />;
    return (
      <div className="tarvel-page-columns" data-activity-column={column.open ? 'open' : 'closed'}>
        <ResizablePanels panels={panels} />
        {column.open ? null : <div className="tarvel-activity-rail">{toggle}</div>}
      </div>
    );
  };
  let content: ReactNode;
  // At home and in a thread the child routes draw nothing of their own
  // (they may still redirect an old address), so the chat fills the pane.
  if (info.chat && !value.isMember) {
    content = place(
      <>
        <Outlet />
        <JoinPrompt value={value} change={change} />
      </>,
      null,
    );
  } else if (info.chat) {
    content = (
      <>
        <Outlet />
        <TarvelChatContent
          workspace={value.workspace}
          tarvel={chatTarvel}
          threadMessageId={info.threadMessageId}
          layout={(chat, thread) => (thread ? place(chat, thread) : place(chat, feed, true))}
        />
      </>
    );
  } else content = place(<Outlet />, feed, true);

  const BuildPane = props.buildPane ?? BuildLocationName;
  const AiPane = props.aiPane;
  const encodedLocation = buildLocation ? [buildLocation.tab, buildLocation.sub, buildLocation.detail].join('|') : null;
  // An address that names a build location shows it, even in a pane the
  // person keeps collapsed; that opening is not remembered.
  const tarvelId = value.tarvel.id;
  useEffect(() => {
    if (encodedLocation) openTarvelPaneForNow(tarvelId);
  }, [encodedLocation, tarvelId]);
  const buildFrame = useMemo<BuildFrameValue | null>(
    () =>
      buildLocation
        ? { location: buildLocation, setLocation: setBuildLocation, view: drawer ? 'drawer' : 'pane', tarvelName: value.tarvel.name, archived: !!value.tarvel.archivedAt }
        : null,
    // The location is rebuilt from the address on every render; its parts say whether it changed.
    [encodedLocation, setBuildLocation, drawer, value.tarvel.name, value.tarvel.archivedAt],
  );
  const pane =
    buildLocation ? (
      <BuildFrameContext.Provider value={buildFrame}>
        <div className="tarvel-build-view" data-build-view={buildView} onClickCapture={onBuildClick}>
          <BuildPane location={buildLocation} onLocationChange={setBuildLocation} view={drawer ? 'drawer' : 'pane'} onViewChange={(view) => setDrawer(view === 'drawer')} />
        </div>
      </BuildFrameContext.Provider>
    ) : AiPane ? (
      <AiPane openSessionId={openSessionId} />
    ) : null;
  const BotsSheet = props.botsSheet;
  const PaneLayout = props.paneLayout ?? PlainPaneLayout;
  return (
    <div className="tarvel-page" data-tarvel-id={value.tarvel.id} data-content-key={contentKey} data-build-view={buildView}>
      {value.tarvel.archivedAt ? <ArchivedBanner value={value} change={change} /> : null}
      <PaneLayout tarvelId={value.tarvel.id} mode={buildLocation ? 'build' : 'ai'} focus={null} pane={pane} content={content} onLeaveBuild={leaveBuild} openQuestions={0} />
      {BotsSheet ? <BotsSheet open={botsOpen} onOpenChange={setBotsOpen} /> : null}
    </div>
  );
}
