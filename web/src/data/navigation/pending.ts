// The navigation the window is on its way to, so screens can show that a
// click was taken before the next screen has drawn.
import { splitPath } from './paths.ts';

export const PENDING_NAVIGATION_TTL_MS = 15_000;

export interface PendingNavigation {
  id: number;
  path: string;
}

type Listener = () => void;

export class PendingNavigationStore {
  private current: PendingNavigation | null = null;
  private nextId = 1;
  private timer: ReturnType<typeof setTimeout> | undefined;
  private readonly listeners = new Set<Listener>();

  constructor(
    private readonly schedule: (run: () => void, ms: number) => ReturnType<typeof setTimeout> = (run, ms) => setTimeout(run, ms),
    private readonly cancel: (timer: ReturnType<typeof setTimeout>) => void = (timer) => clearTimeout(timer),
  ) {}

  get = (): PendingNavigation | null => this.current;

  subscribe = (listener: Listener): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  note(route: string): PendingNavigation {
    const pending = { id: this.nextId++, path: splitPath(route).pathname };
    this.set(pending);
    if (this.timer !== undefined) this.cancel(this.timer);
    this.timer = this.schedule(() => {
      if (this.current === pending) this.set(null);
    }, PENDING_NAVIGATION_TTL_MS);
    return pending;
  }

  // The window's location changed.
  arrived(pathname: string): void {
    if (this.current && this.current.path === pathname) this.set(null);
  }

  private set(value: PendingNavigation | null): void {
    this.current = value;
    for (const listener of [...this.listeners]) listener();
  }
}

export const pendingNavigation = new PendingNavigationStore();

// A plain primary click of a router link: what notes a pending navigation.
export function isPlainPrimaryClick(event: {
  button: number;
  metaKey: boolean;
  altKey: boolean;
  ctrlKey: boolean;
  shiftKey: boolean;
  defaultPrevented: boolean;
}, target?: string | null): boolean {
  return (
    event.button === 0 &&
    !event.defaultPrevented &&
    !event.metaKey &&
    !event.altKey &&
    !event.ctrlKey &&
    !event.shiftKey &&
    (!target || target === '_self')
  );
}
