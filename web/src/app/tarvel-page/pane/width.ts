// The tarvel pane's width: a fraction of the frame the person chose, turned
// into pixels that always leave the pane and the content room to work.
// Pure rules; the layout component only wires them to pointer, keys and
// storage.

export const PANE_STOPS: readonly number[] = [0.28, 0.5, 0.68];
export const DEFAULT_RATIO = 0.28;
export const MIN_PANE_PX = 300;
export const MIN_CONTENT_PX = 420;
export const SNAP_PX = 18;
// Letting go of the handle this close to the frame's left edge collapses
// the pane.
export const COLLAPSE_ZONE_PX = 200;
export const KEY_STEP = 0.03;
export const KEY_STEP_LARGE = 0.1;
// Enter steps to the first stop clearly above the current ratio, so a ratio
// a hair below a stop is not "stepped" onto the stop it already shows.
const STOP_MARGIN = 0.01;

export const ANIMATION_MS = 300;
export const COLLAPSED_PREVIEW_MIN_PX = 64;
export const NARROW_SHEET_PX = 360;
export const RUNS_DRAWER_MAX_PX = 440;

export type PaneFocus = 'setup_wizard' | 'page_details';
export const PANE_FOCUSES: readonly PaneFocus[] = ['setup_wizard', 'page_details'];
export const FOCUS_MIN_RATIO = 0.5;
// A widening smaller than this is not worth drawing the eye to.
const WIDENING_MARGIN = 0.01;
export const MAX_FOCUS_PULSES = 3;
export const PULSE_START_MS = 300;
export const PULSE_END_MS = 1_700;

export const RATIO_KEY = 'tarvels:agent-pane:ratio';
export const FOCUS_PULSES_KEY = 'tarvels:agent-pane:focus-pulses';
export const collapsedKey = (tarvelId: string): string => 'tarvels:agent-pane:collapsed:' + tarvelId;
export const focusRatioKey = (tarvelId: string, focus: PaneFocus): string => `tarvels:agent-pane:focus-ratio:${tarvelId}:${focus}`;

const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);
// Ratios are stored and compared as texts of a few digits: 0.03 steps must
// not drift into 0.30999999.
const tidy = (ratio: number) => Math.round(ratio * 10_000) / 10_000;

// The widest the pane may be in this frame: the content keeps its room, but
// the pane never goes below its own minimum, even when both cannot fit.
function upperPx(frameWidth: number): number {
  return Math.max(MIN_PANE_PX, frameWidth - MIN_CONTENT_PX);
}

export function paneWidthPx(ratio: number, frameWidth: number): number {
  return Math.round(clamp(ratio * frameWidth, MIN_PANE_PX, upperPx(frameWidth)));
}

// The share of the frame the pane really takes; the ratio the keys start
// from, so a press always moves what the person sees.
export function shownRatio(ratio: number, frameWidth: number): number {
  if (!(frameWidth > 0)) return ratio;
  return tidy(clamp(ratio * frameWidth, MIN_PANE_PX, upperPx(frameWidth)) / frameWidth);
}

export interface DragPoint {
  widthPx: number;
  ratio: number;
  // The pointer is in the collapse zone: letting go here collapses.
  collapses: boolean;
  // The stop the pane snapped to, if any.
  stop: number | null;
}

// `x` is the pointer's distance from the frame's left edge.
export function dragPoint(x: number, frameWidth: number): DragPoint {
  const collapses = x < COLLAPSE_ZONE_PX;
  let best: { stop: number; px: number; distance: number } | null = null;
  for (const stop of PANE_STOPS) {
    const px = paneWidthPx(stop, frameWidth);
    const distance = Math.abs(x - px);
    if (distance <= SNAP_PX && (!best || distance < best.distance)) best = { stop, px, distance };
  }
  if (best) return { widthPx: best.px, ratio: best.stop, collapses, stop: best.stop };
  const widthPx = Math.round(clamp(x, MIN_PANE_PX, upperPx(frameWidth)));
  return { widthPx, ratio: frameWidth > 0 ? tidy(widthPx / frameWidth) : DEFAULT_RATIO, collapses, stop: null };
}

export type HandleKey = 'ArrowLeft' | 'ArrowRight' | 'Enter';

// The ratio after a key on the open handle, or null for a key it ignores.
export function ratioAfterKey(key: string, shift: boolean, ratio: number, frameWidth: number): number | null {
  const current = shownRatio(ratio, frameWidth);
  if (key === 'Enter') return PANE_STOPS.find((stop) => stop > current + STOP_MARGIN) ?? PANE_STOPS[0];
  if (key !== 'ArrowLeft' && key !== 'ArrowRight') return null;
  const step = (shift ? KEY_STEP_LARGE : KEY_STEP) * (key === 'ArrowLeft' ? -1 : 1);
  // Kept within what the frame can show, so a run of presses past the edge
  // does not have to be undone press by press before anything moves.
  return shownRatio(current + step, frameWidth);
}

// A stored ratio; anything that is not a fraction of the frame reads as none.
export function parseRatio(text: string | null | undefined): number | null {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const value = Number(text);
  return Number.isFinite(value) && value > 0 && value <= 1 ? value : null;
}

export const formatRatio = (ratio: number): string => String(tidy(ratio));

// Only an explicit "0" means open: a tarvel seen for the first time starts
// collapsed.
export const parseCollapsed = (text: string | null | undefined): boolean => text !== '0';
export const formatCollapsed = (collapsed: boolean): string => (collapsed ? '1' : '0');

export function parsePulses(text: string | null | undefined): number {
  const value = Number(text);
  return typeof text === 'string' && Number.isInteger(value) && value >= 0 ? value : 0;
}

export function isPaneFocus(value: unknown): value is PaneFocus {
  return (PANE_FOCUSES as readonly unknown[]).includes(value);
}

// The ratio the pane shows: a focus uses the width chosen for it in this
// tarvel, else at least half the frame.
export function activeRatio(personRatio: number, focus: PaneFocus | null, focusChoice: number | null): number {
  if (!focus) return personRatio;
  return focusChoice ?? Math.max(personRatio, FOCUS_MIN_RATIO);
}

// Whether a change of focus that took the pane from `before` to `after`
// (shown ratios) should pulse the handle.
export function widensEnoughToPulse(before: number, after: number, pulsesSoFar: number): boolean {
  return after - before > WIDENING_MARGIN && pulsesSoFar < MAX_FOCUS_PULSES;
}

// The value the handle reports, in percent of the frame.
export function handlePercent(widthPx: number, frameWidth: number): number {
  return frameWidth > 0 ? Math.round((widthPx / frameWidth) * 100) : 0;
}
