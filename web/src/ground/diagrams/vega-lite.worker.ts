// Compiles and draws one Vega-Lite chart per worker, headless, on the
// expression interpreter (no code generated at run time, whatever policy
// the worker runs under), with every outside load refused.
import { loader, parse, View } from 'vega';
import { expressionInterpreter } from 'vega-interpreter';
import { compile, type TopLevelSpec } from 'vega-lite';
import { CHART_MESSAGES, chartConfig, chartRefusal } from './chart-rules.ts';
import type { WorkerAnswer, WorkerRequest } from './protocol.ts';
import { diagramTheme } from './theme.ts';

function closedLoader() {
  const own = loader();
  own.load = () => Promise.reject(new Error(CHART_MESSAGES.externalData));
  own.sanitize = () => Promise.reject(new Error(CHART_MESSAGES.externalResource));
  own.http = () => Promise.reject(new Error(CHART_MESSAGES.externalData));
  own.file = () => Promise.reject(new Error(CHART_MESSAGES.externalData));
  return own;
}

async function draw({ source, dark, theme = diagramTheme(dark) }: WorkerRequest): Promise<string> {
  let spec: unknown;
  try {
    spec = JSON.parse(source);
  } catch {
    throw new Error(CHART_MESSAGES.notObject);
  }
  const refusal = chartRefusal(spec);
  if (refusal) throw new Error(refusal);
  const { config, ...rest } = spec as Record<string, unknown>;
  const compiled = compile(rest as unknown as TopLevelSpec, { config: chartConfig(theme, config) as never }).spec;
  const view = new View(parse(compiled, undefined, { ast: true }), { expr: expressionInterpreter as never, loader: closedLoader(), renderer: 'none' });
  try {
    await view.runAsync();
    return await view.toSVG();
  } finally {
    view.finalize();
  }
}

self.onmessage = async (event: MessageEvent<WorkerRequest>) => {
  let answer: WorkerAnswer;
  try {
    answer = { svg: await draw(event.data) };
  } catch (error) {
    answer = { error: (error instanceof Error && error.message) || CHART_MESSAGES.invalid };
  }
  self.postMessage(answer);
};
