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
