// The desktop rules as React hooks for the application shell.
import { useEffect, useMemo, useRef } from 'react';
import { listenWithMenuReplay } from '@data/boot/index.ts';
import { isFocusInDialog } from '@ground/dialog-focus/index.ts';
import { currentWindowLabel } from '@ground/platform/index.ts';
import { MAIN_LABEL } from '@data/boot/index.ts';
import {
  handleMenuHistory,
  handleMenuNavigate,
  handleWindowNavigateEvent,
  type NavigateFn,
  type WindowNavigationContext,
} from './navigation.ts';
import { rememberRoute, restoreWindowSessions } from './sessions.ts';
import { AUXILIARY_WINDOW_NAVIGATE, openWorkspaceWindow, WORKSPACE_WINDOW_NAVIGATE } from './windows.ts';

export const MENU_NAVIGATE = 'menu-navigate';
export const MENU_NEW_WINDOW = 'menu-new-window';
export const MENU_NAVIGATE_BACK = 'menu-navigate-back';
export const MENU_NAVIGATE_FORWARD = 'menu-navigate-forward';

// Listens through the menu-replay bridge for as long as `active` holds.
export function useDesktopEvent<T>(event: string, active: boolean, handler: (payload: T) => void): void {
  const latest = useRef(handler);
  latest.current = handler;
  useEffect(() => {
    if (!active) return undefined;
    let stop: (() => void) | undefined;
    let stopped = false;
    listenWithMenuReplay<T>(event, (e) => latest.current(e.payload)).then(
      (unlisten) => (stopped ? unlisten() : (stop = unlisten)),
      (error: unknown) => console.warn('[desktop] Failed to listen for ' + event + ': ' + String(error)),
    );
    return () => {
      stopped = true;
      stop?.();
    };
  }, [event, active]);
}

export interface SignedInWindow {
  workspace: string | null;
  isAdmin: boolean;
  signedIn: boolean;
  navigate: NavigateFn;
  notePendingNavigation?: (to: string) => void;
  toInternal?: (route: string) => string;
  label?: string;
}

function useNavigationContext(w: SignedInWindow): WindowNavigationContext | null {
  const latest = useRef(w);
  latest.current = w;
  const workspace = w.signedIn ? w.workspace : null;
  return useMemo(
    () =>
      workspace
        ? {
            workspace,
            get isAdmin() {
              return latest.current.isAdmin;
            },
            label: latest.current.label ?? currentWindowLabel(),
            navigate: (to, options) => latest.current.navigate(to, options),
            notePendingNavigation: (to) => latest.current.notePendingNavigation?.(to),
            toInternal: (route) => latest.current.toInternal?.(route) ?? route,
            focusInDialog: () => isFocusInDialog(),
          }
        : null,
    [workspace],
  );
}

// "menu-navigate", "menu-new-window", back and forward, and the routes other
// windows send to this one.
export function useWindowMenuEvents(w: SignedInWindow): void {
  const ctx = useNavigationContext(w);
  const active = ctx !== null;
  useDesktopEvent<unknown>(MENU_NAVIGATE, active, (payload) => ctx && void handleMenuNavigate(ctx, payload));
  useDesktopEvent<unknown>(MENU_NEW_WINDOW, active, () => ctx && void openWorkspaceWindow('/' + ctx.workspace));
  useDesktopEvent<unknown>(MENU_NAVIGATE_BACK, active, () => handleMenuHistory('back', () => isFocusInDialog()));
  useDesktopEvent<unknown>(MENU_NAVIGATE_FORWARD, active, () => handleMenuHistory('forward', () => isFocusInDialog()));
  useDesktopEvent<unknown>(WORKSPACE_WINDOW_NAVIGATE, true, (payload) => handleWindowNavigateEvent(w, payload));
  useDesktopEvent<unknown>(AUXILIARY_WINDOW_NAVIGATE, true, (payload) => handleWindowNavigateEvent(w, payload));
}

// Remembers this window's route on every change of path, query or fragment.
export function useWindowSessionUpkeep(w: { workspace: string | null; signedIn: boolean; path: string; label?: string }): void {
  const workspace = w.signedIn ? w.workspace : null;
  useEffect(() => {
    if (!workspace) return;
    void rememberRoute(w.path, workspace, document.title, w.label);
  }, [w.path, workspace, w.label]);
}

let restored = false;

// Once per page, in "main", as soon as a workspace is signed in.
export function useWindowSessionRestore(w: { workspace: string | null; signedIn: boolean; isAdmin: boolean; label?: string }): void {
  const label = w.label ?? currentWindowLabel();
  const workspace = w.signedIn ? w.workspace : null;
  useEffect(() => {
    if (label !== MAIN_LABEL || !workspace || restored) return;
    restored = true;
    void restoreWindowSessions(workspace, w.isAdmin);
  }, [label, workspace, w.isAdmin]);
}
