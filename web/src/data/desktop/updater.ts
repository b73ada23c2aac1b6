// The desktop update flow over the shell's updater: checks with retries,
// silent checks in the background, and the install that ends in a relaunch.
// The panel only renders what this holds.
import { invoke, listen } from '@ground/platform/index.ts';
import { API_ORIGIN } from '@data/transport/index.ts';
import { sleep, systemClock, type Clock } from './clock.ts';

export type UpdaterStatus =
  | 'idle'
  | 'checking'
  | 'available'
  | 'downloading'
  | 'installing'
  | 'repairing-cli'
  | 'relaunching'
  | 'failed'
  | 'up-to-date'
  | 'disabled';

export const WORK_STATES: ReadonlySet<UpdaterStatus> = new Set(['downloading', 'installing', 'repairing-cli', 'relaunching']);
export const CHECK_RETRY_DELAYS_MS = [5_000, 15_000] as const;
export const SILENT_CHECK_INTERVAL_MS = 600_000;
export const MENU_CHECK_UPDATES = 'menu-check-updates';

export interface UpdateInfo {
  version: string;
  date: string | null;
  notes: string | null;
  rid?: number;
}

export type DownloadEvent =
  | { event: 'Started'; data?: { contentLength?: number | null } }
  | { event: 'Progress'; data?: { chunkLength?: number } }
  | { event: 'Finished'; data?: unknown };

export interface UpdaterPort {
  check(): Promise<UpdateInfo | null>;
  downloadAndInstall(update: UpdateInfo, onEvent: (event: DownloadEvent) => void): Promise<void>;
}

export interface UpdateState {
  status: UpdaterStatus;
  update: UpdateInfo | null;
  error: string | null;
  // The install step a failure happened in.
  failedIn: UpdaterStatus | null;
  downloaded: number;
  total: number | null;
}

export const IDLE_STATE: UpdateState = { status: 'idle', update: null, error: null, failedIn: null, downloaded: 0, total: null };

interface CliStatus {
  cliAvailable?: unknown;
  cliInstalled?: unknown;
  cliBroken?: unknown;
  repairAction?: unknown;
}

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === 'string' ? error : String(error);
}

// A page error: it goes through the console, and so to the native log.
export function reportPageError(message: string, error: unknown): void {
  console.error(message, error);
}

// Test service builds never reach a release server on their own; a browser
// test may turn the checks on against its fake updater.
export const TEST_UPDATES_KEY = 'tarvels-desktop-test-updates';

export function isTestServiceOrigin(origin: string = API_ORIGIN): boolean {
  try {
    const host = new URL(origin).hostname;
    return host === 'localhost' || host === '127.0.0.1' || host === '[::1]' || host.endsWith('.localhost');
  } catch {
    return false;
  }
}

export function automaticUpdatesEnabled(
  options: { development?: boolean; origin?: string; storage?: Pick<Storage, 'getItem'> | null } = {},
): boolean {
  // The mode, not DEV: a build made under a test runner has DEV set too.
  if (options.development ?? (import.meta as { env?: { MODE?: string } }).env?.MODE === 'development') return false;
  if (!isTestServiceOrigin(options.origin)) return true;
  try {
    const storage = options.storage === undefined ? globalThis.localStorage : options.storage;
    return storage?.getItem(TEST_UPDATES_KEY) === 'on';
  } catch {
    return false;
  }
}

let downloadChannel = 0;

export const shellUpdater: UpdaterPort = {
  async check() {
    const found = await invoke<{ rid?: number; version?: string; date?: string | null; body?: string | null } | null>('plugin:updater|check', {});
    if (!found || typeof found.version !== 'string') return null;
    return { version: found.version, date: found.date ?? null, notes: found.body ?? null, rid: found.rid };
  },
  async downloadAndInstall(update, onEvent) {
    const channel = `tarvels-update-download-${++downloadChannel}`;
    const unlisten = await listen<DownloadEvent>(channel, (e) => onEvent(e.payload));
    try {
      await invoke('plugin:updater|download_and_install', { rid: update.rid, onEvent: channel });
    } finally {
      unlisten();
    }
  },
};

export interface UpdateControllerOptions {
  enabled: boolean;
  port?: UpdaterPort;
  clock?: Clock;
  invoke?: (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;
}

export class UpdateController {
  private state: UpdateState = IDLE_STATE;
  private readonly listeners = new Set<() => void>();
  private readonly port: UpdaterPort;
  private readonly clock: Clock;
  private readonly call: (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;
  private installing = false;
  private timer: unknown = null;

  constructor(private readonly options: UpdateControllerOptions) {
    this.port = options.port ?? shellUpdater;
    this.clock = options.clock ?? systemClock;
    this.call = options.invoke ?? ((cmd, args) => invoke(cmd, args));
  }

  getState = (): UpdateState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(patch: Partial<UpdateState>): void {
    this.state = { ...this.state, ...patch };
    for (const l of this.listeners) l();
  }

  // Up to three asks, waiting 5 s before the second and 15 s before the third.
  async check(): Promise<{ update: UpdateInfo | null; error: string | null }> {
    let lastError: unknown;
    for (let attempt = 1; attempt <= CHECK_RETRY_DELAYS_MS.length + 1; attempt++) {
      if (attempt > 1) await sleep(this.clock, CHECK_RETRY_DELAYS_MS[attempt - 2]);
      try {
        return { update: await this.port.check(), error: null };
      } catch (error) {
        lastError = error;
        console.warn('[updater] Update check attempt ' + attempt + ' failed: ' + messageOf(error));
      }
    }
    reportPageError('Error checking for updates', lastError);
    return { update: null, error: messageOf(lastError) };
  }

  // Shows only an update that was found.
  async silentCheck(): Promise<void> {
    if (!this.options.enabled || this.installing) return;
    const { update } = await this.check();
    if (update && !this.installing) this.set({ status: 'available', update, error: null, failedIn: null });
  }

  async explicitCheck(): Promise<void> {
    if (this.installing) return;
    if (!this.options.enabled) {
      this.set({ status: 'disabled', error: null, failedIn: null });
      return;
    }
    this.set({ status: 'checking', error: null, failedIn: null });
    const { update, error } = await this.check();
    if (this.installing) return;
    if (update) this.set({ status: 'available', update });
    else if (error !== null) this.set({ status: 'failed', error, failedIn: 'checking' });
    else this.set({ status: 'up-to-date', update: null });
  }

  // The check at mount and every ten minutes after.
  start(): () => void {
    void this.silentCheck();
    this.timer = this.clock.setInterval(() => void this.silentCheck(), SILENT_CHECK_INTERVAL_MS);
    return () => {
      if (this.timer !== null) this.clock.clearInterval(this.timer);
      this.timer = null;
    };
  }

  dismiss(): void {
    if (this.installing) return;
    this.set(IDLE_STATE);
  }

  async install(): Promise<void> {
    if (this.installing) return;
    this.installing = true;
    let step: UpdaterStatus = 'downloading';
    try {
      this.set({ status: 'downloading', error: null, failedIn: null, downloaded: 0, total: null });
      const update = await this.port.check();
      if (!update) throw new Error('No update available');
      this.set({ update });
      await this.port.downloadAndInstall(update, (e) => {
        if (e.event === 'Started') {
          const total = e.data?.contentLength;
          this.set({ total: typeof total === 'number' && total > 0 ? total : null, downloaded: 0 });
        } else if (e.event === 'Progress') {
          this.set({ downloaded: this.state.downloaded + (e.data?.chunkLength ?? 0) });
        } else if (e.event === 'Finished') {
          step = 'installing';
          this.set({ status: 'installing' });
        }
      });
      step = 'installing';
      this.set({ status: 'installing' });
      step = 'repairing-cli';
      this.set({ status: 'repairing-cli' });
      await this.repairCli();
      step = 'relaunching';
      this.set({ status: 'relaunching' });
      await this.call('relaunch_after_update', {});
    } catch (error) {
      reportPageError('Update failed', error);
      this.set({ status: 'failed', error: messageOf(error), failedIn: step });
    } finally {
      this.installing = false;
    }
  }

  // A new bundle may need the command on the PATH linked again; nothing here
  // stops the install.
  private async repairCli(): Promise<void> {
    try {
      const status = (await this.call('check_cli_status', {})) as CliStatus | null;
      const wanted =
        status?.cliAvailable === true &&
        (status.cliInstalled === true || status.cliBroken === true) &&
        (status.repairAction === 'autoRepair' || status.repairAction === 'promptForAdmin');
      if (!wanted) return;
      const result = (await this.call('repair_cli_installation', { requestAdmin: true })) as { repaired?: unknown; message?: unknown } | null;
      if (result?.repaired !== true) console.warn('[updater] CLI repair skipped after update: ' + String(result?.message ?? ''));
    } catch (error) {
      console.warn('[updater] CLI repair failed after update:', error);
    }
  }
}

// ---- what the panel shows ----------------------------------------------------

export function panelHidden(s: UpdateState): boolean {
  return s.status === 'idle' && s.update === null;
}

export function panelTitle(s: UpdateState): string {
  if (s.status === 'failed') return 'Update failed safely';
  if (s.status === 'up-to-date') return 'Tarvels is up to date';
  if (s.status === 'disabled') return 'Updates are disabled';
  if (s.status === 'checking') return 'Checking for updates';
  if (s.update) return 'Desktop update ready';
  return 'Desktop update';
}

export function panelText(s: UpdateState): string {
  if (s.status === 'failed') {
    return s.failedIn === 'relaunching'
      ? 'The update installed, but Tarvels could not restart automatically. Reload now, or quit and reopen the app.'
      : 'The update did not finish. Your workspace data was not touched. Retry the install, reload the current app, or open the logs.';
  }
  if (s.status === 'up-to-date') return 'No newer desktop build is available.';
  if (s.status === 'disabled') return 'Automatic desktop updates are disabled for this build.';
  if (s.status === 'checking') return 'Looking for a signed desktop build.';
  if (s.update) return 'Version ' + s.update.version + ' is ready to install.';
  return 'A desktop update is available.';
}

const WORK_LABELS: Partial<Record<UpdaterStatus, string>> = {
  downloading: 'Downloading update',
  installing: 'Installing update',
  'repairing-cli': 'Repairing command-line tool',
  relaunching: 'Restarting Tarvels',
};

export function downloadPercent(s: UpdateState): number | null {
  if (s.total === null || s.total <= 0) return null;
  return Math.min(100, Math.round((s.downloaded / s.total) * 100));
}

export function progressLabel(s: UpdateState): string | null {
  if (!WORK_STATES.has(s.status)) return null;
  const label = WORK_LABELS[s.status] ?? 'Preparing update';
  if (s.status === 'downloading') return label + '... ' + (downloadPercent(s) ?? 0) + '%';
  return label + '...';
}

export type PanelButton = 'Install & Restart' | 'Later' | 'Try Again' | 'Check Again' | 'Reload App' | 'Open Log File';

export function panelButtons(s: UpdateState): PanelButton[] {
  const buttons: PanelButton[] = [];
  const failed = s.status === 'failed';
  if (WORK_STATES.has(s.status)) return buttons;
  if (s.update && !failed && s.status !== 'checking') buttons.push('Install & Restart', 'Later');
  if (failed && s.update) buttons.push('Try Again');
  if (failed || s.status === 'up-to-date') buttons.push('Check Again');
  if (failed) buttons.push('Reload App', 'Open Log File');
  return buttons;
}

export function dismissShown(s: UpdateState): boolean {
  return !WORK_STATES.has(s.status);
}
