// Sidebar items (threads and artifacts) dragged onto a tarvel. A plain
// pointer drag, not the dnd-kit one: sources and targets live in different
// parts of the frame (sidebar rows, switcher entries), and the target is
// whatever registered zone is topmost under the pointer.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type PointerEvent as ReactPointerEvent, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { moveTarvelItem, type DropOutcome } from './item-moves';
import type { TarvelItem } from './item.ts';

export type { TarvelItem } from './item.ts';

export const DRAG_START_DISTANCE = 6;
export const DROP_FAILED_LOG = 'Failed to handle Tarvel item drop';

export type TarvelItemDropHandler = (item: TarvelItem, tarvelId: string, options: { copy: boolean }) => Promise<DropOutcome | void>;

interface Zone {
  tarvelId: string;
  element: HTMLElement | null;
  accepts: (item: TarvelItem) => boolean;
}

interface DragState {
  item: TarvelItem;
  x: number;
  y: number;
  overZone: symbol | null;
}

interface DragContextValue {
  register(key: symbol, zone: Zone): () => void;
  begin(item: TarvelItem, start: { x: number; y: number; pointerId: number }): void;
  dragging: DragState | null;
}

const DragContext = createContext<DragContextValue | null>(null);

// Registered zones in the stack of elements under the point, topmost first.
export function zoneAt<K>(stack: readonly Element[], zones: ReadonlyMap<K, Zone>, item: TarvelItem): K | null {
  for (const element of stack) {
    for (const [key, zone] of zones) {
      if (zone.element === element && zone.accepts(item)) return key;
    }
  }
  return null;
}

export interface TarvelItemDragProviderProps {
  children: ReactNode;
  // What a drop does; by default the item is previewed and moved (copied
  // when Alt is held over an artifact) through the service.
  onDrop?: TarvelItemDropHandler;
  // Told after a move or copy went through, e.g. to reconcile the sidebar lane.
  onMoved?: (outcome: DropOutcome) => void;
}

export function TarvelItemDragProvider({ children, onDrop, onMoved }: TarvelItemDragProviderProps) {
  const environment = useOptionalEnvironment();
  const zones = useRef(new Map<symbol, Zone>());
  const [dragging, setDragging] = useState<DragState | null>(null);
  const drop = useRef<TarvelItemDropHandler>(async () => undefined);
  drop.current = onDrop ?? ((item, tarvelId, options) => (environment ? moveTarvelItem(environment, item, tarvelId, options) : Promise.resolve()));
  const moved = useRef(onMoved);
  moved.current = onMoved;

  const register = useCallback((key: symbol, zone: Zone) => {
    zones.current.set(key, zone);
    return () => {
      zones.current.delete(key);
    };
  }, []);

  const begin = useCallback((item: TarvelItem, start: { x: number; y: number; pointerId: number }) => {
    const over = (x: number, y: number) => zoneAt(document.elementsFromPoint(x, y), zones.current, item);
    let active = false;
    const finish = () => {
      delete document.body.dataset.tarvelItemDragging;
      window.removeEventListener('pointermove', move, true);
      window.removeEventListener('pointerup', up, true);
      window.removeEventListener('pointercancel', cancel, true);
      window.removeEventListener('keydown', key, true);
      setDragging(null);
    };
    const move = (event: PointerEvent) => {
      if (event.pointerId !== start.pointerId) return;
      if (!active && Math.hypot(event.clientX - start.x, event.clientY - start.y) < DRAG_START_DISTANCE) return;
      active = true;
      event.preventDefault();
      document.body.dataset.tarvelItemDragging = '';
      setDragging({ item, x: event.clientX, y: event.clientY, overZone: over(event.clientX, event.clientY) });
    };
    const up = (event: PointerEvent) => {
      if (event.pointerId !== start.pointerId) return;
      finish();
      if (!active) return;
      swallowNextClick();
      const key = over(event.clientX, event.clientY);
      const zone = key ? zones.current.get(key) : undefined;
      if (!zone) return;
      const copy = event.altKey && item.kind === 'artifact';
      Promise.resolve()
        .then(() => drop.current(item, zone.tarvelId, { copy }))
        .then((outcome) => {
          if (outcome) moved.current?.(outcome);
        })
        .catch((error: unknown) => console.error(DROP_FAILED_LOG, error));
    };
    const cancel = (event: PointerEvent) => {
      if (event.pointerId === start.pointerId) finish();
    };
    const key = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && active) {
        event.preventDefault();
        finish();
      }
    };
    window.addEventListener('pointermove', move, true);
    window.addEventListener('pointerup', up, true);
    window.addEventListener('pointercancel', cancel, true);
    window.addEventListener('keydown', key, true);
  }, []);

  const value = useMemo(() => ({ register, begin, dragging }), [register, begin, dragging]);
  return (
    <DragContext.Provider value={value}>
      {children}
      {dragging
        ? createPortal(
            <div
              data-slot="tarvel-item-drag-preview"
              data-item-kind={dragging.item.kind}
              aria-hidden="true"
              style={{ position: 'fixed', left: dragging.x + 12, top: dragging.y + 8, pointerEvents: 'none', zIndex: 1000 }}
            >
              {dragging.item.title}
            </div>,
            document.body,
          )
        : null}
    </DragContext.Provider>
  );
}

function useOptionalEnvironment(): Environment | null {
  try {
    return useRelayEnvironment();
  } catch {
    return null;
  }
}

// The click that ends a drag must not also open the row it started on.
function swallowNextClick(): void {
  const swallow = (event: MouseEvent) => {
    event.stopPropagation();
    event.preventDefault();
  };
  window.addEventListener('click', swallow, { capture: true, once: true });
  setTimeout(() => window.removeEventListener('click', swallow, true), 0);
}

// Spread on the row that can be dragged: a primary-button pointer drag (not
// touch) that starts after 6 pixels. Outside a provider it does nothing.
export function useTarvelItemDragSource(item: TarvelItem | null): {
  onPointerDown: (event: ReactPointerEvent<HTMLElement>) => void;
  'data-tarvel-item-dragging'?: true;
} {
  const context = useContext(DragContext);
  const latest = useRef(item);
  latest.current = item;
  const onPointerDown = useCallback(
    (event: ReactPointerEvent<HTMLElement>) => {
      const current = latest.current;
      if (!context || !current || event.button !== 0 || event.pointerType === 'touch') return;
      context.begin(current, { x: event.clientX, y: event.clientY, pointerId: event.pointerId });
    },
    [context],
  );
  const dragging = context?.dragging && item && context.dragging.item.id === item.id && context.dragging.item.kind === item.kind;
  return dragging ? { onPointerDown, 'data-tarvel-item-dragging': true } : { onPointerDown };
}

const acceptOtherTarvels = (tarvelId: string) => (item: TarvelItem) => item.tarvelId !== tarvelId;

// A tarvel that takes dropped items: attach `ref` to its element. By
// default it accepts items of any other tarvel.
export function useTarvelDropZone(tarvelId: string, accepts?: (item: TarvelItem) => boolean): {
  ref: (element: HTMLElement | null) => void;
  isOver: boolean;
  canDrop: boolean;
} {
  const context = useContext(DragContext);
  const key = useRef(Symbol(tarvelId)).current;
  const zone = useRef<Zone>({ tarvelId, element: null, accepts: accepts ?? acceptOtherTarvels(tarvelId) });
  zone.current.tarvelId = tarvelId;
  zone.current.accepts = accepts ?? acceptOtherTarvels(tarvelId);
  useEffect(() => context?.register(key, zone.current), [context, key]);
  const ref = useCallback((element: HTMLElement | null) => {
    zone.current.element = element;
  }, []);
  const dragged = context?.dragging?.item;
  return { ref, isOver: context?.dragging?.overZone === key, canDrop: dragged ? zone.current.accepts(dragged) : false };
}
