// Loading the highlighter once, on first use.
export type Highlighter = typeof import('./highlight.ts');

let loaded: Highlighter | null = null;
let loading: Promise<Highlighter> | null = null;

export function loadedHighlighter(): Highlighter | null {
  return loaded;
}

export function loadHighlighter(): Promise<Highlighter> {
  loading ??= import('./highlight.ts').then((module) => (loaded = module));
  return loading;
}
