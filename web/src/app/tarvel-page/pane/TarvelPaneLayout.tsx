// The tarvel's own pane on the left of its page ("Your AI" or the build
// view) and the content beside it, split by a handle of our own: the pane's
// pixel rules (stops, snapping, the collapse zone) are finer than a generic
// resizable panel offers.
import { createContext, useCallback, useContext, useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent as ReactKeyboardEvent, type PointerEvent as ReactPointerEvent, type ReactNode, type RefObject } from 'react';
import { Button, SMALL_SCREEN_QUERY, Sheet, cx, isFocusInDialog, useMediaQuery } from '@ground/kit/index.ts';
import { escapeLeavesBuild, isPaneToggleKey } from './keys.ts';
import { paneLayoutStore, type KeyValueStorage } from './layout-store.ts';
import {
  ANIMATION_MS,
  COLLAPSED_PREVIEW_MIN_PX,
  COLLAPSE_ZONE_PX,
  MAX_FOCUS_PULSES,
  PULSE_END_MS,
  PULSE_START_MS,
  activeRatio,
  dragPoint,
  handlePercent,
  paneWidthPx,
  ratioAfterKey,
  shownRatio,
  widensEnoughToPulse,
  type PaneFocus,
} from './width.ts';
import './tarvel-pane.css';

export type TarvelPaneMode = 'ai' | 'build';

export interface TarvelPaneLayoutProps {
  tarvelId: string;
  // "build" while the build view shows, in the pane or as its drawer.
  mode: TarvelPaneMode;
  // A focus widens the pane while it lasts.
  focus: PaneFocus | null;
  pane: ReactNode;
  content: ReactNode;
  // Leaves the build view (or closes its drawer).
  onLeaveBuild(): void;
  // Shown on the narrow screen's button.
  openQuestions: number;
  // Where the layout is remembered; the browser's local storage by default.
  storage?: KeyValueStorage | null;
  className?: string;
}

export const TARVEL_PANE_LABELS: Record<TarvelPaneMode, string> = { ai: 'Your AI', build: 'Build' };

// Something on the page (a link to a session, a request for the AI) opens
// the pane for now: shown, but the person's collapsed choice is kept.
export const TARVEL_PANE_OPEN_EVENT = 'tarvels:tarvel-pane-open';

export function openTarvelPaneForNow(tarvelId: string, target: EventTarget = window): void {
  target.dispatchEvent(new CustomEvent(TARVEL_PANE_OPEN_EVENT, { detail: { tarvelId } }));
}

export interface TarvelPaneControls {
  collapsed: boolean;
  narrow: boolean;
  open(): void;
  collapse(): void;
}

const TarvelPaneContext = createContext<TarvelPaneControls | null>(null);

// For what sits inside the pane or the content (a collapse button, say).
export function useTarvelPane(): TarvelPaneControls | null {
  return useContext(TarvelPaneContext);
}

// A frame resize is followed at once, not animated: animating every step of
// a window drag makes the pane lag behind the window.
const RESIZE_SETTLE_MS = 150;

interface TarvelState {
  id: string;
  collapsed: boolean;
  // Widths chosen during a focus, once read or chosen.
  focusChoices: Partial<Record<PaneFocus, number | null>>;
}

interface Drag {
  from: 'open' | 'collapsed';
  startX: number;
  x: number;
}

// A press that moves less than this is a click, not a drag.
const CLICK_SLOP_PX = 4;

function useFrameWidth(frame: RefObject<HTMLDivElement | null>): { width: number; resizing: boolean } {
  const [state, setState] = useState({ width: 0, resizing: false });
  useLayoutEffect(() => {
    const el = frame.current;
    if (!el) return undefined;
    const measured = () => el.getBoundingClientRect().width;
    setState({ width: measured(), resizing: false });
    if (typeof ResizeObserver !== 'function') return undefined;
    let settle: ReturnType<typeof setTimeout> | undefined;
    const observer = new ResizeObserver(() => {
      const width = measured();
      setState((old) => (old.width === width ? old : { width, resizing: old.width > 0 }));
      clearTimeout(settle);
      settle = setTimeout(() => setState((old) => (old.resizing ? { ...old, resizing: false } : old)), RESIZE_SETTLE_MS);
    });
    observer.observe(el);
    return () => {
      observer.disconnect();
      clearTimeout(settle);
    };
  }, [frame]);
  return state;
}

export function TarvelPaneLayout({ tarvelId, mode, focus, pane, content, onLeaveBuild, openQuestions, storage, className }: TarvelPaneLayoutProps) {
  const store = useMemo(() => paneLayoutStore(storage), [storage]);
  const frameRef = useRef<HTMLDivElement | null>(null);
  const { width: frameWidth, resizing } = useFrameWidth(frameRef);
  const narrow = useMediaQuery(SMALL_SCREEN_QUERY);
  const [sheetOpen, setSheetOpen] = useState(false);
  const [ratio, setRatio] = useState(() => store.ratio());
  const [tarvel, setTarvel] = useState<TarvelState>(() => ({ id: tarvelId, collapsed: store.collapsed(tarvelId), focusChoices: {} }));
  const [drag, setDrag] = useState<Drag | null>(null);
  const [pulsing, setPulsing] = useState(false);
  const label = TARVEL_PANE_LABELS[mode];

  // Another tarvel: its own collapsed flag and focus widths, and no drag
  // carried over from the last one.
  let current = tarvel;
  if (tarvel.id !== tarvelId) {
    current = { id: tarvelId, collapsed: store.collapsed(tarvelId), focusChoices: {} };
    setTarvel(current);
    setDrag(null);
  }
  const { collapsed } = current;
  const focusChoice = focus ? (current.focusChoices[focus] !== undefined ? current.focusChoices[focus]! : store.focusRatio(tarvelId, focus)) : null;
  const active = activeRatio(ratio, focus, focusChoice);
  const shown = shownRatio(active, frameWidth);
  const dragged = drag && frameWidth > 0 ? dragPoint(drag.x, frameWidth) : null;
  const widthPx = drag?.from === 'open' && dragged ? dragged.widthPx : paneWidthPx(active, frameWidth);

  const setCollapsed = useCallback(
    (value: boolean, remember = true) => {
      setTarvel((old) => (old.id === tarvelId ? { ...old, collapsed: value } : old));
      if (remember) store.setCollapsed(tarvelId, value);
    },
    [store, tarvelId],
  );

  // A width chosen during a focus belongs to that focus in this tarvel.
  const chooseRatio = useCallback(
    (value: number) => {
      if (focus) {
        store.setFocusRatio(tarvelId, focus, value);
        setTarvel((old) => (old.id === tarvelId ? { ...old, focusChoices: { ...old.focusChoices, [focus]: value } } : old));
      } else {
        store.setRatio(value);
        setRatio(value);
      }
    },
    [focus, store, tarvelId],
  );

  const pointerX = (event: { clientX: number }) => event.clientX - (frameRef.current?.getBoundingClientRect().left ?? 0);

  const onPointerDown = (from: Drag['from']) => (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.currentTarget.setPointerCapture?.(event.pointerId);
    const x = pointerX(event);
    setDrag({ from, startX: x, x });
  };
  const onPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const x = pointerX(event);
    setDrag((old) => (old ? { ...old, x } : old));
  };
  const onPointerUp = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const x = pointerX(event);
    setDrag(null);
    if (!(frameWidth > 0)) return;
    const point = dragPoint(x, frameWidth);
    const click = Math.abs(x - drag.startX) < CLICK_SLOP_PX;
    if (drag.from === 'open') {
      // A click is not a drag: the width stays as the person left it.
      if (click) return;
      if (point.collapses) setCollapsed(true);
      else chooseRatio(point.ratio);
    } else if (x > COLLAPSE_ZONE_PX) {
      chooseRatio(point.ratio);
      setCollapsed(false);
    } else if (click) {
      // A click on the folded handle unfolds it at the width last chosen;
      // the rail is too thin to be found as anything but a button.
      setCollapsed(false);
    }
  };
  const onPointerCancel = () => setDrag(null);

  const onHandleKey = (event: ReactKeyboardEvent<HTMLDivElement>) => {
    if (collapsed) {
      if (event.key !== 'ArrowRight' && event.key !== 'Enter') return;
      event.preventDefault();
      setCollapsed(false);
      return;
    }
    const next = ratioAfterKey(event.key, event.shiftKey, active, frameWidth);
    if (next === null) return;
    event.preventDefault();
    chooseRatio(next);
  };

  // The page-wide keys, reading the newest state through one ref so the
  // listener is added once.
  const keyState = useRef({ mode, narrow, collapsed, sheetOpen, onLeaveBuild, setCollapsed });
  keyState.current = { mode, narrow, collapsed, sheetOpen, onLeaveBuild, setCollapsed };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const now = keyState.current;
      if (isPaneToggleKey(event)) {
        const inSheet = Boolean(document.activeElement?.closest('.tarvel-pane-sheet'));
        if (isFocusInDialog() && !inSheet) return;
        event.preventDefault();
        if (now.narrow) {
          if (now.sheetOpen && now.mode === 'build') now.onLeaveBuild();
          else setSheetOpen(!now.sheetOpen);
        } else if (now.collapsed) now.setCollapsed(false);
        else if (now.mode === 'build') now.onLeaveBuild();
        else now.setCollapsed(true);
        return;
      }
      if (now.mode === 'build' && !now.narrow && !now.collapsed && escapeLeavesBuild(event)) {
        event.preventDefault();
        now.onLeaveBuild();
      }
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  useEffect(() => {
    const onOpen = (event: Event) => {
      const detail = (event as CustomEvent<{ tarvelId?: unknown }>).detail;
      if (detail?.tarvelId !== tarvelId) return;
      if (keyState.current.narrow) setSheetOpen(true);
      else keyState.current.setCollapsed(false, false);
    };
    window.addEventListener(TARVEL_PANE_OPEN_EVENT, onOpen);
    return () => window.removeEventListener(TARVEL_PANE_OPEN_EVENT, onOpen);
  }, [tarvelId]);

  // A focus that widens the pane draws the eye to the handle, a few times
  // in this browser profile's life and no more.
  const pulseTimers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const lastShown = useRef({ focus, shown });
  useEffect(() => {
    const before = lastShown.current;
    lastShown.current = { focus, shown };
    if (before.focus === focus || !focus || collapsed || narrow || !(frameWidth > 0)) return;
    if (!widensEnoughToPulse(before.shown, shown, store.pulses()) || !store.takePulse(MAX_FOCUS_PULSES)) return;
    pulseTimers.current.forEach(clearTimeout);
    pulseTimers.current = [setTimeout(() => setPulsing(true), PULSE_START_MS), setTimeout(() => setPulsing(false), PULSE_END_MS)];
  });
  useEffect(() => () => pulseTimers.current.forEach(clearTimeout), []);

  const controls = useMemo<TarvelPaneControls>(
    () => ({
      collapsed: narrow ? !sheetOpen : collapsed,
      narrow,
      open: () => (narrow ? setSheetOpen(true) : setCollapsed(false)),
      collapse: () => (narrow ? setSheetOpen(false) : setCollapsed(true)),
    }),
    [narrow, sheetOpen, collapsed, setCollapsed],
  );

  if (narrow) {
    return (
      <TarvelPaneContext.Provider value={controls}>
        <div ref={frameRef} className={cx('tarvel-pane-frame', className)} data-narrow="">
          <div className="tarvel-pane-content">{content}</div>
          <Sheet
            side="left"
            open={sheetOpen}
            onOpenChange={setSheetOpen}
            title={label}
            hideHeading
            className="tarvel-pane-sheet"
            trigger={
              <Button className="tarvel-pane-launcher" data-slot="tarvel-pane-launcher">
                {label}
                {openQuestions > 0 ? (
                  <span className="kit-badge" data-slot="tarvel-pane-questions">
                    {openQuestions}
                    <span className="kit-visually-hidden">{openQuestions === 1 ? ' open question' : ' open questions'}</span>
                  </span>
                ) : null}
              </Button>
            }
          >
            {pane}
          </Sheet>
        </div>
      </TarvelPaneContext.Provider>
    );
  }

  const percent = collapsed ? 0 : handlePercent(widthPx, frameWidth);
  const handle = (
    <div
      role="separator"
      aria-orientation="vertical"
      aria-label={collapsed ? `Open ${label}` : `Resize ${label}`}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={percent}
      aria-valuetext={`${percent}%`}
      tabIndex={0}
      className="tarvel-pane-handle"
      data-slot="tarvel-pane-handle"
      data-collapsed={collapsed ? '' : undefined}
      data-dragging={drag ? '' : undefined}
      data-pulsing={pulsing ? '' : undefined}
      onPointerDown={onPointerDown(collapsed ? 'collapsed' : 'open')}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerUp}
      onPointerCancel={onPointerCancel}
      onLostPointerCapture={onPointerCancel}
      onKeyDown={onHandleKey}
    />
  );
  const animate = !drag && !resizing;
  return (
    <TarvelPaneContext.Provider value={controls}>
      <div ref={frameRef} className={cx('tarvel-pane-frame', className)} style={{ ['--tarvel-pane-animation' as string]: `${ANIMATION_MS}ms` }}>
        {collapsed ? <div className="tarvel-pane-rail">{handle}</div> : null}
        <aside
          className="tarvel-pane"
          data-slot="tarvel-pane"
          aria-label={label}
          data-mode={mode}
          data-collapsed={collapsed ? '' : undefined}
          data-animate={animate ? '' : undefined}
          data-dimmed={drag?.from === 'open' && dragged?.collapses ? '' : undefined}
          inert={collapsed}
          style={{ width: collapsed ? 0 : widthPx }}
        >
          <div className="tarvel-pane-body">{pane}</div>
          {collapsed ? null : handle}
        </aside>
        {drag?.from === 'collapsed' ? <div className="tarvel-pane-preview" data-slot="tarvel-pane-preview" style={{ width: Math.max(COLLAPSED_PREVIEW_MIN_PX, drag.x) }} /> : null}
        <div className="tarvel-pane-content">{content}</div>
      </div>
    </TarvelPaneContext.Provider>
  );
}
