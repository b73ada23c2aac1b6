// Native menu commands into the focused workspace window, and the window's
// menu state back out. The menu is shared by every window, so the state
// sent last wins: each window sends its own whenever it gains focus and
// whenever it changes while focused.
import { useCallback, useEffect, useMemo, useRef } from 'react';
import { listenWithMenuReplay } from '@data/boot/index.ts';
import { isFocusInDialog } from '@ground/kit/index.ts';
import { invoke, isDesktop } from '@ground/platform/index.ts';

export const MENU_COMMAND_EVENT = 'menu-command';
export const MENU_OPEN_SEARCH_EVENT = 'menu-open-search';
export const MENU_TARVEL_LIMIT = 9;

export interface WorkspaceMenuState {
  enabled: Record<string, boolean>;
  tarvels: string[];
}

export function workspaceMenuStateOf(enabled: Readonly<Record<string, boolean>>, tarvelTitles: readonly string[]): WorkspaceMenuState {
  return { enabled: { ...enabled }, tarvels: tarvelTitles.slice(0, MENU_TARVEL_LIMIT) };
}

export interface RunCommandOptions {
  // Picked from a command list inside a dialog, which may run commands.
  fromList?: boolean;
}

// Whether a command id runs now, and runs it.
export function runWorkspaceCommand(
  id: string,
  commands: Readonly<Record<string, () => void>>,
  enabled: Readonly<Record<string, boolean>>,
  options: RunCommandOptions = {},
  focusInDialog: () => boolean = () => isFocusInDialog(),
): boolean {
  const command = Object.prototype.hasOwnProperty.call(commands, id) ? commands[id] : undefined;
  if (!command || enabled[id] === false) return false;
  if (!options.fromList && focusInDialog()) return false;
  command();
  return true;
}

export interface MenuBridgeOptions {
  // Command id (the menu's ids, e.g. "new-tarvel") → what it does here.
  commands: Readonly<Record<string, () => void>>;
  // Which commands can run now; an id set to false is refused.
  enabled: Readonly<Record<string, boolean>>;
  // The rail's tarvel titles in order; the first nine are numbered in the menu.
  tarvelTitles: readonly string[];
  openSearch?: () => void;
}

function sendMenuState(state: WorkspaceMenuState): void {
  if (!isDesktop()) return;
  invoke('set_workspace_menu_state', { state }).catch(() => {});
}

function useReplayedEvent(event: string, handler: (payload: unknown) => void): void {
  const latest = useRef(handler);
  latest.current = handler;
  useEffect(() => {
    if (!isDesktop()) return undefined;
    let stop: (() => void) | undefined;
    let stopped = false;
    listenWithMenuReplay<unknown>(event, (e) => latest.current(e.payload)).then(
      (unlisten) => (stopped ? unlisten() : (stop = unlisten)),
      () => {},
    );
    return () => {
      stopped = true;
      stop?.();
    };
  }, [event]);
}

export interface MenuBridge {
  run(id: string, options?: RunCommandOptions): boolean;
}

export function useMenuBridge(options: MenuBridgeOptions): MenuBridge {
  const latest = useRef(options);
  latest.current = options;
  const run = useCallback((id: string, runOptions?: RunCommandOptions) => runWorkspaceCommand(id, latest.current.commands, latest.current.enabled, runOptions), []);

  useReplayedEvent(MENU_COMMAND_EVENT, (payload) => {
    if (typeof payload === 'string') run(payload);
  });
  useReplayedEvent(MENU_OPEN_SEARCH_EVENT, () => {
    if (!isFocusInDialog()) latest.current.openSearch?.();
  });

  const state = useMemo(() => workspaceMenuStateOf(options.enabled, options.tarvelTitles), [options.enabled, options.tarvelTitles]);
  const stateKey = JSON.stringify(state);
  const stateRef = useRef(state);
  stateRef.current = state;

  useEffect(() => {
    const onFocus = () => sendMenuState(stateRef.current);
    window.addEventListener('focus', onFocus);
    return () => window.removeEventListener('focus', onFocus);
  }, []);
  useEffect(() => {
    if (document.hasFocus()) sendMenuState(stateRef.current);
  }, [stateKey]);

  return useMemo(() => ({ run }), [run]);
}
