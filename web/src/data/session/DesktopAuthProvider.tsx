// The session of one rendering window, given to every screen.
import { createContext, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import * as auth from '@data/auth/index.ts';
import { isPrimaryWorkspaceWindow } from '@data/boot/index.ts';
import { invoke, isDesktop, listen } from '@ground/platform/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { executeGraphQLRequest } from '@data/transport/index.ts';
import { AuthContextMeQuery } from '@data/session-hooks/index.ts';
import { SessionController, type MeAccount, type MeUser, type SessionDeps, type SessionSnapshot } from './controller.ts';
import { DEEP_LINK_EVENT } from './deep-links.ts';
import { sessionDataHooks } from '@data/session-hooks/index.ts';
import { nativeSignIn } from './native-sign-in.ts';

export interface AuthContextValue {
  user: MeUser | null;
  account: MeAccount | null;
  workspace: string | null;
  isLoading: boolean;
  isAuthenticated: boolean;
  logout: SessionController['logout'];
  refetchUser: SessionController['refetchUser'];
}

export interface DesktopAuthContextValue extends AuthContextValue {
  authResolution: SessionSnapshot['authResolution'];
  offlineAuth: SessionSnapshot['offlineAuth'];
  cliSignInCode: string | null;
  setCliSignInCode: SessionController['setCliSignInCode'];
  login: SessionController['login'];
  inspectAuthenticationAttempt: SessionController['inspectAuthenticationAttempt'];
  completeAccountSelection: SessionController['completeAccountSelection'];
  createAccountFromAuthenticationAttempt: SessionController['createAccountFromAuthenticationAttempt'];
  installAuthentication: SessionController['installAuthentication'];
  switchWorkspace: SessionController['switchWorkspace'];
  retryOfflineAuth: SessionController['retryOfflineAuth'];
  cancelOfflineAuth: SessionController['cancelOfflineAuth'];
}

const DesktopAuthContext = createContext<DesktopAuthContextValue | null>(null);
const AuthContext = createContext<AuthContextValue | null>(null);
const ControllerContext = createContext<SessionController | null>(null);

export function useDesktopAuth(): DesktopAuthContextValue {
  const value = useContext(DesktopAuthContext);
  if (!value) throw new Error('useDesktopAuth must be used within a DesktopAuthProvider');
  return value;
}

export function useAuth(): AuthContextValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used within an AuthProvider');
  return value;
}

// Whether a link from outside was opened in this page; the workspace layout
// keeps its own landing then.
export function useDeepLinkHandled(): boolean {
  const controller = useContext(ControllerContext);
  return useSyncExternalStore(
    (listener) => controller?.subscribeDeepLinkHandled(listener) ?? (() => {}),
    () => controller?.wasDeepLinkHandled() ?? false,
  );
}

function localStore(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

// How the data layer sends a query through its record store, handed in by
// the application (the data layer stands on the session).
export type StoreRequest = (query: typeof AuthContextMeQuery, variables?: Record<string, unknown>) => Promise<{ data: unknown }>;

export function windowSessionDeps(navigate: SessionDeps['navigate'], requestThroughStore: StoreRequest): SessionDeps {
  return {
    readAuthState: auth.readAuthState,
    forgetCredentials: auth.forgetCredentials,
    subscribeCredentialChanges: auth.subscribeCredentialChanges,
    getStoredWorkspace: auth.getStoredWorkspace,
    setStoredWorkspace: auth.setStoredWorkspace,
    dropCachedAuthState: auth.dropCachedAuthState,
    manager: auth.desktopSessionManager,
    // The user is read through the store, so the saved records hold it.
    request: (operation, variables) =>
      operation === AuthContextMeQuery ? (requestThroughStore(AuthContextMeQuery, variables) as never) : executeGraphQLRequest(operation, variables),
    invoke: (command, args) => invoke(command, args),
    navigate,
    currentPath: () => location.pathname + location.search + location.hash,
    hooks: sessionDataHooks,
    storage: localStore,
    now: Date.now,
    nativeSignIn,
  };
}

// Links are handled once per page, and only by the primary workspace window;
// launch links are taken once the stored session is known.
function useDeepLinks(controller: SessionController, resolved: boolean): void {
  const seen = useRef(new Set<string>());
  const waiting = useRef<string[]>([]);
  const primary = useRef<Promise<boolean> | null>(null);
  const took = useRef(false);
  const resolvedRef = useRef(resolved);
  resolvedRef.current = resolved;

  const handle = useRef((links: string[]) => {
    for (const link of links) {
      if (typeof link !== 'string' || seen.current.has(link)) continue;
      seen.current.add(link);
      void controller.handleDeepLink(link).catch((error) => console.warn('[Auth] Deep link failed: ' + String(error)));
    }
  });

  useEffect(() => {
    if (!isDesktop()) return;
    primary.current ??= isPrimaryWorkspaceWindow();
    let off: (() => void) | undefined;
    let live = true;
    void primary.current.then((isPrimary) => {
      if (!isPrimary || !live) return;
      listen<string[]>(DEEP_LINK_EVENT, ({ payload }) => {
        const links = Array.isArray(payload) ? payload : [];
        if (resolvedRef.current) handle.current(links);
        else waiting.current.push(...links);
      }).then(
        (unlisten) => (live ? (off = unlisten) : unlisten()),
        (error) => console.warn('[Auth] Failed to listen for deep links: ' + String(error)),
      );
    });
    return () => {
      live = false;
      off?.();
    };
  }, []);

  useEffect(() => {
    if (!resolved || !isDesktop() || took.current) return;
    took.current = true;
    primary.current ??= isPrimaryWorkspaceWindow();
    void primary.current.then(async (isPrimary) => {
      if (!isPrimary) return;
      const queued = await invoke<string[]>('take_launch_deep_links').catch((error) => {
        console.warn('[Auth] Failed to take launch deep links: ' + String(error));
        return [] as string[];
      });
      handle.current([...(Array.isArray(queued) ? queued : []), ...waiting.current.splice(0)]);
    });
  }, [resolved]);
}

export function DesktopAuthProvider({ children, controller: given, storeRequest }: { children: ReactNode; controller?: SessionController; storeRequest: StoreRequest }) {
  const navigate = useNavigate();
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;
  const [controller] = useState(
    () => given ?? new SessionController(windowSessionDeps((path, options) => navigateRef.current(path, options), storeRequest)),
  );
  const snapshot = useSyncExternalStore(controller.subscribe, controller.getSnapshot);

  useEffect(() => controller.start(location.origin, navigator.platform || 'unknown', WEB_ORIGIN), [controller]);
  useDeepLinks(controller, snapshot.authResolution !== 'loading');

  const value = useMemo<DesktopAuthContextValue>(
    () => ({
      user: snapshot.user,
      account: snapshot.user?.account ?? null,
      workspace: snapshot.workspace,
      isLoading: snapshot.authResolution === 'loading',
      isAuthenticated: snapshot.authResolution === 'authenticated' && snapshot.user !== null,
      logout: controller.logout,
      refetchUser: controller.refetchUser,
      authResolution: snapshot.authResolution,
      offlineAuth: snapshot.offlineAuth,
      cliSignInCode: snapshot.cliSignInCode,
      setCliSignInCode: controller.setCliSignInCode,
      login: controller.login,
      inspectAuthenticationAttempt: controller.inspectAuthenticationAttempt,
      completeAccountSelection: controller.completeAccountSelection,
      createAccountFromAuthenticationAttempt: controller.createAccountFromAuthenticationAttempt,
      installAuthentication: controller.installAuthentication,
      switchWorkspace: controller.switchWorkspace,
      retryOfflineAuth: controller.retryOfflineAuth,
      cancelOfflineAuth: controller.cancelOfflineAuth,
    }),
    [snapshot, controller],
  );

  return (
    <ControllerContext.Provider value={controller}>
      <DesktopAuthContext.Provider value={value}>
        <AuthProvider value={value}>{children}</AuthProvider>
      </DesktopAuthContext.Provider>
    </ControllerContext.Provider>
  );
}

export function AuthProvider({ value, children }: { value: AuthContextValue; children: ReactNode }) {
  const inner = useMemo<AuthContextValue>(
    () => ({
      user: value.user,
      account: value.account,
      workspace: value.workspace,
      isLoading: value.isLoading,
      isAuthenticated: value.isAuthenticated,
      logout: value.logout,
      refetchUser: value.refetchUser,
    }),
    [value.user, value.account, value.workspace, value.isLoading, value.isAuthenticated, value.logout, value.refetchUser],
  );
  return <AuthContext.Provider value={inner}>{children}</AuthContext.Provider>;
}
