// The page's appearance changes through attributes of the root element; one
// observer tells every diagram on the page.
const WATCHED = ['class', 'data-theme', 'data-theme-scheme', 'style'];
const listeners = new Set<() => void>();
let observer: MutationObserver | null = null;

export function watchAppearance(onChange: () => void, root: Element = document.documentElement): () => void {
  listeners.add(onChange);
  if (!observer) {
    observer = new MutationObserver(() => {
      for (const listener of Array.from(listeners)) listener();
    });
    observer.observe(root, { attributes: true, attributeFilter: WATCHED });
  }
  return () => {
    listeners.delete(onChange);
    if (listeners.size === 0) {
      observer?.disconnect();
      observer = null;
    }
  };
}
