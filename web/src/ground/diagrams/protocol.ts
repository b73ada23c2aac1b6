// One render in a worker of its own: a fresh worker per request, one
// request, one answer, and the worker ended whatever happens, so a layout
// that never finishes cannot outlive its limit.
import type { DiagramTheme } from './theme.ts';
import { DIAGRAM_MESSAGES, DiagramError, RENDER_LIMIT_MS } from './messages.ts';

export interface WorkerRequest {
  source: string;
  dark: boolean;
  theme?: DiagramTheme;
}

export type WorkerAnswer = { svg: string } | { error: string };

// What the page needs of a worker; tests hand in their own.
export interface RenderWorker {
  postMessage(message: WorkerRequest): void;
  terminate(): void;
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: ErrorEvent) => void) | null;
  onmessageerror: ((event: MessageEvent) => void) | null;
}

export interface WorkerRenderOptions {
  dark: boolean;
  theme?: DiagramTheme;
  signal?: AbortSignal;
  timeoutMs?: number;
}

export function renderInWorker(start: () => RenderWorker, request: WorkerRequest, { signal, timeoutMs = RENDER_LIMIT_MS }: Omit<WorkerRenderOptions, 'dark' | 'theme'> = {}): Promise<string> {
  return new Promise<string>((resolve, reject) => {
    if (signal?.aborted) return reject(new DiagramError(DIAGRAM_MESSAGES.cancelled));
    let worker: RenderWorker;
    try {
      worker = start();
    } catch {
      return reject(new DiagramError(DIAGRAM_MESSAGES.noStart));
    }
    let done = false;
    const finish = (outcome: () => void) => {
      if (done) return;
      done = true;
      clearTimeout(timer);
      signal?.removeEventListener('abort', onAbort);
      worker.onmessage = worker.onerror = worker.onmessageerror = null;
      worker.terminate();
      outcome();
    };
    const fail = (message: string) => finish(() => reject(new DiagramError(message)));
    const onAbort = () => fail(DIAGRAM_MESSAGES.cancelled);
    const timer = setTimeout(() => fail(DIAGRAM_MESSAGES.timedOut), timeoutMs);
    signal?.addEventListener('abort', onAbort);
    worker.onmessage = (event) => {
      const answer = event.data as Partial<{ svg: unknown; error: unknown }> | null;
      if (answer && typeof answer.svg === 'string') {
        const svg = answer.svg;
        finish(() => resolve(svg));
      } else fail(answer && typeof answer.error === 'string' && answer.error ? answer.error : DIAGRAM_MESSAGES.failed);
    };
    worker.onmessageerror = () => fail(DIAGRAM_MESSAGES.failed);
    worker.onerror = (event) => {
      event.preventDefault?.();
      fail(DIAGRAM_MESSAGES.noStart);
    };
    try {
      worker.postMessage(request);
    } catch {
      fail(DIAGRAM_MESSAGES.notSent);
    }
  });
}
