// The frame's services in a desktop window: presence, route reporting, read
// marking, push notifications, the Dock badge and the workspace commands
// (menu bridge, keys, search), mounted once around the top bar, the sidebar
// and the page; and the top bar's switcher and account menu drawn from them.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import { matchPath, useLocation, useNavigate } from 'react-router';
import { useDesktopActivitySyncStore } from '@data/data/index.ts';
import type { ActivityFeedItem } from '@data/data/index.ts';
import { getDesktopAccessToken } from '@data/transport/index.ts';
import { resetSubscriptionClient } from '@data/data/index.ts';
import { entityTypeOf } from '@ground/kit/index.ts';
import { tarvelSettingsRoute, useNavigation, webAddress } from '@data/navigation/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { MoveToTarvelDialog } from '@features/conversation/move/index.ts';
import { useParticipantDrawer } from '@features/conversation/participants/index.ts';
import { Composer } from '@features/conversation/composer/index.ts';
import { useTarvelChrome } from '@workspace/frame/index.ts';
import { useDesktopPushPolling, useDockBadge } from '@workspace/desktop-signals/index.ts';
import { useOpenWorkspaceSearch, WorkspaceCommands, type CommandContext } from '@features/common/commands/index.ts';
import { useRelaySearchFetchers, localSources } from '@features/common/search/index.ts';
import { pendingNavigation } from '@data/navigation/index.ts';
import { FrameDialogsProvider, useFrameDialogs, type FrameTarvel } from './dialogs/index.ts';
import { useFrameData, type TopBarSlotInput, type WorkspaceFrameSlots } from './layout/index.ts';
import { useNeedsYouCount } from './layout/needs-you.tsx';
import type { SidebarItemWrapperProps } from './sidebar/Sidebar.tsx';
import {
  useDirectoryActivityWatchers,
  usePresenceSession,
  useRouteReporting,
  useSidebarReadMarking,
  type SidebarReadTarget,
} from '@workspace/signals/index.ts';
import { AccountMenu, TarvelSwitcher, useSetupSuggestions, useWorkspaceSwitch, type PresenceMode, type SetupSuggestionsModel, type SwitcherTarvel, type WorkspaceSwitchModel } from './topbar/index.ts';
import { TarvelItemDragProvider, useTarvelItemDragSource } from '@workspace/item-moves/index.ts';

interface FrameServices {
  presenceMode: PresenceMode;
  setPresenceMode: (mode: PresenceMode) => void;
  workspaceSwitch: WorkspaceSwitchModel;
  suggestions: SetupSuggestionsModel;
  markTarvelRead: (tarvelId: string) => void;
}

const FrameServicesContext = createContext<FrameServices | null>(null);

function useFrameServices(): FrameServices {
  const value = useContext(FrameServicesContext);
  if (!value) throw new Error('the frame services are not mounted');
  return value;
}

// The bearer token for what must go out synchronously (the presence end when
// the page closes); read again whenever the signed-in pair changes.
function useAccessToken(pair: string | null): string | null {
  const [token, setToken] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    setToken(null);
    if (pair) void getDesktopAccessToken().then((t) => live && setToken(t));
    return () => {
      live = false;
    };
  }, [pair]);
  return token;
}

const NO_FEED: readonly ActivityFeedItem[] = [];
const noSubscription = () => () => {};

// The item the page shows, whose sidebar rows are marked read.
export function readTargetOf(pathname: string): SidebarReadTarget | null {
  const thread = matchPath('/:workspace/tarvels/:tarvelSlug/threads/:threadMessageId', pathname);
  if (thread?.params.threadMessageId) return { kind: 'thread', id: thread.params.threadMessageId };
  const workstreamId = matchPath('/:workspace/tarvels/:tarvelSlug/:workstreamId', pathname)?.params.workstreamId;
  if (workstreamId && entityTypeOf(workstreamId) === 'Workstream') return { kind: 'workstream', id: workstreamId };
  const artifact = matchPath('/:workspace/tarvels/:tarvelSlug/artifacts/:id', pathname) ?? matchPath('/:workspace/artifacts/:id', pathname);
  if (artifact?.params.id && artifact.params.id !== 'new') return { kind: 'artifact', id: artifact.params.id };
  return null;
}

function frameTarvelOf(input: TopBarSlotInput['groups'][number]): FrameTarvel {
  const t = input.tarvel;
  return { id: t.tarvelId, name: t.title, routeName: t.routeName, color: t.color, isProtected: t.isProtected, visibility: t.isPrivate ? 'PRIVATE' : 'ACCOUNT' };
}

// The workspace commands of this window, with what the frame knows: the
// rail, the open tarvel, its dialogs and the sidebar lane for the search.
function FrameCommands({ titles, groups, children }: { titles: readonly string[]; groups: TopBarSlotInput['groups']; children: ReactNode }) {
  const drawer = useParticipantDrawer();
  const dialogs = useFrameDialogs();
  const navigation = useNavigation();
  const location = useLocation();
  const { markTarvelRead } = useFrameServices();
  const chrome = useTarvelChrome();
  const { identity, snapshot, workspace } = useFrameData();
  const fetchers = useRelaySearchFetchers();
  const path = location.pathname + location.search;
  const open = chrome.tarvel;
  const activeHref = open ? navigation.workspacePath('/tarvels/' + encodeURIComponent(open.name)) : null;
  const context = useMemo<CommandContext>(
    () => ({
      rail: groups.map((g) => ({ id: g.tarvel.tarvelId, href: g.tarvel.href, title: g.tarvel.title })),
      activeTarvelId: open?.id ?? null,
      activeTarvelHref: activeHref,
      path,
      pageBar: [],
      workspaceRoot: navigation.workspaceRoot,
    }),
    [groups, open?.id, activeHref, path, navigation.workspaceRoot],
  );
  const frame = useMemo(
    () => ({
      newTarvel: dialogs.openCreateTarvel,
      joinTarvel: dialogs.openJoinTarvel,
      newWindow: () => void navigation.openInNewWindow(navigation.workspaceRoot),
      markTarvelRead,
    }),
    [dialogs, navigation, markTarvelRead],
  );
  const navigate = useCallback((to: string) => navigation.navigate(to), [navigation]);
  const local = useMemo(() => localSources(snapshot.navigationRows.map((item) => item.row)), [snapshot.navigationRows]);
  const unread = open ? groups.find((g) => g.tarvel.tarvelId === open.id)?.unreadCount ?? 0 : 0;
  const search = {
    accountId: identity?.accountId ?? null,
    local,
    laneComplete: snapshot.coverage.sidebar.state === 'complete',
    tarvel: open ? { id: open.id, routeName: open.name, label: open.title || open.name, unreadCount: unread } : null,
    fetchers,
    onChoose: (href: string, result: { kind?: string; id?: string }) => {
      // A person opens in the participant drawer, which every member may see;
      // the members page is for admins.
      if (result.kind === 'user' && result.id && drawer) {
        drawer.openDrawer(result.id);
        return;
      }
      const to = navigation.workspacePath(href);
      pendingNavigation.note(to);
      navigation.navigate(to);
    },
  };
  return (
    <WorkspaceCommands
      context={context}
      frame={frame}
      navigate={navigate}
      tarvelTitles={titles}
      tarvelLabel={open ? open.title || open.name : null}
      search={search}
      workspaceKeys={{ openSettings: () => navigation.routeTo('/settings/profile'), back: navigation.history.back, forward: navigation.history.forward }}
      mention={{ tarvel: open?.name ?? null, workspace: workspace || null, location: path }}
    >
      {children}
    </WorkspaceCommands>
  );
}

function FrameServicesProvider({ children }: { children: ReactNode }) {
  const data = useFrameData();
  const chrome = useTarvelChrome();
  const location = useLocation();
  const navigate = useNavigate();
  const navigation = useNavigation();
  const { switchWorkspace } = useDesktopAuth();
  const identity = data.identity;
  const pair = identity ? identity.accountId + ':' + identity.userId : null;
  const token = useAccessToken(pair);

  const activity = useDesktopActivitySyncStore(identity?.userId);
  const feed = useSyncExternalStore(activity ? activity.subscribe : noSubscription, () => (activity ? activity.getFeed() : NO_FEED));
  useDirectoryActivityWatchers(activity, data.directory.refresh);
  useRouteReporting({ tarvelId: chrome.tarvel?.id ?? null, path: location.pathname + location.search });

  const presence = usePresenceSession({ signedIn: identity !== null, presenceMode: identity?.presenceMode, token });
  const rows = useMemo(() => [...data.snapshot.attentionByTarget.values()], [data.snapshot]);
  const target = useMemo(() => readTargetOf(location.pathname), [location.pathname]);
  const marking = useSidebarReadMarking({ target, rows, lane: activity });
  const markTarvelRead = useCallback((tarvelId: string) => void marking.markAllJoinedTarvelsRead([tarvelId]), [marking]);

  useDockBadge(useNeedsYouCount());
  useDesktopPushPolling({
    workspace: data.workspace,
    user: identity?.userId ?? null,
    token: getDesktopAccessToken,
    navigate: (to, options) => navigate(to, { state: options?.state }),
    resetSubscriptionClient: () => resetSubscriptionClient('desktop-push'),
    activityRows: feed,
  });

  const workspaceSwitch = useWorkspaceSwitch({ switchWorkspace, navigate: (path, options) => navigate(path, options), identity: pair });
  const viewer = useMemo(() => (identity ? { isAdmin: identity.isAdmin, avatarUrl: identity.avatarUrl } : null), [identity]);
  const suggestions = useSetupSuggestions(viewer, pair);

  const services = useMemo<FrameServices>(
    () => ({
      presenceMode: presence.presenceMode === 'invisible' ? 'invisible' : 'active',
      setPresenceMode: (mode) => void presence.setPresenceMode(mode),
      workspaceSwitch,
      suggestions,
      markTarvelRead,
    }),
    [presence, workspaceSwitch, suggestions, markTarvelRead],
  );

  const joined = useMemo(() => data.groups.map(frameTarvelOf), [data.groups]);
  const titles = useMemo(() => data.groups.map((g) => g.tarvel.title), [data.groups]);
  // A sidebar row that has not learned its title yet is named by the directory.
  const destinations = useMemo(() => {
    const named = new Map((data.directory.entries ?? []).map((e) => [e.id, e.displayName || e.name]));
    return data.groups.map((g) => ({ id: g.tarvel.tarvelId, name: g.tarvel.title && g.tarvel.title !== g.tarvel.tarvelId ? g.tarvel.title : (named.get(g.tarvel.tarvelId) ?? g.tarvel.title) }));
  }, [data.groups, data.directory.entries]);
  const { directory } = data;
  const shareUrlOf = useCallback(
    (entry: { name: string; routeName?: string | null }) => webAddress(navigation.workspacePath('/tarvels/' + encodeURIComponent(entry.routeName || entry.name))),
    [navigation],
  );
  return (
    <FrameServicesContext.Provider value={services}>
      <TarvelItemDragProvider>
        <FrameDialogsProvider
          joinedTarvels={joined}
          currentTarvelId={chrome.tarvel?.id ?? null}
          directory={{ entries: directory.entries, loading: directory.loading, error: directory.error, onRetry: () => directory.refresh('tarvels-directory-retry') }}
          shareUrlOf={shareUrlOf}
          onDirectoryRefresh={directory.refresh}
          messageComposer={(slot) => (
            <Composer draftKey="new-message" accountId={identity?.accountId ?? null} autoFocus disabled={slot.disabled} resetKey={slot.resetKey} onSend={(content, extras) => slot.onSend(content, { ...extras })} />
          )}
        >
          <MoveToTarvelDialog tarvels={destinations} currentTarvelId={chrome.tarvel?.id ?? null} />
          <FrameCommands titles={titles} groups={data.groups}>
            {children}
          </FrameCommands>
        </FrameDialogsProvider>
      </TarvelItemDragProvider>
    </FrameServicesContext.Provider>
  );
}

function switcherTarvelOf(group: TopBarSlotInput['groups'][number]): SwitcherTarvel {
  const t = group.tarvel;
  return {
    tarvelId: t.tarvelId,
    title: t.title,
    href: t.href,
    color: t.color,
    iconReaction: t.iconReaction as SwitcherTarvel['iconReaction'],
    isProtected: t.isProtected,
    isPrivate: t.isPrivate,
    unreadCount: group.unreadCount,
  };
}

function Switcher({ input }: { input: TopBarSlotInput }) {
  const { writes } = useFrameData();
  const dialogs = useFrameDialogs();
  const { markTarvelRead } = useFrameServices();
  const navigation = useNavigation();
  const tarvels = useMemo(() => input.groups.map(switcherTarvelOf), [input.groups]);
  return (
    <TarvelSwitcher
      tarvels={tarvels}
      currentTarvelId={input.tarvel?.id ?? null}
      onOpen={(t) => navigation.navigate(t.href)}
      onReorder={writes.reorder}
      onMarkRead={(t) => markTarvelRead(t.tarvelId)}
      onOpenSettings={(t) => navigation.navigate(tarvelSettingsRoute(t.href, 'general'))}
      canCreate
      onCreate={dialogs.openCreateTarvel}
      canJoin
      onJoin={dialogs.openJoinTarvel}
      isAdmin={input.identity?.isAdmin === true}
      administrationHref={navigation.workspacePath('/account-portal')}
      onNavigate={(href) => navigation.navigate(href)}
    />
  );
}

function Account({ input }: { input: TopBarSlotInput }) {
  const services = useFrameServices();
  const navigation = useNavigation();
  const openSearch = useOpenWorkspaceSearch();
  const menu = input.accountMenu;
  if (!menu.user) return null;
  return (
    <AccountMenu
      user={{ ...menu.user, presenceMode: services.presenceMode }}
      onPresenceModeChange={services.setPresenceMode}
      workspaceSwitch={services.workspaceSwitch}
      suggestions={services.suggestions}
      adminPanelHref={menu.adminPanelHref ? navigation.workspacePath(menu.adminPanelHref) : null}
      onLogout={menu.onLogout}
      onOpenCommandSearch={openSearch ?? menu.onOpenCommandSearch}
      onNavigate={(href) => navigation.navigate(href)}
      workspacePath={navigation.workspacePath}
    />
  );
}

function DraggableSidebarItem({ item, children }: SidebarItemWrapperProps) {
  const drag = useTarvelItemDragSource({ kind: 'thread', id: item.id, tarvelId: item.tarvelId, title: item.title });
  return <div {...drag}>{children}</div>;
}

export const DESKTOP_FRAME_SLOTS: WorkspaceFrameSlots = {
  switcher: (input) => <Switcher input={input} />,
  accountMenu: (input) => <Account input={input} />,
  SidebarItemWrapper: DraggableSidebarItem,
  Providers: FrameServicesProvider,
};
