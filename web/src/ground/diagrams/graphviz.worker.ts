// Lays out one DOT graph per worker. WebAssembly cannot be compiled under
// the page's policy; this worker is served as a file of its own, which
// carries none.
import { instance } from '@viz-js/viz';
import type { WorkerAnswer, WorkerRequest } from './protocol.ts';
import { graphvizDefaults } from './graphviz-defaults.ts';
import { diagramTheme } from './theme.ts';

const INVALID = 'Invalid Graphviz diagram.';

self.onmessage = async (event: MessageEvent<WorkerRequest>) => {
  const { source, dark, theme = diagramTheme(dark) } = event.data;
  let answer: WorkerAnswer;
  try {
    const viz = await instance();
    const result = viz.render(source, { format: 'svg', ...graphvizDefaults(theme) });
    if (result.status === 'success') answer = { svg: result.output };
    else answer = { error: result.errors.find((e) => e.level === 'error')?.message?.trim() || INVALID };
  } catch {
    answer = { error: INVALID };
  }
  self.postMessage(answer);
};
