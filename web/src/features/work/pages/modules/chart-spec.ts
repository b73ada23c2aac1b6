// The Vega-Lite specification of a chart module over the points the service
// answered: dates labelled in the viewer's zone, at most 24 buckets and 6
// series, a band between `low` and `high`, the values written on when asked.
import type { TopLevelSpec } from 'vega-lite';
import type { ChartPoint } from './data.ts';
import { bucketOf, displayValue, readTime, type Bucket } from './values.ts';

export const MAX_BUCKETS = 24;
export const MAX_SERIES = 6;

export type ChartModule = { mark?: unknown; bucket?: unknown; map?: unknown; values?: unknown; [key: string]: unknown };

export type ChartRow = { x: string; y: number; low: number | null; high: number | null; series: string };

const MARKS = new Set(['area', 'bar', 'line']);

function xKey(x: string | number, bucket: Bucket | null, timeZone: string): { key: string; label: string } {
  if (typeof x === 'number') return { key: String(x).padStart(20, '0'), label: x.toLocaleString('en') };
  if (bucket) {
    const b = bucketOf(x, bucket, timeZone);
    if (b) return { key: b.key, label: bucket === 'week' ? b.label.replace(/^Week of /, '').replace(/ \d{4}$/, '') : b.label.replace(/^(\w{3})\w* /, '$1 ') };
  }
  const time = readTime(x, timeZone);
  return { key: time ? time.at.toISOString() : x, label: time ? displayValue(x, timeZone) : x };
}

// The rows drawn: one series per distinct `series` (first six), buckets in
// date order keeping the latest 24, categories in the order answered.
export function chartRows(points: readonly ChartPoint[], bucket: Bucket | null, timeZone: string): { rows: ChartRow[]; labels: string[]; series: string[] } {
  const series: string[] = [];
  const xs = new Map<string, string>();
  const kept: { key: string; label: string; point: ChartPoint; series: string }[] = [];
  for (const point of points) {
    const name = point.series ?? '';
    if (!series.includes(name)) {
      if (series.length >= MAX_SERIES) continue;
      series.push(name);
    }
    const { key, label } = xKey(point.x, bucket, timeZone);
    if (!xs.has(key)) xs.set(key, label);
    kept.push({ key, label, point, series: name });
  }
  let keys = [...xs.keys()];
  if (bucket) keys.sort();
  keys = bucket ? keys.slice(-MAX_BUCKETS) : keys.slice(0, MAX_BUCKETS);
  const shown = new Set(keys);
  const rows = kept
    .filter((k) => shown.has(k.key))
    .map((k) => ({ x: xs.get(k.key)!, y: k.point.y, low: k.point.low ?? null, high: k.point.high ?? null, series: k.series }));
  return { rows, labels: keys.map((k) => xs.get(k)!), series };
}

export function chartSpec(module: ChartModule, points: readonly ChartPoint[], timeZone: string): TopLevelSpec {
  const bucket = module.bucket === 'week' || module.bucket === 'month' ? module.bucket : null;
  const mark = typeof module.mark === 'string' && MARKS.has(module.mark) ? (module.mark as 'area' | 'bar' | 'line') : 'bar';
  const map = (typeof module.map === 'object' && module.map !== null ? module.map : {}) as Record<string, unknown>;
  const { rows, labels, series } = chartRows(points, bucket, timeZone);
  const several = series.length > 1;
  const xTitle = typeof map.x === 'string' ? map.x : null;
  const yTitle = typeof map.y === 'string' ? map.y : null;
  const x = { field: 'x', type: 'ordinal' as const, sort: labels, title: xTitle, axis: { labelAngle: 0 } };
  const y = { field: 'y', type: 'quantitative' as const, title: yTitle };
  const color = several ? { color: { field: 'series', type: 'nominal' as const, title: null, sort: series } } : {};
  const layers: Record<string, unknown>[] = [];
  if (rows.some((r) => r.low !== null && r.high !== null)) {
    layers.push({
      mark: { type: 'area', opacity: 0.2 },
      transform: [{ filter: 'datum.low != null && datum.high != null' }],
      encoding: { x, y: { field: 'low', type: 'quantitative', title: yTitle }, y2: { field: 'high' }, ...color },
    });
  }
  layers.push({
    mark: { type: mark, ...(mark === 'line' ? { point: true } : {}), ...(mark === 'area' ? { opacity: several ? 0.6 : 0.8, line: true } : {}) },
    encoding: { x, y, ...color, ...(several && mark === 'bar' ? { xOffset: { field: 'series', sort: series } } : {}), tooltip: [{ field: 'x', title: xTitle ?? 'x' }, { field: 'y', title: yTitle ?? 'y' }, ...(several ? [{ field: 'series', title: 'Series' }] : [])] },
  });
  if (module.values === true) {
    layers.push({
      mark: { type: 'text', dy: -8 },
      encoding: { x, y, text: { field: 'y', type: 'quantitative' }, ...(several && mark === 'bar' ? { xOffset: { field: 'series', sort: series } } : {}) },
    });
  }
  return {
    $schema: 'https://vega.github.io/schema/vega-lite/v6.json',
    width: 'container',
    height: 220,
    autosize: { type: 'fit-x', contains: 'padding' },
    data: { values: rows },
    layer: layers,
  } as unknown as TopLevelSpec;
}
