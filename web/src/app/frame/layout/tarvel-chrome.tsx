// The tarvel chrome of the frame: which tarvel the page is in, its hue on
// the document root, and the last tarvel of the workspace in local storage.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { matchPath, useLocation } from 'react-router';
import { tarvelHueOf } from '@features/common/avatars/index.ts';
import { TarvelChromeContext, type CurrentTarvel, type LastTarvel, type TarvelChromeValue } from '@workspace/frame/index.ts';

export const LAST_TARVEL_KEY_PREFIX = 'tarvels-last-tarvel:';
export const TARVEL_HUE_ATTRIBUTE = 'data-tarvel-hue';

type KeyValue = Pick<Storage, 'getItem' | 'setItem'>;

function localStore(): KeyValue | undefined {
  try {
    return typeof localStorage === 'undefined' ? undefined : localStorage;
  } catch {
    return undefined;
  }
}

export function readLastTarvel(workspace: string, storage: KeyValue | undefined = localStore()): LastTarvel | null {
  let text: string | null | undefined;
  try {
    text = storage?.getItem(LAST_TARVEL_KEY_PREFIX + workspace);
  } catch {
    return null;
  }
  if (!text) return null;
  try {
    const value = JSON.parse(text) as unknown;
    if (typeof value !== 'object' || value === null) return null;
    const { name, settingsHref } = value as Record<string, unknown>;
    if (typeof name !== 'string' || name === '' || typeof settingsHref !== 'string') return null;
    return { name, settingsHref };
  } catch {
    return null;
  }
}

export function writeLastTarvel(workspace: string, tarvel: LastTarvel, storage: KeyValue | undefined = localStore()): void {
  try {
    storage?.setItem(LAST_TARVEL_KEY_PREFIX + workspace, JSON.stringify({ name: tarvel.name, settingsHref: tarvel.settingsHref }));
  } catch {
    // a full storage forgets the last tarvel; nothing depends on it
  }
}

export function isTarvelRoute(pathname: string): boolean {
  return matchPath({ path: '/:workspace/tarvels/:tarvelSlug', end: false }, pathname) !== null;
}

export interface TarvelChromeProviderProps {
  workspace: string;
  children: ReactNode;
}

const NavigationElementSetter = createContext<(element: HTMLElement | null) => void>(() => {});

// The place the tarvel's own navigation renders into; the frame draws it once.
export function TarvelNavigationOutlet({ className }: { className?: string }) {
  const setElement = useContext(NavigationElementSetter);
  return <div className={className} data-slot="tarvel-navigation" ref={setElement} />;
}

export function TarvelChromeProvider({ workspace, children }: TarvelChromeProviderProps) {
  const [tarvelNavigationElement, setTarvelNavigationElement] = useState<HTMLElement | null>(null);
  const location = useLocation();
  const tarvelRoute = isTarvelRoute(location.pathname);
  const [tarvel, setTarvelState] = useState<CurrentTarvel | null>(null);
  const [lastTarvel, setLastTarvel] = useState<LastTarvel | null>(() => readLastTarvel(workspace));
  const [tarvelChromeHidden, setTarvelChromeHidden] = useState(false);
  const [railOverlay, setRailOverlay] = useState(false);

  useEffect(() => setLastTarvel(readLastTarvel(workspace)), [workspace]);

  const setTarvel = useCallback((next: CurrentTarvel | null) => {
    setTarvelState((held) =>
      held && next && held.id === next.id && held.name === next.name && held.title === next.title && held.settingsHref === next.settingsHref && held.color === next.color
        ? held
        : next,
    );
  }, []);

  // Outside a tarvel's routes no tarvel is current, whatever a page said.
  const current = tarvelRoute ? tarvel : null;

  useEffect(() => {
    if (!current) return;
    const last = { name: current.name, settingsHref: current.settingsHref };
    writeLastTarvel(workspace, last);
    setLastTarvel((held) => (held && held.name === last.name && held.settingsHref === last.settingsHref ? held : last));
  }, [workspace, current]);

  const hue = current ? tarvelHueOf(current.color ?? null, current.title || current.name) : null;
  useEffect(() => {
    if (hue === null) return;
    const root = document.documentElement;
    root.setAttribute(TARVEL_HUE_ATTRIBUTE, String(hue));
    return () => root.removeAttribute(TARVEL_HUE_ATTRIBUTE);
  }, [hue]);

  const value = useMemo<TarvelChromeValue>(
    () => ({
      tarvelRoute,
      tarvel: current,
      lastTarvel,
      setTarvel,
      tarvelChromeHidden,
      setTarvelChromeHidden,
      tarvelNavigationElement,
      railOverlay,
      setRailOverlay,
    }),
    [tarvelRoute, current, lastTarvel, setTarvel, tarvelChromeHidden, tarvelNavigationElement, railOverlay],
  );
  return (
    <NavigationElementSetter.Provider value={setTarvelNavigationElement}>
      <TarvelChromeContext.Provider value={value}>{children}</TarvelChromeContext.Provider>
    </NavigationElementSetter.Provider>
  );
}
