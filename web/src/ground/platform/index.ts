// The one module that touches the interface the desktop shell injects
// (`window.__TARVELS__`). Everything else in the web interface goes through
// these functions, so a browser test can stand in a fake shell.
import { bridge, type TarvelsBridge } from './bridge.ts';

export type { TarvelsBridge };

export type EventHandler<T> = (event: { event: string; payload: T }) => void;

export class NotInDesktopError extends Error {
  constructor() {
    super('The desktop shell is not available.');
    this.name = 'NotInDesktopError';
  }
}

function required(): TarvelsBridge {
  const b = bridge();
  if (!b) throw new NotInDesktopError();
  return b;
}

export function isDesktop(): boolean {
  return bridge() !== undefined;
}

// The label of the window this page runs in ("main", "sync-host", …).
export function currentWindowLabel(): string | undefined {
  return bridge()?.label;
}

export function invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T> {
  try {
    return required().invoke<T>(cmd, args);
  } catch (e) {
    return Promise.reject(e);
  }
}

export function listen<T = unknown>(event: string, handler: EventHandler<T>): Promise<() => void> {
  try {
    return required().listen<T>(event, handler);
  } catch (e) {
    return Promise.reject(e);
  }
}

export function emit(event: string, payload?: unknown): Promise<void> {
  try {
    return required().emit(event, payload);
  } catch (e) {
    return Promise.reject(e);
  }
}

export function emitTo(label: string, event: string, payload?: unknown): Promise<void> {
  try {
    return required().emitTo(label, event, payload);
  } catch (e) {
    return Promise.reject(e);
  }
}

// ---- facilities ------------------------------------------------------------

// Levels of the native log as pages number them.
export const LogLevel = { Trace: 1, Debug: 2, Info: 3, Warn: 4, Error: 5 } as const;
export type LogLevel = (typeof LogLevel)[keyof typeof LogLevel];

// One record to the native log. Without a location the record's target is
// "webview"; the native side writes those records to their own file.
export function nativeLog(level: LogLevel, message: string): Promise<void> {
  return invoke<void>('plugin:log|log', { level, message });
}

// The labels of the application's open windows, in creation order.
export function windowLabels(): Promise<string[]> {
  return invoke<string[]>('plugin:window|get_all_windows', {});
}

// One value of a key-value store file in the application-data folder;
// undefined when the key is absent.
export async function storeValue(path: string, key: string): Promise<unknown> {
  const rid = await invoke<number>('plugin:store|load', { path });
  const [value, exists] = await invoke<[unknown, boolean]>('plugin:store|get', { rid, key });
  return exists ? value : undefined;
}

async function openStore(path: string): Promise<number> {
  return invoke<number>('plugin:store|load', { path });
}

// Sets one key and saves the file, so a value is on disk once this settles.
export async function setStoreValue(path: string, key: string, value: unknown): Promise<void> {
  const rid = await openStore(path);
  await invoke('plugin:store|set', { rid, key, value });
  await invoke('plugin:store|save', { rid });
}

// Deletes one key (an absent key is fine) and saves the file.
export async function deleteStoreValue(path: string, key: string): Promise<void> {
  const rid = await openStore(path);
  await invoke('plugin:store|delete', { rid, key });
  await invoke('plugin:store|save', { rid });
}

// The application's version as the shell reports it.
export function appVersion(): Promise<string> {
  return invoke<string>('plugin:app|version', {});
}

// What the desktop's open dialog asks of the person.
export interface OpenDialogOptions {
  title?: string;
  // Folders rather than files.
  directory?: boolean;
  multiple?: boolean;
  defaultPath?: string;
}

// The desktop's open dialog, modal to this page's window: the chosen
// absolute path (a list of them with `multiple`), or null when the person
// cancelled.
export function openDialog(options: OpenDialogOptions & { multiple: true }): Promise<string[] | null>;
export function openDialog(options?: OpenDialogOptions): Promise<string | null>;
export function openDialog(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return invoke<string | string[] | null>('plugin:dialog|open', { options: { ...options } });
}
