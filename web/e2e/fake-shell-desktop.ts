// The fake shell's windows, updater and desktop-integration commands. Kept
// apart from fake-shell.ts, which registers them; a test reaches this state
// through `desktopOf(shell)`:
// - `windows`: label → {title, x, y, scale, visible, focused, minimized,
//   maximized, fullscreen, options}; `options` holds what the page asked
//   for when it created the window. `place(label, {x, y, scale})` moves one;
// - `updater`: `answers` played in order by "plugin:updater|check" (an
//   update {version, date?, body?}, null for none, or {error} to fail; the
//   last one repeats), `checks`, `installs`, the download `chunks`;
// - `cliStatus`, `repair` (an answer, or {error}), `cliSignIn` (the answer of
//   start_cli_desktop_sign_in), `relaunches`, `shown`, `dismissed`.
// - workspace signals: `menuStates` ({window, state} per
//   set_workspace_menu_state), `zooms` ({window, direction}), `appMenus`
//   (show_app_menu calls), `idle` (the answer of get_system_idle_state), and
//   `notificationPermission` ("granted", "denied" or "prompt"; a request while
//   "prompt" turns it into `permissionAnswer`). The application's own build
//   has no notification facility yet and refuses both permission commands;
//   the page takes that as granted.
// - the open dialog: `dialogAnswers` are what the person chooses in the next
//   dialogs, in order (a path, a list of paths, or null to cancel; none
//   left: cancelled), answered in the dialog's shape as the application
//   does (a single choice takes the first path); `dialogs` records each
//   dialog shown ({window, title, directory, multiple, defaultPath}).
import type { FakeShell } from './fake-shell.ts';
import { describe, Rejection } from './fake-shell.ts';

export interface FakeWindow {
  title: string;
  x: number;
  y: number;
  scale: number;
  visible: boolean;
  focused: boolean;
  minimized: boolean;
  maximized: boolean;
  fullscreen: boolean;
  options?: Record<string, unknown>;
}

type Failure = { error: string };
export type DialogAnswer = string | string[] | null;
export interface ShownDialog {
  window: string;
  title: string;
  directory: boolean;
  multiple: boolean;
  defaultPath: string | null;
}

// The dialog's options checked with the application's texts.
function dialogOptions(args: Record<string, unknown>): Omit<ShownDialog, 'window'> {
  const bad = (text: string) => new Rejection(`invalid args \`options\` for command \`open\`: ${text}`);
  if (!('options' in args)) throw bad('command open missing required key options');
  const o = args.options;
  if (typeof o !== 'object' || o === null || Array.isArray(o)) throw bad(`invalid type: ${describe(o)}, expected a map`);
  const options = o as Record<string, unknown>;
  const read = <T>(key: string, type: 'string' | 'boolean', fallback: T): T => {
    const v = options[key];
    if (v === undefined || v === null) return fallback;
    if (typeof v !== type) throw bad(`\`${key}\`: invalid type: ${describe(v)}, expected a ${type}`);
    return v as T;
  };
  return {
    title: read('title', 'string', 'Open'),
    directory: read('directory', 'boolean', false),
    multiple: read('multiple', 'boolean', false),
    defaultPath: read<string | null>('defaultPath', 'string', null),
  };
}

export type UpdaterAnswer = { version: string; date?: string; body?: string } | null | Failure;

const isFailure = (v: unknown): v is Failure => typeof v === 'object' && v !== null && 'error' in v;

export class FakeDesktop {
  readonly windows = new Map<string, FakeWindow>();
  readonly loading: string[] = [];
  readonly updater = { answers: [null] as UpdaterAnswer[], checks: 0, installs: 0, chunks: [60, 40] };
  cliStatus: unknown = {
    cliAvailable: true,
    cliInstalled: true,
    cliBroken: false,
    installState: 'current',
    repairAction: 'none',
    warning: null,
    automaticInstallError: null,
  };
  repair: unknown = { repaired: true, message: 'Repaired' };
  cliSignIn: unknown = { state: 'already_signed_in' };
  relaunches = 0;
  readonly shown: unknown[] = [];
  readonly dismissed: string[][] = [];
  // ---- workspace signals
  readonly menuStates: { window: string; state: unknown }[] = [];
  readonly zooms: { window: string; direction: unknown }[] = [];
  appMenus = 0;
  idle: { supported: boolean; idleMs: number; sampledAtMs?: number } = { supported: false, idleMs: 0 };
  notificationPermission: 'granted' | 'denied' | 'prompt' = 'granted';
  permissionAnswer: 'granted' | 'denied' = 'granted';
  // ----
  readonly dialogAnswers: DialogAnswer[] = [];
  readonly dialogs: ShownDialog[] = [];
  private nextRid = 1;

  constructor(private readonly shell: FakeShell) {}

  window(label: string): FakeWindow {
    let w = this.windows.get(label);
    if (!w) {
      w = { title: 'Tarvels', x: 100, y: 80, scale: 1, visible: true, focused: false, minimized: false, maximized: false, fullscreen: false };
      this.windows.set(label, w);
    }
    return w;
  }

  place(label: string, at: { x?: number; y?: number; scale?: number }): void {
    Object.assign(this.window(label), at);
  }

  // Open windows in creation order, counting those whose page still loads.
  labels(): string[] {
    const open = this.shell.labels();
    return [...open, ...this.loading.filter((l) => !open.includes(l))];
  }

  private target(call: { window: string; args: Record<string, unknown> }): string {
    const label = typeof call.args.label === 'string' ? call.args.label : call.window;
    if (!this.labels().includes(label)) throw new Rejection(`window \`${label}\` not found`);
    return label;
  }

  private focus(label: string): void {
    for (const [l, w] of this.windows) w.focused = l === label;
    this.window(label).focused = true;
  }

  facilities(): Record<string, (call: { window: string; args: Record<string, unknown> }) => unknown> {
    const query = (read: (w: FakeWindow) => unknown) => (call: { window: string; args: Record<string, unknown> }) => read(this.window(this.target(call)));
    const act = (change: (w: FakeWindow, label: string, args: Record<string, unknown>) => void) => (call: { window: string; args: Record<string, unknown> }) => {
      const label = this.target(call);
      change(this.window(label), label, call.args);
      return null;
    };
    return {
      'plugin:window|get_all_windows': () => this.labels(),
      'plugin:window|title': query((w) => w.title),
      'plugin:window|is_visible': query((w) => w.visible),
      'plugin:window|is_focused': query((w) => w.focused),
      'plugin:window|is_minimized': query((w) => w.minimized),
      'plugin:window|is_maximized': query((w) => w.maximized),
      'plugin:window|is_fullscreen': query((w) => w.fullscreen),
      'plugin:window|outer_position': query((w) => ({ x: Math.round(w.x * w.scale), y: Math.round(w.y * w.scale) })),
      'plugin:window|scale_factor': query((w) => w.scale),
      'plugin:window|set_title': act((w, _l, args) => {
        if (typeof args.value !== 'string') throw new Rejection('invalid args `value` for command `set_title`: invalid type: null, expected a string');
        w.title = args.value;
      }),
      'plugin:window|show': act((w) => void (w.visible = true)),
      'plugin:window|unminimize': act((w) => void (w.minimized = false)),
      'plugin:window|minimize': act((w) => void (w.minimized = true)),
      'plugin:window|set_focus': act((_w, label) => this.focus(label)),
      'plugin:window|toggle_maximize': act((w) => void (w.maximized = !w.maximized)),
      'plugin:window|set_fullscreen': act((w, _l, args) => void (w.fullscreen = args.value === true)),
      'plugin:window|close': act((_w, label) => {
        this.windows.delete(label);
        const at = this.loading.indexOf(label);
        if (at >= 0) this.loading.splice(at, 1);
        if (this.shell.labels().includes(label)) void this.shell.window(label).close();
      }),
      'plugin:webview|create_webview_window': (call) => {
        const options = call.args.options as Record<string, unknown> | undefined;
        if (typeof options !== 'object' || options === null) throw new Rejection('invalid args `options` for command `create_webview_window`: command create_webview_window missing required key options');
        const label = options.label;
        if (typeof label !== 'string') throw new Rejection('invalid args `options` for command `create_webview_window`: missing field `label`');
        if (this.labels().includes(label)) throw new Rejection(`a window with label \`${label}\` already exists`);
        if ((typeof options.x === 'number') !== (typeof options.y === 'number'))
          throw new Rejection(`invalid args \`options\` for command \`create_webview_window\`: \`${typeof options.x === 'number' ? 'y' : 'x'}\`: a position needs both \`x\` and \`y\``);
        const url = typeof options.url === 'string' && options.url !== '' ? options.url : 'index.html';
        const w = this.window(label);
        Object.assign(w, {
          title: typeof options.title === 'string' ? options.title : '',
          options,
          x: typeof options.x === 'number' ? options.x : 300,
          y: typeof options.y === 'number' ? options.y : 200,
          scale: 1,
          // The window-state saver shows and focuses what the page made hidden.
          visible: true,
        });
        this.focus(label);
        this.loading.push(label);
        void this.shell
          .open(label, url.startsWith('/') ? url : '/' + url)
          // A window still loading when the application closes.
          .catch(() => {})
          .finally(() => {
          const at = this.loading.indexOf(label);
          if (at >= 0) this.loading.splice(at, 1);
        });
        return null;
      },
      'plugin:notification|is_permission_granted': () =>
        this.notificationPermission === 'prompt' ? null : this.notificationPermission === 'granted',
      'plugin:notification|request_permission': () => {
        if (this.notificationPermission === 'prompt') this.notificationPermission = this.permissionAnswer;
        return this.notificationPermission;
      },
      'plugin:dialog|open': (call) => {
        const shown = { window: call.window, ...dialogOptions(call.args) };
        this.dialogs.push(shown);
        const answer = this.dialogAnswers.length > 0 ? this.dialogAnswers.shift() : null;
        const paths = answer === null || answer === undefined ? [] : Array.isArray(answer) ? answer : [answer];
        if (paths.length === 0) return null;
        return shown.multiple ? [...paths] : paths[0];
      },
      'plugin:updater|check': () => {
        const answers = this.updater.answers;
        const answer = answers[Math.min(this.updater.checks++, answers.length - 1)];
        if (isFailure(answer)) throw new Rejection(answer.error);
        if (answer === null) return null;
        return { rid: this.nextRid++, currentVersion: '2.19.0', version: answer.version, date: answer.date ?? null, body: answer.body ?? null, rawJson: {} };
      },
      'plugin:updater|download_and_install': (call) => {
        const channel = call.args.onEvent;
        this.updater.installs += 1;
        if (typeof channel === 'string') {
          const total = this.updater.chunks.reduce((a, b) => a + b, 0);
          void (async () => {
            await this.shell.emit(channel, { event: 'Started', data: { contentLength: total } }, call.window);
            for (const chunkLength of this.updater.chunks) await this.shell.emit(channel, { event: 'Progress', data: { chunkLength } }, call.window);
            await this.shell.emit(channel, { event: 'Finished' }, call.window);
          })();
        }
        return null;
      },
    };
  }

  commands(): Record<string, { args: [string, 'text' | 'bool' | 'list' | { record: string }, boolean?][]; run: (call: { window: string; args: Record<string, unknown> }) => unknown }> {
    const answer = (v: unknown) => {
      if (isFailure(v)) throw new Rejection(v.error);
      return v;
    };
    return {
      apply_window_chrome: { args: [['label', 'text']], run: () => null },
      open_app_log_file: { args: [], run: () => null },
      check_cli_status: { args: [], run: () => answer(this.cliStatus) },
      repair_cli_installation: { args: [['requestAdmin', 'bool']], run: () => answer(this.repair) },
      relaunch_after_update: { args: [], run: () => void (this.relaunches += 1) },
      start_cli_desktop_sign_in: {
        args: [['apiUrl', 'text'], ['userId', 'text'], ['replace', 'bool', true]],
        run: () => answer(this.cliSignIn),
      },
      sync_tarvels_skills: { args: [['workspace', 'text'], ['apiUrl', 'text']], run: () => null },
      show_desktop_notification: {
        args: [['input', { record: 'DesktopNotificationRequest' }]],
        run: (c) => void this.shown.push(c.args.input),
      },
      dismiss_desktop_notifications: {
        args: [['identifiers', 'list']],
        run: (c) => void this.dismissed.push(c.args.identifiers as string[]),
      },
      // ---- workspace signals
      get_system_idle_state: { args: [], run: () => ({ sampledAtMs: Date.now(), ...this.idle }) },
      set_workspace_menu_state: {
        args: [['state', { record: 'WorkspaceMenuStateInput' }]],
        run: (c) => {
          const state = c.args.state as Record<string, unknown>;
          for (const key of ['enabled', 'tarvels'])
            if (!(key in state)) throw new Rejection(`invalid args \`state\` for command \`set_workspace_menu_state\`: missing field \`${key}\``);
          this.menuStates.push({ window: c.window, state });
          return null;
        },
      },
      zoom_workspace_window: { args: [['direction', 'text']], run: (c) => void this.zooms.push({ window: c.window, direction: c.args.direction }) },
      show_app_menu: { args: [], run: () => void (this.appMenus += 1) },
      // ----
    };
  }
}

const desktops = new WeakMap<FakeShell, FakeDesktop>();

export function desktopOf(shell: FakeShell): FakeDesktop {
  let d = desktops.get(shell);
  if (!d) desktops.set(shell, (d = new FakeDesktop(shell)));
  return d;
}
