// The page frame of every route under "/:workspace": the top bar, the
// sidebar and the contexts every page inside reads.
import { createContext, useCallback, useContext, useMemo, type ComponentType, type ReactNode } from 'react';
import { Navigate, Outlet, useParams } from 'react-router';
import { PanelLeft } from 'lucide-react';
import type { WorkspaceSyncSnapshot, WorkspaceSyncStore } from '@data/data/index.ts';
import type { DirectoryWrites, TarvelDirectoryState } from '@features/tarvel/directory/index.ts';
import { useTarvelChrome, WorkspaceFrameContext, type AccountMenuModel, type CurrentTarvel, type FrameIdentity, type WorkspaceFrameValue } from '@workspace/frame/index.ts';
import type { TarvelGroup } from '../sidebar/groups.ts';
import { WorkspaceSidebar, type SidebarItemWrapperProps } from '../sidebar/Sidebar.tsx';
import { useTarvelGroups, useWorkspaceSnapshot } from '../sidebar/useTarvelGroups.ts';
import { CollapsibleSidebar, useSidebarOpen } from './CollapsibleSidebar.tsx';
import { FirstTarvelsHost } from './FirstTarvelsHost.tsx';
import { NeedsYouProvider, useNeedsYouCount } from './needs-you.tsx';
import { desktopFrameSources, FrameSourcesContext, type FrameSources } from './sources.tsx';
import { TarvelChromeProvider, TarvelNavigationOutlet } from './tarvel-chrome.tsx';
import { NeedsYouBell } from '@features/ai/needs-you/index.ts';
import { AiActionsProvider } from '@features/ai/actions/index.ts';
import { WorkspaceParticipantDrawer } from '@features/conversation/participants/index.ts';
import { TarvelNamePlaceholder, TopBar } from './TopBar.tsx';
import { RouteAnalyticsScope } from '@data/navigation/index.ts';
import { useMeasurement } from '@app/measurement/index.ts';
import './frame.css';

// Every page of the workspace reports under the scope its path maps to.
function RoutedPage() {
  const scope = useMeasurement()?.scope;
  if (!scope) return <Outlet />;
  return (
    <RouteAnalyticsScope surface={scope.surface} feature={scope.feature} tarvelId={scope.tarvelId} resolved={scope.resolved} itemOpened={scope.itemOpened}>
      <Outlet />
    </RouteAnalyticsScope>
  );
}

// What the top bar's slots are drawn from.
export interface TopBarSlotInput {
  workspace: string;
  identity: FrameIdentity | null;
  accountMenu: AccountMenuModel;
  // The current tarvel (null outside a tarvel).
  tarvel: CurrentTarvel | null;
  // The tarvels in sidebar order.
  groups: readonly TarvelGroup[];
  needsYouCount: number;
}

export interface WorkspaceFrameSlots {
  // Each replaces the placeholder of its place in the top bar.
  switcher?: (input: TopBarSlotInput) => ReactNode;
  bell?: (input: TopBarSlotInput) => ReactNode;
  accountMenu?: (input: TopBarSlotInput) => ReactNode;
  // Wraps every sidebar thread row (the drag source of sidebar items).
  SidebarItemWrapper?: ComponentType<SidebarItemWrapperProps>;
  // Providers inside the frame's contexts, around the top bar, the sidebar
  // and every page (dialogs, drag and drop); also where frame-wide hooks are
  // mounted.
  Providers?: ComponentType<{ children: ReactNode }>;
}

export interface WorkspaceFrameProps {
  // The workspace of the signed-in session; another route workspace redirects there.
  sessionWorkspace: string | null;
  slots?: WorkspaceFrameSlots;
  // Parts of the account menu supplied by others (presence, workspace
  // switch, suggestions, command search); the frame fills the rest.
  accountMenu?: Partial<AccountMenuModel>;
}

// The frame's own data, shared by its index and tarvels pages.
export interface FrameData {
  workspace: string;
  identity: FrameIdentity | null;
  store: WorkspaceSyncStore | null;
  snapshot: WorkspaceSyncSnapshot;
  groups: TarvelGroup[];
  directory: TarvelDirectoryState;
  writes: DirectoryWrites;
}

const FrameDataContext = createContext<FrameData | null>(null);

// The user menu as the top bar draws it, for a page that draws its own bar
// in its place (the settings window).
const FrameAccountMenuContext = createContext<ReactNode>(null);

export function useFrameAccountMenu(): ReactNode {
  return useContext(FrameAccountMenuContext);
}

export function useFrameData(): FrameData {
  const value = useContext(FrameDataContext);
  if (!value) throw new Error('useFrameData must be used within a WorkspaceFrame');
  return value;
}

const noop = () => {};

function SidebarToggle() {
  const sidebar = useSidebarOpen();
  if (!sidebar) return null;
  return (
    <button type="button" className="frame-topbar-bell" aria-label="Toggle sidebar" aria-expanded={sidebar.open} onClick={sidebar.toggle}>
      <PanelLeft aria-hidden="true" size={16} />
    </button>
  );
}

function FrameBody({ slots, value, data, showMore, showLess }: {
  slots: WorkspaceFrameSlots;
  value: WorkspaceFrameValue;
  data: FrameData;
  showMore: (tarvelId: string) => void;
  showLess: (tarvelId: string) => void;
}) {
  const chrome = useTarvelChrome();
  const needsYouCount = useNeedsYouCount();
  const input: TopBarSlotInput = {
    workspace: data.workspace,
    identity: data.identity,
    accountMenu: value.accountMenu,
    tarvel: chrome.tarvel,
    groups: data.groups,
    needsYouCount,
  };
  const Providers = slots.Providers ?? PassThrough;
  const accountMenu = slots.accountMenu ? slots.accountMenu(input) : null;
  return (
    <Providers>
      <FrameAccountMenuContext.Provider value={accountMenu}>
        <div className="frame-root" data-slot="workspace-frame" data-tarvel-chrome-hidden={chrome.tarvelChromeHidden || undefined} data-rail-overlay={chrome.railOverlay || undefined}>
          <CollapsibleSidebar
            sidebar={({ collapsed }) => (
              <WorkspaceSidebar groups={data.groups} onShowMoreThreads={showMore} onShowLessThreads={showLess} ItemWrapper={slots.SidebarItemWrapper} collapsed={collapsed} />
            )}
          >
            {chrome.tarvelChromeHidden ? null : (
              <TopBar
                leading={<SidebarToggle />}
                switcher={slots.switcher ? slots.switcher(input) : <TarvelNamePlaceholder name={chrome.tarvel ? chrome.tarvel.title || chrome.tarvel.name : null} />}
                bell={slots.bell ? slots.bell(input) : <NeedsYouBell />}
                accountMenu={accountMenu}
              />
            )}
            <TarvelNavigationOutlet className="frame-tarvel-navigation" />
            <main className="frame-page" data-slot="frame-page">
              <RoutedPage />
            </main>
          </CollapsibleSidebar>
        </div>
      </FrameAccountMenuContext.Provider>
    </Providers>
  );
}

// The window's AI actions, with the tarvel pages the frame knows to open them on.
function FrameAiActions({ workspace, userId, groups, children }: { workspace: string; userId: string | null; groups: readonly TarvelGroup[]; children: ReactNode }) {
  const chrome = useTarvelChrome();
  const tarvelPath = useCallback((tarvelId: string) => groups.find((g) => g.tarvel.tarvelId === tarvelId)?.tarvel.href ?? null, [groups]);
  const current = chrome.tarvel ? '/' + workspace + '/tarvels/' + encodeURIComponent(chrome.tarvel.name) : null;
  return (
    <AiActionsProvider userId={userId} workspace={workspace} tarvelPath={tarvelPath} currentTarvelPath={current}>
      {children}
    </AiActionsProvider>
  );
}

function PassThrough({ children }: { children: ReactNode }) {
  return <>{children}</>;
}

function FrameInside({ sources, workspace, slots, accountMenu }: {
  sources: FrameSources;
  workspace: string;
  slots: WorkspaceFrameSlots;
  accountMenu?: Partial<AccountMenuModel>;
}) {
  const session = sources.useSession();
  const store = sources.useWorkspaceStore(session.identity);
  const directory = sources.useDirectory(session.identity);
  const writes = sources.useDirectoryWrites(directory.refresh);
  const snapshot = useWorkspaceSnapshot(store);
  const { groups, showMoreThreads, showLessThreads } = useTarvelGroups(snapshot, workspace);
  const { identity, logout } = session;

  const value = useMemo<WorkspaceFrameValue>(() => {
    const menu: AccountMenuModel = {
      user: identity
        ? { id: identity.userId, displayName: identity.displayName, avatarUrl: identity.avatarUrl, presenceMode: identity.presenceMode, isAdmin: identity.isAdmin }
        : null,
      onPresenceModeChange: noop,
      workspaceSwitch: null,
      adminPanelHref: identity?.isAdmin ? '/account-portal' : null,
      onLogout: logout,
      onOpenCommandSearch: noop,
      suggestions: [],
      ...accountMenu,
    };
    return { identity, accountMenu: menu };
  }, [identity, logout, accountMenu]);

  const data = useMemo<FrameData>(
    () => ({ workspace, identity, store, snapshot, groups, directory, writes }),
    [workspace, identity, store, snapshot, groups, directory, writes],
  );

  return (
    <WorkspaceFrameContext.Provider value={value}>
      <FrameDataContext.Provider value={data}>
        <NeedsYouProvider identity={identity} workspace={workspace} groups={groups}>
          <TarvelChromeProvider workspace={workspace}>
            <FrameAiActions workspace={workspace} userId={identity?.userId ?? null} groups={groups}>
              <WorkspaceParticipantDrawer viewerId={identity?.userId ?? null} workspace={workspace}>
                <FrameBody slots={slots} value={value} data={data} showMore={showMoreThreads} showLess={showLessThreads} />
              </WorkspaceParticipantDrawer>
            </FrameAiActions>
          </TarvelChromeProvider>
          <FirstTarvelsHost workspace={workspace} userId={identity?.userId ?? null} snapshot={snapshot} groups={groups} />
        </NeedsYouProvider>
      </FrameDataContext.Provider>
    </WorkspaceFrameContext.Provider>
  );
}

export function WorkspaceFrame({ sessionWorkspace, slots = {}, accountMenu }: WorkspaceFrameProps) {
  const { workspace = '' } = useParams();
  const given = useContext(FrameSourcesContext);
  const sources = given ?? desktopFrameSources;
  if (sessionWorkspace && workspace !== sessionWorkspace) return <Navigate to={'/' + sessionWorkspace} replace />;
  const { Provider } = sources;
  return (
    <Provider>
      <FrameInside sources={sources} workspace={workspace} slots={slots} accountMenu={accountMenu} />
    </Provider>
  );
}
