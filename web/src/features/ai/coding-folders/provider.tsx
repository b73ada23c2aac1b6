// The workspace window's coding-folders controller for everything inside
// the frame. Only a desktop window has one; in a browser the hook answers
// null and the folder screens say the desktop application is needed.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { invoke, isDesktop } from '@ground/platform/index.ts';
import { getApiUrl } from '@data/transport/index.ts';
import { createCodingFoldersController, type CodingFoldersOptions, type DesktopCodingFolders } from './controller.ts';
import { createDeviceReader, type DeviceReader } from './device.ts';
import { tarvelAttention, waitsOnHookStatus, type Attention } from './folder-list.ts';
import { suggestionsOf, type FolderSuggestion } from './suggestions.ts';
import type { CodingFoldersController, CodingFoldersState, LocalRoot, WorkspaceTarvel } from '@workspace/local-folders/index.ts';
import { relocateRunsWith } from './useAgentPaneRelocateFolder.ts';

export const HOOK_HEALTH_REFRESH_MS = 5_000;
export const FOLDER_STATUS_REFRESHED = 'Folder status refreshed.';

let pageDevice: DeviceReader | null = null;

// The device record reader the whole page shares (the agent pane reads it too).
export function agentPaneDevice(): DeviceReader {
  pageDevice ??= createDeviceReader(() => invoke('agent_pane_device'));
  return pageDevice;
}

const CodingFoldersContext = createContext<CodingFoldersController | null>(null);

function browserStorage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export interface CodingFoldersProviderProps {
  workspace: string | null;
  // Empty while unknown: the controller then keeps no health memory.
  accountId: string | null;
  tarvels: readonly WorkspaceTarvel[];
  children: ReactNode;
  // Tests and the frame's fakes hand in their own.
  create?: (options: CodingFoldersOptions) => DesktopCodingFolders;
}

export function CodingFoldersProvider({ workspace, accountId, tarvels, children, create = createCodingFoldersController }: CodingFoldersProviderProps) {
  // The frame's record store, when there is one (a frame without the
  // service still has folders; moving waiting runs then waits for it).
  const environment = (useContext(ReactRelayContext)?.environment ?? null) as Environment | null;
  const [controller, setController] = useState<DesktopCodingFolders | null>(null);
  useEffect(() => {
    if (!workspace || !isDesktop()) {
      setController(null);
      return;
    }
    const c = create({
      workspace,
      apiUrl: getApiUrl(),
      accountId,
      invoke: (cmd, args) => invoke(cmd, args),
      device: agentPaneDevice(),
      relocateRuns: environment ? relocateRunsWith(environment) : undefined,
      focusTarget: window,
      storage: browserStorage(),
    });
    setController(c);
    void c.start();
    return () => c.dispose();
  }, [workspace, accountId, environment, create]);
  useEffect(() => {
    controller?.setTarvels([...tarvels]);
  }, [controller, tarvels]);
  return <CodingFoldersContext.Provider value={controller}>{children}</CodingFoldersContext.Provider>;
}

export function useCodingFolders(): CodingFoldersController | null {
  return useContext(CodingFoldersContext);
}

const noSubscription = () => () => {};
const nothing = () => null;

export function useCodingFoldersState(): CodingFoldersState | null {
  const controller = useCodingFolders();
  const subscribe = useCallback((l: () => void) => (controller ? controller.subscribe(l) : noSubscription()), [controller]);
  const snapshot = useCallback(() => (controller ? controller.getState() : null), [controller]);
  return useSyncExternalStore(subscribe, snapshot, nothing);
}

// Per tarvel, the strongest attention of its folders on this computer.
export function useCodingFolderAttention(): ReadonlyMap<string, Attention> {
  const state = useCodingFoldersState();
  const roots = state?.roots;
  return useMemo(() => tarvelAttention(roots ?? []), [roots]);
}

export function useCodingFolderSuggestions(): FolderSuggestion[] {
  const state = useCodingFoldersState();
  return useMemo(() => (state ? suggestionsOf(state) : []), [state]);
}

// While `roots` hold folders whose older hook status waits, hook health is
// re-checked every 5 seconds while the page is visible and `active` holds (a
// bulk repair, say, turns it off).
export function useHookHealthPolling(controller: CodingFoldersController | null, roots: readonly LocalRoot[], active: boolean): void {
  const waiting = waitsOnHookStatus(roots);
  useEffect(() => {
    if (!controller || !active || !waiting) return;
    const timer = setInterval(() => {
      if (typeof document === 'undefined' || document.visibilityState === 'visible') void controller.refreshCodexHookHealth().catch(() => undefined);
    }, HOOK_HEALTH_REFRESH_MS);
    return () => clearInterval(timer);
  }, [controller, active, waiting]);
}

// The same over the window's controller and all its roots, while a folder
// list is shown (`active`).
export function useHookHealthRefresh(active: boolean): void {
  const state = useCodingFoldersState();
  useHookHealthPolling(useCodingFolders(), state?.roots ?? NO_ROOTS, active);
}

const NO_ROOTS: readonly LocalRoot[] = [];
