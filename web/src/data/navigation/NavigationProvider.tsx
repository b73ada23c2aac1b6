// The navigation context of one rendering window: every screen moves
// through it, in place, to another window or out to the browser.
import {
  createContext,
  forwardRef,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
  type AnchorHTMLAttributes,
  type ComponentType,
  type MouseEvent,
  type ReactNode,
} from 'react';
import { Link as RouterLink, useInRouterContext, useLocation, useNavigate, useNavigationType, useSearchParams, type LinkProps } from 'react-router';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { linkPolicy } from './classifier.ts';
import { openExternal } from './external.ts';
import { canGoBack, canGoForward, EMPTY_HISTORY, nextHistory, type HistoryStack } from './history.ts';
import { installLinkInterception } from './intercept.ts';
import { createOutboundLinkOpener, defaultOutboundDeps } from './outbound.ts';
import { buildWorkspaceRoute, routeInternalPath, workspaceRootOf } from './paths.ts';
import { isPlainPrimaryClick, pendingNavigation, type PendingNavigation } from './pending.ts';
import { inWindowOperations, type DesktopWindowOperations, type InPlaceOptions, type MeetingTarget, type NavigationEnvironment } from './window-operations.ts';

export interface InWindowHistory {
  stack: HistoryStack;
  canGoBack: boolean;
  canGoForward: boolean;
  back(): void;
  forward(): void;
}

export interface NavigationContextValue {
  Link: ComponentType<LinkProps>;
  workspace: string | null;
  workspaceRoot: string;
  buildWorkspaceRoute(path: string): string;
  workspacePath(path: string): string;
  navigate(route: string, options?: InPlaceOptions): void;
  // The routing `navigate`: made workspace-internal, then to the window
  // the route belongs to.
  routeTo(route: string, options?: InPlaceOptions): void;
  openInNewWindow(route: string): Promise<void>;
  openWorkspaceRouteInNewSurface(route: string, options?: { title?: string }): Promise<void>;
  openMeeting(target: MeetingTarget): Promise<void>;
  openExternal(url: string): Promise<void>;
  // The open handler handed to App views.
  openOutboundLink(url: unknown, appId?: string | null): Promise<void>;
  routeInternalPath(path: string, options?: { forceWorkspacePrefix?: boolean }): string;
  searchParams: URLSearchParams;
  history: InWindowHistory;
}

const NavigationContext = createContext<NavigationContextValue | null>(null);
const OperationsContext = createContext<DesktopWindowOperations>(inWindowOperations);

export function useNavigation(): NavigationContextValue {
  const value = useContext(NavigationContext);
  if (!value) throw new Error('useNavigation must be used within a NavigationProvider');
  return value;
}

export function useOptionalNavigation(): NavigationContextValue | null {
  return useContext(NavigationContext);
}

export function useWindowOperations(): DesktopWindowOperations {
  return useContext(OperationsContext);
}

export function usePendingNavigation(): PendingNavigation | null {
  return useSyncExternalStore(pendingNavigation.subscribe, pendingNavigation.get, pendingNavigation.get);
}

// The router's link inside the workspace: a plain click notes the pending
// navigation before the router moves.
const WorkspaceLink = forwardRef<HTMLAnchorElement, LinkProps>(function WorkspaceLink(props, ref) {
  const { onClick, to, target } = props;
  return (
    <RouterLink
      {...props}
      ref={ref}
      onClick={(event: MouseEvent<HTMLAnchorElement>) => {
        onClick?.(event);
        if (isPlainPrimaryClick(event, target)) pendingNavigation.note(typeof to === 'string' ? to : to.pathname ?? '');
      }}
    />
  );
});

// Outside any router (and any provider) a link is a plain anchor.
export function NavLink(props: LinkProps) {
  const navigation = useOptionalNavigation();
  const inRouter = useInRouterContext();
  if (navigation) return <navigation.Link {...props} />;
  if (inRouter) return <RouterLink {...props} />;
  const { to, children, ...rest } = props;
  const href = typeof to === 'string' ? to : (to.pathname ?? '') + (to.search ?? '') + (to.hash ?? '');
  const anchorProps = rest as AnchorHTMLAttributes<HTMLAnchorElement>;
  return (
    <a {...anchorProps} href={href}>
      {children}
    </a>
  );
}

export interface NavigationProviderProps {
  workspace: string | null;
  isAdministrator: boolean;
  // Signed in with a workspace: link interception and the route guard run.
  signedIn: boolean;
  operations?: DesktopWindowOperations;
  webOrigin?: string;
  children: ReactNode;
}

export function NavigationProvider({
  workspace,
  isAdministrator,
  signedIn,
  operations = inWindowOperations,
  webOrigin = WEB_ORIGIN,
  children,
}: NavigationProviderProps) {
  const routerNavigate = useNavigate();
  const location = useLocation();
  const navigationType = useNavigationType();
  const [searchParams] = useSearchParams();
  const path = location.pathname + location.search + location.hash;

  const navigateInPlace = useCallback(
    (route: string, options?: InPlaceOptions) => {
      pendingNavigation.note(route);
      routerNavigate(route, options);
    },
    [routerNavigate],
  );
  const env = useMemo<NavigationEnvironment>(() => ({ workspace, isAdministrator, navigateInPlace }), [workspace, isAdministrator, navigateInPlace]);
  const envRef = useRef(env);
  envRef.current = env;

  const internal = useCallback(
    (route: string, options?: { forceWorkspacePrefix?: boolean }) => routeInternalPath(route, { workspace, ...options }),
    [workspace],
  );

  // ---- in-window history ----
  const [stack, setStack] = useState<HistoryStack>(EMPTY_HISTORY);
  useEffect(() => {
    setStack((current) => nextHistory(current, location.pathname, navigationType, workspace));
    pendingNavigation.arrived(location.pathname);
  }, [location.pathname, location.key, navigationType, workspace]);

  // ---- guard and link interception, while signed in with a workspace ----
  useEffect(() => {
    if (signedIn && workspace) operations.guardRoute(path, envRef.current, navigationType === 'REPLACE');
    // The kind of move is read with the route it brought, not followed on its own.
  }, [signedIn, workspace, path, operations]);

  const policy = useMemo(() => linkPolicy(webOrigin), [webOrigin]);
  useEffect(() => {
    if (!signedIn || !workspace) return undefined;
    return installLinkInterception(window, {
      workspace,
      policy,
      navigate: (route) => operations.navigate(route, envRef.current),
      openInNewWindow: (route) => void operations.openInNewWindow(route, envRef.current).catch(() => {}),
    });
  }, [signedIn, workspace, policy, operations]);

  const openOutbound = useMemo(() => createOutboundLinkOpener(defaultOutboundDeps((url) => openExternal(url))), []);
  const value = useMemo<NavigationContextValue>(() => {
    const join = (p: string) => buildWorkspaceRoute(workspaceRootOf(workspace), p);
    return {
      Link: WorkspaceLink,
      workspace,
      workspaceRoot: workspaceRootOf(workspace),
      buildWorkspaceRoute: join,
      workspacePath: join,
      navigate: navigateInPlace,
      routeTo: (route, options) => operations.navigate(internal(route), env, options),
      openInNewWindow: (route) => operations.openInNewWindow(internal(route), env),
      openWorkspaceRouteInNewSurface: (route, options) => operations.openInNewWindow(internal(route), env, options),
      openMeeting: (target) => operations.openMeeting(target, env),
      openExternal: (url) => openExternal(url),
      openOutboundLink: openOutbound,
      routeInternalPath: internal,
      searchParams,
      history: {
        stack,
        canGoBack: canGoBack(stack),
        canGoForward: canGoForward(stack),
        back: () => {
          if (canGoBack(stack)) routerNavigate(-1);
        },
        forward: () => {
          if (canGoForward(stack)) routerNavigate(1);
        },
      },
    };
  }, [workspace, navigateInPlace, operations, internal, env, openOutbound, searchParams, stack, routerNavigate]);

  return (
    <OperationsContext.Provider value={operations}>
      <NavigationContext.Provider value={value}>{children}</NavigationContext.Provider>
    </OperationsContext.Provider>
  );
}
