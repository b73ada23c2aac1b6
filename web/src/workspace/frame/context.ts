// What the workspace frame shares with every page inside it. Pages read
// these through the hooks; pieces of the frame that are built elsewhere take
// the values as props instead.
import { createContext, useContext } from 'react';
import { useLocation, useParams, useSearchParams } from 'react-router';
import { useNavigation, type NavigationContextValue } from '@data/navigation/index.ts';

// ---- frame: who is signed in, and the account menu --------------------------

export interface FrameIdentity {
  accountId: string;
  userId: string;
  workspace: string;
  displayName: string | null;
  avatarUrl: string | null;
  isAdmin: boolean;
  isSuperuser: boolean;
  // "active", "invisible" or whatever the service answered; null when unknown.
  presenceMode: string | null;
}

export type PresenceMode = 'active' | 'invisible';

export interface WorkspaceSuggestion {
  id: string;
  scope: 'account' | 'user';
  title: string;
  subtitle: string | null;
  href: string;
  priority: number;
}

// The account menu's own state for switching workspace; the menu's builder
// fills it (the frame only carries it).
export type WorkspaceSwitchModel = Readonly<Record<string, unknown>>;

export interface AccountMenuModel {
  user: {
    id: string;
    displayName: string | null;
    avatarUrl: string | null;
    presenceMode: string | null;
    isAdmin: boolean;
  } | null;
  onPresenceModeChange: (mode: PresenceMode) => void;
  workspaceSwitch: WorkspaceSwitchModel | null;
  // "/account-portal" for administrators, else null.
  adminPanelHref: string | null;
  onLogout: () => void;
  onOpenCommandSearch: () => void;
  suggestions: readonly WorkspaceSuggestion[];
}

export interface WorkspaceFrameValue {
  identity: FrameIdentity | null;
  accountMenu: AccountMenuModel;
}

export const WorkspaceFrameContext = createContext<WorkspaceFrameValue | null>(null);

export function useWorkspaceFrame(): WorkspaceFrameValue {
  const value = useContext(WorkspaceFrameContext);
  if (!value) throw new Error('useWorkspaceFrame must be used within a WorkspaceFrame');
  return value;
}

export function useOptionalWorkspaceFrame(): WorkspaceFrameValue | null {
  return useContext(WorkspaceFrameContext);
}

// ---- tarvel chrome ------------------------------------------------------------

export interface CurrentTarvel {
  id: string;
  // The name the tarvel's routes use.
  name: string;
  // The name shown; the route name when absent.
  title?: string | null;
  settingsHref: string;
  color?: string | null;
  iconReaction?: unknown;
  isProtected?: boolean;
}

export interface LastTarvel {
  name: string;
  settingsHref: string;
}

export interface TarvelChromeValue {
  // The page is inside a tarvel ("/<workspace>/tarvels/<name>…").
  tarvelRoute: boolean;
  tarvel: CurrentTarvel | null;
  // The last tarvel of this workspace, kept across restarts.
  lastTarvel: LastTarvel | null;
  // The tarvel's page names itself here (null when it leaves).
  setTarvel: (tarvel: CurrentTarvel | null) => void;
  tarvelChromeHidden: boolean;
  setTarvelChromeHidden: (hidden: boolean) => void;
  // Where the tarvel's own navigation renders (a portal target).
  tarvelNavigationElement: HTMLElement | null;
  railOverlay: boolean;
  setRailOverlay: (overlay: boolean) => void;
}

export const TarvelChromeContext = createContext<TarvelChromeValue | null>(null);

export function useTarvelChrome(): TarvelChromeValue {
  const value = useContext(TarvelChromeContext);
  if (!value) throw new Error('useTarvelChrome must be used within a WorkspaceFrame');
  return value;
}

export function useOptionalTarvelChrome(): TarvelChromeValue | null {
  return useContext(TarvelChromeContext);
}

// ---- navigation ---------------------------------------------------------------

export interface FrameNavigationValue extends NavigationContextValue {
  navigateBack: () => void;
  navigateForward: () => void;
  pathname: string;
  params: Readonly<Record<string, string | undefined>>;
  setSearchParams: ReturnType<typeof useSearchParams>[1];
  locationKey: string;
  locationState: unknown;
}

// The window's navigation with the route's own values beside it.
export function useFrameNavigation(): FrameNavigationValue {
  const navigation = useNavigation();
  const location = useLocation();
  const params = useParams();
  const [, setSearchParams] = useSearchParams();
  return {
    ...navigation,
    navigateBack: navigation.history.back,
    navigateForward: navigation.history.forward,
    pathname: location.pathname,
    params,
    setSearchParams,
    locationKey: location.key,
    locationState: location.state,
  };
}
