// Everything that makes the interface a desktop application, mounted once
// inside the router and the session provider of every rendering window.
import { useEffect, useMemo, type ReactNode } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { currentWindowLabel, isDesktop } from '@ground/platform/index.ts';
import { MAIN_LABEL } from '@data/boot/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { useWindowMenuEvents, useWindowSessionRestore, useWindowSessionUpkeep } from './hooks.ts';
import { dismissDesktopNotifications, listenForNotificationClicks, listenForNotificationNavigation, navigateFromNotification } from './notifications.ts';
import { currentPlatform, PlatformContext } from './platform-context.ts';
import { UpdatePanel } from './UpdatePanel.tsx';
import { automaticUpdatesEnabled, UpdateController } from './updater.ts';
import { signInTerminalCli } from './useTerminalCliSignIn.ts';
import { applyWindowChrome } from './window-chrome.ts';
import { WindowControls } from './WindowControls.tsx';

let controller: UpdateController | null = null;

function updateController(): UpdateController {
  if (!controller) {
    const enabled = automaticUpdatesEnabled();
    console.info('[updater] Automatic updates are ' + (enabled ? 'on' : 'off'));
    controller = new UpdateController({ enabled });
  }
  return controller;
}

let chromeApplied = false;
const cliSignedInFor = new Set<string>();

export interface DesktopIntegrationProps {
  // The routing layer's bookkeeping before a navigation it did not start.
  notePendingNavigation?: (to: string) => void;
  // The routing layer's workspace-internal form of a route.
  toInternal?: (route: string) => string;
  // Navigations into the page from a notification click.
  onExplicitNavigation?: () => void;
  // false once the workspace layout runs notification clicks itself.
  handleNotificationClicks?: boolean;
  // false where the page mounts `DesktopUpdatePanel` itself, outside what may fail.
  updatePanel?: boolean;
}

export function DesktopIntegration(props: DesktopIntegrationProps) {
  const auth = useDesktopAuth();
  const navigate = useNavigate();
  const location = useLocation();
  const label = currentWindowLabel();
  const signedIn = auth.isAuthenticated;
  const workspace = signedIn ? auth.workspace : null;
  const isAdmin = auth.user?.isAdmin === true;
  const userId = signedIn ? (auth.user?.id ?? null) : null;
  const path = location.pathname + location.search + location.hash;
  const w = {
    workspace,
    isAdmin,
    signedIn,
    label,
    navigate: (to: string, options?: { replace?: boolean; state?: unknown }) => navigate(to, options),
    notePendingNavigation: props.notePendingNavigation,
    toInternal: props.toInternal,
  };

  useWindowMenuEvents(w);
  useWindowSessionUpkeep({ workspace, signedIn, path, label });
  useWindowSessionRestore({ workspace, signedIn, isAdmin, label });

  useEffect(() => {
    if (chromeApplied || !isDesktop()) return;
    chromeApplied = true;
    void applyWindowChrome(label);
  }, [label]);

  useEffect(
    () =>
      listenForNotificationNavigation((to, state) => {
        props.onExplicitNavigation?.();
        navigate(to, state === null ? undefined : { state });
      }),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [navigate],
  );

  // A click on a notification whose page left no action of its own opens
  // the route stored with it.
  useEffect(() => {
    if (!isDesktop() || props.handleNotificationClicks === false) return undefined;
    return listenForNotificationClicks((_identifier, record) => {
      if (!record?.navigateTo) return;
      navigateFromNotification(record.navigateTo, record.navigateState ?? null);
      void dismissDesktopNotifications([record]).catch(() => {});
    });
  }, [props.handleNotificationClicks]);

  useEffect(() => {
    if (label !== MAIN_LABEL || !userId || cliSignedInFor.has(userId)) return;
    cliSignedInFor.add(userId);
    void signInTerminalCli(userId);
  }, [label, userId]);

  const platform = useMemo(() => currentPlatform(), []);
  return (
    <PlatformContext.Provider value={platform}>
      <WindowControls />
      {props.updatePanel !== false && <DesktopUpdatePanel />}
    </PlatformContext.Provider>
  );
}

// The update panel on its own: a page whose screens failed can still update.
export function DesktopUpdatePanel() {
  return isDesktop() ? <UpdatePanel controller={updateController()} /> : null;
}

// The platform context for the screens of this page.
export function DesktopPlatformProvider({ children }: { children: ReactNode }) {
  const value = useMemo(() => currentPlatform(), []);
  return <PlatformContext.Provider value={value}>{children}</PlatformContext.Provider>;
}
