// Graphviz and Vega-Lite draw in workers of their own, each started from
// its own script file (never an inline or object-address worker, which
// would run under the page's policy).
import { renderInWorker, type RenderWorker, type WorkerRenderOptions } from './protocol.ts';
import { diagramTheme } from './theme.ts';

export type StartWorker = () => RenderWorker;

const startGraphviz: StartWorker = () => new Worker(new URL('./graphviz.worker.ts', import.meta.url), { type: 'module', name: 'graphviz' });
const startChart: StartWorker = () => new Worker(new URL('./vega-lite.worker.ts', import.meta.url), { type: 'module', name: 'vega-lite' });

const request = (source: string, { dark, theme }: WorkerRenderOptions) => ({ source, dark, theme: theme ?? diagramTheme(dark) });

export function renderGraphviz(source: string, options: WorkerRenderOptions, start: StartWorker = startGraphviz): Promise<string> {
  return renderInWorker(start, request(source, options), options);
}

export function renderChart(source: string, options: WorkerRenderOptions, start: StartWorker = startChart): Promise<string> {
  return renderInWorker(start, request(source, options), options);
}
