// The global interface that the desktop shell injects before any page script
// runs. Absent when the page runs in a plain browser (development server).
export interface TarvelsBridge {
  // `transport` picks the shell's channel for one call (benchmarks, tests).
  invoke<T = unknown>(
    cmd: string,
    args?: Record<string, unknown>,
    options?: { transport?: 'message' | 'request' },
  ): Promise<T>;
  listen<T = unknown>(event: string, handler: (event: { event: string; payload: T }) => void): Promise<() => void>;
  emit(event: string, payload?: unknown): Promise<void>;
  emitTo(label: string, event: string, payload?: unknown): Promise<void>;
  readonly label: string;
}

declare global {
  interface Window {
    __TARVELS__?: TarvelsBridge;
  }
}

export function bridge(): TarvelsBridge | undefined {
  const b = window.__TARVELS__;
  return b && typeof b.invoke === 'function' ? b : undefined;
}
