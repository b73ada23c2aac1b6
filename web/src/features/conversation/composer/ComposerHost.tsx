// One floating composer for the page: surfaces (a tarvel's chat, a thread,
// an artifact's chat) register with the host, and the host docks the
// composer at the bottom of the active one's anchor. Each surface keeps its
// own draft (through its draft key), dirty flag and focus requests.
import { createContext, useCallback, useContext, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { Composer, type PublicComposerProps } from './Composer.tsx';
import { activeSurfaceKey, HOST_RESIZE_SETTLE_MS, placeComposer, type Placement } from './host-rules.ts';

export interface ComposerSurface {
  surfaceKey: string;
  // A new key is a new composer (its draft and its state).
  composerKey: string;
  anchorElement: HTMLElement | null;
  presentation?: 'full' | 'peek';
  bottomOffsetPx?: number;
  maxWidthPx?: number;
  // A dock over the anchor hides the composer.
  covered?: boolean;
  // Bumped to ask for the focus.
  focusToken?: number;
  composer: PublicComposerProps;
  // The composer's height, so the surface can leave room under its rows.
  onHeightChange?(heightPx: number): void;
}

interface HostContext {
  register(surface: ComposerSurface): () => void;
  activate(surfaceKey: string): void;
  dirty(surfaceKey: string): boolean;
}

const Context = createContext<HostContext | null>(null);

export function ComposerHost({ children }: { children: ReactNode }) {
  const [surfaces, setSurfaces] = useState<readonly ComposerSurface[]>([]);
  const [requested, setRequested] = useState<string | null>(null);
  const dirtyRef = useRef(new Map<string, boolean>());
  const register = useCallback((surface: ComposerSurface) => {
    setSurfaces((list) => [...list.filter((s) => s.surfaceKey !== surface.surfaceKey), surface]);
    return () => setSurfaces((list) => list.filter((s) => s !== surface));
  }, []);
  const value = useMemo<HostContext>(() => ({ register, activate: setRequested, dirty: (key) => dirtyRef.current.get(key) === true }), [register]);
  const activeKey = activeSurfaceKey(
    surfaces.map((s) => s.surfaceKey),
    requested,
  );
  const active = surfaces.find((s) => s.surfaceKey === activeKey) ?? null;
  return (
    <Context.Provider value={value}>
      {children}
      {active ? <FloatingComposer surface={active} onDirty={(dirty) => dirtyRef.current.set(active.surfaceKey, dirty)} /> : null}
    </Context.Provider>
  );
}

// Registers the surface while mounted; the latest props are used.
export function useComposerSurface(surface: ComposerSurface | null): { activate(): void; dirty: boolean } {
  const host = useContext(Context);
  useEffect(() => {
    if (!host || !surface) return;
    return host.register(surface);
  }, [host, surface]);
  return { activate: () => surface && host?.activate(surface.surfaceKey), dirty: surface ? (host?.dirty(surface.surfaceKey) ?? false) : false };
}

function FloatingComposer({ surface, onDirty }: { surface: ComposerSurface; onDirty(dirty: boolean): void }) {
  const [placement, setPlacement] = useState<Placement | null>(null);
  const [open, setOpen] = useState(surface.presentation !== 'peek');
  const box = useRef<HTMLDivElement>(null);
  const anchor = surface.anchorElement;

  const place = useCallback(() => {
    if (!anchor) return;
    const rect = anchor.getBoundingClientRect();
    setPlacement(placeComposer(rect, window.innerHeight, { maxWidthPx: surface.maxWidthPx, bottomOffsetPx: surface.bottomOffsetPx }));
  }, [anchor, surface.maxWidthPx, surface.bottomOffsetPx]);

  useLayoutEffect(() => {
    place();
    window.addEventListener('resize', place);
    window.addEventListener('scroll', place, true);
    let settle: ReturnType<typeof setTimeout> | undefined;
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(() => {
      clearTimeout(settle);
      settle = setTimeout(place, HOST_RESIZE_SETTLE_MS);
    });
    if (anchor) observer?.observe(anchor);
    return () => {
      window.removeEventListener('resize', place);
      window.removeEventListener('scroll', place, true);
      observer?.disconnect();
      clearTimeout(settle);
    };
  }, [place, anchor]);

  useEffect(() => setOpen(surface.presentation !== 'peek'), [surface.presentation, surface.composerKey]);

  const onHeight = surface.onHeightChange;
  useEffect(() => {
    const element = box.current;
    if (!element || !onHeight) return;
    onHeight(element.offsetHeight);
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => onHeight(element.offsetHeight));
    observer.observe(element);
    return () => observer.disconnect();
  }, [onHeight, open, surface.covered]);

  if (!placement || surface.covered) return null;
  return createPortal(
    <div
      ref={box}
      className="composer-host"
      data-slot="composer-host"
      data-surface={surface.surfaceKey}
      style={{ position: 'fixed', left: placement.left, width: placement.width, bottom: placement.bottom }}
    >
      {open ? (
        <Composer
          key={surface.composerKey}
          {...surface.composer}
          autoFocus={surface.composer.autoFocus || surface.presentation === 'peek'}
          focusKey={surface.focusToken}
          onDirtyChange={(dirty) => {
            onDirty(dirty);
            surface.composer.onDirtyChange?.(dirty);
          }}
        />
      ) : (
        <button type="button" className="composer-peek" data-slot="composer-peek" onFocus={() => setOpen(true)} onClick={() => setOpen(true)}>
          {surface.composer.placeholder ?? 'Type a message...'}
        </button>
      )}
    </div>,
    document.body,
  );
}
