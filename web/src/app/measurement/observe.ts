// A marked control counts as seen once at least half of it has been on
// screen for a full second while the page is visible; a glance while
// scrolling past is not an exposure.
export const EXPOSURE_MS = 1_000;

export interface ObserveDeps {
  visible: () => boolean;
  setTimer: (run: () => void, ms: number) => () => void;
  observer?: (callback: IntersectionObserverCallback) => Pick<IntersectionObserver, 'observe' | 'disconnect'>;
}

export function observeExposure(element: Element, onExposed: () => void, deps: ObserveDeps): () => void {
  let cancel: (() => void) | null = null;
  let done = false;
  const make = deps.observer ?? ((callback) => new IntersectionObserver(callback, { threshold: [0, 0.5, 1] }));
  const observer = make((entries) => {
    const entry = entries[entries.length - 1];
    if (!entry || done) return;
    if (entry.intersectionRatio >= 0.5) {
      cancel ??= deps.setTimer(() => {
        cancel = null;
        if (!deps.visible()) return;
        done = true;
        observer.disconnect();
        onExposed();
      }, EXPOSURE_MS);
    } else {
      cancel?.();
      cancel = null;
    }
  });
  observer.observe(element);
  return () => {
    cancel?.();
    observer.disconnect();
  };
}
