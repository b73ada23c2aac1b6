// Mermaid draws in the page, one diagram at a time: each render waits for
// the one before it, and one that never settles is given up after the limit
// so the queue moves on.
import { mermaidRefusal, mermaidSettings } from './mermaid-rules.ts';
import { DIAGRAM_MESSAGES, DiagramError, RENDER_LIMIT_MS } from './messages.ts';
import { diagramTheme, type DiagramTheme } from './theme.ts';

export interface MermaidOptions {
  dark: boolean;
  theme?: DiagramTheme;
  signal?: AbortSignal;
  timeoutMs?: number;
}

type MermaidApi = {
  initialize(config: object): void;
  render(id: string, text: string): Promise<{ svg: string }>;
};

let queue: Promise<unknown> = Promise.resolve();
let renders = 0;
let loading: Promise<MermaidApi> | null = null;

const loadMermaid = () => (loading ??= import('mermaid').then((module) => module.default as unknown as MermaidApi));

function settle<T>(work: Promise<T>, ms: number): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const timer = setTimeout(() => reject(new DiagramError(DIAGRAM_MESSAGES.timedOut)), ms);
    work.then(
      (value) => (clearTimeout(timer), resolve(value)),
      (error: unknown) => (clearTimeout(timer), reject(error)),
    );
  });
}

async function renderNow(source: string, { dark, theme = diagramTheme(dark), signal, timeoutMs = RENDER_LIMIT_MS }: MermaidOptions, load: () => Promise<MermaidApi>): Promise<string> {
  if (signal?.aborted) throw new DiagramError(DIAGRAM_MESSAGES.cancelled);
  const mermaid = await load();
  if (signal?.aborted) throw new DiagramError(DIAGRAM_MESSAGES.cancelled);
  const id = `document-diagram-${++renders}`;
  try {
    return await settle(
      (async () => {
        mermaid.initialize(mermaidSettings(theme, source));
        return (await mermaid.render(id, source)).svg;
      })(),
      timeoutMs,
    );
  } catch (error) {
    if (error instanceof DiagramError) throw error;
    const message = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
    throw new DiagramError(message.trim() || DIAGRAM_MESSAGES.couldNotRender);
  } finally {
    // What Mermaid leaves behind in the page when it fails.
    for (const left of [document.getElementById(id), document.getElementById('d' + id)]) left?.remove();
  }
}

export function renderMermaid(source: string, options: MermaidOptions, load: () => Promise<MermaidApi> = loadMermaid): Promise<string> {
  const refusal = mermaidRefusal(source);
  if (refusal) return Promise.reject(new DiagramError(refusal));
  const run = queue.then(() => renderNow(source, options, load));
  queue = run.catch(() => undefined);
  return run;
}
