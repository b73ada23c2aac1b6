// A chart drawn by Vega from its Vega-Lite specification. The libraries load
// on first use, and the view runs Vega's expression interpreter: no code is
// generated at run time, as the page's policy requires.
import { useEffect, useRef, useState } from 'react';
import type { TopLevelSpec } from 'vega-lite';

async function loadVega() {
  const [vega, vegaLite, interpreter] = await Promise.all([import('vega'), import('vega-lite'), import('vega-interpreter')]);
  return { vega, vegaLite, expr: interpreter.expressionInterpreter };
}

export default function ChartView({ spec, label }: { spec: TopLevelSpec; label: string }) {
  const host = useRef<HTMLDivElement>(null);
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    let live = true;
    let view: { finalize(): void } | null = null;
    setFailed(false);
    void (async () => {
      const { vega, vegaLite, expr } = await loadVega();
      if (!live || !host.current) return;
      const compiled = vegaLite.compile(spec).spec;
      const runtime = vega.parse(compiled, undefined, { ast: true });
      const v = new vega.View(runtime, { expr, renderer: 'svg', container: host.current, hover: true });
      view = v;
      await v.runAsync();
      if (!live) v.finalize();
    })().catch(() => {
      if (live) setFailed(true);
    });
    return () => {
      live = false;
      view?.finalize();
    };
  }, [spec]);
  if (failed) return <p className="pm-error">Couldn't load this</p>;
  return <div ref={host} className="pm-chart-canvas" role="img" aria-label={label} />;
}
