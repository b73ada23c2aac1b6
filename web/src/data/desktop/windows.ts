// The windows the interface creates, and how an existing one is brought
// forward instead. Every "open in a window" of the interface ends here.
import { currentWindowLabel, emitTo, invoke, windowLabels } from '@ground/platform/index.ts';
import { auxiliaryKindOfRoute, AUXILIARY_WINDOWS, type AuxiliaryKind } from '@data/boot/index.ts';
import { MAIN_LABEL } from '@data/boot/index.ts';

export const WORKSPACE_PREFIX = 'workspace-';
export const MAX_NUMBERED_WINDOWS = 32;
export const WORKSPACE_WINDOW_NAVIGATE = 'workspace-window-navigate';
export const AUXILIARY_WINDOW_NAVIGATE = 'auxiliary-window-navigate';
export const MEETING_WINDOW_SWITCH = 'meeting-window-switch';
export const MEETING_LABEL = 'meeting';
export const APP_TITLE = 'Tarvels';
// A window the shell does not report within this time is taken as created.
export const CREATE_WAIT_MS = 1_000;
export const CASCADE_STEP = 32;
export const CASCADE_STEPS = 8;

export const WORKSPACE_WINDOW_FAILURE = 'Failed to open workspace window';
export const MEETING_WINDOW_FAILURE = 'Failed to open meeting window';

export interface WindowSpec {
  width: number;
  height: number;
  minWidth: number;
  minHeight: number;
  title: string;
  overlay: boolean;
  dragDrop?: boolean;
}

// Sizes and chrome of each window the interface makes.
export const WINDOW_TABLE = {
  main: { width: 1200, height: 800, minWidth: 800, minHeight: 600, title: APP_TITLE, overlay: true, dragDrop: false },
  workspace: { width: 1200, height: 800, minWidth: 800, minHeight: 600, title: APP_TITLE, overlay: true, dragDrop: false },
  settings: { width: 1200, height: 800, minWidth: 800, minHeight: 600, title: 'Settings', overlay: true },
  'team-setup': { width: 1200, height: 800, minWidth: 800, minHeight: 600, title: 'Create a team', overlay: true },
  meeting: { width: 1180, height: 780, minWidth: 860, minHeight: 560, title: '', overlay: true },
} as const satisfies Record<string, WindowSpec>;

function base36(length: number): string {
  let out = '';
  for (const b of crypto.getRandomValues(new Uint8Array(length))) out += (b % 36).toString(36);
  return out;
}

// The lowest "workspace-N" (1 to 32) that is not open; when all are, one
// made unique by the time and a random tail.
export function nextWorkspaceWindowLabel(open: readonly string[], now: number = Date.now()): string {
  const taken = new Set(open);
  for (let n = 1; n <= MAX_NUMBERED_WINDOWS; n++) {
    const label = WORKSPACE_PREFIX + n;
    if (!taken.has(label)) return label;
  }
  return WORKSPACE_PREFIX + now.toString(36) + '-' + base36(6);
}

// ---- cascade -----------------------------------------------------------------

export interface Point {
  x: number;
  y: number;
}

// Each asking window steps its new windows down and right, eight steps and
// round again, so a burst of new windows does not stack on one spot.
export class CascadeCounter {
  private readonly counters = new Map<string, number>();

  next(label: string): number {
    const n = this.counters.get(label) ?? 0;
    this.counters.set(label, (n + 1) % CASCADE_STEPS);
    return n;
  }
}

export function cascadePosition(outer: Point, scaleFactor: unknown, n: number): Point {
  const scale = typeof scaleFactor === 'number' && Number.isFinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1;
  const offset = (n + 1) * CASCADE_STEP;
  return { x: Math.round(outer.x / scale) + offset, y: Math.round(outer.y / scale) + offset };
}

const cascade = new CascadeCounter();

function isPoint(value: unknown): value is Point {
  const p = value as Point | null;
  return typeof p === 'object' && p !== null && Number.isFinite(p.x) && Number.isFinite(p.y);
}

// Where a window asked for by `asking` goes; undefined (centred) when the
// asking window's position is unknown.
export async function cascadeFrom(asking: string | undefined, counter: CascadeCounter = cascade): Promise<Point | undefined> {
  if (!asking) return undefined;
  try {
    const [outer, scale] = await Promise.all([
      invoke<unknown>('plugin:window|outer_position', { label: asking }),
      invoke<unknown>('plugin:window|scale_factor', { label: asking }).catch(() => 1),
    ]);
    if (!isPoint(outer)) return undefined;
    return cascadePosition(outer, scale, counter.next(asking));
  } catch {
    return undefined;
  }
}

// ---- open or focus -------------------------------------------------------------

export async function bringForward(label: string): Promise<void> {
  for (const cmd of ['show', 'unminimize', 'set_focus']) {
    try {
      await invoke('plugin:window|' + cmd, { label });
    } catch {
      // a window that cannot be brought forward is still the one asked for
    }
  }
}

export interface OpenOrFocusOptions {
  path: string;
  title: string;
  width: number;
  height: number;
  minWidth: number;
  minHeight: number;
  center?: boolean;
  resizable?: boolean;
  overlay?: boolean;
  dragDrop?: boolean;
  position?: Point;
  failureText: string;
}

export interface Timers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(id: unknown): void;
}

const realTimers: Timers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (id) => globalThis.clearTimeout(id as ReturnType<typeof setTimeout>),
};

function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === 'string') return error;
  return '';
}

// Answers whether the window was already open.
export async function openOrFocusWindow(label: string, options: OpenOrFocusOptions, timers: Timers = realTimers): Promise<boolean> {
  const open = await windowLabels();
  if (open.includes(label)) {
    await bringForward(label);
    return true;
  }
  const windowOptions: Record<string, unknown> = {
    label,
    url: options.path,
    title: options.title,
    width: options.width,
    height: options.height,
    minWidth: options.minWidth,
    minHeight: options.minHeight,
    center: options.position ? false : (options.center ?? true),
    visible: false,
    focus: true,
    resizable: options.resizable ?? true,
  };
  if (options.position) {
    windowOptions.x = options.position.x;
    windowOptions.y = options.position.y;
  }
  if (options.overlay) {
    windowOptions.titleBarStyle = 'overlay';
    windowOptions.hiddenTitle = true;
  }
  if (options.dragDrop !== undefined) windowOptions.dragDropEnabled = options.dragDrop;
  await new Promise<void>((resolve, reject) => {
    const timer = timers.setTimeout(resolve, CREATE_WAIT_MS);
    invoke('plugin:webview|create_webview_window', { options: windowOptions }).then(
      () => {
        timers.clearTimeout(timer);
        resolve();
      },
      (error: unknown) => {
        timers.clearTimeout(timer);
        reject(new Error(errorText(error) || options.failureText));
      },
    );
  });
  const after = await windowLabels();
  if (!after.includes(label)) throw new Error(options.failureText);
  return false;
}

// Opens the route in a browsing context of the page itself: the last resort
// when the shell cannot make a window.
export function openInPageWindow(path: string): void {
  window.open(path, '_blank', 'noopener,noreferrer');
}

// ---- operations ------------------------------------------------------------------

export async function openMainWindow(route: string): Promise<void> {
  try {
    const open = await windowLabels();
    if (open.includes(MAIN_LABEL)) {
      await emitTo(MAIN_LABEL, WORKSPACE_WINDOW_NAVIGATE, route).catch(() => {});
      await bringForward(MAIN_LABEL);
      return;
    }
    const spec = WINDOW_TABLE.main;
    await openOrFocusWindow(MAIN_LABEL, { ...spec, path: route, failureText: WORKSPACE_WINDOW_FAILURE });
  } catch {
    openInPageWindow(route);
  }
}

export interface WorkspaceWindowOptions {
  title?: string | null;
  windowLabel?: string;
  fallbackOnError?: boolean;
}

export async function openWorkspaceWindow(route: string, options: WorkspaceWindowOptions = {}): Promise<void> {
  try {
    let label = options.windowLabel;
    if (!label?.startsWith(WORKSPACE_PREFIX)) {
      // When the open windows cannot be listed, the first number is taken.
      const open = await windowLabels().catch(() => [] as string[]);
      label = nextWorkspaceWindowLabel(open);
    }
    // A window reopened under its own label goes back where the shell's
    // window-state saver puts it; only new ones cascade.
    const position = options.windowLabel ? undefined : await cascadeFrom(currentWindowLabel());
    const spec = WINDOW_TABLE.workspace;
    await openOrFocusWindow(label, {
      ...spec,
      path: route,
      title: options.title?.trim() || APP_TITLE,
      position,
      failureText: WORKSPACE_WINDOW_FAILURE,
    });
  } catch (error) {
    if (options.fallbackOnError === false) throw error;
    openInPageWindow(route);
  }
}

export async function openMainAndCloseCurrent(route: string): Promise<void> {
  await openMainWindow(route);
  await invoke('plugin:window|close', { label: currentWindowLabel() }).catch(() => {});
}

function firstSegment(route: string): string {
  return route.split(/[?#]/)[0].split('/').filter((s) => s !== '')[0] ?? '';
}

// The auxiliary kind of a route that may or may not carry the workspace.
export function routeAuxiliaryKind(route: string, workspace?: string): AuxiliaryKind | null {
  if (workspace !== undefined) return auxiliaryKindOfRoute(route, workspace);
  return auxiliaryKindOfRoute(route, '') ?? auxiliaryKindOfRoute(route, firstSegment(route));
}

export interface AuxiliaryWindowOptions {
  navigateExisting?: boolean;
  fallbackOnError?: boolean;
  workspace?: string;
}

export function auxiliaryWindowFailure(kind: AuxiliaryKind): string {
  return 'Failed to open ' + AUXILIARY_WINDOWS[kind].title;
}

// Answers whether the route was one of this kind (only then is anything opened).
export async function openAuxiliaryWindow(kind: AuxiliaryKind, route: string, options: AuxiliaryWindowOptions = {}): Promise<boolean> {
  if (routeAuxiliaryKind(route, options.workspace) !== kind) return false;
  const definition = AUXILIARY_WINDOWS[kind];
  try {
    const open = await windowLabels();
    if (open.includes(definition.label)) {
      if (options.navigateExisting) await emitTo(definition.label, AUXILIARY_WINDOW_NAVIGATE, route).catch(() => {});
      await bringForward(definition.label);
      return true;
    }
    await openOrFocusWindow(definition.label, { ...WINDOW_TABLE[kind], path: route, failureText: auxiliaryWindowFailure(kind) });
  } catch (error) {
    if (options.fallbackOnError === false) throw error;
    openInPageWindow(route);
  }
  return true;
}

export interface MeetingWindowRequest {
  path: string;
  meetingId?: string | null;
  title: string;
}

function nameAndMessage(error: unknown): string {
  if (error instanceof Error) return error.name + ': ' + error.message;
  return String(error);
}

export async function openMeetingWindow(request: MeetingWindowRequest): Promise<void> {
  const attempt = async () => {
    await openOrFocusWindow(MEETING_LABEL, {
      ...WINDOW_TABLE.meeting,
      path: request.path,
      title: request.title,
      failureText: MEETING_WINDOW_FAILURE,
    });
    await emitTo(MEETING_LABEL, MEETING_WINDOW_SWITCH, { path: request.path, meetingId: request.meetingId ?? null, title: request.title });
    await invoke('plugin:window|set_title', { label: MEETING_LABEL, value: request.title });
  };
  try {
    await attempt();
  } catch (error) {
    console.error('openMeetingWindow failed for ' + request.path + ': ' + nameAndMessage(error));
    try {
      await attempt();
    } catch (retryError) {
      console.error('openMeetingWindow retry failed for ' + request.path + ': ' + String(retryError));
    }
  }
}
